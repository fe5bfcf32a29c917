/*
 * Holds the slot table and the program-wide sheet values, hands out serials and measures chains up
 * to their first blank record. ResetAllSheets repeats the start values given here, so change both
 * together.
 */
#include "sheet/sheets.h"


std::array<Sheet, kSheetSlots> Sheets;
int SheetNo = 0;
std::array<std::string, 4> RecentFileName;

int ActiveCircuit = 6;
int StartAction = 0;

long long NewSheetSerial() {
    static long long last = 0;
    return ++last;
}

bool RecordEmpty(const std::string& record) {
    return record.find_first_not_of(" \t") == std::string::npos;
}

int ChainLength(const PartChain& chain) {
    int n = 0;
    while (n < kMaxParts && !RecordEmpty(chain[static_cast<size_t>(n)])) ++n;
    return n;
}

void ResetAllSheets() {
    for (auto& s : Sheets) s = Sheet{};
    SheetNo = 0;
    RecentFileName = {};
    ActiveCircuit = 6;
    StartAction = 0;
}
