// The picture window's bars from places no drop gives (a settings file written by hand, a
// window made narrower): the arrangement holds every bar inside its strip, and the settings
// values it hands back are the places the bars then have.
#include <gtest/gtest.h>

#include <string>

#include "app/view_bar_arrange.h"

namespace {

// A bar and its frame inside the strip: from the left edge to 45 twips before the right one,
// and from the first row's top to the last row's.
void ExpectInside(const ViewBar& bar, float width, float height, const std::string& what) {
    EXPECT_GE(bar.Left, 0) << what;
    EXPECT_LE(bar.Left + bar.Width + 45, width) << what;
    EXPECT_GE(bar.Top, 30) << what;
    EXPECT_LE(bar.Top + bar.Height + 45, height) << what;
}

TEST(ViewBarHold, HostilePlacesEndInsideTheStripAndAreWhatTheSettingsTake) {
    // Settings values (whole numbers) as the window takes them.
    const int values[] = {143165577, -143165577, 32768, -32768, 2000000000, -2000000000, 0};
    const float width = 30000;   // every row of bars fits
    int cases = 0;
    for (int hostile = 0; hostile < 3; ++hostile)
        for (int left : values)
            for (int top : values)
                for (int hidden = 0; hidden < 16; ++hidden) {
                    ViewBars bars = ViewBarsDesign();
                    for (int b = 0; b < 3; ++b) bars[b].Visible = !(hidden & (1 << b));
                    // The strip as the arrangement before left it: three rows or one.
                    bars[hostile].Left = float(left);
                    bars[hostile].Top = float(top);
                    // A second bar far off the other way.
                    bars[(hostile + 1) % 3].Top = -float(top);
                    float strip = hidden & 8 ? 495 : 1365;
                    ViewBarsArrange(bars, strip, width);
                    const auto settings = ViewBarSettings(bars);
                    for (int b = 0; b < 3; ++b) {
                        const std::string what = "bar " + std::to_string(hostile) + " at " + std::to_string(left) +
                                                 ", " + std::to_string(top) + " hidden " + std::to_string(hidden) +
                                                 ": bar " + std::to_string(b);
                        ExpectInside(bars[b], width, strip, what);
                        EXPECT_EQ(float(settings[b].Left), bars[b].Left) << what;
                        EXPECT_EQ(float(settings[b].Top), bars[b].Top) << what;
                    }
                    ++cases;
                }
    EXPECT_EQ(cases, 3 * 7 * 7 * 16);
}

TEST(ViewBarHold, TheBarsComeBackToTheStripsEdgesAndOnlyThePushingApartGoesPastANarrowOne) {
    // "View Bar Left = 143165577" and the like, as the window takes them.
    const float farOff = float(143165577);
    // The tool bar far to the right of a strip 491 pixels wide, alone in its row: it ends 45
    // twips before the right edge.
    ViewBars bars = ViewBarsDesign();
    bars[kViewToolBar].Left = farOff;
    float strip = 1365;
    ViewBarsArrange(bars, strip, 7365);
    EXPECT_EQ(bars[kViewToolBar].Left, 7365 - 4950 - 45);
    EXPECT_EQ(bars[kViewToolBar].Top, 30);
    EXPECT_EQ(strip, 1365);

    // The list bar far above the tool bar and the position bar far below it: three rows apart,
    // the strip keeps its height and the position bar takes the top of its last row.
    bars = ViewBarsDesign();
    bars[kViewListBar].Top = -farOff;
    bars[kViewPaintBar].Top = farOff;
    strip = 1365;
    ViewBarsArrange(bars, strip, 7365);
    EXPECT_EQ(strip, 1365);
    EXPECT_EQ(bars[kViewListBar].Top, 30);
    EXPECT_EQ(bars[kViewToolBar].Top, 900);
    EXPECT_EQ(bars[kViewPaintBar].Top, 900);

    // A strip narrower than the list bar: the bar stands at the left 45. A bar that would lie
    // past the left edge comes back to it and then to 45.
    bars = ViewBarsDesign();
    bars[kViewListBar].Left = 5000;
    bars[kViewPaintBar].Left = -farOff;
    strip = 1365;
    ViewBarsArrange(bars, strip, 3000);
    EXPECT_EQ(bars[kViewListBar].Left, 45);
    EXPECT_EQ(bars[kViewPaintBar].Left, 45);

    // Two bars of one row in a narrow strip: both held inside it, then pushed apart, the
    // second past the right edge, as the row needs.
    bars = ViewBarsDesign();
    bars[kViewListBar].Visible = false;
    bars[kViewPaintBar].Top = 30;
    bars[kViewPaintBar].Left = farOff;
    strip = 1365;
    ViewBarsArrange(bars, strip, 7365);
    EXPECT_EQ(strip, 495);
    EXPECT_EQ(bars[kViewToolBar].Left, 45);
    EXPECT_EQ(bars[kViewPaintBar].Left, 45 + 4950 + 30);
    // The same arrangement again changes nothing.
    const ViewBars settled = bars;
    ViewBarsArrange(bars, strip, 7365);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(bars[b].Left, settled[b].Left) << b;
        EXPECT_EQ(bars[b].Top, settled[b].Top) << b;
    }
}

}  // namespace
