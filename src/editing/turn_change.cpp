#include "editing/turn_change.h"

#include "sheet/sheets.h"
#include "editing/parts_place.h"
#include "catalogue/record.h"
#include "catalogue/turning.h"
#include "editing/append.h"
#include "editing/chain_edit.h"
#include "editing/command_state.h"
#include "editing/edit_common.h"
#include "editing/place_run.h"
#include "editing/undo.h"
#include "rules/measurement.h"
#include "sheet/sheet_notice.h"

int ChangeCycleState = 0;

namespace {

// The direction digit of code x turned so that it enters where part p - 1 leaves. For the first
// part there is no part before it: the code stays unturned.
int FittedDirection(const Sheet& sheet, int p, int code) {
    const int before = p > 0 ? RecordPartCode(ChainRecord(sheet.CourseParts, p - 1)) : 0;
    const int t = PartsCodeTurn(code, PartsTurnAngle(before, code));
    return ((t != 0 ? t : code) / 10) % 10;
}

void SetPending(int kind, int direction) {
    PlaceKind = kind;
    PlaceDirection = direction;
}

// Takes part p away and appends the pending part in its place (right after part p - 1, or at
// the origin when p is 0). An index outside the chain only appends at its end.
// In Insert mode the parts behind are arranged and the course drawn right after, so the
// course with its old parts still behind the new one is not drawn first.
void ReplacePart(Sheet& sheet, int p) {
    if (p >= 0 && p < kMaxParts) sheet.CourseParts[static_cast<size_t>(p)].clear();
    if (InsertModeOn()) {
        PartsPlace(false, true);
        PasteButtonCheck();
        SheetNotify(SheetNo, SheetChange::Palette);
        return;
    }
    PartsAdd(true);
}

// A chain of one part: turned by angle at the origin on tier 0, its kind kept.
void TurnLonePart(Sheet& sheet, int angle) {
    std::string& rec = sheet.CourseParts[0];
    const int t = PartsCodeTurn(RecordPartCode(rec), angle);
    if (t != 0) rec = MakeRecord(RecordCircuitDigit(rec), t / 100, (t / 10) % 10, t % 10, 0, 0, 0);
    CourseDataCalc();
    SheetNotify(SheetNo, SheetChange::Chain);
    SheetNotify(SheetNo, SheetChange::Palette);
}

void PartsChange(bool right) {
    Sheet& sheet = ActiveSheet();
    const int n = ChainLength(sheet.CourseParts);
    UndoSave();
    if (n == 0) return;
    sheet.SheetChanged = true;
    if (n == 1) {
        TurnLonePart(sheet, right ? 315 : 45);
        return;
    }
    if (InsertModeOn()) {
        if (right)
            PartsTypeChangeRight(sheet.InsertIndex);
        else
            PartsTypeChangeLeft(sheet.InsertIndex);
        PartsArrangeAfterChange(true);
    } else {
        if (right)
            PartsTypeChangeRight(n - 1);
        else
            PartsTypeChangeLeft(n - 1);
    }
}

}  // namespace

void CourseTurn(int angle, int first) {
    Sheet& sheet = ActiveSheet();
    ProgressShow("ただいま45°回転中...", true);
    UndoSave();
    if (first < 0) first = 0;
    if (first < kMaxParts && !RecordEmpty(sheet.CourseParts[static_cast<size_t>(first)])) sheet.SheetChanged = true;
    // Every part from first on turned, each placed anew behind the one before it; the parts not
    // yet placed stay in the chain until their turn.
    std::vector<int> codes;
    for (int i = first; i < kMaxParts && !RecordEmpty(sheet.CourseParts[static_cast<size_t>(i)]); ++i) {
        const int code = RecordPartCode(sheet.CourseParts[static_cast<size_t>(i)]);
        const int t = PartsCodeTurn(code, angle);
        codes.push_back(t != 0 ? t : code);
    }
    if (!codes.empty()) {
        size_t from = 0;
        if (first == 0) {
            const int t = codes[0];
            SetPending(t / 100, (t / 10) % 10);
            sheet.CourseParts[0] = MakeRecord(sheet.CircuitType, t / 100, (t / 10) % 10, t % 10, 0, 0, 0);
            if (codes.size() == 1) CourseDataCalc();
            from = 1;
        }
        if (from < codes.size())
            PartsPlaceRun(std::max(first, 1), std::vector<int>(codes.begin() + static_cast<long>(from), codes.end()));
        SheetNotify(SheetNo, SheetChange::Chain);
    }
    ProgressEnd();
}

void PartsChangeRight() { PartsChange(true); }
void PartsChangeLeft() { PartsChange(false); }

void PartsTypeChangeRight(int p) {
    Sheet& sheet = ActiveSheet();
    const std::string& rec = ChainRecord(sheet.CourseParts, p);
    const int d = RecordDirection(rec);
    const bool jr = RecordCircuitDigit(rec) == 6;
    switch (RecordKind(rec)) {
    case 1:  // straight: bank of the same axis
        SetPending(6, d + 4);
        ChangeCycleState = 5;
        break;
    case 6:
        if (d >= 5)
            SetPending(6, d - 4);
        else
            SetPending(5, d + 4);
        break;
    case 5:
        if (d >= 5)
            SetPending(5, d - 4);
        else
            SetPending(jr ? 3 : 4, d);
        break;
    case 4:
        SetPending(3, d);
        break;
    case 3:  // 3-D lane change: the counter-clockwise curve
        SetPending(2, FittedDirection(sheet, p, 260));
        ChangeCycleState = 5;
        break;
    case 2:
        if (ChangeCycleState == 0 || ChangeCycleState == 6) {
            SetPending(1, FittedDirection(sheet, p, 110));
            ChangeCycleState = 7;
        } else {
            SetPending(2, FittedDirection(sheet, p, 210));
            ChangeCycleState = 6;
        }
        break;
    default:
        break;  // no part here: the pending part stays as it is
    }
    ReplacePart(sheet, p);
}

void PartsTypeChangeLeft(int p) {
    Sheet& sheet = ActiveSheet();
    const std::string& rec = ChainRecord(sheet.CourseParts, p);
    const int d = RecordDirection(rec);
    const bool jr = RecordCircuitDigit(rec) == 6;
    switch (RecordKind(rec)) {
    case 1:  // straight: the clockwise curve
        SetPending(2, FittedDirection(sheet, p, 210));
        ChangeCycleState = 0;
        break;
    case 2:
        if (ChangeCycleState == 1 || ChangeCycleState == 5) {
            SetPending(3, FittedDirection(sheet, p, 310));
            ChangeCycleState = 2;
        } else {
            SetPending(2, FittedDirection(sheet, p, 260));
            ChangeCycleState = 1;
        }
        break;
    case 3:
        SetPending(jr ? 5 : 4, d);
        ChangeCycleState = 0;
        break;
    case 4:
        SetPending(5, d);
        break;
    case 5:
        if (d <= 4)
            SetPending(5, d + 4);
        else
            SetPending(6, d - 4);
        break;
    case 6:
        if (d <= 4)
            SetPending(6, d + 4);
        else
            SetPending(1, d - 4);
        break;
    default:
        break;
    }
    ReplacePart(sheet, p);
}

void PartsArrangeAfterChange(bool screening) {
    Sheet& sheet = ActiveSheet();
    ProgressShow("ﾊﾟｰﾂを変更し配置を整理中...", true);
    const int c = CircuitSlotOf(ActiveCircuit);
    const int p = sheet.InsertIndex;
    // Hold the parts behind the changed part and put them back behind it.
    PartChain& hold = PartsClipboard[kHoldSlot][static_cast<size_t>(c)];
    for (auto& e : hold) e.clear();
    int h = 0;
    for (int j = p + 1; j >= 0 && j < kMaxParts && !RecordEmpty(sheet.CourseParts[static_cast<size_t>(j)]); ++j) {
        hold[static_cast<size_t>(h++)] = std::move(sheet.CourseParts[static_cast<size_t>(j)]);
        sheet.CourseParts[static_cast<size_t>(j)].clear();
    }
    if (h > 0) PartsHoldReplace(p, c);
    SheetNotify(SheetNo, SheetChange::Chain, screening);
    PasteButtonCheck();
    ProgressEnd();
}
