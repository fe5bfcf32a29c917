/*
 * Checks how CourseDataCalc measures the chain of sheet 0: its running distance, the number of
 * parts per category, and its width and height once the course has been moved to the origin. Tests
 * that call it open a fresh sheet, lay records by hand and read the results from the sheet,
 * PartsUseCount and the main window's texts; PartRunningDistance and PartBoxSize are also checked
 * on single records. The size table is shared by the whole program, so each test sets the sizes it
 * needs before it measures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "rules/measurement.h"
#include "support/part_sizes.h"
#include "test_support.h"

namespace {

PartChain& Chain() { return Sheets[0].CourseParts; }

// The circuit digit is 1 for Oval or 6 for Jr, the same digit that begins a record.
void NewSheet(int circuitDigit, bool used = true) {
    ResetAllSheets();
    SheetNo = 0;
    Sheets[0].SheetUsed = used;
    Sheets[0].CircuitType = circuitDigit;
    // Both texts start as "before", so a test can tell a text written as empty from one left
    // alone.
    Korvan().lblRaning = "before";
    Korvan().stbInfo.Panels("RUN").Text = "before";
}

// ASSERT_GT in a helper returns only from the helper: if no size is loaded, the test is marked
// failed but its remaining lines still run.
void LoadShippedSizes() { ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 0u); }

std::string RunText() { return Korvan().stbInfo.Panels("RUN").Text; }

TEST(CourseMeasurement, AnEmptyChain) {
    LoadShippedSizes();
    NewSheet(6);
    Sheets[0].CourseWidth = 5;
    Sheets[0].CourseHeight = 5;
    // Stale counts, like the width and height above, prove that the zeros below come from the
    // calculation.
    PartsUseCount.fill(3);
    CourseDataCalc();
    EXPECT_EQ(Sheets[0].CourseWidth, 0.0f);
    EXPECT_EQ(Sheets[0].CourseHeight, 0.0f);
    EXPECT_EQ(PartsUseCount, (std::array<int, kCategories>{}));
    EXPECT_EQ(RunText(), "");
    EXPECT_EQ(Korvan().lblRaning, "");
}

TEST(CourseMeasurement, RunningDistanceOfOnePartOfEachKind) {
    LoadShippedSizes();
    struct Case { const char* record; double metres; const char* run; };
    const double pi = 3.14159265359;
    // Distance is the lane length times the lanes (2 on Oval, 3 on Jr), in metres: 48 * 2 / 100 =
    // 0.96. A curve is an eighth of a circle, so radius 48.5 gives about 0.762. A bank is half
    // flat and half lengthened by a 20 degree slope: 0.48 + 0.511 shows as 0.99.
    const Case cases[] = {
        {"11100", 48 * 2 / 100.0, "0.96 m"},
        {"61100", 54 * 3 / 100.0, "1.62 m"},
        {"12100", 48.5 * 2 * pi / 8 * 2 / 100, "0.76 m"},
        {"62800", 54.75 * 2 * pi / 8 * 3 / 100, "1.29 m"},
        // Oval: one level lane and the crossing lane, both moving 12.25 cm sideways.
        {"13100", (std::hypot(96, 12.25) + 2 * std::hypot(std::hypot(96, 12.25) / 2, 0.08)) / 100, "1.94 m"},
        // Jr: two level lanes; the crossing lane moves 23.75 cm.
        {"63200", (2 * std::hypot(108, 12.25) + 2 * std::hypot(std::hypot(108, 23.75) / 2, 0.08)) / 100, "3.28 m"},
        {"14100", 4.0045117714926, "4.00 m"},
        {"65500", std::hypot(54, 3) * 2 * 3 / 100, "3.24 m"},
        {"16300", 24.0 * 2 / 100 + 24.0 / std::cos(20 * 3.14159265358979 / 180) * 2 / 100, "0.99 m"},
        {"66600", 27.0 * 3 / 100 + 27.0 / std::cos(20 * 3.14159265358979 / 180) * 3 / 100, "1.67 m"},
    };
    for (const Case& c : cases) {
        NewSheet(c.record[0] - '0');
        Chain()[0] = std::string(c.record) + "00000.00" "00000.00";
        CourseDataCalc();
        // Sizes are looked up by 0 for Oval and 1 for Jr, not by the record's digit.
        const int circuit = c.record[0] == '6' ? 1 : 0;
        EXPECT_NEAR(PartRunningDistance(Chain()[0], circuit), c.metres, 1e-9) << c.record;
        EXPECT_EQ(RunText(), c.run) << c.record;
        // The label and the sheet's own text end in a space that the status panel does not have.
        EXPECT_EQ(Korvan().lblRaning, std::string(c.run) + " ") << c.record;
        EXPECT_EQ(Sheets[0].RunningText, std::string(c.run) + " ") << c.record;
        const int kind = c.record[1] - '0';
        // The index is the kind digit less one; a single 1 also shows that counts do not carry
        // over between cases.
        for (int k = 0; k < kCategories; ++k) EXPECT_EQ(PartsUseCount[static_cast<size_t>(k)], k == kind - 1 ? 1 : 0);
    }
    // A kind digit outside 1..6 adds nothing and is not counted.
    NewSheet(6);
    Chain()[0] = "67100" "00000.00" "00000.00";
    CourseDataCalc();
    EXPECT_EQ(RunText(), "");
    EXPECT_EQ(PartsUseCount[6], 1);   // kind 7 is category 6, which no real part has
}

TEST(CourseMeasurement, TheTotalIsSummedInSinglePrecisionOverTheChain) {
    LoadShippedSizes();
    NewSheet(6);
    float total = 0;
    const char* heads[] = {"61100", "62200", "63100", "65500", "66100", "62100"};
    for (size_t i = 0; i < 6; ++i) {
        Chain()[i] = std::string(heads[i]) + "00000.00" "00000.00";
        // Each step adds in double and rounds to float in chain order; rounding only once at the
        // end could change the last digits.
        total = static_cast<float>(total + PartRunningDistance(Chain()[i], 1));
    }
    CourseDataCalc();
    EXPECT_EQ(RunText(), Format(total, "0.00") + " m");
    // The heads hold kinds 1, 2, 3, 5, 6 and 2, hence 2 at index 1 and 0 at index 3.
    EXPECT_EQ(PartsUseCount, (std::array<int, kCategories>{1, 2, 1, 0, 1, 1, 0, 0, 0, 0}));
}

TEST(CourseMeasurement, AFewThousandthsStillShowAsADistance) {
    PartsSizeParse({"POZ01 = 1", "POS01 = 0.1", "POS02 = 1"});
    NewSheet(1);
    Chain()[0] = "11100" "00000.00" "00000.00";
    CourseDataCalc();
    // A total below 0.005 rounds to 0.00 but is not zero, so it is shown, while an empty chain
    // gives an empty text.
    EXPECT_EQ(RunText(), "0.00 m");
    EXPECT_EQ(Korvan().lblRaning, "0.00 m ");
}

TEST(CourseMeasurement, TheDialogLabelIsWrittenOnlyForASheetInUse) {
    LoadShippedSizes();
    NewSheet(1, false);
    Chain()[0] = "11100" "00000.00" "00000.00";
    CourseDataCalc();
    EXPECT_EQ(RunText(), "0.96 m");
    EXPECT_EQ(Korvan().lblRaning, "before");
    EXPECT_EQ(Sheets[0].RunningText, "");
}

TEST(CourseMeasurement, BoxesOfEveryShape) {
    LoadShippedSizes();
    const double r = 72, rd = std::sqrt(72.0 * 72.0 / 2);
    // An L by W box turned by 45 degrees spans (L + W) / sqrt(2) on both axes: 38.18 + 24.40 =
    // 62.58.
    const double diagonal = std::sqrt(54.0 * 54 / 2) + std::sqrt(34.5 * 34.5 / 2);
    struct Case { const char* head; double w, h; };
    const Case cases[] = {
        {"61100", 54, 34.5},  {"61210", 34.5, 54},  {"61300", diagonal, diagonal}, {"61410", diagonal, diagonal},
        {"62100", r, rd},     {"62410", r, rd},     {"62500", r, rd},              {"62810", r, rd},
        {"62200", rd, r},     {"62310", rd, r},     {"62600", rd, r},              {"62710", rd, r},
        {"63100", 108, 34.5}, {"63200", 34.5, 108}, {"65100", 108, 37.5},          {"65510", 108, 37.5},
        {"65200", 37.5, 108}, {"65600", 37.5, 108}, {"66500", 54, 34.5},           {"66600", 34.5, 54},
    };
    for (const Case& c : cases) {
        // Only the head decides the size; the checks further down pass it without coordinates.
        const PartExtent box = PartBoxSize(std::string(c.head) + "00000.00" "00000.00");
        EXPECT_NEAR(box.w, c.w, 1e-4) << c.head;
        EXPECT_NEAR(box.h, c.h, 1e-4) << c.head;
    }
    // Diagonal waves and banks, lane changes: (L + W) / sqrt(2) square.
    const double wave = std::sqrt(108.0 * 108 / 2) + std::sqrt(34.5 * 34.5 / 2);
    EXPECT_NEAR(PartBoxSize("65700").w, wave, 1e-4);
    EXPECT_NEAR(PartBoxSize("63300").h, wave, 1e-4);
    // An unknown direction or an empty record has no extent.
    EXPECT_EQ(PartBoxSize("69900").w, 0.0f);
    EXPECT_EQ(PartBoxSize("").h, 0.0f);
}

TEST(CourseMeasurement, ShiftsTheCourseToTheOriginWithoutMinusSigns) {
    LoadShippedSizes();
    NewSheet(6);
    // A straight laid left of the course, another above it, and a record of no known code.
    Chain()[0] = "61100" "00000.00" "00000.00";
    // The smallest anchors are x -54 here and y -20.25 in the next record, so every record moves
    // by +54 and +20.25.
    Chain()[1] = "61100" "-0054.00" "00000.00";
    Chain()[2] = "61210" "00010.00" "-0020.25";
    Chain()[3] = "69900" "00012.00" "00003.00";
    Chain()[5] = "61100" "-9000.00" "-9000.00";   // behind the first empty record: ignored
    CourseDataCalc();
    EXPECT_EQ(Chain()[0], "61100" "00054.00" "00020.25");
    EXPECT_EQ(Chain()[1], "61100" "00000.00" "00020.25");
    EXPECT_EQ(Chain()[2], "61210" "00064.00" "00000.00");
    EXPECT_EQ(Chain()[3], "69900" "00066.00" "00023.25");
    EXPECT_EQ(Chain()[5], "61100" "-9000.00" "-9000.00");
    // The first straight reaches furthest both ways: 54 + 54 = 108 and 20.25 + 34.5 = 54.75.
    EXPECT_FLOAT_EQ(Sheets[0].CourseWidth, 108.0f);
    EXPECT_FLOAT_EQ(Sheets[0].CourseHeight, 54.75f);
    // A course already at the origin must not move again, so measuring twice changes nothing.
    const PartChain once = Chain();
    CourseDataCalc();
    EXPECT_EQ(Chain(), once);

    // Two chains that differ by a constant offset give the same records.
    NewSheet(6);
    // These are the shifted records plus 100 on both axes: positive offsets are removed too, not
    // just negative ones.
    Chain()[0] = "61100" "00154.00" "00120.25";
    Chain()[1] = "61100" "00100.00" "00120.25";
    Chain()[2] = "61210" "00164.00" "00100.00";
    Chain()[3] = "69900" "00166.00" "00123.25";
    CourseDataCalc();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Chain()[i], once[i]) << i;

    // Anchors a hair below zero never come out as "-0000.00"; a pending record gets its anchor.
    NewSheet(1);
    Chain()[0] = "11100" "-0000.00" "-0000.00";
    Chain()[1] = "11100";
    CourseDataCalc();
    EXPECT_EQ(Chain()[0], "11100" "00000.00" "00000.00");
    EXPECT_EQ(Chain()[1], "11100" "00000.00" "00000.00");
}

}  // namespace
