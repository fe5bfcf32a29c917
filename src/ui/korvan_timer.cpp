// The main window's 500 ms timer: keeps the commands in step with the active sheet.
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
#include "ui/palette.h"
#include "ui/palette_bar.h"
#include "platform/text_helpers.h"
#include "ui/tool_bars.h"
#include "ui/tool_images.h"
#include "ui/twips.h"
#include "view/course_redraw.h"
#include "ui/korvan_internal.h"
#include "platform/screen.h"

using namespace korvan_ui;

// ---------------------------------------------------------------------------------------------
// Main timer, scale box, room boxes, scale menu

void KORVAN::Timer1_Timer() {
    auto& k = Korvan();
    // 1. Minimum size.
    if (ResizePending) {
        if (!isMinimized()) {
            if (height() * ScreenTwipsY < 4500) resize(width(), PxY(4500));
            if (width() * ScreenTwipsX < 6720) resize(PxX(6720), height());
            // Nor narrower than its widest bar at the icon size in use.
            if (const int bars = BarsLeastWindowWidth(this); width() < bars) resize(bars, height());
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
    // 4. Redraw once the main window is active again, unless the room's fit drew the course
    // while the other window was up and the picture still holds that drawing.
    QWidget* active = QApplication::activeWindow();
    if (active != mainWindowHandle_) ReactivateRedraw = true;
    if (ReactivateRedraw && active == mainWindowHandle_ && inUse) {
        if (!CourseDrawnByFitAway()) RedrawActive();
        ReactivateRedraw = false;
    }
    if (active == mainWindowHandle_) fitDrawnSlot_ = -1;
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
