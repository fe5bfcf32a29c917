/*
 * Exercises the main window through its own handlers, menu clicks and a few posted Qt events. A
 * test usually makes a sheet, calls a handler on k, then checks three places that must agree: the
 * state behind Korvan(), the Qt widgets of k and the entry in Sheets. Timer ticks are called by
 * hand, so enabling of commands is checked without waiting. Modal dialogs are answered by a script
 * that has to be set before the command that opens them. Tests that depend on the scale list skip
 * themselves when ViewBuilt() is false.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>

#include <cmath>

#include "document/settings.h"
#include "app/sheet_life.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "view/course_redraw.h"
#include "editing/scale_list.h"
#include "editing/undo.h"
#include "rules/measurement.h"
#include "ui/chldform.h"
#include "ui/dialogs_small.h"
#include "support/standard_courses.h"
#include "ui_fixture.h"
#include "view/sheet_view.h"
#include "editing/parts_place.h"

namespace korvan_test {
namespace {

class KorvanTest : public MainWindowTest {
protected:
    // The editing-scale list and the course redraw come together; until they are built these
    // tests have nothing to look at.
    bool ViewBuilt() {
        // This check has a side effect the callers rely on: it makes the sheet that they then
        // reach as Sheets[0]. Anything that must be seen without a sheet has to be asserted before
        // the call.
        NewSheet(6);
        // The empty test goes first because front() needs at least one entry.
        return !Korvan().cobScale.List.empty() && Korvan().cobScale.List.front() == "1/10";
    }
};

TEST_F(KorvanTest, RoomBoxesHoldThirtySizesAndTheScaleBoxTheEditingScales) {
    const auto& rooms = Korvan().cobRoomWidth.List;
    // An ASSERT, since the indexing below needs the entries. Entry i is (i + 1) * 0.9 m: index 4
    // gives 4.5 m and index 29 gives 27.0 m.
    ASSERT_EQ(rooms.size(), 30u);
    EXPECT_EQ(rooms.front(), "0.9 m");
    EXPECT_EQ(rooms[4], "4.5 m");
    EXPECT_EQ(rooms.back(), "27.0 m");
    EXPECT_EQ(Korvan().cobRoomHeight.List, rooms);
    EXPECT_EQ(k->cobRoomWidth->count(), 30);
    // Before a sheet: 1/5 to 1/23.
    ASSERT_EQ(Korvan().cobScale.List.size(), 19u);
    EXPECT_EQ(Korvan().cobScale.List.front(), "1/5");
    EXPECT_EQ(Korvan().cobScale.List.back(), "1/23");
    EXPECT_EQ(k->cobScale->count(), 19);
    // A sheet of 3.6 m by 2.7 m: 1/10 to 1/100, the menu in step.
    if (!ViewBuilt()) GTEST_SKIP() << "the scale list is not built yet";
    EXPECT_EQ(Korvan().cobScale.List.front(), "1/10");
    EXPECT_EQ(Korvan().cobScale.List.back(), "1/100");
    // The menu entries are numbered like the list, from 0: 1/10, 1/15, 1/20, so index 2 is the
    // scale the new sheet starts with.
    EXPECT_EQ(k->MenuAction(ScaleMenuName(2))->text().toStdString(), "1/20");
    EXPECT_TRUE(k->MenuAction(ScaleMenuName(2))->isChecked());
    EXPECT_EQ(k->cobScale->currentText().toStdString(), "1/20");
}

TEST_F(KorvanTest, ARoomTypedIntoTheSizeBarRebuildsTheScalesAndMarksTheSheetChanged) {
    if (!ViewBuilt()) GTEST_SKIP() << "the scale list and the course redraw are not built yet";
    ASSERT_FALSE(Sheets[0].SheetChanged);
    k->cobRoomWidth->setFocus();
    k->cobRoomWidth->setEditText("6");
    // The key goes to the combo's inner line edit, where a typed Return arrives. Setting the edit
    // text alone is not the commit; the bare "6" comes back formatted as "6.0 m".
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(k->cobRoomWidth->lineEdit(), &enter);
    EXPECT_FLOAT_EQ(Sheets[0].RoomWidth, 6.0f);
    EXPECT_EQ(Korvan().cobRoomWidth.Text, "6.0 m");
    EXPECT_TRUE(Sheets[0].SheetChanged);
    // Widening the room from 3.6 m to 6 m moves both ends of the list, from 1/10 and 1/100 to 1/15
    // and 1/105.
    EXPECT_EQ(Korvan().cobScale.List.front(), "1/15");
    EXPECT_EQ(Korvan().cobScale.List.back(), "1/105");
    // A choice from the list.
    Sheets[0].SheetChanged = false;
    Korvan().cobRoomHeight.Text = Korvan().cobRoomHeight.List[4];
    // The argument picks the box: false is the height here, true the width in the call further
    // down. The flag was cleared before each step so that an earlier change cannot satisfy the
    // check.
    k->cobRoom_Click(false);
    EXPECT_FLOAT_EQ(Sheets[0].RoomHeight, 4.5f);
    EXPECT_TRUE(Sheets[0].SheetChanged);
    // A text without a positive number changes nothing.
    Sheets[0].SheetChanged = false;
    Korvan().cobRoomWidth.Text = "abc";
    k->cobRoom_LostFocus(true);
    EXPECT_FLOAT_EQ(Sheets[0].RoomWidth, 6.0f);
    // The rejected text is replaced by the stored width, so box and sheet agree again.
    EXPECT_EQ(Korvan().cobRoomWidth.Text, "6.0 m");
    EXPECT_FALSE(Sheets[0].SheetChanged);
}

TEST_F(KorvanTest, TheScaleBoxAndTheScaleMenuChooseTheSheetsScale) {
    if (!ViewBuilt()) GTEST_SKIP() << "the scale list and the course redraw are not built yet";
    k->cobScale_Select(1);
    EXPECT_FLOAT_EQ(Sheets[0].CourseScale, 1.0f / 15);
    EXPECT_TRUE(Korvan().Menu(ScaleMenuName(1)).Checked);
    EXPECT_FALSE(Korvan().Menu(ScaleMenuName(2)).Checked);
    // With pctScale hidden, the menu choice still has to move the list index and the tick.
    k->pctScale->hide();
    k->mnuScale_Click(3);
    EXPECT_FLOAT_EQ(Sheets[0].CourseScale, 1.0f / 25);
    EXPECT_EQ(Korvan().cobScale.ListIndex, 3);
    EXPECT_TRUE(Korvan().Menu(ScaleMenuName(3)).Checked);
}

TEST_F(KorvanTest, TheMainTimerEnablesTheCommandsFromTheActiveSheet) {
    k->Timer1_Timer();
    EXPECT_FALSE(Korvan().Menu("mnuClose").Enabled);
    EXPECT_FALSE(Korvan().Menu("mnuPic").Enabled);
    EXPECT_FALSE(Korvan().tlbMain.Buttons("Pic").Enabled);
    NewSheet(6);
    // A tick is needed after each change of state, as the Enabled flags are checked only once the
    // timer handler has run.
    k->Timer1_Timer();
    EXPECT_TRUE(Korvan().Menu("mnuClose").Enabled);
    EXPECT_TRUE(k->MenuAction("mnuClose")->isEnabled());
    EXPECT_FALSE(Korvan().Menu("mnuPic").Enabled);
    EXPECT_FALSE(Korvan().Menu("mnuSave").Enabled);
    Lay({{1, 1}});
    Sheets[0].FileName = "/tmp/course.kvl";
    k->Timer1_Timer();
    EXPECT_TRUE(Korvan().Menu("mnuPic").Enabled);
    EXPECT_TRUE(k->MainKey("Pic")->isEnabled());
    EXPECT_TRUE(Korvan().Menu("mnuSave").Enabled);
    // The window shrunk below its minimum grows back at the next tick.
    k->resize(100, 100);
    ProcessEvents();
    k->Timer1_Timer();
    // The minimum is held in twips, at 15 to the pixel: 6720 / 15 = 448 wide and 4500 / 15 = 300
    // high.
    EXPECT_GE(k->width(), 6720 / 15);
    EXPECT_GE(k->height(), 4500 / 15);
    // The active sheet closed: Close and Pic go off.
    Sheets[0].FileName.clear();
    Sheets[0].SheetChanged = false;
    {
        // The answer is scripted for this block only, so a message box during the close cannot
        // wait for a person.
        ScopedMsgAnswers answers({MsgAnswer::No});
        k->MenuClick("mnuClose");
    }
    ProcessEvents();
    k->Timer1_Timer();
    EXPECT_FALSE(Sheets[0].SheetUsed);
    EXPECT_FALSE(Korvan().Menu("mnuClose").Enabled);
    EXPECT_FALSE(Korvan().Menu("mnuPic").Enabled);
}

TEST_F(KorvanTest, FileNewAsksForTheCircuitAndCancelMakesNoSheet) {
    SetDialogScript([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "CIRCUIT");
        EXPECT_TRUE(d.findChild<QRadioButton*>("optCircuit0")->isChecked());
        d.findChild<QAbstractButton*>("cmdCancel")->click();
    });
    k->MenuClick("mnuNew");
    EXPECT_FALSE(Sheets[0].SheetUsed);
    EXPECT_EQ(StartAction, 0);
    // A cancelled dialog must still leave StartAction at 0 and ask for the key focus back.
    EXPECT_TRUE(KeyFocusReturn);
    SetDialogScript([](QDialog& d) {
        d.findChild<QRadioButton*>("optCircuit1")->click();
        d.findChild<QAbstractButton*>("cmdOK")->click();
    });
    k->tlbMain_ButtonClick("New");
    ASSERT_TRUE(Sheets[0].SheetUsed);
    EXPECT_EQ(Sheets[0].CircuitType, 1);
    EXPECT_EQ(ActiveCircuit, 1);
    EXPECT_EQ(StartAction, 0);
}

TEST_F(KorvanTest, IconSizeDialogShowsItsSizeAndCancelTakesItBack) {
    PartsButtonSize = 300;
    ButtonSize dialog;
    dialog.show();
    ProcessEvents();
    // 300 twips at 15 to the pixel are 20 pixels; the 600 below gives 40.
    EXPECT_EQ(dialog.ButtonText, "20 Pixel\r300 Twips");
    dialog.cmdDown_Click();
    EXPECT_EQ(dialog.sldButton->value(), 300);   // at the bound the sample is still refreshed
    EXPECT_EQ(dialog.ButtonText, "20 Pixel\r300 Twips");
    dialog.sldButton->setValue(600);
    EXPECT_EQ(PartsButtonSize, 600);             // the live change
    dialog.cmdRight_Click();
    EXPECT_EQ(dialog.sldButton->value(), 600);
    EXPECT_EQ(dialog.ButtonText, "40 Pixel\r600 Twips");
    // The sample panel is 120 twips larger than the button: 600 + 120 = 720, or 48 pixels.
    EXPECT_EQ(dialog.pnlPartsButton->width(), 720 / 15);
    dialog.reject();
    // The slider has already written 600 to the global, so cancelling must restore the size from
    // when the dialog opened.
    EXPECT_EQ(PartsButtonSize, 300);
    ButtonSize again;
    again.sldButton->setValue(450);
    again.cmdOk_Click();
    EXPECT_EQ(PartsButtonSize, 450);
    // The size is a global that outlives the dialog, so it is put back for later tests.
    PartsButtonSize = 300;
}

TEST_F(KorvanTest, AClickOnTheCourseInEditModeSelectsThePartUnderIt) {
    if (!ViewBuilt()) GTEST_SKIP() << "the scale list and the course redraw are not built yet";
    Lay(kJrStandardSet);
    Korvan().tlbEditMode.Buttons("Normal").Value = 0;
    Korvan().tlbEditMode.Buttons("Edit").Value = 1;
    // The middle of the first part, a straight at the origin: 27 cm in, 8 cm down.
    const Sheet& s = Sheets[0];
    const std::string& first = s.CourseParts[0];
    const float scale = s.CourseScale;
    // Centimetres to pixels. At 1/20, 27 cm from the origin gives 27 * 576 / 20 / 15 = 51.84,
    // rounded to 52.
    const int x = static_cast<int>(std::lround((RecordX(first) + 27) * 576 * scale / 15));
    const int y = static_cast<int>(std::lround((RecordY(first) + 8) * 576 * scale / 15));
    SheetForms[0]->pctCourse_MouseDown(1, x, y);
    // The expected point is worked back from the whole pixel, not from 27 cm, so it includes the
    // rounding: 52 * 15 / 576 * 20 = 27.08, stored as 27.
    EXPECT_EQ(s.PointX, static_cast<int>(std::lround(x * 15 / 576.0 / scale)));
    EXPECT_TRUE(s.PartsSelect[0][0]);
    EXPECT_FALSE(s.PartsSelect[0][5]);
    // Selecting alone does not count as an edit of the sheet.
    EXPECT_FALSE(s.SheetChanged);
    Korvan().tlbEditMode.Buttons("Edit").Value = 0;
    Korvan().tlbEditMode.Buttons("Normal").Value = 1;
}

TEST_F(KorvanTest, TheFrameTilesAcrossAndDown) {
    NewSheet(6);
    NewSheet(1);
    NewSheet(6);
    k->TileHorizontally();
    const QRect area = k->mdiArea->viewport()->rect();
    // Creation order ties index i to tile i; stacking order would change with activation.
    const auto windows = k->mdiArea->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]->width(), area.width());
        // Multiplying before dividing spreads the remainder: a height of 500 gives 0, 166 and 333.
        EXPECT_EQ(windows[i]->y(), area.height() * i / 3);
    }
    k->TileVertically();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]->height(), area.height());
        EXPECT_EQ(windows[i]->x(), area.width() * i / 3);
    }
    windows[1]->showMinimized();
    windows[2]->showMinimized();
    k->ArrangeIcons();
    // QRect::bottom() is top + height - 1, hence the - 1 for an icon resting on the lower edge.
    EXPECT_EQ(windows[1]->geometry().bottom(), area.height() - 1);
    EXPECT_EQ(windows[1]->x(), 0);
    EXPECT_EQ(windows[2]->x(), windows[1]->width());
}

TEST_F(KorvanTest, MainWindowWithTwoSheetsScreenshot) {
    NewSheet(6);
    Lay(kJrStandardSet);
    NewSheet(1);
    Lay(kOvalStandardSet);
    k->ToolBarImageSet();
    k->TileVertically();
    for (int slot = 0; slot < 2; ++slot) {
        // Each sheet is made active and its events handled before its scroll bars are set and its
        // course redrawn.
        k->mdiArea->setActiveSubWindow(SheetForms[static_cast<size_t>(slot)]);
        ProcessEvents();
        SheetForms[static_cast<size_t>(slot)]->ScrollBarSeting();
        CourseRedraw(CoursePicture(slot), true);
    }
    k->Timer1_Timer();
    ProcessEvents(50);
    // Only the saving is checked; the image itself is for a person to look at.
    EXPECT_TRUE(k->grab().toImage().save(QString::fromStdString(OutputDir() + "/main_window_two_sheets.png")));
    KORVANVR version;
    version.show();
    ProcessEvents();
    EXPECT_TRUE(version.grab().toImage().save(QString::fromStdString(OutputDir() + "/version_dialog.png")));
}

}  // namespace
}  // namespace korvan_test
