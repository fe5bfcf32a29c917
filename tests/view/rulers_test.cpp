#include <gtest/gtest.h>

#include <cmath>

#include "sheet/sheets.h"
#include "editing/scale_list.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "support/room_fixture.h"
#include "view/rulers.h"

namespace {

constexpr Color kBlack = 0;
constexpr Color kBack = RGB(192, 192, 192);

class RulerTest : public korvan_test::RoomFixture {
protected:
    static void Draw(float w, float h, int denominator) { SetRoom(w, h, float(1.0 / denominator)); }
    // Black pixels along a row of the horizontal ruler (or a column of the vertical one).
    static int BlackOnRow(const PictureBox& p, int y) {
        int n = 0;
        for (int x = 0; x < p.PixelWidth(); ++x) n += p.Pixels()[y * p.PixelWidth() + x] == kBlack;
        return n;
    }
        // Mean column of the label ink (rows 0..9) between two pixel columns.
    static double InkCentre(const PictureBox& p, int x0, int x1) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = std::max(0, x0); x <= std::min(x1, p.PixelWidth() - 1); ++x)
                if (p.Pixels()[y * p.PixelWidth() + x] != kBack) sum += x, ++n;
        return n ? sum / n : -1;
    }
};

}  // namespace

TEST_F(RulerTest, TickCountsAndTickLengthsFollowTheScale) {
    // Rows of the horizontal ruler at 15 twips a pixel: 165 twips (row 11) crosses only the
    // labelled ticks (from 150), 195 (row 13) also the middle ticks of the ten-tick ruler (from
    // 180), 225 (row 15) every tick (from 210).
    struct Case {
        float room;
        int denominator;
        int ticks, labelled, labelledOrMiddle;
    };
    const Case cases[] = {
        {3.6f, 10, 181, 36, 36},   // five-tick: labels 0.1 .. 3.6 on every fifth tick
        {2.7f, 15, 91, 9, 18},     // ten-tick: labels 0.3 .. 2.7, middle ticks at 5, 15, 25, ...
        {3.6f, 35, 52, 5, 10},     // h = 70 mm: the last tick at 3570 mm
        {3.6f, 20, 91, 18, 18},
        {3.6f, 25, 73, 7, 14},
    };
    for (const Case& c : cases) {
        Draw(c.room, c.room, c.denominator);
        const PictureBox& w = WidthRulerPicture(0);
        EXPECT_EQ(BlackOnRow(w, 15), c.ticks) << "1/" << c.denominator;
        EXPECT_EQ(BlackOnRow(w, 11), c.labelled) << "1/" << c.denominator;
        EXPECT_EQ(BlackOnRow(w, 13), c.labelledOrMiddle) << "1/" << c.denominator;
        // The vertical ruler has the same ticks with x and y exchanged (its labels, printed
        // from x = 0, may add ink on the same columns, so only the ticks are looked for).
        const PictureBox& h = HeightRulerPicture(0);
        for (int x = 0; x < w.PixelWidth() && x < h.PixelHeight(); ++x) {
            if (w.Pixels()[15 * w.PixelWidth() + x] == kBlack) {
                EXPECT_EQ(h.Pixels()[x * h.PixelWidth() + 15], kBlack) << "1/" << c.denominator << " row " << x;
            }
            if (w.Pixels()[13 * w.PixelWidth() + x] == kBlack) {
                EXPECT_EQ(h.Pixels()[x * h.PixelWidth() + 13], kBlack) << "1/" << c.denominator << " row " << x;
            }
        }
    }
}

TEST_F(RulerTest, BaseLinesAndFirstTick) {
    Draw(3.6f, 2.7f, 10);
    const PictureBox& w = WidthRulerPicture(0);
    // Base lines from x = 30 twips: white at 225 (row 15), black at 240 (16), grey at 255 (17).
    EXPECT_EQ(w.Pixels()[16 * w.PixelWidth() + 0], kBack);
    EXPECT_EQ(w.Pixels()[16 * w.PixelWidth() + 5], kBlack);
    EXPECT_EQ(w.Pixels()[17 * w.PixelWidth() + 5], RGB(128, 128, 128));
    // The tick at 0: white at 15 twips (pixel 1), black at 30 (pixel 2), short, no label.
    EXPECT_EQ(w.Pixels()[15 * w.PixelWidth() + 2], kBlack);
    EXPECT_EQ(w.Pixels()[14 * w.PixelWidth() + 1], RGB(255, 255, 255));
    EXPECT_EQ(w.Pixels()[11 * w.PixelWidth() + 2], kBack);
    EXPECT_LT(InkCentre(w, 0, 6), 0);
}

TEST_F(RulerTest, FiveTickLabelsStandThirtyTwipsLeftOfTenTickLabels) {
    // The same label "0.3" on both kinds: 1/30 (five-tick, at 300 mm: p / 10 = 576 twips) and
    // 1/15 (ten-tick, at 300 mm: p / 10 = 1152 twips). The ink lies the same way about its
    // anchor, so the anchors differ by the 30 twips alone.
    Draw(3.6f, 2.7f, 30);
    const double five = InkCentre(WidthRulerPicture(0), 25, 52) * 15 - 576;
    Draw(3.6f, 2.7f, 15);
    const double ten = InkCentre(WidthRulerPicture(0), 63, 90) * 15 - 1152;
    EXPECT_NEAR(five - ten, -30, 8);
    EXPECT_NEAR(ten, 0, 40);
    // Vertical labels are centred on p / 10 in height.
    const PictureBox& h = HeightRulerPicture(0);
    double sum = 0;
    int n = 0;
    for (int y = 60; y < 95; ++y)
        for (int x = 0; x < 11; ++x)
            if (h.Pixels()[y * h.PixelWidth() + x] != kBack) sum += y, ++n;
    ASSERT_GT(n, 0);
    EXPECT_NEAR(sum / n * 15, 1152, 30);
}

TEST_F(RulerTest, ZeroScaleBecomesATenthAndOddScalesStillDraw) {
    Sheets[0].CourseScale = 0;
    Korvan().cobScale.Text = "1/10";
    RulerDraw();
    EXPECT_FLOAT_EQ(Sheets[0].CourseScale, 0.1f);
    // A box text that ends in neither 0 nor 5 takes the kind from the scale itself.
    Sheets[0].CourseScale = float(1.0 / 12);
    Korvan().cobScale.Text = "1/12";
    RulerDraw();
    EXPECT_GT(BlackOnRow(WidthRulerPicture(0), 15), 10);
}
