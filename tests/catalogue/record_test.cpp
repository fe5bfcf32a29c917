/*
 * Holds the fixed-width part record to its format: a five-digit head, then two eight-character
 * coordinates. The first tests read and write single records, the next check the list of part
 * codes against the validity checks and the entry and exit headings. The last ones ask for exact
 * results, reading coordinate text to single precision and back and taking differences that must
 * match whole hundredths. The tests keep no state between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "catalogue/record.h"
#include "platform/numbers.h"

namespace {

// The combined readers take runs of head digits: from 16511 the part group is 16, the draw code 65
// and the part code 651. X then fills characters 5 to 12 and Y 13 to 20, counted from 0.
TEST(PartRecord, FieldsOfACompleteRecord) {
    const std::string r = "16511" "00123.45" "-0012.50";
    EXPECT_EQ(RecordCircuitDigit(r), 1);
    EXPECT_EQ(RecordKind(r), 6);
    EXPECT_EQ(RecordDirection(r), 5);
    EXPECT_EQ(RecordEndFlag(r), 1);
    EXPECT_EQ(RecordTier(r), 1);
    EXPECT_EQ(RecordPartGroup(r), 16);
    EXPECT_EQ(RecordDrawCode(r), 65);
    EXPECT_EQ(RecordPartCode(r), 651);
    EXPECT_EQ(RecordHead(r), 16511);
    EXPECT_FLOAT_EQ(RecordX(r), 123.45f);
    EXPECT_FLOAT_EQ(RecordY(r), -12.5f);
    EXPECT_EQ(RecordCircuitIndex(r), 0);
    EXPECT_EQ(RecordCircuitIndex("6110000000.0000000.00"), 1);
}

// The part code is the number in up to three characters after the first, so "12" gives 2, not 200.
TEST(PartRecord, FieldsBeyondTheEndOfAShortTextReadAsZero) {
    // A pending record: tier 0 and anchor 0, 0.
    EXPECT_EQ(RecordPartCode("11300"), 130);
    EXPECT_EQ(RecordTier("11300"), 0);
    EXPECT_EQ(RecordX("11300"), 0.0f);
    EXPECT_EQ(RecordY("11300"), 0.0f);
    // Shorter still, and empty, and a field without a number.
    EXPECT_EQ(RecordPartCode("12"), 2);
    EXPECT_EQ(RecordTier("12"), 0);
    EXPECT_EQ(RecordCircuitDigit(""), 0);
    EXPECT_EQ(RecordDrawCode(""), 0);
    // Thirteen characters end just where Y begins; the next text cuts X one character short and
    // still gives 12.5.
    EXPECT_EQ(RecordY("1110000012.50"), 0.0f);
    EXPECT_FLOAT_EQ(RecordX("1110000012.5"), 12.5f);
    EXPECT_EQ(RecordKind("1x1"), 0);
}

TEST(PartRecord, CoordinateFormats) {
    struct Case { float v; const char* text; };
    // A value that rounds to nothing loses its sign, so -0.004 gives 00000.00, while -0.005 gives
    // -0000.01. The minus takes one of the eight characters, hence the uneven limits -9999.99 and
    // 99999.99.
    const Case cases[] = {
        {12.5f, "00012.50"},   {-12.5f, "-0012.50"}, {0.0f, "00000.00"},    {-0.0f, "00000.00"},
        {-0.004f, "00000.00"}, {0.004f, "00000.00"}, {-0.005f, "-0000.01"}, {99999.99f, "99999.99"},
        {-9999.99f, "-9999.99"}, {7.0710678f, "00007.07"}, {24.395184f, "00024.40"},
        // Beyond the 8-character field: held at its edge, never a longer record.
        {123456.0f, "99999.99"}, {-12345.0f, "-9999.99"},
    };
    for (const Case& c : cases) {
        const std::string text = CoordText(c.v);
        EXPECT_EQ(text, c.text) << c.v;
        EXPECT_EQ(text.size(), 8u) << c.v;
    }
    EXPECT_FLOAT_EQ(RecordX("11100" + CoordText(-12.5f) + CoordText(12.5f)), -12.5f);
    EXPECT_FLOAT_EQ(RecordY("11100" + CoordText(-12.5f) + CoordText(12.5f)), 12.5f);
}

TEST(PartRecord, FirstRecordOfEachCircuit) {
    EXPECT_EQ(MakeRecord(1, 1, 1, 0, 0, 0, 0), "11100" "00000.00" "00000.00");
    EXPECT_EQ(MakeRecord(6, 1, 1, 0, 0, 0, 0), "61100" "00000.00" "00000.00");
    EXPECT_EQ(MakeRecord(6, 2, 8, 1, 3, -12.5f, 12.5f), "62813" "-0012.50" "00012.50");
    // Tier 12 has two digits, yet the record must keep its 21 characters or X and Y would shift.
    EXPECT_EQ(MakeRecord(1, 1, 1, 0, 12, 0, 0).size(), 21u);
}

TEST(PartCodes, SeventyTwoCodesAndThirtySixShapes) {
    const auto& codes = AllPartCodes();
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(codes.front(), 110);
    EXPECT_EQ(codes.back(), 681);
    for (int code = 0; code < 1000; ++code)
        EXPECT_EQ(IsPartCode(code), std::find(codes.begin(), codes.end(), code) != codes.end()) << code;
    const auto& draws = AllDrawCodes();
    std::set<int> fromCodes;
    for (int code : codes) fromCodes.insert(code / 10);
    EXPECT_EQ(std::set<int>(draws.begin(), draws.end()), fromCodes);
    // Kinds 1 and 4 stop at direction 4, and a part code ends in 0 or 1. Unknown codes have
    // heading -1, since 0 is a real heading.
    EXPECT_TRUE(IsDrawCode(44));
    EXPECT_FALSE(IsDrawCode(45));
    EXPECT_FALSE(IsDrawCode(18));
    EXPECT_FALSE(IsPartCode(150));
    EXPECT_FALSE(IsPartCode(112));
    EXPECT_EQ(EntryHeading(150), -1);
    EXPECT_EQ(ExitHeading(0), -1);
}

TEST(PartCodes, CurveHeadingsFollowTheTable) {
    struct Case { int code, entry, exit; };
    const Case cases[] = {
        {210, 315, 270}, {211, 90, 135}, {220, 0, 315},   {221, 135, 180},
        {230, 45, 0},    {231, 180, 225}, {240, 90, 45},  {241, 225, 270},
        {250, 270, 315}, {251, 135, 90},  {260, 315, 0},  {261, 180, 135},
        {270, 0, 45},    {271, 225, 180}, {280, 270, 225}, {281, 45, 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryHeading(c.code), c.entry) << c.code;
        EXPECT_EQ(ExitHeading(c.code), c.exit) << c.code;
    }
}

TEST(PartCodes, HeadingsOfTheOtherKindsAndReversal) {
    const int forward[4] = {0, 270, 315, 45};
    for (int code : AllPartCodes()) {
        const int kind = code / 100, d = code / 10 % 10, e = code % 10;
        if (kind != 2) {
            // Directions 5 to 8 repeat the headings of 1 to 4, and a last digit of 1 turns them
            // round: 651 gives forward[0] + 180 = 180.
            const int h = (forward[(d - 1) % 4] + 180 * e) % 360;
            EXPECT_EQ(EntryHeading(code), h) << code;
            EXPECT_EQ(ExitHeading(code), h) << code;
        }
        // Running a part backwards swaps its ends and reverses both headings: 210 enters at 315
        // and leaves at 270, so 211 enters at 90 and leaves at 135.
        if (e == 1) {
            EXPECT_EQ(EntryHeading(code), (ExitHeading(code - 1) + 180) % 360) << code;
            EXPECT_EQ(ExitHeading(code), (EntryHeading(code - 1) + 180) % 360) << code;
        }
    }
    EXPECT_EQ(EntryHeading(651), 180);
    EXPECT_EQ(ExitHeading(651), 180);
}

TEST(PartCodes, NineCodesEnterAtEachHeading) {
    std::map<int, std::vector<int>> byEntry;
    for (int code : AllPartCodes()) byEntry[EntryHeading(code)].push_back(code);
    ASSERT_EQ(byEntry.size(), 8u);
    for (const auto& [heading, codes] : byEntry) EXPECT_EQ(codes.size(), 9u) << heading;
    EXPECT_EQ(byEntry[0], (std::vector<int>{110, 220, 270, 310, 410, 510, 550, 610, 650}));
}

}  // namespace

namespace {

// A record whose X field is `field` (padded or cut to 8 characters).
std::string WithX(const std::string& field) { return "61100" + field + "00000.00"; }

// The field is written at offset 5 of a whole record of zeros, its place in real records, and then
// cut out.
std::string FieldOf(long long hundredths) {
    std::string r(kRecordLength, '0');
    WriteCoordField(r, 5, hundredths);
    return r.substr(5, 8);
}

}  // namespace

TEST(PartRecord, CoordinatesReadAsValReadsThem) {
    // The quick read of plain decimals against the general one, on fields of every form.
    for (const std::string f : {"00123.45", "-0012.30", "00000.00", "-0000.00", "99999.99", "-9999.99", "00000.01",
                                "   12.5 ", "+12.5   ", "1e3     ", "&H10    ", "12.3.4  ", "-       ", ".       ",
                                "5.      ", "-.5     ", "12345678", "0.1234567", "7.", "", "abc", "1,5     "}) {
        // Eight characters are taken whatever the length of the field, so a short one draws in the
        // start of Y: "7." is read as "7.00000.".
        const std::string r = WithX(f);
        EXPECT_EQ(RecordX(r), static_cast<float>(Val(std::string_view(r).substr(5, 8)))) << "[" << f << "]";
    }
    EXPECT_EQ(RecordX("6110012.3"), 12.3f);   // a short record
}

TEST(PartRecord, ShiftedFieldsAreTheExactDifferenceOfHundredths) {
    // What the measurement relies on: within the exact range, the field CoordText writes for the
    // single-precision difference of two fields is the field of their difference in hundredths,
    // and a field reads back to itself. Random pairs and the ends of the range.
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<long long> any(kCoordExactLow, kCoordExactHigh);
    std::vector<long long> values = {kCoordExactLow, kCoordExactLow + 1, -1, 0, 1, 99999, 100000, 999999, 1000000,
                                     1638300, kCoordExactHigh - 1, kCoordExactHigh};
    for (int i = 0; i < 20000; ++i) values.push_back(any(rng));
    int checked = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const long long a = values[i];
        long long back = 0;
        ASSERT_TRUE(CoordFieldHundredths(WithX(FieldOf(a)), 5, back)) << a;
        ASSERT_EQ(back, a);
        ASSERT_EQ(CoordText(RecordX(WithX(FieldOf(a)))), FieldOf(a)) << a;
        for (int k = 0; k < 25; ++k) {
            // The first twelve values are the fixed ones, so the first twelve rounds pair each
            // value with those; the other thirteen pick partners scattered over the list.
            const long long b = k < 12 ? values[size_t(k)] : values[(i * 31 + size_t(k) * 7919) % values.size()];
            const long long d = a - b;
            if (d < kCoordExactLow || d > kCoordExactHigh) continue;
            const float fa = RecordX(WithX(FieldOf(a))), fb = RecordX(WithX(FieldOf(b)));
            ASSERT_EQ(CoordText(fa - fb), FieldOf(d)) << a << " - " << b;
            ++checked;
        }
    }
    // Differences outside the range are skipped above, so this makes sure that enough of the
    // roughly 500,000 pairs were really compared.
    EXPECT_GT(checked, 100000);
    // Outside the range, or not as the program writes it, a field is not taken as exact.
    long long h = 0;
    // The x is a ninth character and falls outside the field, which leaves the valid -9999.99.
    // Negative zero, a leading blank, a third decimal and 16384.00 are refused.
    for (const std::string f : {"-0000.00", " 0012.30", "0012.300", "16384.00", "-9999.99x"})
        EXPECT_EQ(CoordFieldHundredths(WithX(f), 5, h), f == "-9999.99x") << f;
}
