/*
 * Pins down how numbers are rounded, read from text, written through masks or as short text, and
 * turned into dates and back. Most tests walk a table of inputs and expected results and print the
 * failing input. The last one instead compares CStr with printf over a large pseudo-random set, so
 * a change to the digit code is checked far beyond the tables.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>

#include <cmath>
#include <limits>

#include "platform/numbers.h"

TEST(Numbers, WholeNumbersRoundHalfToEvenAndClamp) {
    // One input serves both widths, and the columns part where 16 bits run out: 32767.5 rounds to
    // the even 32768, which CLng keeps and CInt clamps to 32767.
    struct { double v; int32_t lng; int16_t in; } cases[] = {
        {2.5, 2, 2}, {3.5, 4, 4}, {-2.5, -2, -2}, {-3.5, -4, -4}, {0.5, 0, 0}, {1.5, 2, 2},
        {2.4999, 2, 2}, {-0.4, 0, 0}, {32767.5, 32768, 32767}, {-32768.5, -32768, -32768},
        {40000.0, 40000, 32767}, {-40000.0, -40000, -32768}, {1e12, 2147483647, 32767},
        {-1e12, -2147483647 - 1, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLng(c.v), c.lng) << c.v;
        EXPECT_EQ(CInt(c.v), c.in) << c.v;
    }
    // Not-a-number has no nearest limit and gives 0, while infinity clamps like any other value
    // that is too large.
    EXPECT_EQ(CLng(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(CInt(std::numeric_limits<double>::infinity()), 32767);
    // A double still holds the .5 exactly at this size, so this is a true tie and goes to the even
    // 1e15.
    EXPECT_EQ(RoundHalfEven(1e15 + 0.5), 1e15);
    EXPECT_EQ(RoundHalfEven(-6.5), -6.0);
}

// The two differ only for negative values with a fraction: -1.5 floors to -2 but truncates to -1.
TEST(Numbers, IntFloorsAndFixTruncates) {
    EXPECT_EQ(Int(-1.5), -2.0);
    EXPECT_EQ(Int(1.5), 1.0);
    EXPECT_EQ(Fix(-1.5), -1.0);
    EXPECT_EQ(Fix(1.9), 1.0);
    EXPECT_EQ(Int(-3.0), -3.0);
}

TEST(Numbers, ValReadsTheNumberAtTheStart) {
    // Blanks are skipped only before the number, so "- 4" gives 0 and "1E 2" gives 1. D works as
    // an exponent letter, and an exponent without digits is dropped. Hex and octal values that fit
    // 16 bits are signed: &H8080 is 32896 - 65536 = -32640. A closing & makes the value 32 bits
    // wide, so &HFFFF& is 65535.
    struct { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {".", 0}, {"-", 0}, {"  12.5abc", 12.5}, {"-3", -3}, {"+.5", 0.5},
        {"1 2 3", 1}, {"\t\n 7x", 7}, {"1.5E2", 150}, {"2D3", 2000}, {"1e-2", 0.01}, {"1e", 1},
        {"1.2.3", 1.2}, {"00012.50", 12.5}, {"-00012.50", -12.5}, {"3,5", 3}, {"- 4", 0},
        {"&HFFFF", -1}, {"&HFFFF&", 65535}, {"&H8080", -32640}, {"&H7FFF", 32767},
        {"&HFFFFFFFF&", -1}, {"&HFFFFFFFF", -1}, {"&H00FF0000&", 16711680}, {"&H10000", 65536},
        {"&hff", 255}, {"&O17", 15}, {"&O177777", -1}, {"&H", 0}, {"&X1", 0}, {"&HG", 0},
        {"&H E0E0E0", 0}, {"&HE0 E0E0", 224}, {"1E 2", 1}, {"1E2 5", 100}, {"96      3-D", 96}, {" \t 255 0", 255},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
    // Overflow stops at the largest finite double instead of becoming infinity.
    EXPECT_EQ(Val("1E99999"), std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isfinite(Val("-1E400")));
    EXPECT_EQ(Val("&H123456789ABC"), 4294967295.0);   // beyond 32 bits: no wrap
}

TEST(Numbers, FormatMasksRoundTheSevenDigitTextHalfAwayFromZero) {
    // Rounding works on the decimal text, not the binary value: 1.035f is stored slightly below
    // 1.035, yet its seven-digit text rounds up to 1.04. A result that rounds to zero loses its
    // minus sign, # writes no padding zero, and % multiplies by 100.
    struct { float v; const char* mask; const char* text; } cases[] = {
        {1.035f, "0.00", "1.04"}, {12.125f, "0.00", "12.13"}, {-12.125f, "0.00", "-12.13"},
        {2.5f, "0", "3"}, {3.5f, "0", "4"}, {-2.5f, "0", "-3"}, {0.45f, "0.0", "0.5"},
        {-0.004f, "0.00", "0.00"}, {-0.005f, "0.00", "-0.01"}, {-0.4f, "0", "0"},
        {123.456f, "00000.00", "00123.46"}, {-12.5f, "00000.00", "-00012.50"},
        {-12.5f, "0000.00", "-0012.50"}, {123456.8f, "00000.00", "123456.80"},
        {99.95f, "0.0", "100.0"}, {0.5f, "#0.00", "0.50"}, {5.0f, "##0.0", "5.0"},
        {0.25f, "##0.0", "0.3"}, {2.7f, "0.0 m", "2.7 m"}, {0.0f, "0.0", "0.0"},
        {1.0f, "##0 %", "100 %"}, {0.1f, "##0 %", "10 %"}, {1.25f, "##0 %", "125 %"},
        {1e10f, "0", "10000000000"}, {0.2f, "0.00000", "0.20000"}, {0.05f, "#.##", ".05"},
        {12.0f, "#.##", "12."}, {4.0f, "##,##0.0", "4.0"}, {12345.65f, "##,##0.0", "12,345.7"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.mask), c.text) << c.v << " " << c.mask;
}

TEST(Numbers, FormatDoublesAndIntegers) {
    EXPECT_EQ(Format(1.005, "0.00"), "1.01");       // "%.15g" gives 1.005
    EXPECT_EQ(Format(0.9 * 3, "0.0"), "2.7");
    EXPECT_EQ(Format(2.0 * 1.5, "##,##0.0"), "3.0");
    EXPECT_EQ(Format(1234567.0, "#,##0"), "1,234,567");
    EXPECT_EQ(Format(-1234567.0, "#,##0"), "-1,234,567");
    EXPECT_EQ(Format(7, "00"), "07");
    EXPECT_EQ(Format(3, "0000"), "0003");
    // Zeros in the mask set a least width and never cut digits off.
    EXPECT_EQ(Format(12345, "000"), "12345");
    EXPECT_EQ(Format(1234, "##,##0 "), "1,234 ");
    EXPECT_EQ(Format(0, "##,##0 "), "0 ");
    EXPECT_EQ(Format(999, "#,##0"), "999");
    EXPECT_EQ(Format(1000, "#,##0"), "1,000");
    EXPECT_EQ(Format(-0.0, "0.0"), "0.0");
    EXPECT_EQ(Format(2.0, "\"x\"0"), "x2");
}

TEST(Numbers, StrAndCStrAreTheShortestText) {
    // The leading blank stands where a minus sign would go; CStr leaves it out.
    EXPECT_EQ(Str(1.5), " 1.5");
    EXPECT_EQ(Str(-1.5f), "-1.5");
    EXPECT_EQ(Str(0.0), " 0");
    EXPECT_EQ(CStr(0.1f), "0.1");
    EXPECT_EQ(CStr(0.1), "0.1");
    EXPECT_EQ(CStr(123456.7f), "123456.7");
    EXPECT_EQ(CStr(1234567.0f), "1234567");
    // Seven digits is the limit for a single: 1234567 still fits, but 1e7 needs eight and switches
    // to exponent form.
    EXPECT_EQ(CStr(1e7f), "1E+07");
    EXPECT_EQ(CStr(-0.0), "0");
    EXPECT_EQ(CStr(0.5), "0.5");
    EXPECT_EQ(CStr(45000.123456789), "45000.123456789");
    EXPECT_EQ(CStr(1.0 / 3.0), "0.333333333333333");
    // The text keeps 15 digits, so reading it back gives the double nearest that text, not 1.0 /
    // 3.0 itself.
    EXPECT_EQ(Val(CStr(1.0 / 3.0)), 0.333333333333333);
}

TEST(Numbers, DaySerials) {
    EXPECT_EQ(DateSerialText(0), "");
    EXPECT_EQ(DateSerialText(1), "1899/12/31 00:00:00");
    EXPECT_EQ(DateSerialText(2), "1900/01/01 00:00:00");
    EXPECT_EQ(DateSerialText(45000.5), "2023/03/15 12:00:00");
    // The fraction counts forward from midnight even for negative serials: -1 is 1899/12/29 and
    // .25 adds six hours.
    EXPECT_EQ(DateSerialText(-1.25), "1899/12/29 06:00:00");
    bool ok = false;
    EXPECT_EQ(DateSerialFromText("2023/03/15 12:00:00", &ok), 45000.5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(DateSerialFromText("1899/12/29 06:00:00", &ok), -1.25);
    // Empty text counts as valid and mirrors serial 0, which is written as empty text.
    EXPECT_EQ(DateSerialFromText("", &ok), 0);
    EXPECT_TRUE(ok);
    for (const char* bad : {"2023/02/30", "2023/13/01 00:00:00", "yesterday", "2023/03/15 25:00:00"}) {
        DateSerialFromText(bad, &ok);
        EXPECT_FALSE(ok) << bad;
    }
    double now = DateSerialNow();
    EXPECT_GT(now, 45000);
    // The text holds whole seconds, so the round trip may be off by up to one second, 1/86400 of a
    // day.
    EXPECT_NEAR(DateSerialFromText(DateSerialText(now)), now, 1.0 / 86400);
}

TEST(Numbers, ShortestTextsAreWhatPrintfWrites) {
    // The number texts come from printf's "%.7g" / "%.15g" rules: random singles and doubles of
    // every size, exact halves at the last digit (where printf rounds to even) and the values
    // the course records hold.
    auto printf7 = [](double v, int digits) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        std::string s = buf;
        // CStr writes negative zero without a sign and the exponent with a capital E, so printf's
        // text is brought to that form first.
        if (s == "-0") s = "0";
        const size_t e = s.find('e');
        if (e != std::string::npos) s[e] = 'E';
        return s;
    };
    std::mt19937 rng(99);
    std::uniform_int_distribution<uint32_t> bits;
    std::vector<float> singles = {0.125f, 1.0625f, 10000.125f, 12345.125f, 99999.99f, -9999.99f, 1.035f, 12.125f,
                                  0.0f, -0.0f, 1e-30f, 3e38f, 16384.0f, 8191.995f};
    for (int i = 0; i < 200000; ++i) {
        // Raw bit patterns reach every exponent, which a uniform range of values would not;
        // infinities and not-a-number are dropped below.
        const uint32_t b = bits(rng);
        float f;
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f)) singles.push_back(f);
        // Hundredths from -5000.00 to 14999.99.
        singles.push_back(static_cast<float>(static_cast<int>(bits(rng) % 2000000) - 500000) / 100.0f);
        // Eighths are exact in binary, so 12345.125 is a real tie at the seventh digit and must
        // give 12345.12.
        singles.push_back(static_cast<float>(bits(rng) % 800000) / 8.0f);   // halves of every kind
    }
    for (float f : singles) ASSERT_EQ(CStr(f), printf7(f, 7)) << f;
    for (int i = 0; i < 100000; ++i) {
        const uint64_t b = (uint64_t(bits(rng)) << 32) | bits(rng);
        double d;
        std::memcpy(&d, &b, sizeof d);
        if (!std::isfinite(d)) continue;
        ASSERT_EQ(CStr(d), printf7(d, 15)) << d;
        // A 32-bit whole number over 1024 fits a double exactly, so these values carry no rounding
        // error of their own.
        const double h = static_cast<double>(bits(rng)) / 1024.0;
        ASSERT_EQ(CStr(h), printf7(h, 15)) << h;
    }
}
