#pragma once
// A person's input to the main window, as the window system gives it: mouse clicks on a widget,
// keys typed one at a time into the box that has the focus, a part number typed into the key
// box, the palette button of a shape, the middle of a laid part.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "catalogue/record.h"
#include "rules/measurement.h"
#include "sheet/sheets.h"
#include "ui/korvan.h"
#include "ui/palette.h"

namespace korvan_test {

// The set courses typed into the key box ("21": the curve that turns clockwise on screen).
inline const std::vector<std::string> kOvalKeys = {"1", "21", "21", "21", "21", "3", "21", "21", "21", "21", "1"};
inline const std::vector<std::string> kJrKeys = {"1", "21", "21", "3", "21", "21", "1", "21", "21", "51", "21", "21"};

inline void Mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void LeftClick(QWidget* w, QPointF at = {3, 3}) {
    Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Keys pressed and released one at a time on the widget that has the keyboard focus, through the
// toolkit's own key input (its shortcuts, completers and focus chain see them as a keyboard's).
inline void TypeKeys(const std::string& text) {
    for (QChar c : QString::fromStdString(text)) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
inline void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// Gives a control of a shown window the keyboard focus as a click on it would, its window made
// the active one first; true when it has the focus.
inline bool FocusOn(QWidget* w) {
    w->window()->activateWindow();
    for (int k = 0; k < 50 && QApplication::activeWindow() != w->window(); ++k) QApplication::processEvents(QEventLoop::AllEvents, 10);
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    return w->hasFocus();
}

// Puts the text into the main window's key box and presses Enter.
inline void KeyEntry(KORVAN& window, const std::string& text) {
    window.txtKey->setText(QString::fromStdString(text));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(window.txtKey, &down);
}

// The palette slot that shows the shape (kind and direction digits), -1 when none does.
inline int PaletteSlotOf(int shape) {
    for (int b = 0; b < kPaletteSlots; ++b)
        if (PaletteKind[static_cast<size_t>(b)] * 10 + PaletteDirection[static_cast<size_t>(b)] == shape) return b;
    return -1;
}

// The middle of part i of the sheet's course, in the course picture's pixels.
inline QPointF PartMiddle(const Sheet& sheet, int i) {
    const std::string& r = sheet.CourseParts[static_cast<size_t>(i)];
    const PartExtent e = PartBoxSize(r);
    const double s = sheet.CourseScale * 576 / 15;
    return QPointF((RecordX(r) + e.w / 2) * s, (RecordY(r) + e.h / 2) * s);
}

}  // namespace korvan_test
