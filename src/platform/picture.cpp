#include "platform/picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <new>
#include <cmath>
#include <vector>

#include "platform/fonts.h"
#include "platform/screen.h"

// The pixels are 0x00BBGGRR words; on a little-endian machine their bytes run R, G, B, 0,
// which is QImage's RGBX8888 layout, so text is painted straight into the buffer.
static_assert(std::endian::native == std::endian::little, "the picture buffer assumes little-endian words");

namespace {

int ClampSide(int v) { return std::clamp(v, 1, kPictureMaxSide); }

// A real pixel coordinate to a whole one, nearest, kept far outside the buffer when huge or not
// a number (so the raster primitives clip it away).
int64_t WholePixel(float v) {
    if (std::isnan(v)) return INT64_MIN / 4;
    const double d = std::clamp(double(v), -1e12, 1e12);
    // llround without the library call (every line of a page takes four): the whole part, and
    // a step away from zero when what is left over (exact at this size) is a half or more.
    int64_t whole = static_cast<int64_t>(d);
    const double rest = d - static_cast<double>(whole);
    if (rest >= 0.5) ++whole;
    else if (rest <= -0.5) --whole;
    return whole;
}

double TwipsX() {
    const double t = ScreenTwipsPerPixelX();
    return t > 0 ? t : 15.0;
}
double TwipsY() {
    const double t = ScreenTwipsPerPixelY();
    return t > 0 ? t : 15.0;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    lines.push_back(cur);
    return lines;
}

}  // namespace

struct PictureBox::Impl {
    int width = 1;
    int height = 1;
    std::vector<uint32_t> pixels;
    RasterDC dc{nullptr, 0, 0};
    // The picture's own pen and brush: its drawing colour, and its fill colour when the fill
    // style is solid (hollow otherwise). They are what the device context holds until a caller
    // selects something else, and what a caller's "old" pen and brush give back.
    HGDIOBJ ownPen = CreateTargetPen(0);
    HGDIOBJ ownBrush = CreateTargetBrush(true, 0);

    Impl() {
        dc.Select(ownPen);
        dc.Select(ownBrush);
    }
    ~Impl() {
        ReleaseTargetObject(ownPen);
        ReleaseTargetObject(ownBrush);
    }

    void Bind() { dc.Retarget(pixels.data(), width, height); }

    // Lines along a column gathered while a ColumnsGathered lives: side by side (each one
    // column right of the last, or each one left), in one colour, each cut to the picture.
    struct Column {
        int64_t x, top, bottom;
    };
    int gathering = 0;
    std::vector<Column> columns;
    Color columnColor = 0;
    int columnStep = 0;   // +1 or -1 once two are gathered
    std::vector<int32_t> tops, bottoms;   // room for the drawing of the gathered columns

    // Takes the column line (x, y0)-(x, y1) into the gathering; false when nothing gathers.
    bool Gather(int64_t x, int64_t y0, int64_t y1, Color color) {
        if (gathering == 0) return false;
        const int64_t top = std::max<int64_t>(std::min(y0, y1), 0);
        const int64_t bottom = std::min<int64_t>(std::max(y0, y1), height - 1);
        if (x < 0 || x >= width || top > bottom) return true;   // nothing of it on the picture
        if (!columns.empty()) {
            const int64_t step = x - columns.back().x;
            const bool beside = columns.size() == 1 ? (step == 1 || step == -1) : step == columnStep;
            if (color != columnColor || !beside) FlushColumns();
            else if (columns.size() == 1) columnStep = int(step);
        }
        columnColor = color;
        columns.push_back({x, top, bottom});
        return true;
    }

    // Draws the gathered columns. In one colour on distinct columns no pixel is written twice,
    // so writing them row by row (one pass along each row of their box, rather than one step of
    // a row per pixel) gives the pixels of drawing them one after the other.
    void FlushColumns() {
        if (columns.empty()) return;
        if (columnStep < 0) std::reverse(columns.begin(), columns.end());
        int64_t top = columns.front().top, bottom = columns.front().bottom, count = 0;
        for (const Column& c : columns) {
            top = std::min(top, c.top);
            bottom = std::max(bottom, c.bottom);
            count += c.bottom - c.top + 1;
        }
        const int64_t n = int64_t(columns.size());
        if (n < 4 || (bottom - top + 1) * n > 4 * count) {
            // Few, or scattered over a box much larger than themselves: one at a time.
            for (const Column& c : columns) dc.RasterFillRect(c.x, c.top, c.x, c.bottom, columnColor);
        } else {
            tops.resize(static_cast<size_t>(n));
            bottoms.resize(static_cast<size_t>(n));
            for (size_t i = 0; i < size_t(n); ++i) {
                tops[i] = int32_t(columns[i].top);
                bottoms[i] = int32_t(columns[i].bottom);
            }
            const uint32_t ink = columnColor & 0xFFFFFF;
            const int64_t left = columns.front().x;
            for (int64_t y = top; y <= bottom; ++y) {
                uint32_t* row = pixels.data() + size_t(y) * size_t(width) + size_t(left);
                const int32_t yy = int32_t(y);
                for (size_t i = 0; i < size_t(n); ++i) {
                    const uint32_t was = row[i];
                    row[i] = (int(tops[i] <= yy) & int(yy <= bottoms[i])) != 0 ? ink : was;
                }
            }
        }
        columns.clear();
        columnStep = 0;
    }

    // An image over the buffer, its resolution that of the screen, so that a font of a given
    // point size covers as many pixels as it does on the screen the picture is shown on.
    QImage Wrap() {
        QImage img(reinterpret_cast<uchar*>(pixels.data()), width, height, width * 4, QImage::Format_RGBX8888);
        img.setDotsPerMeterX(int(std::lround(1440.0 / TwipsX() / 0.0254)));
        img.setDotsPerMeterY(int(std::lround(1440.0 / TwipsY() / 0.0254)));
        return img;
    }
    void OpaqueRows(int y0, int y1) {
        y0 = std::max(y0, 0);
        y1 = std::min(y1, height - 1);
        for (int y = y0; y <= y1; ++y) {
            uint32_t* row = pixels.data() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
        }
    }
    // Painting through the wrapper sets the unused top byte; keep every word 0x00BBGGRR.
    void MaskRows(int y0, int y1) {
        y0 = std::max(y0, 0);
        y1 = std::min(y1, height - 1);
        for (int y = y0; y <= y1; ++y) {
            uint32_t* row = pixels.data() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) row[x] &= 0xFFFFFF;
        }
    }
};

PictureBox::PictureBox(int widthPixels, int heightPixels) : d_(std::make_unique<Impl>()) {
    d_->width = ClampSide(widthPixels);
    d_->height = ClampSide(heightPixels);
    d_->pixels.assign(size_t(d_->width) * size_t(d_->height), backColor_);
    d_->Bind();
}

PictureBox::~PictureBox() {
    if (Destroyed) {
        auto gone = std::move(Destroyed);
        Changed = nullptr;
        gone();
    }
}

bool PictureBox::Resize(int widthPixels, int heightPixels) {
    d_->FlushColumns();
    const int w = ClampSide(widthPixels), h = ClampSide(heightPixels);
    if (w == d_->width && h == d_->height) return true;
    std::vector<uint32_t> next;
    try {
        next.assign(size_t(w) * size_t(h), backColor_);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int cw = std::min(w, d_->width), ch = std::min(h, d_->height);
    for (int y = 0; y < ch; ++y)
        std::copy_n(d_->pixels.data() + size_t(y) * size_t(d_->width), cw, next.data() + size_t(y) * size_t(w));
    d_->pixels.swap(next);
    d_->width = w;
    d_->height = h;
    d_->Bind();
    Touch();
    return true;
}

int PictureBox::PixelWidth() const { return d_->width; }
int PictureBox::PixelHeight() const { return d_->height; }
float PictureBox::ScaleWidth() const { return FromPixelsX(float(d_->width)); }
float PictureBox::ScaleHeight() const { return FromPixelsY(float(d_->height)); }

void PictureBox::SetBackColor(Color c) {
    d_->FlushColumns();
    backColor_ = c & 0xFFFFFF;
    std::fill(d_->pixels.begin(), d_->pixels.end(), backColor_);
    Touch();
}

QFont PictureBox::CurrentFont() const { return MakeFont(FontName, FontSize, FontBold, FontItalic, FontUnderline); }

void PictureBox::Cls() {
    d_->FlushColumns();
    std::fill(d_->pixels.begin(), d_->pixels.end(), backColor_);
    CurrentX = 0;
    CurrentY = 0;
    Touch();
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Color color, bool box, bool filled) {
    const int64_t ax = WholePixel(ToPixelsX(x1)), ay = WholePixel(ToPixelsY(y1));
    const int64_t bx = WholePixel(ToPixelsX(x2)), by = WholePixel(ToPixelsY(y2));
    color &= 0xFFFFFF;
    if (!box) {
        DrawLine(ax, ay, bx, by, color);
    } else {
        d_->FlushColumns();
        RasterDC& dc = d_->dc;
        if (filled) {
            dc.RasterFillRect(ax, ay, bx, by, color);
        } else {
            if (FillStyle == vbFSSolid) dc.RasterFillRect(ax, ay, bx, by, FillColor);
            dc.RasterLine(ax, ay, bx, ay, color);
            dc.RasterLine(bx, ay, bx, by, color);
            dc.RasterLine(bx, by, ax, by, color);
            dc.RasterLine(ax, by, ax, ay, color);
            // A box of no extent is its one corner pixel.
            if (ax >= 0 && ay >= 0 && ax < d_->width && ay < d_->height) dc.SetPixel(int(ax), int(ay), color);
        }
    }
    CurrentX = x2;
    CurrentY = y2;
    Touch();
}

void PictureBox::PixelLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Color color) {
    DrawLine(x1, y1, x2, y2, color & 0xFFFFFF);
    CurrentX = float(x2);
    CurrentY = float(y2);
    Touch();
}

void PictureBox::DrawLine(int64_t ax, int64_t ay, int64_t bx, int64_t by, Color color) {
    if (ax == bx && d_->Gather(ax, ay, by, color)) return;
    d_->FlushColumns();
    RasterDC& dc = d_->dc;
    if (ax == bx || ay == by) {
        // Along a row or a column the line is the rectangle one pixel wide between its ends,
        // both included: the fills of the print side draw most of their lines so.
        dc.RasterFillRect(ax, ay, bx, by, color);
    } else {
        dc.RasterLine(ax, ay, bx, by, color);
        // Unlike LineTo, the picture's line paints its end point.
        if (bx >= 0 && by >= 0 && bx < d_->width && by < d_->height) dc.SetPixel(int(bx), int(by), color);
    }
}

void PictureBox::PSet(float x, float y, Color color) {
    d_->FlushColumns();
    const int64_t px = WholePixel(ToPixelsX(x)), py = WholePixel(ToPixelsY(y));
    if (px >= 0 && py >= 0 && px < d_->width && py < d_->height) d_->dc.SetPixel(int(px), int(py), color);
    CurrentX = x;
    CurrentY = y;
    Touch();
}

Color PictureBox::Point(float x, float y) const {
    d_->FlushColumns();
    const int64_t px = WholePixel(ToPixelsX(x)), py = WholePixel(ToPixelsY(y));
    if (px < 0 || py < 0 || px >= d_->width || py >= d_->height) return 0xFFFFFFFF;
    return d_->pixels[size_t(py) * size_t(d_->width) + size_t(px)] & 0xFFFFFF;
}

// A negative angle also draws the radius from the centre to that end of the arc, so that an arc
// with its radii outlines a sector; the arc then runs between the absolute values.
void PictureBox::Circle(float x, float y, float radius, Color color, double start, double end) {
    d_->FlushColumns();
    const double cx = ToPixelsX(x), cy = ToPixelsY(y);
    const double r = std::fabs(double(ToPixelsX(radius)));
    // The vertical radius in pixels of the same length (twips per pixel may differ by axis).
    const double ry = ScaleMode == vbTwips ? std::fabs(double(radius)) / TwipsY() : r;
    RasterDC& dc = d_->dc;
    color &= 0xFFFFFF;
    const bool whole = start == 0 && end == 0;
    if (whole) {
        if (FillStyle == vbFSSolid) dc.RasterFillEllipse(cx, cy, r, ry, FillColor);
        dc.RasterEllipse(cx, cy, r, ry, 0, 0, true, color);
    } else {
        const double a0 = std::fabs(start), a1 = std::fabs(end);
        dc.RasterEllipseArc(cx, cy, r, ry, a0, a1, color);
        auto radiusTo = [&](double a) {
            const double ex = cx + r * std::cos(a), ey = cy - ry * std::sin(a);
            dc.RasterLine(WholePixel(float(cx)), WholePixel(float(cy)), WholePixel(float(ex)), WholePixel(float(ey)), color);
        };
        if (start < 0) radiusTo(a0);
        if (end < 0) radiusTo(a1);
    }
    CurrentX = x;
    CurrentY = y;
    Touch();
}

void PictureBox::Print(const std::string& text) {
    d_->FlushColumns();
    const QFont font = CurrentFont();
    const std::vector<std::string> lines = SplitLines(text);
    const float startX = CurrentX;
    QImage img = d_->Wrap();
    const QFontMetricsF fm(font, &img);
    const double lineHeight = fm.height();
    const double top = ToPixelsY(CurrentY);
    const double px = ToPixelsX(startX);
    // Qt blends glyphs correctly only on opaque pixels: the rows the text can touch (a line's
    // height of overhang each side) are made opaque for the painting and masked back after.
    int y0 = 0;
    int y1 = d_->height - 1;
    if (std::isfinite(top)) {
        y0 = int(std::clamp(top - lineHeight, -1.0, double(d_->height)));
        y1 = int(std::clamp(top + lineHeight * double(lines.size() + 1), -1.0, double(d_->height)));
    }
    d_->OpaqueRows(y0, y1);
    {
        QPainter p(&img);
        p.setClipRect(0, std::max(y0, 0), d_->width, std::max(0, std::min(y1, d_->height - 1) - std::max(y0, 0) + 1));
        p.setFont(font);
        p.setPen(ToQColor(ForeColor));
        double py = top;
        for (const std::string& line : lines) {
            if (std::isfinite(px) && std::isfinite(py) && std::fabs(px) < 1e7 && std::fabs(py) < 1e7)
                p.drawText(QPointF(px, py + fm.ascent()), QString::fromStdString(line));
            py += lineHeight;
        }
    }
    d_->MaskRows(y0, y1);
    CurrentX = startX;
    CurrentY = FromPixelsY(float(ToPixelsY(CurrentY) + lineHeight * double(lines.size())));
    Touch();
}

float PictureBox::TextWidth(const std::string& text) const {
    QImage img = d_->Wrap();
    const QFontMetricsF fm(CurrentFont(), &img);
    double w = 0;
    for (const std::string& line : SplitLines(text)) w = std::max(w, fm.horizontalAdvance(QString::fromStdString(line)));
    return FromPixelsX(float(w));
}

float PictureBox::TextHeight(const std::string& text) const {
    QImage img = d_->Wrap();
    const QFontMetricsF fm(CurrentFont(), &img);
    return FromPixelsY(float(fm.height() * double(SplitLines(text).size())));
}

HDC PictureBox::hDC() {
    d_->FlushColumns();
    UpdateTargetPen(d_->ownPen, ForeColor);
    UpdateTargetBrush(d_->ownBrush, FillStyle != vbFSSolid, FillColor);
    return &d_->dc;
}

QImage PictureBox::ToImage() const { return ToImage(0, 0, d_->width, d_->height); }

QImage PictureBox::ToImage(int x, int y, int w, int h) const {
    d_->FlushColumns();
    const int x0 = int(std::clamp<int64_t>(x, 0, d_->width)), y0 = int(std::clamp<int64_t>(y, 0, d_->height));
    const int x1 = int(std::clamp<int64_t>(int64_t(x) + std::max(w, 0), 0, d_->width));
    const int y1 = int(std::clamp<int64_t>(int64_t(y) + std::max(h, 0), 0, d_->height));
    if (x1 <= x0 || y1 <= y0) return QImage();
    QImage out(x1 - x0, y1 - y0, QImage::Format_RGB32);
    // An image whose memory could not be had has no rows to write.
    if (out.isNull()) return out;
    for (int row = y0; row < y1; ++row) {
        const uint32_t* src = d_->pixels.data() + size_t(row) * size_t(d_->width) + size_t(x0);
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(row - y0));
        for (int i = 0; i < x1 - x0; ++i) {
            const uint32_t c = src[i];
            dst[i] = qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
        }
    }
    return out;
}

void PictureBox::SetImage(const QImage& image) {
    d_->FlushColumns();
    if (image.isNull()) {
        Cls();
        return;
    }
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = ClampSide(src.width()), h = ClampSide(src.height());
    std::vector<uint32_t> next(size_t(w) * size_t(h), backColor_);
    for (int y = 0; y < std::min(h, src.height()); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < std::min(w, src.width()); ++x) next[size_t(y) * size_t(w) + size_t(x)] =
            RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
    d_->pixels.swap(next);
    d_->width = w;
    d_->height = h;
    d_->Bind();
    Touch();
}

uint32_t* PictureBox::Pixels() {
    d_->FlushColumns();
    return d_->pixels.data();
}
const uint32_t* PictureBox::Pixels() const {
    d_->FlushColumns();
    return d_->pixels.data();
}

void PictureBox::Refresh() { Touch(); }

float PictureBox::ToPixelsX(float v) const { return ScaleMode == vbTwips ? float(v / TwipsX()) : v; }
float PictureBox::ToPixelsY(float v) const { return ScaleMode == vbTwips ? float(v / TwipsY()) : v; }
float PictureBox::FromPixelsX(float px) const { return ScaleMode == vbTwips ? float(px * TwipsX()) : px; }
float PictureBox::FromPixelsY(float px) const { return ScaleMode == vbTwips ? float(px * TwipsY()) : px; }

void PictureBox::Touch() {
    ++changes_;
    if (held_ > 0) {
        heldChange_ = true;
        return;
    }
    if (Changed) Changed();
}

PictureBox::ColumnsGathered::ColumnsGathered(PictureBox& picture) : picture_(picture) { ++picture_.d_->gathering; }

PictureBox::ColumnsGathered::~ColumnsGathered() {
    if (--picture_.d_->gathering == 0) picture_.d_->FlushColumns();
}

PictureBox::ChangesHeld::ChangesHeld(PictureBox& picture) : picture_(picture) { ++picture_.held_; }

PictureBox::ChangesHeld::~ChangesHeld() {
    if (--picture_.held_ > 0 || !picture_.heldChange_) return;
    picture_.heldChange_ = false;
    if (picture_.Changed) picture_.Changed();
}

QColor ToQColor(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
