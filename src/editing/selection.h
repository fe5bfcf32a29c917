#pragma once
// The hit test, the selection (Edit mode: one unbroken run of parts, the parts behind it flagged)
// and the insertion point (Insert mode). The click handler only stores the point (Sheet::PointX,
// PointY, whole cm) and sets PointClick; the step of the mode runs at the end of the redraw that
// follows. No Qt here.

// True from a left click in Edit or Insert mode until the next selection or insertion-point step
// has used it. One for the whole program.
extern bool PointClick;

// The hit box of record index of the active sheet, in cm (single precision); false for a record
// whose draw code is none of the 36.
struct HitBox {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};
bool PartsHitBox(int index, HitBox& box);

// True when the sheet's click point lies in the part's hit box (edges included) and the part is
// on an edited tier.
bool PartsHitCheck(int index);

// Selection step: toggles the parts under the click point (when there was a click), closes the
// run and flags the parts behind it; clears PointClick.
void SelectRangeSet();

// Insertion-point step: a click picks the first part in chain order under the point, or the last
// part when none is; then the parts behind the insertion point are flagged; clears PointClick.
void InsertPointSet();

// True when every part of the active sheet's chain is selected (also for an empty chain).
bool PartsAllSelectCheck();
