/*
 * Drives the sheet slots through real windows: filling them, reusing a freed one, and asking the
 * questions that come before a sheet or the whole program closes. The tests call SheetNew first,
 * which takes a slot and makes its window, then write straight into the global Sheets records to
 * set up a case. Message boxes take their replies from a scripted list, so the length of
 * MsgBoxHistory shows where a run of questions stopped. SheetNo is the active slot, and several
 * tests check that a refused or cancelled action leaves it alone.
 */
#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/course_file.h"
#include "app/sheet_life.h"
#include "ui/chldform.h"
#include "ui_fixture.h"

namespace korvan_test {
namespace {

class SheetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Cleared before show(), because showing the window can activate it and the flag has to be
        // down by then.
        KorvanWindow()->FirstActivation = false;
        KorvanWindow()->show();
    }
    // After a window has closed, the tests run ProcessEvents before they count, so that its
    // removal from the area can finish.
    int OpenWindows() { return static_cast<int>(KorvanWindow()->mdiArea->subWindowList().size()); }
};

TEST_F(SheetTest, TenSheetsAndNoEleventh) {
    for (int i = 0; i < kMaxSheets; ++i) {
        ActiveCircuit = i % 2 ? 1 : 6;
        ASSERT_TRUE(SheetNew());
        EXPECT_EQ(SheetNo, i);
        EXPECT_EQ(Sheets[static_cast<size_t>(i)].CircuitType, ActiveCircuit);
    }
    // The number in a title is the slot plus one, in two digits: slot 9 gives 10, slot 1 gives 02.
    EXPECT_EQ(Sheets[9].Caption, "ｺｰｽ名 [ 無題 10 ]");
    EXPECT_EQ(OpenWindows(), 10);
    ClearMsgBoxHistory();
    // Moved off slot 9, where the loop ended, so that a refused SheetNew that changed the active
    // slot would be noticed.
    SheetNo = 4;
    EXPECT_FALSE(SheetNew());
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_EQ(MsgBoxHistory()[0].text, "これ以上、作業シートは開けません。");
    EXPECT_EQ(MsgBoxHistory()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(MsgBoxHistory()[0].title, kAppTitle);
    EXPECT_EQ(SheetNo, 4);
    EXPECT_EQ(OpenWindows(), 10);
}

TEST_F(SheetTest, AFreedSlotIsUsedAgainWithNothingOfTheOldSheet) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SheetNew());
    Sheet& old = Sheets[1];
    old.FileName = "/tmp/old.kvl";
    // The adjacent literals join into one record of 5 + 8 + 8 = 21 characters.
    old.CourseParts[0] = "61100" "00000.00" "00000.00";
    old.UndoParts[0][0] = old.CourseParts[0];
    old.UndoDepth = 1;
    old.PartsSelect[0][0] = true;
    old.CourseMaker = "someone";
    old.RoomWidth = 9;
    old.PaperSize = 256;
    ASSERT_NE(SheetForms[1], nullptr);
    SheetForms[1]->Form_Unload();   // no question: it is a saved course
    ProcessEvents();
    EXPECT_FALSE(Sheets[1].SheetUsed);
    EXPECT_TRUE(RecordEmpty(Sheets[1].CourseParts[0]));
    EXPECT_EQ(OpenWindows(), 2);
    ActiveCircuit = 1;
    ASSERT_TRUE(SheetNew());
    // Slots 0 and 2 are still in use, so the new sheet goes into the gap at 1 and not to slot 3.
    EXPECT_EQ(SheetNo, 1);
    const Sheet& s = Sheets[1];
    EXPECT_EQ(s.CourseTitle, "無題 02");
    EXPECT_TRUE(s.FileName.empty());
    EXPECT_EQ(s.UndoDepth, 0);
    EXPECT_FALSE(s.PartsSelect[0][0]);
    EXPECT_TRUE(s.CourseMaker.empty());
    EXPECT_FLOAT_EQ(s.RoomWidth, 3.6f);
    EXPECT_EQ(s.PaperSize, 9);
    EXPECT_EQ(s.CircuitType, 1);
    EXPECT_FALSE(Korvan().Menu("mnuUndo").Enabled);
}

// One sheet in the state of a case; the close question asked for it.
struct QuestionCase {
    bool file;
    bool changed;
    bool parts;
    const char* question;   // nullptr: no question
};

// A sheet with a file is asked about when it has changed, whether or not it has parts. A sheet
// without a file is asked about when it has parts, whether or not it is marked changed; an empty
// one closes silently even when marked.
TEST_F(SheetTest, CloseQuestionsForChangedAndUnsavedSheets) {
    const QuestionCase cases[] = {
        {true, true, true, "内容が変更されています。ﾃﾞｰﾀ保存をしてから閉じますか？"},
        {true, true, false, "内容が変更されています。ﾃﾞｰﾀ保存をしてから閉じますか？"},
        {true, false, true, nullptr},
        {false, false, true, "保存されていません。ﾃﾞｰﾀ保存をしてから閉じますか？"},
        {false, true, true, "保存されていません。ﾃﾞｰﾀ保存をしてから閉じますか？"},
        {false, true, false, nullptr},
    };
    ASSERT_TRUE(SheetNew());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question ? c.question : "no question");
        Sheet& s = Sheets[0];
        s.FileName = c.file ? "/tmp/a.kvl" : "";
        s.SheetChanged = c.changed;
        s.CourseParts[0] = c.parts ? "61100" "00000.00" "00000.00" : "";
        ScopedMsgAnswers answers({MsgAnswer::No});
        // False means the closing may go on, true that it must stop. The answer No therefore gives
        // false, as does a sheet that needs no question.
        EXPECT_FALSE(SheetCloseQuery(false));
        if (!c.question) {
            EXPECT_TRUE(MsgBoxHistory().empty());
            continue;
        }
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(MsgBoxHistory()[0].text, std::string("無題 01 は、\r") + c.question);
        EXPECT_EQ(MsgBoxHistory()[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(MsgBoxHistory()[0].title, kAppTitle);
    }
}

TEST_F(SheetTest, CancelKeepsTheSheetAndStopsTheQuestions) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(SheetNew());
        Sheets[static_cast<size_t>(i)].CourseParts[0] = "61100" "00000.00" "00000.00";
    }
    {
        // Cancel on the first: the others are not asked about, and nothing closes.
        ScopedMsgAnswers answers({MsgAnswer::Cancel});
        EXPECT_TRUE(SheetCloseQuery(true));
        EXPECT_EQ(MsgBoxHistory().size(), 1u);
    }
    {
        // No, No, Cancel: the last Cancel stops the end.
        ScopedMsgAnswers answers({MsgAnswer::No, MsgAnswer::No, MsgAnswer::Cancel});
        EXPECT_TRUE(SheetCloseQuery(true));
        EXPECT_EQ(MsgBoxHistory().size(), 3u);
    }
    {
        ScopedMsgAnswers answers({MsgAnswer::No, MsgAnswer::No, MsgAnswer::No});
        EXPECT_FALSE(SheetCloseQuery(true));
    }
    // Closing a sheet window whose question is cancelled keeps it, its slot and its course.
    SheetNo = 0;
    {
        ScopedMsgAnswers answers({MsgAnswer::Cancel});
        // QWidget::close returns false when the window refuses the close event, which is how the
        // cancelled question shows here.
        EXPECT_FALSE(SheetForms[1]->close());
    }
    EXPECT_TRUE(Sheets[1].SheetUsed);
    EXPECT_FALSE(RecordEmpty(Sheets[1].CourseParts[0]));
    EXPECT_EQ(SheetNo, 0);
    {
        ScopedMsgAnswers answers({MsgAnswer::No});
        EXPECT_TRUE(SheetForms[1]->close());
        // The question named the sheet being closed, not the active one.
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        // The length counts bytes: two characters of three bytes in UTF-8, a blank and two digits
        // make 9.
        EXPECT_EQ(MsgBoxHistory()[0].text.substr(0, 9), "無題 02");
    }
    ProcessEvents();
    EXPECT_FALSE(Sheets[1].SheetUsed);
    EXPECT_EQ(OpenWindows(), 2);
}

TEST_F(SheetTest, AYesWhoseSaveDoesNotHappenKeepsEverythingOpen) {
    ASSERT_TRUE(SheetNew());
    Sheets[0].CourseParts[0] = "61100" "00000.00" "00000.00";
    ASSERT_TRUE(SheetNew());
    Sheets[1].CourseParts[0] = "11100" "00000.00" "00000.00";
    // Yes on an untitled sheet whose save dialog is cancelled: the closing stops there.
    ScopedFileDialog files({""});
    // The No is there for the second sheet and must stay unused: a single entry in the history
    // proves that the failed save ended the questions.
    ScopedMsgAnswers answers({MsgAnswer::Yes, MsgAnswer::No});
    EXPECT_TRUE(SheetCloseQuery(true));
    EXPECT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_EQ(SheetNo, 1);   // the active slot is as it was
}

TEST_F(SheetTest, ExitWithACancelledQuestionLeavesTheProgramRunning) {
    ASSERT_TRUE(SheetNew());
    Sheets[0].CourseParts[0] = "61100" "00000.00" "00000.00";
    {
        ScopedMsgAnswers answers({MsgAnswer::Cancel});
        KorvanWindow()->MenuClick("mnuEnd");
    }
    // exits collects the codes the program ends with, so empty means that no end took place; the
    // second try adds a single 0.
    EXPECT_TRUE(exits.empty());
    EXPECT_TRUE(Sheets[0].SheetUsed);
    {
        ScopedMsgAnswers answers({MsgAnswer::No});
        KorvanWindow()->MenuClick("mnuEnd");
    }
    EXPECT_EQ(exits, std::vector<int>{0});
}

}  // namespace
}  // namespace korvan_test
