#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "editing/parts_place.h"
#include "platform/controls.h"
#include "platform/textfile.h"
#include "rules/measurement.h"
#include "sheet/sheets.h"
#include "support/part_sizes.h"
#include "test_support.h"

// Courses laid part by part through PartsPlace on the active sheet: placed, measured and shifted
// back to the origin, as the editing commands lay them.
namespace {

void LoadShippedSizes() { ASSERT_GT(korvan_test::LoadPartSizes(JoinPath(korvan_test::DataDir(), "KORVANTD.PSZ")), 0u); }

PartChain& Chain() { return Sheets[static_cast<size_t>(SheetNo)].CourseParts; }

void NewSheet(int circuitDigit) {
    ResetAllSheets();
    SheetNo = 0;
    Sheets[0].SheetUsed = true;
    Sheets[0].CircuitType = circuitDigit;
}

bool Place(int kind, int direction) {
    PlaceKind = kind;
    PlaceDirection = direction;
    return PartsPlace(false, false);
}

// Lays a course on an empty sheet, then checks that one more part like the first would lie on
// the first one (the course closes on its start), and measures the course without it.
void LayClosedCourse(int circuitDigit, const std::vector<std::pair<int, int>>& parts, float width, float height,
                     float footprintTolerance) {
    NewSheet(circuitDigit);
    for (const auto& [kind, direction] : parts) ASSERT_TRUE(Place(kind, direction));
    const int n = static_cast<int>(parts.size());
    ASSERT_EQ(ChainLength(Chain()), n);
    ASSERT_TRUE(Place(parts[0].first, parts[0].second));
    const std::string& first = Chain()[0];
    const std::string& probe = Chain()[static_cast<size_t>(n)];
    EXPECT_EQ(RecordPartCode(probe), RecordPartCode(first));
    EXPECT_EQ(RecordTier(probe), RecordTier(first));
    EXPECT_NEAR(RecordX(probe), RecordX(first), 0.0101) << probe << " " << first;
    EXPECT_NEAR(RecordY(probe), RecordY(first), 0.0101) << probe << " " << first;
    Chain()[static_cast<size_t>(n)].clear();
    CourseDataCalc();
    EXPECT_NEAR(Sheets[0].CourseWidth, width, footprintTolerance);
    EXPECT_NEAR(Sheets[0].CourseHeight, height, footprintTolerance);
    for (int i = 0; i < n; ++i) EXPECT_EQ(Chain()[static_cast<size_t>(i)].find('-'), std::string::npos) << i;
}

const std::vector<std::pair<int, int>> kRightEnd = {{2, 2}, {2, 1}, {2, 8}, {2, 7}};   // 220 210 280 271
const std::vector<std::pair<int, int>> kRightStart = {{2, 6}, {2, 5}, {2, 4}, {2, 3}}; // 261 251 240 230
const std::vector<std::pair<int, int>> kLeftEnd = {{2, 7}, {2, 8}, {2, 1}, {2, 2}};    // 270 281 211 221
const std::vector<std::pair<int, int>> kLeftStart = {{2, 3}, {2, 4}, {2, 5}, {2, 6}};  // 231 241 250 260

std::vector<std::pair<int, int>> Join(std::vector<std::vector<std::pair<int, int>>> pieces) {
    std::vector<std::pair<int, int>> all;
    for (const auto& p : pieces) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(PlacedCourses, StandardLayoutsOfOneSetCloseWithTheirPublishedFootprint) {
    LoadShippedSizes();
    // Japan Cup Junior Circuit: a straight and the lane change on one side, a straight and the
    // wave (swinging inward) on the other: 306 x 144 cm.
    LayClosedCourse(6, Join({{{1, 1}, {3, 1}}, kRightEnd, {{1, 1}, {5, 5}}, kRightStart}), 306, 144, 1);
    EXPECT_EQ(PartsUseCount, (std::array<int, kCategories>{2, 8, 1, 0, 1, 0, 0, 0, 0, 0}));
    // Oval Home Circuit: two straights on one side, the lane change on the other: 216 x 120 cm.
    LayClosedCourse(1, Join({{{1, 1}, {1, 1}}, kRightEnd, {{3, 1}}, kRightStart}), 216, 120, 1);
    EXPECT_EQ(PartsUseCount, (std::array<int, kCategories>{2, 8, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PlacedCourses, OvalsOfStraightsAndCurvesCloseBothWays) {
    LoadShippedSizes();
    for (int circuitDigit : {1, 6}) {
        SCOPED_TRACE(circuitDigit);
        const float straight = PartSize(1, 1, circuitDigit == 6 ? 1 : 0);
        const float outer = PartSize(1, 2, circuitDigit == 6 ? 1 : 0);
        const auto two = std::vector<std::pair<int, int>>{{1, 1}, {1, 1}};
        LayClosedCourse(circuitDigit, Join({two, kRightEnd, two, kRightStart}), 2 * straight + 2 * outer, 2 * outer,
                        0.02f);
        LayClosedCourse(circuitDigit, Join({two, kLeftEnd, two, kLeftStart}), 2 * straight + 2 * outer, 2 * outer,
                        0.02f);
        // With a diagonal straight between the curves of each corner.
        LayClosedCourse(circuitDigit,
                        {{1, 1}, {2, 2}, {1, 3}, {2, 1}, {1, 2}, {2, 8}, {1, 4}, {2, 7},
                         {1, 1}, {2, 6}, {1, 3}, {2, 5}, {1, 2}, {2, 4}, {1, 4}, {2, 3}},
                        static_cast<float>(straight + 2 * outer + 2 * std::sqrt(straight * straight / 2.0)),
                        static_cast<float>(2 * outer + straight + 2 * std::sqrt(straight * straight / 2.0)), 0.05f);
        LayClosedCourse(circuitDigit,
                        {{1, 1}, {2, 7}, {1, 4}, {2, 8}, {1, 2}, {2, 1}, {1, 3}, {2, 2},
                         {1, 1}, {2, 3}, {1, 4}, {2, 4}, {1, 2}, {2, 5}, {1, 3}, {2, 6}},
                        static_cast<float>(straight + 2 * outer + 2 * std::sqrt(straight * straight / 2.0)),
                        static_cast<float>(2 * outer + straight + 2 * std::sqrt(straight * straight / 2.0)), 0.05f);
    }
}

TEST(PlacedCourses, ACourseLaidToTheLeftIsShiftedBackToTheOrigin) {
    LoadShippedSizes();
    NewSheet(6);
    Chain()[0] = "61110" "00100.00" "00000.00";   // a reversed straight, leaving to the left
    ASSERT_TRUE(Place(1, 1));
    ASSERT_TRUE(Place(1, 1));
    EXPECT_EQ(Chain()[0], "61110" "00108.00" "00000.00");
    EXPECT_EQ(Chain()[1], "61110" "00054.00" "00000.00");
    EXPECT_EQ(Chain()[2], "61110" "00000.00" "00000.00");
    EXPECT_FLOAT_EQ(Sheets[0].CourseWidth, 162.0f);
    EXPECT_FLOAT_EQ(Sheets[0].CourseHeight, 34.5f);
}

TEST(PlacedCourses, AFullChainIsNeitherWrittenNorMeasured) {
    LoadShippedSizes();
    NewSheet(6);
    for (int i = 0; i < kMaxParts; ++i) Chain()[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, 54.0f * i, 0);
    const PartChain before = Chain();
    Korvan().stbInfo.Panels("RUN").Text = "untouched";
    EXPECT_FALSE(Place(1, 1));
    EXPECT_EQ(Chain(), before);
    EXPECT_EQ(Korvan().stbInfo.Panels("RUN").Text, "untouched");
}

}  // namespace
