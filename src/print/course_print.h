#pragma once
// The direct print job: the active sheet's course drawn part by part, tier by tier, on the
// printer or on the blank form PRINFORM, while a progress strip shows how far it has come and
// offers Cancel. No command starts it. No Qt here: the job works over a surface (what it prints
// on) and a progress interface (the picture window's strip implements it).
#include <memory>
#include <string>

#include "platform/print_target.h"

class PrinterObject;

// Written by the job: False while it runs, True once it has ended. Nothing reads it.
extern bool PrintJobDone;
// Set True by the progress strip's Cancel; the job stops after the part in progress.
extern bool PrintCancel;

// The progress strip as the job drives it.
class PrintProgress {
public:
    virtual ~PrintProgress();
    // The bar's value, 0 to 100.
    virtual void SetValue(float percent) = 0;
    // Hides the strip.
    virtual void Hide() = 0;
    // Lets the pending events run, so the Cancel button and the other windows stay alive.
    virtual void LetEventsRun() = 0;
};

// The page settings of the job's sheet, as the surface is set up with them.
struct PrintPageSetup {
    int orientation = 1;
    int paperSize = 9;
    int paperWidth = 210;    // millimetres, for the user size 256
    int paperHeight = 297;
    int quality = -4;
};

// What the job prints on.
class PrintJobSurface {
public:
    virtual ~PrintJobSurface();
    // The set-up before the first part; false ends the job with nothing printed.
    virtual bool Prepare(const PrintPageSetup& page) = 0;
    // The page in twips (the printer's whole page; a form's own size).
    virtual double PageWidthTwips() const = 0;
    virtual double PageHeightTwips() const = 0;
    // The target the parts are drawn on; nullptr ends the job with nothing printed.
    virtual PrintTarget* Target() = 0;
    // After the last part: the printer ends its document (the page is printed), the form shows.
    virtual void Finish() = 0;
    // After a cancel or a failure: the printer aborts its document, the form stays hidden.
    virtual void Abort() = 0;
};

// The printer as a job surface: orientation, paper, user size and quality set in that order
// (a refused quality is ignored, any other refusal ends the job); its page is drawn through a
// painter at the printer's own pixels.
class PrinterJobSurface : public PrintJobSurface {
public:
    explicit PrinterJobSurface(PrinterObject& printer);
    ~PrinterJobSurface() override;
    bool Prepare(const PrintPageSetup& page) override;
    double PageWidthTwips() const override;
    double PageHeightTwips() const override;
    PrintTarget* Target() override;
    void Finish() override;
    void Abort() override;

private:
    PrinterObject& printer_;
    std::unique_ptr<PrintTarget> target_;
};

// Prints the course of the active sheet (SheetNo) on a surface. targetName "Printer" draws with
// the printer's twips per pixel and places the course on the page by the sheet's margins and
// positions; "PRINFORM" draws with the screen's and starts at the form's top-left corner. Both
// draw with the screen colour set. The caller shows the strip and clears PrintCancel first.
void CoursePrint(PrintJobSurface& target, const std::string& targetName, PrintProgress& progress);

// The origin offsets of the printed course on a page (target centimetres): by the margins
// (millimetres) for position 0, centred for 1, against the far margin for 2.
float PrintOriginOffset(int position, double pageCm, float nearMarginMm, float farMarginMm, float courseCm, float scale);
