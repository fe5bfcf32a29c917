/*
 * Answers twips per pixel and screen bounds from Qt's primary screen, read afresh at each call
 * unless a fixed value is set. The fixed scale and the fixed area are independent, and setting
 * either leaves the whole-number ScreenTwipsX and ScreenTwipsY as they are.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

int ScreenTwipsX = 15;
int ScreenTwipsY = 15;

namespace {
float g_fixedX = 0;
float g_fixedY = 0;

float ScreenTwips(bool horizontal) {
    // The application may be absent or have no GUI, so the cast comes before asking for a screen.
    // At 120 dpi the result is 1440 / 120 = 12.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen) return 15.0f;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    if (dpi <= 0) return 15.0f;
    return static_cast<float>(1440.0 / dpi);
}
}  // namespace

float ScreenTwipsPerPixelX() { return g_fixedX > 0 ? g_fixedX : ScreenTwips(true); }
float ScreenTwipsPerPixelY() { return g_fixedY > 0 ? g_fixedY : ScreenTwips(false); }

void SetScreenTwips(float x, float y) {
    g_fixedX = x;
    g_fixedY = y;
}

namespace {
ScreenBounds g_fixedArea;

bool Fixed() { return g_fixedArea.Width > 0 && g_fixedArea.Height > 0; }

QScreen* PrimaryScreen() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? QGuiApplication::primaryScreen() : nullptr;
}

// Uses the full geometry, task bars included, unlike ScreenArea.
QSize ScreenPixels() {
    if (Fixed()) return QSize(g_fixedArea.Width, g_fixedArea.Height);
    QScreen* screen = PrimaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}
}  // namespace

ScreenBounds ScreenArea() {
    if (Fixed()) return g_fixedArea;
    QScreen* screen = PrimaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    return {area.x(), area.y(), area.width(), area.height()};
}

void SetScreenArea(const ScreenBounds& area) { g_fixedArea = area; }

// Adding 0.5 before the cast rounds to nearest: 13090.9 gives 13091.
int ScreenWidthTwips() { return static_cast<int>(ScreenPixels().width() * ScreenTwipsPerPixelX() + 0.5f); }
int ScreenHeightTwips() { return static_cast<int>(ScreenPixels().height() * ScreenTwipsPerPixelY() + 0.5f); }
