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

#include "app/course_file.h"
#include "app/sheet_life.h"
#include "app/sheets.h"
#include "app/startup.h"
#include "editing/chain_edit.h"
#include "editing/command_state.h"
#include "editing/scale_list.h"
#include "editing/turn_change.h"
#include "editing/undo.h"
#include "editing/selection.h"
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
#include "ui/text_helpers.h"
#include "ui/tool_bars.h"
#include "ui/tool_images.h"
#include "ui/twips.h"
#include "view/course_redraw.h"

bool KeyFocusReturn = true;
int KeyFocusTicks = 0;

namespace {

QPointer<KORVAN> g_korvan;

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool ActiveSlotInUse() {
    return SheetNo >= 0 && SheetNo < kMaxSheets && Sheets[static_cast<size_t>(SheetNo)].SheetUsed;
}

Sheet& Active() { return Sheets[static_cast<size_t>(SheetNo < 0 || SheetNo >= kSheetSlots ? 0 : SheetNo)]; }

void MarkActiveChanged() {
    if (ActiveSlotInUse()) Active().SheetChanged = true;
}

// After an Edit-menu command has changed the chain: in Normal mode no redraw brings the palette
// up to date (Edit and Insert mode redraws do), so the next part would be chosen from the
// parts that fitted the course before the command.
void PaletteFollowEdit() {
    if (ActiveSlotInUse() && EditModeNow() == "Normal") PaletteShow(-1);
}

void RedrawActive() {
    if (ActiveSlotInUse()) CourseRedraw(CoursePicture(SheetNo), true);
}

struct MenuItem {
    const char* name;
    const char* caption;   // "-" a separator
};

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
const MenuItem kOptionMenu[] = {
    {"mnuCourse", "ｺｰｽ 及び 作成者名 の設定(&T) ..."}, {"mnuRoom", "部屋の広さ(&R) ..."},
    {"mnuParts", "ﾊﾟｰﾂ数の設定(&P) ..."}, {"mnuBerO01", "-"}, {"mnuPartsColor", "ﾊﾟｰﾂ色の設定(&C)..."},
    {"mnuH_F_Font", "ﾍｯﾀﾞｰ/ﾌｯﾀｰのﾃﾞﾌｫﾙﾄ ﾌｫﾝﾄ(&F) ..."}, {"mnuBerO02", "-"},
};
const MenuItem kToolBarMenu[] = {
    {"mnuToolButton", "ﾂｰﾙﾎﾞﾀﾝ(&B)"}, {"mnuScaleBar", "ｻｲｽﾞﾊﾞｰ(&S)"},
    {"mnuPartsCountBar", "ﾊﾟｰﾂｶｳﾝﾄﾊﾞｰ(&P)"}, {"mnuKey", "ｷｰﾎﾞｰﾄﾞﾊﾞｰ(&K)"},
};
const MenuItem kOptionMenuTail[] = {
    {"mnuIconSize", "ｱｲｺﾝ ｻｲｽﾞ 設定(&I) ..."}, {"mnuBerO03", "-"},
    {"mnuRange", "ｺｰｽの完成に対する許容誤差(&G)..."},
};
const MenuItem kWindowMenu[] = {
    {"mnuCascade", "重ねて表示(&C)"}, {"mnuHorizontal", "横割り表示(&H)"}, {"mnuVertical", "縦割り表示(&V)"},
    {"mnuIcon", "ｱｲｺﾝの整列(&I)"},
};
const MenuItem kHelpMenu[] = {
    {"mnuHelpHelp", "ﾄﾋﾟｯｸの検索(&T) ..."}, {"mnuBerH01", "-"}, {"mnuInfo", "ｺｰｽ ｲﾝﾌｫﾒｰｼｮﾝ(&C) ..."},
    {"mnuBerH02", "-"}, {"mnuVersion", "ﾊﾞｰｼﾞｮﾝ情報(&V) ..."},
};

struct KeyItem {
    const char* key;
    const char* tip;
};
const KeyItem kMainKeys[] = {
    {"New", "新規作成"}, {"Open", "開く"}, {"Save", "保存"}, {"", ""}, {"Pic", "画像操作"},
    {"Print", "印刷"}, {"View", "印刷ﾌﾟﾚﾋﾞｭｰ"}, {"", ""}, {"Undo", "元に戻す"}, {"Cut", "切り取り"},
    {"Copy", "ｺﾋﾟｰ"}, {"Paste", "貼り付け"}, {"Delete", "削除"}, {"", ""}, {"Change", "接続点交換"},
    {"", ""}, {"Course", "ｺｰｽ名 及び 作成者名の設定"}, {"Parts", "部品数の設定"},
    {"Info", "ｺｰｽ ｲﾝﾌｫﾒｰｼｮﾝ"}, {"", ""}, {"Help", "ﾍﾙﾌﾟ"}, {"Exit", "終了"},
};
const KeyItem kEditModeKeys[] = {
    {"Normal", "通常操作ﾓｰﾄﾞ"}, {"Edit", "編集操作ﾓｰﾄﾞ"}, {"Insert", "挿入ﾓｰﾄﾞ"}, {"", ""},
    {"Clear", "全選択/全解除"}, {"Turn", "45°回転"},
};
const KeyItem kKeyBarKeys[] = {{"BS", "BackSpace"}, {"Cancel", "Cancel"}, {"OK", "OK"}};

const char* const kPanelKeys[] = {"INFO", "RUN", "END", "CAPS", "NUM", "INS", "KANA", "Date", "Time"};

}  // namespace

int KORVAN::PxX(double twips) { return TwipsToPixels(twips, ScreenTwipsX); }
int KORVAN::PxY(double twips) { return TwipsToPixels(twips, ScreenTwipsY); }

// ---------------------------------------------------------------------------------------------
// Creation

KORVAN::KORVAN() {
    setObjectName("KORVAN");
    setWindowTitle(kAppTitle);
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName("mdiArea");
    mdiArea->setBackground(QColor(128, 128, 128));
    setCentralWidget(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { MdiActivated(w); });

    MenusCreate();
    ToolBarsCreate();
    StatusBarCreate();

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // The designed size; the settings place it.
    resize(PxX(7920), PxY(6150));
    Form_Load();
    SetControlsChangedHandler([this] { ControlsRefresh(); });
    ControlsRefresh();
}

KORVAN::~KORVAN() {
    SetControlsChangedHandler(nullptr);
    for (auto& sheet : Sheets) sheet.SheetForm = nullptr;
}

void KORVAN::MenusCreate() {
    auto& state = Korvan().Menu;
    auto add = [&](QMenu* menu, const MenuItem& item) {
        if (std::string(item.caption) == "-") {
            QAction* sep = menu->addSeparator();
            menus_[item.name] = sep;
            return;
        }
        QAction* a = menu->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(item.name);
        menus_[item.name] = a;
        MenuEntry& e = state(item.name);
        e.Caption = item.caption;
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
    QMenu* scale = view->addMenu(QString::fromUtf8("縮尺(&S)"));
    scale->setObjectName("mnuScaleMain");
    state("mnuScaleMain").Caption = "縮尺(&S)";
    menus_["mnuScaleMain"] = scale->menuAction();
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
        menus_[item.name]->setCheckable(true);
        state(item.name).Checked = true;
    }
    for (const auto& item : kOptionMenuTail) add(option, item);
    windowMenu_ = title("mnuWindow", "ｳｨﾝﾄﾞｳ(&W)");
    for (const auto& item : kWindowMenu) add(windowMenu_, item);
    workSheetSeparator_ = windowMenu_->addSeparator();
    menus_["mnuWorkSheet"] = workSheetSeparator_;
    state("mnuWorkSheet").Caption = "作業シート";
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { WorkSheetMenuRefresh(); });
    QMenu* help = title("mnuHelp", "ﾍﾙﾌﾟ(&H)");
    for (const auto& item : kHelpMenu) add(help, item);

    for (const char* name : {"mnuEditNormal", "mnuEditEdit", "mnuEditInsert"}) menus_[name]->setCheckable(true);
    state("mnuEditNormal").Checked = true;
    // Designed hidden or disabled.
    state("mnuGropPartsSave").Visible = false;
    state("mnuBerF05").Visible = false;
    state("mnuClose").Enabled = false;
    for (int i = 1; i <= 4; ++i) state("mnuReLoad" + std::to_string(i)).Visible = false;
    state("mnuBerF04").Visible = false;
}

void KORVAN::ToolBarsCreate() {
    auto& k = Korvan();
    auto keys = [&](QToolBar* bar, const KeyItem* items, size_t n, ToolBarState& barState,
                    std::map<std::string, QAction*>& into, const std::function<void(const std::string&)>& click) {
        for (size_t i = 0; i < n; ++i) {
            if (!*items[i].key) {
                bar->addSeparator();
                continue;
            }
            const std::string key = items[i].key;
            QAction* a = bar->addAction(Q(key));
            a->setObjectName(Q(key));
            a->setToolTip(QString::fromUtf8(items[i].tip));
            barState.Buttons(key).ToolTipText = items[i].tip;
            into[key] = a;
            connect(a, &QAction::triggered, this, [click, key] { click(key); });
        }
    };

    pctMain = addToolBar(QString::fromUtf8("ﾂｰﾙﾎﾞﾀﾝ"));
    pctMain->setObjectName("pctMain");
    keys(pctMain, kMainKeys, std::size(kMainKeys), k.tlbMain, mainKeys_,
         [this](const std::string& key) { tlbMain_ButtonClick(key); });

    // Each bar stands in a row of its own in the top dock, as the bars are designed.
    addToolBarBreak();
    pctScale = addToolBar(QString::fromUtf8("ｻｲｽﾞﾊﾞｰ"));
    pctScale->setObjectName("pctScale");
    auto label = [&](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text));
        l->setContentsMargins(4, 0, 2, 0);
        pctScale->addWidget(l);
    };
    label("縮尺");
    cobScale = new QComboBox;
    cobScale->setObjectName("cobScale");
    cobScale->setMinimumContentsLength(5);
    pctScale->addWidget(cobScale);
    connect(cobScale, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { cobScale_Select(i); });
    label("部屋の幅");
    cobRoomWidth = new QComboBox;
    cobRoomWidth->setObjectName("cobRoomWidth");
    label("部屋の長さ");
    cobRoomHeight = new QComboBox;
    cobRoomHeight->setObjectName("cobRoomHeight");
    // The room boxes sit after their labels.
    const auto actions = pctScale->actions();
    pctScale->insertWidget(actions.back(), cobRoomWidth);
    pctScale->addWidget(cobRoomHeight);
    for (QComboBox* box : {cobRoomWidth, cobRoomHeight}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(7);
        const bool width = box == cobRoomWidth;
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, box, width](int i) {
            ComboState& s = width ? Korvan().cobRoomWidth : Korvan().cobRoomHeight;
            s.ListIndex = i;
            s.Text = box->itemText(i).toStdString();
            cobRoom_Click(width);
        });
        box->lineEdit()->installEventFilter(this);
        box->installEventFilter(this);
    }
    cobScale->installEventFilter(this);

    addToolBarBreak();
    pctJoint = addToolBar(QString::fromUtf8("ﾊﾟｰﾂﾊﾞｰ"));
    pctJoint->setObjectName("pctJoint");
    pctJointArea = new QWidget;
    pctJointArea->setObjectName("pctJointArea");
    pctJointArea->setFixedSize(PxX(13 * 300 + 990), PxY(390));
    pctJoint->addWidget(pctJointArea);
    keys(pctJoint, kEditModeKeys, std::size(kEditModeKeys), k.tlbEditMode, editKeys_,
         [this](const std::string& key) {
             tlbEditMode_ButtonClick(key);
             ControlsRefresh();
         });
    for (const char* key : {"Normal", "Edit", "Insert"}) editKeys_[key]->setCheckable(true);
    k.tlbEditMode.Buttons("Normal").Value = 1;

    addToolBarBreak();
    pctKey = addToolBar(QString::fromUtf8("ｷｰﾎﾞｰﾄﾞﾊﾞｰ"));
    pctKey->setObjectName("pctKey");
    txtKey = new QLineEdit;
    txtKey->setObjectName("txtKey");
    txtKey->setMaxLength(2);
    txtKey->setFixedWidth(PxX(600));
    txtKey->installEventFilter(this);
    pctKey->addWidget(txtKey);
    connect(txtKey, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (refreshing_) return;
        KeyBoxTextSet(text.toStdString());
        Korvan().txtKey.SelStart = txtKey->cursorPosition();
    });
    keys(pctKey, kKeyBarKeys, std::size(kKeyBarKeys), k.tlbKey, keyKeys_,
         [this](const std::string& key) {
             tlbKey_ButtonClick(key);
             ControlsRefresh();
             FocusKeyBox();
         });

    pctPartsCount = new QToolBar(QString::fromUtf8("ﾊﾟｰﾂｶｳﾝﾄﾊﾞｰ"), this);
    pctPartsCount->setObjectName("pctPartsCount");
    pctPartsCount->setMovable(false);
    pctPartsCount->setFloatable(false);
    addToolBar(Qt::LeftToolBarArea, pctPartsCount);
    pctPartsCountArea = new QWidget;
    pctPartsCountArea->setObjectName("pctPartsCountArea");
    pctPartsCountArea->setMinimumSize(PxX(300 + 60 + 720 + 90), PxY(6 * 390 + 30));
    pctPartsCount->addWidget(pctPartsCountArea);
    // The palette and parts-count widgets fill the two areas; the edit-mode keys follow the
    // palette buttons on their bar.
    PaletteBarsAttach(pctJointArea, pctPartsCountArea);
    int editWidth = 0;
    for (QAction* a : pctJoint->actions())
        if (QWidget* w = pctJoint->widgetForAction(a); w && w != pctJointArea) editWidth += w->sizeHint().width();
    Palette().tlbEditModeWidth = editWidth * std::max(1, ScreenTwipsX);

    for (QToolBar* bar : {pctMain, pctScale, pctJoint, pctKey}) bar->setMovable(true);
}

void KORVAN::StatusBarCreate() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("stbInfo");
    for (const char* key : kPanelKeys) {
        auto* l = new QLabel;
        l->setObjectName(key);
        l->setContentsMargins(4, 0, 4, 0);
        panels_[key] = l;
        const std::string k = key;
        if (k == "INFO") bar->addWidget(l, 1);
        else {
            l->setMinimumWidth(PxX(k == "RUN" || k == "END" || k == "Date" ? 1200 : 600));
            l->setAlignment(Qt::AlignCenter);
            bar->addPermanentWidget(l);
        }
        Korvan().stbInfo.Panels(key);
    }
    // The keyboard panels show their names; their lock state is not known on every platform.
    Korvan().stbInfo.Panels("CAPS").Text = "CAPS";
    Korvan().stbInfo.Panels("NUM").Text = "NUM";
    Korvan().stbInfo.Panels("KANA").Text = "KANA";
    for (const char* key : {"CAPS", "NUM", "KANA"}) Korvan().stbInfo.Panels(key).Enabled = false;
}

void KORVAN::Form_Load() {
    FirstActivation = true;
    KeyFocusReturn = true;
    auto& k = Korvan();
    for (const char* name : {"mnuUndo", "mnuCut", "mnuCopy", "mnuPaste", "mnuDelete"}) k.Menu(name).Enabled = false;
    for (const char* key : {"Undo", "Cut", "Copy", "Paste", "Delete"}) k.tlbMain.Buttons(key).Enabled = false;
    // The window starts in Normal mode, where the 45-degree turn is off.
    k.Menu("mnuTurn").Enabled = false;
    k.tlbEditMode.Buttons("Turn").Enabled = false;
    // The key box starts empty, so there is nothing for its OK key to confirm.
    k.tlbKey.Buttons("OK").Enabled = false;
    ScaleListInit();
}

// ---------------------------------------------------------------------------------------------
// Showing the state

namespace {

// The control a name stands for, or nullptr when the window has none of that name.
template <typename T>
T* Lookup(const std::map<std::string, T*>& controls, const std::string& name) {
    auto it = controls.find(name);
    return it == controls.end() ? nullptr : it->second;
}

}  // namespace

QAction* KORVAN::MenuAction(const std::string& name) const { return Lookup(menus_, name); }
QAction* KORVAN::MainKey(const std::string& key) const { return Lookup(mainKeys_, key); }
QAction* KORVAN::EditModeKey(const std::string& key) const { return Lookup(editKeys_, key); }
QAction* KORVAN::KeyBarKey(const std::string& key) const { return Lookup(keyKeys_, key); }
QLabel* KORVAN::StatusPanel(const std::string& key) const { return Lookup(panels_, key); }

namespace {

void ApplyButton(QAction* a, const ToolButton& b, bool checkable) {
    if (!a) return;
    if (a->isEnabled() != b.Enabled) a->setEnabled(b.Enabled);
    if (a->isVisible() != b.Visible) a->setVisible(b.Visible);
    if (checkable && a->isChecked() != (b.Value != 0)) a->setChecked(b.Value != 0);
    const QString tip = Q(b.ToolTipText);
    if (!tip.isEmpty() && a->toolTip() != tip) a->setToolTip(tip);
}

void ApplyCombo(QComboBox* box, const ComboState& s, bool editable) {
    QStringList items;
    for (const auto& t : s.List) items << Q(t);
    bool same = box->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
    if (!same) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(items);
    }
    if (editable) {
        if (box->lineEdit() && !box->lineEdit()->hasFocus() && box->currentText() != Q(s.Text))
            box->setEditText(Q(s.Text));
    }
    if (box->isEnabled() != s.Enabled) box->setEnabled(s.Enabled);
}

}  // namespace

void KORVAN::ControlsRefresh() {
    if (refreshing_) return;
    refreshing_ = true;
    auto& k = Korvan();
    for (const auto& [name, entry] : k.Menu.All()) {
        QAction* a = MenuAction(name);
        if (!a) continue;
        if (a->isEnabled() != entry.Enabled) a->setEnabled(entry.Enabled);
        if (a->isVisible() != entry.Visible) a->setVisible(entry.Visible);
        if (!a->isSeparator()) {
            const QString caption = Q(entry.Caption);
            if (!entry.Caption.empty() && a->text() != caption) a->setText(caption);
            if (entry.Checked && !a->isCheckable()) a->setCheckable(true);
            if (a->isCheckable() && a->isChecked() != entry.Checked) a->setChecked(entry.Checked);
        }
    }
    for (const auto& [key, b] : k.tlbMain.All()) ApplyButton(MainKey(key), b, false);
    for (const auto& [key, b] : k.tlbEditMode.All()) ApplyButton(EditModeKey(key), b, key == "Normal" || key == "Edit" || key == "Insert");
    for (const auto& [key, b] : k.tlbKey.All()) ApplyButton(KeyBarKey(key), b, false);
    for (const auto& [key, p] : k.stbInfo.All()) {
        QLabel* l = StatusPanel(key);
        if (!l) continue;
        const QString text = Q(p.Text);
        if (l->text() != text) l->setText(text);
        const int shape = p.Bevel == 0 ? QFrame::NoFrame : QFrame::Panel | (p.Bevel == 1 ? QFrame::Sunken : QFrame::Raised);
        if (l->frameStyle() != shape) l->setFrameStyle(shape);
        if (l->isEnabled() != p.Enabled) l->setEnabled(p.Enabled);
        if (l->isVisible() != p.Visible && isVisible()) l->setVisible(p.Visible);
    }
    ApplyCombo(cobRoomWidth, k.cobRoomWidth, true);
    ApplyCombo(cobRoomHeight, k.cobRoomHeight, true);
    ApplyCombo(cobScale, k.cobScale, false);
    if (txtKey->text().toStdString() != k.txtKey.Text) {
        txtKey->setText(Q(k.txtKey.Text));
        txtKey->setCursorPosition(k.txtKey.SelStart);
    }
    // Edit and Insert mode point at parts with the window's own pointer.
    const Qt::CursorShape pointer = k.MousePointer == kPointerDefault ? Qt::ArrowCursor : Qt::CrossCursor;
    if (mdiArea->cursor().shape() != pointer) mdiArea->setCursor(pointer);
    refreshing_ = false;

    // A selection of the scale box made from code runs the box's Click steps when it changes
    // the entry.
    const int index = k.cobScale.ListIndex;
    if (cobScale->currentIndex() != index) {
        const QSignalBlocker block(cobScale);
        cobScale->setCurrentIndex(index);
    }
    if (index != scaleIndexShown_) {
        scaleIndexShown_ = index;
        if (index >= 0 && index < static_cast<int>(k.cobScale.List.size()) && !scaleClicking_) cobScale_Click();
    }
}

void KORVAN::ToolBarImageSet() {
    for (auto& [key, a] : mainKeys_) a->setIcon(ToolImage(key));
    for (auto& [key, a] : editKeys_) a->setIcon(ToolImage(key));
    for (auto& [key, a] : keyKeys_) a->setIcon(ToolImage(key));
    for (QToolBar* bar : {pctMain, pctJoint, pctKey}) bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void KORVAN::BringOntoScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect g = geometry();
    if (g.width() > area.width()) g.setWidth(area.width());
    if (g.height() > area.height()) g.setHeight(area.height());
    if (g.right() > area.right()) g.moveRight(area.right());
    if (g.bottom() > area.bottom()) g.moveBottom(area.bottom());
    if (g.left() < area.left()) g.moveLeft(area.left());
    if (g.top() < area.top()) g.moveTop(area.top());
    if (g != geometry()) setGeometry(g);
}

void KORVAN::SettingsPlaceApply() {
    const KorvanState& k = Korvan();
    const WindowPlace& w = k.Window;
    // The place is that of the window's inside, as SettingsPlaceStore reads it back, so that a
    // window keeps its place from one run to the next whatever frame the desktop gives it.
    pctMain->setHidden(!k.pctMain.Visible);
    pctScale->setHidden(!k.pctScale.Visible);
    pctJoint->setHidden(false);
    pctKey->setHidden(!k.pctKey.Visible);
    ControlsRefresh();
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(PxX(w.Left), PxY(w.Top), std::max(1, PxX(w.Width)), std::max(1, PxY(w.Height)));
    BringOntoScreen();
    // Shown maximised when it is shown; its normal place stays the one just given.
    if (w.WindowState == 2) setWindowState(Qt::WindowMaximized);
}

void KORVAN::WidenForBars() {
    // The designed width holds the designed main bar; these bars may need more, and a window
    // narrower than its widest bar hides keys (Help, Exit) behind the bar's extension button.
    int needed = 0;
    for (QToolBar* bar : {pctMain, pctScale, pctJoint, pctKey}) {
        if (bar->isHidden()) continue;
        bar->ensurePolished();
        needed = std::max(needed, bar->sizeHint().width());
    }
    const bool maximised = windowState() & Qt::WindowMaximized;
    if (isVisible() || needed <= width()) return;
    if (maximised) setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(needed, height());
    BringOntoScreen();
    if (maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void KORVAN::SettingsPlaceStore() {
    KorvanState& k = Korvan();
    if (isVisible() || isMinimized()) {
        WindowPlace& w = k.Window;
        w.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        const QRect g = w.WindowState == 0 ? geometry() : normalGeometry();
        if (g.isValid()) {
            w.Left = g.x() * ScreenTwipsX;
            w.Top = g.y() * ScreenTwipsY;
            w.Width = g.width() * ScreenTwipsX;
            w.Height = g.height() * ScreenTwipsY;
        }
    }
    k.pctMain.Visible = !pctMain->isHidden();
    k.pctScale.Visible = !pctScale->isHidden();
    k.pctJoint.Visible = !pctJoint->isHidden();
    k.pctKey.Visible = !pctKey->isHidden();
}

// ---------------------------------------------------------------------------------------------
// Activation and unload

bool KORVAN::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !activating_)
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    return QMainWindow::event(e);
}

void KORVAN::RequestFirstActivation() {
    activateWindow();
    raise();
    // Some platforms activate no window (offscreen): the first activation runs anyway.
    QTimer::singleShot(0, this, [this] {
        if (FirstActivation) Form_Activate();
    });
}

void KORVAN::Form_Activate() {
    if (activating_ || closing_) return;
    activating_ = true;
    if (FirstActivation) {
        FirstActivation = false;
        SplashShowAgain();
        StartDialogShow();
        mainWindowHandle_ = QApplication::activeWindow();
        if (!mainWindowHandle_) mainWindowHandle_ = this;
        Timer1->start();
    }
    StartActionRun();
    ToolBarArrange();
    ButtonSizeLayout();
    FocusKeyBox();
    activating_ = false;
}

void KORVAN::StartActionRun() {
    if (StartAction == 1) {
        if (SheetNew()) cobScale_Select(2);
    } else if (StartAction == 2) {
        CourseOpen();
    }
}

void KORVAN::Form_Unload() { ProgramEnd(); }

void KORVAN::closeEvent(QCloseEvent* e) {
    // Every sheet is asked about first; a Cancel keeps everything open.
    const int kept = SheetNo;
    for (int slot = 0; slot < kMaxSheets; ++slot) {
        if (!Sheets[static_cast<size_t>(slot)].SheetUsed) continue;
        SheetNo = slot;
        const bool cancel = SheetCloseQuery(false);
        SheetNo = kept;
        if (cancel) {
            e->ignore();
            return;
        }
    }
    closing_ = true;
    for (int slot = 0; slot < kMaxSheets; ++slot)
        if (CHLDFORM* form = Sheets[static_cast<size_t>(slot)].SheetForm) form->Form_Unload();
    closing_ = false;
    e->ignore();   // the program ends in ProgramEnd, not by closing this window
    Form_Unload();
}

void KORVAN::resizeEvent(QResizeEvent* e) {
    ResizePending = true;
    QMainWindow::resizeEvent(e);
}

bool KORVAN::eventFilter(QObject* watched, QEvent* e) {
    const bool width = watched == cobRoomWidth || watched == cobRoomWidth->lineEdit();
    const bool height = watched == cobRoomHeight || watched == cobRoomHeight->lineEdit();
    if (width || height) {
        QComboBox* box = width ? cobRoomWidth : cobRoomHeight;
        ComboState& s = width ? Korvan().cobRoomWidth : Korvan().cobRoomHeight;
        if (e->type() == QEvent::FocusIn) {
            KeyFocusReturn = false;
        } else if (e->type() == QEvent::FocusOut && watched == box->lineEdit()) {
            s.Text = box->currentText().toStdString();
            cobRoom_LostFocus(width);
        } else if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                s.Text = box->currentText().toStdString();
                cobRoom_Enter(width);
                return true;
            }
        }
    } else if (watched == cobScale) {
        if (e->type() == QEvent::FocusIn) KeyFocusReturn = false;
        else if (e->type() == QEvent::FocusOut) KeyFocusReturn = true;
    } else if (watched == txtKey) {
        if (e->type() == QEvent::FocusIn) KeyFocusReturn = false;
        else if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            int code = 0;
            switch (key->key()) {
            case Qt::Key_Backspace: code = 8; break;
            case Qt::Key_Return:
            case Qt::Key_Enter: code = 13; break;
            case Qt::Key_Left: code = 37; break;
            case Qt::Key_Right: code = 39; break;
            default: break;
            }
            if (code && txtKey_KeyDown(code)) {
                ControlsRefresh();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void KORVAN::FocusKeyBox() {
    if (pctKey->isVisible() && isVisible()) txtKey->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Sheets in the frame

CHLDFORM* KORVAN::SheetFormOf(QMdiSubWindow* window) const { return dynamic_cast<CHLDFORM*>(window); }

CHLDFORM* KORVAN::ActiveSheetForm() const {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return nullptr;
    return Sheets[static_cast<size_t>(SheetNo)].SheetForm;
}

void KORVAN::SheetWindowAdd(CHLDFORM* form) { mdiArea->addSubWindow(form); }

void KORVAN::MdiActivated(QMdiSubWindow* window) {
    CHLDFORM* form = SheetFormOf(window);
    if (lastActive_ && lastActive_ != form) {
        bool alive = false;
        for (const auto& s : Sheets) alive = alive || s.SheetForm == lastActive_;
        if (alive) lastActive_->Form_Deactivate();
    }
    lastActive_ = form;
    if (form) form->Form_Activate();
}

void KORVAN::WorkSheetMenuRefresh() {
    // The frame's list of open sheet windows, after the arrange commands.
    const auto actions = windowMenu_->actions();
    bool after = false;
    for (QAction* a : actions) {
        if (a == workSheetSeparator_) {
            after = true;
            continue;
        }
        if (after) {
            windowMenu_->removeAction(a);
            a->deleteLater();
        }
    }
    const auto windows = mdiArea->subWindowList();
    workSheetSeparator_->setVisible(!windows.isEmpty());
    int n = 1;
    for (QMdiSubWindow* w : windows) {
        QAction* a = windowMenu_->addAction(QString("&%1 %2").arg(n++).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == mdiArea->activeSubWindow());
        QPointer<QMdiSubWindow> target = w;
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) mdiArea->setActiveSubWindow(target);
        });
    }
}

namespace {

// Sheet windows that are shown and not minimised, in the frame's order.
QList<QMdiSubWindow*> OpenWindows(QMdiArea* area, bool minimised) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isVisible() && !w->isMinimized()) continue;
        if (w->isMinimized() == minimised) out << w;
    }
    return out;
}

int IconRowHeight(QMdiArea* area) {
    const auto icons = OpenWindows(area, true);
    if (icons.isEmpty()) return 0;
    return icons.front()->height();
}

// Shares the area above the row of icons among the open sheet windows: side by side, each the
// whole height, or one above the other, each across the whole width.
void TileSheets(QMdiArea* mdi, bool sideBySide) {
    const auto windows = OpenWindows(mdi, false);
    if (windows.isEmpty()) return;
    const QRect area = mdi->viewport()->rect();
    const int height = std::max(1, area.height() - IconRowHeight(mdi));
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized()) w->showNormal();
        if (sideBySide) {
            const int left = area.width() * i / n;
            const int right = area.width() * (i + 1) / n;
            w->setGeometry(left, 0, right - left, height);
        } else {
            const int top = height * i / n;
            const int bottom = height * (i + 1) / n;
            w->setGeometry(0, top, area.width(), bottom - top);
        }
    }
}

}  // namespace

void KORVAN::CascadeSheets() { mdiArea->cascadeSubWindows(); }

void KORVAN::TileHorizontally() { TileSheets(mdiArea, false); }

void KORVAN::TileVertically() { TileSheets(mdiArea, true); }

void KORVAN::ArrangeIcons() {
    // The minimised sheets in a row along the bottom edge, from the left, wrapping upwards.
    const auto icons = OpenWindows(mdiArea, true);
    const QRect area = mdiArea->viewport()->rect();
    int x = 0;
    int y = area.height();
    for (QMdiSubWindow* w : icons) {
        const QSize size = w->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        w->move(x, y - size.height());
        x += size.width();
    }
}

// ---------------------------------------------------------------------------------------------
// The command map

void KORVAN::DialogCommand(const std::function<void()>& showDialog) {
    KeyFocusReturn = false;
    FocusKeyBox();
    showDialog();
    // The activation that follows a modal dialog carries out what it asked for.
    if (!closing_) {
        activating_ = true;
        StartActionRun();
        activating_ = false;
    }
}

void KORVAN::MenuClick(const std::string& name) {
    auto& k = Korvan();
    if (commands_.empty()) {
        auto activeOnly = [](std::function<void()> f) {
            return [f] {
                if (ActiveSlotInUse()) f();
            };
        };
        commands_ = {
            {"mnuNew", [this] { DialogCommand([] { CircuitDialogShow(); }); }},
            {"mnuOpen", [] { CourseOpen(); }},
            {"mnuClose", activeOnly([this] {
                 if (CHLDFORM* form = ActiveSheetForm()) form->close();
             })},
            // As the tool key: a read-only first-version document is saved under a new name.
            {"mnuSave", activeOnly([] { CourseSave(); })},
            {"mnuNewSave", activeOnly([] { CourseSaveAs(); })},
            {"mnuGropPartsSave", [] {}},
            {"mnuPic", activeOnly([this] {
                 KeyFocusReturn = false;
                 FocusKeyBox();
                 PictureWindowOpen();
             })},
            {"mnuPrintOutOption", activeOnly([this] {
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
                 MarkActiveChanged();
                 PaletteFollowEdit();
             })},
            {"mnuCut", activeOnly([] {
                 PartsDelete(true);
                 MarkActiveChanged();
                 PaletteFollowEdit();
             })},
            {"mnuCopy", activeOnly([] { PartsCopy(); })},
            {"mnuPaste", activeOnly([] {
                 PartsPaste();
                 PaletteFollowEdit();
             })},
            {"mnuDelete", activeOnly([] {
                 PartsDelete(false);
                 MarkActiveChanged();
                 PaletteFollowEdit();
             })},
            {"mnuJointPoint", activeOnly([] { JointPointChange(); })},
            {"mnuEditNormal", [] { EditModeMenuClick("Normal"); }},
            {"mnuEditEdit", [] { EditModeMenuClick("Edit"); }},
            {"mnuEditInsert", [] { EditModeMenuClick("Insert"); }},
            {"mnuMark", [] { tlbEditMode_ButtonClick("Clear"); }},
            {"mnuTurn", activeOnly([] {
                 PointClick = false;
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
            {"mnuPartsCountBar", [] { ToolBarVisibleToggle("mnuPartsCountBar"); }},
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
            commands_["mnuReLoad" + std::to_string(i)] = activeOnly([i] {
                RecentFileOpen(i);
                // No window opens or activates here to draw the course read into the sheet.
                RedrawActive();
                Korvan().Menu("mnuSave").Enabled = true;
                ControlsChanged();
            });
        }
    }
    auto it = commands_.find(name);
    if (it != commands_.end()) it->second();
    (void)k;
    ControlsRefresh();
}

void KORVAN::tlbMain_ButtonClick(const std::string& key) {
    static const std::map<std::string, std::string> sameAsMenu = {
        {"New", "mnuNew"}, {"Open", "mnuOpen"}, {"Undo", "mnuUndo"}, {"Cut", "mnuCut"},
        {"Copy", "mnuCopy"}, {"Paste", "mnuPaste"}, {"Delete", "mnuDelete"}, {"Course", "mnuCourse"},
        {"Parts", "mnuParts"}, {"Info", "mnuInfo"}, {"Help", "mnuHelpHelp"}, {"Exit", "mnuEnd"},
        {"Pic", "mnuPic"},
    };
    if (key == "Save") {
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
    if (key != "Pic") FocusKeyBox();
    ControlsRefresh();
}

// ---------------------------------------------------------------------------------------------
// Main timer, scale box, room boxes, scale menu

void KORVAN::Timer1_Timer() {
    auto& k = Korvan();
    // 1. Minimum size.
    if (ResizePending) {
        if (!isMinimized()) {
            if (height() * ScreenTwipsY < 4500) resize(width(), PxY(4500));
            if (width() * ScreenTwipsX < 6720) resize(PxX(6720), height());
        }
        PartsListLayout();
        ToolBarArrange();
        ResizePending = false;
    }
    const bool inUse = ActiveSlotInUse();
    // 2. The picture command, unless the active sheet's window is minimised.
    CHLDFORM* form = ActiveSheetForm();
    if (!(form && form->isMinimized())) {
        const bool hasParts = inUse && !RecordEmpty(Active().CourseParts[0]);
        if (k.tlbMain.Buttons("Pic").Enabled != hasParts) k.tlbMain.Buttons("Pic").Enabled = hasParts;
        if (k.Menu("mnuPic").Enabled != hasParts) k.Menu("mnuPic").Enabled = hasParts;
    }
    // 3. Save.
    const bool hasFile = SheetNo >= 0 && SheetNo < kMaxSheets && !RecordEmpty(Active().FileName);
    if (k.Menu("mnuSave").Enabled != hasFile) k.Menu("mnuSave").Enabled = hasFile;
    // 4. Redraw once the main window is active again.
    QWidget* active = QApplication::activeWindow();
    if (active != mainWindowHandle_) ReactivateRedraw = true;
    if (ReactivateRedraw && active == mainWindowHandle_ && inUse) {
        RedrawActive();
        ReactivateRedraw = false;
    }
    // 5. Paste.
    const int c = SheetNo >= 0 && SheetNo < kSheetSlots && Active().CircuitType == 6 ? 1 : 0;
    const bool held = !RecordEmpty(PartsClipboard[kClipboardSlot][static_cast<size_t>(c)][0]) ||
                      !RecordEmpty(PartsClipboard[kHoldSlot][static_cast<size_t>(c)][0]);
    if (held) {
        if (!k.tlbMain.Buttons("Paste").Enabled) PasteButtonCheck();
    } else if (k.tlbMain.Buttons("Paste").Enabled) {
        k.tlbMain.Buttons("Paste").Enabled = false;
        k.Menu("mnuPaste").Enabled = false;
    }
    // 6. Close.
    if (k.Menu("mnuClose").Enabled != inUse) k.Menu("mnuClose").Enabled = inUse;
    // 7. Focus back to the key box.
    if (KeyFocusTicks < 3) ++KeyFocusTicks;
    if (KeyFocusReturn && KeyFocusTicks >= 3 && pctKey->isVisible()) {
        txtKey->setFocus();
        KeyFocusTicks = 0;
    }
    // The date and time panels.
    const QDateTime now = QDateTime::currentDateTime();
    k.stbInfo.Panels("Date").Text = now.toString("yyyy/MM/dd").toStdString();
    k.stbInfo.Panels("Time").Text = now.toString("H:mm").toStdString();
    ControlsRefresh();
}

void KORVAN::cobScale_Select(int index) {
    auto& s = Korvan().cobScale;
    if (index < 0 || index >= static_cast<int>(s.List.size())) return;
    if (s.ListIndex == index) return;   // the entry already chosen: nothing runs
    s.ListIndex = index;
    ControlsRefresh();                  // runs the Click steps for the changed entry
}

void KORVAN::cobScale_Click() {
    auto& k = Korvan();
    const int index = k.cobScale.ListIndex;
    if (!ActiveSlotInUse() || index < 0 || index > 18) return;
    scaleClicking_ = true;
    Active().CourseScale = ScaleList[static_cast<size_t>(index)];
    for (int i = 0; i <= 18; ++i) k.Menu(ScaleMenuName(i)).Checked = i == index;
    ScaleListSet();
    scaleIndexShown_ = k.cobScale.ListIndex;
    scaleClicking_ = false;
    if (pctScale->isVisible() || !isVisible()) RedrawActive();
    KeyFocusReturn = true;
    ControlsRefresh();
}

namespace {

// Applies a room size typed or chosen in a room box to the active sheet.
void RoomBoxApply(bool width, bool rewriteText) {
    ComboState& box = width ? Korvan().cobRoomWidth : Korvan().cobRoomHeight;
    if (!ActiveSlotInUse()) return;
    Sheet& sheet = Active();
    float& room = width ? sheet.RoomWidth : sheet.RoomHeight;
    const double value = TextValue(box.Text);
    // A size that is not positive is no room: the box shows the size the sheet keeps.
    if (value > 0 && std::isfinite(value) && value < 100000) {
        const auto v = static_cast<float>(value);
        if (v != room) {
            room = v;
            // A room changed in the size bar marks the sheet changed, as the room dialog does.
            sheet.SheetChanged = true;
        }
    }
    if (rewriteText || !(value > 0)) box.Text = Format(room, "0.0") + " m";
    ScaleListSet();
}

}  // namespace

void KORVAN::cobRoom_Click(bool width) {
    RoomBoxApply(width, false);
    KeyFocusReturn = true;
    ControlsRefresh();
}

void KORVAN::cobRoom_LostFocus(bool width) {
    RoomBoxApply(width, true);
    KeyFocusReturn = true;
    ControlsRefresh();
}

void KORVAN::cobRoom_Enter(bool width) {
    RoomBoxApply(width, true);
    ControlsRefresh();
}

void KORVAN::mnuScale_Click(int index) {
    auto& k = Korvan();
    if (!ActiveSlotInUse() || index < 0 || index > 18) {
        ControlsRefresh();
        return;
    }
    Active().CourseScale = ScaleList[static_cast<size_t>(index)];
    for (int i = 0; i <= 18; ++i) k.Menu(ScaleMenuName(i)).Checked = i == index;
    cobScale_Select(index);
    ScaleListSet();
    RedrawActive();
    ControlsRefresh();
}

// ---------------------------------------------------------------------------------------------

void PictureWindowOpen() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets || !Sheets[static_cast<size_t>(SheetNo)].SheetUsed) return;
    // The new number, the window's values, the file and its history entry; a picture that cannot
    // be made has said why and changed nothing.
    const std::string path = PictureNew(SheetNo);
    if (path.empty()) return;
    ViewToolBarImageSet();
    PictureDataLoad(path);
    PictureFormShow();
}

void tlbToolSeting() {}

void ToolBarVisibleToggle(const std::string& menuName) {
    if (!KorvanExists()) return;
    KORVAN* k = KorvanWindow();
    QToolBar* bar = menuName == "mnuToolButton" ? k->pctMain
                    : menuName == "mnuScaleBar" ? k->pctScale
                    : menuName == "mnuPartsCountBar" ? k->pctPartsCount
                    : menuName == "mnuKey" ? k->pctKey : nullptr;
    if (!bar) return;
    const bool shown = !bar->isVisibleTo(k);
    bar->setVisible(shown);
    Korvan().Menu(menuName).Checked = shown;
    // The settings keep the shown state of the main, size and key bars.
    BarPlace* place = bar == k->pctMain ? &Korvan().pctMain
                      : bar == k->pctScale ? &Korvan().pctScale
                      : bar == k->pctKey ? &Korvan().pctKey : nullptr;
    if (place) place->Visible = shown;
    ToolBarArrange();
    k->ControlsRefresh();
}

KORVAN* KorvanWindow() {
    if (!g_korvan) g_korvan = new KORVAN();
    return g_korvan.data();
}

bool KorvanExists() { return !g_korvan.isNull(); }

void KorvanDestroy() {
    if (!g_korvan) return;
    KORVAN* k = g_korvan.data();
    for (auto& sheet : Sheets) {
        if (sheet.SheetForm) {
            delete sheet.SheetForm;
            sheet.SheetForm = nullptr;
        }
    }
    delete k;
}
