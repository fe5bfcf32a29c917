#pragma once
// Placement: appending one part to the active sheet's chain, with its end digit, tier and
// anchor worked out from the part before it. No Qt here.
//
// Every displacement is the exit offset of the previous part code less the entry offset of the
// new code (each offset from a part's anchor to one of its joints, depending on that code
// alone), plus a few pairs that take the curve's inner radius from its outer radius and width.
#include <string>

class PictureBox;

// The kind digit (1..6) and direction digit (1..8) of the part the next placement appends; set
// by the palette, the key entry and the editing commands before each call of PartsPlace.
extern int PlaceKind;
extern int PlaceDirection;

// Appends the part of PlaceKind and PlaceDirection to the chain of sheet SheetNo, measures the
// course (CourseDataCalc) and, when redraw is true, redraws it (CourseRedraw(coursePicture,
// tierDisplay)). Returns false, changing nothing, when the chain already holds 1001 parts (or
// the kind or direction is not a single digit); true when a record was written.
bool PartsPlace(PictureBox& coursePicture, bool redraw, bool tierDisplay);

// Completes the pending record at index of the active chain (its first five characters: circuit,
// kind, direction, "00") by the placement rule of the previous record's part code. A previous
// code that is none of the 72 leaves the pending record as it is. index must be 1..1000.
void PartsPlaceAfter(int index);

// Raises the tier digit of records 0 to count - 1 of the active sheet by one; a part already on
// tier 9 stays there (the record keeps one tier digit). Nothing when count is 0 or less.
void PartsTierUp(int count);

// The placement rule that serves a previous part code, named for the smallest code it serves
// (410 -> 310, 650 -> 610, 570 -> 530, ...); 0 for a code that is none of the 72.
int PlaceRule(int previousCode);

// Where the course leaves (exit) or enters (entry) a part of the given code, measured from its
// anchor, in cm, at circuit index c (sizes of PartsSize). Both (0, 0) for a code that is none
// of the 72.
struct JointOffset {
    double x = 0;
    double y = 0;
};
JointOffset PlaceExitOffset(int partCode, int c);
JointOffset PlaceEntryOffset(int partCode, int c);

// Whether a bank code climbs one tier as laid (directions 1-4 entered by the first joint, 5-8
// entered by the second); false for every other code.
bool BankClimbs(int partCode);
bool IsBankCode(int partCode);
