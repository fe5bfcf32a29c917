/*
 * Sets the enabled state of the edit commands, every change going through CommandEnable. Cut, Copy
 * and Delete are switched outright, Paste follows the clipboard count and Undo the undo depth.
 * Undo is also refreshed by a listener registered during static initialisation.
 */
#include "editing/command_state.h"

#include "sheet/sheets.h"
#include "catalogue/record.h"
#include "editing/chain_edit.h"
#include "platform/controls.h"
#include "sheet/sheet_notice.h"

void CommandEnable(const char* toolKey, const char* menuEntry, bool enabled) {
    KorvanState& k = Korvan();
    k.tlbMain.Buttons(toolKey).Enabled = enabled;
    k.Menu(menuEntry).Enabled = enabled;
    ControlsChanged();
}

void EditButtonOn() {
    CommandEnable("Cut", "mnuCut", true);
    CommandEnable("Copy", "mnuCopy", true);
    CommandEnable("Delete", "mnuDelete", true);
}

void EditButtonOff() {
    CommandEnable("Cut", "mnuCut", false);
    CommandEnable("Copy", "mnuCopy", false);
    CommandEnable("Delete", "mnuDelete", false);
}

// The count is per circuit, so the answer can change with the active sheet as well as with the
// clipboard.
void PasteButtonCheck() {
    const int c = CircuitIndex(Sheets[SheetNo].CircuitType);
    CommandEnable("Paste", "mnuPaste", ClipboardCount(c) > 0);
}

void UndoButtonCheck() {
    const int s = SheetNo >= 0 && SheetNo < kSheetSlots ? SheetNo : 0;
    CommandEnable("Undo", "mnuUndo", Sheets[static_cast<size_t>(s)].UndoDepth > 0);
}

namespace {

// The undo store of the active sheet changed: its Undo command follows.
const int g_undoListener = SheetListen([](const SheetNotice& notice) {
    // Notices from other sheets are ignored because the command shows the active sheet's depth.
    if (notice.what == SheetChange::UndoState && notice.slot == SheetNo) UndoButtonCheck();
});

}  // namespace
