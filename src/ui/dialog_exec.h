#pragma once
// Modal dialogs of the program run through one function, so that tests can answer them with a
// script (no dialog ever waits for a person in a test).
#include <functional>

class QDialog;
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
void CentreOnScreen(QWidget& window);
