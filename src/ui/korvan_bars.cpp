// The main window's bars: the main tool bar, the size bar with its scale and room boxes, the palette
// bar's edit-mode keys, the key bar and the parts-count bar.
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
#include "ui/option_dialog.h"
#include "ui/palette.h"
#include "ui/palette_bar.h"
#include "platform/text_helpers.h"
#include "ui/tool_bars.h"
#include "ui/tool_dock.h"
#include "ui/tool_images.h"
#include "ui/twips.h"
#include "view/course_redraw.h"
#include "ui/korvan_internal.h"
#include "platform/screen.h"

using namespace korvan_ui;

namespace {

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


}  // namespace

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

    // The tool bars, labels and boxes are made here; ToolDockCreate puts them on their bars.
    tlbMain = new QToolBar;
    tlbMain->setObjectName("tlbMain");
    keys(tlbMain, kMainKeys, std::size(kMainKeys), k.tlbMain, mainKeys_,
         [this](const std::string& key) { tlbMain_ButtonClick(key); });

    auto label = [&](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text));
        l->setObjectName(name);
        return l;
    };
    lblScale = label("lblScale", "縮尺");
    cobScale = new QComboBox;
    cobScale->setObjectName("cobScale");
    connect(cobScale, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { cobScale_Select(i); });
    lblRoomWidth = label("lblRoomWidth", "部屋の幅");
    cobRoomWidth = new QComboBox;
    cobRoomWidth->setObjectName("cobRoomWidth");
    lblRoomHeight = label("lblRoomHeight", "部屋の長さ");
    cobRoomHeight = new QComboBox;
    cobRoomHeight->setObjectName("cobRoomHeight");
    for (QComboBox* box : {cobRoomWidth, cobRoomHeight}) {
        TypedComboBox(*box);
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

    pctJointArea = new QWidget;
    pctJointArea->setObjectName("pctJointArea");
    pctJointArea->setFixedSize(PxX(13 * 300 + 990), PxY(390));
    tlbEditMode = new QToolBar;
    tlbEditMode->setObjectName("tlbEditMode");
    keys(tlbEditMode, kEditModeKeys, std::size(kEditModeKeys), k.tlbEditMode, editKeys_,
         [this](const std::string& key) {
             tlbEditMode_ButtonClick(key);
             ControlsRefresh();
         });
    for (const char* key : {"Normal", "Edit", "Insert"}) editKeys_[key]->setCheckable(true);
    k.tlbEditMode.Buttons("Normal").Value = 1;

    tlbKey = new QToolBar;
    tlbKey->setObjectName("tlbKey");
    txtKey = new QLineEdit;
    txtKey->setObjectName("txtKey");
    txtKey->setMaxLength(2);
    txtKey->setFixedWidth(PxX(600));
    txtKey->installEventFilter(this);
    connect(txtKey, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (refreshing_) return;
        KeyBoxTextSet(text.toStdString());
        Korvan().txtKey.SelStart = txtKey->cursorPosition();
    });
    keys(tlbKey, kKeyBarKeys, std::size(kKeyBarKeys), k.tlbKey, keyKeys_,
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
    // The bar fills the left edge from the top dock to the status bar, whatever the window's size.
    pctPartsCountArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pctPartsCount->addWidget(pctPartsCountArea);
    // The palette and parts-count widgets fill the two areas; the edit-mode keys follow the
    // palette buttons on their bar.
    PaletteBarsAttach(pctJointArea, pctPartsCountArea);
    ToolDockCreate(this);
}

void KORVAN::ToolBarImageSet() {
    for (auto& [key, a] : mainKeys_) a->setIcon(ToolImage(key));
    for (auto& [key, a] : editKeys_) a->setIcon(ToolImage(key));
    for (auto& [key, a] : keyKeys_) a->setIcon(ToolImage(key));
    for (QToolBar* bar : {tlbMain, tlbEditMode, tlbKey}) bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolDockFit(this);
}

void KORVAN::WidenForBars() {
    // The designed width does not hold the rows of bars the arrangement makes (the size bar and
    // the key bar share a row): a narrower window would cut off the end of the last bar of a row.
    // The rows are laid to fit the screen, so the window they need is held to it as well.
    ToolBarArrange();
    int needed = 0;
    for (QWidget* bar : {static_cast<QWidget*>(pctMain), static_cast<QWidget*>(pctScale),
                         static_cast<QWidget*>(pctJoint), static_cast<QWidget*>(pctKey)}) {
        if (bar->isHidden()) continue;
        needed = std::max(needed, bar->x() + bar->width() + PxX(3 * ScreenTwipsX));
    }
    const bool maximised = windowState() & Qt::WindowMaximized;
    if (isVisible() || needed <= width()) return;
    if (maximised) setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(needed, height());
    BringOntoScreen();
    if (maximised) setWindowState(windowState() | Qt::WindowMaximized);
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
    // The course is drawn at the scale chosen, whether the size bar is shown or the choice came
    // from code: a picture left at the old scale would show the course cut off or in a corner.
    ActiveCourseFit();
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
    // A size that is not positive is no room, nor one that no editing scale can show: the box
    // shows the size the sheet keeps.
    const double other = width ? sheet.RoomHeight : sheet.RoomWidth;
    const bool taken = value > 0 && RoomFitsScaleList(width ? value : other, width ? other : value);
    if (taken) {
        const auto v = static_cast<float>(value);
        if (v != room) {
            room = v;
            // A room changed in the size bar marks the sheet changed, as the room dialog does.
            sheet.SheetChanged = true;
        }
    }
    if (rewriteText || !taken) box.Text = Format(room, "0.0") + " m";
    ScaleListSet();
    // A room grown back shows the whole course at once, not a blank beyond the part drawn
    // while it was smaller.
    KorvanWindow()->ActiveCourseFit();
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
    // The course at the scale chosen: drawn by the box's steps when they ran, else here.
    ActiveCourseFit();
    ControlsRefresh();
}
