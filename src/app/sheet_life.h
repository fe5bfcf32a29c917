#pragma once
// The life of a sheet slot: a new empty course in the first free slot, the values of a new
// course, and the save-before-closing question.
#include <string>

// Opens a new empty sheet of circuit ActiveCircuit in the first free slot and makes it the
// active sheet. False (after its message) when all ten slots are in use.
bool SheetNew();
// Sets the active sheet to the values of a new course (the course name, file name, circuit,
// changed flag and room size stay).
void SheetDataClear();
// Asks the save-before-closing question for every sheet of the range that needs one (all ten
// slots, or only SheetNo). True when the closing is to stop: a question answered Cancel, or a
// Yes whose save did not happen.
bool SheetCloseQuery(bool all);

// Frees a slot whose window closes (its chain emptied, the slot unused) and raises Closed.
void SheetClose(int slot);
