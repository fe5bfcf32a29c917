/*
 * Appends the pending part to the active sheet's chain, measures the course and, on request,
 * announces the change.
 */
#include "editing/parts_place.h"

#include "catalogue/placement.h"
#include "rules/measurement.h"
#include "sheet/sheet_notice.h"
#include "sheet/sheets.h"

int PlaceKind = 0;
int PlaceDirection = 0;

bool PartsPlace(bool redraw, bool tierDisplay) {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return false;
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    // A full chain is neither written, nor measured, nor drawn.
    if (PartsAppend(sheet.CourseParts, sheet.CircuitType, PlaceKind, PlaceDirection) < 0) return false;
    // Measuring can shift the anchors, so it comes before the notice that has them drawn.
    CourseDataCalc();
    if (redraw) SheetNotify(SheetNo, SheetChange::Chain, tierDisplay);
    return true;
}
