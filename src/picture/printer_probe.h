#pragma once
// The printer probes of the start: which paper sizes and print qualities the printer takes.

// Tries every paper size (1 to 41, and 256 a user size) on the current printer, errors caught,
// and puts the printer's own size back.
void PaperSizeCheck();
// Tries the print qualities -1 to -4 on the current printer, errors caught.
void PrintQualityCheck();
