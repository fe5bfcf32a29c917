#include <gtest/gtest.h>

#include <limits>

#include "sheet/sheets.h"
#include "editing/scale_list.h"
#include "platform/controls.h"
#include "support/room_fixture.h"

namespace {

class ScaleListTest : public korvan_test::RoomFixture {
protected:
    static void Room(float w, float h, float scale) { SetRoom(w, h, scale); }
};

}  // namespace

TEST_F(ScaleListTest, CreationFillsBoxesMenuAndRoomChoices) {
    const KorvanState& k = Korvan();
    ASSERT_EQ(k.cobScale.List.size(), 19u);
    EXPECT_EQ(k.cobScale.List.front(), "1/5");
    EXPECT_EQ(k.cobScale.List.back(), "1/23");
    EXPECT_FLOAT_EQ(ScaleList[0], 0.2f);
    EXPECT_EQ(ScaleList[19], 0.0f);
    EXPECT_EQ(Korvan().Menu(ScaleMenuName(18)).Caption, "1/23");
    ASSERT_EQ(k.cobRoomWidth.List.size(), 30u);
    EXPECT_EQ(k.cobRoomWidth.List.front(), "0.9 m");
    EXPECT_EQ(k.cobRoomHeight.List.back(), "27.0 m");
}

TEST_F(ScaleListTest, ListStartsAtTheLargestScaleAtWhichTheRoomFits) {
    struct Case {
        float w, h, scale;
        const char* first;
        const char* last;
        float scaleAfter;
        int index;
    };
    const Case cases[] = {
        {3.6f, 2.7f, 0.1f, "1/10", "1/100", 0.1f, 0},
        {5.4f, 3.6f, 0.1f, "1/10", "1/100", 0.1f, 0},
        {5.7f, 2.7f, 0.1f, "1/15", "1/105", float(1.0 / 15), 0},
        {27.0f, 27.0f, 0.1f, "1/50", "1/140", 0.02f, 0},
        {27.0f, 0.9f, 0.1f, "1/50", "1/140", 0.02f, 0},
        {3.6f, 2.7f, 0.0f, "1/10", "1/100", 0.1f, 0},
        {3.6f, 2.7f, float(1.0 / 25), "1/10", "1/100", float(1.0 / 25), 3},
        // No room (an empty room box) and a room beyond any scale of the list.
        {0.0f, 0.0f, 0.0f, "1/10", "1/100", 0.1f, 0},
        {200.0f, 10.0f, 0.1f, "1/205", "1/295", float(1.0 / 205), 0},
    };
    for (const Case& c : cases) {
        Room(c.w, c.h, c.scale);
        const ComboState& box = Korvan().cobScale;
        ASSERT_EQ(box.List.size(), 19u);
        EXPECT_EQ(box.List.front(), c.first) << c.w << " x " << c.h;
        EXPECT_EQ(box.List.back(), c.last) << c.w << " x " << c.h;
        EXPECT_EQ(Korvan().Menu(ScaleMenuName(0)).Caption, c.first);
        EXPECT_FLOAT_EQ(Sheets[0].CourseScale, c.scaleAfter) << c.w << " x " << c.h;
        EXPECT_EQ(box.ListIndex, c.index) << c.w << " x " << c.h;
        EXPECT_EQ(box.Text, box.List[size_t(c.index)]);
    }
}

TEST_F(ScaleListTest, SmallerRoomKeepsAScaleStillOnTheList) {
    Room(27.0f, 27.0f, 0.02f);
    EXPECT_FLOAT_EQ(Sheets[0].CourseScale, 0.02f);
    Room(9.0f, 9.0f, Sheets[0].CourseScale);   // list from 1/20: 1/50 is still on it
    EXPECT_EQ(Korvan().cobScale.List.front(), "1/20");
    EXPECT_FLOAT_EQ(Sheets[0].CourseScale, 0.02f);
    EXPECT_EQ(Korvan().cobScale.Text, "1/50");
}

TEST_F(ScaleListTest, TheScaleIsBroughtIntoTheListOnBothSides) {
    struct Step {
        float w, h;
        float scale;   // the scale the sheet has before the list is fitted (kKept: the one it kept)
        float after;
        int index;
    };
    // A room that grows and shrinks keeps the scale while the list holds it; a scale above the
    // list becomes its largest, one below it its smallest, one between two entries the nearest.
    constexpr float kKept = -1;
    const Step steps[] = {
        {3.6f, 2.7f, 0.1f, 0.1f, 0},
        {100.0f, 2.7f, kKept, float(1.0 / 180), 0},    // 1/10 is too large for 100 m
        {3.6f, 2.7f, kKept, 0.01f, 18},                // 1/180 is too small for the 1/10..1/100 list
        {27.0f, 27.0f, kKept, 0.01f, 10},              // 1/100 stands on the 1/50..1/140 list
        {200.0f, 10.0f, kKept, float(1.0 / 205), 0},
        {0.9f, 0.9f, kKept, 0.01f, 18},
        {3.6f, 2.7f, float(1.0 / 37), float(1.0 / 35), 5},
        {3.6f, 2.7f, float(1.0 / 12), 0.1f, 0},
        {3.6f, 2.7f, 0.08f, float(1.0 / 15), 1},    // 1/12.5, halfway: the smaller scale
        {3.6f, 2.7f, float(1.0 / 5000), 0.01f, 18},
        {3.6f, 2.7f, std::numeric_limits<float>::quiet_NaN(), 0.1f, 0},
        {3.6f, 2.7f, -0.5f, 0.1f, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h << " at " << s.scale);
        Room(s.w, s.h, s.scale == kKept ? Sheets[0].CourseScale : s.scale);
        const ComboState& box = Korvan().cobScale;
        EXPECT_FLOAT_EQ(Sheets[0].CourseScale, s.after);
        EXPECT_EQ(Sheets[0].CourseScale, ScaleList[size_t(s.index)]);
        ASSERT_EQ(box.ListIndex, s.index);
        EXPECT_EQ(box.Text, box.List[size_t(s.index)]);
    }
}
