#include "course_view_fixture.h"

#include "document/settings.h"
#include "platform/controls.h"
#include "view/icons.h"

namespace {

constexpr Color kWhite = RGB(255, 255, 255);

class IconTest : public CourseViewTest {
protected:
    void SetUp() override {
        CourseViewTest::SetUp();
        saved_ = PartsButtonSize;
        PartsButtonSize = 300;
    }
    void TearDown() override {
        PartsButtonSize = saved_;
        CourseViewTest::TearDown();
    }
    int saved_ = 300;
};

}  // namespace

TEST_F(IconTest, StraightSpansTheIconLessItsMarginsAndIsCentredInHeight) {
    for (int code : {111, 611}) {
        PictureBox p(20, 20);
        PartIconDraw(p, code);
        const Box b = InkBox(p, kWhite);
        // 240 twips from 30 twips: pixels 2 to 18.
        EXPECT_EQ(b.left, 2) << code;
        EXPECT_EQ(b.right, 18) << code;
        EXPECT_NEAR(b.top, 19 - b.bottom, 1) << code;
    }
    // A twice larger square: the part spans 540 twips from the same 30-twip margin.
    PartsButtonSize = 600;
    PictureBox p(40, 40);
    PartIconDraw(p, 611);
    const Box b = InkBox(p, kWhite);
    EXPECT_EQ(b.left, 2);
    EXPECT_EQ(b.right, 38);
    EXPECT_NEAR(b.top, 39 - b.bottom, 1);
}

TEST_F(IconTest, ScaleAndOffsetsFollowTheKind) {
    // Straight along X: (300 - 60) / (L x 576).
    EXPECT_FLOAT_EQ(PartIconScale(611), float(240.0 / (54.0 * 576)));
    // Loop lane change along X starts 15 twips from the left edge, not 30.
    const float s = PartIconScale(141);
    EXPECT_NEAR(PartIconOffsetX(141, s) * 576 * s, 15, 1e-3);
    EXPECT_NEAR(PartIconOffsetX(131, PartIconScale(131)) * 576 * PartIconScale(131), 30, 1e-3);
    // A bank wider than long is scaled by its width.
    const float length = PartsSize[1][6][1], width = PartsSize[2][6][1];
    PartsSize[2][6][1] = length * 2;
    EXPECT_FLOAT_EQ(PartIconScale(661), float(240.0 / (length * 2 * 576.0)));
    PartsSize[2][6][1] = width;
    // Codes outside the tables: scale 0 and offsets 0.
    EXPECT_EQ(PartIconScale(699), 0.0f);
    EXPECT_EQ(PartIconOffsetX(699, 0.01f), 0.0f);
    EXPECT_EQ(PartIconScale(0), 0.0f);
}

TEST_F(IconTest, PartOfNoExtentAndUnknownCodesShowTheClearedPicture) {
    // A kind the circuit lacks: its length is 0 in the table.
    const float saved = PartsSize[1][4][1];
    PartsSize[1][4][1] = 0;
    EXPECT_EQ(PartIconScale(641), 0.0f);
    EXPECT_EQ(PartIconOffsetX(641, 0), 0.0f);
    EXPECT_EQ(PartIconOffsetY(641, 0), 0.0f);
    PictureBox p(20, 20);
    p.Line(0, 0, 19, 19, RGB(1, 1, 1));
    PartIconDraw(p, 641);
    EXPECT_EQ(Count(p, kWhite), 400);
    PartsSize[1][4][1] = saved;
    PartIconDraw(p, 699);
    EXPECT_EQ(Count(p, kWhite), 400);
}

TEST_F(IconTest, RemoveButtonShowsTwoStraightsAndTheArrow) {
    Sheets[0].CircuitType = 6;
    const int objects = GdiObjectCount();
    RemoveIconDraw();
    EXPECT_EQ(GdiObjectCount(), objects);
    PictureBox& p = *Korvan().pctRemove;
    ASSERT_EQ(p.PixelWidth(), 20);
    // The red arrow in the lower right quarter; the straights' surface colour elsewhere.
    const Color surface = Parts1ColorGet(61, 0);
    EXPECT_GT(Count(p, RGB(255, 0, 0)), 5);
    int redUpperLeft = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) redUpperLeft += At(p, x, y) == RGB(255, 0, 0);
    EXPECT_EQ(redUpperLeft, 0);
    EXPECT_GT(Count(p, surface), 5);
    // No open sheet's circuit: the arrow alone.
    Sheets[0].CircuitType = 0;
    RemoveIconDraw();
    EXPECT_EQ(Count(p, surface), 0);
    EXPECT_GT(Count(p, RGB(255, 0, 0)), 5);
}
