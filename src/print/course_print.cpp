/*
 * Prints the current sheet's course through an abstract job surface. A job copies the part
 * records, prepares the page, works out where the course lies on it, then draws part by part and
 * reports progress. It ends in Finish or, when the page is refused, there is no drawing surface or
 * the user cancels, in Abort. Events run between parts, so the two global flags can be read or
 * changed in the middle of a job.
 */
#include "print/course_print.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/numbers.h"
#include "platform/print_target_qt.h"
#include "platform/printer.h"
#include "print/part_print.h"
#include "sheet/sheets.h"

bool PrintJobDone = true;
// Read after each part and left set by CoursePrint: unless cleared before the next job, it stops
// that one after its first part.
bool PrintCancel = false;

PrintProgress::~PrintProgress() = default;
PrintJobSurface::~PrintJobSurface() = default;

// ---------------------------------------------------------------------------------------------
// The printer

PrinterJobSurface::PrinterJobSurface(PrinterObject& printer) : printer_(printer) {}

PrinterJobSurface::~PrinterJobSurface() = default;

bool PrinterJobSurface::Prepare(const PrintPageSetup& page) {
    printer_.ScaleMode = 3;   // pixels
    if (!printer_.SetOrientation(page.orientation)) return false;
    if (!printer_.SetPaperSize(page.paperSize)) return false;
    if (page.paperSize == vbPRPSUser) {
        // Lengths in tenths of a centimetre become printer units, 576 to the centimetre: 100 gives
        // 5760.
        if (!printer_.SetWidth(int(page.paperWidth * 57.6))) return false;
        if (!printer_.SetHeight(int(page.paperHeight * 57.6))) return false;
    }
    // A quality the printer refuses is ignored.
    (void)printer_.SetPrintQuality(page.quality);
    return true;
}

double PrinterJobSurface::PageWidthTwips() const { return printer_.Width(); }
double PrinterJobSurface::PageHeightTwips() const { return printer_.Height(); }

PrintTarget* PrinterJobSurface::Target() {
    // Created on the first request and reused; stays null while the printer has no painter.
    if (!target_)
        if (QPainter* painter = printer_.Painter()) target_ = std::make_unique<PainterPrintTarget>(*painter);
    return target_.get();
}

void PrinterJobSurface::Finish() {
    // The target draws through the printer's painter, so it goes before the document is closed.
    target_.reset();
    printer_.EndDoc();
}

void PrinterJobSurface::Abort() {
    target_.reset();
    printer_.KillDoc();
}

// ---------------------------------------------------------------------------------------------
// The job

float PrintOriginOffset(int position, double pageCm, float nearMarginMm, float farMarginMm, float courseCm, float scale) {
    // With a 21 cm page, a 1000 cm course at scale 0.01 and margins of 15 mm: centred 5.5 cm, far
    // side 9.5 cm, otherwise 1.5 cm. A course larger than the page gives a negative centred
    // offset.
    switch (position) {
    case 1: return float((pageCm - double(courseCm) * scale) / 2);
    case 2: return float(pageCm - farMarginMm / 10.0 - double(courseCm) * scale);
    default: return nearMarginMm / 10;
    }
}

namespace {

// The tier is the record's fifth character; a shorter record counts as tier 0.
int TierOf(const std::string& record) { return record.size() >= 5 ? int(Val(std::string_view(record).substr(4, 1))) : 0; }

// The end of a job that printed nothing or was cancelled: nothing half drawn is left.
void JobAbandoned(PrintJobSurface& target, PrintProgress& progress) {
    target.Abort();
    PrintJobDone = true;
    progress.Hide();
}

}  // namespace

void CoursePrint(PrintJobSurface& target, const std::string& targetName, PrintProgress& progress) {
    const Sheet& sheet = Sheets[size_t(std::clamp(SheetNo, 0, kSheetSlots - 1))];
    PrintJobDone = false;
    progress.SetValue(0);
    progress.LetEventsRun();

    // The job prints from its own copy, so edits made meanwhile do not reach the page.
    std::vector<std::string> parts;
    int highestTier = 0;
    for (const std::string& record : sheet.CourseParts) {
        if (RecordEmpty(record)) break;
        parts.push_back(record);
        highestTier = std::max(highestTier, TierOf(record));
    }
    // Decided before Prepare, so an empty course leaves the printer's settings untouched.
    if (parts.empty()) {
        PrintJobDone = true;
        progress.Hide();
        return;
    }
    const float step = 100.0f / float(parts.size());

    const PrintPageSetup page{sheet.PrinterOrientation, sheet.PaperSize, sheet.PaperWidth, sheet.PaperHeight,
                              sheet.PrintQuality};
    if (!target.Prepare(page)) return JobAbandoned(target, progress);
    const float scale = sheet.CourseScale * sheet.PrintOutScale;
    const bool printer = targetName == "Printer";
    const int screenFlag = printer ? 0 : 1;
    float xOffset = 0, yOffset = 0;
    // Only the printer gets margins and alignment; other targets draw from offset 0.
    if (printer) {
        const double pageW = target.PageWidthTwips() / 576, pageH = target.PageHeightTwips() / 576;
        xOffset = PrintOriginOffset(sheet.PrintOutHPosition, pageW, sheet.BlankLeft, sheet.BlankRight, sheet.CourseWidth, scale);
        yOffset = PrintOriginOffset(sheet.PrintOutVPosition, pageH, sheet.BlankTop, sheet.BlankUnder, sheet.CourseHeight, scale);
    }
    PrintTarget* surface = target.Target();
    if (!surface) return JobAbandoned(target, progress);

    // Tier by tier, so that higher tiers lie over lower ones; chain order within a tier.
    int count = 0;
    for (int tier = 0; tier <= highestTier; ++tier) {
        for (const std::string& record : parts) {
            // Tiers 0, 2, 0 draw as first, third, second record.
            if (TierOf(record) != tier) continue;
            PartPrintDraw(*surface, screenFlag, record, xOffset, yOffset, scale, 0);
            ++count;
            // Capped because the rounded steps may add up to slightly over 100.
            progress.SetValue(std::min(100.0f, float(count) * step));
            progress.LetEventsRun();
            // Tested right after the events ran, so a cancel during the last part still abandons
            // the job.
            if (PrintCancel) return JobAbandoned(target, progress);
        }
    }
    target.Finish();
    PrintJobDone = true;
    progress.Hide();
}
