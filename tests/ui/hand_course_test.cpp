// Courses laid by hand in the main window: palette clicks, key entry, the three edit modes and
// the commands of the Edit menu, with pictures of the window for a person to look at.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/sheet_life.h"
#include "catalogue/record.h"
#include "catalogue/turning.h"
#include "editing/chain_edit.h"
#include "platform/picture_view.h"
#include "rules/closure.h"
#include "rules/measurement.h"
#include "ui/chldform.h"
#include "ui/edit_modes.h"
#include "ui/palette.h"
#include "hand_input.h"
#include "ui_fixture.h"
#include "view/closure_display.h"

namespace korvan_test {
namespace {

class HandCourse : public UiTest {
protected:
    // Starts the program on a new course of the circuit (1 Oval, 6 Jr).
    void Start(int circuit) {
        StartNewCourse(circuit);
        ASSERT_TRUE(KorvanExists());
        ASSERT_TRUE(Sheets[0].SheetUsed);
        ASSERT_EQ(Sheets[0].CircuitType, circuit);
        W()->resize(1000, 720);
        W()->show();
        ProcessEvents();
    }
    KORVAN* W() { return KorvanWindow(); }
    Sheet& Active() { return Sheets[static_cast<size_t>(SheetNo)]; }
    PictureView* PaletteButton(int b) { return W()->findChild<PictureView*>(QString("pnlParts%1").arg(b)); }
    PictureView* Course() { return SheetForms[static_cast<size_t>(SheetNo)]->pctCourse; }

    // Types the text into the key box and presses Enter.
    void Type(const std::string& text) {
        KeyEntry(*W(), text);
        EXPECT_TRUE(W()->txtKey->text().isEmpty()) << text;
    }
    // Clicks the palette button that shows the shape.
    void ClickShape(int shape) {
        const int b = PaletteSlotOf(shape);
        if (b < 0) {
            ADD_FAILURE() << "shape " << shape << " not on the palette";
            return;
        }
        EXPECT_TRUE(PaletteButton(b)->isVisible());
        LeftClick(PaletteButton(b));
    }
    // The closure display that ends every redraw of the active sheet.
    void Shown() {
        CourseEndShow();
        ProcessEvents();
    }
    // A left click on the middle of part i of the course.
    void ClickPart(int i) {
        LeftClick(Course(), PartMiddle(Active(), i));
        Shown();
    }
    std::vector<int> Codes() {
        std::vector<int> out;
        for (int i = 0; i < ChainLength(Active().CourseParts); ++i) out.push_back(RecordPartCode(Active().CourseParts[static_cast<size_t>(i)]));
        return out;
    }
    std::string End() { return Korvan().stbInfo.Panels("END").Text; }
    void Shot(const char* name) {
        ProcessEvents();
        EXPECT_TRUE(W()->grab().toImage().save(QString::fromStdString(OutputDir() + "/" + name)));
    }
};

TEST_F(HandCourse, SetCoursesLaidByKeysAndByPaletteClose) {
    for (int circuit : {6, 1}) {
        SCOPED_TRACE(circuit);
        TearDown();
        SetUp();
        Start(circuit);
        const auto& keys = circuit == 1 ? kOvalKeys : kJrKeys;
        for (const auto& k : keys) Type(k);
        Shown();
        ASSERT_EQ(Codes().size(), keys.size());
        EXPECT_EQ(End(), "完成");
        EXPECT_TRUE(Active().SheetChanged);
        const auto byKeys = Codes();
        // The same course by palette clicks, after the remove button has taken it all away.
        for (size_t i = 0; i < keys.size(); ++i) LeftClick(W()->findChild<QWidget*>("pnlReMove"));
        EXPECT_TRUE(Codes().empty());
        EXPECT_EQ(PaletteKind[0] * 10 + PaletteDirection[0], 11);
        for (int code : byKeys) ClickShape(code / 10);
        Shown();
        EXPECT_EQ(Codes(), byKeys);
        EXPECT_EQ(End(), "完成");
        if (circuit == 1) Shot("hand_course_normal.png");
    }
}

TEST_F(HandCourse, InsertModeInsertsAfterTheClickedPart) {
    Start(1);
    for (int i = 0; i < 4; ++i) Type("1");
    W()->EditModeKey("Insert")->trigger();
    EXPECT_EQ(Korvan().stbInfo.Panels("INS").Text, "INS");
    ClickPart(1);
    EXPECT_EQ(Active().InsertIndex, 1);
    Type("21");
    Shown();
    EXPECT_EQ(Codes(), (std::vector<int>{110, 110, 220, 130, 130}));
    EXPECT_EQ(Active().InsertIndex, 2);
    // The palette follows the inserted part; a palette click goes in after it.
    ClickShape(13);
    Shown();
    EXPECT_EQ(Codes(), (std::vector<int>{110, 110, 220, 130, 130, 130}));
    Shot("hand_course_insert.png");
    // Back to Normal: the panel empties and parts go to the end again.
    W()->MenuClick("mnuEditNormal");
    EXPECT_EQ(Korvan().stbInfo.Panels("INS").Text, "");
    Type("1");
    EXPECT_EQ(Codes().back(), 130);
    EXPECT_EQ(Codes().size(), 7u);
}

TEST_F(HandCourse, EditModeSelectsARunThatTheEditCommandsActOn) {
    Start(1);
    for (const auto& k : kOvalKeys) Type(k);
    W()->EditModeKey("Edit")->trigger();
    // The lane change and the last straight: the run between them.
    ClickPart(5);
    ClickPart(10);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Active().PartsSelect[0][static_cast<size_t>(i)], i >= 5) << i;
    EXPECT_TRUE(Korvan().Menu("mnuCut").Enabled);
    Shot("hand_course_edit.png");
    const auto all = Codes();

    W()->MenuClick("mnuCopy");
    W()->MenuClick("mnuDelete");
    Shown();
    EXPECT_EQ(Codes().size(), 5u);
    W()->MenuClick("mnuUndo");
    EXPECT_EQ(Codes(), all);

    // Cut the first part: it leaves the chain and goes to the clipboard.
    ClickPart(0);
    W()->MenuClick("mnuCut");
    Shown();
    EXPECT_EQ(Codes().size(), 10u);
    EXPECT_EQ(ClipboardCount(0), 1);

    // Paste at the end in Normal mode: the straight follows the last part.
    W()->MenuClick("mnuEditNormal");
    W()->Timer1_Timer();
    EXPECT_TRUE(Korvan().Menu("mnuPaste").Enabled);
    W()->MenuClick("mnuPaste");
    EXPECT_EQ(Codes().size(), 11u);
    EXPECT_EQ(Codes().back() / 100, 1);

    // Select all and the turn, then none.
    W()->MenuClick("mnuMark");
    Shown();
    EXPECT_TRUE(Korvan().Menu("mnuTurn").Enabled);
    const int first = Codes()[0];
    W()->MenuClick("mnuTurn");
    EXPECT_EQ(Codes()[0], PartsCodeTurn(first, 45));
    W()->MenuClick("mnuMark");
    EXPECT_FALSE(Active().PartsSelect[0][0]);
}

TEST_F(HandCourse, PasteOnAnEmptySheetUsesTheClipboardOfItsCircuit) {
    Start(1);
    Type("1");
    Type("21");
    W()->MenuClick("mnuMark");
    Shown();
    W()->MenuClick("mnuCopy");
    // A new empty Jr sheet: the Oval clipboard is not its own.
    ActiveCircuit = 6;
    ASSERT_TRUE(SheetNew());
    ProcessEvents();
    W()->Timer1_Timer();
    EXPECT_FALSE(Korvan().Menu("mnuPaste").Enabled);
    W()->MenuClick("mnuPaste");
    EXPECT_TRUE(Codes().empty());
    // A new empty Oval sheet takes it.
    ActiveCircuit = 1;
    ASSERT_TRUE(SheetNew());
    ProcessEvents();
    W()->Timer1_Timer();
    EXPECT_TRUE(Korvan().Menu("mnuPaste").Enabled);
    W()->MenuClick("mnuPaste");
    EXPECT_EQ(Codes(), (std::vector<int>{110, 220}));
}

TEST_F(HandCourse, PartsCountRowsFollowEveryEdit) {
    Start(6);
    auto row = [](int r) { return Korvan().pctPartsListText[static_cast<size_t>(r)]->ToImage(); };
    const QImage straightsBefore = row(0);
    Type("1");
    Shown();
    const QImage oneStraight = row(0);
    EXPECT_NE(oneStraight, straightsBefore);
    Type("21");
    Shown();
    const QImage oneCurve = row(1);
    EXPECT_EQ(row(0), oneStraight);
    W()->MenuClick("mnuUndo");
    Shown();
    EXPECT_NE(row(1), oneCurve);
    LeftClick(W()->findChild<QWidget*>("pnlReMove"));
    Shown();
    EXPECT_EQ(row(0), straightsBefore);
    // The Jr bar has no loop lane change row.
    EXPECT_FALSE(W()->findChild<QWidget*>("pctPartsListText3")->isVisible());
    EXPECT_TRUE(W()->findChild<QWidget*>("pctPartsListText4")->isVisible());
}

}  // namespace
}  // namespace korvan_test
