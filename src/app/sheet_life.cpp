#include "app/sheet_life.h"

#include "document/course_file.h"
#include "sheet/sheets.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "sheet/sheet_caption.h"
#include "sheet/sheet_notice.h"
#include "view/parts_list.h"

namespace {

bool SlotInRange(int slot) { return slot >= 0 && slot < kMaxSheets; }

}  // namespace

bool SheetNew() {
    StartAction = 0;
    int slot = -1;
    for (int i = 0; i < kMaxSheets; ++i) {
        if (!Sheets[static_cast<size_t>(i)].SheetUsed) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        MsgBox("これ以上、作業シートは開けません。", MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    Sheet& sheet = Sheets[static_cast<size_t>(slot)];
    sheet.CircuitType = ActiveCircuit;
    sheet.SheetUsed = true;
    sheet.SheetSerial = NewSheetSerial();
    sheet.FileName.clear();
    // Nothing of the slot's earlier sheet carries over into the new one: no undo level, no
    // selection, no click point, no insertion point.
    SheetEditReset(slot);

    const std::string number = Format(slot + 1, "00");
    sheet.CourseTitle = "無題 " + number;
    sheet.Caption = SheetCaptionOf(sheet.CourseTitle);
    // Its window opens here; its activation may run with the slot's old values.
    SheetNotify(slot, SheetChange::Opened);

    SheetNo = slot;
    SheetDataClear();
    sheet.SheetChanged = false;
    sheet.RoomWidth = 3.6f;
    sheet.RoomHeight = 2.7f;
    CourseDataCalc();
    return true;
}

void SheetDataClear() {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return;
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    sheet.CourseMaker.clear();
    sheet.MakingDate = 0;
    sheet.RenewalDate = 0;
    Korvan().cobRoomWidth.Text = "3.6 m";
    Korvan().cobRoomHeight.Text = "2.7 m";
    ControlsChanged();
    sheet.CourseScale = 0.1f;
    sheet.CircuitCount.fill(0);
    sheet.PartsCount.fill(0);
    sheet.PrinterOrientation = 1;
    sheet.PaperSize = 9;
    sheet.PaperWidth = 210;
    sheet.PaperHeight = 297;
    // The print quality stays as it was: no printer is asked here.
    sheet.PrintOutPage = {1, 1};
    sheet.PrintOutScale = 1;
    sheet.BlankTop = 20;
    sheet.BlankUnder = 20;
    sheet.BlankLeft = 15;
    sheet.BlankRight = 15;
    sheet.BlankHeader = 15;
    sheet.BlankFooter = 15;
    sheet.PrintOutHPosition = 0;
    sheet.PrintOutVPosition = 0;
    sheet.HeaderNumber = 0;
    sheet.FooterNumber = 0;
    sheet.HeaderLeft.clear();
    sheet.HeaderCenter.clear();
    sheet.HeaderRight.clear();
    sheet.FooterLeft.clear();
    sheet.FooterCenter.clear();
    sheet.FooterRight.clear();
    sheet.CourseParts.fill(std::string());
    PartsListShow();
}

bool SheetCloseQuery(bool all) {
    const int first = all ? 0 : SheetNo;
    const int last = all ? kMaxSheets - 1 : SheetNo;
    for (int slot = first; slot <= last; ++slot) {
        if (!SlotInRange(slot)) continue;
        Sheet& sheet = Sheets[static_cast<size_t>(slot)];
        if (!sheet.SheetUsed) continue;
        const bool hasFile = !RecordEmpty(sheet.FileName);
        std::string question;
        if (hasFile && sheet.SheetChanged)
            question = "内容が変更されています。ﾃﾞｰﾀ保存をしてから閉じますか？";
        else if (!hasFile && !RecordEmpty(sheet.CourseParts[0]))
            question = "保存されていません。ﾃﾞｰﾀ保存をしてから閉じますか？";
        else
            continue;
        const MsgAnswer answer = MsgBox(SheetCaptionName(slot) + " は、\r" + question,
                                        MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        if (answer == MsgAnswer::Cancel) return true;   // nothing closes after a Cancel
        if (answer != MsgAnswer::Yes) continue;
        // Saved as itself: a sheet in the background keeps its own room size, not the one the
        // main window's boxes show for the active sheet.
        CourseSaveSheet(slot);
        // A save that did not happen (its dialog cancelled, its write failed: the writer has
        // said why) keeps the sheet, and with it everything, open.
        if (RecordEmpty(sheet.FileName) || sheet.SheetChanged) return true;
    }
    return false;
}

void SheetClose(int slot) {
    if (!SlotInRange(slot)) return;
    Sheet& sheet = Sheets[static_cast<size_t>(slot)];
    sheet.CourseParts.fill(std::string());
    sheet.SheetUsed = false;
    SheetNotify(slot, SheetChange::Closed);
}
