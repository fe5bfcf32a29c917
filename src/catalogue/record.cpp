#include "catalogue/record.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace {

// The characters first..last (1-based, inclusive) of a record, cut at its end.
std::string_view Field(std::string_view record, size_t first, size_t last) {
    if (first > record.size()) return {};
    const size_t count = std::min(last, record.size()) - (first - 1);
    return record.substr(first - 1, count);
}

int FieldInt(std::string_view record, size_t first, size_t last) {
    const std::string_view f = Field(record, first, last);
    // Digits alone (what the program writes) read at once; anything else the way Val reads it.
    if (!f.empty() && f.size() <= 5 && std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int v = 0;
        for (char c : f) v = v * 10 + (c - '0');
        return v;
    }
    return CLng(Val(f));
}

// A coordinate field read as Val reads it. A field of an optional minus, digits and at most
// one point, with no more than 15 digits, is the whole number of its digits divided by a power
// of ten: both exact in double, so the quotient is the correctly rounded value, as strtod
// gives it. Anything else goes through Val.
double CoordValue(std::string_view f) {
    static constexpr double kTens[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    const bool negative = !f.empty() && f[0] == '-';
    if (negative) i = 1;
    long long mantissa = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9' || digits >= 15) return Val(f);
        mantissa = mantissa * 10 + (c - '0');
        ++digits;
        if (point) ++decimals;
    }
    if (digits == 0) return Val(f);
    const double v = double(mantissa) / kTens[decimals];
    return negative ? -v : v;
}

// Headings of straights, lane changes, waves and banks entered by their first joint: by the
// direction digit, d and d + 4 alike.
constexpr int kAxisHeading[4] = {0, 270, 315, 45};

// Curves of directions 1 to 8 entered by their first joint: {entry, exit}. Directions 1-4 turn
// right (clockwise on the screen), 5-8 left.
constexpr int kCurveHeading[8][2] = {
    {315, 270}, {0, 315}, {45, 0}, {90, 45}, {270, 315}, {315, 0}, {0, 45}, {270, 225},
};

bool DirectionRange(int kind, int direction) {
    switch (kind) {
    case 1: case 3: case 4: return direction >= 1 && direction <= 4;
    case 2: case 5: case 6: return direction >= 1 && direction <= 8;
    default: return false;
    }
}

constexpr std::array<int, 72> MakeCodes() {
    std::array<int, 72> codes{};
    size_t n = 0;
    for (int kind = 1; kind <= 6; ++kind) {
        const int directions = (kind == 1 || kind == 3 || kind == 4) ? 4 : 8;
        for (int d = 1; d <= directions; ++d)
            for (int e = 0; e <= 1; ++e) codes[n++] = kind * 100 + d * 10 + e;
    }
    return codes;
}

constexpr std::array<int, 36> MakeDrawCodes() {
    std::array<int, 36> codes{};
    size_t n = 0;
    for (int kind = 1; kind <= 6; ++kind) {
        const int directions = (kind == 1 || kind == 3 || kind == 4) ? 4 : 8;
        for (int d = 1; d <= directions; ++d) codes[n++] = kind * 10 + d;
    }
    return codes;
}

constexpr std::array<int, 72> kPartCodes = MakeCodes();
constexpr std::array<int, 36> kDrawCodes = MakeDrawCodes();

// Entry (which = 0) or exit (which = 1) heading of a code, -1 when it is none of the 72.
int Heading(int partCode, int which) {
    if (!IsPartCode(partCode)) return -1;
    const int kind = partCode / 100;
    const int direction = partCode / 10 % 10;
    const bool reversed = partCode % 10 == 1;
    int entry, exit;
    if (kind == 2) {
        entry = kCurveHeading[direction - 1][0];
        exit = kCurveHeading[direction - 1][1];
    } else {
        entry = exit = kAxisHeading[(direction - 1) % 4];
    }
    if (reversed) {
        // Laid the other way: enters by the second joint, against the forward exit heading.
        const int reversedEntry = (exit + 180) % 360;
        const int reversedExit = (entry + 180) % 360;
        entry = reversedEntry;
        exit = reversedExit;
    }
    return which == 0 ? entry : exit;
}

}  // namespace

int RecordCircuitDigit(std::string_view record) { return FieldInt(record, 1, 1); }
int RecordKind(std::string_view record) { return FieldInt(record, 2, 2); }
int RecordDirection(std::string_view record) { return FieldInt(record, 3, 3); }
int RecordEndFlag(std::string_view record) { return FieldInt(record, 4, 4); }
int RecordTier(std::string_view record) { return FieldInt(record, 5, 5); }
int RecordPartGroup(std::string_view record) { return FieldInt(record, 1, 2); }
int RecordDrawCode(std::string_view record) { return FieldInt(record, 2, 3); }
int RecordPartCode(std::string_view record) { return FieldInt(record, 2, 4); }
int RecordHead(std::string_view record) { return FieldInt(record, 1, 5); }
float RecordX(std::string_view record) { return static_cast<float>(CoordValue(Field(record, 6, 13))); }
float RecordY(std::string_view record) { return static_cast<float>(CoordValue(Field(record, 14, 21))); }

bool CoordFieldHundredths(std::string_view record, size_t at, long long& hundredths) {
    if (record.size() < at + 8) return false;
    const char* f = record.data() + at;
    const bool negative = f[0] == '-';
    long long v = 0;
    for (int i = negative ? 1 : 0; i < 8; ++i) {
        if (i == 5) {
            if (f[i] != '.') return false;
            continue;
        }
        if (f[i] < '0' || f[i] > '9') return false;
        v = v * 10 + (f[i] - '0');
    }
    if (negative && v == 0) return false;   // never written: zero has no sign
    hundredths = negative ? -v : v;
    return hundredths >= kCoordExactLow && hundredths <= kCoordExactHigh;
}

void WriteCoordField(std::string& record, size_t at, long long hundredths) {
    if (record.size() < at + 8) return;
    char* f = record.data() + at;
    long long v = hundredths < 0 ? -hundredths : hundredths;
    int first = 0;
    if (hundredths < 0) {
        f[0] = '-';
        first = 1;
    }
    for (int i = 7; i >= first; --i) {
        if (i == 5) {
            f[i] = '.';
            continue;
        }
        f[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

RecordNumbers ReadRecordNumbers(std::string_view record) {
    RecordNumbers n;
    n.partGroup = RecordPartGroup(record);
    n.drawCode = RecordDrawCode(record);
    n.circuitIndex = RecordCircuitIndex(record);
    n.tier = RecordTier(record);
    n.x = RecordX(record);
    n.y = RecordY(record);
    return n;
}

int CircuitIndex(int circuitDigit) { return circuitDigit == 6 ? 1 : 0; }
int RecordCircuitIndex(std::string_view record) { return CircuitIndex(RecordCircuitDigit(record)); }

std::string CoordText(float value) {
    // The field holds 8 characters: keep far-away anchors inside it rather than let a record
    // grow past 21 characters. A chain of 1001 parts stays well inside in any real room.
    if (!(value < 99999.99f)) value = 99999.99f;   // also catches NaN
    if (value < -9999.99f) value = -9999.99f;
    // A value that rounds to zero at two decimals is written without a sign.
    if (std::fabs(value) < 0.005f) value = 0.0f;
    std::string text = Format(value, "00000.00");
    if (text.size() > 8) text = Format(value, "0000.00");
    if (text == "-0000.00") text = "00000.00";
    return text;
}

std::string MakeRecord(int circuitDigit, int kind, int direction, int endFlag, int tier, float x, float y) {
    auto digit = [](int v) { return static_cast<char>('0' + std::clamp(v, 0, 9)); };
    std::string record;
    record.reserve(kRecordLength);
    record += digit(circuitDigit);
    record += digit(kind);
    record += digit(direction);
    record += digit(endFlag);
    record += digit(tier);
    record += CoordText(x);
    record += CoordText(y);
    return record;
}

const std::array<int, 72>& AllPartCodes() { return kPartCodes; }

bool IsPartCode(int code) {
    const int kind = code / 100;
    const int direction = code / 10 % 10;
    const int end = code % 10;
    return code >= 110 && code <= 681 && (end == 0 || end == 1) && DirectionRange(kind, direction);
}

const std::array<int, 36>& AllDrawCodes() { return kDrawCodes; }

bool IsDrawCode(int code) { return code >= 11 && code <= 68 && DirectionRange(code / 10, code % 10); }

int EntryHeading(int partCode) { return Heading(partCode, 0); }
int ExitHeading(int partCode) { return Heading(partCode, 1); }
