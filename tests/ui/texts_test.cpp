// The program's own texts (menu captions with their access keys, tool tips, status panels,
// dialog captions, labels, buttons and messages) and the enabled and ticked states of the
// commands, each checked against a table of what the user must see.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>

#include <string>
#include <utility>
#include <vector>

#include "app/sheet_life.h"
#include "ui/chldform.h"
#include "ui/dialogs_small.h"
#include "ui/dirform.h"
#include "ui/edit_modes.h"
#include "ui/openform.h"
#include "ui/palette.h"
#include "catalogue/placement.h"
#include "view/course_redraw.h"
#include "ui_fixture.h"
#include "platform/program_folders.h"
#include "view/sheet_view.h"
#include "editing/parts_place.h"

namespace korvan_test {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// The expected texts are UTF-8 literals, half-width katakana included, so they are decoded as
// UTF-8 before they are compared with what Qt holds.
QString U(const char* text) { return QString::fromUtf8(text); }

using TextsTest = MainWindowTest;

// Each pair is an object name and its whole caption. The letter after "&" is the access key;
// entries without one, such as mnuTurn, have none. The comparison is exact, so spacing counts:
// mnuParts has a space before its dots and mnuPartsColor has not.
const Texts kMenuCaptions = {
    {"mnuFile", "ﾌｧｲﾙ(&F)"}, {"mnuNew", "新規作成(&N)"}, {"mnuOpen", "開く(&O)"}, {"mnuClose", "閉じる(&C)"},
    {"mnuSave", "上書き保存(&S)"}, {"mnuNewSave", "名前を付けて保存(&A) ..."},
    {"mnuGropPartsSave", "ｸﾞﾙｰﾌﾟ ﾊﾟｰﾂ 登録..."}, {"mnuPic", "画像操作(&P) ..."},
    {"mnuPrintOutOption", "印刷ﾍﾟｰｼﾞの設定(&O) ..."}, {"mnuEnd", "終了(&X)"},
    {"mnuEdit", "編集(&E)"}, {"mnuUndo", "元に戻す(&U)"}, {"mnuCut", "切り取り(&T)"}, {"mnuCopy", "ｺﾋﾟｰ(&C)"},
    {"mnuPaste", "貼り付け(&P)"}, {"mnuDelete", "削除(&D)"}, {"mnuJointPoint", "接続点交換(&J)"},
    {"mnuEditNormal", "標準操作ﾓｰﾄﾞ"}, {"mnuEditEdit", "編集操作ﾓｰﾄﾞ"}, {"mnuEditInsert", "挿入操作ﾓｰﾄﾞ"},
    {"mnuMark", "全選択/解除"}, {"mnuTurn", "45°回転"},
    {"mnuView", "表示(&V)"}, {"mnuScaleMain", "縮尺(&S)"}, {"mnuRePaint", "再描画(&R)"},
    {"mnuOption", "設定(&O)"}, {"mnuCourse", "ｺｰｽ 及び 作成者名 の設定(&T) ..."}, {"mnuRoom", "部屋の広さ(&R) ..."},
    {"mnuParts", "ﾊﾟｰﾂ数の設定(&P) ..."}, {"mnuPartsColor", "ﾊﾟｰﾂ色の設定(&C)..."},
    {"mnuH_F_Font", "ﾍｯﾀﾞｰ/ﾌｯﾀｰのﾃﾞﾌｫﾙﾄ ﾌｫﾝﾄ(&F) ..."}, {"mnuToolBar", "ﾂｰﾙﾊﾞｰの設定(&B)"},
    {"mnuToolButton", "ﾂｰﾙﾎﾞﾀﾝ(&B)"}, {"mnuScaleBar", "ｻｲｽﾞﾊﾞｰ(&S)"}, {"mnuPartsCount", "ﾊﾟｰﾂｶｳﾝﾄﾊﾞｰ(&P)"},
    {"mnuKey", "ｷｰﾎﾞｰﾄﾞﾊﾞｰ(&K)"}, {"mnuIconSize", "ｱｲｺﾝ ｻｲｽﾞ 設定(&I) ..."},
    {"mnuRange", "ｺｰｽの完成に対する許容誤差(&G)..."},
    {"mnuWindow", "ｳｨﾝﾄﾞｳ(&W)"}, {"mnuCascade", "重ねて表示(&C)"}, {"mnuHorizontal", "横割り表示(&H)"},
    {"mnuVertical", "縦割り表示(&V)"}, {"mnuIcon", "ｱｲｺﾝの整列(&I)"},
    {"mnuHelp", "ﾍﾙﾌﾟ(&H)"}, {"mnuHelpHelp", "ﾄﾋﾟｯｸの検索(&T) ..."}, {"mnuInfo", "ｺｰｽ ｲﾝﾌｫﾒｰｼｮﾝ(&C) ..."},
    {"mnuVersion", "ﾊﾞｰｼﾞｮﾝ情報(&V) ..."},
};

TEST_F(TextsTest, MenuCaptionsCarryTheirAccessKeys) {
    for (const auto& [name, caption] : kMenuCaptions) {
        // The lookup is asserted before its result is used, so a name that finds no action ends
        // the test with that name instead of dereferencing null.
        QAction* a = k->MenuAction(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), U(caption)) << name;
    }
    // The menu bar holds the six titles in this order.
    const char* titles[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "設定(&O)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"};
    // The actions come in the order of the bar, so checking by index also checks the order. The
    // count is asserted first because a shorter bar would be indexed past its end.
    const auto bar = k->menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bar[i]->text(), U(titles[i])) << i;
}

TEST_F(TextsTest, ToolKeysShowTheirToolTips) {
    // The rows stand in the order of the keys on the bar. That order is tested as well as the
    // tips, so a key that moves on the bar must move here too.
    const Texts mainKeys = {
        {"New", "新規作成"}, {"Open", "開く"}, {"Save", "保存"}, {"Pic", "画像操作"}, {"Print", "印刷"},
        {"View", "印刷ﾌﾟﾚﾋﾞｭｰ"}, {"Undo", "元に戻す"}, {"Cut", "切り取り"}, {"Copy", "ｺﾋﾟｰ"}, {"Paste", "貼り付け"},
        {"Delete", "削除"}, {"Change", "接続点交換"}, {"Course", "ｺｰｽ名 及び 作成者名の設定"},
        {"Parts", "部品数の設定"}, {"Info", "ｺｰｽ ｲﾝﾌｫﾒｰｼｮﾝ"}, {"Help", "ﾍﾙﾌﾟ"}, {"Exit", "終了"},
    };
    const Texts editKeys = {{"Normal", "通常操作ﾓｰﾄﾞ"}, {"Edit", "編集操作ﾓｰﾄﾞ"}, {"Insert", "挿入ﾓｰﾄﾞ"},
                            {"Clear", "全選択/全解除"}, {"Turn", "45°回転"}};
    const Texts keyKeys = {{"BS", "BackSpace"}, {"Cancel", "Cancel"}, {"OK", "OK"}};
    // The pointer to member lets one loop serve three bars that each have their own lookup method.
    // The keys are held by reference, so the tables above must outlive the array of bars.
    struct Bar {
        const Texts& keys;
        QAction* (KORVAN::*find)(const std::string&) const;
        QToolBar* bar;
    };
    const Bar bars[] = {{mainKeys, &KORVAN::MainKey, k->tlbMain},
                        {editKeys, &KORVAN::EditModeKey, k->tlbEditMode},
                        {keyKeys, &KORVAN::KeyBarKey, k->tlbKey}};
    for (const Bar& b : bars) {
        // Collects what the bar really holds, left to right. Separators, unnamed actions and
        // actions that the bar's own lookup does not return under their name are passed over, so
        // other things placed on the bar do not upset the comparison.
        std::vector<std::string> order;
        for (QAction* a : b.bar->actions())
            if (!a->isSeparator() && !a->objectName().isEmpty() && (k->*b.find)(a->objectName().toStdString()) == a)
                order.push_back(a->objectName().toStdString());
        std::vector<std::string> wanted;
        for (const auto& [key, tip] : b.keys) {
            wanted.push_back(key);
            QAction* a = (k->*b.find)(key);
            ASSERT_NE(a, nullptr) << key;
            EXPECT_EQ(a->toolTip(), U(tip)) << key;
        }
        // Comparing the whole lists catches what the search by name cannot: two keys that changed
        // places, or a named key on the bar that the table lacks.
        EXPECT_EQ(order, wanted);
    }
}

TEST_F(TextsTest, StatusPanelsStandInTheirOrder) {
    const char* keys[] = {"INFO", "RUN", "END", "CAPS", "NUM", "INS", "KANA", "Date", "Time"};
    // Starting at -1 lets the first panel stand at x = 0. After that each panel must lie strictly
    // to the right of the one before, so two panels at the same place fail.
    int lastX = -1;
    for (const char* key : keys) {
        QLabel* panel = k->StatusPanel(key);
        ASSERT_NE(panel, nullptr) << key;
        // The position is taken relative to the status bar, so panels nested in different parents
        // can still be compared.
        const int x = panel->mapTo(k->statusBar(), QPoint(0, 0)).x();
        EXPECT_GT(x, lastX) << key;
        lastX = x;
    }
    EXPECT_EQ(k->StatusPanel("INS")->text(), QString());
}

TEST_F(TextsTest, CommandsWithNoSheetOpenAndWithANewSheet) {
    // The timer's handler is called directly, here and again after the sheet is opened, so the
    // states checked do not depend on when the timer happens to fire.
    k->Timer1_Timer();
    // name, enabled with no sheet, enabled on a new empty untitled sheet
    struct Row {
        const char* name;
        bool noSheet;
        bool newSheet;
    };
    // Only mnuClose differs between the two columns. Save, Cut, Copy and Delete stay off on the
    // new sheet too, since it is empty and unchanged.
    const Row menus[] = {
        {"mnuNew", true, true},     {"mnuOpen", true, true},   {"mnuClose", false, true},
        {"mnuSave", false, false},  {"mnuPic", false, false},  {"mnuUndo", false, false},
        {"mnuCut", false, false},   {"mnuCopy", false, false}, {"mnuPaste", false, false},
        {"mnuDelete", false, false}, {"mnuTurn", false, false}, {"mnuEnd", true, true},
    };
    const Row keys[] = {
        {"New", true, true},   {"Open", true, true},  {"Pic", false, false},   {"Undo", false, false},
        {"Cut", false, false}, {"Copy", false, false}, {"Paste", false, false}, {"Delete", false, false},
        {"Exit", true, true},
    };
    // Run once without a sheet and once with one; the flag picks the column and labels the
    // failures. ASSERT_NE inside it leaves only the lambda, so the test body goes on after a
    // missing menu item.
    auto check = [&](bool sheetOpen) {
        for (const Row& r : menus) {
            ASSERT_NE(k->MenuAction(r.name), nullptr) << r.name;
            EXPECT_EQ(k->MenuAction(r.name)->isEnabled(), sheetOpen ? r.newSheet : r.noSheet)
                << r.name << (sheetOpen ? " (new sheet)" : " (no sheet)");
        }
        for (const Row& r : keys)
            EXPECT_EQ(k->MainKey(r.name)->isEnabled(), sheetOpen ? r.newSheet : r.noSheet)
                << r.name << (sheetOpen ? " (new sheet)" : " (no sheet)");
        EXPECT_FALSE(k->EditModeKey("Turn")->isEnabled());
        // Normal mode is ticked and pressed; the bar items are ticked as designed.
        EXPECT_TRUE(k->MenuAction("mnuEditNormal")->isChecked());
        EXPECT_FALSE(k->MenuAction("mnuEditEdit")->isChecked());
        EXPECT_FALSE(k->MenuAction("mnuEditInsert")->isChecked());
        EXPECT_TRUE(k->EditModeKey("Normal")->isChecked());
        for (const char* name : {"mnuToolButton", "mnuScaleBar", "mnuPartsCount", "mnuKey"})
            EXPECT_TRUE(k->MenuAction(name)->isChecked()) << name;
        // This item has its caption in the menu table but must be hidden in both states.
        EXPECT_FALSE(k->MenuAction("mnuGropPartsSave")->isVisible());
    };
    check(false);
    // No sheet: the palette is hidden and the remove button off; an empty key box has no OK.
    EXPECT_FALSE(Palette().pnlReMove.Enabled);
    for (const auto& b : Palette().pnlPartsButton) EXPECT_FALSE(b.Visible);
    EXPECT_FALSE(k->KeyBarKey("OK")->isEnabled());
    // The scale menu holds 1/5 to 1/23 until a sheet is activated.
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(k->MenuAction("mnuScale(" + std::to_string(i) + ")")->text(), QString("1/%1").arg(i + 5)) << i;
    // The sheet comes first, then the timer's handler, then the pending events, so that the second
    // check sees the states of the open sheet.
    NewSheet(6);
    k->Timer1_Timer();
    ProcessEvents();
    ASSERT_TRUE(Sheets[0].SheetUsed);
    check(true);
    // The new sheet's scale is ticked in the View menu.
    EXPECT_EQ(k->MenuAction("mnuScale(2)")->text(), "1/20");
    // Before the sheet was opened, entry 2 read 1/7 (2 + 5). The same entry now reads 1/20, so
    // opening the sheet has refilled the menu as well as ticked it.
    EXPECT_TRUE(k->MenuAction("mnuScale(2)")->isChecked());
}

TEST_F(TextsTest, SheetMessagesAndTheirButtons) {
    ClearMsgBoxHistory();
    // Ten sheets of alternating circuit types (6 for even i, 1 for odd) take up the room there is,
    // so the next NewSheet is refused. The history was cleared before the loop, so the count of
    // one message below also shows that these ten opened without any.
    for (int i = 0; i < 10; ++i) NewSheet(i % 2 ? 1 : 6);
    EXPECT_EQ(SheetForms[1]->windowTitle(), U("ｺｰｽ名 [ 無題 02 ]"));
    {
        ScopedMsgAnswers answers({MsgAnswer::OK});
        NewSheet(6);
    }
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_EQ(MsgBoxHistory()[0].text, "これ以上、作業シートは開けません。");
    EXPECT_EQ(MsgBoxHistory()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Exclamation);

    // The close questions: a changed sheet with a file, an untitled sheet with parts.
    Sheets[0].FileName = "/nowhere/a.kvl";
    // Sheet 0 has a file name and the changed flag, which leads to the question about changed
    // contents. Sheet 1 has no file name but one part, which leads to the question about a course
    // that was not saved.
    Sheets[0].SheetChanged = true;
    Sheets[1].CourseParts[0] = "61100000.0000000.0000";
    ClearMsgBoxHistory();
    {
        // One No for each of the two questions. SheetCloseQuery works on the sheet that SheetNo
        // names, so the number is set before each call, and the order of the calls gives the order
        // in the history.
        ScopedMsgAnswers answers({MsgAnswer::No, MsgAnswer::No});
        SheetNo = 0;
        SheetCloseQuery(false);
        SheetNo = 1;
        SheetCloseQuery(false);
    }
    // The count must be right before the entries are indexed. The first text still says 無題 01
    // although sheet 0 was given a file name.
    ASSERT_EQ(MsgBoxHistory().size(), 2u);
    EXPECT_EQ(MsgBoxHistory()[0].text, "無題 01 は、\r内容が変更されています。ﾃﾞｰﾀ保存をしてから閉じますか？");
    EXPECT_EQ(MsgBoxHistory()[1].text, "無題 02 は、\r保存されていません。ﾃﾞｰﾀ保存をしてから閉じますか？");
    for (const MsgBoxCall& call : MsgBoxHistory()) {
        EXPECT_EQ(call.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(call.icon, MsgIcon::Exclamation);
        EXPECT_TRUE(call.title.empty() || call.title == kAppTitle);
    }
    // The flag and the part that raised the two questions are taken back before the test ends.
    Sheets[0].SheetChanged = false;
    Sheets[1].CourseParts[0].clear();
}

// The texts of a dialog: its caption and, by object name, the text of each child.
void ExpectDialogTexts(QDialog& d, const char* caption, const Texts& children) {
    EXPECT_EQ(d.windowTitle(), U(caption)) << d.objectName().toStdString();
    for (const auto& [name, text] : children) {
        QWidget* w = d.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        // A child that is not a button, label or group box leaves this text empty. That would
        // match an expected empty text, so such a child is only caught when the table gives it
        // some text.
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) shown = g->title();
        EXPECT_EQ(shown, U(text)) << d.objectName().toStdString() << "." << name;
    }
}

TEST_F(TextsTest, DialogCaptionsLabelsAndButtons) {
    {
        // The dialogs are built but not shown, because their texts can be read without that. Each
        // stands in its own block and is destroyed before the next is made.
        OPENFORM d;
        ExpectDialogTexts(d, "Korvane Track Drafterix for Win32",
                          {{"optNew0", "新規作成"}, {"optNew1", "ﾌｧｲﾙを開く"},
                           {"optCircuit0", "ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ"}, {"optCircuit1", "ｵｰﾊﾞﾙ ﾎｰﾑ ｻｰｷｯﾄ"},
                           {"cmdOK", "OK"}, {"cmdCancel", "Cancel"}});
        // The group box is reached through a radio button inside it, so optCircuit0 must remain
        // its direct child.
        auto* frame = d.findChild<QRadioButton*>("optCircuit0")->parentWidget();
        EXPECT_EQ(qobject_cast<QGroupBox*>(frame)->title(), U("ｻｰｷｯﾄ ﾀｲﾌﾟ 選択"));
    }
    {
        CIRCUIT d;
        ExpectDialogTexts(d, "ｻｰｷｯﾄ ﾀｲﾌﾟ 選択",
                          {{"optCircuit0", "ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ"}, {"optCircuit1", "ｵｰﾊﾞﾙ ﾎｰﾑ ｻｰｷｯﾄ"},
                           {"cmdOK", "OK"}, {"cmdCancel", "Cancel"}});
    }
    {
        ButtonSize d;
        ExpectDialogTexts(d, "ｱｲｺﾝ ｻｲｽﾞ 設定", {{"cmdOk", "OK"}, {"cmdCancel", "Cancel"}});
    }
    {
        KORVANVR d;
        ExpectDialogTexts(d, "ﾊﾞｰｼﾞｮﾝ情報", {{"cmdOK", "OK"}});
    }
    {
        // A folder without the program: the red refusal and OK disabled.
        ProgramDirectory = config.path().toStdString();
        // The refusal is expected right after construction, with no call in between, so
        // ProgramDirectory has to be set before the dialog is made.
        FOLDRECHECK d;
        ExpectDialogTexts(d, "起動ﾌｫﾙﾀﾞの設定",
                          {{"cmbOK", "OK"}, {"cmbCancel", "Cancel"}, {"lblCheck", "このﾌｫﾙﾀﾞは、指定できません。"}});
        EXPECT_FALSE(d.cmbOK->isEnabled());
        EXPECT_EQ(d.lblCheck->palette().color(QPalette::Window), QColor(255, 0, 0));
        EXPECT_EQ(d.lblCheck->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        // Choosing a good folder must turn the same open dialog round: the text changes, OK is
        // enabled and the label's ground goes from red to blue.
        d.SelectFolder(programFolder);
        EXPECT_EQ(d.lblCheck->text(), U("起動ﾌｫﾙﾀﾞとして適切です。"));
        EXPECT_TRUE(d.cmbOK->isEnabled());
        EXPECT_EQ(d.lblCheck->palette().color(QPalette::Window), QColor(0, 0, 255));
    }
}


TEST_F(TextsTest, EditModesTickTheirMenuItemAndSetTheTurnAndTheInsPanel) {
    NewSheet(1);
    ASSERT_TRUE(Sheets[0].SheetUsed);
    struct Row {
        const char* how;    // "menu" or "key"
        const char* mode;
        const char* ticked;
        bool turn;          // an empty course counts as wholly selected
        const char* ins;
    };
    // Each of the three modes is reached both by menu and by key, and each row asks for a mode
    // other than the one the row before left. A command that did nothing would therefore fail its
    // row.
    const Row rows[] = {
        {"menu", "Insert", "mnuEditInsert", false, "INS"}, {"key", "Normal", "mnuEditNormal", false, ""},
        {"key", "Edit", "mnuEditEdit", true, ""},          {"key", "Insert", "mnuEditInsert", false, "INS"},
        {"menu", "Edit", "mnuEditEdit", true, ""},         {"menu", "Normal", "mnuEditNormal", false, ""},
    };
    for (const Row& r : rows) {
        // The texts are compared as std::string because comparing two const char* would compare
        // addresses. The menu name is put together from the mode: "Insert" gives mnuEditInsert.
        if (std::string(r.how) == "menu")
            k->MenuClick(std::string("mnuEdit") + r.mode);
        else
            k->EditModeKey(r.mode)->trigger();
        ProcessEvents();
        const std::string at = std::string(r.how) + " " + r.mode;
        // Both the menu items and the keys are checked whichever of them was used, so the two must
        // follow each other, with exactly one of three on in each group.
        for (const char* name : {"mnuEditNormal", "mnuEditEdit", "mnuEditInsert"})
            EXPECT_EQ(k->MenuAction(name)->isChecked(), std::string(name) == r.ticked) << at << " " << name;
        for (const char* key : {"Normal", "Edit", "Insert"})
            EXPECT_EQ(k->EditModeKey(key)->isChecked(), std::string(key) == r.mode) << at << " " << key;
        EXPECT_EQ(k->EditModeKey("Turn")->isEnabled(), r.turn) << at;
        EXPECT_EQ(k->MenuAction("mnuTurn")->isEnabled(), r.turn) << at;
        EXPECT_EQ(k->StatusPanel("INS")->text(), QString(r.ins)) << at;
    }
}


TEST_F(TextsTest, SelectAllOrNoneSetsTheSelectionCommands) {
    NewSheet(1);
    ASSERT_TRUE(Sheets[0].SheetUsed);
    // A fatal failure inside Lay would only leave Lay. The wrapper ends the test as well, so the
    // selection is not tested on a course that was not laid.
    ASSERT_NO_FATAL_FAILURE(Lay({{1, 1}, {1, 1}}));
    // First all parts selected, then none.
    for (bool selected : {true, false}) {
        // The same command is clicked in both passes and works as a switch: the first click
        // selects the parts and the second releases them. The order true, false therefore matters.
        k->MenuClick("mnuMark");
        ProcessEvents();
        // Edit mode must be ticked after both clicks, so releasing the selection does not lead
        // back to Normal mode.
        EXPECT_TRUE(k->MenuAction("mnuEditEdit")->isChecked());
        for (const char* name : {"mnuCut", "mnuCopy", "mnuDelete", "mnuTurn"})
            EXPECT_EQ(k->MenuAction(name)->isEnabled(), selected) << name << " " << selected;
        for (const char* key : {"Cut", "Copy", "Delete"})
            EXPECT_EQ(k->MainKey(key)->isEnabled(), selected) << key << " " << selected;
        // With parts laid and none selected the turn is off, even in Edit mode. On the empty
        // course of the edit mode test it is on in that mode.
        EXPECT_EQ(k->EditModeKey("Turn")->isEnabled(), selected) << selected;
    }
}

}  // namespace
}  // namespace korvan_test
