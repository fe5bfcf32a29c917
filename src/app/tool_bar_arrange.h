#pragma once
// Packing the four floating bars of the main window into rows around the palette bar: every
// bar is sorted into a slot of a small grid by where it stands against the palette bar, bars
// that share a slot are pushed apart along their row (the lower bar number keeps the slot), and
// the rows are laid out from the top left with gaps of whole pixels. The dock takes the height
// of its rows. Plain numbers in and out, so the window only measures, calls and moves.
#include <array>

// The bars by the number the arrangement gives them.
inline constexpr int kBarJoint = 0;   // palette bar, the anchor, always shown
inline constexpr int kBarMain = 1;    // main bar
inline constexpr int kBarScale = 2;   // size bar
inline constexpr int kBarKey = 3;     // key bar
inline constexpr int kBarCount = 4;

// A bar's place and size in dock twips, and whether it is shown.
struct ToolBarBox {
    bool Shown = true;
    long Left = 0;
    long Top = 0;
    long Width = 0;
    long Height = 0;
};

struct ToolBarLayout {
    // Every bar with its new Left and Top; a hidden bar comes back as it went in.
    std::array<ToolBarBox, kBarCount> Bars{};
    // The slot each bar was given (row 0 to 8; column 0 and up, the palette bar at 4, 4); -1
    // for a hidden bar.
    std::array<int, kBarCount> Row{};
    std::array<int, kBarCount> Column{};
    long DockHeight = 0;
};

// The slot grid: nine rows and the nine columns of the sorting, with room for the bars of a row
// to be pushed past the last one (three bars at most are pushed, so three more columns do).
inline constexpr int kArrangeRows = 9;
inline constexpr int kArrangeColumns = 12;

// tx, ty: twips per screen pixel (taken as at least 1). The palette bar is always measured
// and sorted, whatever its Shown says. dockWidth: the dock's width in twips. A row of bars that
// would run past it goes on in further rows below, each bar after the first of a row only while
// it and its frame end inside the dock; a bar alone in its row stands at the row's left end
// however wide it is. 0 or less: the rows are never broken.
ToolBarLayout ToolBarArrange(const std::array<ToolBarBox, kBarCount>& bars, int tx, int ty, long dockWidth = 0);

// The menu entries that show the main bar or the size bar again put it back above the palette
// bar before the arrangement sorts it. The main bar: its Top := the palette bar's Top - its
// height - 3 pixels, or that far above the size bar when the size bar stands as high or higher.
void MainBarShowAgain(std::array<ToolBarBox, kBarCount>& bars, int ty);
// The size bar: its Top := the palette bar's Top - the main bar's height - 3 pixels; when that
// is not above the main bar, the size bar takes the main bar's Top and the main bar moves up by
// its height and 3 pixels.
void ScaleBarShowAgain(std::array<ToolBarBox, kBarCount>& bars, int ty);
