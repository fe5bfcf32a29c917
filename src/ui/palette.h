#pragma once
// The palette of the main window: the parts that may follow a part of the active sheet (up to
// twelve picture buttons), the remove button beside them, and the parts-count bar at the left
// edge with one row per part kind. Everything here is plain data (positions and sizes in
// twips, pictures as PictureBox); the bars of palette_bar.h show it.
#include <array>
#include <functional>

#include "platform/picture.h"

inline constexpr int kPaletteSlots = 12;
inline constexpr int kPartsListRows = 10;

// The part on each palette button, in button order: kind digit 1..6 and direction digit; 0 and
// 0 for a button that shows no part. Filled slots always run from slot 0 without a gap. Only
// PaletteShow and PaletteFirstShow write them.
extern std::array<int, kPaletteSlots> PaletteKind;
extern std::array<int, kPaletteSlots> PaletteDirection;

// Outer bevel of a 3-D panel: the button looks.
inline constexpr int kBevelFlat = 0;
inline constexpr int kBevelInset = 1;    // held down
inline constexpr int kBevelRaised = 2;   // under the pointer

// A control's place and state, in twips within its bar.
struct PanelPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int BevelOuter = kBevelFlat;
    bool Visible = true;
    bool Enabled = true;
};

struct ScrollBarPlace {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
    int Width = 285;
    int Height = 0;
    int Max = 0;
    int Value = 0;
};

struct PaletteState {
    PaletteState();

    // The palette bar pctJoint.
    int JointWidth = 0;
    int JointHeight = 0;
    PanelPlace pnlReMove;                                   // the remove button
    std::array<PanelPlace, kPaletteSlots> pnlPartsButton;   // the palette buttons
    std::array<PictureBox, kPaletteSlots> pnlParts;         // their pictures (S x S)
    int tlbEditModeLeft = 0;
    int tlbEditModeWidth = 0;                               // set by the window from its bar

    // The parts-count bar pctPartsCount: its height comes from the window.
    int PartsCountWidth = 0;
    int PartsCountHeight = 0;
    std::array<PanelPlace, kPartsListRows> pctPartsListPlace;      // icon column
    std::array<PictureBox, kPartsListRows> pctPartsList;           // icon pictures (S + 60 square)
    std::array<PanelPlace, kPartsListRows> pctPartsListTextPlace;  // text column (720 wide at least)
    ScrollBarPlace vsPartsList;

    // Called after every change of the state, so that the bars bring their widgets in step.
    std::function<void()> Changed;
};
PaletteState& Palette();
// The remove button's picture (Korvan().pctRemove, made on first use) and a text row's picture
// (Korvan().pctPartsListText[r], made on first use).
PictureBox& RemovePicture();
PictureBox& PartsListTextPicture(int row);

// Refills the palette for the part that the next part would follow: -1 the last part of the
// active sheet, any other value the part at that index. An empty course gets PaletteFirstShow.
void PaletteShow(int index);
// The palette of an empty course: one button per part kind of the sheet's circuit, direction 1.
void PaletteFirstShow();
// Refreshes every part picture for the active sheet: the palette, the parts-list icons and
// layout, the parts counts and the remove picture.
void PaletteRefresh();
// Sizes the parts-count bar and its scroll bar for the bar's height.
void PartsListLayout();
// Lays out the palette bar, its buttons and the list rows for PartsButtonSize.
void ButtonSizeLayout();
// The palette bar's size for PartsButtonSize and the edit-mode bar's width, as ButtonSizeLayout
// gives it: known before the first arrangement of the bars, which sorts every bar against it.
void JointBarMeasure();
// Hides the palette when no sheet is open, else refreshes it.
void SheetPanelCheck();

// The palette buttons: a click places the part of the button (appended, or inserted after the
// insertion point in Insert mode); the looks follow the mouse.
void pnlPartsClick(int index);
void pnlPartsDown(int index);
void pnlPartsMove(int index);
void pnlPartsUp(int index);
// The remove button: a click takes the last part of the active sheet away.
void pnlReMoveClick();
void pnlReMoveDown();
void pnlReMoveMove();
void pnlReMoveUp();
// The pointer over the palette bar but over no button: every button flat.
void pctJointMouseMove();
// The parts list's scroll bar moved to value.
void vsPartsListChange(int value);
