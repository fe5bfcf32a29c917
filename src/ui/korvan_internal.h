#pragma once
// Helpers the files of the main window share (ui/korvan*.cpp); not for other windows.
#include <QString>

#include <string>

#include "sheet/sheets.h"
#include "ui/edit_modes.h"
#include "ui/palette.h"
#include "view/course_redraw.h"
#include "view/sheet_view.h"

namespace korvan_ui {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

inline bool ActiveSlotInUse() {
    return SheetNo >= 0 && SheetNo < kMaxSheets && Sheets[static_cast<size_t>(SheetNo)].SheetUsed;
}

inline Sheet& Active() { return Sheets[static_cast<size_t>(SheetNo < 0 || SheetNo >= kSheetSlots ? 0 : SheetNo)]; }

inline void MarkActiveChanged() {
    if (ActiveSlotInUse()) Active().SheetChanged = true;
}

// After the chain has changed: in Normal mode no redraw brings the palette up to date (Edit and
// Insert mode redraws do), so the next part would be chosen from the parts that fitted the
// course before the change.
inline void PaletteFollowEdit() {
    if (ActiveSlotInUse() && EditModeNow() == "Normal") PaletteShow(-1);
}

inline void RedrawActive() {
    if (ActiveSlotInUse()) CourseRedraw(CoursePicture(SheetNo), true);
}

}  // namespace korvan_ui
