/*
 * Fills a row of buttons with the parts that may join the active course, and handles the clicks
 * and hover looks of that row, the remove button and the parts list. PaletteShow tests each kind
 * and direction with JointCheck, and SlotFill draws the matches and records them in PaletteKind
 * and PaletteDirection. pnlPartsClick reads these back to place a part. Positions, visibility and
 * bevels live in the one object from Palette(), in twips, while some pictures hang on Korvan().
 * Sizes must be set by ButtonSizeLayout before the refresh that draws and measures.
 */
#include "ui/palette.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "sheet/sheets.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "editing/append.h"
#include "editing/command_state.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "rules/joint_rules.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "ui/tool_bars.h"
#include "view/course_redraw.h"
#include "view/icons.h"
#include "view/parts_list.h"
#include "view/sheet_view.h"
#include "editing/parts_place.h"

// The icon side in twips; the button frames around it are 60 larger.
extern int PartsButtonSize;

// Parallel to PaletteDirection: slot b offers kind PaletteKind[b] in direction
// PaletteDirection[b], and SlotClear leaves 0 in both.
std::array<int, kPaletteSlots> PaletteKind{};
std::array<int, kPaletteSlots> PaletteDirection{};

namespace {

// The picture box side in pixels for a length in twips (at least one pixel).
int PixelsX(int twips) { return std::max(1, int(CLng(twips / std::max(1.0f, ScreenTwipsPerPixelX())))); }
// The inner max keeps the divisor at 1 or more, so a zero screen scale cannot divide by zero. At
// 15 twips per pixel, 480 twips give 32 pixels.
int PixelsY(int twips) { return std::max(1, int(CLng(twips / std::max(1.0f, ScreenTwipsPerPixelY())))); }

void SizePicture(PictureBox& p, int widthTwips, int heightTwips) {
    const int w = PixelsX(widthTwips), h = PixelsY(heightTwips);
    if (p.PixelWidth() != w || p.PixelHeight() != h) p.Resize(w, h);
}

// Changed is an optional callback, so it is tested first. Unlike LooksChanged, this also calls
// ControlsChanged.
void NotifyChanged() {
    if (Palette().Changed) Palette().Changed();
    ControlsChanged();
}

bool ActiveSlotInUse() { return SheetNo >= 0 && SheetNo < kMaxSheets && Sheets[static_cast<size_t>(SheetNo)].SheetUsed; }

// A sheet number out of range falls back to slot 0, so the reference is valid even with no sheet
// active. Callers that alter the course test ActiveSlotInUse first.
Sheet& Active() {
    const int s = (SheetNo >= 0 && SheetNo < kSheetSlots) ? SheetNo : 0;
    return Sheets[static_cast<size_t>(s)];
}

void SlotClear(int b) {
    PaletteState& p = Palette();
    p.pnlParts[static_cast<size_t>(b)].Cls();
    PaletteKind[static_cast<size_t>(b)] = 0;
    PaletteDirection[static_cast<size_t>(b)] = 0;
    p.pnlPartsButton[static_cast<size_t>(b)].Visible = false;
}

void SlotFill(int b, int kind, int direction) {
    PaletteState& p = Palette();
    // The icon number packs circuit, kind and direction as decimal digits: circuit 6, kind 5,
    // direction 3 gives 653. Directions must stay below 10 or they would run into the kind.
    PartIconDraw(p.pnlParts[static_cast<size_t>(b)], Active().CircuitType * 100 + kind * 10 + direction);
    PaletteKind[static_cast<size_t>(b)] = kind;
    PaletteDirection[static_cast<size_t>(b)] = direction;
    p.pnlPartsButton[static_cast<size_t>(b)].Visible = true;
}

// Kinds 2, 5 and 6 are tried in eight directions, the others in four, which makes 36 candidates
// over the six kinds.
int DirectionsOf(int kind) { return (kind == 2 || kind == 5 || kind == 6) ? 8 : 4; }

// Writes a bevel only when it differs from the wanted one; true when it did.
bool SetBevel(PanelPlace& panel, int bevel) {
    if (panel.BevelOuter == bevel) return false;
    panel.BevelOuter = bevel;
    return true;
}

// The looks change on every mouse move: only a real change reaches the bars.
void LooksChanged(bool changed) {
    if (changed && Palette().Changed) Palette().Changed();
}

// The part kinds of the list rows on each circuit (row r stands for kind r + 1).
bool RowShown(int circuit, int row) {
    // Row 3 is kind 4, the one PaletteFirstShow leaves out on circuit 6, so both agree on what
    // that circuit offers.
    if (row < 0 || row > 5) return false;
    return circuit == 1 || row != 3;
}

}  // namespace

// Sets only what does not depend on the button size; ButtonSizeLayout supplies the rest. Buttons
// and rows start hidden until something is drawn in them.
PaletteState::PaletteState() {
    pnlReMove.Left = 165;
    pnlReMove.Top = 30;
    for (auto& b : pnlPartsButton) {
        b.Top = 30;
        b.Visible = false;
    }
    for (auto& p : pnlParts) {
        p.ScaleMode = vbTwips;
        p.SetBackColor(0xC0C0C0);
    }
    for (int r = 0; r < kPartsListRows; ++r) {
        pctPartsListPlace[static_cast<size_t>(r)].Left = 30;
        pctPartsListPlace[static_cast<size_t>(r)].Visible = false;
        pctPartsListTextPlace[static_cast<size_t>(r)].Width = 720;
        pctPartsListTextPlace[static_cast<size_t>(r)].Visible = false;
        pctPartsList[static_cast<size_t>(r)].ScaleMode = vbTwips;
        pctPartsList[static_cast<size_t>(r)].SetBackColor(0xE0E0E0);
    }
}

namespace {

// The view has the palette follow the chain through these steps: it never calls a window.
const bool g_paletteSteps = (SetPaletteSteps([](int index) { PaletteShow(index); }, [] { PaletteRefresh(); }), true);

}  // namespace

// Built on the first call, so code running during static initialisation can use it whatever the
// order of the source files.
PaletteState& Palette() {
    static PaletteState state;
    return state;
}

// Created on first use and kept in Korvan(). The size given here is only a start, as
// ButtonSizeLayout fits it again when the button size changes.
PictureBox& RemovePicture() {
    auto& p = Korvan().pctRemove;
    if (!p) {
        p = std::make_shared<PictureBox>(PixelsX(PartsButtonSize), PixelsY(PartsButtonSize));
        p->SetBackColor(0xC0C0C0);
    }
    return *p;
}

PictureBox& PartsListTextPicture(int row) {
    // A row outside the list is clamped to the nearest one instead of indexing past the array.
    auto& p = Korvan().pctPartsListText[static_cast<size_t>(std::clamp(row, 0, kPartsListRows - 1))];
    if (!p) {
        p = std::make_shared<PictureBox>(PixelsX(720), PixelsY(PartsButtonSize + 60));
        p->SetBackColor(0xE0E0E0);
    }
    return *p;
}

// With an empty course there is nothing to join to, so each kind is offered once, in direction 1,
// without a JointCheck.
void PaletteFirstShow() {
    for (int b = 0; b < kPaletteSlots; ++b) SlotClear(b);
    const bool jr = Active().CircuitType == 6;
    int b = 0;
    for (int k = 1; k <= 6; ++k) {
        // The Jr circuit has no loop lane change: its button is left out, without a gap.
        if (jr && k == 4) continue;
        // The slot counter runs apart from the kind: on circuit 6, kind 5 lands in slot 3, right
        // after kind 3.
        SlotFill(b++, k, 1);
    }
    NotifyChanged();
}

// The index is a position in the chain whose part the new one would follow; -1 stands for the last
// part.
void PaletteShow(int index) {
    const PartChain& chain = Active().CourseParts;
    if (RecordEmpty(chain[0])) {
        PaletteFirstShow();
        return;
    }
    const int n = ChainLength(chain);
    const int reference = index == -1 ? n - 1 : index;
    // A reference outside the table (an insertion point left from another sheet) reads as an
    // empty record, after which nothing may follow.
    const std::string empty;
    const std::string& record = (reference >= 0 && reference < kMaxParts) ? chain[static_cast<size_t>(reference)] : empty;
    // The number in the first five characters of the record is what JointCheck compares candidates
    // with; an empty record gives 0.
    const int head = RecordEmpty(record) ? 0 : int(Val(record.substr(0, std::min<size_t>(5, record.size()))));

    // All slots are emptied first, because the new matches may be fewer and old ones would
    // otherwise stay clickable.
    for (int b = 0; b < kPaletteSlots; ++b) SlotClear(b);
    int b = 0;
    // Matches are packed from slot 0 by kind, then direction, each tested as kind * 10 +
    // direction, such as 58 for kind 5, direction 8. Once the slots are full, further matches are
    // not shown.
    for (int k = 1; k <= 6; ++k)
        for (int d = 1; d <= DirectionsOf(k); ++d)
            if (b < kPaletteSlots && JointCheck(head, k * 10 + d)) SlotFill(b++, k, d);
    NotifyChanged();
}

// Refreshes both halves: the buttons for the end of the chain, then the parts list for the active
// circuit.
void PaletteRefresh() {
    PaletteShow(-1);
    PaletteState& p = Palette();
    KorvanState& k = Korvan();
    const int circuit = ActiveCircuit;
    if (circuit != 1 && circuit != 6) {
        // No sheet was ever activated: the list keeps its icons and layout.
        PartsListShow();
        RemoveIconDraw();
        NotifyChanged();
        return;
    }
    for (int r = 0; r < kPartsListRows; ++r) {
        PictureBox& icon = p.pctPartsList[static_cast<size_t>(r)];
        const bool shown = RowShown(circuit, r);
        if (shown)
            PartIconDraw(icon, circuit * 100 + (r + 1) * 10 + 1);
        else
            icon.Cls();
        p.pctPartsListPlace[static_cast<size_t>(r)].Visible = shown;
        p.pctPartsListTextPlace[static_cast<size_t>(r)].Visible = shown;
        k.pctPartsListVisible[static_cast<size_t>(r)] = shown;
        // Called for its side effect: it creates the row's text picture if there is none yet.
        PartsListTextPicture(r);
    }
    // Must follow the loop above, since the layout finds the last visible row from the flags set
    // there.
    PartsListLayout();
    PartsListShow();
    RemoveIconDraw();
    NotifyChanged();
}

void PartsListLayout() {
    PaletteState& p = Palette();
    // Rows up to the last visible icon keep their places (the hidden Jr loop row included).
    int n = 0;
    for (int r = 0; r < kPartsListRows; ++r)
        if (p.pctPartsListPlace[static_cast<size_t>(r)].Visible) n = r + 1;
    const int h = p.pctPartsListPlace[0].Height;
    const int bar = p.PartsCountHeight;
    const int wi = p.pctPartsListPlace[0].Width;
    const int wt = p.pctPartsListTextPlace[0].Width;
    ScrollBarPlace& sb = p.vsPartsList;
    // Each row takes its height plus a 30 gap, with 30 more at the top. Six rows of 540 need 3450;
    // in a bar of 3000 the scroll bar appears with a Max of 1.
    const int need = n * (h + 30) + 30;
    if (need > bar) {
        sb.Height = std::max(0, bar - 30);
        sb.Max = int(Int(double(need - bar) / double(h + 60))) + 1;
        sb.Value = 0;
        sb.Visible = true;
        sb.Left = wi + wt + 90;
        p.PartsCountWidth = wi + wt + sb.Width + 120;
    } else {
        sb.Visible = false;
        p.PartsCountWidth = wi + wt + 90;
    }
    CourseDataCalc();
    NotifyChanged();
}

// Scrolls by whole rows. With a row height of 540 and value 1, row 0 moves to -540 and row 1 takes
// the top place at 30.
void vsPartsListChange(int value) {
    PaletteState& p = Palette();
    p.vsPartsList.Value = std::clamp(value, 0, std::max(0, p.vsPartsList.Max));
    for (int r = 0; r < kPartsListRows; ++r) {
        const int top = (30 + p.pctPartsListPlace[static_cast<size_t>(r)].Height) * (r - p.vsPartsList.Value) + 30;
        p.pctPartsListPlace[static_cast<size_t>(r)].Top = top;
        p.pctPartsListTextPlace[static_cast<size_t>(r)].Top = top;
    }
    NotifyChanged();
}

// The width of the text rows: the widest count a row shows (four digits used, four owned) in
// the rows' own font, with the right margin on both sides; never narrower than designed.
int PartsListTextWidth() {
    PictureBox& row = PartsListTextPicture(0);
    const int scaleMode = row.ScaleMode;
    // The text must be measured in twips, and the row's own scale mode is put back afterwards
    // because the picture is shared.
    row.ScaleMode = vbTwips;
    const double text = row.TextWidth("0000/0000");
    row.ScaleMode = scaleMode;
    return std::max(720, static_cast<int>(std::ceil(text)) + 2 * 60 + ScreenTwipsX);
}

// For a button size of 480 the height is 570 and the width 7230 plus tlbEditModeWidth.
void JointBarMeasure() {
    PaletteState& p = Palette();
    p.JointHeight = PartsButtonSize + 90;
    p.JointWidth = 13 * PartsButtonSize + 990 + p.tlbEditModeWidth;
}

// Applies PartsButtonSize to everything that depends on it. Frames and pictures are sized before
// PaletteRefresh, which draws into them and reads their heights.
void ButtonSizeLayout() {
    PaletteState& p = Palette();
    const int s = PartsButtonSize;
    const int textWidth = PartsListTextWidth();
    JointBarMeasure();
    p.pnlReMove.Width = p.pnlReMove.Height = s + 60;
    SizePicture(RemovePicture(), s, s);
    for (int b = 0; b < kPaletteSlots; ++b) {
        PanelPlace& button = p.pnlPartsButton[static_cast<size_t>(b)];
        button.Width = button.Height = s + 60;
        // Buttons stand edge to edge after the remove button: at size 480, slot 0 starts at 765
        // and slot 1 at 1305.
        button.Left = p.pnlReMove.Left + p.pnlReMove.Width + 60 + b * (s + 60);
        SizePicture(p.pnlParts[static_cast<size_t>(b)], s, s);
    }
    for (int r = 0; r < kPartsListRows; ++r) {
        PanelPlace& icon = p.pctPartsListPlace[static_cast<size_t>(r)];
        PanelPlace& text = p.pctPartsListTextPlace[static_cast<size_t>(r)];
        icon.Width = icon.Height = s + 60;
        // The same spacing as vsPartsListChange uses at value 0, because the icon height is s +
        // 60. Change both together.
        icon.Top = r * (s + 90) + 30;
        text.Width = textWidth;
        text.Height = s + 60;
        text.Top = icon.Top;
        text.Left = icon.Left + icon.Width + 30;
        SizePicture(p.pctPartsList[static_cast<size_t>(r)], icon.Width, icon.Height);
        SizePicture(PartsListTextPicture(r), text.Width, text.Height);
    }
    p.tlbEditModeLeft = p.pnlPartsButton[kPaletteSlots - 1].Left + s + 60;
    PaletteRefresh();
    // With no sheet open the palette is not usable: it stays hidden, the remove button off.
    bool any = false;
    for (int slot = 0; slot < kMaxSheets; ++slot) any = any || Sheets[static_cast<size_t>(slot)].SheetUsed;
    // PaletteRefresh has just made buttons visible, so they are hidden again here when no sheet is
    // in use.
    if (!any) SheetPanelCheck();
    // The palette bar's new size takes its place among the floating bars.
    ToolBarArrange();
}

// Call after sheets open or close: it looks at every sheet slot, not only the active one.
void SheetPanelCheck() {
    PaletteState& p = Palette();
    bool any = false;
    for (int s = 0; s < kMaxSheets; ++s) any = any || Sheets[static_cast<size_t>(s)].SheetUsed;
    if (!any) {
        for (auto& b : p.pnlPartsButton) b.Visible = false;
        p.pnlReMove.Enabled = false;
        NotifyChanged();
        return;
    }
    PaletteRefresh();
    p.pnlReMove.Enabled = true;
    NotifyChanged();
}

void pnlPartsClick(int index) {
    if (index < 0 || index >= kPaletteSlots || !ActiveSlotInUse()) return;
    // An empty slot has direction 0: only PlaceKind is taken over and no part is placed.
    if (PaletteDirection[static_cast<size_t>(index)] == 0) {
        PlaceKind = PaletteKind[static_cast<size_t>(index)];
        return;
    }
    // PartsEnter takes no arguments, so the choice is handed over in these two globals, which must
    // be set before the call.
    PlaceKind = PaletteKind[static_cast<size_t>(index)];
    PlaceDirection = PaletteDirection[static_cast<size_t>(index)];
    // Undo level, append or (Insert mode) insert, changed mark; a full chain changes nothing.
    PartsEnter();
    NotifyChanged();
}

// Takes away the last part of the chain, whatever the insertion point.
void pnlReMoveClick() {
    if (!ActiveSlotInUse()) return;
    Sheet& sheet = Active();
    const int n = ChainLength(sheet.CourseParts);
    // An empty course has nothing to take away: no undo level, no changed mark.
    if (n == 0) return;
    sheet.SheetChanged = true;
    // The undo level has to be saved while the part is still in the chain, or undo could not bring
    // it back.
    UndoSave();
    PasteButtonCheck();
    sheet.CourseParts[static_cast<size_t>(n - 1)].clear();
    CourseDataCalc();
    CourseRedraw(CoursePicture(SheetNo), true);
    // Offers what fits the new last part, or the first-part choice if the course is now empty. It
    // also notifies, so no further call is needed.
    PaletteShow(-1);
}

void pnlPartsDown(int index) {
    if (index < 0 || index >= kPaletteSlots) return;
    LooksChanged(SetBevel(Palette().pnlPartsButton[static_cast<size_t>(index)], kBevelInset));
}

void pnlPartsUp(int index) {
    if (index < 0 || index >= kPaletteSlots) return;
    LooksChanged(SetBevel(Palette().pnlPartsButton[static_cast<size_t>(index)], kBevelFlat));
}

// Raises the button under the pointer and flattens the rest, so at most one looks raised.
void pnlPartsMove(int index) {
    if (index < 0 || index >= kPaletteSlots) return;
    PaletteState& p = Palette();
    bool changed = false;
    // The |= form does not short-circuit, so SetBevel runs for every button even after a change
    // was found.
    for (int b = 0; b < kPaletteSlots; ++b)
        if (b != index) changed |= SetBevel(p.pnlPartsButton[static_cast<size_t>(b)], kBevelFlat);
    changed |= SetBevel(p.pnlReMove, kBevelFlat);
    changed |= SetBevel(p.pnlPartsButton[static_cast<size_t>(index)], kBevelRaised);
    LooksChanged(changed);
}

void pnlReMoveDown() { LooksChanged(SetBevel(Palette().pnlReMove, kBevelInset)); }

void pnlReMoveUp() { LooksChanged(SetBevel(Palette().pnlReMove, kBevelFlat)); }

void pnlReMoveMove() {
    PaletteState& p = Palette();
    bool changed = false;
    for (auto& b : p.pnlPartsButton) changed |= SetBevel(b, kBevelFlat);
    changed |= SetBevel(p.pnlReMove, kBevelRaised);
    LooksChanged(changed);
}

// The pointer is on the bar itself, off the buttons, so every bevel goes flat, including one left
// raised by the last move.
void pctJointMouseMove() {
    PaletteState& p = Palette();
    bool changed = false;
    for (auto& b : p.pnlPartsButton) changed |= SetBevel(b, kBevelFlat);
    changed |= SetBevel(p.pnlReMove, kBevelFlat);
    LooksChanged(changed);
}
