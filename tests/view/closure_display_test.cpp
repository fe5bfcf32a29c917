#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "rules/closure.h"
#include "rules/joint_points.h"
#include "test_support.h"
#include "view/closure_display.h"
#include "view/sheet_view.h"

namespace {

TEST(JointMarkers, PixelMaps) {
    // The disc's rows, the light and the dark spots of both markers.
    const char* disc[10] = {"   xxxx   ", "  xxxxxx  ", " xxxxxxxx ", "xxxxxxxxxx", "xxxxxxxxxx",
                            "xxxxxxxxxx", "xxxxxxxxxx", " xxxxxxxx ", "  xxxxxx  ", "   xxxx   "};
    for (bool red : {false, true}) {
        PictureBox& p = red ? JointMarkerRed() : JointMarkerBlue();
        ASSERT_EQ(p.PixelWidth(), 10);
        ASSERT_EQ(p.PixelHeight(), 10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) {
                Color expected = disc[r][c] == 'x' ? (red ? 0x0000FF : 0xFF0000) : 0xFFFFFF;
                if ((c == 4 && r == 2) || (c == 2 && r == 3) || (c == 1 && (r == 4 || r == 5)))
                    expected = red ? 0x00FFFF : 0xFFFF00;
                if ((c == 8 && (r == 4 || r == 5)) || (c == 7 && r == 6) || (r == 7 && (c == 4 || c == 6)))
                    expected = red ? 0x000080 : 0x800000;
                EXPECT_EQ(JointMarkerPixel(red, c, r), expected) << red << " " << c << "," << r;
                EXPECT_EQ(p.Point(float(c), float(r)), expected) << red << " " << c << "," << r;
            }
    }
}

// Closure display on hand-made chains with a small size table: straight 48 x 23.
class ClosureShow : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllSheets();
        RangeX = RangeY = 0.5f;
        PartsSize = {};
        PartsSize[1][1][0] = 48;   // straight length
        PartsSize[2][1][0] = 23;   // straight width
        PartsSize[1][1][1] = 54;
        PartsSize[2][1][1] = 34.5f;
        Korvan().tlbEditMode.Buttons("Edit").Value = 0;
        Korvan().tlbEditMode.Buttons("Insert").Value = 0;
        Sheets[0].CourseScale = 0.1f;   // 57.6 twips a cm: 3.84 pixels a cm
        Picture().Resize(400, 300);
        Picture().SetBackColor(0xFFFFFF);
    }
    PictureBox& Picture() { return CoursePicture(0); }
    StatusPanel& End() { return Korvan().stbInfo.Panels("END"); }
    void Set(int i, int circuit, int code, int tier, float x, float y) {
        Sheets[0].CourseParts[i] = MakeRecord(circuit, code / 100, code / 10 % 10, code % 10, tier, x, y);
    }
    // Pixel place of a marker's corner for a joint coordinate.
    static int Corner(float v) { return int(std::lround((v * 576 * 0.1f - 75) / 15)); }
    // True when the marker picture is seen on the course picture with its corner at (l, t).
    bool MarkerAt(bool red, int l, int t) {
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r) {
                const Color m = JointMarkerPixel(red, c, r);
                if (m != 0xFFFFFF && Picture().Point(float(l + c), float(t + r)) != m) return false;
            }
        return true;
    }
    int NonWhitePixels() {
        int n = 0;
        for (int y = 0; y < Picture().PixelHeight(); ++y)
            for (int x = 0; x < Picture().PixelWidth(); ++x)
                if (Picture().Point(float(x), float(y)) != 0xFFFFFF) ++n;
        return n;
    }
};

TEST_F(ClosureShow, EmptyChain) {
    End().Text = "x";
    End().Bevel = 1;
    Sheets[0].CourseClosed = true;
    CourseEndShow();
    EXPECT_EQ(End().Text, "");
    EXPECT_EQ(End().Bevel, 0);
    EXPECT_FALSE(Sheets[0].CourseClosed);
    EXPECT_EQ(NonWhitePixels(), 0);
    EXPECT_EQ(Picture().ScaleMode, vbPixels);
    EXPECT_TRUE(Picture().AutoRedraw);
}

TEST_F(ClosureShow, OneStraightIsNeverClosed) {
    Set(0, 1, 110, 0, 2, 3);
    RangeX = RangeY = 1000;
    CourseEndShow();
    EXPECT_EQ(End().Text, "48.0:0.0");
    EXPECT_EQ(End().Bevel, 0);
    EXPECT_FALSE(Sheets[0].CourseClosed);
    EXPECT_TRUE(MarkerAt(false, Corner(2), Corner(3 + 11.5f)));
    EXPECT_TRUE(MarkerAt(true, Corner(50), Corner(3 + 11.5f)));
    EXPECT_EQ(NonWhitePixels(), 2 * 76);   // two discs of 76 pixels each
    QImage image = Picture().ToImage();
    image.save(QString::fromStdString(korvan_test::OutputDir() + "/closure_markers.png"));
}

TEST_F(ClosureShow, GapTestWithinTheTolerance) {
    // Start joint (10.5, 11.5); the last straight's exit joint 0.3 cm right of and 0.2 cm below.
    Set(0, 1, 110, 0, 10.5f, 0);
    Set(1, 1, 110, 0, 10.8f - 48, 0.2f);
    CourseEndShow();
    EXPECT_EQ(End().Text, "完成");
    EXPECT_EQ(End().Bevel, 1);
    EXPECT_TRUE(Sheets[0].CourseClosed);

    // Exactly the tolerance to the left is not near.
    Set(1, 1, 110, 0, 10.0f - 48, 0.2f);
    CourseEndShow();
    EXPECT_EQ(End().Text, "0.5:0.2");
    EXPECT_EQ(End().Bevel, 0);
    EXPECT_FALSE(Sheets[0].CourseClosed);

    // Gaps of 12.34 and -0.06.
    Set(1, 1, 110, 0, 10.5f - 12.34f - 48, 0.06f);
    CourseEndShow();
    EXPECT_EQ(End().Text, "12.3:0.1");

    // A tolerance of 0 never closes.
    Set(1, 1, 110, 0, 10.5f - 48, 0);
    RangeX = 0;
    CourseEndShow();
    EXPECT_EQ(End().Text, "0.0:0.0");
    EXPECT_FALSE(Sheets[0].CourseClosed);
    RangeX = 0.5f;
    CourseEndShow();
    EXPECT_EQ(End().Text, "完成");

    // Same place, wrong heading: the first part enters at 180.
    Set(0, 1, 111, 0, 10.5f - 48, 0);
    Set(1, 1, 110, 0, 10.5f - 48, 0);
    CourseEndShow();
    EXPECT_EQ(End().Text, "0.0:0.0");
    EXPECT_FALSE(Sheets[0].CourseClosed);
}

TEST_F(ClosureShow, RedMarkerCoversTheBlue) {
    // A straight and its reverse on one anchor: both joints on the same pixel place.
    Set(0, 1, 110, 0, 3, 3);
    Set(1, 1, 111, 0, 3, 3);
    CourseEndShow();
    EXPECT_EQ(StartJointX, EndJointX);
    EXPECT_TRUE(MarkerAt(true, Corner(3), Corner(14.5f)));
    EXPECT_EQ(NonWhitePixels(), 76);
    // The end joint one pixel left of the start: the red pixels are set later and stay.
    Picture().Cls();
    Set(1, 1, 110, 0, 3 - 48 - 15.0f / 57.6f, 3);
    CourseEndShow();
    EXPECT_TRUE(MarkerAt(true, Corner(3) - 1, Corner(14.5f)));
}

TEST_F(ClosureShow, MarkersCutAtThePictureEdge) {
    // Joints outside the picture: nothing is drawn and nothing breaks.
    Set(0, 1, 110, 0, -100, -100);
    Set(1, 1, 110, 0, 5000, 5000);
    CourseEndShow();
    EXPECT_EQ(NonWhitePixels(), 0);
    Set(0, 1, 110, 0, 0, -11.5f);   // start joint at (0, 0): three quarters of the disc cut off
    CourseEndShow();
    EXPECT_GT(NonWhitePixels(), 0);
    EXPECT_LT(NonWhitePixels(), 76);
}

}  // namespace
