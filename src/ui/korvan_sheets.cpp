// The sheet windows in the main window's frame: the active one, the window list, the arrange
// commands.
#include "ui/korvan.h"
#include "ui/sheet_places.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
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
#include "ui/palette.h"
#include "ui/palette_bar.h"
#include "platform/text_helpers.h"
#include "ui/tool_bars.h"
#include "ui/tool_images.h"
#include "ui/twips.h"
#include "view/course_redraw.h"
#include "view/sheet_view.h"
#include "ui/korvan_internal.h"

using namespace korvan_ui;

// ---------------------------------------------------------------------------------------------
// Sheets in the frame

CHLDFORM* KORVAN::SheetFormOf(QMdiSubWindow* window) const { return dynamic_cast<CHLDFORM*>(window); }

CHLDFORM* KORVAN::ActiveSheetForm() const {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return nullptr;
    return SheetForms[static_cast<size_t>(SheetNo)];
}

void KORVAN::SheetWindowAdd(CHLDFORM* form) { mdiArea->addSubWindow(form); }

void KORVAN::ActiveSheetLayoutNow() {
    // The course picture, the rulers and the scroll bars take the sizes the scale list gave
    // them before the course is drawn, so that the first drawing is the right one.
    if (CHLDFORM* form = ActiveSheetForm(); form && !form->isMinimized()) form->ScrollBarSeting();
}

void KORVAN::ActiveCourseFit() {
    if (!ActiveSlotInUse()) return;
    ActiveSheetLayoutNow();
    if (CourseDrawnAsSized(SheetNo)) return;
    RedrawActive();
    // Drawn for a dialog still over the main window: the timer's redraw as the main window
    // comes back would draw the very same picture again.
    if (QApplication::activeWindow() != mainWindowHandle_) {
        fitDrawnSlot_ = SheetNo;
        fitDrawnChanges_ = CoursePicture(SheetNo).ChangeCount();
    }
}

bool KORVAN::CourseDrawnByFitAway() const {
    return fitDrawnSlot_ >= 0 && fitDrawnSlot_ == SheetNo && CourseDrawnAsSized(SheetNo) &&
           CoursePicture(SheetNo).ChangeCount() == fitDrawnChanges_;
}

void KORVAN::MdiActivated(QMdiSubWindow* window) {
    CHLDFORM* form = SheetFormOf(window);
    if (lastActive_ && lastActive_ != form) {
        bool alive = false;
        for (const CHLDFORM* f : SheetForms) alive = alive || f == lastActive_;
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

int SheetTitleBarHeight(const QMdiSubWindow* window) {
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
}

void KORVAN::CascadeSheets() {
    // Every sheet at the size a new sheet gets, each a title bar below and right of the one
    // before, the active sheet last and so on top.
    auto windows = OpenWindows(mdiArea, false);
    if (windows.isEmpty()) return;
    QMdiSubWindow* active = mdiArea->activeSubWindow();
    if (active && windows.removeAll(active) > 0) windows.append(active);
    const QSize area = mdiArea->viewport()->size();
    const int step = SheetTitleBarHeight(windows.front());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized()) w->showNormal();
        const SheetPlace p = SheetCascadePlace(i, area.width(), area.height(), step);
        w->setGeometry(p.x, p.y, p.width, p.height);
        w->raise();
    }
    if (active) mdiArea->setActiveSubWindow(active);
}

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
