#pragma once
// The edits of a sheet's chain besides the append: insert after the insertion point, delete or
// cut the selected run, copy it, and paste the clipboard at the end or after the insertion point.
// Every edit inside the chain takes the parts behind the edit point into the hold list, changes
// the chain in front of them and puts the held parts back behind it, all turned by the one angle
// that makes the first of them join the part now before them, so the chain never breaks.
#include <array>

#include "sheet/sheets.h"

// The clipboard (slot 0) and the hold list (slot 1), one of each per circuit index (0 Oval,
// 1 Jr): PartsClipboard[slot][circuit][entry]. The first blank entry ends a list. Clipboard
// entries hold the first five characters of a record; held entries whole records or their first
// five characters. The clipboard lives for the whole run and is shared by the sheets of its
// circuit.
inline constexpr int kClipboardSlot = 0;
inline constexpr int kHoldSlot = 1;
extern std::array<std::array<PartChain, 2>, 2> PartsClipboard;

// Number of entries before the first blank one in the clipboard of a circuit index.
int ClipboardCount(int circuitIndex);

// Puts the held parts of a circuit index back behind part last (the last part of the chain now,
// -1 when none is left in front of them): all turned by the angle that makes the first of them
// join part last, each placed anew through PartsPlace without a redraw.
void PartsHoldReplace(int last, int circuitIndex);

// Inserts the pending part (PlaceKind, PlaceDirection) after the sheet's insertion point and
// moves the insertion point onto it, then has the course redrawn. A chain that has no room left
// is not changed.
void PartsInsert(bool screening);

// Deletes (cut False) or cuts (cut True) the selected run of the active sheet.
void PartsDelete(bool cut);

// Copies the selected run into the clipboard of the chain's circuit.
void PartsCopy();

// Pastes the clipboard of the sheet's circuit at the end of the chain or, in Insert mode, after
// the insertion point. An empty clipboard, or a chain that would grow past 1001 parts, changes
// nothing (the latter with a message).
void PartsPaste();

// True when the tool key "Insert" of tlbEditMode is down.
bool InsertModeOn();
