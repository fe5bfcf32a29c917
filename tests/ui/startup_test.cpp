#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "platform/msgbox.h"
#include "platform/temp_folder.h"
#include "platform/textfile.h"
#include "catalogue/record.h"
#include "editing/scale_list.h"
#include "ui/chldform.h"
#include "ui/dirform.h"
#include "ui/openform.h"
#include "text_ink.h"
#include "ui_fixture.h"
#include "ui/program_start.h"

namespace korvan_test {
namespace {

void Click(QDialog& d, const char* name) {
    auto* b = d.findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

class StartTest : public UiTest {};

TEST_F(StartTest, StartsToTheStartDialogAndOpensANewCourseOfEachCircuit) {
    struct Case { const char* option; int circuit; };
    for (const Case c : {Case{"optCircuit0", 6}, Case{"optCircuit1", 1}}) {
        SCOPED_TRACE(c.option);
        TearDown();
        SetUp();
        bool shown = false;
        bool splashWithDialog = false;
        StartProgram([&](QDialog& d) {
            shown = true;
            splashWithDialog = SplashExists();
            // The new course of the Jr circuit is chosen when the dialog opens.
            EXPECT_TRUE(d.findChild<QRadioButton*>("optNew0")->isChecked());
            EXPECT_TRUE(d.findChild<QRadioButton*>("optCircuit0")->isChecked());
            d.findChild<QRadioButton*>(c.option)->click();
            Click(d, "cmdOK");
        });
        ASSERT_TRUE(shown);
        EXPECT_TRUE(splashWithDialog);
        EXPECT_FALSE(SplashExists());   // the splash goes with the start dialog
        const Sheet& s = Sheets[0];
        ASSERT_TRUE(s.SheetUsed);
        EXPECT_EQ(SheetNo, 0);
        EXPECT_EQ(s.CircuitType, c.circuit);
        EXPECT_EQ(s.Caption, "ｺｰｽ名 [ 無題 01 ]");
        EXPECT_EQ(s.CourseTitle, "無題 01");
        ASSERT_NE(SheetForms[0], nullptr);
        EXPECT_EQ(SheetForms[0]->windowTitle().toStdString(), "ｺｰｽ名 [ 無題 01 ]");
        EXPECT_FLOAT_EQ(s.RoomWidth, 3.6f);
        EXPECT_FLOAT_EQ(s.RoomHeight, 2.7f);
        EXPECT_FALSE(s.SheetChanged);
        EXPECT_TRUE(s.FileName.empty());
        EXPECT_EQ(s.PaperSize, 9);
        EXPECT_EQ(s.PaperWidth, 210);
        EXPECT_EQ(s.PaperHeight, 297);
        EXPECT_EQ(s.PrinterOrientation, 1);
        EXPECT_FLOAT_EQ(s.BlankTop, 20);
        EXPECT_FLOAT_EQ(s.BlankLeft, 15);
        EXPECT_FLOAT_EQ(s.BlankFooter, 15);
        EXPECT_EQ(Korvan().cobRoomWidth.Text, "3.6 m");
        EXPECT_EQ(Korvan().cobRoomHeight.Text, "2.7 m");
        // The scale 1/20 is chosen: entry 2 of the list 1/10, 1/15, 1/20, ...
        EXPECT_EQ(Korvan().cobScale.ListIndex, 2);
        EXPECT_FLOAT_EQ(s.CourseScale, ScaleList[2]);
        EXPECT_TRUE(Korvan().Menu(ScaleMenuName(2)).Checked);
        EXPECT_FALSE(Korvan().Menu(ScaleMenuName(0)).Checked);
        EXPECT_TRUE(KorvanWindow()->Timer1->isActive());
        EXPECT_TRUE(exits.empty());
    }
}

TEST_F(StartTest, StartDialogCancelEndsTheProgramAndItsFrameOpensNothing) {
    StartProgram([](QDialog& d) { Click(d, "cmdCancel"); });
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_FALSE(Sheets[0].SheetUsed);

    TearDown();
    SetUp();
    StartProgram([](QDialog& d) { d.close(); });
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(StartAction, 0);
    for (int i = 0; i < kMaxSheets; ++i) EXPECT_FALSE(Sheets[static_cast<size_t>(i)].SheetUsed);
    EXPECT_FALSE(SplashExists());
}

TEST_F(StartTest, TheOpenChoiceGreysTheCircuitsAndAsksForAFile) {
    StartProgram([](QDialog& d) {
        auto* frame = d.findChild<QGroupBox*>();
        d.findChild<QRadioButton*>("optCircuit1")->click();
        d.findChild<QRadioButton*>("optNew1")->click();
        EXPECT_FALSE(frame->isEnabled());
        d.findChild<QRadioButton*>("optNew0")->click();
        EXPECT_TRUE(frame->isEnabled());
        EXPECT_TRUE(d.findChild<QRadioButton*>("optCircuit1")->isChecked());
        d.findChild<QRadioButton*>("optNew1")->click();
        Click(d, "cmdOK");
    });
    // The open dialog followed and was cancelled (the tests' default): that clears the flag and
    // leaves one empty Japan Cup Junior sheet.
    EXPECT_FALSE(StartOpenFlag);
    EXPECT_TRUE(Sheets[0].SheetUsed);
    EXPECT_EQ(Sheets[0].CircuitType, 6);
}

TEST_F(StartTest, AFolderWithoutTheProgramAsksForTheStartFolder) {
    std::filesystem::remove(programFolder + "/korvantd");
    QTemporaryDir other;
    const std::string good = other.path().toStdString() + "/prog";
    std::filesystem::create_directories(good);
    std::ofstream(good + "/korvantd") << "x";
    Main();
    FOLDRECHECK* dialog = FolderCheckWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(SplashExists());
    EXPECT_FALSE(KorvanWindow()->isVisible());
    EXPECT_EQ(dialog->SelectedFolder, programFolder);
    EXPECT_EQ(dialog->lblCheck->text().toStdString(), "このﾌｫﾙﾀﾞは、指定できません。");
    EXPECT_FALSE(dialog->cmbOK->isEnabled());
    dialog->SelectFolder(good);
    EXPECT_EQ(dialog->SelectedFolder, good);
    EXPECT_EQ(dialog->lblCheck->text().toStdString(), "起動ﾌｫﾙﾀﾞとして適切です。");
    EXPECT_TRUE(dialog->cmbOK->isEnabled());
    // Closing it through its frame ends the program as Cancel does.
    dialog->close();
    EXPECT_EQ(exits, std::vector<int>{0});
}

// Esc is the Cancel key of both start dialogs: it ends the program, where the frame's close of
// the start dialog would not.
TEST_F(StartTest, EscInTheStartAndFolderDialogsIsTheirCancel) {
    auto esc = [](QWidget& w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &e);
    };
    StartProgram([&](QDialog& d) { esc(d); });
    EXPECT_EQ(exits, std::vector<int>{0}) << "start dialog";
    EXPECT_FALSE(Sheets[0].SheetUsed);

    TearDown();
    SetUp();
    std::filesystem::remove(programFolder + "/korvantd");
    Main();
    FOLDRECHECK* dialog = FolderCheckWindow();
    ASSERT_NE(dialog, nullptr);
    esc(*dialog);
    EXPECT_EQ(exits, std::vector<int>{0}) << "folder dialog";
}

TEST_F(StartTest, TemporaryFilesOfTheProgramAloneAreDeleted) {
    const std::string own = ProgramTempFolder();
    ASSERT_FALSE(own.empty());
    EXPECT_NE(own, programFolder);
    ASSERT_TRUE(WriteTextLines(own + "/~KVL0001.TMP", {"x"}, FileTarget::PrivateFile).ok);
    std::ofstream(own + "/~KVL0002.TMP") << "not written by the program";
    std::ofstream(own + "/keep.txt") << "x";
    std::ofstream(programFolder + "/other.TMP") << "x";
    TempFileDelete();
    EXPECT_FALSE(std::filesystem::exists(own + "/~KVL0001.TMP"));
    EXPECT_TRUE(std::filesystem::exists(own + "/~KVL0002.TMP"));
    EXPECT_TRUE(std::filesystem::exists(own + "/keep.txt"));
    EXPECT_TRUE(std::filesystem::exists(programFolder + "/other.TMP"));
    ProgramTempFolderRemove();
    EXPECT_FALSE(std::filesystem::exists(own));
}

// No private folder can be made (a full temporary folder): the program never falls back to the
// shared folder, leaves another's "*.TMP" there in place, says so once and runs on.
TEST_F(StartTest, WithoutAPrivateFolderNothingOfTheSharedFolderIsDeleted) {
    const std::string shared = programFolder + "/shared_tmp";
    std::filesystem::create_directories(shared);
    std::ofstream(shared + "/~KVL0001.TMP") << "another's";
    SetTempFolderBase(shared);
    SetTempFolderMaker([](const std::string&) { return std::string(); });
    ProgramTempFolderRemove();
    ProgramTempFolderReset();
    ClearMsgBoxHistory();
    EXPECT_EQ(ProgramTempFolder(), "");
    TempFileDelete();
    TempFileDelete();
    ProgramTempFolderRemove();
    EXPECT_TRUE(std::filesystem::exists(shared + "/~KVL0001.TMP"));
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find("一時ﾌｧｲﾙを作成できません"), std::string::npos);
    SetTempFolderMaker(nullptr);
    SetTempFolderBase("");
    ProgramTempFolderReset();
}

// The temporary folder named for the program takes no folder (/proc): the start makes its own
// in the standard one, without a message, and clears there what killed runs left.
TEST_F(StartTest, AStartWhoseTemporaryFolderTakesNoFolderWorksAndClearsInTheStandardOne) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    // Named as the program names its folders: the start clears no other name.
    char name[] = "/tmp/korvantd-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::filesystem::path stale = name;
    std::ofstream(stale / kTempFolderOwnerFile) << dead << '\n';
    SetTempFolderBase("/proc");
    ProgramTempFolderRemove();
    ProgramTempFolderReset();
    ClearMsgBoxHistory();
    StartProgram([](QDialog& d) { d.close(); });
    const std::string own = ProgramTempFolder();
    EXPECT_EQ(std::filesystem::path(own).parent_path(), std::filesystem::canonical(kStandardTempFolder));
    EXPECT_TRUE(MsgBoxHistory().empty());
    EXPECT_FALSE(std::filesystem::exists(stale)) << "the folder of a killed run is left";
    std::filesystem::remove_all(stale);
    SetTempFolderBase("");
    ProgramTempFolderRemove();
    ProgramTempFolderReset();
}

// The opening course: lines of an old positional document or of the current keyed one.
std::vector<std::string> PositionalOpening(const std::string& version, int records, bool extent) {
    std::vector<std::string> lines;
    lines.push_back("Korvane Track Drafterix for Win 32 Ver." + version);
    for (int n = 2; n <= 53; ++n) lines.push_back(n == 9 ? "0.1" : "0");
    for (int k = 0; k < 1001; ++k) lines.push_back(k < records ? "61100" "00000.00" "00000.00" : "");
    if (extent) {
        lines.push_back("54");
        lines.push_back("34.5");
    }
    return lines;
}

TEST(OpeningCourse, OnlyACourseThatCanBeDrawnIsRead) {
    OpeningCourse c;
    EXPECT_FALSE(OpeningCourseParse(PositionalOpening("1.08", 1, true), c));
    ASSERT_TRUE(OpeningCourseParse(PositionalOpening("1.09", 2, true), c));
    EXPECT_FLOAT_EQ(c.scale, 0.1f);
    EXPECT_EQ(c.records.size(), 2u);
    EXPECT_FLOAT_EQ(c.width, 54);
    EXPECT_FLOAT_EQ(c.height, 34.5f);
    // No extent lines, a file that ends early, no scale: skipped.
    EXPECT_FALSE(OpeningCourseParse(PositionalOpening("1.12", 2, false), c));
    auto shortFile = PositionalOpening("1.12", 2, true);
    shortFile.resize(300);
    EXPECT_FALSE(OpeningCourseParse(shortFile, c));
    auto noScale = PositionalOpening("1.12", 2, true);
    noScale[8] = "abc";
    EXPECT_FALSE(OpeningCourseParse(noScale, c));
    EXPECT_FALSE(OpeningCourseParse({}, c));
    EXPECT_FALSE(OpeningCourseParse({"garbage"}, c));
    // A document of the current layout is read by its keys.
    const std::vector<std::string> keyed = {
        "Korvane Track Drafterix for Win 32 Ver.1.13", "[ Basic Data ]", "Circuit Type = Jr",
        "Editing Scale =  0.05 ", "Paper View Width = 54", "Paper View Height = 34.5", "[ Course Data ]",
        "Parts0000 = 61100" "00000.00" "00000.00", "Parts0001 = 61100" "00054.00" "00000.00",
        "Parts9999 = 61100" "00000.00" "00000.00"};
    ASSERT_TRUE(OpeningCourseParse(keyed, c));
    EXPECT_FLOAT_EQ(c.scale, 0.05f);
    EXPECT_EQ(c.records.size(), 2u);
    EXPECT_EQ(c.records[1], "61100" "00054.00" "00000.00");
}

TEST(OpeningCourse, TilingFillsTheScreenOrScalesOneCopyDown) {
    OpeningCourse c;
    c.scale = 0.1f;
    c.width = 1000;    // 100 units wide at 1/10
    c.height = 500;
    // A course that needs 1.5 screen widths: drawn once, its scale cut by the ratio.
    const double cellW = (100 + 2) * 576.0;
    OpeningTiling t = OpeningCourseTiling(c, cellW / 1.5, 100000);
    EXPECT_EQ(t.columns, 0);
    EXPECT_EQ(t.rows, 0);
    EXPECT_NEAR(t.scale, 0.1 / 1.5, 1e-6);
    // Three cells across and two down fit: four across and three down are drawn.
    const double cellH = (50 + 2) * 576.0;
    t = OpeningCourseTiling(c, cellW * 3.2, cellH * 2.5);
    EXPECT_EQ(t.columns, 3);
    EXPECT_EQ(t.rows, 2);
    EXPECT_FLOAT_EQ(t.scale, 0.1f);
    // Copy (1, 1) stands one cell right and down, 1 unit in from the cell's edges.
    const std::string r = OpeningCourseRecord("61110" "00010.00" "00020.00", c, t, 1, 1);
    EXPECT_EQ(r.substr(0, 5), "61110");
    EXPECT_NEAR(RecordX(r), 10 + 3 / 0.1 + 100 / 0.1, 0.01);
    EXPECT_NEAR(RecordY(r), 20 + 3 / 0.1 + 50 / 0.1, 0.01);
}

TEST_F(StartTest, SplashScreenshot) {
    FASTFORM* splash = SplashWindow();
    splash->PrepareNormalSize();
    splash->TitlePrint();
    splash->ShowMaximised();
    splash->BannerDraw();
    OpeningCourseDraw();
    splash->TitlePrint();
    ProcessEvents();
    // The banner rows take the variants in turn; the title passes end in yellow.
    EXPECT_EQ(std::string(BannerText(3)), BannerText(0));
    EXPECT_EQ(std::string(BannerText(1)).size(), 39u);
    const QImage shot = splash->grab().toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString(OutputDir() + "/splash.png")));
    splash->Shrink();
    ProcessEvents();
    EXPECT_TRUE(splash->pctTitle->isVisible());
    EXPECT_TRUE(splash->grab().toImage().save(QString::fromStdString(OutputDir() + "/splash_small.png")));
    SplashUnload();
}

TEST_F(StartTest, TheStartDialogsKeysStandApartWithTheirCaptionsWhole) {
    OPENFORM dialog;
    dialog.show();
    ProcessEvents();
    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shot.save(QString::fromStdString(OutputDir() + "/start_dialog_keys.png")));
    const QRect ok = dialog.cmdOK->geometry(), cancel = dialog.cmdCancel->geometry();
    EXPECT_LT(ok.right() + 1, cancel.left());
    // Between the keys a column of the dialog's ground runs the height of both: neither their
    // rectangles nor the frames drawn in them touch.
    const QRgb ground = dialog.palette().color(QPalette::Window).rgb();
    const int top = std::min(ok.top(), cancel.top()), bottom = std::max(ok.bottom(), cancel.bottom());
    int groundColumns = 0;
    for (int x = ok.center().x(); x <= cancel.center().x(); ++x) {
        bool ground_only = true;
        for (int y = top; y <= bottom && ground_only; ++y) ground_only = shot.pixel(x, y) == ground;
        groundColumns += ground_only;
    }
    EXPECT_GE(groundColumns, 1);
    for (QPushButton* key : {dialog.cmdOK, dialog.cmdCancel}) {
        const QRect ink = ControlTextInk(*key);
        const QRect alone = TextInkAlone(key->text(), key->font());
        EXPECT_TRUE(key->rect().adjusted(1, 1, -1, -1).contains(ink)) << key->text().toStdString();
        EXPECT_GE(ink.width(), alone.width() - 1) << key->text().toStdString();
        EXPECT_GE(ink.height(), alone.height() - 1) << key->text().toStdString();
    }
    dialog.close();
}

TEST_F(StartTest, StartDialogScreenshot) {
    OPENFORM dialog;
    dialog.show();
    ProcessEvents();
    EXPECT_TRUE(dialog.grab().toImage().save(QString::fromStdString(OutputDir() + "/start_dialog.png")));
    dialog.close();
}

}  // namespace
}  // namespace korvan_test
