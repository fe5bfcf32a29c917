/*
 * Converts between numbers and text, and between calendar dates and day serials, with rounding
 * helpers beside them. Formatting never rounds the binary value to the mask: GText writes a fixed
 * count of significant digits, DecimalFromG splits that text at the point, and FormatDecimal
 * scales, rounds and lays out the digit strings as ParseMask directs. CStr and Str stop after the
 * first step and only tidy the text. Val goes the other way, and the date functions meet in
 * DaysFromCivil and CivilFromDays, which undo each other. Nothing is kept between calls.
 */
#include "platform/numbers.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// The limits are tested before the cast because converting a double outside the range of T is
// undefined in C++. CInt(40000) therefore gives 32767, an infinity gives the limit on its side,
// and NaN, which would fail both comparisons, is sent to 0 first.
template <typename T>
T RoundClamped(double v) {
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(v);   // the default rounding mode sends halves to the even side
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

// A carriage return does not count as blank: it ends a number in Val and makes a date text fail.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as text: its digits with the point after `intDigits` of them.
struct DecimalText {
    // Kept even when the digits are all zero; FormatDecimal decides after rounding whether the
    // sign is shown.
    bool negative = false;
    std::string intPart;    // no leading zeros (may be empty for 0.x)
    std::string fracPart;   // as many digits as the source text had
};

// Turns printf "%.Ng" output (possibly with an exponent) into plain decimal digits.
DecimalText DecimalFromG(const char* text) {
    DecimalText d;
    const char* p = text;
    if (*p == '-') { d.negative = true; ++p; } else if (*p == '+') { ++p; }
    std::string digits;
    // -1 means no point seen yet; a text without one has its point after the last digit.
    int pointAt = -1;
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') pointAt = static_cast<int>(digits.size());
        else if (IsDigit(*p)) digits.push_back(*p);
    }
    if (pointAt < 0) pointAt = static_cast<int>(digits.size());
    // The exponent only moves the point. "1.25e-05" has digits 125 and pointAt 1 - 5 = -4, so four
    // zeros go in front and the fraction is 0000125. "1.5e+20" has pointAt 21, so 19 zeros follow
    // the 15.
    if (*p == 'e' || *p == 'E') pointAt += std::atoi(p + 1);
    if (pointAt <= 0) {
        d.fracPart = std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
        d.intPart = digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
        d.intPart = digits.substr(0, static_cast<size_t>(pointAt));
        d.fracPart = digits.substr(static_cast<size_t>(pointAt));
    }
    // Zero becomes an empty intPart. The zero test and the padding in FormatDecimal count on this,
    // so each step that changes intPart strips its leading zeros again.
    size_t nz = d.intPart.find_first_not_of('0');
    d.intPart = nz == std::string::npos ? std::string() : d.intPart.substr(nz);
    return d;
}

// Multiplies by 10^n (n >= 0) by moving the point.
void ShiftLeft(DecimalText& d, int n) {
    // Digits move one at a time from the fraction to the whole part, with zeros once the fraction
    // runs out: 0.055 by two places passes through "0" and "05" to 5.5.
    for (int i = 0; i < n; ++i) {
        if (d.fracPart.empty()) d.intPart.push_back('0');
        else { d.intPart.push_back(d.fracPart[0]); d.fracPart.erase(0, 1); }
    }
    size_t nz = d.intPart.find_first_not_of('0');
    d.intPart = nz == std::string::npos ? std::string() : d.intPart.substr(nz);
}

// Rounds to `decimals` fraction digits, an exact half (and anything above) away from zero.
void RoundTo(DecimalText& d, size_t decimals) {
    if (d.fracPart.size() <= decimals) {
        d.fracPart.append(decimals - d.fracPart.size(), '0');
        return;
    }
    // One digit decides, since the text is already decimal: 5 or more goes up in magnitude,
    // whatever follows it and whatever the sign.
    bool up = d.fracPart[decimals] >= '5';
    d.fracPart.resize(decimals);
    if (!up) return;
    // Whole part and fraction are joined so that a carry can cross the point. 9.995 to two
    // decimals is cut to 999, turns to 000 with the carry left over, gains a leading 1, and splits
    // again as 10 and 00. With 0.5 and no decimals the joined text is empty, and the inserted 1 is
    // the whole result.
    std::string all = d.intPart + d.fracPart;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[static_cast<size_t>(i)] == '9') { all[static_cast<size_t>(i)] = '0'; }
        else { ++all[static_cast<size_t>(i)]; break; }
    }
    if (i < 0) all.insert(all.begin(), '1');
    size_t intLen = all.size() - decimals;
    d.intPart = all.substr(0, intLen);
    d.fracPart = all.substr(intLen);
    size_t nz = d.intPart.find_first_not_of('0');
    d.intPart = nz == std::string::npos ? std::string() : d.intPart.substr(nz);
}

// What a mask asks for, split into the literal text around the number and the counts that drive
// rounding and padding.
struct MaskParts {
    std::string prefix, suffix;
    int intPlaceholders = 0;   // '0' and '#' before the point
    int intZeros = 0;          // digits always shown before the point
    int fracPlaceholders = 0;
    int fracZeros = 0;         // fraction digits always shown (up to the last '0')
    bool point = false;
    bool grouping = false;
    bool percent = false;
    bool any = false;          // any placeholder at all
};

// Reads the mask as prefix, number, suffix. The first character that cannot belong to the number
// ends it, and any '0' or '#' after that is plain suffix text.
MaskParts ParseMask(std::string_view mask) {
    MaskParts m;
    int firstZero = -1;
    bool afterNumber = false;
    std::string* literal = &m.prefix;
    for (size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        bool placeholder = c == '0' || c == '#';
        // A comma means grouping only after a placeholder and before the point; elsewhere it is
        // literal text. A point alone counts as a number, so ".00" has no prefix.
        if ((placeholder || c == '.' || (c == ',' && m.any && !m.point)) && !afterNumber) {
            if (c == '.') { m.point = true; m.any = true; continue; }
            if (c == ',') { m.grouping = true; continue; }
            m.any = true;
            if (!m.point) {
                if (c == '0' && firstZero < 0) firstZero = m.intPlaceholders;
                ++m.intPlaceholders;
            } else {
                ++m.fracPlaceholders;
                // Records the position of the last '0', so a '#' before it is forced to show as
                // well: ".#0" shows two digits, ".0#" one and a second only when it is not zero.
                if (c == '0') m.fracZeros = m.fracPlaceholders;
            }
            continue;
        }
        if (m.any) { afterNumber = true; literal = &m.suffix; }
        // The sign is printed where it stands and also makes FormatDecimal multiply by 100,
        // whether it comes before or after the number.
        if (c == '%') { m.percent = true; literal->push_back(c); continue; }
        if (c == '\\' && i + 1 < mask.size()) { literal->push_back(mask[++i]); continue; }
        if (c == '"') {
            // A quote that is not closed takes the rest of the mask as literal text.
            size_t end = mask.find('"', i + 1);
            if (end == std::string_view::npos) end = mask.size();
            literal->append(mask.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        literal->push_back(c);
    }
    // Every place from the first '0' to the point is shown: "##0" has three places with the first
    // '0' at index 2, so one digit is forced.
    if (firstZero >= 0) m.intZeros = m.intPlaceholders - firstZero;
    return m;
}

std::string Group(const std::string& digits) {
    std::string out;
    size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: with 1234567
        // that is before the 2 (six left) and the 5 (three left).
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string FormatDecimal(DecimalText d, std::string_view mask) {
    MaskParts m = ParseMask(mask);
    // Scaling comes before rounding, so that the mask's decimals apply to the percentage: 0.1256
    // with "0.0%" becomes 12.56 and then "12.6%".
    if (m.percent) ShiftLeft(d, 2);
    if (!m.any) {
        // No digit placeholder: the mask is all literal text around nothing.
        return m.prefix + m.suffix;
    }
    RoundTo(d, static_cast<size_t>(m.fracPlaceholders));
    // RoundTo has filled every fraction place; the loop takes back trailing zeros that only a '#'
    // asked for.
    std::string frac = d.fracPart;
    while (static_cast<int>(frac.size()) > m.fracZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
    std::string ip = d.intPart;
    // Padding only widens. A number with more digits than the mask has places is shown in full,
    // and grouping follows so that padded zeros are grouped too.
    if (static_cast<int>(ip.size()) < m.intZeros) ip.insert(0, static_cast<size_t>(m.intZeros) - ip.size(), '0');
    if (m.grouping) ip = Group(ip);
    // Tested on the rounded digits, so -0.004 with "0.00" gives "0.00" while -0.006 gives "-0.01".
    bool zero = d.intPart.empty() && d.fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = m.prefix;
    if (d.negative && !zero) out.push_back('-');
    out += ip;
    // The point stays even when no fraction digit is left: 5 with "0.##" gives "5.".
    if (m.point) { out.push_back('.'); out += frac; }
    out += m.suffix;
    return out;
}

std::string GText(double v, int digits) {
    // NaN and the infinities must be replaced here, since their text has no digits for
    // DecimalFromG to collect.
    if (std::isnan(v)) return "0";
    if (std::isinf(v)) v = v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    // As printf's "%.*g" writes it (the standard defines to_chars by it), without the locale
    // and the format parsing: a measurement writes two numbers for every part.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    // to_chars writes no terminating zero, so the end of the text is taken from r.ptr.
    return std::string(buf, r.ptr);
}

// The shortest text (VB style exponent "1E+15").
std::string ShortText(double v, int digits) {
    std::string s = GText(v, digits);
    // A negative zero is written as "-0"; without this line Str and CStr would show its sign.
    if (s == "-0") s = "0";
    size_t e = s.find('e');
    if (e != std::string::npos) {
        s[e] = 'E';
        // drop leading zeros of the exponent beyond two digits ("1E+015" style never arises, but
        // printf gives at least two digits: keep them as the runtime did)
    }
    return s;
}

// Civil date from days since 1970-01-01 (proleptic Gregorian).
void CivilFromDays(long long z, int& y, int& m, int& d) {
    // Days are recounted from 1 March of year 0. With years starting in March the leap day comes
    // last, so month lengths follow one formula, and 400-year eras of 146097 days repeat exactly.
    // Day 0 becomes 719468: era 4, year 369 of it, day 306, which is 1 January; the final step
    // adds the year back for January and February, giving 1970.
    z += 719468;
    // Division truncates toward zero, so negative counts are shifted first to round down and keep
    // doe within 0 to 146096.
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long yy = yoe + era * 400;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Does not check the day against the month: 30 February 2023 simply counts on to 2 March.
// DateSerialFromText uses this to detect dates that do not exist.
long long DaysFromCivil(long long y, int m, int d) {
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr long long kSerialEpochFromUnix = 25569;   // 1970-01-01 as a day serial

}  // namespace

int32_t CLng(double v) { return RoundClamped<int32_t>(v); }
int16_t CInt(double v) { return RoundClamped<int16_t>(v); }
double RoundHalfEven(double v) { return std::nearbyint(v); }
double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

double Val(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    auto skip = [&] { while (i < n && IsBlank(text[i])) ++i; };
    skip();
    if (i < n && text[i] == '&' && i + 1 < n) {
        char kind = text[i + 1];
        int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
        if (base == 0) return 0;
        i += 2;
        unsigned long long value = 0;
        bool overflow = false;
        bool anyDigit = false;
        for (; i < n; ++i) {
            char c = text[i];
            int dv = -1;
            if (IsDigit(c)) dv = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') dv = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') dv = c - 'A' + 10;
            if (dv < 0 || dv >= base) break;
            anyDigit = true;
            value = value * static_cast<unsigned>(base) + static_cast<unsigned>(dv);
            if (value > 0xFFFFFFFFull) overflow = true;
            // Held just above 32 bits, the value stays marked as too large, and the next
            // multiplication cannot overflow 64 bits however many digits follow.
            if (overflow) value = 0xFFFFFFFFull + 1;   // saturate, read on
        }
        if (!anyDigit) return 0;
        bool longForm = i < n && text[i] == '&';
        if (overflow) return static_cast<double>(0xFFFFFFFFull);   // beyond 32 bits: no wrap
        // Up to four hex digits' worth is read as a signed 16-bit number unless a closing '&'
        // follows: "&HFFFF" is -1, "&HFFFF&" is 65535. Wider values are signed 32-bit, so
        // "&HFFFFFFFF" is -1 too.
        if (!longForm && value <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(value));
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
    // Only accepted characters are copied, so strtod cannot read forms of its own such as "inf" or
    // "0x10", and a D exponent reaches it as an e.
    std::string clean;
    if (i < n && (text[i] == '+' || text[i] == '-')) { clean.push_back(text[i]); ++i; }
    bool digits = false, point = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (IsDigit(c)) { clean.push_back(c); digits = true; continue; }
        if (c == '.' && !point) { clean.push_back(c); point = true; continue; }
        break;
    }
    if (!digits) return 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // The exponent is read ahead with its own index and joined only if it has digits, so "5E+"
        // reads as 5.
        size_t j = i + 1;
        std::string exp = "e";
        if (j < n && (text[j] == '+' || text[j] == '-')) { exp.push_back(text[j]); ++j; }
        bool expDigits = false;
        for (; j < n; ++j) {
            if (!IsDigit(text[j])) break;
            if (exp.size() < 8) exp.push_back(text[j]);   // a longer exponent is beyond any double
            else exp.push_back('9');
            expDigits = true;
        }
        if (expDigits) clean += exp;
    }
    double v = std::strtod(clean.c_str(), nullptr);
    if (std::isinf(v)) v = v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return v;
}

std::string Format(float value, std::string_view mask) {
    // Seven digits hide the noise of widening a float: 0.1f is 0.100000001490116 at fifteen digits
    // but 0.1 at seven.
    return FormatDecimal(DecimalFromG(GText(value, 7).c_str()), mask);
}
std::string Format(double value, std::string_view mask) {
    return FormatDecimal(DecimalFromG(GText(value, 15).c_str()), mask);
}
std::string Format(int value, std::string_view mask) {
    // The integer's own text is used, so all its digits survive; -5 with "000" gives "-005".
    return FormatDecimal(DecimalFromG(std::to_string(value).c_str()), mask);
}

std::string CStr(double value) { return ShortText(value, 15); }
std::string CStr(float value) { return ShortText(value, 7); }
std::string Str(double value) {
    std::string s = CStr(value);
    return s[0] == '-' ? s : " " + s;
}
std::string Str(float value) {
    std::string s = CStr(value);
    return s[0] == '-' ? s : " " + s;
}

double DateSerialNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Day and time come from the same local time reading, so midnight cannot fall between them.
    // Fractions of a second are dropped.
    long long days = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + kSerialEpochFromUnix;
    double secs = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    return static_cast<double>(days) + secs / 86400.0;
}

std::string DateSerialText(double serial) {
    // 0 stands for no date, so midnight of 1899-12-30 has no text. The range limit also rejects
    // infinities and keeps the day count small enough for the conversions below.
    if (serial == 0 || std::isnan(serial) || std::fabs(serial) > 3e6) return {};
    // Whole days count from the epoch; the fraction is the time of day, also for negative serials.
    double whole = std::trunc(serial);
    long long secs = std::llround(std::fabs(serial - whole) * 86400.0);
    long long day = static_cast<long long>(whole);
    // Rounding to seconds can reach a full day: 1.999999 gives 86400 seconds and becomes day 2 at
    // 00:00:00. A negative serial carries away from zero instead, because its fraction adds to the
    // magnitude.
    if (secs >= 86400) { secs -= 86400; day += serial < 0 ? -1 : 1; }
    int y, m, d;
    CivilFromDays(day - kSerialEpochFromUnix, y, m, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", y, m, d,
                  static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
    return buf;
}

double DateSerialFromText(std::string_view text, bool* ok) {
    // Failure returns 0, as empty text does, so a caller can tell them apart only through ok.
    auto fail = [&] { if (ok) *ok = false; return 0.0; };
    size_t b = 0;
    while (b < text.size() && IsBlank(text[b])) ++b;
    text.remove_prefix(b);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) { if (ok) *ok = true; return 0.0; }
    int f[6] = {0, 0, 0, 0, 0, 0};
    int count = 0;
    size_t i = 0;
    // Fields are runs of at most six digits with exactly one separator between them, and the four
    // separators are interchangeable. A seventh digit is taken for a separator and fails.
    while (i < text.size() && count < 6) {
        if (!IsDigit(text[i])) return fail();
        long v = 0;
        size_t start = i;
        while (i < text.size() && IsDigit(text[i]) && i - start < 6) v = v * 10 + (text[i++] - '0');
        f[count++] = static_cast<int>(v);
        if (i < text.size()) {
            char sep = text[i];
            if (sep != '/' && sep != '-' && sep != ' ' && sep != ':') return fail();
            ++i;
        }
    }
    // A date may stand alone or with hours and minutes, seconds optional; an hour by itself is
    // refused.
    if (i < text.size() || (count != 3 && count != 5 && count != 6)) return fail();
    int y = f[0], mo = f[1], d = f[2];
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || f[3] > 23 || f[4] > 59 || f[5] > 59) return fail();
    long long days = DaysFromCivil(y, mo, d);
    int cy, cm, cd;
    // Converting back exposes days the month does not have: 2023/02/30 returns as 2 March and is
    // refused.
    CivilFromDays(days, cy, cm, cd);
    if (cy != y || cm != mo || cd != d) return fail();
    double serial = static_cast<double>(days + kSerialEpochFromUnix);
    double frac = (f[3] * 3600.0 + f[4] * 60.0 + f[5]) / 86400.0;
    // Before the epoch the time is subtracted, matching how DateSerialText splits a serial:
    // 1899/12/29 06:00 is day -1 and becomes -1.25.
    serial = serial < 0 ? serial - frac : serial + frac;
    if (ok) *ok = true;
    return serial;
}
