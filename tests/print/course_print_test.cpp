// The direct print job on a recording surface and on the printer writing its page into a file:
// progress, tiers, origins, cancel, set-up failures and the working copy.
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFile>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

#include "print/course_print.h"
#include "print_support.h"
#include "sheet/sheets.h"

namespace print_test {
namespace {

// A surface that records what the job asks of it.
class RecordingSurface : public PrintJobSurface {
public:
    // The page is kept and the call counted even when the answer is a refusal, so a test can still
    // see what the job asked for.
    bool Prepare(const PrintPageSetup& p) override {
        page = p;
        ++prepared;
        return prepareOk;
    }
    double PageWidthTwips() const override { return widthTwips; }
    double PageHeightTwips() const override { return heightTwips; }
    PrintTarget* Target() override { return &target; }
    void Finish() override { ++finished; }
    void Abort() override { ++aborted; }

    RecordingPrintTarget target;
    PrintPageSetup page;
    bool prepareOk = true;
    // An A4 page at 1440 twips to the inch. Tests that compute positions in centimetres set their
    // own size.
    double widthTwips = 11906, heightTwips = 16838;
    int prepared = 0, finished = 0, aborted = 0;
};

class RecordingProgress : public PrintProgress {
public:
    // The value is recorded before the hook runs, and the hook runs inside the job's own call.
    // That lets a test cancel or edit in the middle of a print without a second thread.
    void SetValue(float percent) override {
        values.push_back(percent);
        if (onValue) onValue(percent);
    }
    void Hide() override { ++hidden; }
    void LetEventsRun() override { ++eventRuns; }

    std::vector<float> values;
    int hidden = 0;
    int eventRuns = 0;
    std::function<void(float)> onValue;
};

// The job works on globals: the sheet number, the sheets, the cancel flag and the done flag. They
// are set before each test and put back after it, so a cancelled job or an edited sheet cannot
// leak into the next. The index in sheet() must stay equal to SheetNo, or the tests would fill one
// sheet and print another.
class CoursePrintTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        LoadShipped();
        ResetAllSheets();
        SheetNo = 2;
        PrintCancel = false;
        PrintJobDone = true;
    }
    void TearDown() override {
        ResetAllSheets();
        PrintCancel = false;
        PrintJobDone = true;
        PrintFixture::TearDown();
    }
    static Sheet& sheet() { return Sheets[2]; }
    // Fills the slots from 0 up and leaves later ones as they are; the reset in SetUp is what
    // makes them empty.
    static void SetCourse(const std::vector<std::string>& records) {
        for (size_t i = 0; i < records.size(); ++i) sheet().CourseParts[i] = records[i];
    }
    // The primitives of records drawn one after another as the job draws them.
    static std::vector<Call> Expected(const std::vector<std::string>& records, float x, float y, float scale,
                                      int screenFlag) {
        std::vector<Call> out;
        for (const std::string& r : records) {
            // Colour flag 0 selects the first colour set. The calls are appended in the order of
            // the records, so comparing the result with a surface's calls checks the drawing order
            // as well as the shapes.
            const auto calls = Draw(r, x, y, scale, 0, screenFlag);
            out.insert(out.end(), calls.begin(), calls.end());
        }
        return out;
    }
};

TEST_F(CoursePrintTest, AnEmptySheetDrawsNothingAndEndsTheJob) {
    RecordingSurface surface;
    RecordingProgress progress;
    CoursePrint(surface, "Printer", progress);
    EXPECT_TRUE(surface.target.calls.empty());
    // With no parts the surface is never prepared, so there is nothing to finish or abort. The
    // progress still gets its opening 0 and is hidden.
    EXPECT_EQ(surface.prepared, 0);
    EXPECT_EQ(surface.finished + surface.aborted, 0);
    EXPECT_TRUE(PrintJobDone);
    EXPECT_EQ(progress.hidden, 1);
    EXPECT_EQ(progress.values, std::vector<float>{0});
}

TEST_F(CoursePrintTest, FourPartsStepTheProgressByAQuarterAndLetEventsRunAfterEach) {
    const std::vector<std::string> course{Record(1, 11, 0, 0), Record(1, 11, 54, 0), Record(1, 21, 108, 0),
                                          Record(1, 61, 0, 60)};
    SetCourse(course);
    sheet().CourseScale = 0.1f;
    RecordingSurface surface;
    RecordingProgress progress;
    // Stays true only if PrintJobDone is false at every progress value. SetUp leaves that flag
    // true, so the job has to clear it before it reports the opening 0.
    bool doneWhileRunning = true;
    progress.onValue = [&](float) { doneWhileRunning = doneWhileRunning && !PrintJobDone; };
    CoursePrint(surface, "PRINFORM", progress);
    // Four parts make steps of 100 / 4 = 25 after the opening 0. That is five values, and events
    // run once for each of them.
    EXPECT_EQ(progress.values, (std::vector<float>{0, 25, 50, 75, 100}));
    EXPECT_EQ(progress.eventRuns, 5);
    EXPECT_TRUE(doneWhileRunning);
    EXPECT_TRUE(PrintJobDone);
    EXPECT_EQ(progress.hidden, 1);
    EXPECT_EQ(surface.finished, 1);
    EXPECT_EQ(surface.aborted, 0);
    // The form: the screen's twips per pixel, the screen colours, the course at the corner.
    EXPECT_EQ(surface.target.calls, Expected(course, 0, 0, 0.1f, 1));
}

TEST_F(CoursePrintTest, HigherTiersAreDrawnAfterLowerOnes) {
    // The last argument of Record is the tier: a and c are on 2, b and d on 0. The expected order
    // b, d, a, c shows that parts of one tier keep their order in the course.
    const std::string a = Record(1, 11, 0, 0, 0, 2), b = Record(1, 61, 54, 0, 0, 0), c = Record(1, 11, 102, 0, 1, 2),
                      d = Record(1, 12, 150, 0, 0, 0);
    SetCourse({a, b, c, d});
    sheet().CourseScale = 0.2f;
    sheet().PrintOutScale = 0.5f;
    RecordingSurface surface;
    RecordingProgress progress;
    CoursePrint(surface, "PRINFORM", progress);
    // The drawing scale is the product of the sheet's two scales: 0.2 x 0.5 = 0.1.
    EXPECT_EQ(surface.target.calls, Expected({b, d, a, c}, 0, 0, 0.1f, 1));
    EXPECT_EQ(progress.values.back(), 100);
}

TEST_F(CoursePrintTest, OriginOnThePrinterPageFollowsMarginsAndPositions) {
    // A 15 mm left margin at position 0: the course origin 1.5 cm from the left edge; a 20 mm top
    // margin: 2 cm from the top.
    EXPECT_FLOAT_EQ(PrintOriginOffset(0, 21, 15, 15, 300, 0.05f), 1.5f);
    // Position 1: a course 300 cm wide at scale 0.05 (15 cm) on a 21 cm page starts at 3 cm.
    EXPECT_NEAR(PrintOriginOffset(1, 21, 15, 15, 300, 0.05f), 3, 1e-5);
    // Position 2: against the far margin.
    EXPECT_NEAR(PrintOriginOffset(2, 21, 15, 10, 300, 0.05f), 21 - 1 - 15, 1e-5);

    SetCourse({Record(1, 11, 0, 0)});
    sheet().CourseScale = 0.05f;
    sheet().CourseWidth = 300;
    sheet().CourseHeight = 100;
    // At scale 0.05 the course takes 15 x 5 cm of the page. Centred across, it starts at (21 - 15)
    // / 2 = 3 cm; against the bottom with a 2 cm margin, at 29.7 - 2 - 5 = 22.7 cm.
    for (auto [h, v, wantX, wantY] : {std::tuple{0, 0, 1.5f, 2.0f}, std::tuple{1, 2, 3.0f, 29.7f - 2 - 5}}) {
        sheet().PrintOutHPosition = h;
        sheet().PrintOutVPosition = v;
        RecordingSurface surface;
        // The print conversions count 576 twips to the centimetre, so the page is given in the
        // same unit. At 2 twips a pixel that makes 288 pixels to the centimetre: an origin of 1.5
        // cm is expected at pixel 432.
        surface.widthTwips = 21 * 576;
        surface.heightTwips = 29.7 * 576;
        RecordingProgress progress;
        CoursePrint(surface, "Printer", progress);
        ASSERT_FALSE(surface.target.calls.empty());
        // The straight's first corner, on the printer's 2 twips a pixel.
        EXPECT_NEAR(surface.target.calls[0].x1, std::round(wantX * 288), 1) << h;
        EXPECT_NEAR(surface.target.calls[0].y1, std::round(wantY * 288), 1) << v;
    }
}

TEST_F(CoursePrintTest, TheSheetsPageSettingsSetUpTheSurface) {
    SetCourse({Record(1, 11)});
    // The values all differ, so two settings swapped on their way to the surface would show.
    sheet().PrinterOrientation = 2;
    sheet().PaperSize = 256;
    sheet().PaperWidth = 200;
    sheet().PaperHeight = 300;
    sheet().PrintQuality = -2;
    RecordingSurface surface;
    RecordingProgress progress;
    CoursePrint(surface, "Printer", progress);
    EXPECT_EQ(surface.page.orientation, 2);
    EXPECT_EQ(surface.page.paperSize, 256);
    EXPECT_EQ(surface.page.paperWidth, 200);
    EXPECT_EQ(surface.page.paperHeight, 300);
    EXPECT_EQ(surface.page.quality, -2);

    // A set-up the surface refuses prints nothing and still ends the job.
    RecordingSurface refusing;
    refusing.prepareOk = false;
    RecordingProgress p2;
    CoursePrint(refusing, "Printer", p2);
    EXPECT_TRUE(refusing.target.calls.empty());
    // A failed Prepare is still followed by Abort, so a surface must accept Abort when no document
    // was begun.
    EXPECT_EQ(refusing.aborted, 1);
    EXPECT_EQ(refusing.finished, 0);
    EXPECT_TRUE(PrintJobDone);
    EXPECT_EQ(p2.hidden, 1);
}

TEST_F(CoursePrintTest, ACancelStopsAfterThePartInProgressAndAbortsTheDocument) {
    const std::vector<std::string> course{Record(1, 11, 0, 0), Record(1, 12, 60, 0), Record(1, 13, 120, 0),
                                          Record(1, 14, 180, 0)};
    SetCourse(course);
    RecordingSurface surface;
    RecordingProgress progress;
    // The value 50 comes after the second of four parts is drawn, so the flag set here is seen
    // before the third. Only two parts reach the surface, and 75 is never reported.
    progress.onValue = [](float v) {
        if (v >= 50) PrintCancel = true;   // the Cancel button, pressed while the second part prints
    };
    CoursePrint(surface, "PRINFORM", progress);
    // No scale is set in this test; the 0.1 is what a reset sheet gives.
    EXPECT_EQ(surface.target.calls, Expected({course[0], course[1]}, 0, 0, 0.1f, 1));
    EXPECT_EQ(surface.aborted, 1);
    EXPECT_EQ(surface.finished, 0);
    EXPECT_TRUE(PrintJobDone);
    EXPECT_EQ(progress.hidden, 1);
    EXPECT_EQ(progress.values, (std::vector<float>{0, 25, 50}));
}

TEST_F(CoursePrintTest, TheJobPrintsFromItsOwnCopy) {
    const std::vector<std::string> course{Record(1, 11, 0, 0), Record(1, 12, 60, 0)};
    SetCourse(course);
    RecordingSurface surface;
    RecordingProgress progress;
    // The first value above 0 is 50, reported when the second part is still to be drawn. Changing
    // that part and adding a third must both go unnoticed, so the contents and the number of parts
    // are fixed before drawing starts.
    progress.onValue = [](float v) {
        if (v > 0) {   // an edit made while the job lets events run
            Sheets[2].CourseParts[1] = Record(1, 61, 5, 5);
            Sheets[2].CourseParts[2] = Record(1, 61, 9, 9);
        }
    };
    CoursePrint(surface, "PRINFORM", progress);
    EXPECT_EQ(surface.target.calls, Expected(course, 0, 0, 0.1f, 1));
}

TEST_F(CoursePrintTest, OnTheFileWritingPrinterAWholeJobEndsItsDocument) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One printer serves all four jobs, so its counters add up: a cancelled or refused job must
    // leave DocumentsEnded at 1, and the last job brings it to 2. Each surface has its own block
    // and is gone before the counters are read.
    PrinterObject printer;
    const QString path = dir.filePath("course.pdf");
    printer.SetOutputFile(path.toStdString());
    SetCourse({Record(1, 11, 0, 0), Record(1, 21, 48, 0), Record(1, 33, 0, 60)});
    {
        PrinterJobSurface surface(printer);
        RecordingProgress progress;
        CoursePrint(surface, "Printer", progress);
        EXPECT_TRUE(PrintJobDone);
    }
    EXPECT_EQ(printer.DocumentsEnded, 1);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_GT(QFileInfo(path).size(), 0);

    // Cancelled: the document is aborted, never ended, and leaves no file.
    ASSERT_TRUE(QFile::remove(path));
    {
        PrinterJobSurface surface(printer);
        RecordingProgress progress;
        progress.onValue = [](float v) {
            if (v > 0) PrintCancel = true;
        };
        CoursePrint(surface, "Printer", progress);
    }
    EXPECT_EQ(printer.DocumentsEnded, 1);
    EXPECT_EQ(printer.DocumentsAborted, 1);
    // The first job's file was removed above, so a file found here could only come from the
    // cancelled job.
    EXPECT_FALSE(QFileInfo::exists(path));

    // A paper the printer refuses ends the job before any document is begun.
    PrintCancel = false;
    // The test sets no paper size itself; it relies on the reset sheet asking for size 9. The
    // quality -4 refused further down works the same way.
    printer.RefusedPaperSizes = {9};
    {
        PrinterJobSurface surface(printer);
        RecordingProgress progress;
        CoursePrint(surface, "Printer", progress);
        EXPECT_EQ(progress.hidden, 1);
    }
    EXPECT_EQ(printer.DocumentsEnded, 1);
    EXPECT_FALSE(QFileInfo::exists(path));
    // A refused quality is ignored.
    printer.RefusedPaperSizes.clear();
    printer.RefusedQualities = {-4};
    {
        PrinterJobSurface surface(printer);
        RecordingProgress progress;
        CoursePrint(surface, "Printer", progress);
    }
    EXPECT_EQ(printer.DocumentsEnded, 2);
    // The refused job left no file, so this one proves that the last job printed in spite of the
    // refused quality.
    EXPECT_TRUE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace print_test
