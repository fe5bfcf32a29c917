#include "picture/picture_data.h"

#include <cmath>
#include <cstdio>

#include "document/course_file.h"
#include "picture/page_render.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/hourglass.h"
#include "platform/controls.h"
#include "platform/date_time.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/temp_folder.h"
#include "platform/textfile.h"

int PictureFileCount = 0;

namespace {

Sheet& Slot(int n) { return Sheets[static_cast<size_t>(n)]; }

// Replaces the value of the line with the given key, leaving the line where it stands.
void ReplaceValue(std::vector<std::string>& lines, const std::string& key, const std::string& value) {
    for (std::string& line : lines) {
        if (line.compare(0, key.size(), key) == 0) {
            line = key + value;
            return;
        }
    }
}

void WriteFailed(const std::string& path, const std::string& reason) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Without a temporary folder there is no path and so no name to give: the reason says why.
    const std::string file = name.empty() ? "画像ﾃﾞｰﾀ ﾌｧｲﾙ" : "画像ﾃﾞｰﾀ ﾌｧｲﾙ " + name + " ";
    MsgBox(file + "を書き込めません｡" + (reason.empty() ? "" : "\r" + reason), MsgButtons::OK, MsgIcon::Exclamation);
}

// The "INFO" panel says a picture is being made, and gets its text back afterwards.
class BusyPanel {
public:
    explicit BusyPanel(bool show) : show_(show) {
        if (!show_) return;
        kept_ = Korvan().stbInfo.Panels("INFO").Text;
        Korvan().stbInfo.Panels("INFO").Text = kPictureBusyText;
        ControlsChanged();
        LetPendingEventsRun();
    }
    ~BusyPanel() {
        if (!show_) return;
        Korvan().stbInfo.Panels("INFO").Text = kept_;
        ControlsChanged();
    }
    BusyPanel(const BusyPanel&) = delete;
    BusyPanel& operator=(const BusyPanel&) = delete;
private:
    bool show_;
    std::string kept_;
};

}  // namespace

std::string PictureDataFileName(const std::string& number) { return "~KVL" + number + ".TMP"; }

std::string PictureFilePath(const std::string& fileName) {
    const std::string folder = ProgramTempFolder();
    return folder.empty() ? std::string() : JoinPath(folder, fileName);
}

CourseDates PictureWriteDates(double makingDate, double now) {
    if (makingDate != 0) return {makingDate, now};
    return {now, 0};
}

std::string PrintedNumber(double value) {
    std::string digits = CStr(static_cast<float>(std::fabs(value)));
    if (digits.compare(0, 2, "0.") == 0) digits.erase(0, 1);
    return (value < 0 ? "-" : " ") + digits + " ";
}

std::vector<std::string> PictureDataLines(const Sheet& sheet, const CourseDates& dates, const PictureSingles& singles) {
    std::vector<std::string> lines = CourseDocumentLines(sheet, sheet.RoomWidth, sheet.RoomHeight, dates);
    // The room is the slot's own, a single-precision value; two values print as bare numbers.
    ReplaceValue(lines, "Room Width = ", CStr(sheet.RoomWidth));
    ReplaceValue(lines, "Room Height = ", CStr(sheet.RoomHeight));
    ReplaceValue(lines, "Editing Scale = ", PrintedNumber(sheet.CourseScale));
    ReplaceValue(lines, "Print Out Page 2 = ", PrintedNumber(sheet.PrintOutPage[1]));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "[ Course Data ]") {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i),
                         {"Display Scale = " + CStr(singles.zoom), "Print Scale = " + CStr(singles.printScale),
                          "View Color = " + std::to_string(singles.viewColor)});
            break;
        }
    }
    return lines;
}

PicturePrinterAsk PictureLineApply(Sheet& slot, PictureSingles& singles, const std::string& line,
                                   CourseReadReport& report) {
    const size_t eq = line.find('=');
    const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
    const std::string value = key.size() + 2 <= line.size() ? line.substr(key.size() + 2) : std::string();
    PicturePrinterAsk ask;
    if (key == "Display Scale " || key == "Print Scale ") {
        float f = 0;
        if (CourseSingle(value, f)) (key == "Display Scale " ? singles.zoom : singles.printScale) = PageScaleHeld(f);
        else report.leftOut.push_back(line);
        return ask;
    }
    if (key == "View Color ") {
        int n = 0;
        if (CourseInt16(value, n)) singles.viewColor = n;
        else report.leftOut.push_back(line);
        return ask;
    }
    const size_t leftOut = report.leftOut.size();
    CourseLineApply(slot, line, 0, report);
    if (report.leftOut.size() != leftOut) return ask;   // nothing stored: nothing to ask
    ask.orientation = key == "Printer Orientation ";
    ask.paperSize = key == "Paper Size ";
    ask.userPage = key == "Paper Height " && slot.PaperSize == vbPRPSUser;
    ask.quality = key == "Print Quality ";
    return ask;
}

namespace {

// What a line asked of the printer, with the slot's values as that line left them.
struct PrinterStep {
    PicturePrinterAsk ask;
    int orientation = 0, paperSize = 0, paperWidth = 0, paperHeight = 0, quality = 0;
};

PrinterStep PrinterStepOf(const PicturePrinterAsk& ask, const Sheet& slot) {
    return {ask, slot.PrinterOrientation, slot.PaperSize, slot.PaperWidth, slot.PaperHeight, slot.PrintQuality};
}

// The printer follows the picture; a setting it refuses leaves it as it was, and the page
// itself is always worked out from the slot.
void PrinterFollow(const PrinterStep& step) {
    PrinterObject& printer = Printer();
    if (step.ask.orientation) printer.SetOrientation(step.orientation);
    if (step.ask.paperSize) printer.SetPaperSize(step.paperSize);
    if (step.ask.userPage) {
        printer.SetWidth(CLng(step.paperWidth * 57.6));
        printer.SetHeight(CLng(step.paperHeight * 57.6));
    }
    if (step.ask.quality) printer.SetPrintQuality(step.quality);
}

bool AsksPrinter(const PicturePrinterAsk& ask) { return ask.orientation || ask.paperSize || ask.userPage || ask.quality; }

void ReadFailed(const std::string& path, const std::string& reason) {
    MsgBox("画像ﾃﾞｰﾀ ﾌｧｲﾙ " + FileNameOnly(path) + " を読み込めません｡" + (reason.empty() ? "" : "\r" + reason),
           MsgButtons::OK, MsgIcon::Exclamation);
}

// The lines of a picture data file that can be read: the file there, of a document's size, with
// the header of a course document and whole. Else false, reason saying why.
bool PictureDataText(const std::string& path, std::vector<std::string>& lines, std::string& reason) {
    DocumentText doc;
    bool tooLarge = false;
    if (path.empty()) {
        reason = kNoTempFolderText;
        return false;
    }
    if (!DocumentTextRead(path, doc, reason, tooLarge, FileTarget::PrivateFile)) return false;
    if (doc.lines.empty() || !CourseHeaderParse(doc.lines[0], nullptr, nullptr)) {
        reason = "ﾃﾞｰﾀ形式が違います｡";
        return false;
    }
    reason = CourseDocumentDamage(doc.lines, doc.endsWithLineEnd);
    if (!reason.empty()) return false;
    lines = std::move(doc.lines);
    return true;
}

}  // namespace

void PictureDataLineRead(const std::string& line) {
    Sheet& slot = Slot(kPageSlot);
    PictureSingles singles{PreviewZoom, PrintScale, ViewColor};
    CourseReadReport report;
    const PicturePrinterAsk ask = PictureLineApply(slot, singles, line, report);
    PreviewZoom = singles.zoom;
    PrintScale = singles.printScale;
    ViewColor = singles.viewColor;
    PrinterFollow(PrinterStepOf(ask, slot));
    PositionKeysSet("L", slot.PrintOutHPosition);
    PositionKeysSet("T", slot.PrintOutVPosition);
}

bool PictureDataLoad(const std::string& path) {
    Hourglass busy;
    LetPendingEventsRun();
    std::vector<std::string> lines;
    std::string reason;
    if (!PictureDataText(path, lines, reason)) {
        ReadFailed(path, reason);
        return false;
    }
    // Read aside and taken over whole: the picture shown keeps every value it was read with
    // until another has been read.
    Sheet read = Slot(kPageSlot);
    for (auto& record : read.CourseParts) record.clear();
    PictureSingles singles{PreviewZoom, PrintScale, ViewColor};
    std::vector<PrinterStep> printerSteps;
    CourseReadReport report;
    for (size_t i = 1; i < lines.size(); ++i) {
        const PicturePrinterAsk ask = PictureLineApply(read, singles, lines[i], report);
        if (AsksPrinter(ask)) printerSteps.push_back(PrinterStepOf(ask, read));
    }
    Slot(kPageSlot) = std::move(read);
    PreviewZoom = singles.zoom;
    PrintScale = singles.printScale;
    ViewColor = singles.viewColor;
    for (const PrinterStep& step : printerSteps) PrinterFollow(step);
    const Sheet& slot = Slot(kPageSlot);
    PositionKeysSet("L", slot.PrintOutHPosition);
    PositionKeysSet("T", slot.PrintOutVPosition);
    PaperViewSize();
    ColorKeysSet(ViewColor);
    PictureWindowChanged();
    LetPendingEventsRun();
    return true;
}

bool PictureDataWrite(const std::string& path, int n, bool newEntry) {
    if (n < 0 || n >= kSheetSlots) return false;
    Hourglass busy;
    LetPendingEventsRun();
    BusyPanel panel(newEntry);
    const Sheet& sheet = Slot(n);
    const double now = ClockNow();
    const auto lines = PictureDataLines(sheet, PictureWriteDates(sheet.MakingDate, now),
                                        {PreviewZoom, PrintScale, ViewColor});
    const TextFileResult written = path.empty() ? TextFileResult{false, kNoTempFolderText}
                                                : WriteTextLines(path, lines, FileTarget::PrivateFile);
    if (!written.ok) {
        WriteFailed(path, written.error);
        return false;
    }
    if (newEntry) {
        // The history box's first use loads the window, so the picture is shown with the keys
        // the window starts from.
        PictureWindowLoad();
        PictureHistory& history = PictureHistoryModel();
        history.AddNewest(PictureTitle(sheet.Caption, now), PictureLinkEntry(PictureFileCount, n, true),
                          sheet.SheetSerial);
        // The picture shown before was written back before its values gave way to the new one's.
        const int before = history.Shown();
        history.SetShown(-1);
        history.Choose(0);
        if (history.Shown() != 0) {
            // The new file could not be read back (the load said so): slot 10 still holds the
            // picture shown before, and the history stays on it.
            history.SetShown(before);
            history.SetCurrent(before);
        }
        history.SetChecked(history.Current());
        PictureWindowChanged();
    }
    return true;
}

std::string PictureNew(int slot) {
    if (slot < 0 || slot >= kMaxSheets || !Slot(slot).SheetUsed) return {};
    if (PictureFileCount >= kPictureMaxNumber) {
        MsgBox("画像ﾃﾞｰﾀは 1 回の起動で " + std::to_string(kPictureMaxNumber) +
                   " 個までしか作れません｡\rﾌﾟﾛｸﾞﾗﾑを起動し直してください｡",
               MsgButtons::OK, MsgIcon::Exclamation);
        return {};
    }
    // The picture shown keeps its edits: its file is rewritten while the window's values are
    // still its own.
    if (!PictureShownSaveBack()) return {};
    const int number = PictureFileCount + 1;
    const std::string path = PictureFilePath(PictureDataFileName(Format(number, "0000")));
    const PictureSingles kept{PreviewZoom, PrintScale, ViewColor};
    const int keptCount = PictureFileCount;
    PictureFileCount = number;
    PreviewZoom = 1;
    PrintScale = Slot(slot).PrintOutScale;
    ViewColor = 0;
    const auto restore = [&kept] {
        PreviewZoom = kept.zoom;
        PrintScale = kept.printScale;
        ViewColor = kept.viewColor;
    };
    if (!PictureDataWrite(path, slot, true)) {
        PictureFileCount = keptCount;
        restore();
        return {};
    }
    // Written and entered but not read back: the picture still shown keeps its own values.
    if (PictureHistoryModel().Shown() != 0) restore();
    return path;
}
