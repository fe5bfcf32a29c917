#pragma once
// Small helpers shared by the editing commands. No Qt here.
#include <string>

#include "sheet/sheets.h"

// The active sheet. SheetNo is kept within the slots, so no command reads past the table.
inline Sheet& ActiveSheet() {
    const int s = (SheetNo >= 0 && SheetNo < kSheetSlots) ? SheetNo : 0;
    return Sheets[static_cast<size_t>(s)];
}

// Record i of a chain, or an empty text for an index outside 0..1000.
inline const std::string& ChainRecord(const PartChain& chain, int i) {
    static const std::string empty;
    if (i < 0 || i >= kMaxParts) return empty;
    return chain[static_cast<size_t>(i)];
}

// The clipboard and hold list index of a circuit digit: 0 for Oval (1), 1 for Jr (6).
inline int CircuitSlotOf(int circuitDigit) { return circuitDigit == 1 ? 0 : 1; }
