/*
 * Brings the program up and takes it down. Main sets the twips factors and the program folder
 * first, since later steps read them, then loads or creates the settings and shows the splash
 * while part sizes and colours are read and the opening course is drawn. The main window is
 * created hidden early on, so that the settings can be applied to it, and is shown near the end.
 * ProgramEnd runs the closing steps in turn and stops early when a close question is cancelled.
 */
#include "ui/program_start.h"

#include "ui/picform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>

#include "app/sheet_life.h"
#include "app/startup.h"
#include "catalogue/colors.h"
#include "catalogue/names.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "document/settings.h"
#include "editing/parts_place.h"
#include "editing/selection.h"
#include "picture/printer_probe.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/program_folders.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/textfile.h"
#include "sheet/sheets.h"
#include "ui/dirform.h"
#include "ui/fastform.h"
#include "ui/korvan.h"
#include "view/draw_frame.h"

namespace {

// Lets pending window events run for a while (user input included, as the splash may be moved
// or minimised meanwhile).
void LetEventsRun(int milliseconds = 0) {
    QElapsedTimer clock;
    clock.start();
    // The test comes after the body, so the default of 0 still handles one round of events. With a
    // wait, the short sleep keeps the loop from spinning.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (milliseconds > 0) QThread::msleep(10);
    } while (clock.elapsed() < milliseconds);
}

// Rounds to the nearest whole number but not below 1: 14.6 gives 15, 0.3 gives 1.
int WholeTwips(float twipsPerPixel) {
    const long v = std::lround(twipsPerPixel);
    return v < 1 ? 1 : static_cast<int>(v);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Main

void Main() {
    ScreenTwipsX = WholeTwips(ScreenTwipsPerPixelX());
    ScreenTwipsY = WholeTwips(ScreenTwipsPerPixelY());
    PrinterTwipsX = Printer().TwipsPerPixelX();
    PrinterTwipsY = Printer().TwipsPerPixelY();

    ProgramDirectory = InstalledProgramFolder();

    const std::string settingsFolder = SettingsDefaultFolder();
    QDir().mkpath(QString::fromStdString(settingsFolder));
    const std::string settingsPath = JoinPath(settingsFolder, kSettingsFileName);
    KORVAN* korvan = KorvanWindow();   // created hidden
    if (FileExists(settingsPath)) {
        SettingsLoad(settingsFolder);
        RecentFileMenuSet();
    } else {
        SettingsDefaultSave(settingsPath);
    }
    korvan->SettingsPlaceApply();

    // Without the executable in the program folder the start ends here, before the splash is shown
    // or part sizes are read.
    if (!ProgramExecutableExists(ProgramDirectory)) {
        FolderCheckShow();
        return;
    }

    FASTFORM* splash = SplashWindow();
    splash->PrepareNormalSize();
    splash->TitlePrint();
    splash->ShowMaximised();
    LetEventsRun();

    if (!PartsSizeLoad()) return;   // its message has been shown and the program ended

    ColorDefaultSet();
    if (!ColorFilePath().empty()) ColorFileLoad();

    splash->BannerDraw();
    OpeningCourseDraw();
    splash->TitlePrint();
    LetEventsRun(SplashWaitMilliseconds);

    splash->Shrink();
    LetEventsRun();

    StartAction = 0;
    PlaceKind = 1;
    ReactivateRedraw = false;
    PointClick = false;

    PaperSizeCheck();
    PrintQualityCheck();
    PartsNameSet();
    korvan->ToolBarImageSet();
    korvan->WidenForBars();
    PictureFileCount = 0;
    TempFileDelete();                           // this run's private folder made first,
    TempFoldersStaleRemove(TempFolderBase());   // so that those left by killed runs are cleared where it lies
    korvan->show();
    korvan->RequestFirstActivation();
}

void ProgramEnd() {
    // The picture window gives its page settings back to their sheet before the questions.
    PictureFormClose();
    if (SheetCloseQuery(true)) return;
    // The window's place is stored before SettingsSave, so that the file written next can hold it.
    if (KorvanExists()) KorvanWindow()->SettingsPlaceStore();
    SettingsSave();
    TempFileDelete();
    ProgramTempFolderRemove();
    ProgramExit(0);
}

void OpeningCourseDraw() {
    const std::string path = FindFileNoCase(ProgramDirectory, "Opening.KVL");
    // A missing or unreadable course file just leaves the splash without tiles; the start goes on.
    if (path.empty()) return;
    const auto lines = ReadTextLines(path);
    if (!lines) return;
    FASTFORM* splash = SplashWindow();
    OpeningCourseDrawOn(*lines, splash->Surface());
    splash->update();
}

void OpeningCourseDrawOn(const std::vector<std::string>& lines, PictureBox& surface) {
    OpeningCourse course;
    if (!OpeningCourseParse(lines, course)) return;
    // The tiling is worked out in twips: 1024 pixels at 15 give 15360.
    const double screenW = static_cast<double>(surface.PixelWidth()) * ScreenTwipsX;
    const double screenH = static_cast<double>(surface.PixelHeight()) * ScreenTwipsY;
    const OpeningTiling tiling = OpeningCourseTiling(course, screenW, screenH);
    // The negated comparison also turns away NaN, and isfinite turns away infinity.
    if (!(tiling.scale > 0) || !std::isfinite(tiling.scale)) return;
    HDC dc = surface.hDC();
    // Both loops include their upper bound, so rows = 2 and columns = 3 draw 3 x 4 = 12 tiles. The
    // column is passed before the row.
    for (int i = 0; i <= tiling.rows; ++i)
        for (int j = 0; j <= tiling.columns; ++j)
            for (const auto& record : course.records)
                PartsDraw(dc, OpeningCourseRecord(record, course, tiling, j, i), tiling.scale, 0, 0, 0);
}
