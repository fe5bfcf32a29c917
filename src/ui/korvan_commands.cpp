// The main window's menus and its command map: what every menu entry and main tool key runs.
#include "ui/korvan.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cmath>

#include "document/course_file.h"
#include "app/sheet_life.h"
#include "sheet/sheets.h"
#include "app/startup.h"
#include "editing/chain_edit.h"
#include "editing/command_state.h"
#include "editing/scale_list.h"
#include "editing/turn_change.h"
#include "editing/undo.h"
#include "editing/selection.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "ui/chldform.h"
#include "ui/dialog_commands.h"
#include "ui/dialogs_small.h"
#include "ui/edit_modes.h"
#include "ui/fastform.h"
#include "ui/openform.h"
#include "ui/palette.h"
#include "ui/palette_bar.h"
#include "platform/text_helpers.h"
#include "ui/tool_bars.h"
#include "ui/tool_images.h"
#include "ui/twips.h"
#include "view/course_redraw.h"
#include "ui/korvan_internal.h"
#include "view/parts_list.h"
#include "app/course_open.h"

using namespace korvan_ui;

namespace {

// Builds the main window's menus from tables of names and captions, and turns a name into the
// command it runs. A click on a table entry goes by that name to MenuClick, which finds the
// command in a map and then calls ControlsRefresh; many tool keys take the same path through
// tlbMain_ButtonClick. What an entry looks like is held in Korvan().Menu, and ControlsRefresh
// copies that state to the Qt actions, so commands change the state and not the actions. Most
// commands that work on a sheet first check that the sheet SheetNo points at is in use.
struct MenuItem {
    const char* name;
    const char* caption;   // "-" a separator
};

// Table order is screen order. The name is the key to the action in menus_, to the state and to
// the command in MenuClick, so a new entry needs a command under the same name, or its click does
// no more than refresh the controls.
const MenuItem kFileMenu[] = {
    {"mnuNew", "新規作成(&N)"}, {"mnuOpen", "開く(&O)"}, {"mnuClose", "閉じる(&C)"},
    {"mnuBerF01", "-"}, {"mnuSave", "上書き保存(&S)"}, {"mnuNewSave", "名前を付けて保存(&A) ..."},
    {"mnuBerF05", "-"}, {"mnuGropPartsSave", "ｸﾞﾙｰﾌﾟ ﾊﾟｰﾂ 登録..."},
    {"mnuBerF02", "-"}, {"mnuPic", "画像操作(&P) ..."}, {"mnuPrintOutOption", "印刷ﾍﾟｰｼﾞの設定(&O) ..."},
    {"mnuBerF03", "-"}, {"mnuReLoad1", "&1"}, {"mnuReLoad2", "&2"}, {"mnuReLoad3", "&3"}, {"mnuReLoad4", "&4"},
    {"mnuBerF04", "-"}, {"mnuEnd", "終了(&X)"},
};
const MenuItem kEditMenu[] = {
    {"mnuUndo", "元に戻す(&U)"}, {"mnuBerE01", "-"}, {"mnuCut", "切り取り(&T)"}, {"mnuCopy", "ｺﾋﾟｰ(&C)"},
    {"mnuPaste", "貼り付け(&P)"}, {"mnuDelete", "削除(&D)"}, {"mnuBerE02", "-"},
    {"mnuJointPoint", "接続点交換(&J)"}, {"mnuBerE03", "-"},
    {"mnuEditNormal", "標準操作ﾓｰﾄﾞ"}, {"mnuEditEdit", "編集操作ﾓｰﾄﾞ"}, {"mnuEditInsert", "挿入操作ﾓｰﾄﾞ"},
    {"mnuBerE04", "-"}, {"mnuMark", "全選択/解除"}, {"mnuTurn", "45°回転"},
};
// Split from kOptionMenuTail because the tool bar submenu stands between the two halves.
const MenuItem kOptionMenu[] = {
    {"mnuCourse", "ｺｰｽ 及び 作成者名 の設定(&T) ..."}, {"mnuRoom", "部屋の広さ(&R) ..."},
    {"mnuParts", "ﾊﾟｰﾂ数の設定(&P) ..."}, {"mnuBerO01", "-"}, {"mnuPartsColor", "ﾊﾟｰﾂ色の設定(&C)..."},
    {"mnuH_F_Font", "ﾍｯﾀﾞｰ/ﾌｯﾀｰのﾃﾞﾌｫﾙﾄ ﾌｫﾝﾄ(&F) ..."}, {"mnuBerO02", "-"},
};
// These names are also the arguments ToolBarVisibleToggle gets, so both places must agree.
const MenuItem kToolBarMenu[] = {
    {"mnuToolButton", "ﾂｰﾙﾎﾞﾀﾝ(&B)"}, {"mnuScaleBar", "ｻｲｽﾞﾊﾞｰ(&S)"},
    {"mnuPartsCount", "ﾊﾟｰﾂｶｳﾝﾄﾊﾞｰ(&P)"}, {"mnuKey", "ｷｰﾎﾞｰﾄﾞﾊﾞｰ(&K)"},
};
const MenuItem kOptionMenuTail[] = {
    {"mnuIconSize", "ｱｲｺﾝ ｻｲｽﾞ 設定(&I) ..."}, {"mnuBerO03", "-"},
    {"mnuRange", "ｺｰｽの完成に対する許容誤差(&G)..."},
};
// The fixed part of the window menu; the open sheet windows are listed below it.
const MenuItem kWindowMenu[] = {
    {"mnuCascade", "重ねて表示(&C)"}, {"mnuHorizontal", "横割り表示(&H)"}, {"mnuVertical", "縦割り表示(&V)"},
    {"mnuIcon", "ｱｲｺﾝの整列(&I)"},
};
const MenuItem kHelpMenu[] = {
    {"mnuHelpHelp", "ﾄﾋﾟｯｸの検索(&T) ..."}, {"mnuBerH01", "-"}, {"mnuInfo", "ｺｰｽ ｲﾝﾌｫﾒｰｼｮﾝ(&C) ..."},
    {"mnuBerH02", "-"}, {"mnuVersion", "ﾊﾞｰｼﾞｮﾝ情報(&V) ..."},
};


}  // namespace

// Creates the actions and writes their starting state. Visible, Enabled and the starting check
// marks are set in the state alone here, and show on the actions after a ControlsRefresh.
void KORVAN::MenusCreate() {
    auto& state = Korvan().Menu;
    auto add = [&](QMenu* menu, const MenuItem& item) {
        // Compared as a std::string, because comparing the two char pointers would compare
        // addresses and not text.
        if (std::string(item.caption) == "-") {
            QAction* sep = menu->addSeparator();
            // Separators are kept by name too, so that the state can hide one, as it does below
            // with mnuBerF05 and mnuBerF04.
            menus_[item.name] = sep;
            return;
        }
        QAction* a = menu->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(item.name);
        menus_[item.name] = a;
        MenuEntry& e = state(item.name);
        e.Caption = item.caption;
        // The connection outlives this call, so it holds its own copy of the name. A reference to
        // item would dangle for mnuRePaint, whose MenuItem is a temporary.
        const std::string name = item.name;
        connect(a, &QAction::triggered, this, [this, name] { MenuClick(name); });
    };
    auto title = [&](const char* name, const char* caption) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        state(name).Caption = caption;
        menus_[name] = m->menuAction();
        return m;
    };

    QMenu* file = title("mnuFile", "ﾌｧｲﾙ(&F)");
    for (const auto& item : kFileMenu) add(file, item);
    QMenu* edit = title("mnuEdit", "編集(&E)");
    for (const auto& item : kEditMenu) add(edit, item);
    QMenu* view = title("mnuView", "表示(&V)");
    // Made by hand, since title() adds to the menu bar and this menu hangs inside another one.
    QMenu* scale = view->addMenu(QString::fromUtf8("縮尺(&S)"));
    scale->setObjectName("mnuScaleMain");
    state("mnuScaleMain").Caption = "縮尺(&S)";
    menus_["mnuScaleMain"] = scale->menuAction();
    // The scale entries, 0 to 18, start without text and pass their index straight to
    // mnuScale_Click, so they have no command in MenuClick.
    for (int i = 0; i < 19; ++i) {
        const std::string name = ScaleMenuName(i);
        QAction* a = scale->addAction(QString());
        a->setObjectName(Q(name));
        a->setCheckable(true);
        menus_[name] = a;
        connect(a, &QAction::triggered, this, [this, i] { mnuScale_Click(i); });
    }
    add(view, {"mnuRePaint", "再描画(&R)"});
    QMenu* option = title("mnuOption", "設定(&O)");
    for (const auto& item : kOptionMenu) add(option, item);
    QMenu* bars = option->addMenu(QString::fromUtf8("ﾂｰﾙﾊﾞｰの設定(&B)"));
    bars->setObjectName("mnuToolBar");
    state("mnuToolBar").Caption = "ﾂｰﾙﾊﾞｰの設定(&B)";
    menus_["mnuToolBar"] = bars->menuAction();
    for (const auto& item : kToolBarMenu) {
        add(bars, item);
        // Checkable on the action, checked in the state: all four bars start as shown.
        menus_[item.name]->setCheckable(true);
        state(item.name).Checked = true;
    }
    for (const auto& item : kOptionMenuTail) add(option, item);
    windowMenu_ = title("mnuWindow", "ｳｨﾝﾄﾞｳ(&W)");
    for (const auto& item : kWindowMenu) add(windowMenu_, item);
    // The border between fixed and listed entries. WorkSheetMenuRefresh removes whatever follows
    // this separator, so a fixed entry added after it would vanish when the menu is first opened.
    workSheetSeparator_ = windowMenu_->addSeparator();
    menus_["mnuWorkSheet"] = workSheetSeparator_;
    state("mnuWorkSheet").Caption = "作業シート";
    // The list is rebuilt each time the menu opens, so it needs no upkeep when sheets open, close
    // or change their title.
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { WorkSheetMenuRefresh(); });
    QMenu* help = title("mnuHelp", "ﾍﾙﾌﾟ(&H)");
    for (const auto& item : kHelpMenu) add(help, item);

    // No action group joins the three modes here; which one is checked comes from the state.
    for (const char* name : {"mnuEditNormal", "mnuEditEdit", "mnuEditInsert"}) menus_[name]->setCheckable(true);
    state("mnuEditNormal").Checked = true;
    // Designed hidden or disabled.
    state("mnuGropPartsSave").Visible = false;
    // The separator is hidden along with the entry it introduces.
    state("mnuBerF05").Visible = false;
    state("mnuClose").Enabled = false;
    // The four recent-file entries, mnuReLoad1 to mnuReLoad4, start hidden, and so does the
    // separator that follows them.
    for (int i = 1; i <= 4; ++i) state("mnuReLoad" + std::to_string(i)).Visible = false;
    state("mnuBerF04").Visible = false;
}

// ---------------------------------------------------------------------------------------------
// The command map

void KORVAN::DialogCommand(const std::function<void()>& showDialog) {
    // Both focus steps come before the dialog is shown, while the main window is still the one in
    // use.
    KeyFocusReturn = false;
    FocusKeyBox();
    // Must not return before the dialog is closed; otherwise StartActionRun below would run before
    // the user has answered.
    showDialog();
    // The activation that follows a modal dialog carries out what it asked for.
    if (!closing_) {
        // Skipped when the window is already closing. The flag is true just while StartActionRun
        // runs.
        activating_ = true;
        StartActionRun();
        activating_ = false;
    }
}

// Runs the command stored under the name. The map is filled at the first call and kept; a name
// without a command is no error.
void KORVAN::MenuClick(const std::string& name) {
    auto& k = Korvan();
    if (commands_.empty()) {
        // The check is made at each click, not when the map is built, because the active sheet
        // changes in between. With no sheet in use the command silently does nothing. The inner
        // lambda copies f, which is gone once activeOnly returns.
        auto activeOnly = [](std::function<void()> f) {
            return [f] {
                if (ActiveSlotInUse()) f();
            };
        };
        commands_ = {
            {"mnuNew", [this] { DialogCommand([] { CircuitDialogShow(); }); }},
            {"mnuOpen", [] { CourseOpen(); }},
            {"mnuClose", activeOnly([this] {
                 // A slot can be in use while its form pointer is null, so both are checked.
                 // close() sends a close event, which the form may refuse.
                 if (CHLDFORM* form = ActiveSheetForm()) form->close();
             })},
            // As the tool key: a read-only first-version document is saved under a new name.
            {"mnuSave", activeOnly([] { CourseSave(); })},
            {"mnuNewSave", activeOnly([] { CourseSaveAs(); })},
            {"mnuGropPartsSave", [] {}},
            {"mnuPic", activeOnly([this] {
                 // The same focus steps as in DialogCommand, but without the StartActionRun that
                 // follows a dialog there.
                 KeyFocusReturn = false;
                 FocusKeyBox();
                 PictureWindowOpen();
             })},
            {"mnuPrintOutOption", activeOnly([this] {
                 // The page dialog takes no arguments, so its mode and sheet are set before it is
                 // shown.
                 PageSetupMode = 0;
                 PageSheetNo = SheetNo;
                 DialogCommand([] { PageFormShow(); });
             })},
            {"mnuEnd", [this] { Form_Unload(); }},
            {"mnuUndo", activeOnly([] {
                 UndoRestore();
                 // The restored course is measured again, so that the running distance and
                 // the parts-count rows show it rather than the course before the undo.
                 CourseDataCalc();
                 PartsListShow();
                 // An undo marks the sheet as changed too, whatever course it brings back.
                 MarkActiveChanged();
             })},
            {"mnuCut", activeOnly([] {
                 // The argument is all that separates cut from delete, which passes false.
                 PartsDelete(true);
                 MarkActiveChanged();
             })},
            {"mnuCopy", activeOnly([] { PartsCopy(); })},
            {"mnuPaste", activeOnly([] {
                 PartsPaste();
             })},
            {"mnuDelete", activeOnly([] {
                 PartsDelete(false);
                 MarkActiveChanged();
             })},
            {"mnuJointPoint", activeOnly([] { JointPointChange(); })},
            {"mnuEditNormal", [] { EditModeMenuClick("Normal"); }},
            {"mnuEditEdit", [] { EditModeMenuClick("Edit"); }},
            {"mnuEditInsert", [] { EditModeMenuClick("Insert"); }},
            {"mnuMark", [] { tlbEditMode_ButtonClick("Clear"); }},
            {"mnuTurn", activeOnly([] {
                 PointClick = false;
                 // Turns by the 45 degrees the caption names. The mode's display is refreshed and
                 // the course redrawn only after the turn, so both work from the turned course.
                 CourseTurn(45, 0);
                 MarkActiveChanged();
                 EditModeRefresh();
                 RedrawActive();
             })},
            {"mnuRePaint", [] { RedrawActive(); }},
            {"mnuCourse", activeOnly([this] { DialogCommand([] { NameFormShow(); }); })},
            {"mnuRoom", activeOnly([this] { DialogCommand([] { RoomFormShow(); }); })},
            {"mnuParts", activeOnly([this] { DialogCommand([] { PartCountFormShow(); }); })},
            {"mnuPartsColor", [this] { DialogCommand([] { ColorOptionShow(); }); }},
            {"mnuH_F_Font", [this] { DialogCommand([] { HeaderFooterFontShow(); }); }},
            {"mnuToolButton", [] { ToolBarVisibleToggle("mnuToolButton"); }},
            {"mnuScaleBar", [] { ToolBarVisibleToggle("mnuScaleBar"); }},
            {"mnuPartsCount", [] { ToolBarVisibleToggle("mnuPartsCount"); }},
            {"mnuKey", [] { ToolBarVisibleToggle("mnuKey"); }},
            {"mnuIconSize", [this] { DialogCommand([] { IconSizeDialogShow(); }); }},
            {"mnuRange", [this] { DialogCommand([] { RangeFormShow(); }); }},
            {"mnuCascade", [this] { CascadeSheets(); }},
            {"mnuHorizontal", [this] { TileHorizontally(); }},
            {"mnuVertical", [this] { TileVertically(); }},
            {"mnuIcon", [this] { ArrangeIcons(); }},
            {"mnuHelpHelp", [] { HelpContentsOpen("KORVANTD.HLP"); }},
            {"mnuInfo", activeOnly([this] { DialogCommand([] { InfoFormShow(); }); })},
            {"mnuVersion", [this] { DialogCommand([] { VersionDialogShow(); }); }},
        };
        for (int i = 1; i <= 4; ++i) {
            // i is captured by value, so that mnuReLoad3 keeps asking for file 3; a reference
            // would outlive the loop variable.
            commands_["mnuReLoad" + std::to_string(i)] = activeOnly([this, i] {
                RecentFileOpen(i);
                // No window opens or activates here to lay out and draw the course read into
                // the sheet, whose room and scale may differ from the course before.
                ActiveSheetLayoutNow();
                RedrawActive();
                // Changes the state only; the refresh at the end of MenuClick carries it to the
                // action.
                Korvan().Menu("mnuSave").Enabled = true;
                ControlsChanged();
            });
        }
    }
    auto it = commands_.find(name);
    if (it != commands_.end()) it->second();
    (void)k;
    // Also runs when the command was skipped or unknown. Qt flips a checkable action before this
    // method is called: clicking mnuEditNormal while it is checked unchecks it, and the refresh
    // sets it back to what the state says.
    ControlsRefresh();
}

// Translates a tool key into its menu name, so that key and menu entry share one command: "Exit"
// becomes mnuEnd, which calls Form_Unload.
void KORVAN::tlbMain_ButtonClick(const std::string& key) {
    static const std::map<std::string, std::string> sameAsMenu = {
        {"New", "mnuNew"}, {"Open", "mnuOpen"}, {"Undo", "mnuUndo"}, {"Cut", "mnuCut"},
        {"Copy", "mnuCopy"}, {"Paste", "mnuPaste"}, {"Delete", "mnuDelete"}, {"Course", "mnuCourse"},
        {"Parts", "mnuParts"}, {"Info", "mnuInfo"}, {"Help", "mnuHelpHelp"}, {"Exit", "mnuEnd"},
        {"Pic", "mnuPic"},
    };
    if (key == "Save") {
        // Save and Change bypass MenuClick, so they make the check for a sheet in use themselves.
        if (ActiveSlotInUse()) CourseSave();
    } else if (key == "Change") {
        if (ActiveSlotInUse()) {
            JointPointChange();
        }
    } else if (key == "Print" || key == "View") {
        // Printing is switched off: these keys do nothing.
    } else if (auto it = sameAsMenu.find(key); it != sameAsMenu.end()) {
        MenuClick(it->second);
    }
    // After Pic the focus is left alone, since taking it here would draw it away from the picture
    // window just opened.
    if (key != "Pic") FocusKeyBox();
    // Needed for the keys that bypass MenuClick. For the others it is a second pass, which finds
    // little left to change.
    ControlsRefresh();
}

// ---------------------------------------------------------------------------------------------

void PictureWindowOpen() {
    // Repeats the menu's check for callers that come another way: a SheetNo of -1 cast to size_t
    // would index far outside Sheets.
    if (SheetNo < 0 || SheetNo >= kMaxSheets || !Sheets[static_cast<size_t>(SheetNo)].SheetUsed) return;
    // The new number, the window's values, the file and its history entry (which loads the
    // window); a picture that cannot be made has said why and changed nothing.
    PictureWindow().LoadHandler = PictureFormLoad;
    // LoadHandler has to be set before this call, because the window is loaded during it.
    const std::string path = PictureNew(SheetNo);
    if (path.empty()) return;
    ViewToolBarImageSet();
    // Read once more only while the new picture is the one shown: a file that could not be read
    // back has said so, and the history stays on the picture shown before.
    if (PictureHistoryModel().Shown() == 0) PictureDataLoad(path);
    // Reached even when the new file could not be read back; the window then shows the earlier
    // picture.
    PictureFormShow();
}

void tlbToolSeting() {}
