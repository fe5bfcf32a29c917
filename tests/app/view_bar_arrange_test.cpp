// The picture window's three bars: rows, strip height, overlaps and the menu items, on the
// pure arrangement.
#include <gtest/gtest.h>

#include <cmath>

#include "app/view_bar_arrange.h"

namespace {

struct Arranged {
    ViewBars bars;
    float strip;
};

// A strip wide enough for every row of the cases below (2000 pixels at 15 twips).
constexpr float kWideStrip = 30000;

Arranged Arrange(ViewBars bars, float strip = 1365, float width = kWideStrip) {
    ViewBarsArrange(bars, strip, width);
    return {bars, strip};
}

TEST(ViewBarArrange, DesignPlacesAreAFixedPoint) {
    const Arranged a = Arrange(ViewBarsDesign());
    EXPECT_EQ(a.strip, kViewStripDesignHeight);
    const ViewBars d = ViewBarsDesign();
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(a.bars[b].Left, d[b].Left) << b;
        EXPECT_EQ(a.bars[b].Top, d[b].Top) << b;
    }
    EXPECT_EQ(a.bars[kViewToolBar].Top, 30);
    EXPECT_EQ(a.bars[kViewPaintBar].Top, 465);
    EXPECT_EQ(a.bars[kViewListBar].Top, 900);
}

// A list bar dropped between 290 and 610 twips below the tool bar (exclusive at 290) goes to the
// row after the tool bar's; with the position bar hidden the strip takes two rows.
TEST(ViewBarArrange, ListBarBelowToolBarTakesTheNextRow) {
    struct Case { float below; float top; float strip; };
    const Case cases[] = {
        {290, 30, 495},   // still the tool bar's row
        {291, 465, 930},
        {450, 465, 930},
        {609, 465, 930},
        {610, 465, 930},  // two rows further, the empty one between them closes
        {-100, 30, 930},  // above the tool bar: the list bar takes row 0, the tool bar row 1
    };
    for (const Case& c : cases) {
        ViewBars bars = ViewBarsDesign();
        bars[kViewPaintBar].Visible = false;
        bars[kViewListBar].Top = bars[kViewToolBar].Top + c.below;
        const Arranged a = Arrange(bars);
        EXPECT_EQ(a.bars[kViewListBar].Top, c.top) << c.below;
        EXPECT_EQ(a.strip, c.strip) << c.below;
    }
    ViewBars bars = ViewBarsDesign();
    bars[kViewPaintBar].Visible = false;
    bars[kViewListBar].Top = bars[kViewToolBar].Top - 100;
    EXPECT_EQ(Arrange(bars).bars[kViewToolBar].Top, 465);
}

TEST(ViewBarArrange, OverlapsInOneRowEndSideBySide) {
    ViewBars bars = ViewBarsDesign();
    bars[kViewToolBar].Left = 10;
    bars[kViewListBar].Left = 200;  bars[kViewListBar].Top = 40;
    bars[kViewPaintBar].Left = 100; bars[kViewPaintBar].Top = 35;
    const Arranged a = Arrange(bars);
    EXPECT_EQ(a.strip, 495);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(a.bars[b].Top, 30);
    // Ordered by their lefts: tool bar, position bar, list bar.
    EXPECT_EQ(a.bars[kViewToolBar].Left, 45);
    EXPECT_EQ(a.bars[kViewPaintBar].Left, 45 + 4950 + 30);
    EXPECT_EQ(a.bars[kViewListBar].Left, 45 + 4950 + 30 + 4230 + 30);

    // The tool bar furthest right goes last; equal lefts of the others put the position bar first.
    bars[kViewToolBar].Left = 900;
    bars[kViewListBar].Left = 100;
    bars[kViewPaintBar].Left = 100;
    const Arranged b = Arrange(bars);
    EXPECT_EQ(b.bars[kViewPaintBar].Left, 100);
    EXPECT_EQ(b.bars[kViewListBar].Left, 100 + 4230 + 30);
    EXPECT_EQ(b.bars[kViewToolBar].Left, 100 + 4230 + 30 + 6855 + 30);
}

TEST(ViewBarArrange, PairsThatDoNotOverlapKeepTheirPlaces) {
    ViewBars bars = ViewBarsDesign();
    bars[kViewListBar].Visible = false;
    bars[kViewToolBar].Left = 10;
    bars[kViewPaintBar].Left = 10 + 4950 + 30;
    bars[kViewPaintBar].Top = 30;
    const Arranged a = Arrange(bars);
    EXPECT_EQ(a.bars[kViewToolBar].Left, 10);
    EXPECT_EQ(a.bars[kViewPaintBar].Left, 10 + 4950 + 30);

    // Closer than the gap: the left one is raised to 45 and the other follows it.
    bars[kViewPaintBar].Left = 10 + 4950 + 29;
    const Arranged b = Arrange(bars);
    EXPECT_EQ(b.bars[kViewToolBar].Left, 45);
    EXPECT_EQ(b.bars[kViewPaintBar].Left, 45 + 4950 + 30);

    // Equal lefts of the list and position bars: the position bar stays first.
    bars = ViewBarsDesign();
    bars[kViewToolBar].Visible = false;
    // (The hidden tool bar's top still counts: both bars lie in its row, which moves down by one.)
    bars[kViewListBar].Top = bars[kViewPaintBar].Top = 100;
    bars[kViewListBar].Left = bars[kViewPaintBar].Left = 300;
    const Arranged c = Arrange(bars);
    EXPECT_EQ(c.bars[kViewPaintBar].Top, 465);
    EXPECT_EQ(c.strip, 930);
    EXPECT_EQ(c.bars[kViewPaintBar].Left, 300);
    EXPECT_EQ(c.bars[kViewListBar].Left, 300 + 4230 + 30);
}

// A bar just above the tool bar's top takes a row of its own above it.
TEST(ViewBarArrange, BarAboveTheToolBarTakesTheRowAbove) {
    ViewBars bars = ViewBarsDesign();
    bars[kViewListBar].Visible = false;
    bars[kViewPaintBar].Top = 20;
    const Arranged a = Arrange(bars);
    EXPECT_EQ(a.bars[kViewPaintBar].Top, 30);
    EXPECT_EQ(a.bars[kViewToolBar].Top, 465);
    EXPECT_EQ(a.strip, 930);
}

TEST(ViewBarArrange, HiddenBarsLeaveOneRow) {
    ViewBars bars = ViewBarsDesign();
    for (ViewBar& b : bars) b.Visible = false;
    const Arranged a = Arrange(bars);
    EXPECT_EQ(a.strip, 495);
    // Hidden bars are never settled: their lefts stay, even below 45.
    bars[kViewListBar].Left = 10;
    EXPECT_EQ(Arrange(bars).bars[kViewListBar].Left, 10);
}

TEST(ViewBarArrange, SettingsTakeRoundedPlaces) {
    ViewBars bars = ViewBarsDesign();
    bars[kViewListBar].Left = 100.5f;
    bars[kViewPaintBar].Visible = false;
    const auto s = ViewBarSettings(bars);
    EXPECT_TRUE(s[kViewToolBar].Visible);
    EXPECT_FALSE(s[kViewPaintBar].Visible);
    EXPECT_EQ(s[kViewListBar].Left, 100);  // half to even
    EXPECT_EQ(s[kViewListBar].Top, 900);
}

TEST(ViewBarArrange, MenuItemsShowBarsOneRowBelow) {
    // The list bar shown again while both other bars are shown goes below the position bar.
    ViewBars bars = ViewBarsDesign();
    bars[kViewListBar].Visible = false;
    float strip = 1365;
    ViewBarsArrange(bars, strip, kWideStrip);
    EXPECT_EQ(strip, 930);
    EXPECT_TRUE(ViewListBarToggle(bars, false));
    EXPECT_EQ(bars[kViewListBar].Top, bars[kViewPaintBar].Top + 435);
    ViewBarsArrange(bars, strip, kWideStrip);
    EXPECT_EQ(strip, 1365);
    EXPECT_EQ(bars[kViewListBar].Top, 900);
    EXPECT_FALSE(ViewListBarToggle(bars, true));
    EXPECT_FALSE(bars[kViewListBar].Visible);

    // The position bar shown again goes below the tool bar and pushes a lower list bar down.
    bars = ViewBarsDesign();
    bars[kViewPaintBar].Visible = false;
    ViewBarsArrange(bars, strip, kWideStrip);
    EXPECT_EQ(bars[kViewListBar].Top, 465);
    EXPECT_TRUE(ViewPaintBarToggle(bars, false));
    EXPECT_EQ(bars[kViewPaintBar].Top, 465);
    EXPECT_EQ(bars[kViewListBar].Top, 900);
    ViewBarsArrange(bars, strip, kWideStrip);
    EXPECT_EQ(strip, 1365);
}

TEST(ViewBarArrange, DropMovesTheGrabPoint) {
    ViewBars bars = ViewBarsDesign();
    ViewBarMove(bars, kViewListBar, 1000, 500, 200, 100);
    EXPECT_EQ(bars[kViewListBar].Left, 800);
    EXPECT_EQ(bars[kViewListBar].Top, 400);
    const ViewBars before = bars;
    ViewBarMove(bars, 3, 0, 0, 0, 0);  // no such bar
    EXPECT_EQ(bars[kViewListBar].Left, before[kViewListBar].Left);
}

TEST(ViewBarArrange, FrameLinesFollowTheShownBars) {
    ViewBars bars = ViewBarsDesign();
    bars[kViewListBar].Visible = false;
    const auto lines = ViewFrameLines(bars, 9000, 930);
    ASSERT_EQ(lines.size(), 3u + 2 * 12);
    EXPECT_EQ(lines[2].y1, 915);
    // The tool bar's first ring line and its grip's first line.
    EXPECT_EQ(lines[3].color, kFrameGrey);
    EXPECT_EQ(lines[3].x1, 15);
    EXPECT_EQ(lines[3].y1, 0);
    EXPECT_EQ(lines[3].x2, 45 + 4950 + 30);
    EXPECT_FALSE(lines[11].onStrip);
    EXPECT_EQ(lines[11].bar, kViewToolBar);
    EXPECT_EQ(lines[11].y2, 390 - 45);
}

}  // namespace
