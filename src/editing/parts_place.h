#pragma once
// The placement of one part on the active sheet: the pure placement rules of
// catalogue/placement.h applied to the sheet's chain, the course measured, and a redraw asked
// for through the sheets' change notice. No Qt here.

// The kind digit (1..6) and direction digit (1..8) of the part the next placement appends; set
// by the palette, the key entry and the editing commands before each call of PartsPlace.
extern int PlaceKind;
extern int PlaceDirection;

// Appends the part of PlaceKind and PlaceDirection to the chain of sheet SheetNo, measures the
// course (CourseDataCalc) and, when redraw is true, raises the Chain notice (the view redraws the
// course, screening the other tiers when tierDisplay is true). Returns false, changing nothing,
// when the chain already holds 1001 parts (or the kind or direction is not a single digit); true
// when a record was written.
bool PartsPlace(bool redraw, bool tierDisplay);
