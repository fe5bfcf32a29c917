#include <gtest/gtest.h>

#include "editing/scale_list.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "sheet/sheets.h"
#include "support/room_fixture.h"
#include "view/rulers.h"
#include "view/sheet_view.h"

namespace {

// The scale list of the editing layer raises the Scale notice; the view sizes the course
// picture and the rulers for it and draws the rulers.
class ScaleViewTest : public korvan_test::RoomFixture {
protected:
    static void Room(float w, float h, float scale) { SetRoom(w, h, scale); }
};

}  // namespace

TEST_F(ScaleViewTest, SizesPicturesAndShowsTheRoom) {
    Room(3.6f, 2.7f, 0.1f);
    // 3.6 m at 1/10: 20736 twips, 1382.4 pixels; 2.7 m: 15552 twips, 1036.8 pixels.
    EXPECT_EQ(CoursePicture(0).PixelWidth(), 1382);
    EXPECT_EQ(CoursePicture(0).PixelHeight(), 1037);
    EXPECT_EQ(WidthRulerPicture(0).PixelWidth(), 1382 + 40);
    EXPECT_EQ(HeightRulerPicture(0).PixelHeight(), 1037 + 40);
    EXPECT_EQ(WidthRulerPicture(0).PixelHeight(), 18);
    EXPECT_EQ(Korvan().cobRoomWidth.Text, "3.6 m");
    EXPECT_EQ(Korvan().cobRoomHeight.Text, "2.7 m");
}

TEST_F(ScaleViewTest, ScaleBetweenTwoEntriesTakesTheNearestAndGetsItsRulers) {
    // 1/37 is not a multiple of 5: the sheet takes the nearest entry, which the box shows.
    Room(3.6f, 2.7f, float(1.0 / 37));
    EXPECT_FLOAT_EQ(Sheets[0].CourseScale, float(1.0 / 35));
    EXPECT_EQ(Korvan().cobScale.ListIndex, 5);
    EXPECT_EQ(Korvan().cobScale.Text, "1/35");
    // Ticks stand on the ruler (black pixels on the row just above the base line).
    const PictureBox& r = WidthRulerPicture(0);
    int black = 0;
    for (int x = 0; x < r.PixelWidth(); ++x) black += r.Pixels()[15 * r.PixelWidth() + x] == 0;
    EXPECT_GT(black, 40);
}
