#include "editing/chain_edit.h"

#include <algorithm>
#include <vector>

#include "catalogue/record.h"
#include "catalogue/turning.h"
#include "editing/append.h"
#include "editing/command_state.h"
#include "editing/parts_place.h"
#include "editing/edit_common.h"
#include "editing/place_run.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "rules/measurement.h"
#include "sheet/sheet_notice.h"

std::array<std::array<PartChain, 2>, 2> PartsClipboard;

namespace {

PartChain& ListOf(int slot, int circuitIndex) {
    return PartsClipboard[static_cast<size_t>(slot)][static_cast<size_t>(circuitIndex == 0 ? 0 : 1)];
}

void ClearList(PartChain& list) {
    for (auto& e : list) e.clear();
}

int ListCount(const PartChain& list) { return ChainLength(list); }

// A part code turned by angle; a code the turn tables do not know stays as it is.
int TurnedCode(int code, int angle) {
    const int t = PartsCodeTurn(code, angle);
    return t != 0 ? t : code;
}

void SetPending(int code) {
    PlaceKind = code / 100;
    PlaceDirection = (code / 10) % 10;
}

// Writes record 0 directly: the sheet's circuit, the code's digits (its end digit included),
// tier 0, at the origin.
void WriteFirstRecord(Sheet& sheet, int code) {
    sheet.CourseParts[0] = MakeRecord(sheet.CircuitType, code / 100, (code / 10) % 10, code % 10, 0, 0, 0);
}

// Moves the records from index s up to the end of the chain into the hold list of circuit index
// c (emptied first), whole, and empties them in the chain. Gives the number moved.
int HoldFrom(Sheet& sheet, int s, int c) {
    PartChain& hold = ListOf(kHoldSlot, c);
    ClearList(hold);
    int h = 0;
    for (int j = std::max(s, 0); j < kMaxParts && !RecordEmpty(sheet.CourseParts[static_cast<size_t>(j)]); ++j) {
        hold[static_cast<size_t>(h++)] = std::move(sheet.CourseParts[static_cast<size_t>(j)]);
        sheet.CourseParts[static_cast<size_t>(j)].clear();
    }
    return h;
}

}  // namespace

int ClipboardCount(int circuitIndex) { return ListCount(ListOf(kClipboardSlot, circuitIndex)); }

bool InsertModeOn() { return Korvan().tlbEditMode.Buttons("Insert").Value == 1; }

void PartsHoldReplace(int last, int circuitIndex) {
    Sheet& sheet = ActiveSheet();
    const PartChain& hold = ListOf(kHoldSlot, circuitIndex);
    if (RecordEmpty(hold[0])) return;
    const int angle = last >= 0 ? PartsTurnAngle(RecordPartCode(ChainRecord(sheet.CourseParts, last)),
                                                 RecordPartCode(hold[0]))
                                : 0;
    bool wroteFirst = false;
    std::vector<int> codes;
    for (int i = 0; i < kMaxParts && !RecordEmpty(hold[static_cast<size_t>(i)]); ++i) {
        const int index = last + 1 + i;
        if (index >= kMaxParts) break;  // no room behind a full chain; the callers keep it from here
        const int t = TurnedCode(RecordPartCode(hold[static_cast<size_t>(i)]), angle);
        SetPending(t);
        if (index == 0) {
            WriteFirstRecord(sheet, t);
            wroteFirst = true;
        } else {
            codes.push_back(t);
        }
    }
    if (!codes.empty())
        PartsPlaceRun(std::max(last + 1, 1), codes);
    else if (wroteFirst)
        CourseDataCalc();
}

void PartsInsert(bool screening) {
    Sheet& sheet = ActiveSheet();
    if (ChainLength(sheet.CourseParts) >= kMaxParts) return;  // no room: nothing changes
    ProgressShow("ﾊﾟｰﾂを挿入し配置を整理中...", true);
    const int c = CircuitSlotOf(ActiveCircuit);
    const int s = std::max(sheet.InsertIndex + 1, 0);
    const int held = HoldFrom(sheet, s, c);
    PartsPlace(false, screening);
    if (held > 0) PartsHoldReplace(s, c);
    sheet.InsertIndex += 1;
    SheetNotify(SheetNo, SheetChange::Chain, screening);
    PasteButtonCheck();
    ProgressEnd();
}

void PartsDelete(bool cut) {
    Sheet& sheet = ActiveSheet();
    const int n = ChainLength(sheet.CourseParts);
    auto& selected = sheet.PartsSelect[0];
    int first = 0;
    while (first < n && !selected[static_cast<size_t>(first)]) ++first;
    if (first >= n) return;  // nothing selected: nothing to take away

    ProgressShow(cut ? "ただいま カット 処理中..." : "ただいま 削除 処理中...", false);
    UndoSave();
    sheet.PointX = -10;
    sheet.PointY = -10;
    const int c = CircuitSlotOf(sheet.CircuitType);
    PartChain& clip = ListOf(kClipboardSlot, c);
    PartChain& hold = ListOf(kHoldSlot, c);
    if (cut) ClearList(clip);
    ClearList(hold);
    // The parts in front of the run stay; from the run's first part on, the selected parts go
    // (into the clipboard for a cut) and every other part is held, so the chain closes up
    // behind the run.
    int k = 0, h = 0;
    for (int i = first; i < n; ++i) {
        std::string& rec = sheet.CourseParts[static_cast<size_t>(i)];
        if (selected[static_cast<size_t>(i)]) {
            if (cut) clip[static_cast<size_t>(k++)] = rec.substr(0, 5);
        } else {
            hold[static_cast<size_t>(h++)] = rec.substr(0, 5);
        }
        rec.clear();
    }
    if (h > 0)
        PartsHoldReplace(first - 1, c);
    else
        CourseDataCalc();  // the shorter course is measured anew
    selected.fill(false);
    sheet.SheetChanged = true;
    SheetNotify(SheetNo, SheetChange::Chain);
    ProgressEnd();
}

void PartsCopy() {
    Sheet& sheet = ActiveSheet();
    const int c = RecordCircuitIndex(sheet.CourseParts[0]);
    PartChain& clip = ListOf(kClipboardSlot, c);
    ClearList(clip);
    const int n = ChainLength(sheet.CourseParts);
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (sheet.PartsSelect[0][static_cast<size_t>(i)])
            clip[static_cast<size_t>(k++)] = sheet.CourseParts[static_cast<size_t>(i)].substr(0, 5);
}

void PartsPaste() {
    Sheet& sheet = ActiveSheet();
    const int c = CircuitSlotOf(sheet.CircuitType);
    const PartChain& clip = ListOf(kClipboardSlot, c);
    const int m = ListCount(clip);
    if (m == 0) return;                 // nothing to paste: nothing changes
    if (!PartsRoomCheck(m)) return;     // the chain would grow past 1001 parts

    ProgressShow("ﾍﾟｰｽﾄ処理中...", false);
    UndoSave();
    const int n = ChainLength(sheet.CourseParts);
    const bool insert = InsertModeOn();
    // An insertion point past the end of this chain (left from a longer course) pastes at the end,
    // joined to the last part.
    const int s = insert ? std::clamp(sheet.InsertIndex + 1, 0, n) : n;
    const int held = insert ? HoldFrom(sheet, s, c) : 0;
    const int angle = s > 0 ? PartsTurnAngle(RecordPartCode(sheet.CourseParts[static_cast<size_t>(s - 1)]),
                                             RecordPartCode(clip[0]))
                            : 0;
    std::vector<int> codes;
    for (int i = 0; i < m; ++i) {
        const int t = TurnedCode(RecordPartCode(clip[static_cast<size_t>(i)]), angle);
        SetPending(t);
        if (s + i == 0) {
            // The first part of an empty chain keeps its heading, end digit included, so the
            // parts pasted behind it still join it.
            WriteFirstRecord(sheet, t);
            if (m == 1 && held == 0) CourseDataCalc();
        } else {
            codes.push_back(t);
        }
    }
    if (!codes.empty()) PartsPlaceRun(std::max(s, 1), codes);
    if (held > 0) PartsHoldReplace(s + m - 1, c);
    sheet.SheetChanged = true;
    SheetNotify(SheetNo, SheetChange::Chain);
    ProgressEnd();
}
