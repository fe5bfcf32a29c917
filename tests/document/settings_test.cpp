// The settings file: what is written at exit is what the next start reads, the first-run file,
// the minima and the bars.
#include <gtest/gtest.h>

#include "document/settings.h"
#include "sheet/sheets.h"
#include "support/app_test_support.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/screen.h"
#include "platform/program_folders.h"
#include "rules/closure.h"

using namespace app_test;

namespace {

// Gives each test a reset program and a folder named after the test, so the tests don't read each
// other's settings files. The settings path is set after the reset, so the reset can't undo it.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        dir = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        SettingsFile = (dir / kSettingsFileName).string();
    }
    fs::path dir;
};

// Every value the settings carry, as text, to compare a run with the next.
std::vector<std::string> AllValues() {
    const KorvanState& k = Korvan();
    // Numbers are compared as text, and a float becomes text with six decimals, so a smaller
    // difference would go unseen. The size is taken from MainWidth and MainHeight, not from the
    // window. A new setting has to be added here, or the comparison of two runs will not notice
    // when it is lost.
    std::vector<std::string> v = {
        std::to_string(k.Window.WindowState), std::to_string(k.Window.Left), std::to_string(k.Window.Top),
        std::to_string(MainWidth), std::to_string(MainHeight), std::to_string(ChildWindowState),
        std::to_string(PartsButtonSize), HeaderFontName, std::to_string(HeaderFontSize), HeaderFontBold,
        HeaderFontItalic, FooterFontName, std::to_string(FooterFontSize), FooterFontBold, FooterFontItalic,
        ProgramDirectory, std::to_string(ViewBarVisible), std::to_string(ViewBarLeft), std::to_string(ViewBarTop),
        std::to_string(ListBarVisible), std::to_string(ListBarLeft), std::to_string(ListBarTop),
        std::to_string(PaintBarVisible), std::to_string(PaintBarLeft), std::to_string(PaintBarTop),
        std::to_string(RangeX), std::to_string(RangeY)};
    for (const auto& f : RecentFileName) v.push_back(f);
    for (const BarPlace* b : {&k.pctMain, &k.pctScale, &k.pctJoint, &k.pctKey}) {
        v.push_back(std::to_string(b->Visible) + " " + std::to_string(b->Left) + " " + std::to_string(b->Top));
    }
    return v;
}

}  // namespace

TEST_F(SettingsTest, WrittenAtExitAndReadAtTheNextStartKeepEveryValue) {
    KorvanState& k = Korvan();
    k.Window = {0, 1200, 900, 9000, 7000};
    // Matches the window's width. In the normal state the window's own size is what gets written,
    // and it is read back into MainWidth, so another value here could not be relied on to compare
    // equal after the reload.
    MainWidth = 9000;
    MainHeight = 7000;
    ChildWindowState = 2;
    PartsButtonSize = 450;
    // Japanese text, a backslash, a tilde and an empty slot must come back unchanged.
    RecentFileName = {"/home/u/コース.KVL", "/tmp/b.KVL", "/tmp/c\\~.KVL", ""};
    HeaderFontName = "ＭＳ 明朝";
    HeaderFontSize = 10.5f;
    HeaderFontBold = "True";
    HeaderFontItalic = "False";
    FooterFontName = "IPAGothic";
    FooterFontSize = 8;
    FooterFontBold = "False";
    FooterFontItalic = "True";
    ProgramDirectory = "/opt/korvan 日本";
    k.pctMain = {false, 45, 60, 390};
    k.pctScale = {true, 1000, 465, 390};
    // This bar has to be shown. When its line doesn't say so, the reader stacks the bars and shows
    // them, and the hidden pctMain with its place at 45, 60 would not come back.
    k.pctJoint = {true, 30, 900, 390};
    k.pctKey = {false, 2000, 1500, 390};
    ViewBarVisible = 0;
    ViewBarLeft = 11;
    ViewBarTop = 12;
    ListBarVisible = -1;
    ListBarLeft = 21;
    ListBarTop = 22;
    PaintBarVisible = -1;
    PaintBarLeft = -31;
    PaintBarTop = 32;
    RangeX = 0.75f;
    RangeY = 1.25f;
    ASSERT_TRUE(SettingsSave());
    // Taken after the save, so anything the save itself adjusts is compared in its adjusted form.
    const auto written = AllValues();
    auto lines = ReadTextLines(SettingsFile);
    ASSERT_TRUE(lines);
    // The count and the indexes below fix the order of the lines as well as their text, so a
    // setting inserted in the middle shifts the indexes after it.
    EXPECT_EQ(lines->size(), 44u);
    EXPECT_EQ((*lines)[0], "Version Number = 1.13");
    EXPECT_EQ((*lines)[2], "Left = 1200");
    EXPECT_EQ((*lines)[13], "Header Font Size = 10.5");
    EXPECT_EQ((*lines)[21], "Tool Bar Visible = False");
    // The key is "Sacle" both when written and when read. Changing it on one side alone would
    // leave the scale bar's lines unrecognised.
    EXPECT_EQ((*lines)[24], "Sacle Bar Visible = True");
    EXPECT_EQ((*lines)[33], "View Bar Visible = False");
    EXPECT_EQ((*lines)[42], "RangeX = 0.75");

    // The next start.
    ResetProgram();
    // These are overwritten with values that differ from the saved ones, whatever the reset leaves
    // in them, so the comparison can succeed only if the load really sets them. The 5 is neither
    // the 0 nor the -1 used for hidden and shown.
    MainWidth = MainHeight = 0;
    ChildWindowState = 0;
    HeaderFontName = FooterFontName = ProgramDirectory = "";
    ViewBarVisible = ListBarVisible = PaintBarVisible = 5;
    // The folder is passed with two blanks at its end, and the file must still be found.
    SettingsLoad(dir.string() + "  ");
    EXPECT_EQ(AllValues(), written);
    // Reading a bar's visibility must also set the tick of its menu entry, or menu and bar would
    // disagree from the start.
    EXPECT_FALSE(k.Menu("mnuToolButton").Checked);
    EXPECT_TRUE(k.Menu("mnuScaleBar").Checked);
    EXPECT_FALSE(k.Menu("mnuKey").Checked);
}

TEST_F(SettingsTest, MinimaAndWindowRules) {
    SettingsParse({"Width = 5000", "Height = 100", "Button Size = 0", "Left = -200", "Top = -1",
                   "Main Window State = 1", "Parts Bar Visible = True"});
    // Sizes below the least are raised, not refused: 5000 becomes 7920, 100 becomes 6150 and a
    // button size of 0 becomes 300. Both the window and the Main values receive the raised width.
    EXPECT_EQ(Korvan().Window.Width, 7920);
    EXPECT_EQ(MainWidth, 7920);
    EXPECT_EQ(MainHeight, 6150);
    EXPECT_EQ(PartsButtonSize, 300);
    EXPECT_EQ(Korvan().Window.Left, 0);
    EXPECT_EQ(MainTop, 0);
    // State 1, minimised, is read as normal, so the program doesn't start minimised.
    EXPECT_EQ(Korvan().Window.WindowState, 0);
    // Maximised at exit: state 2, Left and Top as read at start (raised to 0 when negative).
    Korvan().Window.WindowState = 2;
    Korvan().Window.Left = -8;
    MainLeft = -50;
    auto lines = SettingsLines();
    EXPECT_EQ(lines[1], "Main Window State = 2");
    EXPECT_EQ(lines[2], "Left = 0");
    // Normal at exit: the window's place, not below the splash's.
    Korvan().Window = {0, 300, 400, 9999, 9999};
    SplashLeft = 500;
    lines = SettingsLines();
    // Put back at once, because this is shared state and would otherwise raise the Left of the
    // cases that follow.
    SplashLeft = 0;
    // The larger of window and splash is written for each direction separately: 300 against 500
    // gives 500, while Top keeps its 400.
    EXPECT_EQ(lines[2], "Left = 500");
    EXPECT_EQ(lines[3], "Top = 400");
    EXPECT_EQ(lines[4], "Width = 9999");   // a resized window's size carries over
    EXPECT_EQ(lines[5], "Height = 9999");
    // Too small a window is written at the least size.
    Korvan().Window = {0, 300, 400, 100, 100};
    lines = SettingsLines();
    EXPECT_EQ(lines[4], "Width = 7920");
    EXPECT_EQ(lines[5], "Height = 6150");
    // Maximised: the size read at start stays.
    MainWidth = 8000;
    MainHeight = 7000;
    // The 20000 is the maximised size and must not reach the file, or the next start would take it
    // for the normal size.
    Korvan().Window = {2, 300, 400, 20000, 20000};
    lines = SettingsLines();
    EXPECT_EQ(lines[4], "Width = 8000");
    EXPECT_EQ(lines[5], "Height = 7000");
    // Minimised is written as normal.
    Korvan().Window.WindowState = 1;
    EXPECT_EQ(SettingsLines()[1], "Main Window State = 0");
}

TEST_F(SettingsTest, BarsAreStackedWhenThePaletteBarWasNotShown) {
    // With 15 twips to a pixel, the distances of 30 and 45 expected below are 2 and 3 pixels.
    ScreenTwipsY = 15;
    KorvanState& k = Korvan();
    // No line says that the parts bar is visible, and that is what triggers the stacking. It
    // overrides the scale bar's "False" and the tops of the three stacked bars, but keeps the Left
    // that was read.
    SettingsParse({"Tool Bar Left = 100", "Sacle Bar Visible = False", "Key Bar Visible = True",
                   "Key Bar Left = 7", "Key Bar Top = 8"});
    EXPECT_TRUE(k.pctMain.Visible && k.pctScale.Visible && k.pctJoint.Visible);
    EXPECT_EQ(k.pctMain.Left, 100);
    EXPECT_EQ(k.pctMain.Top, 30);
    EXPECT_EQ(k.pctScale.Top, k.tlbMainTop + k.tlbMainHeight + 45);
    // Each bar's top follows from the one above: its top, its height and a gap of 45. The order
    // main, scale, joint therefore matters.
    EXPECT_EQ(k.pctJoint.Top, k.pctScale.Top + k.pctScale.Height + 45);
    EXPECT_EQ(k.pctScale.Left, 0);
    EXPECT_EQ(k.pctKey.Top, 8);   // the key bar keeps its place
    // With the palette bar shown, each bar is as read.
    SettingsParse({"Tool Bar Visible = False", "Tool Bar Top = 5", "Sacle Bar Visible = False",
                   "Parts Bar Visible = True", "Key Bar Visible = False", "Tool Bar Visible= True"});
    EXPECT_FALSE(k.pctMain.Visible);
    EXPECT_FALSE(k.Menu("mnuToolButton").Checked);
    EXPECT_FALSE(k.pctScale.Visible);
    EXPECT_FALSE(k.Menu("mnuScaleBar").Checked);
    EXPECT_FALSE(k.pctKey.Visible);
    EXPECT_EQ(k.pctMain.Top, 5);
}

TEST_F(SettingsTest, ReaderPassesOverWhatItDoesNotKnow) {
    // No RangeX line follows, so this shows that a missing line gives the default of 0.5 and not
    // the value left from before.
    RangeX = 3;
    // A key counts only when its case matches and " = " follows with both blanks. "Left", "Left=
    // 500" and "left = 600" all fail that, so Left stays 0.
    SettingsParse({"[Section]", "", "Left", "Left= 500", "left = 600", "Unknown Key = 1", "RangeY = 0.25",
                   "Group Parts Count = 4", "Pointer Bar Visible = True", "Header Font Bold = yes",
                   "Footer Font Bold = False", "View Bar Visible = 0", "File 2 = /a b/c.KVL"});
    EXPECT_EQ(Korvan().Window.Left, 0);
    EXPECT_EQ(RangeX, 0.5f);   // the reader's default
    EXPECT_EQ(RangeY, 0.25f);
    EXPECT_EQ(GroupPartsCount, 4);
    // "yes" is neither True nor False and ends as "True"; in the same way the 0 given for the view
    // bar ends as -1, shown.
    EXPECT_EQ(HeaderFontBold, "True");
    EXPECT_EQ(FooterFontBold, "False");
    EXPECT_EQ(ViewBarVisible, -1);
    EXPECT_EQ(RecentFileName[1], "/a b/c.KVL");
}

TEST_F(SettingsTest, FirstRunFile) {
    ProgramDirectory = "/opt/korvan";
    // The test doesn't create "sub", so the save has to make the folder before it can write the
    // file.
    const std::string path = (dir / "sub" / kSettingsFileName).string();
    SettingsDefaultSave(path);
    auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines);
    // Twelve lines fewer than the file written at exit: the key, view, list and paint bars have no
    // lines here, at three lines each. The two range lines therefore move up to the end, at 30 and
    // 31.
    ASSERT_EQ(lines->size(), 32u);
    EXPECT_EQ((*lines)[1], "Main Window State = 0");
    // Only the key is checked, since the number isn't fixed here; the reload below compares it
    // with the window's actual Left.
    EXPECT_EQ((*lines)[2].substr(0, 7), "Left = ");
    EXPECT_EQ((*lines)[4], "Width = 7920");
    EXPECT_EQ((*lines)[8], "File 1 = ");
    EXPECT_EQ((*lines)[12], "Header Font Name = " + PrinterDefaultFont.name);
    EXPECT_EQ((*lines)[20], "KorvanTD Directory = /opt/korvan");
    EXPECT_EQ((*lines)[27], "Parts Bar Visible = True");
    EXPECT_EQ((*lines)[29], "Parts Bar Top = 900");
    EXPECT_EQ((*lines)[31], "RangeY = 0.5");
    // Writing the first-run file also puts its values into the running program and makes its path
    // the current settings file, so a later save goes to the same place.
    EXPECT_EQ(Korvan().Window.Width, 7920);
    EXPECT_EQ(HeaderFontName, PrinterDefaultFont.name);
    EXPECT_EQ(SettingsFile, path);
    // Read back, it gives the same window place and bars.
    const int left = Korvan().Window.Left;
    SettingsLoad((dir / "sub").string());
    EXPECT_EQ(Korvan().Window.Left, left);
    EXPECT_TRUE(Korvan().pctJoint.Visible);
    EXPECT_EQ(Korvan().pctScale.Top, 465);
}

TEST_F(SettingsTest, FailedSaveSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(SettingsSave());
    const std::string before = Slurp(SettingsFile);
    const std::string blocker = SettingsFile;
    SettingsFile = blocker + "/" + kSettingsFileName;   // its folder is a regular file
    // Differs from what the first save wrote, so a save that did reach the old file would show in
    // the comparison at the end.
    PartsButtonSize = 999;
    EXPECT_FALSE(SettingsSave());
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find("保存できません"), std::string::npos);
    EXPECT_EQ(Slurp(blocker), before);
}

TEST_F(SettingsTest, ABarWithNoLinesStandsShownAtItsDesignPlace) {
    KorvanState& k = Korvan();
    // The first-run file holds no key-bar lines: read back, the key bar is shown where it was
    // designed, not hidden at 0, 0.
    SettingsParse(SettingsDefaultLines(0, 0));
    EXPECT_TRUE(k.pctKey.Visible);
    EXPECT_EQ(k.pctKey.Left, 6360);
    EXPECT_EQ(k.pctKey.Top, 480);
    EXPECT_TRUE(k.Menu("mnuKey").Checked);
    // The lines that are there hold as read, "False" and a lone Left line included.
    struct Case {
        std::vector<std::string> lines;
        bool mainShown, scaleShown, keyShown;
        int keyLeft, keyTop, mainTop;
    };
    // Each row shows the parts bar, so no stacking hides the result. A bar with no line at all
    // gets its design place, such as 6360, 480 for the key bar. With even one line, what is
    // missing counts as hidden or 0: "Key Bar Left = 900" alone gives a hidden bar at 900, 0.
    // Places are not limited, so -40 and 99999 stay.
    const Case cases[] = {
        {{"Parts Bar Visible = True", "Key Bar Visible = False"}, true, true, false, 0, 0, 30},
        {{"Parts Bar Visible = True", "Key Bar Left = 900"}, true, true, false, 900, 0, 30},
        {{"Parts Bar Visible = True", "Tool Bar Visible = False", "Sacle Bar Top = 5"}, false, false, true, 6360,
         480, 0},
        {{"Parts Bar Visible = True", "Key Bar Visible = True", "Key Bar Left = -40", "Key Bar Top = 99999"}, true,
         true, true, -40, 99999, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        // The rows share one program state without a reset, so each parse has to replace the whole
        // result of the one before: the third row must bring back the key bar that the second left
        // hidden at 900, 0.
        SettingsParse(c.lines);
        EXPECT_EQ(k.pctMain.Visible, c.mainShown);
        EXPECT_EQ(k.pctScale.Visible, c.scaleShown);
        EXPECT_EQ(k.pctKey.Visible, c.keyShown);
        EXPECT_EQ(k.pctKey.Left, c.keyLeft);
        EXPECT_EQ(k.pctKey.Top, c.keyTop);
        EXPECT_EQ(k.pctMain.Top, c.mainTop);
        EXPECT_EQ(k.Menu("mnuKey").Checked, c.keyShown);
    }
}
