/*
 * Turns twips into device pixels, dividing by the printer's twips per pixel, and draws on the
 * painter of the printer's open document. Boxes and lines go through a print target, while text
 * goes straight to the painter. The painter is fetched once, at construction, and only borrowed,
 * so a surface is to be used only while that document stays open.
 */
#include "platform/printer_page.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/print_target_qt.h"
#include "platform/printer.h"

namespace {

// A target that draws nothing, for a printer whose document cannot be begun.
class NoTarget : public PrintTarget {
public:
    void FilledBox(double, double, double, double, Color) override {}
    void Box(double, double, double, double, Color) override {}
    void Line(double, double, double, double, Color) override {}
    void Arc(double, double, double, Color, double, double) override {}
    int PixelWidth() const override { return 0; }
    int PixelHeight() const override { return 0; }
};

}  // namespace

struct PrinterPageSurface::Impl {
    PrinterObject& printer;
    QPainter* painter = nullptr;
    std::unique_ptr<PrintTarget> parts;
    // Asking for the painter begins a document when none is open, so merely constructing a surface
    // can start one. Without a painter the empty target stands in, which lets boxes and lines run
    // without a null check.
    explicit Impl(PrinterObject& p) : printer(p), painter(p.Painter()) {
        if (painter) parts = std::make_unique<PainterPrintTarget>(*painter);
        else parts = std::make_unique<NoTarget>();
    }
};

PrinterPageSurface::PrinterPageSurface(PrinterObject& printer) : d_(std::make_unique<Impl>(printer)) {
    // The font is copied here once; later changes to the printer's font do not reach this surface,
    // nor the other way round.
    FontName = printer.FontName;
    FontSize = printer.FontSize;
    FontBold = printer.FontBold;
    FontItalic = printer.FontItalic;
}
PrinterPageSurface::~PrinterPageSurface() = default;

bool PrinterPageSurface::Ready() const { return d_->painter != nullptr; }
PrintTarget& PrinterPageSurface::Parts() { return *d_->parts; }
double PrinterPageSurface::TwipsPerPixelX() const { return d_->printer.TwipsPerPixelX(); }
double PrinterPageSurface::TwipsPerPixelY() const { return d_->printer.TwipsPerPixelY(); }
double PrinterPageSurface::WidthTwips() const { return d_->printer.Width(); }
double PrinterPageSurface::HeightTwips() const { return d_->printer.Height(); }

void PrinterPageSurface::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    // At 2 twips per pixel, x1 = 1441 becomes 720.5; the division is in double, so half pixels are
    // kept.
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    d_->parts->FilledBox(x1 / tx, y1 / ty, x2 / tx, y2 / ty, color);
}

void PrinterPageSurface::Line(double x1, double y1, double x2, double y2, Color color) {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    d_->parts->Line(x1 / tx, y1 / ty, x2 / tx, y2 / ty, color);
}

namespace {
QFont PageFont(const PrinterPageSurface& s) { return MakeFont(s.FontName, s.FontSize, s.FontBold, s.FontItalic); }
}  // namespace

double PrinterPageSurface::TextWidth(const std::string& text) const {
    if (!d_->painter) return 0;
    // Measured against the painter's device, so the advance is in printer pixels, not screen
    // pixels, before it is scaled back to twips.
    const QFontMetricsF metrics(PageFont(*this), d_->painter->device());
    return metrics.horizontalAdvance(QString::fromStdString(text)) * TwipsPerPixelX();
}

// The height is the font's ascent plus descent, the same for every string, so line breaks add
// nothing.
double PrinterPageSurface::TextHeight(const std::string&) const {
    if (!d_->painter) return 0;
    const QFontMetricsF metrics(PageFont(*this), d_->painter->device());
    return metrics.height() * TwipsPerPixelY();
}

void PrinterPageSurface::Text(double x, double y, const std::string& text, Color color) {
    if (!d_->painter) return;
    QPainter& p = *d_->painter;
    // The target draws with this same painter, so its font and pen must be put back afterwards.
    p.save();
    p.setFont(PageFont(*this));
    p.setPen(ToQColor(color));
    const QFontMetricsF metrics(p.font(), p.device());
    // drawText takes the baseline, so the ascent is added to y: 1440 twips at 2 per pixel with an
    // ascent of 100 gives 820.
    p.drawText(QPointF(x / TwipsPerPixelX(), y / TwipsPerPixelY() + metrics.ascent()), QString::fromStdString(text));
    p.restore();
}
