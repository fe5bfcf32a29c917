/*
 * Counts nested BusyPointer objects so that the outermost one sets and restores the cursor.
 */
#include "platform/busy.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
int g_depth = 0;
bool g_shown = false;
}  // namespace

BusyPointer::BusyPointer() {
    // Without a GUI application no cursor is set; g_shown records this, so the destructor restores
    // only what was pushed.
    if (g_depth++ == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        g_shown = true;
    }
}

BusyPointer::~BusyPointer() {
    if (--g_depth == 0 && g_shown) {
        QGuiApplication::restoreOverrideCursor();
        g_shown = false;
    }
}

void PendingEventsRun() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
