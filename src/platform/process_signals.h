#pragma once
// How the program takes the signals the system may send it for what it does itself.

// Set first thing in main, before any file is written. A write past a file-size limit
// (ulimit -f) sends SIGXFSZ, which by default ends the program on the spot, with every unsaved
// sheet; ignored, the write fails with EFBIG instead ("File too large"), and the writer keeps
// the old file and tells the user as it does for a full disk.
void ProgramSignalsSet();
