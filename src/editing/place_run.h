#pragma once
// Placing many parts at once. An edit inside the chain (insert, paste, part change, turn,
// delete and cut, the exchange of start and end) and the reading of a first-version document
// place every part from the edit point on again. Part by part, each placement scans the chain
// for its end and measures the whole course, shifting every anchor so that the course's box
// starts at the origin: quadratic in the chain's length. Here the parts are placed in one pass
// and the course is measured once, with the very records, extent, running distance and counts
// the part-by-part way gives.
//
// Why that is exact: every anchor a placement or a shift writes is a whole number of hundredths
// of a centimetre, and below 16384 cm a single-precision difference of two such anchors rounds
// back to the exact difference in hundredths. So the shifts compose to one sum, kept aside
// while the pass runs; only the part the next placement starts from is written out at once.
// A chain that leaves that range, or holds an anchor not written by the program, is placed
// part by part instead.
#include <vector>

// Places the parts of codes (part codes; kind and direction are taken, the end digit is the
// placement's) one after another at the indices first, first + 1, ... of the active chain,
// exactly as PartsPlace(picture, false, ...) called for each in turn would: PlaceKind and
// PlaceDirection end as the last part's. first must be 1 or more, with records 0 to first - 1
// in the chain. Records at first and behind it that are not blank are old parts that each
// placement replaces in turn (the course turn); a chain that is full stops the run.
void PartsPlaceRun(int first, const std::vector<int>& codes);

// The same, part by part through PartsPlace: the way the one-pass placement is checked against.
void PartsPlaceRunByPart(int first, const std::vector<int>& codes);
