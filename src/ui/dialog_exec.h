#pragma once
// Modal dialogs of the program run through one function, so that tests can answer them with a
// script (no dialog ever waits for a person in a test).
#include <functional>

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QPushButton;
class QRect;
class QString;
class QWidget;

// A script gets the dialog, shown and laid out, in place of the person: it may set its controls
// and press its buttons. When the dialog is still open after the script, it is closed through
// its frame.
using DialogScript = std::function<void(QDialog&)>;
void SetDialogScript(DialogScript script);
bool DialogScriptInstalled();

// Shows the dialog modally (or hands it to the script) and returns its result.
int DialogExec(QDialog& dialog);

// The common window form of the program's dialogs: fixed border, no minimise or maximise box,
// centred on the screen.
void DialogFixedFrame(QDialog& dialog);
// A dialog of that form: its object name (the name the code and the tests know it by), its
// caption and its fixed size in twips.
void DialogFixedForm(QDialog& dialog, const char* name, const QString& caption, int widthTwips, int heightTwips);
void CentreOnScreen(QWidget& window);
// Esc presses the form's Cancel button (its handler then runs as for a click); true when the key
// was Esc and so is taken.
bool EscapeClicksCancel(const QKeyEvent& event, QAbstractButton& cancel);

// A push button of a form: its caption, its object name (the name the form's code and the
// tests know it by) and its place in pixels.
QPushButton* FormButton(QWidget* parent, const QString& caption, const char* name, const QRect& place);
