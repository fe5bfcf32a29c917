/*
 * Leads a newly chosen part through room check, undo level and placing, and shows progress in the
 * status bar during long edits.
 */
#include "editing/append.h"

#include "sheet/sheets.h"
#include "editing/parts_place.h"
#include "editing/chain_edit.h"
#include "editing/command_state.h"
#include "editing/edit_common.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "sheet/sheet_notice.h"

void PartsAdd(bool screening) {
    PartsPlace(true, screening);
    PasteButtonCheck();
    SheetNotify(SheetNo, SheetChange::Palette);
}

bool PartsRoomCheck(int added) {
    const int n = ChainLength(ActiveSheet().CourseParts);
    // With 1000 parts in the chain, 1 more passes and 2 are refused; zero or less passes whatever
    // the length.
    if (added <= 0 || n + added <= kMaxParts) return true;
    MsgBox(kChainFullMessage, MsgButtons::OK, MsgIcon::Exclamation);
    return false;
}

void PartsEnter() {
    if (!PartsRoomCheck(1)) return;
    // Must come before the chain changes, so that the level holds the earlier state.
    UndoSave();
    if (InsertModeOn())
        PartsInsert(true);
    else
        PartsAdd(true);
    ActiveSheet().SheetChanged = true;
}

void ProgressShow(const std::string& text, bool letEventsRun) {
    Korvan().stbInfo.Panels("INFO").Text = text;
    ControlsChanged();
    HourglassShow();
    if (letEventsRun) LetPendingEventsRun();
}

void ProgressEnd() {
    Korvan().stbInfo.Panels("INFO").Text.clear();
    ControlsChanged();
    HourglassEnd();
}
