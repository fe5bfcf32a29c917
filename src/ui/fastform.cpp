/*
 * Everything the splash draws goes to an off-screen surface of the primary screen's size, which
 * paintEvent copies to the window, so text printed once survives later repaints. TitlePrint and
 * BannerDraw write on that surface. Shrink then clears it and shows the title picture in a small
 * window, whose rectangle PrepareNormalSize has to work out beforehand. One shared window is kept
 * in g_splash: SplashWindow makes it on demand and SplashUnload gives it up. Drawing positions are
 * twips, converted through ScreenTwipsX and ScreenTwipsY wherever Qt works in pixels.
 */
#include "ui/fastform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <cmath>
#include <string>

#include "sheet/sheets.h"
#include "app/startup.h"
#include "platform/msgbox.h"
#include "ui/twips.h"
#include "platform/screen.h"
#include "document/settings.h"

namespace {

// Null while there is no splash. SplashUnload and the destructor both clear it, so the next
// SplashWindow call makes a new window.
FASTFORM* g_splash = nullptr;

constexpr Color kSplashBack = 0x800000;   // blue 128

// Without a primary screen a fixed size stands in, so the surface and the centring still have
// something to work with.
QRect ScreenRect() {
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry();
    return QRect(0, 0, 1024, 768);
}

// The string is static because SplashTitleLine hands out its c_str(), which must stay valid after
// the call.
const std::string& TitleText() {
    static const std::string text = std::string("Korvane Track Drafterix for Win32 Ver.") + kProgramVersionText;
    return text;
}

}  // namespace

const char* SplashTitleLine() { return TitleText().c_str(); }
const char* SplashAuthorLine() { return "Designed and built by the Korvane workshop"; }

// The three texts are one text rotated by whole words, so successive banner rows look shifted
// although they all start at the left edge.
const char* BannerText(int variant) {
    static const char* const texts[3] = {
        "Korvane Track Draftcerix for Win 32    ",
        "for Win 32    Korvane Track Draftcerix ",
        "Draftcerix for Win 32    Korvane Track ",
    };
    // The double remainder also maps negative numbers into 0 to 2: 4 gives 1, and -1 gives -1,
    // then 2.
    return texts[((variant % 3) + 3) % 3];
}

// All positions are fractions of the picture's width and height, so the drawing keeps its
// proportions at other screen resolutions. At 15 twips per pixel it is 354 by 204 pixels.
QImage TitlePicture() {
    const int w = TwipsToPixels(5310, ScreenTwipsX);
    const int h = TwipsToPixels(3060, ScreenTwipsY);
    // At least one pixel each way, as a painter cannot work on an empty image.
    QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(10, 20, 90));
    sky.setColorAt(1, QColor(0, 0, 40));
    p.fillRect(image.rect(), sky);

    // A three-lane oval, as a course of the Jr circuit looks from above.
    const QRectF track(w * 0.08, h * 0.40, w * 0.84, h * 0.52);
    const double lane = h * 0.05;
    QPainterPath outer, inner;
    outer.addRoundedRect(track, track.height() / 2, track.height() / 2);
    // Three lanes are taken off each side. With h = 204 a lane is 10.2 pixels, so the inner oval
    // is about 106 - 61 = 45 pixels high; the version text is centred in it later.
    const QRectF in = track.adjusted(3 * lane, 3 * lane, -3 * lane, -3 * lane);
    inner.addRoundedRect(in, in.height() / 2, in.height() / 2);
    p.fillPath(outer.subtracted(inner), QColor(128, 128, 128));
    p.setPen(QPen(QColor(255, 255, 255), 1.2));
    // Two lines are enough to part three lanes; the outer and inner edges are drawn separately in
    // black.
    for (int k = 1; k < 3; ++k) {
        const QRectF r = track.adjusted(k * lane, k * lane, -k * lane, -k * lane);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(outer);
    p.drawPath(inner);
    // The start line.
    p.setPen(QPen(QColor(255, 220, 0), 3));
    p.drawLine(QPointF(w * 0.5, track.bottom()), QPointF(w * 0.5, track.bottom() - 3 * lane));

    QFont big("Times New Roman");
    big.setBold(true);
    big.setItalic(true);
    big.setPixelSize(std::max(8, h / 7));
    p.setFont(big);
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRectF(0, h * 0.04, w, h * 0.18), Qt::AlignHCenter | Qt::AlignVCenter, "Korvane Track");
    p.drawText(QRectF(0, h * 0.19, w, h * 0.18), Qt::AlignHCenter | Qt::AlignVCenter, "Drafterix");
    QFont small("Times New Roman");
    small.setBold(true);
    small.setPixelSize(std::max(6, h / 14));
    p.setFont(small);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(0, in.top(), w, in.height()), Qt::AlignCenter,
               QString("for Win32  Ver. ") + kProgramVersionText);
    return image;
}

FASTFORM::FASTFORM() {
    setWindowTitle(kAppTitle);
    // Qt need not erase the background before painting, because paintEvent covers it with the
    // surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QRect screen = ScreenRect();
    surface_ = std::make_unique<PictureBox>(std::max(1, screen.width()), std::max(1, screen.height()));
    surface_->SetBackColor(kSplashBack);
    surface_->ScaleMode = vbTwips;
    surface_->AutoRedraw = true;
    // update() only queues a repaint, so several changes in a row can end in a single one.
    surface_->Changed = [this] { update(); };
    pctTitle = new QLabel(this);
    pctTitle->setObjectName("pctTitle");
    const QImage title = TitlePicture();
    pctTitle->setPixmap(QPixmap::fromImage(title));
    pctTitle->setGeometry(TwipsToPixels(60, ScreenTwipsX), TwipsToPixels(60, ScreenTwipsY), title.width(), title.height());
    pctTitle->hide();
    resize(screen.size());
}

// SplashUnload deletes the window later, and a new splash may exist by then. The comparison keeps
// the old window from clearing the new one's pointer.
FASTFORM::~FASTFORM() {
    if (g_splash == this) g_splash = nullptr;
}

int FASTFORM::SurfaceWidthTwips() const { return surface_->PixelWidth() * ScreenTwipsX; }
int FASTFORM::SurfaceHeightTwips() const { return surface_->PixelHeight() * ScreenTwipsY; }

// Call this before Shrink, which otherwise finds normal_ invalid and leaves the window's place to
// Qt.
void FASTFORM::PrepareNormalSize() {
    // The border allowances: what the frame adds around the inner area (nothing is known of the
    // frame before the window is shown, so the inner size is the window size here).
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int borderW = std::max(0, frame.width() - inner.width());
    const int borderH = std::max(0, frame.height() - inner.height());
    const int width = pctTitle->width() + TwipsToPixels(120, ScreenTwipsX) + borderW;
    const int height = pctTitle->height() + TwipsToPixels(150, ScreenTwipsY) + borderH;
    const QRect screen = ScreenRect();
    // The position centres the window with its frame, while the size leaves the frame out, as
    // setGeometry expects. At 15 twips per pixel, with no frame and a 1024 by 768 screen, the
    // window is 362 by 214 at (331, 277).
    normal_ = QRect(screen.x() + (screen.width() - width) / 2, screen.y() + (screen.height() - height) / 2,
                    width - borderW, height - borderH);
}

void FASTFORM::TitlePrint() {
    PictureBox& s = *surface_;
    s.FontName = "Times New Roman";
    s.FontSize = 22;
    s.FontBold = true;
    s.FontItalic = false;
    struct Pass { Color color; float tx, ty, ax, ay; };
    // The order gives a raised look: white to the upper left, black to the lower right, then
    // yellow between them, 15 twips from each. The yellow pass must be last to lie on top.
    const Pass passes[3] = {
        {0xFFFFFF, 75, 75, 525, 525},
        {0x000000, 105, 105, 555, 555},
        {0x00FFFF, 90, 90, 540, 540},
    };
    for (const Pass& p : passes) {
        s.ForeColor = p.color;
        s.CurrentX = p.tx;
        s.CurrentY = p.ty;
        s.Print(SplashTitleLine());
        s.CurrentX = p.ax;
        s.CurrentY = p.ay;
        s.Print(SplashAuthorLine());
    }
    update();
}

void FASTFORM::BannerDraw() {
    PictureBox& s = *surface_;
    s.FontName = "Times New Roman";
    s.FontSize = 10;
    s.FontBold = true;
    s.FontItalic = true;
    // Steps are rounded to whole twips so that adding them up in a float stays exact. The 120
    // twips are the gap between rows. Variant 0 is measured for all rows, since the variants hold
    // the same characters.
    const float h = std::round(s.TextHeight(BannerText(0)) + 120);
    const float w = std::round(s.TextWidth(BannerText(0)));
    if (!(w > 0) || !(h > 0)) return;   // no font: no banner rather than an endless loop
    const float width = static_cast<float>(SurfaceWidthTwips());
    const float height = static_cast<float>(SurfaceHeightTwips());
    int row = 0;
    // Tiles start as long as their corner is within the surface, so the right and bottom edges are
    // covered by cut-off tiles.
    for (float y = 0; y <= height; y += h, ++row) {
        const char* text = BannerText(row % 3);
        for (float x = 0; x <= width; x += w) {
            // The dark and light copies go down first, 15 twips to either side of the blue one,
            // which is printed last and stays readable on top.
            s.ForeColor = 0x400000;
            s.CurrentX = x + 15;
            s.CurrentY = y + 15;
            s.Print(text);
            s.ForeColor = 0xFF8080;
            s.CurrentX = x + 45;
            s.CurrentY = y + 45;
            s.Print(text);
            s.ForeColor = 0xFF0000;
            s.CurrentX = x + 30;
            s.CurrentY = y + 30;
            s.Print(text);
        }
    }
    update();
}

void FASTFORM::ShowMaximised() {
    showMaximized();
    raise();
}

void FASTFORM::Shrink() {
    surface_->Cls();
    shrunk_ = true;
    setWindowState(Qt::WindowNoState);
    showNormal();
    // This follows showNormal so that restoring the window does not undo the new geometry. A
    // default QRect is invalid, which tells that PrepareNormalSize has not run.
    if (normal_.isValid()) setGeometry(normal_);
    pctTitle->show();
    update();
}

// The surface is copied unscaled from its upper left corner; a smaller window shows just that part
// of it.
void FASTFORM::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_->ToImage());
}

void FASTFORM::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        // The position at the moment of minimising is kept in twips, the unit of the two globals.
        SplashLeft = x() * ScreenTwipsX;
        SplashTop = y() * ScreenTwipsY;
    }
    QWidget::changeEvent(event);
}

FASTFORM* SplashWindow() {
    if (!g_splash) g_splash = new FASTFORM();
    return g_splash;
}

bool SplashExists() { return g_splash != nullptr; }

// The pointer is cleared first, so SplashExists is false at once. Deletion waits for the event
// loop, which lets the window finish an event it may be handling. A second call does nothing.
void SplashUnload() {
    if (!g_splash) return;
    FASTFORM* s = g_splash;
    g_splash = nullptr;
    s->hide();
    s->deleteLater();
}

// After SplashUnload this makes a new window, with neither title nor banner drawn on it.
void SplashShowAgain() {
    FASTFORM* s = SplashWindow();
    s->show();
    s->raise();
}
