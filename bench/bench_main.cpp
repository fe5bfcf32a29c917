// The benchmark programs run on the offscreen platform at 15 twips per pixel, with the shipped
// part sizes, like the tests.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/program_folders.h"
#include "platform/temp_folder.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetScreenTwips(15, 15);
    ScreenTwipsX = ScreenTwipsY = 15;
    ProgramDirectory = KORVAN_DATA_DIR;
    if (!PartsSizeLoad()) return 1;
    // No case may wait on a dialog: every message box is answered at once and kept, so a case
    // can report it.
    SetMsgBoxScript([](const MsgBoxCall&) { return MsgAnswer::OK; });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The picture files the page cases made live in the run's own folder.
    ProgramTempFolderRemove();
    return 0;
}
