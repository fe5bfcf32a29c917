#pragma once
// The option dialogs tested on the shown main window: a sheet to work on, courses laid part by
// part, and a dialog opened through its command with a script in place of the person.
#include <QAbstractButton>
#include <QPushButton>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/placement.h"
#include "editing/parts_place.h"
#include "view/sheet_view.h"
#include "support/standard_courses.h"
#include "ui_fixture.h"
#include "view/course_redraw.h"
#include "editing/parts_place.h"
#include "view/sheet_view.h"

namespace korvan_test {

class OptionDialogTest : public MainWindowTest {
protected:
    // Opens a dialog through a menu entry or a main tool-bar key ("key:Parts") and hands it,
    // shown, to the script; true when a dialog of that type came up.
    template <class Dialog>
    bool Run(const std::string& command, const std::function<void(Dialog&)>& script) {
        bool shown = false;
        SetDialogScript([&](QDialog& d) {
            auto* dialog = dynamic_cast<Dialog*>(&d);
            if (!dialog) return;
            shown = true;
            script(*dialog);
        });
        if (command.rfind("key:", 0) == 0) k->tlbMain_ButtonClick(command.substr(4));
        else k->MenuClick(command);
        SetDialogScript([](QDialog& d) { d.close(); });
        ProcessEvents();
        return shown;
    }

    static void Click(QAbstractButton* button) { button->click(); }
    // The focus coming to or leaving a box, as the dialog's handlers see it.
    static void Focus(QWidget* box, bool in) {
        QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &e);
    }
    // Characters typed into a box one key at a time.
    static void Type(QWidget* box, const std::string& text) {
        for (char c : text) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QCoreApplication::sendEvent(box, &e);
        }
    }
    static void Enter(QWidget* box) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &e);
    }
};

}  // namespace korvan_test
