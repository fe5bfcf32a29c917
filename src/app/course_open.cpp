/*
 * Loads a course document picked in the dialog or taken from the recent list. The dialog route
 * first claims a fresh slot through SheetNew; the recent route reuses the active sheet, so unsaved
 * changes are settled before CourseLoad runs.
 */
#include "app/course_open.h"

#include "app/sheet_life.h"
#include "app/startup.h"
#include "document/course_file.h"
#include "document/settings.h"
#include "document/trim.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "sheet/sheets.h"

namespace {

bool SlotInUse(int slot) { return slot >= 0 && slot < kMaxSheets && Sheets[static_cast<size_t>(slot)].SheetUsed; }

}  // namespace

void CourseOpen() {
    FileDialogRequest request;
    request.title = "ファイルを開く";
    request.filter = "Korvane Track Drafterix (" + CaseFreePattern("kvl") + ");;Korvane Track Drafterix Ver.1.00 (" +
                     CaseFreePattern("kvx") + ")";
    const std::string path = FileDialog(request);
    if (!Trim(path).empty()) {
        StartOpenFlag = false;
        if (!SheetNew()) return;
        CourseLoad(path);
        return;
    }
    // A cancelled dialog lands here; if the start dialog asked for it, an empty sheet is opened
    // instead.
    if (StartOpenFlag) {
        ActiveCircuit = 6;
        SheetNew();
        StartOpenFlag = false;
    }
}

void RecentFileOpen(int n) {
    if (n < 1 || n > 4) return;
    const std::string path = RecentFileName[static_cast<size_t>(n - 1)];
    if (Trim(path).empty() || !SlotInUse(SheetNo)) return;
    // True from SheetCloseQuery means stop, so the active sheet is kept.
    if (Sheets[static_cast<size_t>(SheetNo)].SheetChanged && SheetCloseQuery(false)) return;
    if (!FileExists(path)) {
        MsgBox(FileNameOnly(path) + " が見つかりません｡", MsgButtons::OK, MsgIcon::Exclamation);
        RecentFileMenuSet();
        return;
    }
    CourseLoad(path);
}
