#include "ui/korvan.h"
#include "ui/picform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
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
#include "ui/palette.h"
#include "ui/palette_bar.h"
#include "platform/text_helpers.h"
#include "ui/tool_bars.h"
#include "ui/tool_dock.h"
#include "ui/tool_images.h"
#include "ui/twips.h"
#include "view/course_redraw.h"
#include "sheet/sheet_notice.h"
#include "ui/korvan_internal.h"
#include "platform/screen.h"
#include "ui/program_start.h"
#include "app/course_open.h"

using namespace korvan_ui;

bool KeyFocusReturn = true;
int KeyFocusTicks = 0;

namespace {

QPointer<KORVAN> g_korvan;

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
    sheetListener_ = SheetListen([this](const SheetNotice& notice) { SheetNoticeAnswer(notice); });
    ControlsRefresh();
}

KORVAN::~KORVAN() {
    // The toolkit takes the focus from the window's controls as it tears them down, and an
    // editable room box then reports a choice: no handler may run on a window half gone.
    for (QWidget* control : findChildren<QWidget*>()) control->blockSignals(true);
    SetControlsChangedHandler(nullptr);
    SheetUnlisten(sheetListener_);
    SheetForms.fill(nullptr);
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

void KORVAN::SheetNoticeAnswer(const SheetNotice& notice) {
    // After every edit of the chain the palette follows it; Edit and Insert mode redraws bring
    // it up to date themselves, in Normal mode the next part would otherwise be chosen from the
    // parts that fitted the course before the edit.
    if (notice.what == SheetChange::Chain && notice.slot == SheetNo) PaletteFollowEdit();
}

// ---------------------------------------------------------------------------------------------
// The controls by name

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

void KORVAN::BringOntoScreen() {
    const ScreenBounds a = ScreenArea();
    const QRect area(a.Left, a.Top, a.Width, a.Height);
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
    ToolDockSync(this);
    ControlsRefresh();
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(PxX(w.Left), PxY(w.Top), std::max(1, PxX(w.Width)), std::max(1, PxY(w.Height)));
    BringOntoScreen();
    // Shown maximised when it is shown; its normal place stays the one just given.
    if (w.WindowState == 2) setWindowState(Qt::WindowMaximized);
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
    PictureFormClose();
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
        if (CHLDFORM* form = SheetForms[static_cast<size_t>(slot)]) form->Form_Unload();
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
        } else if (e->type() == QEvent::FocusOut && watched == box &&
                   static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
                   static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason) {
            // The combo box takes and leaves the focus (its edit field only hears of it); its own
            // list opening or another window coming up for a moment is no leaving.
            s.Text = box->currentText().toStdString();
            cobRoom_LostFocus(width);
        } else if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                s.Text = box->currentText().toStdString();
                cobRoom_Enter(width);
                // The box keeps the focus, so the refresh left its text alone: it shows the
                // reading now, as leaving it would.
                box->setEditText(QString::fromStdString(s.Text));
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

KORVAN* KorvanWindow() {
    if (!g_korvan) g_korvan = new KORVAN();
    return g_korvan.data();
}

bool KorvanExists() { return !g_korvan.isNull(); }

void KorvanDestroy() {
    if (!g_korvan) return;
    KORVAN* k = g_korvan.data();
    for (auto& form : SheetForms) {
        if (form) {
            delete form;
            form = nullptr;
        }
    }
    delete k;
}
