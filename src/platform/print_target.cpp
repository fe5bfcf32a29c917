/*
 * Carries out the four print primitives on a recorder, a picture box and a QPainter. The recorder
 * stores the values as they come. The two drawing targets first drop a primitive that has a
 * non-finite value, then round each coordinate with DevicePixel, so both put a given coordinate on
 * the same device pixel. The picture target puts back the scale mode and fill style it borrows;
 * the painter target leaves its last pen and brush set on the painter.
 */
#include "platform/print_target.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/picture.h"
#include "platform/print_target_qt.h"

namespace {

// This must be asked before any rounding: DevicePixel turns a NaN or an infinity into 0, which
// would draw at the surface's edge instead of drawing nothing.
bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return FinitePixel(v); });
}

// An arc's angle: the primitive has no radius lines, so a sign carries no meaning here.
double ArcAngle(double a) { return std::fabs(a); }

// While alive, the picture works in pixels; its own scale mode comes back afterwards.
class PixelScale {
public:
    // Line and Circle read their coordinates in the picture's ScaleMode, so in twips an already
    // rounded pixel would be converted a second time.
    explicit PixelScale(PictureBox& p) : p_(p), mode_(p.ScaleMode) { p_.ScaleMode = vbPixels; }
    ~PixelScale() { p_.ScaleMode = mode_; }
    PixelScale(const PixelScale&) = delete;
    PixelScale& operator=(const PixelScale&) = delete;

private:
    PictureBox& p_;
    int mode_;
};

// A float holds whole numbers exactly up to 2^24 (16777216), far beyond the largest picture side
// of 32767; larger values may shift to a neighbouring whole number.
float Whole(double v) { return float(DevicePixel(v)); }

// The casts to int cannot overflow, since DevicePixel holds its result within +-2^30.
QPoint DevicePoint(double x, double y) { return QPoint(int(DevicePixel(x)), int(DevicePixel(y))); }

}  // namespace

PrintTarget::~PrintTarget() = default;

// ---------------------------------------------------------------------------------------------
// Recording

void RecordingPrintTarget::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    // Nothing is rounded or dropped here, so a test sees the exact values handed over, non-finite
    // ones included. A recorded NaN makes the call unequal even to itself.
    calls.push_back({Op::FilledBox, x1, y1, x2, y2, color});
}
void RecordingPrintTarget::Box(double x1, double y1, double x2, double y2, Color color) {
    calls.push_back({Op::Box, x1, y1, x2, y2, color});
}
void RecordingPrintTarget::Line(double x1, double y1, double x2, double y2, Color color) {
    calls.push_back({Op::Line, x1, y1, x2, y2, color});
}
void RecordingPrintTarget::Arc(double x, double y, double r, Color color, double start, double end) {
    calls.push_back({Op::Arc, x, y, r, 0, color, start, end});
}

// ---------------------------------------------------------------------------------------------
// Picture box

void PicturePrintTarget::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    PixelScale pixels(picture_);
    picture_.Line(Whole(x1), Whole(y1), Whole(x2), Whole(y2), color, true, true);
}

void PicturePrintTarget::Box(double x1, double y1, double x2, double y2, Color color) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    PixelScale pixels(picture_);
    // The outline alone, whatever fill the picture has.
    const int fill = picture_.FillStyle;
    picture_.FillStyle = vbFSTransparent;
    picture_.Line(Whole(x1), Whole(y1), Whole(x2), Whole(y2), color, true, false);
    picture_.FillStyle = fill;
}

void PicturePrintTarget::Line(double x1, double y1, double x2, double y2, Color color) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    // The picture's line in pixels between the whole pixels of the ends (as they are held).
    auto at = [](double v) { return int64_t(Whole(v)); };
    // PixelLine takes whole pixels in any scale mode, so no PixelScale is needed. The ends still
    // pass through float, as they do for the boxes.
    picture_.PixelLine(at(x1), at(y1), at(x2), at(y2), color);
}

void PicturePrintTarget::Arc(double x, double y, double r, Color color, double start, double end) {
    if (!AllFinite({x, y, r, start, end})) return;
    const double a0 = ArcAngle(start), a1 = ArcAngle(end);
    if (a0 == 0 && a1 == 0) return;   // the picture would take both zero for a whole circle
    PixelScale pixels(picture_);
    const int fill = picture_.FillStyle;
    picture_.FillStyle = vbFSTransparent;
    // The radius is rounded by the same rule as a coordinate, after its sign is dropped: -4.5
    // becomes 4.5 and then 5.
    picture_.Circle(Whole(x), Whole(y), Whole(std::fabs(r)), color, a0, a1);
    picture_.FillStyle = fill;
}

int PicturePrintTarget::PixelWidth() const { return picture_.PixelWidth(); }
int PicturePrintTarget::PixelHeight() const { return picture_.PixelHeight(); }

// ---------------------------------------------------------------------------------------------
// QPainter

PainterPrintTarget::PainterPrintTarget(QPainter& painter) : painter_(painter) {
    // Without antialiasing a primitive covers whole pixels, in line with the rounding of its ends.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
}

void PainterPrintTarget::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    const QRect r = QRect(DevicePoint(x1, y1), DevicePoint(x2, y2)).normalized();
    painter_.fillRect(r, ToQColor(color));
}

void PainterPrintTarget::Box(double x1, double y1, double x2, double y2, Color color) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    const QPoint a = DevicePoint(x1, y1), b = DevicePoint(x2, y2);
    // A pen of width 0 is cosmetic in Qt: it stays one pixel wide whatever the painter's
    // transform.
    painter_.setPen(QPen(ToQColor(color), 0));
    painter_.setBrush(Qt::NoBrush);
    // Qt draws an outline one pixel wider and higher than the size given, so the plain difference
    // includes both corners: x from 2 to 5 gives width 3 and columns 2 to 5. The min and abs allow
    // the corners in either order.
    painter_.drawRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()))));
}

void PainterPrintTarget::Line(double x1, double y1, double x2, double y2, Color color) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    painter_.setPen(QPen(ToQColor(color), 0));
    painter_.drawLine(DevicePoint(x1, y1), DevicePoint(x2, y2));
}

void PainterPrintTarget::Arc(double x, double y, double r, Color color, double start, double end) {
    if (!AllFinite({x, y, r, start, end})) return;
    const QPoint c = DevicePoint(x, y);
    const int radius = int(DevicePixel(std::fabs(r)));
    const double a0 = ArcAngle(start), a1 = ArcAngle(end);
    double span = a1 - a0;
    // An arc that passes 3 o'clock has an end smaller than its start: from 3pi/2 to pi/2 the
    // difference is -pi, and adding 2pi gives the half circle wanted. Equal angles give a span of
    // 0.
    if (span < 0) span += 2 * M_PI;
    painter_.setPen(QPen(ToQColor(color), 0));
    painter_.setBrush(Qt::NoBrush);
    // Qt counts sixteenths of a degree, counter-clockwise from 3 o'clock, as the primitive does.
    painter_.drawArc(QRect(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), int(std::lround(a0 * 180 / M_PI * 16)),
                     int(std::lround(span * 180 / M_PI * 16)));
}

// A painter that is not drawing on anything has no device, and the surface then counts as 0 pixels
// wide.
int PainterPrintTarget::PixelWidth() const { return painter_.device() ? painter_.device()->width() : 0; }
int PainterPrintTarget::PixelHeight() const { return painter_.device() ? painter_.device()->height() : 0; }
