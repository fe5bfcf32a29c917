#pragma once
// Set-up and read-back shared by the tests that edit a course through the program's state
// (the editing tests and the palette and key-entry tests): sheet 0 open and active, the edit
// state at rest, and the active chain read back as records, part codes and shapes.
#include <string>
#include <vector>

#include "sheet/sheets.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "editing/chain_edit.h"
#include "editing/selection.h"
#include "editing/turn_change.h"
#include "platform/controls.h"
#include "editing/parts_place.h"

namespace korvan_test {

// Presses one of the edit-mode buttons ("Normal", "Edit", "Insert") and lets go of the others.
inline void SetMode(const char* mode) {
    KorvanState& k = Korvan();
    for (const char* key : {"Normal", "Edit", "Insert"}) k.tlbEditMode.Buttons(key).Value = 0;
    k.tlbEditMode.Buttons(mode).Value = 1;
}

// Sheet 0 in use with the given circuit, and the active sheet.
inline void OpenSheetZero(int circuit) {
    SheetNo = 0;
    Sheets[0].SheetUsed = true;
    Sheets[0].CircuitType = circuit;
    ActiveCircuit = circuit;
}

// The editing values that live for the whole run as a new run has them: empty clipboards (they
// outlive every sheet, so that a run copied from one sheet pastes into another), no change
// cycle or pending click, no pending part.
inline void EditingStateAtStart() {
    for (auto& slot : PartsClipboard)
        for (auto& list : slot)
            for (auto& e : list) e.clear();
    ChangeCycleState = 0;
    PointClick = false;
    PlaceKind = 0;
    PlaceDirection = 0;
}

// The edit state at rest: empty clipboards, Normal mode, the edit commands off, no change
// cycle or pending click, a straight of direction 1 as the pending part.
inline void EditingAtRest() {
    EditingStateAtStart();
    KorvanState& k = Korvan();
    SetMode("Normal");
    for (const char* key : {"Undo", "Cut", "Copy", "Paste", "Delete"}) k.tlbMain.Buttons(key).Enabled = false;
    for (const char* m : {"mnuUndo", "mnuCut", "mnuCopy", "mnuPaste", "mnuDelete", "mnuTurn"}) k.Menu(m).Enabled = false;
    PlaceKind = 1;
    PlaceDirection = 1;
}

inline Sheet& Active() { return Sheets[static_cast<size_t>(SheetNo)]; }

// The part codes of the active chain.
inline std::vector<int> Codes() {
    std::vector<int> out;
    const auto& chain = Active().CourseParts;
    for (int i = 0; i < ChainLength(chain); ++i) out.push_back(RecordPartCode(chain[static_cast<size_t>(i)]));
    return out;
}

// The shapes (kind x 10 + direction, characters 2-3 of a record) of the active chain.
inline std::vector<int> Shapes() {
    std::vector<int> out;
    for (int c : Codes()) out.push_back(c / 10);
    return out;
}

// The records of the active chain.
inline std::vector<std::string> Records() {
    const auto& chain = Active().CourseParts;
    return {chain.begin(), chain.begin() + ChainLength(chain)};
}

}  // namespace korvan_test
