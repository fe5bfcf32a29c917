#pragma once
// Placement: the rules that append one part to a chain, with its end digit, tier and anchor
// worked out from the part before it. Pure functions over a chain; nothing here measures or
// draws (PartsPlace, in editing/parts_place.h, places on the active sheet, measures and
// notifies). No Qt here.
//
// Every displacement is the exit offset of the previous part code less the entry offset of the
// new code (each offset from a part's anchor to one of its joints, depending on that code
// alone), plus a few pairs that take the curve's inner radius from its outer radius and width.
#include <string>

#include "sheet/sheets.h"

// Appends the part of kind (0..9) and direction (0..9) to chain, for a sheet of the circuit digit
// (a digit outside 0..9 counts as Jr, 6): the first part at the origin on tier 0, any other one
// by PartsPlaceAfter. Returns the index written, or -1, changing nothing, when the chain already
// holds 1001 parts or the kind or direction is not a single digit.
int PartsAppend(PartChain& chain, int circuitDigit, int kind, int direction);

// Completes the pending record at index of chain (its first five characters: circuit, kind,
// direction, "00") by the placement rule of the previous record's part code. A previous code that
// is none of the 72 leaves the pending record as it is. index must be 1..1000. The form without a
// chain works on the active sheet's.
void PartsPlaceAfter(PartChain& chain, int index);
void PartsPlaceAfter(int index);

// Raises the tier digit of records 0 to count - 1 of chain by one; a part already on tier 9 stays
// there (the record keeps one tier digit). Nothing when count is 0 or less. The form without a
// chain works on the active sheet's.
void PartsTierUp(PartChain& chain, int count);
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
