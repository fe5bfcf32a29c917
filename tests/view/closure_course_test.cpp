// Whole courses laid through the placement with the shipped part-size file, then the closure
// display.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "editing/selection.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/textfile.h"
#include "rules/closure.h"
#include "rules/joint_points.h"
#include "support/part_sizes.h"
#include "test_support.h"
#include "view/closure_display.h"
#include "editing/parts_place.h"

namespace {

struct Shape { int kind, direction; };

class ClosureCourse : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllSheets();
        RangeX = RangeY = 0.5f;
        ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 0u);
        ASSERT_FALSE(PartsSizeEmpty());
        Korvan().tlbEditMode.Buttons("Edit").Value = 0;
        Korvan().tlbEditMode.Buttons("Insert").Value = 0;
        Sheets[0].CourseScale = 0.1f;
    }
    void Lay(int circuit, const std::vector<Shape>& shapes) {
        Sheets[0].CircuitType = circuit;
        Sheets[0].CourseParts = {};
        for (const auto& s : shapes) {
            PlaceKind = s.kind;
            PlaceDirection = s.direction;
            ASSERT_TRUE(PartsPlace(false, false));
        }
        ASSERT_EQ(ChainLength(Sheets[0].CourseParts), int(shapes.size()));
    }
    StatusPanel& End() { return Korvan().stbInfo.Panels("END"); }
    std::string GapText() {
        return Format(std::fabs(StartJointX - EndJointX), "0.0") + ":" + Format(std::fabs(StartJointY - EndJointY), "0.0");
    }
};

// Four right-turning curves from heading 0 to heading 180, and four from 180 back to 0.
const std::vector<Shape> kDown{{2, 2}, {2, 1}, {2, 8}, {2, 7}};
const std::vector<Shape> kUp{{2, 6}, {2, 5}, {2, 4}, {2, 3}};

std::vector<Shape> Join(std::initializer_list<std::vector<Shape>> parts) {
    std::vector<Shape> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// One Oval set of the 3-D lane change type: 2 straights, 8 curves, the lane change.
const std::vector<Shape> kOvalSet = Join({{{1, 1}}, kDown, {{3, 1}}, kUp, {{1, 1}}});
// One Jr set: 2 straights, 8 curves, the 3-D lane change and the wave; the straights at the
// ends, the lane change and the wave on the long sides.
const std::vector<Shape> kJrSet{{2, 8}, {2, 7}, {3, 1}, {2, 6}, {2, 5}, {1, 2},
                                {2, 4}, {2, 3}, {5, 1}, {2, 2}, {2, 1}, {1, 2}};

TEST_F(ClosureCourse, StandardLayoutsClose) {
    Lay(1, kOvalSet);
    CourseEndShow();
    EXPECT_EQ(End().Text, "完成") << GapText();
    EXPECT_EQ(End().Bevel, 1);
    EXPECT_TRUE(Sheets[0].CourseClosed);

    Lay(6, kJrSet);
    CourseEndShow();
    EXPECT_EQ(End().Text, "完成") << GapText();
    EXPECT_EQ(End().Bevel, 1);
    EXPECT_TRUE(Sheets[0].CourseClosed);
}

TEST_F(ClosureCourse, OnePartShortShowsTheGap) {
    // Without its last straight each course misses its start by one straight length.
    Lay(1, std::vector<Shape>(kOvalSet.begin(), kOvalSet.end() - 1));
    CourseEndShow();
    EXPECT_EQ(End().Text, "48.0:0.0");
    EXPECT_EQ(End().Bevel, 0);
    EXPECT_FALSE(Sheets[0].CourseClosed);

    Lay(6, std::vector<Shape>(kJrSet.begin(), kJrSet.end() - 1));
    CourseEndShow();
    EXPECT_EQ(End().Text, "0.0:54.0");
    EXPECT_EQ(End().Bevel, 0);
    EXPECT_FALSE(Sheets[0].CourseClosed);
}

TEST_F(ClosureCourse, BankCoursesClose) {
    // Up a bank, round, down a bank and back.
    Lay(1, Join({{{6, 1}}, kDown, {{6, 1}}, kUp}));
    EXPECT_EQ(RecordPartCode(Sheets[0].CourseParts[0]), 610);
    EXPECT_EQ(RecordPartCode(Sheets[0].CourseParts[5]), 611);
    EXPECT_EQ(RecordTier(Sheets[0].CourseParts[9]), 0);
    CourseEndShow();
    EXPECT_EQ(End().Text, "完成") << GapText();
    EXPECT_TRUE(Sheets[0].CourseClosed);

    // Down a bank first (the placement lifts it to tier 1), round, up again and back: the
    // course leaves its last part on tier 1, where it enters the first bank.
    Lay(6, Join({{{6, 5}}, kDown, {{6, 5}}, kUp}));
    EXPECT_EQ(RecordPartCode(Sheets[0].CourseParts[0]), 650);
    EXPECT_EQ(RecordTier(Sheets[0].CourseParts[0]), 1);
    EXPECT_EQ(RecordPartCode(Sheets[0].CourseParts[5]), 651);
    EXPECT_EQ(RecordTier(Sheets[0].CourseParts[9]), 1);
    CourseEndShow();
    EXPECT_EQ(End().Text, "完成") << GapText();
    EXPECT_TRUE(Sheets[0].CourseClosed);

    // Up twice and round: the course ends a tier above its start and does not close.
    Lay(1, Join({{{6, 1}}, kDown, {{6, 5}}, kUp}));
    CourseEndShow();
    EXPECT_EQ(End().Text, "0.0:0.0");
    EXPECT_EQ(End().Bevel, 0);
    EXPECT_FALSE(Sheets[0].CourseClosed);
}

TEST_F(ClosureCourse, EveryJointMeetsTheNext) {
    // The joint table agrees with the placement: the exit joint of each part of a laid course
    // is the entry joint of the part after it.
    Lay(1, Join({{{1, 1}}, kDown, {{3, 1}}, {{2, 6}}, {{5, 3}}, {{4, 3}}, {{6, 3}}, {{2, 5}}, {{5, 6}}}));
    const PartChain whole = Sheets[0].CourseParts;
    const int n = ChainLength(whole);
    for (int i = 0; i + 1 < n; ++i) {
        Sheets[0].CourseParts = {};
        Sheets[0].CourseParts[0] = whole[i];
        EndJointCalc();
        const float ex = EndJointX, ey = EndJointY;
        Sheets[0].CourseParts[0] = whole[i + 1];
        EndJointCalc();
        EXPECT_NEAR(StartJointX, ex, 0.02) << i << " " << whole[i] << " -> " << whole[i + 1];
        EXPECT_NEAR(StartJointY, ey, 0.02) << i << " " << whole[i] << " -> " << whole[i + 1];
    }
}

TEST_F(ClosureCourse, EditAndInsertModesActOnTheLastClick) {
    Lay(1, kOvalSet);
    Sheet& sheet = Sheets[0];
    const std::string& laneChange = sheet.CourseParts[5];
    ASSERT_EQ(RecordPartCode(laneChange), 311);
    // A click in the middle of the lane change.
    sheet.PointX = int(RecordX(laneChange) + 48);
    sheet.PointY = int(RecordY(laneChange) + 11);

    Korvan().tlbEditMode.Buttons("Edit").Value = 1;
    PointClick = true;
    CourseEndShow();
    EXPECT_FALSE(PointClick);
    ASSERT_EQ(ChainLength(sheet.CourseParts), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(sheet.PartsSelect[0][i], i == 5) << i;
        EXPECT_EQ(sheet.PartsSelect[1][i], i > 5) << i;
    }
    EXPECT_EQ(End().Text, "完成");

    Korvan().tlbEditMode.Buttons("Edit").Value = 0;
    Korvan().tlbEditMode.Buttons("Insert").Value = 1;
    sheet.PartsSelect = {};
    sheet.InsertIndex = 0;
    PointClick = true;
    CourseEndShow();
    EXPECT_FALSE(PointClick);
    EXPECT_EQ(sheet.InsertIndex, 5);
    EXPECT_FALSE(sheet.PartsSelect[1][5]);
    EXPECT_TRUE(sheet.PartsSelect[1][6]);
    Korvan().tlbEditMode.Buttons("Insert").Value = 0;
}

}  // namespace
