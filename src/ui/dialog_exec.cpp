/*
 * Puts the modal dialogs behind one entry point and gives them a common frame, size and place.
 * With a script installed, the script answers the dialog in place of the modal event loop. A
 * dialog sets its frame and fixed size first and is centred last, because centring reads the
 * window's size.
 */
#include "ui/dialog_exec.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/screen.h"
#include "ui/twips.h"

namespace {
DialogScript g_script;
}

// An empty script removes the installed one, and dialogs wait for the user again.
void SetDialogScript(DialogScript script) { g_script = std::move(script); }
bool DialogScriptInstalled() { return static_cast<bool>(g_script); }

int DialogExec(QDialog& dialog) {
    if (!g_script) return dialog.exec();
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    g_script(dialog);
    // Unless a dialog overrides it, QDialog turns close() into a rejection, so the result is
    // settled before it is read.
    if (dialog.isVisible()) dialog.close();
    return dialog.result();
}

void DialogFixedFrame(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

void DialogFixedForm(QDialog& dialog, const char* name, const QString& caption, int widthTwips, int heightTwips) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    DialogFixedFrame(dialog);
    dialog.setFixedSize(TwipsRect(0, 0, widthTwips, heightTwips).size());
}

void CentreOnScreen(QWidget& window) {
    const ScreenBounds area = ScreenArea();
    // A window 480 pixels wide on an area 1920 wide starting at 0 gets its left edge at (1920 -
    // 480) / 2 = 720.
    window.move(area.Left + (area.Width - window.width()) / 2, area.Top + (area.Height - window.height()) / 2);
}

bool EscapeClicksCancel(const QKeyEvent& event, QAbstractButton& cancel) {
    if (event.key() != Qt::Key_Escape) return false;
    // A disabled button ignores click(), yet the key still counts as taken.
    cancel.click();
    return true;
}

QPushButton* FormButton(QWidget* parent, const QString& caption, const char* name, const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}
