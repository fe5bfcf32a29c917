// The picture window's bars from places no drop gives (a settings file written by hand, a
// window made narrower): the arrangement holds every bar inside its strip, and the settings
// values it hands back are the places the bars then have.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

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

TEST(ViewBarHold, TheBarsComeBackToTheStripsEdgesAndARowTooLongForANarrowOneGoesOnBelow) {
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

    // The list bar far above the tool bar and the position bar far below it: the position bar
    // joins the last row, the empty row between them closes, and the tool bar and the position
    // bar, which no longer fit one row, stand one below the other in three rows.
    bars = ViewBarsDesign();
    bars[kViewListBar].Top = -farOff;
    bars[kViewPaintBar].Top = farOff;
    strip = 1365;
    ViewBarsArrange(bars, strip, 7365);
    EXPECT_EQ(strip, 1365);
    EXPECT_EQ(bars[kViewListBar].Top, 30);
    EXPECT_EQ(bars[kViewToolBar].Top, 465);
    EXPECT_EQ(bars[kViewPaintBar].Top, 900);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(bars[b].Left, 45) << b;

    // A strip narrower than the list bar: the bar stands at the left 45. A bar that would lie
    // past the left edge comes back to it and then to 45.
    bars = ViewBarsDesign();
    bars[kViewListBar].Left = 5000;
    bars[kViewPaintBar].Left = -farOff;
    strip = 1365;
    ViewBarsArrange(bars, strip, 3000);
    EXPECT_EQ(bars[kViewListBar].Left, 45);
    EXPECT_EQ(bars[kViewPaintBar].Left, 45);

    // Two bars of one row in a narrow strip: the second, pushed one gap after the first, would
    // end past the right edge and goes on in the next row at its left end.
    bars = ViewBarsDesign();
    bars[kViewListBar].Visible = false;
    bars[kViewPaintBar].Top = 30;
    bars[kViewPaintBar].Left = farOff;
    strip = 1365;
    ViewBarsArrange(bars, strip, 7365);
    EXPECT_EQ(strip, 930);
    EXPECT_EQ(bars[kViewToolBar].Left, 45);
    EXPECT_EQ(bars[kViewToolBar].Top, 30);
    EXPECT_EQ(bars[kViewPaintBar].Left, 45);
    EXPECT_EQ(bars[kViewPaintBar].Top, 465);
    // The same arrangement again changes nothing.
    const ViewBars settled = bars;
    ViewBarsArrange(bars, strip, 7365);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(bars[b].Left, settled[b].Left) << b;
        EXPECT_EQ(bars[b].Top, settled[b].Top) << b;
    }
}

// What is wrong with the shown bars after an arrangement, or "": a bar (with its frame) past the
// strip's edges or off the rows, two bars of one row closer than the 30-twip gap, a setting
// that is not the place the bar stands on.
std::string Misplaced(const ViewBars& bars, float width, float strip) {
    const auto settings = ViewBarSettings(bars);
    for (int b = 0; b < 3; ++b) {
        const ViewBar& v = bars[b];
        const std::string name = "bar " + std::to_string(b) + " at " + std::to_string(v.Left) + ", " +
                                 std::to_string(v.Top) + ": ";
        if (float(settings[b].Left) != v.Left || float(settings[b].Top) != v.Top) return name + "setting differs";
        if (!v.Visible) continue;
        if (!(v.Left >= 0 && v.Left + v.Width + 45 <= width)) return name + "past the strip's side";
        if (v.Top != 30 && v.Top != 465 && v.Top != 900) return name + "off the rows";
        if (v.Top + v.Height + 45 > strip) return name + "below the strip";
        for (int o = 0; o < 3; ++o) {
            const ViewBar& w = bars[o];
            if (o == b || !w.Visible || w.Top != v.Top || w.Left < v.Left) continue;
            if (w.Left < v.Left + v.Width + 30) return name + "on bar " + std::to_string(o);
        }
    }
    return "";
}

// Places no drop gives, from a settings file (the reader brings every number to a 32-bit
// whole number) or handed to the arrangement as they are, put on each bar's left or top in
// several layouts, at every width the window can give its strip: every shown bar ends inside
// the strip, in a row, clear of the others, and the settings take the places shown.
TEST(ViewBarHold, EveryShownBarStandsInsideTheStripAndClearOfTheOthersAtEveryWidth) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float places[] = {0,         32767,     -32767,   float(INT32_MAX), float(INT32_MIN), 99999999999.f,
                            3.4e38f,   -3.4e38f,  inf,      -inf,             nan};
    struct Layout {
        const char* name;
        float left[3], top[3];
    };
    const Layout layouts[] = {
        {"as designed", {45, 45, 45}, {30, 900, 465}},
        // The row a run with hostile places wrote back: all three side by side.
        {"three in one row", {45, 5025, 11910}, {30, 30, 30}},
        {"three overlapping in one row", {10, 200, 100}, {30, 40, 35}},
        {"tool and position bars in one row", {45, 45, 5025}, {30, 465, 30}},
        {"list and position bars in one row", {45, 45, 4305}, {30, 465, 465}},
    };
    const float widths[] = {ViewStripLeastWidth(), 7365, 9000, 12000, 16500, 20000, 40000, 600000};
    std::vector<std::string> faults;
    int cases = 0;
    for (const Layout& layout : layouts)
        for (const float width : widths)
            for (int hidden = -1; hidden < 3; ++hidden)
                for (int b = -1; b < 3; ++b)
                    for (const bool onTop : {false, true})
                        for (const float place : places) {
                            if (b < 0 && (onTop || place != 0)) continue;   // the layout alone once
                            ViewBars bars = ViewBarsDesign();
                            for (int i = 0; i < 3; ++i) {
                                bars[i].Visible = i != hidden;
                                bars[i].Left = layout.left[i];
                                bars[i].Top = layout.top[i];
                            }
                            if (b >= 0) (onTop ? bars[b].Top : bars[b].Left) = place;
                            float strip = 1365;
                            ViewBarsArrange(bars, strip, width);
                            const std::string fault = Misplaced(bars, width, strip);
                            if (!fault.empty())
                                faults.push_back(std::string(layout.name) + ", " + std::to_string(width) +
                                                 " wide, hidden " + std::to_string(hidden) + ", bar " +
                                                 std::to_string(b) + (onTop ? " top " : " left ") +
                                                 std::to_string(place) + ": " + fault);
                            ++cases;
                        }
    EXPECT_EQ(cases, 5 * 8 * 4 * (1 + 3 * 2 * 11));
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << cases << " misplaced, first: " << faults.front();
}

// Where the rows fit, nothing moves to another row; where the strip is narrower than a row,
// the bars that no longer fit go on below in order, each row settled as ever.
TEST(ViewBarHold, ARowThatNoLongerFitsGoesOnInTheRowsBelow) {
    struct Case {
        float width;
        float left[3], top[3], strip;   // after the arrangement
    };
    // The three bars in one row (tool bar, list bar, position bar from the left).
    const Case cases[] = {
        {45 + 4950 + 30 + 6855 + 30 + 4230 + 45, {45, 5025, 11910}, {30, 30, 30}, 495},   // just fits
        {45 + 4950 + 30 + 6855 + 30 + 4230 + 44, {45, 5025, 45}, {30, 30, 465}, 930},
        // The list bar and the position bar after it go on together, in their order.
        {45 + 4950 + 30 + 6855 + 44, {45, 45, 6930}, {30, 465, 465}, 930},
        // At the window's designed width and its narrowest, one bar a row.
        {7365, {45, 45, 45}, {30, 465, 900}, 1365},
        {ViewStripLeastWidth(), {45, 45, 45}, {30, 465, 900}, 1365},
    };
    for (const Case& c : cases) {
        ViewBars bars = ViewBarsDesign();
        const float left[3] = {45, 5025, 11910};
        for (int b = 0; b < 3; ++b) {
            bars[b].Left = left[b];
            bars[b].Top = 30;
        }
        float strip = 1365;
        ViewBarsArrange(bars, strip, c.width);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(bars[b].Left, c.left[b]) << c.width << ": bar " << b;
            EXPECT_EQ(bars[b].Top, c.top[b]) << c.width << ": bar " << b;
        }
        EXPECT_EQ(strip, c.strip) << c.width;
        // What was written back, read again, is laid the same.
        const ViewBars laid = bars;
        ViewBarsArrange(bars, strip, c.width);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(bars[b].Left, laid[b].Left) << c.width << ": again, bar " << b;
            EXPECT_EQ(bars[b].Top, laid[b].Top) << c.width << ": again, bar " << b;
        }
    }
    // The narrowest strip holds the widest bar, the list bar, whole.
    EXPECT_EQ(ViewStripLeastWidth(), 45 + 6855 + 45);
}

}  // namespace
