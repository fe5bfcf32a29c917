#pragma once
// The three floating bars of the picture window (tool bar, list bar, position bar): how they
// snap into rows inside the strip at the window's top, how overlaps in a row are pushed apart,
// the strip's height, the menu items that show and hide them, and the etched frame lines.
// Places are twips in the strip's coordinates. Pure computation: the window moves its widgets
// and draws the lines this module hands back. No Qt here.
#include <array>
#include <cstdint>
#include <vector>

// Bar indices, in the order of their weights 1, 2 and 4.
inline constexpr int kViewToolBar = 0;
inline constexpr int kViewListBar = 1;
inline constexpr int kViewPaintBar = 2;

struct ViewBar {
    bool Visible = false;
    float Left = 0, Top = 0;        // twips, in the strip
    float Width = 0, Height = 0;    // twips
};

using ViewBars = std::array<ViewBar, 3>;

// The designed places: tool bar row 0, position bar row 1, list bar row 2, each at the left
// 45; the strip 1365 high. The sizes are the bars' picture boxes.
ViewBars ViewBarsDesign();
inline constexpr float kViewStripDesignHeight = 1365;

// The settings values that follow the bars: a visibility flag and whole twips.
struct ViewBarSetting {
    bool Visible = false;
    int16_t Left = 0, Top = 0;
};

// Snaps the bars into rows, sets the strip's height to the rows in use and pushes overlapping
// bars of a row apart. The strip has three rows: a shown bar sorted below the last one joins it.
// Every bar, hidden ones too, first has its left held inside the strip of that width: from 0
// to where the bar ends 45 twips before the strip's right edge (and no further than a setting
// can carry); a place that is no number reads as 0. A row is then settled as it always was
// while it fits; a bar that would end past the right edge (with those 45 twips) goes on in the
// next row with the bars after it, from that row's left end, and the next row is settled with
// them. The first bar of a row always stays, so a strip at least ViewStripLeastWidth() wide
// holds every bar inside it and clear of the others. Hidden bars take a row's top when their
// row is one of the three, else a top inside the strip, but never take part in a row's
// settling.
void ViewBarsArrange(ViewBars& bars, float& stripHeight, float stripWidth);

// The narrowest strip (twips) in which the widest bar alone stands with its frame: 45 twips
// on either side of it. The window is never made narrower.
float ViewStripLeastWidth();

// The settings values of the bars after an arrangement: visibility, left and top rounded.
std::array<ViewBarSetting, 3> ViewBarSettings(const ViewBars& bars);

// The menu items of the list bar and the position bar: a checked item hides its bar; an
// unchecked one shows it one row below the bars above it. Returns the item's new check.
// (The tool bar's item only flips and shows or hides its bar.)
bool ViewListBarToggle(ViewBars& bars, bool checked);
bool ViewPaintBarToggle(ViewBars& bars, bool checked);

// A drop of bar b with its grab point landing on (x, y) of the strip.
void ViewBarMove(ViewBars& bars, int b, float x, float y, int grabX, int grabY);

// One line of the frames, in twips of the strip (onStrip) or of the bar's own picture box
// (the grip, bar index in `bar`).
struct ViewFrameLine {
    bool onStrip = true;
    int bar = -1;
    int32_t color = 0;              // 0x00BBGGRR
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline constexpr int32_t kFrameGrey = 0x808080;
inline constexpr int32_t kFrameWhite = 0xFFFFFF;

// The strip's three edge lines, then for each shown bar its eight frame lines on the strip and
// its four grip lines on its own box.
std::vector<ViewFrameLine> ViewFrameLines(const ViewBars& bars, float stripWidth, float stripHeight);
