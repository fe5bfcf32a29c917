#include "course_view_fixture.h"

#include "view/course_redraw.h"
#include "view/tier_tabs.h"

namespace {

constexpr Color kBack = RGB(192, 192, 192);
constexpr Color kRaised = RGB(224, 224, 224);

class TierTabTest : public CourseViewTest {
protected:
    static PictureBox& Strip() { return TierTabPicture(0); }
    // A strip of the given width in twips (375 high).
    static void Width(int twips) { Strip().Resize(twips / 15, 25); }
    static void Draw(int tierMax, int show, int first = 0) {
        Sheets[0].TierMax = tierMax;
        Sheets[0].ShowTier = show;
        Sheets[0].TierTabFirst = first;
        TierTabDraw();
    }
    // Pixels of the raised tab's fill along the strip's middle row.
    static int RaisedOnRow(int y) {
        int n = 0;
        for (int x = 0; x < Strip().PixelWidth(); ++x) n += At(Strip(), x, y) == kRaised;
        return n;
    }
};

}  // namespace

TEST_F(TierTabTest, LabelsRunFromStandardThroughTheTierNumbers) {
    EXPECT_EQ(TierTabLabel(0), "標準");
    EXPECT_EQ(TierTabLabel(1), "階層01");
    EXPECT_EQ(TierTabLabel(2), "階層02");
    EXPECT_EQ(TierTabLabel(10), "階層10");
}

TEST_F(TierTabTest, ScrollButtonsShowExactlyWhenTheTabsDoNotFit) {
    // With TierMax m there are m + 2 tabs; the last ends at (m + 1) x 750 + 900 twips.
    struct Case {
        int tierMax, width;
        bool buttons;
    };
    const Case cases[] = {
        {0, 1650, false}, {0, 1635, true}, {0, 900, true},
        {3, 3900, false}, {3, 3885, true},
        {9, 8400, false}, {9, 8385, true},
    };
    for (const Case& c : cases) {
        Width(c.width);
        Draw(c.tierMax, 0);
        EXPECT_EQ(TierTabLeftButton(0).Visible, c.buttons) << c.tierMax << " " << c.width;
        EXPECT_EQ(TierTabRightButton(0).Visible, c.buttons) << c.tierMax << " " << c.width;
        // With the buttons the tabs start right of them: 330 + 300 + 2 px = 660 twips.
        EXPECT_EQ(TierTabOrigin(), c.buttons ? 660 : 0);
    }
}

TEST_F(TierTabTest, RaisedTabIsFilledAndItsLabelBold) {
    Width(6000);
    Draw(2, 0);
    // Tab 0 raised: its fill lies between 1 and 59 pixels (x0 + px .. x0 + 900 - px).
    PictureBox& s = Strip();
    const int row = 12;
    EXPECT_GT(RaisedOnRow(row), 20);
    for (int x = 0; x < s.PixelWidth(); ++x)
        if (At(s, x, row) == kRaised) {
            EXPECT_GE(x, 1);
            EXPECT_LE(x, 59);
        }
    // Its top covers the grey line at 3 px between its corners; elsewhere the line stays.
    EXPECT_EQ(At(s, 30, 3), kRaised);
    EXPECT_EQ(At(s, 200, 3), RGB(128, 128, 128));

    // The raised tab moves with ShowTier: tab 2 starts at 1500 twips (100 px).
    Draw(2, 2);
    for (int x = 0; x < s.PixelWidth(); ++x)
        if (At(s, x, row) == kRaised) {
            EXPECT_GE(x, 101);
            EXPECT_LE(x, 159);
        }
    // The bold label has more ink than the same label drawn plain.
    auto ink = [&](int x0, int x1) {
        int n = 0;
        for (int y = 5; y < 22; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Color c = At(s, x, y);
                n += c != kBack && c != kRaised && c != RGB(255, 255, 255) && c != RGB(128, 128, 128);
            }
        return n;
    };
    const int boldTab2 = ink(112, 148);
    Draw(2, 0);
    const int plainTab2 = ink(112, 148);
    EXPECT_GT(plainTab2, 10);
    EXPECT_GT(boldTab2, plainTab2);
}

TEST_F(TierTabTest, PressChoosesTheTabUnderThePointerUpToTheLast) {
    Width(6000);
    // One part on tier 1, so the redraw after a press keeps TierMax at 1.
    Sheets[0].CourseParts[0] = "61101" + std::string("00000.00") + "00000.00";
    Draw(1, 0);
    // Tab 2 is centred near 2 x 750 + 375 twips.
    TierTabMouseDown(2 * 750 + 400);
    EXPECT_EQ(Sheets[0].ShowTier, 2);
    EXPECT_EQ(Sheets[0].TierNo, 1);
    // Tab 3 would be beyond TierMax + 1 = 2: nothing changes.
    TierTabMouseDown(3 * 750 + 400);
    EXPECT_EQ(Sheets[0].ShowTier, 2);
    TierTabMouseDown(400);
    EXPECT_EQ(Sheets[0].ShowTier, 0);
    EXPECT_EQ(Sheets[0].TierNo, -1);
}

TEST_F(TierTabTest, ScrollButtonsMoveTheFirstTabWithinBounds) {
    Width(1500);
    Draw(9, 0);
    ASSERT_TRUE(TierTabLeftButton(0).Visible);
    TierTabLeftClick();
    EXPECT_EQ(Sheets[0].TierTabFirst, 0);
    // Right: at most floor((9 x 750 + 2250 - (1500 - 660)) / 750) = 10.
    for (int i = 0; i < 20; ++i) TierTabRightClick();
    EXPECT_EQ(Sheets[0].TierTabFirst, 10);
    TierTabLeftClick();
    EXPECT_EQ(Sheets[0].TierTabFirst, 9);
    // Left of the origin the strip is plain: the buttons' area is wiped.
    EXPECT_EQ(At(Strip(), 20, 12), kBack);
    // Once the strip is wide enough for every tab the buttons go and the first tab is 0 again.
    Width(9150);
    TierTabDraw();
    EXPECT_FALSE(TierTabLeftButton(0).Visible);
    EXPECT_EQ(Sheets[0].TierTabFirst, 0);
}
