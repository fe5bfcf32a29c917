// The main window's status bar panels, and showing the state of Korvan() in the window's
// menus, keys, boxes and panels.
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

using namespace korvan_ui;

namespace {

// Creates the status bar panels and copies the state in Korvan() to the window's actions, boxes
// and labels. Data flows from state to widget: code elsewhere changes the state and calls
// ControlsRefresh, which compares each value with what the widget has and sets it where they
// differ. The refresh guards itself against being entered again while it sets widgets. The scale
// box is the exception to plain copying, as a new index there also runs cobScale_Click.
const char* const kPanelKeys[] = {"INFO", "RUN", "END", "CAPS", "NUM", "INS", "KANA", "Date", "Time"};

}  // namespace

// Makes one label per key, named after it and stored in panels_ under it. The order of kPanelKeys
// is the order on screen.
void KORVAN::StatusBarCreate() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("stbInfo");
    for (const char* key : kPanelKeys) {
        auto* l = new QLabel;
        l->setObjectName(key);
        l->setContentsMargins(4, 0, 4, 0);
        panels_[key] = l;
        const std::string k = key;
        // INFO is the one panel with a stretch factor, so it takes the width the others leave. The
        // rest are permanent widgets, which Qt keeps at the right and does not cover with
        // temporary messages.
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
    // Greyed in the state; the labels follow at the next ControlsRefresh.
    for (const char* key : {"CAPS", "NUM", "KANA"}) Korvan().stbInfo.Panels(key).Enabled = false;
}

// ---------------------------------------------------------------------------------------------
// Showing the state

namespace {

// A key without an action is passed over. Each setter is called only on a difference, which spares
// needless signals and repaints.
void ApplyButton(QAction* a, const ToolButton& b, bool checkable) {
    if (!a) return;
    if (a->isEnabled() != b.Enabled) a->setEnabled(b.Enabled);
    if (a->isVisible() != b.Visible) a->setVisible(b.Visible);
    // Any value but 0 counts as pressed, and keys that cannot be checked ignore it.
    if (checkable && a->isChecked() != (b.Value != 0)) a->setChecked(b.Value != 0);
    const QString tip = Q(b.ToolTipText);
    // An empty tip in the state leaves the action's own tip standing.
    if (!tip.isEmpty() && a->toolTip() != tip) a->setToolTip(tip);
}

// Brings list, text and enabled state up to date. It does not select an entry: for the scale box,
// ControlsRefresh sets the index afterwards.
void ApplyCombo(QComboBox* box, const ComboState& s, bool editable) {
    QStringList items;
    for (const auto& t : s.List) items << Q(t);
    bool same = box->count() == items.size();
    // Stops at the first entry that differs; one changed entry is enough to refill the whole list.
    for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
    if (!same) {
        // Clearing and refilling move the current index, and without the blocker those moves would
        // be signalled like a selection.
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(items);
    }
    if (editable) {
        // While the user is typing in the box its text is left alone, or a refresh would overwrite
        // a half-typed number.
        if (box->lineEdit() && !box->lineEdit()->hasFocus() && box->currentText() != Q(s.Text))
            box->setEditText(Q(s.Text));
    }
    if (box->isEnabled() != s.Enabled) box->setEnabled(s.Enabled);
}

}  // namespace

void KORVAN::ControlsRefresh() {
    // Setting a widget can emit signals whose handlers refresh again; such a nested call returns
    // at once.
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
            // An empty caption in the state means the action keeps its text.
            if (!entry.Caption.empty() && a->text() != caption) a->setText(caption);
            if (entry.Checked && !a->isCheckable()) a->setCheckable(true);
            // setChecked emits toggled but not triggered, so copying a check mark does not run the
            // entry's command.
            if (a->isCheckable() && a->isChecked() != entry.Checked) a->setChecked(entry.Checked);
        }
    }
    for (const auto& [key, b] : k.tlbMain.All()) ApplyButton(MainKey(key), b, false);
    // Only the three mode keys show a pressed state; the others in this bar are plain keys.
    for (const auto& [key, b] : k.tlbEditMode.All()) ApplyButton(EditModeKey(key), b, key == "Normal" || key == "Edit" || key == "Insert");
    for (const auto& [key, b] : k.tlbKey.All()) ApplyButton(KeyBarKey(key), b, false);
    for (const auto& [key, p] : k.stbInfo.All()) {
        QLabel* l = StatusPanel(key);
        if (!l) continue;
        const QString text = Q(p.Text);
        if (l->text() != text) l->setText(text);
        // Bevel 0 is flat, 1 sunken, any other value raised.
        const int shape = p.Bevel == 0 ? QFrame::NoFrame : QFrame::Panel | (p.Bevel == 1 ? QFrame::Sunken : QFrame::Raised);
        if (l->frameStyle() != shape) l->setFrameStyle(shape);
        if (l->isEnabled() != p.Enabled) l->setEnabled(p.Enabled);
        // Before the main window is shown, a child label reports itself as not visible whatever
        // was set, so the comparison means something only afterwards.
        if (l->isVisible() != p.Visible && isVisible()) l->setVisible(p.Visible);
    }
    ApplyCombo(cobRoomWidth, k.cobRoomWidth, true);
    ApplyCombo(cobRoomHeight, k.cobRoomHeight, true);
    ApplyCombo(cobScale, k.cobScale, false);
    // Compared first because setText moves the cursor to the end; with equal text the user's
    // cursor stays where it is.
    if (txtKey->text().toStdString() != k.txtKey.Text) {
        txtKey->setText(Q(k.txtKey.Text));
        txtKey->setCursorPosition(k.txtKey.SelStart);
    }
    // Edit and Insert mode point at parts with the window's own pointer.
    const Qt::CursorShape pointer = k.MousePointer == kPointerDefault ? Qt::ArrowCursor : Qt::CrossCursor;
    if (mdiArea->cursor().shape() != pointer) mdiArea->setCursor(pointer);
    // Cleared before the scale steps, so that a refresh asked for by cobScale_Click is not turned
    // away.
    refreshing_ = false;

    // A selection of the scale box made from code runs the box's Click steps when it changes
    // the entry.
    const int index = k.cobScale.ListIndex;
    if (cobScale->currentIndex() != index) {
        // Blocked so that this move is not signalled; cobScale_Click is called below instead.
        const QSignalBlocker block(cobScale);
        cobScale->setCurrentIndex(index);
    }
    if (index != scaleIndexShown_) {
        // Stored before the click, so the steps run once per change: going from 4 to 7 stores 7,
        // and a refresh from inside cobScale_Click finds 7 equal to 7.
        scaleIndexShown_ = index;
        // An index of -1 or past the end of the list is remembered but runs nothing, and neither
        // does a change made while scaleClicking_ is set.
        if (index >= 0 && index < static_cast<int>(k.cobScale.List.size()) && !scaleClicking_) cobScale_Click();
    }
}
