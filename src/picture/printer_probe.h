#pragma once
// The printer probes of the start: which paper sizes and print qualities the printer takes.
#include <array>

// Entry n (1 to 41) for paper number n, entry 42 for the user size 256; entry n (1 to 4) of the
// qualities for quality -n. True where the printer took the value.
extern std::array<bool, 43> PaperSizeEnable;
extern std::array<bool, 5> PrintQualityEnable;

// Tries every paper size (1 to 41, and 256 a user size) on the current printer, errors caught,
// and puts the printer's own size back.
void PaperSizeCheck();
// Tries the print qualities -1 to -4 on the current printer, errors caught.
void PrintQualityCheck();
