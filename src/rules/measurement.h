#pragma once
// Course measurement: shifts the active chain so that its box starts at the origin, and measures
// its extent, the parts used per category and the running distance. No Qt here.
#include <array>
#include <string_view>

#include "sheet/sheets.h"

// Parts used per category (kind digit - 1; 6..9 stay 0), for the sheet measured last.
extern std::array<int, kCategories> PartsUseCount;

// Shifts every anchor of the chain of sheet SheetNo so that the smallest left and top edges of
// the part boxes are 0, stores the extent in Sheets[SheetNo].CourseWidth / CourseHeight, counts
// the parts into PartsUseCount and writes the running distance into the "RUN" panel and, while
// the slot is in use, into the sheet's RunningText and the course information dialog's label
// (lblRaning).
void CourseDataCalc();

// The box of a record: its width along X and height along Y in cm from its anchor (0, 0 for a
// draw code that is none of the 36).
struct PartExtent {
    float w = 0;
    float h = 0;
};
PartExtent PartBoxSize(std::string_view record);

// The running distance one part adds, in metres, summed over the lanes; lanesCircuit is the
// circuit index that sets the number of lanes (c + 2).
double PartRunningDistance(std::string_view record, int lanesCircuit);
