#pragma once
// A program folder and a settings folder of their own for each test, the end of the program
// recorded instead of carried out, and every dialog answered by a script.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "sheet/sheets.h"
#include "app/startup.h"
#include "catalogue/colors.h"
#include "catalogue/names.h"
#include "catalogue/part_size.h"
#include "document/settings.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "test_support.h"
#include "ui/dialog_exec.h"
#include "ui/fastform.h"
#include "ui/korvan.h"
#include "platform/program_folders.h"
#include "rules/closure.h"
#include "support/editing_state.h"
#include "ui/palette.h"
#include "ui/program_start.h"
#include "editing/parts_place.h"
#include "view/course_redraw.h"
#include "view/sheet_view.h"

namespace korvan_test {

inline void ProcessEvents(int milliseconds = 0) {
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (t.elapsed() < milliseconds);
}

// The palette's places and looks as a new run has them. Its pictures are drawn anew by every
// refresh, and the hook to its bars belongs to the bars.
inline void PaletteAtStart() {
    const PaletteState start;
    PaletteState& p = Palette();
    p.JointWidth = start.JointWidth;
    p.JointHeight = start.JointHeight;
    p.pnlReMove = start.pnlReMove;
    p.pnlPartsButton = start.pnlPartsButton;
    p.tlbEditModeLeft = start.tlbEditModeLeft;
    p.tlbEditModeWidth = start.tlbEditModeWidth;
    p.PartsCountWidth = start.PartsCountWidth;
    p.PartsCountHeight = start.PartsCountHeight;
    p.pctPartsListPlace = start.pctPartsListPlace;
    p.pctPartsListTextPlace = start.pctPartsListTextPlace;
    p.vsPartsList = start.vsPartsList;
    PaletteKind = {};
    PaletteDirection = {};
}

// The program-wide values that outlive every window and sheet, as a new run of the program
// has them: all slots free, the main window's state, the editing values, the palette, and no
// settings file chosen yet (the start or the first save of a run chooses it). A test program
// runs its tests one after another in one process, so each test starts from here.
inline void ProgramStateAtStart() {
    ResetAllSheets();
    RangeX = RangeY = 0.5f;
    Korvan() = KorvanState{};
    EditingStateAtStart();
    PaletteAtStart();
    SettingsFile.clear();
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.isValid() && config.isValid());
        programFolder = program.path().toStdString();
        for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), programFolder + "/" + entry.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
        std::ofstream(programFolder + "/korvantd") << "#!/bin/sh\n";
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        SetInstalledProgramFolder(programFolder);
        exits.clear();
        SetProgramExitHandler([this](int code) { exits.push_back(code); });
        SplashWaitMilliseconds = 0;
        ProgramStateAtStart();
        ProgramDirectory = programFolder;
        SetProgramAbortHandler([](int) {});
        ASSERT_TRUE(PartsSizeLoad());
        ColorDefaultSet();
        PartsNameSet();
        SetDialogScript([](QDialog& d) { d.close(); });
        InstallDialogDefaults();
    }

    void TearDown() override {
        SetDialogScript([](QDialog& d) { d.close(); });
        KorvanDestroy();
        SplashUnload();
        ProcessEvents();
        ResetAllSheets();
        RangeX = RangeY = 0.5f;
    }

    // Runs the start procedure with the start dialog answered by script, up to the end of the
    // main window's first activation.
    void StartProgram(std::function<void(QDialog&)> startDialog) {
        SetDialogScript([startDialog](QDialog& d) {
            if (d.objectName() == "OPENFORM") startDialog(d);
            else d.close();
        });
        Main();
        QElapsedTimer t;
        t.start();
        while (KorvanExists() && KorvanWindow()->FirstActivation && t.elapsed() < 5000) ProcessEvents(10);
        ProcessEvents();
        SetDialogScript([](QDialog& d) { d.close(); });
    }
    // The start procedure with a new course chosen in the start dialog: of the circuit when one
    // is given (1 Oval, 6 Jr), else of the one the dialog offers.
    void StartNewCourse(int circuit = 0) {
        StartProgram([circuit](QDialog& d) {
            if (circuit != 0) d.findChild<QRadioButton*>(circuit == 1 ? "optCircuit1" : "optCircuit0")->click();
            if (auto* ok = d.findChild<QAbstractButton*>("cmdOK")) ok->click();
        });
    }

    QTemporaryDir program;
    QTemporaryDir config;
    std::string programFolder;
    std::vector<int> exits;
};

// The main window shown with no start dialog: the tests open their sheets themselves.
class MainWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        k = KorvanWindow();
        k->FirstActivation = false;
        k->resize(1000, 720);
        k->show();
        // The window's activation runs its first layout; on a busy machine it comes late.
        QElapsedTimer t;
        t.start();
        while (!k->isActiveWindow() && t.elapsed() < 5000) ProcessEvents(10);
        ProcessEvents();
    }
    // A new sheet as the start dialog's new-course choice makes it.
    void NewSheet(int circuit) {
        ActiveCircuit = circuit;
        StartAction = 1;
        k->StartActionRun();
        ProcessEvents();
    }
    // The tool bars with their pictures over a new Jr sheet, after the window's activation has
    // laid them out: what the tests of the bars and their dock start from.
    void BarsOverJrSheet() {
        k->ToolBarImageSet();
        NewSheet(6);
        k->Form_Activate();
        ProcessEvents(20);
    }
    // Lays the parts (kind and direction digits) one after another on the active sheet, as the
    // palette does, then redraws the sheet.
    void Lay(const std::vector<std::pair<int, int>>& parts) {
        for (const auto& [kind, direction] : parts) {
            PlaceKind = kind;
            PlaceDirection = direction;
            ASSERT_TRUE(PartsPlace(false, true));
        }
        CourseRedraw(CoursePicture(SheetNo), true);
    }
    KORVAN* k = nullptr;
};

}  // namespace korvan_test
