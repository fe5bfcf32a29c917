#include "catalogue/colors.h"

#include "platform/numbers.h"
#include "platform/textfile.h"

PartColorTable PartsColor{};
Color SheetBackColor = 0xFFFFFF;

namespace {

constexpr Color kGrey = 0x808080;
constexpr Color kLightRed = 0x8080FF;
constexpr Color kLightBlue = 0xFF8080;
constexpr Color kLightGrey = 0xC0C0C0;

// Default parts colour 2 by kind (the border is black and parts colour 1 grey for all).
constexpr std::array<Color, 6> kDefaultParts2{kGrey, kGrey, kLightRed, kLightBlue, kGrey, kLightGrey};

// True when the text holds a number where Val would start reading one: after leading blanks an
// optional sign, then a digit, a point and a digit, or an &H / &O form with a digit.
bool HoldsNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    auto digit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (i + 1 < text.size() && text[i] == '&') {
        const char form = text[i + 1];
        if (i + 2 >= text.size()) return false;
        const char d = text[i + 2];
        if (form == 'H' || form == 'h')
            return (d >= '0' && d <= '9') || (d >= 'A' && d <= 'F') || (d >= 'a' && d <= 'f');
        if (form == 'O' || form == 'o') return d >= '0' && d <= '7';
        return false;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digit(i)) return true;
    return i < text.size() && text[i] == '.' && digit(i + 1);
}

std::string_view Field(std::string_view line, size_t first, size_t count = std::string_view::npos) {
    if (first >= line.size()) return {};
    return line.substr(first, count);
}

// A colour of this program: 0 to &H00FFFFFF. A value with the highest bit set would name a
// window-system colour, which this program has none of.
bool ColorInRange(double value) { return value >= 0 && value <= 0xFFFFFF; }

Color CellOf(int partGroup, int set, int colorIndex) {
    const int g = PartGroupIndex(partGroup);
    if (g < 0 || set < 0 || set >= kColorSets) return 0;
    return PartsColor[static_cast<size_t>(set)][static_cast<size_t>(g)][static_cast<size_t>(colorIndex - 1)];
}

}  // namespace

int PartGroupIndex(int partGroup) {
    for (int g = 0; g < kPartGroups; ++g)
        if (kPartGroupList[static_cast<size_t>(g)] == partGroup) return g;
    return -1;
}

void ColorDefaultSet() {
    SheetBackColor = 0xFFFFFF;
    for (auto& set : PartsColor)
        for (int g = 0; g < kPartGroups; ++g) {
            const int kind = kPartGroupList[static_cast<size_t>(g)] % 10;
            set[static_cast<size_t>(g)] = {0, kGrey, kDefaultParts2[static_cast<size_t>(kind - 1)]};
        }
}

void ColorFileValueSet(int set, int partGroup, int colorIndex, int32_t value) {
    if (partGroup == 0) {
        SheetBackColor = static_cast<Color>(value);
        return;
    }
    const int g = PartGroupIndex(partGroup);
    if (g < 0 || colorIndex < 1 || colorIndex > 3 || set < 0 || set >= kColorSets) return;
    PartsColor[static_cast<size_t>(set)][static_cast<size_t>(g)][static_cast<size_t>(colorIndex - 1)] =
        static_cast<Color>(value);
}

bool ColorFileLineRead(std::string_view line, int& currentSet, ColorFileEntry& entry) {
    const std::string_view groupText = Field(line, 1, 2);
    const std::string_view valueText = Field(line, 8);
    // A line without a key number or without a value is no entry: it must not turn the ground
    // black nor switch the set.
    if (!HoldsNumber(groupText) || !HoldsNumber(valueText)) return false;
    // A value outside the colours the dialog takes is refused as a typed one is: the cell keeps
    // its colour.
    const double value = RoundHalfEven(Val(valueText));
    if (!ColorInRange(value)) return false;
    if (line[0] == 'C') currentSet = 0;
    else if (line[0] == 'P') currentSet = 1;
    entry.set = currentSet;
    entry.partGroup = CInt(Val(groupText));
    entry.colorIndex = CInt(Val(Field(line, 4, 1)));
    entry.value = static_cast<int32_t>(value);
    return true;
}

void ColorFileParse(const std::vector<std::string>& lines) {
    int set = 0;
    for (const auto& line : lines) {
        ColorFileEntry entry;
        if (ColorFileLineRead(line, set, entry))
            ColorFileValueSet(entry.set, entry.partGroup, entry.colorIndex, entry.value);
    }
}

bool ColorFileLoadFrom(const std::string& path) {
    const auto lines = ReadTextLines(path);
    if (!lines) return false;
    ColorFileParse(*lines);
    return true;
}

Color BorderColorGet(int partGroup, int set) { return CellOf(partGroup, set, 1); }
Color Parts1ColorGet(int partGroup, int set) { return CellOf(partGroup, set, 2); }
Color Parts2ColorGet(int partGroup, int set) { return CellOf(partGroup, set, 3); }

std::string HexText(int32_t color) {
    static const char digits[] = "0123456789ABCDEF";
    const auto v = static_cast<uint32_t>(color);
    std::string text = "&H";
    for (int shift = 28; shift >= 0; shift -= 4) text += digits[(v >> shift) & 0xF];
    return text + "&";
}

bool ColorTextRead(std::string_view text, int32_t& color) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    const std::string_view trimmed = first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
    const double value = RoundHalfEven(Val(trimmed));
    if (!ColorInRange(value)) return false;
    color = static_cast<int32_t>(value);
    return true;
}

std::vector<std::string> ColorFileLines() {
    std::vector<std::string> lines;
    lines.reserve(1 + 2 * kPartGroups * 3);
    lines.push_back("B00_0 = " + std::to_string(static_cast<int32_t>(SheetBackColor)));
    const char kinds[kColorSets] = {'C', 'P'};
    for (int set = 0; set < kColorSets; ++set)
        for (int g = 0; g < kPartGroups; ++g)
            for (int i = 0; i < 3; ++i) {
                // Appended piece by piece: GCC 12's -O3 mistakes a chain of string sums here
                // for an overlapping copy (-Wrestrict).
                std::string line(1, kinds[set]);
                line += std::to_string(kPartGroupList[static_cast<size_t>(g)]);
                line += "_";
                line += std::to_string(i + 1);
                line += " = ";
                line += std::to_string(static_cast<int32_t>(
                    PartsColor[static_cast<size_t>(set)][static_cast<size_t>(g)][static_cast<size_t>(i)]));
                lines.push_back(std::move(line));
            }
    return lines;
}
