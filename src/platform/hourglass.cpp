/*
 * Qt keeps override cursors on a stack, so each push needs its own restore. The Show/End pair
 * pushes at most one, tracked by a flag, while every scope object made under a GUI pushes and pops
 * its own, so the two can overlap.
 */
#include "platform/hourglass.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

namespace {
bool g_shown = false;

bool GuiRunning() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

void HourglassShow() {
    if (GuiRunning() && !g_shown) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        g_shown = true;
    }
}

void HourglassEnd() {
    if (g_shown) {
        QGuiApplication::restoreOverrideCursor();
        g_shown = false;
    }
}

Hourglass::Hourglass() {
    if (GuiRunning()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        active_ = true;
    }
}

// Pops only if the constructor pushed, keeping Qt's cursor stack balanced.
Hourglass::~Hourglass() {
    if (active_) QGuiApplication::restoreOverrideCursor();
}

void LetPendingEventsRun() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
