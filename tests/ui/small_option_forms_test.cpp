/*
 * Opens the small option dialogs by menu command or tool bar key and checks what each way of
 * closing them leaves behind. Run hands the open dialog to a lambda, which fills the boxes and
 * clicks a button; the checks after Run see the state once the dialog has closed. Name, maker and
 * room size belong to the sheet record, while RangeX, RangeY, PartsColor and KeyFocusReturn are
 * globals shared by the tests. A test that watches SheetChanged clears it beforehand, because
 * laying parts or an earlier OK may have set it.
 */
#include <QComboBox>
#include <QLabel>

#include "app/sheet_life.h"
#include "editing/scale_list.h"
#include "option_dialog_fixture.h"
#include "ui/small_option_forms.h"
#include "view/sheet_view.h"
#include "rules/closure.h"

namespace korvan_test {
namespace {

using SmallFormsTest = OptionDialogTest;

TEST_F(SmallFormsTest, CourseNameAndMakerAreStoredAsTypedAndShownAgain) {
    NewSheet(6);
    Sheets[0].SheetChanged = false;
    // OK without a change still marks the sheet changed.
    ASSERT_TRUE(Run<NAMEFORM>("key:Course", [](NAMEFORM& d) {
        EXPECT_EQ(d.txtName->text().toStdString(), "無題 01");
        EXPECT_EQ(d.txtMaker->text().toStdString(), "");
        Click(d.cmdOK);
    }));
    EXPECT_TRUE(Sheets[0].SheetChanged);
    EXPECT_TRUE(KeyFocusReturn);
    // A closing bracket and blanks at both ends stay as typed; a pasted line break becomes a blank.
    ASSERT_TRUE(Run<NAMEFORM>("mnuCourse", [](NAMEFORM& d) {
        d.txtName->setText(QString::fromUtf8(" 8の字 ] 改 "));
        d.txtMaker->setText(QString::fromUtf8("山田\n[ Course Data ]"));
        Click(d.cmdOK);
    }));
    EXPECT_EQ(Sheets[0].CourseTitle, " 8の字 ] 改 ");
    // The caption puts one blank of its own on each side of the title, so a title that begins and
    // ends with a blank shows two there.
    EXPECT_EQ(Sheets[0].Caption, "ｺｰｽ名 [  8の字 ] 改  ]");
    // With the line break turned into a blank, the bracketed text cannot begin a line of its own.
    EXPECT_EQ(Sheets[0].CourseMaker, "山田 [ Course Data ]");
    ASSERT_TRUE(Run<NAMEFORM>("mnuCourse", [](NAMEFORM& d) {
        EXPECT_EQ(d.txtName->text().toStdString(), " 8の字 ] 改 ");
        EXPECT_EQ(d.txtMaker->text().toStdString(), "山田 [ Course Data ]");
        d.txtName->setText("x");
        d.txtMaker->setText("y");
        // Both flags are reset while the dialog is open, so their values after Run come from the
        // Cancel alone.
        Sheets[0].SheetChanged = false;
        KeyFocusReturn = false;
        Click(d.cmdCancel);
    }));
    EXPECT_EQ(Sheets[0].CourseTitle, " 8の字 ] 改 ");
    EXPECT_EQ(Sheets[0].CourseMaker, "山田 [ Course Data ]");
    EXPECT_FALSE(Sheets[0].SheetChanged);
    EXPECT_TRUE(KeyFocusReturn);
}

TEST_F(SmallFormsTest, ARoomBoxLeftShowsItsReading) {
    struct Case { const char* typed; const char* shown; };
    // The sign is dropped, so -3 reads as 3.0. Zero, an empty box and text without a number all
    // give 1.0. Reading stops at a second point, so 1.2.3 gives 1.2, and the result is shown with
    // one decimal and a comma for thousands, as 2.55 becomes 2.6.
    const Case cases[] = {{"-3", "3.0 m"}, {"0", "1.0 m"}, {"1234", "1,234.0 m"}, {"", "1.0 m"},
                          {"4", "4.0 m"},  {"2.55 m", "2.6 m"}, {"1.2.3", "1.2 m"}, {"ab", "1.0 m"}};
    NewSheet(6);
    ASSERT_TRUE(Run<ROOMFORM>("mnuRoom", [&](ROOMFORM& d) {
        // Entry i stands for 0.9 m times i + 1: entry 2 is 2.7 m, entry 9 is 9 m and entry 29 is
        // 27 m. Whole metres are listed without a decimal.
        ASSERT_EQ(d.cobRoomWidth->count(), 30);
        EXPECT_EQ(d.cobRoomWidth->itemText(0).toStdString(), "0.9 m");
        EXPECT_EQ(d.cobRoomWidth->itemText(2).toStdString(), "2.7 m");
        EXPECT_EQ(d.cobRoomWidth->itemText(9).toStdString(), "9 m");
        EXPECT_EQ(d.cobRoomHeight->itemText(29).toStdString(), "27 m");
        EXPECT_EQ(d.cobRoomWidth->currentText().toStdString(), "3.6 m");
        EXPECT_EQ(d.cobRoomHeight->currentText().toStdString(), "2.7 m");
        for (const Case& c : cases) {
            d.cobRoomHeight->setEditText(QString::fromUtf8(c.typed));
            // The text is read when the box loses the focus, so each case has to leave the box
            // before its reading can be checked.
            Focus(d.cobRoomHeight, false);
            EXPECT_EQ(d.cobRoomHeight->currentText().toStdString(), c.shown) << c.typed;
        }
        Click(d.cmdCancel);
    }));
    // The last case left 1.0 m in the box; the sheet still has 2.7 because Cancel stores nothing.
    EXPECT_FLOAT_EQ(Sheets[0].RoomHeight, 2.7f);
    EXPECT_FALSE(Sheets[0].SheetChanged);
    EXPECT_EQ(ROOMFORM::IntCheck("x"), 1.0f);
    // The fraction survives despite the function's name; the rounding to one decimal belongs to
    // the text shown in the box.
    EXPECT_EQ(ROOMFORM::IntCheck("-7.25"), 7.25f);
}

TEST_F(SmallFormsTest, RoomOkRebuildsTheScalesAndARoomNoScaleCanShowIsRefused) {
    NewSheet(6);
    Sheets[0].SheetChanged = false;
    ASSERT_TRUE(Run<ROOMFORM>("mnuRoom", [](ROOMFORM& d) {
        d.cobRoomWidth->setEditText("7.2 m");
        // Typed and confirmed with Enter, never left: read as if it had been.
        d.cobRoomHeight->setEditText("-2.7");
        Click(d.cmdOK);
    }));
    EXPECT_FLOAT_EQ(Sheets[0].RoomWidth, 7.2f);
    EXPECT_FLOAT_EQ(Sheets[0].RoomHeight, 2.7f);
    // The list is rebuilt for the new room and begins with the first scale that can show it, so it
    // starts at 1/15 for 7.2 m and at 1/200 for 113.7 m below.
    EXPECT_EQ(Korvan().cobScale.List.front(), "1/15");
    EXPECT_EQ(Korvan().cobRoomWidth.Text, "7.2 m");
    EXPECT_TRUE(Sheets[0].SheetChanged);

    // 120 m: no scale of the list brings it under 32768 twips. Nothing changes, the dialog stays.
    Sheets[0].SheetChanged = false;
    bool stillOpen = false;
    ASSERT_TRUE(Run<ROOMFORM>("mnuRoom", [&](ROOMFORM& d) {
        ScopedMsgAnswers answers({});
        d.cobRoomWidth->setEditText("120");
        Click(d.cmdOK);
        // Noted inside the lambda, since after Run the dialog is closed in either case.
        stillOpen = d.isVisible();
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(MsgBoxHistory()[0].text, kRoomTooLargeText);
        EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(MsgBoxHistory()[0].title, kAppTitle);
        // The largest side a scale serves is accepted.
        d.cobRoomWidth->setEditText("113.7");
        Click(d.cmdOK);
        // Still the one message from the refusal, so the second OK went through without another.
        EXPECT_EQ(MsgBoxHistory().size(), 1u);
    }));
    EXPECT_TRUE(stillOpen);
    EXPECT_FLOAT_EQ(Sheets[0].RoomWidth, 113.7f);
    EXPECT_EQ(Korvan().cobScale.List.front(), "1/200");

    // The size bar's boxes keep the same limit: the box shows the size the sheet keeps.
    Sheets[0].SheetChanged = false;
    Korvan().cobRoomHeight.Text = "114 m";
    // With false the call reads the height box. 114 m is just over the limit, so the sheet keeps
    // 2.7 m and the box text is set back to match.
    k->cobRoom_LostFocus(false);
    EXPECT_FLOAT_EQ(Sheets[0].RoomHeight, 2.7f);
    EXPECT_EQ(Korvan().cobRoomHeight.Text, "2.7 m");
    EXPECT_FALSE(Sheets[0].SheetChanged);
    // The limit lies between 113.77 m and 113.78 m, and one side beyond it is enough to refuse the
    // room. A side as huge as 1e300 must be refused as well, not wrap round to a size that fits.
    EXPECT_TRUE(RoomFitsScaleList(113.77, 113.77));
    EXPECT_FALSE(RoomFitsScaleList(113.78, 1));
    EXPECT_FALSE(RoomFitsScaleList(1, 1e300));
}

TEST_F(SmallFormsTest, ToleranceBoxesCutWhatIsTypedAndZeroMakesClosureImpossible) {
    NewSheet(6);
    Lay(kJrStandardSet);
    // The course has to count as closed at the start; otherwise the missing word at the end would
    // prove nothing about the zero tolerances.
    ASSERT_EQ(Korvan().stbInfo.Panels("END").Text, "完成");
    // Two different values, so that boxes filled or stored the wrong way round would be noticed.
    RangeX = 2.5f;
    RangeY = 0.5f;
    ASSERT_TRUE(Run<RANGEFORM>("mnuRange", [](RANGEFORM& d) {
        EXPECT_EQ(d.lblInfo->text().toStdString(),
                  "ｺｰｽの'完成'に対する許容範囲を設定します。\n各方向に対する数値は cm で入力して下さい。");
        EXPECT_EQ(d.txtRangeX->text().toStdString(), "2.5");
        EXPECT_EQ(d.txtRangeY->text().toStdString(), "0.5");
        // Typed in a box that has the focus: each letter is cut off as it comes.
        Focus(d.txtRangeX, true);
        d.txtRangeX->clear();
        Type(d.txtRangeX, "0.3cm");
        EXPECT_EQ(d.txtRangeX->text().toStdString(), "0.3");
        Focus(d.txtRangeX, false);
        // Text set while no box has the focus is not filtered.
        d.txtRangeY->setText("1 cm");
        EXPECT_EQ(d.txtRangeY->text().toStdString(), "1 cm");
        Click(d.cmdCancel);
    }));
    // The boxes held 0.3 and 1 cm when Cancel was clicked, and neither reached the globals.
    EXPECT_FLOAT_EQ(RangeX, 2.5f);
    EXPECT_FLOAT_EQ(RangeY, 0.5f);
    ASSERT_TRUE(Run<RANGEFORM>("mnuRange", [](RANGEFORM& d) {
        d.txtRangeX->setText("0");
        // A cleared box is stored as 0, the same as a typed 0.
        d.txtRangeY->clear();
        Click(d.cmdOK);
    }));
    EXPECT_EQ(RangeX, 0.0f);
    EXPECT_EQ(RangeY, 0.0f);
    // The redraw brings the END panel up to date with the new tolerances. The panel must then hold
    // some other text, not go blank.
    CourseRedraw(CoursePicture(SheetNo), true);
    EXPECT_NE(Korvan().stbInfo.Panels("END").Text, "完成");
    EXPECT_NE(Korvan().stbInfo.Panels("END").Text, "");
    RangeX = RangeY = 1;
}

}  // namespace
}  // namespace korvan_test

namespace korvan_test {
namespace {

TEST_F(SmallFormsTest, EveryDialogClosedWithoutOkChangesNothingAndLetsTheFocusReturn) {
    NewSheet(1);
    Lay({{1, 1}});
    Sheets[0].SheetChanged = false;
    // A copy, to be compared with the live record once every command has been run with every way
    // of closing, 8 times 3 dialogs in all.
    const Sheet before = Sheets[0];
    const PartColorTable colours = PartsColor;
    const float rangeX = RangeX;
    const char* commands[] = {"mnuCourse", "key:Course", "mnuRoom",      "mnuRange", "mnuParts",
                              "key:Parts", "mnuInfo",    "mnuPartsColor"};
    // Cancel, Esc and the close box all close as Cancel.
    const std::function<void(QDialog&)> closings[] = {
        [](QDialog& d) {
            // A dialog without a cmdCancel button is closed through close() instead.
            if (auto* cancel = d.findChild<QAbstractButton*>("cmdCancel")) cancel->click();
            else d.close();
        },
        [](QDialog& d) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &esc);
        },
        [](QDialog& d) { d.close(); }};
    for (const char* command : commands)
        for (size_t c = 0; c < std::size(closings); ++c) {
            bool shown = false;
            SetDialogScript([&](QDialog& d) {
                // Without this flag a command that opens no dialog would pass unnoticed, since the
                // checks in the script would never run.
                shown = true;
                KeyFocusReturn = false;
                // Changes the first text box, where the dialog has one, so that a value stored in
                // spite of the cancelling would show up in the comparison below.
                if (auto* box = d.findChild<QLineEdit*>()) box->setText("9");
                closings[c](d);
                EXPECT_FALSE(d.isVisible()) << command << " " << c;
            });
            // The prefix key: marks a tool bar key and is cut off by its 4 characters, so
            // key:Parts presses Parts; the other names are menu items.
            if (std::string(command).rfind("key:", 0) == 0) k->tlbMain_ButtonClick(std::string(command).substr(4));
            else k->MenuClick(command);
            EXPECT_TRUE(shown) << command;
            EXPECT_TRUE(KeyFocusReturn) << command << " " << c;
        }
    // The script set in the loop refers to locals that no longer exist here, so it is replaced
    // before another dialog can call it.
    SetDialogScript([](QDialog& d) { d.close(); });
    const Sheet& after = Sheets[0];
    EXPECT_FALSE(after.SheetChanged);
    EXPECT_EQ(after.CourseTitle, before.CourseTitle);
    EXPECT_EQ(after.CourseMaker, before.CourseMaker);
    EXPECT_EQ(after.RoomWidth, before.RoomWidth);
    EXPECT_EQ(after.RoomHeight, before.RoomHeight);
    EXPECT_EQ(after.CircuitCount, before.CircuitCount);
    EXPECT_EQ(after.PartsCount, before.PartsCount);
    EXPECT_EQ(PartsColor, colours);
    EXPECT_EQ(RangeX, rangeX);
}

}  // namespace
}  // namespace korvan_test
