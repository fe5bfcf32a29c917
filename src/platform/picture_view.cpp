/*
 * Shows a retained picture in a widget and passes the mouse on as button and key codes with
 * picture pixels. View and picture are tied by hooks: SetPicture installs them, a change of the
 * picture calls back to schedule a repaint, and the repaint copies out just the exposed pixels.
 * The hooks hold a pointer to the view, so they are taken off when the view changes picture or
 * goes.
 */
#include "platform/picture_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "platform/picture.h"

int VbButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// Held buttons add up as bits: left and right together give 1 | 2 = 3.
int VbButtons(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= vbLeftButton;
    if (buttons & Qt::RightButton) b |= vbRightButton;
    if (buttons & Qt::MiddleButton) b |= vbMiddleButton;
    return b;
}

int VbShift(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    if (modifiers & Qt::ShiftModifier) s |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) s |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) s |= vbAltMask;
    return s;
}

PictureView::PictureView(PictureBox* picture, QWidget* parent) : QWidget(parent) {
    // Qt then clears nothing before a paint, so paintEvent must cover every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    SetPicture(picture);
}

PictureView::~PictureView() {
    if (picture_) {
        picture_->Changed = nullptr;
        picture_->Destroyed = nullptr;
    }
}

void PictureView::SetPicture(PictureBox* picture) {
    if (picture_ == picture) return;
    if (picture_) {
        picture_->Changed = nullptr;
        picture_->Destroyed = nullptr;
    }
    picture_ = picture;
    if (picture_) {
        // A picture has one slot for each hook, so it can serve one view at a time.
        picture_->Changed = [this] { PictureChanged(); };
        // A picture that goes while shown leaves the view empty rather than dangling.
        picture_->Destroyed = [this] {
            // Only the pointer is dropped: clearing the picture's hooks here would destroy this
            // function while it runs.
            picture_ = nullptr;
            update();
        };
    }
    updateGeometry();
    update();
}

void PictureView::PictureChanged() {
    updateGeometry();
    update();
}

QSize PictureView::sizeHint() const {
    if (!picture_) return QSize(16, 16);
    return QSize(picture_->PixelWidth(), picture_->PixelHeight());
}

// Only the exposed part of the picture is copied out of it, whatever the picture's size; what
// lies beyond the picture shows its background.
void PictureView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect exposed = event->rect();
    const QColor back = picture_ ? ToQColor(picture_->BackColor()) : palette().color(QPalette::Window);
    if (!picture_) {
        p.fillRect(exposed, back);
        return;
    }
    const QRect shown = exposed & QRect(0, 0, picture_->PixelWidth(), picture_->PixelHeight());
    // With a picture 100 pixels wide, an exposed strip from 0 to 149 takes 0 to 99 from the
    // picture and fills 100 to 149.
    for (const QRect& beyond : QRegion(exposed) - QRegion(shown)) p.fillRect(beyond, back);
    if (!shown.isEmpty())
        p.drawImage(shown.topLeft(), picture_->ToImage(shown.x(), shown.y(), shown.width(), shown.height()));
}

namespace {
// Floor keeps a point left of or above the view outside it: -0.5 becomes -1, where a plain cast
// would give 0.
int PixelOf(double v) { return int(std::floor(v)); }
}  // namespace

void PictureView::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = true;
    if (MouseDown && isEnabled())
        MouseDown(VbButton(event->button()), VbShift(event->modifiers()), PixelOf(event->position().x()),
                  PixelOf(event->position().y()));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (MouseUp && isEnabled())
        MouseUp(VbButton(event->button()), VbShift(event->modifiers()), PixelOf(event->position().x()),
                PixelOf(event->position().y()));
    // Click comes after MouseUp and for any button; isEnabled is asked again because MouseUp may
    // have disabled the view.
    if (pressedInside_ && rect().contains(event->position().toPoint()) && Click && isEnabled()) Click();
    pressedInside_ = false;
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    if (MouseMove && isEnabled())
        MouseMove(VbButtons(event->buttons()), VbShift(event->modifiers()), PixelOf(event->position().x()),
                  PixelOf(event->position().y()));
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Without a DblClick handler this counts as a second press, so the release that follows can
    // give a Click. With one, pressedInside_ stays false and that release gives MouseUp alone.
    if (DblClick && isEnabled()) DblClick();
    else mousePressEvent(event);
}
