#pragma once
// The printer probes of the start: which paper sizes and print qualities the printer takes.
// The page setup offers only those. Run once by the start procedure; a printer changed later
// does not change the tables.
#include <array>

// Entry n (1 to 41): the printer took paper number n; entry 42: it took the user size 256.
// Entry 0 is not used.
extern std::array<bool, 43> PaperSizeEnable;
// Entry n (1 to 4): the printer took print quality -n. Entry 0 is not used.
extern std::array<bool, 5> PrintQualityEnable;

// Tries every paper number 1 to 41 and the user size on the printer, each refusal noted, and
// puts the printer's own paper back (a refusal of that leaves the table as it is).
void PaperSizeCheck();
// Tries the print qualities -1 to -4, each refusal noted; the printer keeps the last quality it
// took (its own when it takes none).
void PrintQualityCheck();
