#include "document/course_file.h"

#include <cctype>

#include <algorithm>
#include <cmath>

#include "document/course_document.h"
#include "document/old_course_document.h"
#include "document/settings.h"
#include "sheet/sheets.h"
#include "document/trim.h"
#include "catalogue/placement.h"
#include "editing/place_run.h"
#include "catalogue/record.h"
#include "editing/command_state.h"
#include "editing/scale_list.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "rules/measurement.h"
#include "sheet/sheet_caption.h"
#include "sheet/sheet_notice.h"
#include "editing/parts_place.h"

namespace {

void LetEventsRun() { LetPendingEventsRun(); }

bool SlotInUse(int slot) { return slot >= 0 && slot < kMaxSheets && Sheets[static_cast<size_t>(slot)].SheetUsed; }

void Notice(const std::string& text) { MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation); }

const char* kWrongFormat = "このﾌｧｲﾙは､ ﾃﾞｰﾀ形式が違うものと判断されます｡\rﾌｧｲﾙを開けません｡";

void DamagedNotice(const std::string& path, const std::string& reason) {
    Notice(FileNameOnly(path) + " は､ 壊れているため開けません｡\r" + reason);
}

// Reads the file; a file that cannot be read, or is far larger than any document, is reported.
bool ReadDocument(const std::string& path, DocumentText& doc) {
    std::string error;
    bool tooLarge = false;
    if (DocumentTextRead(path, doc, error, tooLarge)) return true;
    if (tooLarge) DamagedNotice(path, error);
    else Notice(FileNameOnly(path) + " を読み込めません｡\r" + error);
    return false;
}

// The window steps that follow the values read into the active sheet: the caption, the room
// boxes with the scale list, the scale fitted into the list and chosen in the scale box.
void ApplyWindowSteps(const CourseReadReport& report) {
    Sheet& s = Sheets[static_cast<size_t>(SheetNo)];
    KorvanState& k = Korvan();
    if (report.titleRead) SheetCaptionSet(SheetNo, SheetCaptionOf(s.CourseTitle));
    if (report.roomWidthRead) k.cobRoomWidth.Text = Format(s.RoomWidth, "##0.0") + " m";
    if (report.roomHeightRead) k.cobRoomHeight.Text = Format(s.RoomHeight, "##0.0") + " m";
    // The scale list made for the room brings the sheet's scale into it; a scale the document
    // gives is held to that list by the document's own rule instead (one matching no entry
    // becomes the largest), as it is read after the room.
    const float scaleRead = s.CourseScale;
    if (report.roomWidthRead || report.roomHeightRead) ScaleListSet();
    if (report.scaleRead) {
        s.CourseScale = scaleRead;
        if (s.CourseScale < ScaleList[kScaleEntries - 1] || s.CourseScale > ScaleList[0]) s.CourseScale = ScaleList[0];
        const std::string wanted = Format(s.CourseScale, "0.00000");
        int entry = 0;
        for (int i = 0; i < kScaleEntries; ++i) {
            if (Format(ScaleList[static_cast<size_t>(i)], "0.00000") == wanted) {
                entry = i;
                break;
            }
        }
        // As a choice made in the scale box: the sheet takes the entry's scale.
        s.CourseScale = ScaleList[static_cast<size_t>(entry)];
        k.cobScale.ListIndex = entry;
        if (entry < static_cast<int>(k.cobScale.List.size())) k.cobScale.Text = k.cobScale.List[static_cast<size_t>(entry)];
        ScaleListSet();
    }
    ControlsChanged();
}

// Takes over a sheet that was read aside into the active slot, keeping what the slot's
// window and editing engine own.
void TakeOver(const Sheet& read) {
    Sheets[static_cast<size_t>(SheetNo)] = read;
}

// The end of every successful read.
void ReadDone(const std::string& path, const CourseReadReport& report) {
    Sheet& s = Sheets[static_cast<size_t>(SheetNo)];
    ActiveCircuit = s.CircuitType;
    s.FileName = path;
    // The course read replaces the sheet's: nothing of the one before is left to undo, to cut
    // or to insert after.
    SheetEditReset(SheetNo);
    UndoButtonCheck();
    EditButtonOff();
    LetEventsRun();
    SheetNotify(SheetNo, SheetChange::Read);
    s.SheetChanged = false;
    std::string leftOut = CourseLeftOutMessage(report);
    if (!leftOut.empty()) Notice(FileNameOnly(path) + " の読み込みで､ " + leftOut);
}

// Reads an older document whose lines are at hand.
void OldCourseApply(const std::string& path, const DocumentText& doc, const std::string& versionText) {
    std::string damage = OldCourseDocumentDamage(doc.lines);
    if (!damage.empty()) {
        DamagedNotice(path, damage);
        return;
    }
    Sheet read = Sheets[static_cast<size_t>(SheetNo)];
    CourseReadReport report;
    OldCourseDocumentParse(doc.lines, versionText, read, report);
    TakeOver(read);
    ApplyWindowSteps(report);
    if (versionText == "1.00") OldPartsConvert();
    LetEventsRun();
    CourseDataCalc();
    ReadDone(path, report);
}

}  // namespace

bool DocumentTextRead(const std::string& path, DocumentText& doc, std::string& error, bool& tooLarge,
                      FileTarget target) {
    tooLarge = false;
    auto bytes = ReadFileBytes(path, &error, kCourseMaxFileBytes, &tooLarge, target);
    if (!bytes) return false;
    doc.endsWithLineEnd = bytes->empty() || bytes->back() == '\n' || bytes->back() == '\r';
    doc.lines = SplitLines(*bytes);
    for (auto& line : doc.lines) line = Cp932ToUtf8(line);
    return true;
}

// The last three characters of a file's name in capitals: file endings compare without case,
// so "course.kvl" is a course document like "COURSE.KVL".
std::string CourseFileEnding(const std::string& path) {
    std::string name = FileNameOnly(path);
    if (name.size() < 3) return {};
    std::string ext = name.substr(name.size() - 3);
    for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return ext;
}

std::string CaseFreePattern(const std::string& ending) {
    std::string patterns;
    const size_t n = ending.size();
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        std::string e = ending;
        for (size_t i = 0; i < n; ++i)
            if (mask & (1u << i)) e[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(e[i])));
        if (!patterns.empty()) patterns += ' ';
        patterns += "*." + e;
    }
    return patterns;
}

bool CourseExtensionAccepted(const std::string& path) {
    const std::string ext = CourseFileEnding(path);
    return ext == "KVL" || ext == "KVX";
}

bool CourseWriteSheet(int slot, const std::string& path) {
    if (!SlotInUse(slot)) return false;
    Sheet& s = Sheets[static_cast<size_t>(slot)];
    // What the windows hold for the sheet (the room the room boxes show for the active sheet)
    // goes into it first; a sheet in the background keeps its own room.
    SheetNotify(slot, SheetChange::Saving);
    const double roomWidth = Val(CStr(s.RoomWidth));
    const double roomHeight = Val(CStr(s.RoomHeight));
    TextFileResult result;
    CourseDates dates;
    {
        Hourglass wait;
        LetEventsRun();
        dates = CourseWriteDates(s.MakingDate, path, DateSerialNow());
        result = WriteTextLines(path, CourseDocumentLines(s, roomWidth, roomHeight, dates));
    }
    if (!result.ok) {
        Notice(FileNameOnly(path) + " を保存できません｡\r" + result.error);
        return false;
    }
    // The making date is the date of the first save and stays with the document.
    if (s.MakingDate == 0) s.MakingDate = dates.making;
    s.FileName = path;
    RecentFileAdd(path);
    RecentFileMenuSet();
    s.SheetChanged = false;
    return true;
}

void CourseWrite(const std::string& path) { CourseWriteSheet(SheetNo, path); }

void CourseLineRead(const std::string& line) {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return;
    CourseReadReport report;
    CourseLineApply(Sheets[static_cast<size_t>(SheetNo)], line, 0, report);
    ApplyWindowSteps(report);
}

namespace {

// What a course file must pass before it is read: an active sheet slot, the file in its place
// (else the person is told) and an extension of a course document.
bool CourseFileReadable(const std::string& path) {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return false;
    if (!FileExists(path)) {
        Notice(FileNameOnly(path) + " が見つかりません｡");
        return false;
    }
    return CourseExtensionAccepted(path);
}

}  // namespace

void CourseLoad(const std::string& path) {
    if (!CourseFileReadable(path)) return;
    DocumentText doc;
    {
        Hourglass wait;
        LetEventsRun();
        if (!ReadDocument(path, doc)) return;
    }
    std::string versionText;
    double version = 0;
    if (doc.lines.empty() || !CourseHeaderParse(doc.lines[0], &versionText, &version)) {
        Notice(kWrongFormat);
        return;
    }
    if (version < kCourseVersion - 1e-9) {
        Hourglass wait;
        OldCourseApply(path, doc, versionText);
        return;
    }
    if (version > kCourseVersion + 1e-9) {
        std::string question = "このﾃﾞｰﾀは､Ver." + versionText + " にて作られたものです。\r" +
                               "ご使用の Korvane Track Drafterix for Win32 は､Ver." + kCourseVersionText +
                               " の為、\r正しく表示できない場合が有ります。ご了承ください。\r\r"
                               "ﾃﾞｰﾀの読み込みを続けますか？";
        if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return;
    }
    Hourglass wait;
    std::string damage = CourseDocumentDamage(doc.lines, doc.endsWithLineEnd);
    if (!damage.empty()) {
        DamagedNotice(path, damage);
        return;
    }
    Sheet read = Sheets[static_cast<size_t>(SheetNo)];
    CourseReadReport report;
    CourseDocumentParse(doc.lines, read, report);
    TakeOver(read);
    ApplyWindowSteps(report);
    ReadDone(path, report);
}

void OldCourseLoad(const std::string& path) {
    if (!CourseFileReadable(path)) return;
    Hourglass wait;
    DocumentText doc;
    if (!ReadDocument(path, doc)) return;
    std::string versionText;
    if (doc.lines.empty() || !CourseHeaderParse(doc.lines[0], &versionText, nullptr)) {
        Notice(kWrongFormat);
        return;
    }
    OldCourseApply(path, doc, versionText);
}

namespace {

// The first record of an old course that runs backwards, written directly instead of placed.
std::string ReversedFirstRecord(const OldPart& part) {
    std::string record = "1";
    record += std::to_string(part.kind);
    record += std::to_string(part.direction);
    record += "10";
    record += "00000.00";
    record += "00000.00";
    return record;
}

}  // namespace

void OldPartsConvert() {
    Sheet& s = Sheets[static_cast<size_t>(SheetNo)];
    bool reversed = false;
    const std::vector<OldPart> parts = OldPartsFromChain(s.CourseParts, &reversed);
    for (auto& record : s.CourseParts) record.clear();
    // Placed in one pass from the second part to the one before the last, the last with the
    // drawing; a part of a kind or direction beyond one digit keeps the part-by-part way, whose
    // placement refuses it.
    const bool digits = std::all_of(parts.begin(), parts.end(), [](const OldPart& p) {
        return p.kind >= 0 && p.kind <= 9 && p.direction >= 0 && p.direction <= 9;
    });
    if (digits && parts.size() > 2) {
        PlaceKind = parts[0].kind;
        PlaceDirection = parts[0].direction;
        if (reversed)
            s.CourseParts[0] = ReversedFirstRecord(parts[0]);
        else
            PartsPlace(false, true);
        std::vector<int> codes;
        for (size_t i = 1; i + 1 < parts.size(); ++i) codes.push_back(parts[i].kind * 100 + parts[i].direction * 10);
        PartsPlaceRun(1, codes);
        PlaceKind = parts.back().kind;
        PlaceDirection = parts.back().direction;
        PartsPlace(true, true);
        return;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        PlaceKind = parts[i].kind;
        PlaceDirection = parts[i].direction;
        if (i == 0 && reversed) {
            s.CourseParts[0] = ReversedFirstRecord(parts[i]);
        } else {
            const bool last = i + 1 == parts.size();
            PartsPlace(last, true);
        }
    }
}

bool CourseSaveSheet(int slot) {
    if (!SlotInUse(slot)) return false;
    const std::string& path = Sheets[static_cast<size_t>(slot)].FileName;
    // A first-version document is read only: it is saved under a new name in the current format.
    const bool firstVersion = CourseFileEnding(path) == "KVX";
    if (!Trim(path).empty() && !firstVersion) return CourseWriteSheet(slot, path);
    return CourseSaveAsSheet(slot);
}

bool CourseSave() { return CourseSaveSheet(SheetNo); }

bool CourseSaveAsSheet(int slot) {
    if (!SlotInUse(slot)) return false;
    FileDialogRequest request;
    request.title = "名前を付けて保存";
    request.filter = "Korvane Track Drafterix (*.KVL)";
    request.save = true;
    std::string path = Trim(FileDialog(request));
    if (path.empty()) return false;
    // A name typed without any extension gets the course document's own, so that the file is
    // listed by the open dialog and read back as a course.
    if (FileNameOnly(path).find('.') == std::string::npos) path += ".KVL";
    if (FileExists(path)) {
        std::string question = FileNameOnly(path) + "\rは､存在します｡\r上書きしますか?";
        if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return false;
    }
    return CourseWriteSheet(slot, path);
}

bool CourseSaveAs() { return CourseSaveAsSheet(SheetNo); }
