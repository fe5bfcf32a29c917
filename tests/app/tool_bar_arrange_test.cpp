// Packing the floating bars into rows around the palette bar: the design layout, drops into a
// taken slot, hidden bars, places far off the dock, and the gaps in whole pixels at 15 and 12
// twips per pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tool_bar_arrange.h"

namespace {

using Bars = std::array<ToolBarBox, kBarCount>;

struct Place {
    long left;
    long top;
};

struct ArrangeCase {
    const char* name;
    int tpp;
    Bars in;                           // palette, main, size, key
    std::array<Place, kBarCount> out;  // where each bar ends (a hidden bar: where it was)
    long dock;
};

// The bars' sizes at 15 twips per pixel (the palette bar of icon size 300) and at 12, where a
// bar is a whole number of pixels.
ToolBarBox At15(int bar, long left, long top, bool shown = true) {
    static const long widths[] = {6825, 6330, 6000, 2340};
    return {shown, left, top, widths[bar], 390};
}
ToolBarBox At12(int bar, long left, long top, bool shown = true) {
    static const long widths[] = {6828, 6336, 6000, 2340};
    return {shown, left, top, widths[bar], 384};
}

const ArrangeCase kCases[] = {
    {"design places", 15,
     {At15(0, 60, 900), At15(1, 30, 30), At15(2, 30, 465), At15(3, 6360, 480)},
     {{{30, 900}, {30, 30}, {30, 465}, {6075, 465}}}, 1335},
    // The key bar's corner on the palette bar's upper left quarter: right after the palette bar.
    {"on the palette bar's upper left quarter", 15,
     {At15(0, 60, 900), At15(1, 30, 30), At15(2, 30, 465), At15(3, 60 + 1700, 900 + 190)},
     {{{30, 900}, {30, 30}, {30, 465}, {6900, 900}}}, 1335},
    // Three bars in one slot below the palette bar: three columns in the order of their numbers.
    {"three bars in one slot", 15,
     {At15(0, 60, 900), At15(1, 60, 1400), At15(2, 70, 1410), At15(3, 80, 1420)},
     {{{30, 30}, {30, 465}, {6405, 465}, {12450, 465}}}, 900},
    {"size bar hidden", 15,
     {At15(0, 60, 900), At15(1, 30, 30), At15(2, 30, 465, false), At15(3, 6360, 480)},
     {{{30, 900}, {30, 30}, {30, 465}, {30, 465}}}, 1335},
    // Far to the right of the palette bar in its row: pushed past the last column, in order.
    {"three bars far to the right", 15,
     {At15(0, 60, 900), At15(1, 100000, 900), At15(2, 100000, 900), At15(3, 100000, 900)},
     {{{30, 30}, {6900, 30}, {13275, 30}, {19320, 30}}}, 465},
    {"hidden bars are neither sorted nor moved", 15,
     {At15(0, 60, 900), At15(1, -7000, 99999, false), At15(2, 30, 465), At15(3, 99999, -5000, false)},
     {{{30, 465}, {-7000, 99999}, {30, 30}, {99999, -5000}}}, 900},
    // Places far off the dock or negative come back into it.
    {"far off and negative places", 15,
     {At15(0, 60, 900), At15(1, -32768, -32768), At15(2, 32767, 32767), At15(3, -500, 32767)},
     {{{30, 465}, {30, 30}, {2415, 900}, {30, 900}}}, 1335},

    {"design places", 12,
     {At12(0, 60, 900), At12(1, 24, 24), At12(2, 24, 456), At12(3, 6372, 456)},
     {{{24, 864}, {24, 24}, {24, 444}, {6060, 444}}}, 1284},
    {"on the palette bar's upper left quarter", 12,
     {At12(0, 60, 900), At12(1, 24, 24), At12(2, 24, 456), At12(3, 180, 960)},
     {{{24, 864}, {24, 24}, {24, 444}, {6888, 864}}}, 1284},
    {"three bars in one slot", 12,
     {At12(0, 60, 900), At12(1, 60, 1400), At12(2, 72, 1404), At12(3, 84, 1416)},
     {{{24, 24}, {24, 444}, {6396, 444}, {12432, 444}}}, 864},
    {"size bar hidden", 12,
     {At12(0, 60, 900), At12(1, 24, 24), At12(2, 24, 456, false), At12(3, 6372, 456)},
     {{{24, 864}, {24, 24}, {24, 456}, {24, 444}}}, 1284},
    {"three bars far to the right", 12,
     {At12(0, 60, 900), At12(1, 100000, 900), At12(2, 100000, 900), At12(3, 100000, 900)},
     {{{24, 24}, {6888, 24}, {13260, 24}, {19296, 24}}}, 444},
};

TEST(ToolBarArrangeTest, TableOfLayouts) {
    for (const ArrangeCase& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.tpp));
        const ToolBarLayout r = ToolBarArrange(c.in, c.tpp, c.tpp);
        for (int b = 0; b < kBarCount; ++b) {
            EXPECT_EQ(r.Bars[b].Left, c.out[b].left) << "bar " << b;
            EXPECT_EQ(r.Bars[b].Top, c.out[b].top) << "bar " << b;
            EXPECT_EQ(r.Bars[b].Width, c.in[b].Width);
            EXPECT_EQ(r.Bars[b].Shown, b == kBarJoint || c.in[b].Shown);
            // Every shown bar stands on whole pixels inside the dock.
            if (!r.Bars[b].Shown) continue;
            EXPECT_EQ(r.Bars[b].Left % c.tpp, 0) << "bar " << b;
            EXPECT_EQ(r.Bars[b].Top % c.tpp, 0) << "bar " << b;
            EXPECT_GE(r.Bars[b].Left, 2 * c.tpp);
            EXPECT_GE(r.Bars[b].Top, 2 * c.tpp);
            EXPECT_LE(r.Bars[b].Top + r.Bars[b].Height + 2 * c.tpp, r.DockHeight);
        }
        EXPECT_EQ(r.DockHeight, c.dock);
        EXPECT_EQ(r.DockHeight % c.tpp, 0);
    }
}

TEST(ToolBarArrangeTest, SlotsOfTheDesignPlaces) {
    const Bars in = {At15(0, 60, 900), At15(1, 30, 30), At15(2, 30, 465), At15(3, 6360, 480)};
    const ToolBarLayout r = ToolBarArrange(in, 15, 15);
    const std::array<int, kBarCount> rows = {4, 2, 3, 3};
    const std::array<int, kBarCount> columns = {4, 3, 3, 5};
    EXPECT_EQ(r.Row, rows);
    EXPECT_EQ(r.Column, columns);
    // The laid-out bars sort into the same rows again: an arranged layout is kept as it is.
    const ToolBarLayout again = ToolBarArrange(r.Bars, 15, 15);
    for (int b = 0; b < kBarCount; ++b) {
        EXPECT_EQ(again.Bars[b].Left, r.Bars[b].Left);
        EXPECT_EQ(again.Bars[b].Top, r.Bars[b].Top);
    }
    EXPECT_EQ(again.DockHeight, r.DockHeight);
}

TEST(ToolBarArrangeTest, BandEdgesAboveAndBelowThePaletteBar) {
    // The palette bar at 60, 900, 6825 x 390; one bar 390 high, 2340 wide, at 15 twips a pixel.
    struct Edge {
        long top;
        int row;
    };
    const Edge rows[] = {
        {900, 4}, {900 + 195, 4}, {900 + 196, 5}, {899, 3}, {900 - 390 - 60, 3}, {900 - 390 - 61, 2},
        {900 - 780 - 120, 2}, {900 - 780 - 121, 1}, {900 - 1170 - 165, 1}, {900 - 1170 - 166, 0},
        {900 + 390 + 195 + 45, 5}, {900 + 390 + 195 + 46, 6}, {900 + 390 + 585 + 90, 6},
        {900 + 390 + 585 + 91, 7}, {900 + 390 + 975 + 135, 7}, {900 + 390 + 975 + 136, 8},
    };
    for (const Edge& e : rows) {
        const Bars in = {At15(0, 60, 900), At15(1, 0, 0, false), At15(2, 0, 0, false), At15(3, 20000, e.top)};
        EXPECT_EQ(ToolBarArrange(in, 15, 15).Row[kBarKey], e.row) << "top " << e.top;
    }
    const Edge columns[] = {
        {60, 4}, {60 + 3412, 4}, {60 + 3413, 5}, {59, 3}, {60 - 2340 - 60, 3}, {60 - 2340 - 61, 2},
        {60 - 4680 - 120, 2}, {60 - 4680 - 121, 1}, {60 - 7020 - 165, 1}, {60 - 7020 - 166, 0},
        {60 + 6825 + 1170 + 45, 5}, {60 + 6825 + 1170 + 46, 6}, {60 + 6825 + 3510 + 90, 6},
        {60 + 6825 + 3510 + 91, 7}, {60 + 6825 + 5850 + 135, 7}, {60 + 6825 + 5850 + 136, 8},
    };
    for (const Edge& e : columns) {
        // In a row of its own, so that the palette bar's slot does not push it.
        const Bars in = {At15(0, 60, 900), At15(1, 0, 0, false), At15(2, 0, 0, false), At15(3, e.top, 5000)};
        EXPECT_EQ(ToolBarArrange(in, 15, 15).Column[kBarKey], e.row) << "left " << e.top;
    }
}

TEST(ToolBarArrangeTest, AClashIsSeparatedAgainInTheNextPass) {
    // Size and key bar in one slot, the main bar in the next column of that row: the key bar
    // moves into the main bar's slot, and the main bar, the lower number, keeps it.
    const long right = 60 + 6825 + 1000;   // column 5 for every bar
    const long furtherRight = 12000;   // column 6 for the main bar
    const Bars in = {At15(0, 60, 900), At15(1, furtherRight, 30), At15(2, right, 30), At15(3, right, 30)};
    const ToolBarLayout r = ToolBarArrange(in, 15, 15);
    EXPECT_EQ(r.Column[kBarScale], 5);
    EXPECT_EQ(r.Column[kBarMain], 6);
    EXPECT_EQ(r.Column[kBarKey], 7);
    EXPECT_EQ(r.Bars[kBarScale].Left, 30);
    EXPECT_EQ(r.Bars[kBarMain].Left, 30 + 6000 + 45);
    EXPECT_EQ(r.Bars[kBarKey].Left, 30 + 6000 + 45 + 6330 + 45);
}

// Every combination of columns and of rows in the palette bar's row or below it: the passes end
// with every shown bar in a slot of its own inside the grid, no two bars of a row overlap and
// every bar stands inside the dock.
TEST(ToolBarArrangeTest, EveryDropEndsInSlotsOfTheirOwn) {
    const std::vector<long> lefts = {-99999, 60 - 7020 - 166, 60 - 4680, 60 - 2340, 60, 3000, 60 + 6825 + 500,
                                     60 + 6825 + 3000, 60 + 6825 + 5000, 99999};
    const std::vector<long> tops = {900, 1400, -99999};
    for (long t1 : tops)
        for (long t2 : tops)
            for (long l1 : lefts)
                for (long l2 : lefts)
                    for (long l3 : lefts) {
                        const Bars in = {At15(0, 60, 900), At15(1, l1, t1), At15(2, l2, t2), At15(3, l3, t1)};
                        const ToolBarLayout r = ToolBarArrange(in, 15, 15);
                        for (int a = 0; a < kBarCount; ++a) {
                            ASSERT_GE(r.Column[a], 0);
                            ASSERT_LT(r.Column[a], kArrangeColumns);
                            ASSERT_GE(r.Row[a], 0);
                            ASSERT_LT(r.Row[a], kArrangeRows);
                            ASSERT_LE(r.Bars[a].Top + r.Bars[a].Height, r.DockHeight);
                            for (int b = a + 1; b < kBarCount; ++b) {
                                ASSERT_FALSE(r.Row[a] == r.Row[b] && r.Column[a] == r.Column[b])
                                    << l1 << " " << l2 << " " << l3;
                                if (r.Row[a] != r.Row[b]) continue;
                                // The bar of the lower column stands to the left, clear of the other.
                                const int first = r.Column[a] < r.Column[b] ? a : b;
                                const int second = first == a ? b : a;
                                ASSERT_LE(r.Bars[first].Left + r.Bars[first].Width + 45, r.Bars[second].Left);
                            }
                        }
                    }
}

// Places a settings file may hold for a bar, as the window takes them (an empty value, "NaN"
// and other text read as 0).
const long kHostilePlaces[] = {0, 1, 143165577, -143165577, 2147483647, -2147483647L - 1, 32767, -32768};
// Dock widths of windows held to screens 800, 1024, 1280 and 1920 pixels wide, at 15 twips a pixel.
const long kDockWidths[] = {800 * 15, 1024 * 15, 1280 * 15, 1920 * 15};

// Every shown bar with its frame inside the dock, clear of every other bar and its frame.
void ExpectInsideTheDock(const ToolBarLayout& r, long width, const std::string& what) {
    for (int a = 0; a < kBarCount; ++a) {
        const ToolBarBox& p = r.Bars[a];
        if (!p.Shown) continue;
        EXPECT_GE(p.Left, 30) << what << ": bar " << a;
        EXPECT_LE(p.Left + p.Width + 45, width) << what << ": bar " << a;
        EXPECT_GE(p.Top, 30) << what << ": bar " << a;
        EXPECT_LE(p.Top + p.Height + 30, r.DockHeight) << what << ": bar " << a;
        for (int b = a + 1; b < kBarCount; ++b) {
            const ToolBarBox& q = r.Bars[b];
            if (!q.Shown) continue;
            const bool apart = p.Left + p.Width + 45 <= q.Left || q.Left + q.Width + 45 <= p.Left ||
                               p.Top + p.Height + 45 <= q.Top || q.Top + q.Height + 45 <= p.Top;
            EXPECT_TRUE(apart) << what << ": bars " << a << " and " << b;
        }
    }
}

// The end of the longest row the arrangement lays when no dock width holds it back.
long RowsEnd(const ToolBarLayout& r) {
    long end = 0;
    for (const ToolBarBox& b : r.Bars)
        if (b.Shown) end = std::max(end, b.Left + b.Width + 45);
    return end;
}

TEST(ToolBarArrangeTest, AllFourBarsInOnePlaceAreLaidInRowsThatFitTheDock) {
    struct Case {
        long width;
        std::array<Place, kBarCount> out;   // palette, main, size, key
        long dock;
    };
    // One slot for all four: in the order of their numbers, a row 1444 pixels long.
    const Case cases[] = {
        {800 * 15, {{{30, 30}, {30, 465}, {30, 900}, {6075, 900}}}, 1335},
        {1024 * 15, {{{30, 30}, {6900, 30}, {30, 465}, {6075, 465}}}, 900},
        {1280 * 15, {{{30, 30}, {6900, 30}, {30, 465}, {6075, 465}}}, 900},
        {1920 * 15, {{{30, 30}, {6900, 30}, {13275, 30}, {19320, 30}}}, 465},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Bars in = {At15(0, 0, 0), At15(1, 0, 0), At15(2, 0, 0), At15(3, 0, 0)};
        const ToolBarLayout r = ToolBarArrange(in, 15, 15, c.width);
        for (int b = 0; b < kBarCount; ++b) {
            EXPECT_EQ(r.Bars[b].Left, c.out[b].left) << "bar " << b;
            EXPECT_EQ(r.Bars[b].Top, c.out[b].top) << "bar " << b;
        }
        EXPECT_EQ(r.DockHeight, c.dock);
    }
}

// Whatever places the settings give the bars, at both ends of the icon sizes and on every screen:
// each bar stands inside the dock, clear of the others, and the dock is as high as its rows. Rows
// that fit are the rows of the sorting, as wide docks always had them; an arrangement of bars
// that were all given one place keeps its rows at the next arrangement.
TEST(ToolBarArrangeTest, HostilePlacesEndInRowsInsideTheDock) {
    for (const long paletteWidth : {6825L, 10725L}) {
        const long paletteHeight = paletteWidth == 6825 ? 390 : 690;
        auto palette = [=](long left, long top) { return ToolBarBox{true, left, top, paletteWidth, paletteHeight}; };
        for (const long width : kDockWidths) {
            const std::string at = std::to_string(width / 15) + " px, palette " + std::to_string(paletteWidth);
            // The same place for all four.
            for (const long left : kHostilePlaces)
                for (const long top : kHostilePlaces) {
                    const std::string what = at + ", all at " + std::to_string(left) + ", " + std::to_string(top);
                    const Bars in = {palette(left, top), At15(1, left, top), At15(2, left, top), At15(3, left, top)};
                    const ToolBarLayout r = ToolBarArrange(in, 15, 15, width);
                    ExpectInsideTheDock(r, width, what);
                    const ToolBarLayout again = ToolBarArrange(r.Bars, 15, 15, width);
                    for (int b = 0; b < kBarCount; ++b) {
                        EXPECT_EQ(again.Bars[b].Left, r.Bars[b].Left) << what << ": bar " << b;
                        EXPECT_EQ(again.Bars[b].Top, r.Bars[b].Top) << what << ": bar " << b;
                    }
                }
            // Each bar a place of its own, some of them hidden.
            const long few[] = {0, 2147483647, -2147483647L - 1};
            int cases = 0;
            for (int p = 0; p < 9 * 9 * 9 * 9; ++p)
                for (int hidden = 0; hidden < 8; ++hidden) {
                    int code = p;
                    auto next = [&code, &few] {
                        const long v = few[code % 3];
                        code /= 3;
                        return v;
                    };
                    Bars in{};
                    in[0] = palette(next(), next());
                    for (int b = 1; b < kBarCount; ++b) {
                        const long left = next();
                        in[b] = At15(b, left, next(), !(hidden & (1 << (b - 1))));
                    }
                    const std::string what = at + ", places " + std::to_string(p) + ", hidden " + std::to_string(hidden);
                    const ToolBarLayout r = ToolBarArrange(in, 15, 15, width);
                    ExpectInsideTheDock(r, width, what);
                    const ToolBarLayout unbroken = ToolBarArrange(in, 15, 15);
                    if (RowsEnd(unbroken) <= width) {
                        for (int b = 0; b < kBarCount; ++b) {
                            ASSERT_EQ(r.Bars[b].Left, unbroken.Bars[b].Left) << what << ": bar " << b;
                            ASSERT_EQ(r.Bars[b].Top, unbroken.Bars[b].Top) << what << ": bar " << b;
                        }
                        ASSERT_EQ(r.DockHeight, unbroken.DockHeight) << what;
                    }
                    if (::testing::Test::HasFailure()) return;
                    ++cases;
                }
            EXPECT_EQ(cases, 6561 * 8);
        }
    }
}

TEST(ToolBarArrangeTest, MenuEntriesPutTheBarsBackAboveThePaletteBar) {
    // The design layout with the main bar hidden: shown again, it comes back to 30, 30.
    Bars bars = {At15(0, 30, 900), At15(1, 30, 30, false), At15(2, 30, 465), At15(3, 6075, 465)};
    bars = ToolBarArrange(bars, 15, 15).Bars;
    // The rows closed up: the size bar stands at the top, the palette bar below it.
    EXPECT_EQ(bars[kBarScale].Top, 30);
    EXPECT_EQ(bars[kBarJoint].Top, 465);
    MainBarShowAgain(bars, 15);
    EXPECT_TRUE(bars[kBarMain].Shown);
    EXPECT_EQ(bars[kBarMain].Top, 30 - 390 - 45);   // above the size bar, which stands higher
    ToolBarLayout r = ToolBarArrange(bars, 15, 15);
    EXPECT_EQ(r.Bars[kBarMain].Left, 30);
    EXPECT_EQ(r.Bars[kBarMain].Top, 30);
    EXPECT_EQ(r.DockHeight, 1335);

    // With the size bar below the palette bar the main bar goes just above the palette bar.
    bars = {At15(0, 30, 900), At15(1, 30, 30, false), At15(2, 30, 1500), At15(3, 6075, 465)};
    MainBarShowAgain(bars, 15);
    EXPECT_EQ(bars[kBarMain].Top, 900 - 390 - 45);

    // The size bar shown again above a main bar in its place: it takes the main bar's Top and
    // the main bar moves one row up; the arrangement closes the rows up to the design layout.
    bars = {At15(0, 30, 900), At15(1, 30, 30), At15(2, 30, 465, false), At15(3, 6075, 465)};
    ScaleBarShowAgain(bars, 15);
    EXPECT_TRUE(bars[kBarScale].Shown);
    EXPECT_EQ(bars[kBarScale].Top, 30);
    EXPECT_EQ(bars[kBarMain].Top, 30 - 390 - 45);
    r = ToolBarArrange(bars, 15, 15);
    EXPECT_EQ(r.Bars[kBarMain].Top, 30);
    EXPECT_EQ(r.Bars[kBarScale].Top, 465);
    EXPECT_EQ(r.Bars[kBarScale].Left, 30);

    // A main bar lower than the palette bar's row above: the size bar goes just above the
    // palette bar and the main bar stays.
    bars = {At15(0, 30, 900), At15(1, 30, 1400), At15(2, 0, 0, false), At15(3, 6075, 465)};
    ScaleBarShowAgain(bars, 15);
    EXPECT_EQ(bars[kBarScale].Top, 900 - 390 - 45);
    EXPECT_EQ(bars[kBarMain].Top, 1400);
}

}  // namespace
