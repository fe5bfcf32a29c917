// The picture window's status text, its zoom and print-scale steps, the scroll-bar layout of the
// page picture and the margin boxes' texts.
#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

#include "picture/page_setup_tables.h"
#include "picture/picture_layout.h"

namespace korvan_test {
namespace {

// QLocale's default is shared by the whole process, so TearDown sets the C locale for the tests
// that run afterwards.
class PictureStatus : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(PictureStatus, NamesThePaperOrientationScalesAndZoom) {
    struct Case {
        int paper, orientation;
        float courseScale, printScale, zoom;
        const char* text;
    };
    // The course scale is shown as its reciprocal, so 0.05 gives 1/20, while 0 gives 1/1 instead
    // of a division by zero. Orientation 3 is neither of the two known ones and its whole part
    // drops out; papers 0 and 42 have no name, yet their label stays.
    const Case cases[] = {
        {9, 1, 0.05f, 1, 1, "用紙ｻｲｽﾞ : A4  用紙方向 : 縦  編集拡縮 : 1/20  印刷拡縮 : 100 %  表示拡縮 : 100 %"},
        {8, 2, 0.1f, 0.5f, 2, "用紙ｻｲｽﾞ : A3  用紙方向 : 横  編集拡縮 : 1/10  印刷拡縮 : 50 %  表示拡縮 : 200 %"},
        {256, 1, 0, 1.5f, 0.1f, "用紙ｻｲｽﾞ : ﾕｰｻﾞｰ定義  用紙方向 : 縦  編集拡縮 : 1/1  印刷拡縮 : 150 %  表示拡縮 : 10 %"},
        {0, 3, 0.1f, 1, 1, "用紙ｻｲｽﾞ :   編集拡縮 : 1/10  印刷拡縮 : 100 %  表示拡縮 : 100 %"},
        {42, 1, 0.1f, 1, 1, "用紙ｻｲｽﾞ :   用紙方向 : 縦  編集拡縮 : 1/10  印刷拡縮 : 100 %  表示拡縮 : 100 %"},
    };
    for (const Case& c : cases) {
        Sheet s;
        s.PaperSize = c.paper;
        s.PrinterOrientation = c.orientation;
        s.CourseScale = c.courseScale;
        EXPECT_EQ(PictureStatusText(s, c.printScale, c.zoom), c.text) << c.paper;
    }
}

TEST(PicturePaperNames, EveryCodeOfTheTableAndNoOther) {
    const std::pair<int, const char*> named[] = {{1, "Letter"}, {14, "ﾌｫﾘｵ"}, {15, "ｸｫｰﾄ"}, {27, "封筒 DL"},
                                                 {36, "封筒 (110 x 230 mm)"}, {41, "ﾄﾞｲﾂ ﾘｰｶﾞﾙﾞﾌｧﾝﾌｫｰﾙﾄﾞ"},
                                                 {256, "ﾕｰｻﾞｰ定義"}};
    for (const auto& [code, name] : named) EXPECT_EQ(PaperSizeName(code), name) << code;
    for (int code : {-1, 0, 42, 255, 257}) EXPECT_EQ(PaperSizeName(code), "") << code;
}

TEST(PictureScaleSteps, StepByATenthWithinATenthAndTwo) {
    struct Case {
        float from;
        int direction;
        float to;
    };
    // Direction 0 steps up and 1 steps down, and the result is then held to the range: 1.95 up
    // would be 2.05 and becomes 2. A start outside the range lands on the nearer limit, so 5 down
    // gives 2 and not 4.9.
    const Case cases[] = {{1, 0, 1.1f}, {1, 1, 0.9f}, {2, 0, 2}, {1.95f, 0, 2}, {0.1f, 1, 0.1f},
                          {0.15f, 1, 0.1f}, {0.1f, 0, 0.2f}, {5, 1, 2}, {-3, 0, 0.1f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PictureScaleStep(c.from, c.direction), c.to) << c.from << " " << c.direction;
    // Ten steps down from 1 reach the tenth exactly and stay there.
    float v = 1;
    // Nine tenths lie between 1 and 0.1, so twelve steps leave some to push against the lower
    // limit. Feeding the result back in also shows that rounding errors do not pile up.
    for (int i = 0; i < 12; ++i) v = PictureScaleStep(v, 1);
    EXPECT_FLOAT_EQ(v, 0.1f);
}

PictureScrollIn Window(double pageW, double pageH, bool first) {
    PictureScrollIn in;
    in.innerWidth = 7000;
    in.innerHeight = 6000;
    in.outerWidth = 7200;
    in.strip = 1365;
    in.pageWidth = pageW;
    in.pageHeight = pageH;
    in.firstLayout = first;
    in.pageLeft = 500;
    in.pageTop = 2000;
    return in;
}

TEST(PictureScroll, TheFirstLayoutPlacesThePageBelowTheStripWithBothBarsAtTheirMinimum) {
    const PictureScrollOut out = PictureScrollLayoutCompute(Window(11906, 16838, true));
    EXPECT_TRUE(out.hs.shown);
    EXPECT_TRUE(out.vs.shown);
    EXPECT_DOUBLE_EQ(out.pageLeft, 120);
    EXPECT_DOUBLE_EQ(out.pageTop, 1365 + 120);
    EXPECT_TRUE(out.firstLayoutDone);
    // A bar's value is the page's position with its sign turned, so a page at 120 stands at -120.
    EXPECT_EQ(out.hs.minimum, -120);
    EXPECT_EQ(out.hs.value, -120);
    // The range covers the 4906 by which the page is wider than the window, the 255 taken by the
    // other bar and 240, twice the gap of 120: 5401 in all.
    EXPECT_EQ(out.hs.maximum, 11906 - 7000 + 255 + 240);
    EXPECT_EQ(out.vs.minimum, -(1365 + 120));
    EXPECT_EQ(out.vs.value, out.vs.minimum);
    EXPECT_EQ(out.vs.maximum, 16838 - 6000 + 255 + 330 + 240);
    // The bars fill the window's edges, each short of the other, above the status strip.
    EXPECT_DOUBLE_EQ(out.hs.top, 6000 - 255 - 330);
    EXPECT_DOUBLE_EQ(out.hs.barLength, 7000 - 255);
    EXPECT_DOUBLE_EQ(out.vs.top, 1365);
    // This height is 4050, and 1365 + 4050 = 5415 is the top of the horizontal bar, so the two
    // bars meet without overlapping.
    EXPECT_DOUBLE_EQ(out.vs.height, 6000 - 1365 - 330 - 255);
    EXPECT_DOUBLE_EQ(out.vs.left, 7000 - 255);
}

TEST(PictureScroll, ASmallPageIsCentredWithoutBarsAndALargeOneKeepsItsPlace) {
    const PictureScrollOut small = PictureScrollLayoutCompute(Window(3000, 2000, false));
    EXPECT_FALSE(small.hs.shown);
    EXPECT_FALSE(small.vs.shown);
    EXPECT_DOUBLE_EQ(small.pageLeft, (7200 - 3000) / 2.0);
    // The free height is 6000 - 1365 - 330 = 4305, half of what the page leaves of it is 1152.5,
    // and the strip above is added: 2517.5. The half is kept, as only the free height is rounded.
    EXPECT_DOUBLE_EQ(small.pageTop, 1365 + (std::round(6000 - 1365 - 330) - 2000) / 2);
    EXPECT_FALSE(small.firstLayoutDone);
    // Wide but low: a horizontal bar only, centred downwards, left where it was.
    const PictureScrollOut wide = PictureScrollLayoutCompute(Window(9000, 2000, false));
    EXPECT_TRUE(wide.hs.shown);
    EXPECT_FALSE(wide.vs.shown);
    EXPECT_DOUBLE_EQ(wide.pageLeft, 500);
    EXPECT_DOUBLE_EQ(wide.hs.barLength, 7000);
    // The progress strip, while shown, lifts the horizontal bar above it.
    PictureScrollIn printing = Window(9000, 9000, false);
    printing.printNowVisible = true;
    const PictureScrollOut lifted = PictureScrollLayoutCompute(printing);
    EXPECT_DOUBLE_EQ(lifted.hs.top, 6000 - 255 - 330 - 495);
    // The vertical bar loses the same 495, so it still ends at the horizontal bar's top: 1365 +
    // 3555 = 4920.
    EXPECT_DOUBLE_EQ(lifted.vs.height, 6000 - 1365 - 330 - 255 - 495);
    EXPECT_DOUBLE_EQ(lifted.pageTop, 2000);
}

TEST(PictureMarginBoxes, ShowWholeMillimetresAndHoldTheSpinBarsRange) {
    EXPECT_EQ(NumberBoxText(20), "20 mm");
    EXPECT_EQ(NumberBoxText(1234), "1,234 mm");
    EXPECT_EQ(NumberBoxText(0), "0 mm");
    EXPECT_EQ(NumberBoxText(15.4), "15 mm");
    struct Case {
        double typed;
        float held;
    };
    // NaN needs a case of its own because it compares false with both limits and would slip
    // through a plain clamp. 12.5 keeps its fraction here, although a box shows whole millimetres.
    const Case cases[] = {{-5, 0}, {0, 0}, {12.5, 12.5f}, {32767, 32767}, {40000, 32767}, {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MarginStored(c.typed), c.held) << c.typed;
}

// What the program writes into a box holds the number whole, thousands included: the box being
// typed in shows the same whole millimetres as the others, without separator or unit.
TEST(PictureMarginBoxes, TextsOfTheProgramShowTheWholeNumberWithOrWithoutItsForm) {
    struct Case {
        double millimetres;
        const char* typedIn;
        const char* other;
    };
    // 999 and 1000 lie on either side of the first separator, and 15.6 rounds up in both forms.
    const Case cases[] = {{0, "0", "0 mm"},           {999, "999", "999 mm"}, {1000, "1000", "1,000 mm"},
                          {1189, "1189", "1,189 mm"}, {15.6, "16", "16 mm"},  {32767, "32767", "32,767 mm"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NumberBoxShownText(c.millimetres, true), c.typedIn) << c.millimetres;
        EXPECT_EQ(NumberBoxShownText(c.millimetres, false), c.other) << c.millimetres;
    }
}

}  // namespace
}  // namespace korvan_test
