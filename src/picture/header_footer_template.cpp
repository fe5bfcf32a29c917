/*
 * Turns stored header and footer templates into text and back. TemplateRead is the one parser:
 * TemplateShownText and Data2Text pass it different field callbacks, one giving the values for a
 * page, the other the editor's placeholders. Text2Data goes the opposite way, from box text to
 * font prefix and body, and the presets put the same prefix before a fixed body. The font argument
 * of a read is both input and output, so a caller that needs the old font must keep a copy.
 */
#include "picture/header_footer_template.h"

#include <algorithm>
#include <array>
#include <vector>

#include "document/settings.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace {

// The characters of a UTF-8 text, one view per character; a byte that starts no valid sequence
// stands alone, so nothing is lost and nothing is read past the end.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xE6, the first byte of "日", shifted
        // right by 4 is 0xE, so three bytes. A stray continuation byte matches no pattern and
        // counts as one.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // This must come before the loop below, which would otherwise read past the end when the
        // last sequence is cut short.
        if (i + length > text.size()) length = 1;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

using Chars = std::vector<std::string_view>;

// True when the characters from index i on start with the characters of word.
bool StartsWith(const Chars& chars, size_t i, std::string_view word) {
    for (std::string_view c : Characters(word)) {
        if (i >= chars.size() || chars[i] != c) return false;
        ++i;
    }
    return true;
}

// The letters are matched in upper case only, so "\{d" stays plain text.
bool IsFieldLetter(std::string_view c) { return c == "D" || c == "T" || c == "C" || c == "M"; }
bool IsFontLetter(std::string_view c) { return c == "F" || c == "S" || c == "B" || c == "I"; }

}  // namespace

// For "\{S{12}\{D" the value is "12" and end stops at character 6, so reading goes on at 7, where
// the field code adds its text and moves i to 10, the end.
std::string TemplateRead(std::string_view tmpl, TemplateFont& font,
                         const std::function<std::string(char)>& field) {
    const Chars chars = Characters(tmpl);
    std::string text;
    size_t i = 0;
    while (i < chars.size()) {
        // Three characters are enough for a field code; a font code also needs the second "{",
        // which is tested separately below.
        const bool opens = chars[i] == "\\" && i + 2 < chars.size() && chars[i + 1] == "{";
        if (opens && IsFieldLetter(chars[i + 2])) {
            text += field(chars[i + 2][0]);
            i += 3;
            continue;
        }
        if (opens && IsFontLetter(chars[i + 2]) && i + 3 < chars.size() && chars[i + 3] == "{") {
            // The value runs to the next "}", or to the end of the template without one.
            size_t end = i + 4;
            std::string value;
            while (end < chars.size() && chars[end] != "}") value += chars[end++];
            const char letter = chars[i + 2][0];
            if ((letter == 'B' || letter == 'I') && value != "1" && value != "0") {
                // Only the backslash is taken here; reading resumes at the next character, so the
                // rest of the sequence passes through the same loop.
                text += chars[i++];   // no code: the whole sequence is shown as typed
                continue;
            }
            switch (letter) {
            case 'F':
                // An empty name keeps the font met so far.
                if (!value.empty()) font.name = value;
                break;
            case 'S': {
                // A size the target cannot take leaves the size as it was.
                const double size = Val(value);
                if (size > 0 && size <= kTemplateMaxFontSize) font.size = static_cast<float>(size);
                break;
            }
            case 'B': font.bold = value == "1"; break;
            default: font.italic = value == "1"; break;
            }
            // Without a closing "}" this lands one past the end, which the loop condition ends
            // cleanly.
            i = end + 1;
            continue;
        }
        text += chars[i++];
    }
    return text;
}

std::string TemplateShownText(std::string_view tmpl, TemplateFont& font, const TemplateFields& fields) {
    return TemplateRead(tmpl, font, [&fields](char letter) {
        switch (letter) {
        case 'D': return " " + fields.date;
        case 'T': return " " + fields.time;
        case 'C': return " " + fields.course;
        // Only 'M' gets here, since TemplateRead calls back for no letter outside D, T, C and M.
        default: return " " + fields.maker;
        }
    });
}

// A font named Arial, size 10, neither bold nor italic, gives "\{F{Arial}\{S{10}\{B{0}\{I{0}".
std::string TemplateFontPrefix(const TemplateFont& font) {
    std::string name;
    for (char c : font.name) {
        // Comparing single bytes is enough even for Japanese names, because no byte of a
        // multi-byte UTF-8 character equals "}".
        if (c != '}') name += c;
    }
    return "\\{F{" + name + "}\\{S{" + CStr(font.size) + "}\\{B{" + (font.bold ? "1" : "0") + "}\\{I{" +
           (font.italic ? "1" : "0") + "}";
}

std::string Text2Data(std::string_view text, const TemplateFont& font) {
    // Without this an empty box would be stored as a font prefix with no body.
    if (text.empty()) return {};
    struct Placeholder {
        const char* word;     // what follows "\{"
        const char* code;
        size_t length;        // characters consumed from the "\"
    };
    static const std::array<Placeholder, 4> kPlaceholders{{
        {"日付", "\\{D", 6},
        {"時刻", "\\{T", 6},
        {"ｺｰｽ名", "\\{C", 8},
        {"作成者名", "\\{M", 8},
    }};
    const Chars chars = Characters(text);
    std::string body;
    size_t i = 0;
    while (i < chars.size()) {
        bool placed = false;
        if (chars[i] == "\\" && i + 1 < chars.size() && chars[i + 1] == "{") {
            for (const Placeholder& p : kPlaceholders) {
                // Only the word after "\{" is compared, so a placeholder that has lost its closing
                // characters still becomes a field code.
                if (StartsWith(chars, i + 2, p.word)) {
                    body += p.code;
                    // The length counts characters, not bytes: "\{日付}\" is 6. If the text ends
                    // right after "日付", i + 6 would pass the end, hence the limit.
                    i = std::min(chars.size(), i + p.length);
                    placed = true;
                    break;
                }
            }
        }
        if (placed) continue;
        if (chars[i] == "\r" || chars[i] == "\n") {
            body += ' ';
            // CR LF is skipped as a pair, so it gives one blank and not two.
            i += chars[i] == "\r" && i + 1 < chars.size() && chars[i + 1] == "\n" ? 2 : 1;
            continue;
        }
        body += chars[i++];
    }
    return TemplateFontPrefix(font) + body;
}

size_t TemplateLength(std::string_view text, const TemplateFont& font) {
    // The prefix counts too, and a placeholder counts as its code: "\{日付}\" adds 3 characters, not
    // 6.
    return TextCharacterCount(Text2Data(text, font));
}

// Gives back the placeholders that Text2Data recognises, so a field code survives being edited and
// stored again.
std::string Data2Text(std::string_view tmpl, TemplateFont& font) {
    if (tmpl.empty()) return {};
    return TemplateRead(tmpl, font, [](char letter) -> std::string {
        switch (letter) {
        case 'D': return kPlaceholderDate;
        case 'T': return kPlaceholderTime;
        case 'C': return kPlaceholderCourse;
        default: return kPlaceholderMaker;
        }
    });
}

TemplateFont BandDefaultFont(std::string_view band) {
    // Every band other than "H" gets the footer settings.
    const bool header = band == "H";
    TemplateFont font;
    font.name = header ? HeaderFontName : FooterFontName;
    font.size = header ? HeaderFontSize : FooterFontSize;
    // The setting is text, and anything but exactly "True" means off.
    font.bold = (header ? HeaderFontBold : FooterFontBold) == "True";
    font.italic = (header ? HeaderFontItalic : FooterFontItalic) == "True";
    return font;
}

namespace {

// One preset: the field codes for its three places and the caption the list shows. The row's index
// in kPresets is the preset's number, so the order of the rows must not change.
struct PresetRow {
    const char* left;
    const char* center;
    const char* right;
    const char* caption;
};

// Numbers 0 to 21; nullptr where the preset leaves a place empty.
const std::array<PresetRow, 22> kPresets{{
    {nullptr, nullptr, nullptr, "(なし)"},
    {nullptr, nullptr, nullptr, "ﾕｰｻﾞｰ定義"},
    {"\\{D", nullptr, nullptr, "日付,  ,  "},
    {nullptr, "\\{D", nullptr, "  ,日付,  "},
    {nullptr, nullptr, "\\{D", "  ,  ,日付"},
    {"\\{T", nullptr, nullptr, "時刻,  ,  "},
    {nullptr, "\\{T", nullptr, "  ,時刻,  "},
    {nullptr, nullptr, "\\{T", "  ,  ,時刻"},
    {"\\{C", nullptr, nullptr, "ｺｰｽ名,  ,  "},
    {nullptr, "\\{C", nullptr, "  ,ｺｰｽ名,  "},
    {nullptr, nullptr, "\\{C", "  ,  ,ｺｰｽ名"},
    {"\\{M", nullptr, nullptr, "作成者,  ,  "},
    {nullptr, "\\{M", nullptr, "  ,作成者,  "},
    {nullptr, nullptr, "\\{M", "  ,  ,作成者"},
    {"\\{D  \\{T", nullptr, nullptr, "日付 時刻,  ,  "},
    {nullptr, "\\{D  \\{T", nullptr, "  ,日付 時刻,  "},
    {nullptr, nullptr, "\\{D  \\{T", "  ,  ,日付 時刻"},
    {"\\{D", nullptr, "\\{T", "日付,  ,時刻"},
    {"\\{C  \\{M", nullptr, nullptr, "ｺｰｽ名 作成者,  ,  "},
    {nullptr, "\\{C  \\{M", nullptr, "  ,ｺｰｽ名 作成者,  "},
    {nullptr, nullptr, "\\{C  \\{M", "  ,  ,ｺｰｽ名 作成者"},
    {"\\{C", nullptr, "\\{M", "ｺｰｽ名,  ,作成者"},
}};

}  // namespace

std::string HeaderFooterPreset(int number, std::string_view place, const TemplateFont& bandFont) {
    // Numbers 0 and 1 have rows for their captions only, so they are turned away here along with
    // numbers outside the table.
    if (number < 2 || number > 21) return {};
    const PresetRow& row = kPresets[static_cast<size_t>(number)];
    // An unknown place name and a place the preset leaves empty both end as nullptr, and so as
    // empty text without a prefix.
    const char* code = place == "Left" ? row.left : place == "Center" ? row.center : place == "Right" ? row.right : nullptr;
    if (!code) return {};
    return TemplateFontPrefix(bandFont) + code;
}

std::string HeaderFooterPreset(int number, std::string_view place, std::string_view band) {
    return HeaderFooterPreset(number, place, BandDefaultFont(band));
}

std::string HeaderFooterPresetCaption(int number) {
    // Unlike the templates, captions exist from number 0 on.
    if (number < 0 || number > 21) return {};
    return kPresets[static_cast<size_t>(number)].caption;
}
