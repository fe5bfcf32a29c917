#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

int ScreenTwipsX = 15;
int ScreenTwipsY = 15;

namespace {
float g_fixedX = 0;
float g_fixedY = 0;

float ScreenTwips(bool horizontal) {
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
QSize ScreenPixels() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->geometry().size() : QSize(800, 600);
}
}  // namespace

int ScreenWidthTwips() { return static_cast<int>(ScreenPixels().width() * ScreenTwipsPerPixelX() + 0.5f); }
int ScreenHeightTwips() { return static_cast<int>(ScreenPixels().height() * ScreenTwipsPerPixelY() + 0.5f); }
