/*
 * Handles the edit mode toolbar and menu, and the key box in which parts are entered by number.
 * The mode has no variable of its own: it is whichever toolbar button is down, so code sets it
 * with EditModePress and then calls EditModeRefresh to bring menus, pointer and status panel into
 * line. Typed text goes through KeySlot to a palette slot, whose kind and direction are handed to
 * PartsEnter. Edits act on the active sheet, and most handlers first check that its slot is in
 * use.
 */
#include "ui/edit_modes.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

#include <string>
#include <vector>

#include "sheet/sheets.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "catalogue/turning.h"
#include "editing/append.h"
#include "editing/selection.h"
#include "editing/turn_change.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/hourglass.h"
#include "rules/closure.h"
#include "ui/palette.h"
#include "view/course_redraw.h"
#include "view/closure_display.h"
#include "view/sheet_view.h"
#include "editing/parts_place.h"

namespace {

const char* const kModes[] = {"Normal", "Edit", "Insert"};

bool ActiveSlotInUse() { return SheetNo >= 0 && SheetNo < kMaxSheets && Sheets[static_cast<size_t>(SheetNo)].SheetUsed; }

// Falls back to slot 0 for a number out of range, so the reference is valid even with no sheet
// active. Whether the sheet is in use is a separate question for ActiveSlotInUse.
Sheet& Active() {
    const int s = (SheetNo >= 0 && SheetNo < kSheetSlots) ? SheetNo : 0;
    return Sheets[static_cast<size_t>(s)];
}

bool ModeDown(const char* key) { return Korvan().tlbEditMode.Buttons(key).Value == 1; }

void RedrawActive() {
    if (ActiveSlotInUse()) CourseRedraw(CoursePicture(SheetNo), true);
}

// The characters of a UTF-8 text, each as its own UTF-8 sequence.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0x31 stands alone, 0xE3 starts a sequence of three. A
        // stray continuation byte counts as one character, so the loop moves on even in malformed
        // text.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end of the text is taken as far as it goes.
        if (i + len > text.size()) len = text.size() - i;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

bool OnlyBlanks(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The part kind a typed character names: 1 to 6, else 0.
int KindOf(const std::string& ch) { return (ch.size() == 1 && ch[0] >= '1' && ch[0] <= '6') ? ch[0] - '0' : 0; }

int SlotOfKind(int kind) {
    if (kind == 0) return -1;
    // The first slot of the kind wins; the wave choice in KeySlot builds on this.
    for (int b = 0; b < kPaletteSlots; ++b)
        if (PaletteKind[static_cast<size_t>(b)] == kind) return b;
    return -1;
}

int SlotOfPart(int kind, int direction) {
    for (int b = 0; b < kPaletteSlots; ++b)
        if (PaletteKind[static_cast<size_t>(b)] == kind && PaletteDirection[static_cast<size_t>(b)] == direction) return b;
    return -1;
}

// The palette slot that the typed characters name, or -1.
int KeySlot(const std::string& first, const std::string& second) {
    // The callers pass the first and the last character typed, which are the same one when a
    // single character was typed. So "2" alone on a course with parts reads as "22", while "5"
    // alone names no wave and gives -1.
    const Sheet& sheet = Active();
    const bool hasParts = !RecordEmpty(sheet.CourseParts[0]);
    const int slot = SlotOfKind(KindOf(first));
    if (first == "2" && hasParts) {
        // The curve that turns clockwise (1) or counter-clockwise (2) on screen after the part
        // the palette was built for.
        const int base = second == "1" ? 210 : second == "2" ? 260 : 0;
        if (base == 0) return -1;
        // In Insert mode the new part follows the insertion point, otherwise the last part of the
        // chain.
        const int reference = ModeDown("Insert") ? sheet.InsertIndex : ChainLength(sheet.CourseParts) - 1;
        const int refCode = (reference >= 0 && reference < kMaxParts)
                                ? RecordPartCode(sheet.CourseParts[static_cast<size_t>(reference)])
                                : 0;
        // The base curve is turned to the reference part's exit before the palette is searched. In
        // the resulting code the hundreds are the kind and the tens the direction: 213 would look
        // for kind 2, direction 1.
        const int code = PartsCodeTurn(base, PartsTurnAngle(refCode, base));
        return SlotOfPart(code / 100, code / 10 % 10);
    }
    if ((first == "5" || first == "6") && hasParts) {
        // The first or the second wave (bank) of the palette.
        if (slot < 0) return -1;
        // The second wave is expected in the slot right after the first; the checks below refuse
        // it when that slot is past the end or holds another kind.
        const int chosen = second == "1" ? slot : second == "2" ? slot + 1 : -1;
        if (chosen < 0 || chosen >= kPaletteSlots) return -1;
        return PaletteKind[static_cast<size_t>(chosen)] == KindOf(first) ? chosen : -1;
    }
    // Here the second character has no effect. On an empty course this also covers 2, 5 and 6,
    // which then take the first slot of their kind.
    return slot;
}

void KeyBoxEmpty() {
    KeyBoxState& box = Korvan().txtKey;
    box.Text.clear();
    box.SelStart = 0;
    // Setting the text directly raises no change event, so the handler is called by hand; it
    // disables the OK button.
    txtKey_Change();
}

}  // namespace

std::string EditModeNow() {
    for (const char* m : kModes)
        if (ModeDown(m)) return m;
    // With no mode button down, the mode counts as Normal.
    return "Normal";
}

void EditModePress(const std::string& key) {
    // Writes all three buttons, so pressing one releases the others.
    for (const char* m : kModes) Korvan().tlbEditMode.Buttons(m).Value = key == m ? 1 : 0;
}

void EditModeRefresh() {
    KorvanState& k = Korvan();
    Sheet& sheet = Active();
    sheet.PointX = -10;
    sheet.PointY = -10;
    k.stbInfo.Panels("INS").Text.clear();
    const std::string mode = EditModeNow();
    // Turning is offered in Edit mode alone, and there only when PartsAllSelectCheck agrees. The
    // selection must therefore be changed before this refresh, not after it.
    bool turn = false;
    if (mode == "Edit") turn = PartsAllSelectCheck();
    k.tlbEditMode.Buttons("Turn").Enabled = turn;
    k.Menu("mnuTurn").Enabled = turn;
    k.Menu("mnuEditNormal").Checked = mode == "Normal";
    k.Menu("mnuEditEdit").Checked = mode == "Edit";
    k.Menu("mnuEditInsert").Checked = mode == "Insert";
    k.MousePointer = mode == "Normal" ? kPointerDefault : kPointerCustom;
    if (mode == "Insert") k.stbInfo.Panels("INS").Text = "INS";
    // Back in Normal mode the next part follows the last one again, not the insertion point.
    if (mode == "Normal" && ActiveSlotInUse()) PaletteShow(-1);
    ControlsChanged();
}

// Switches to Edit mode and toggles the whole selection. With 2 of 5 parts selected the first
// press clears all, the next selects all 5. Row 0 decides, but both rows are written so that they
// stay equal.
void PartsAllMark() {
    EditModePress("Edit");
    Sheet& sheet = Active();
    const int n = ChainLength(sheet.CourseParts);
    bool any = false;
    for (int i = 0; i < n; ++i) any = any || sheet.PartsSelect[0][static_cast<size_t>(i)];
    for (int i = 0; i < n; ++i) {
        sheet.PartsSelect[0][static_cast<size_t>(i)] = !any;
        sheet.PartsSelect[1][static_cast<size_t>(i)] = !any;
    }
}

void tlbEditMode_ButtonClick(const std::string& key) {
    if (key == "Normal" || key == "Edit" || key == "Insert") {
        EditModePress(key);
    } else if (key == "Clear") {
        PartsAllMark();
    } else if (key == "Turn") {
        if (!ActiveSlotInUse()) return;
        PointClick = false;
        CourseTurn(45, 0);
        Active().SheetChanged = true;
    } else {
        // An unknown key leaves without a refresh or a redraw.
        return;
    }
    EditModeRefresh();
    RedrawActive();
}

void EditModeMenuClick(const std::string& key) {
    if (key != "Normal" && key != "Edit" && key != "Insert") return;
    EditModePress(key);
    EditModeRefresh();
    RedrawActive();
}

void KeyCodeEnter() {
    const std::vector<std::string> chars = Characters(Korvan().txtKey.Text);
    if (!chars.empty() && ActiveSlotInUse()) {
        // Characters between the first and the last are ignored.
        const int slot = KeySlot(chars.front(), chars.back());
        if (slot >= 0) {
            PlaceKind = PaletteKind[static_cast<size_t>(slot)];
            PlaceDirection = PaletteDirection[static_cast<size_t>(slot)];
            // Undo level, append or (Insert mode) insert, changed mark; a full chain changes
            // nothing.
            PartsEnter();
        }
    }
    // The box is emptied even when the text named no part or no sheet is in use, so the next entry
    // starts afresh.
    KeyBoxEmpty();
}

// Reverses the course so that it is run from its other end: the parts change order, and each
// record is adapted to the opposite direction.
void JointPointChange() {
    if (!ActiveSlotInUse()) return;
    Sheet& sheet = Active();
    const int n = ChainLength(sheet.CourseParts);
    if (n == 0) return;
    HourglassShow();
    // Like every other edit the exchange can be undone.
    UndoSave();
    // A copy is needed because the chain is overwritten from the front while it is read from the
    // back: of three parts, new 0 is old 2 and new 2 is old 0.
    const PartChain old = sheet.CourseParts;
    const int last = n - 1;
    for (int i = 0; i <= last; ++i) {
        std::string r = old[static_cast<size_t>(last - i)];
        // Short records are padded with zeros, so that the characters at index 3 and 4 can be read
        // and written.
        if (r.size() < 5) r.resize(5, '0');
        // The tier digit is the level at which the course enters a part: run the other way, a
        // bank is entered at the level it used to be left at.
        const int code = RecordPartCode(r);
        const int step = ClimbingBank(code) ? 1 : DescendingBank(code) ? -1 : 0;
        // A climbing bank entered at tier 0 is now entered at 1, a descending one at 1 is now
        // entered at 0. The clamp keeps the result a single digit.
        if (step != 0 && r[4] >= '0' && r[4] <= '9') r[4] = static_cast<char>(std::clamp(r[4] - '0' + step, 0, 9) + '0');
        // Swaps 0 and 1 and leaves other characters alone.
        r[3] = r[3] == '0' ? '1' : r[3] == '1' ? '0' : r[3];
        sheet.CourseParts[static_cast<size_t>(i)] = r;
    }
    CourseRedraw(CoursePicture(SheetNo), true);
    CourseEndShow();
    sheet.SheetChanged = true;
    // The reference part may be a different one after the reversal, so the palette is rebuilt for
    // it.
    PaletteShow(ModeDown("Insert") ? sheet.InsertIndex : -1);
    HourglassEnd();
    ControlsChanged();
}

// Returns true when the key is used up here and false when the box should handle it as ordinary
// typing.
bool txtKey_KeyDown(int keyCode) {
    switch (keyCode) {
    case 8:
        // Backspace edits the text while there is some; in an empty or blank box it goes to
        // pnlReMoveClick instead.
        if (!OnlyBlanks(Korvan().txtKey.Text)) return false;
        pnlReMoveClick();
        return true;
    case 13:
        KeyCodeEnter();
        return true;
    case 37:
    case 39:
        if (!ActiveSlotInUse()) return true;
        if (keyCode == 37)
            PartsChangeLeft();
        else
            PartsChangeRight();
        Active().SheetChanged = true;
        ControlsChanged();
        return true;
    default:
        return false;
    }
}

void txtKey_Change() {
    Korvan().tlbKey.Buttons("OK").Enabled = !Korvan().txtKey.Text.empty();
    ControlsChanged();
}

void KeyBoxTextSet(const std::string& text) {
    KeyBoxState& box = Korvan().txtKey;
    std::vector<std::string> chars = Characters(text);
    // The limit counts characters, not bytes, so no UTF-8 sequence is split: with a limit of 2,
    // "215" becomes "21".
    if (box.MaxLength > 0 && int(chars.size()) > box.MaxLength) chars.resize(static_cast<size_t>(box.MaxLength));
    std::string cut;
    for (const auto& c : chars) cut += c;
    // Unchanged text leaves the caret alone and raises no change.
    if (cut == box.Text) return;
    box.Text = cut;
    box.SelStart = int(chars.size());
    txtKey_Change();
}

void tlbKey_ButtonClick(const std::string& key) {
    KeyBoxState& box = Korvan().txtKey;
    if (key == "BS") {
        if (OnlyBlanks(box.Text)) {
            pnlReMoveClick();
        } else {
            std::vector<std::string> chars = Characters(box.Text);
            // From "21" this leaves "2", and from "2" nothing.
            box.Text = chars.size() >= 2 ? chars.front() : std::string();
            box.SelStart = int(Characters(box.Text).size());
            txtKey_Change();
        }
    } else if (key == "Cancel") {
        KeyBoxEmpty();
    } else if (key == "OK") {
        KeyCodeEnter();
    }
    ControlsChanged();
}

// An unknown key gives an empty text, not null, so the result can be used unchecked.
const char* EditModeToolTip(const std::string& key) {
    if (key == "Normal") return "通常操作ﾓｰﾄﾞ";
    if (key == "Edit") return "編集操作ﾓｰﾄﾞ";
    if (key == "Insert") return "挿入ﾓｰﾄﾞ";
    if (key == "Clear") return "全選択/全解除";
    if (key == "Turn") return "45°回転";
    return "";
}

const char* KeyBarToolTip(const std::string& key) {
    if (key == "BS") return "BackSpace";
    if (key == "Cancel") return "Cancel";
    if (key == "OK") return "OK";
    return "";
}
