/*
 * Prepares the state a print routine draws with and reduces its fills to single lines. The
 * PrintFrame constructor works out divisors, colours and anchor; a caller must then ask Ready(),
 * because the drawing methods do not check it themselves. The band functions draw each line as
 * soon as WalkEdge has the edge's value there. ColumnTables instead stores the values of both
 * edges first, through Feed or FeedEdge, and joins them in Draw.
 */
#include "print/print_frame.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "platform/screen.h"   // ScreenTwipsX, ScreenTwipsY
#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "print/strip_frame.h"

namespace {

// Positions are 1-based and inclusive: 6 to 13 becomes substr(5, 8), and a record of ten
// characters then gives only its last five. The view points into record and must not outlive it.
std::string_view Chars(const std::string& record, size_t first, size_t last) {
    if (record.size() < first) return {};
    return std::string_view(record).substr(first - 1, last - first + 1);
}

// NaN already fails v > 0; the finite test is there to reject infinity.
bool Positive(double v) { return std::isfinite(v) && v > 0; }

// NaN marks a table column without a value, since any ordinary number could be a real coordinate.
// It never equals itself, so == cannot find it.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Both x values come before both y values. For (0, 10) and (4, 18) the slope is 8 / 4 = 2 and the
// intercept is -40 / -4 = 10.
double LineSlope(double x1, double x2, double y1, double y2) { return (y2 - y1) / (x2 - x1); }

double LineIntercept(double x1, double x2, double y1, double y2) { return (x1 * y2 - x2 * y1) / (x1 - x2); }

PrintAnchor PartAnchor(const std::string& record) {
    return {float(Val(Chars(record, 6, 13))), float(Val(Chars(record, 14, 21)))};
}

int PrintCircuitIndex(const std::string& record) { return Val(Chars(record, 1, 1)) == 1 ? 0 : 1; }

// Squaring loses the sign: 3 and -3 both give about 2.12, so a caller that needs the sign must
// restore it.
double Half45(double v) { return std::sqrt(v * v / 2); }

PrintFrame::PrintFrame(KORVAN_PRINT_PARAMS, int kind) : target(target) {
    // 1. Pixel divisors, read at every call.
    tX = screenFlag != 0 ? ScreenTwipsX : PrinterTwipsX;
    tY = screenFlag != 0 ? ScreenTwipsY : PrinterTwipsY;
    // 2. Circuit.
    c = PrintCircuitIndex(record);
    // 3. Colours of the part group from the chosen set.
    const int group = (c == 0 ? 10 : 60) + kind;
    // The group is 10 or 60 plus kind: a straight (1) is 11 on circuit 0 and 61 on circuit 1.
    const int set = colorSet != 0 ? 1 : 0;
    border = BorderColorGet(group, set);
    parts1 = Parts1ColorGet(group, set);
    parts2 = Parts2ColorGet(group, set);
    s = scale;
    // A scale or a divisor that is not positive would divide by zero: such a call draws nothing.
    ready_ = Positive(scale) && Positive(tX) && Positive(tY) && std::isfinite(xOffset) && std::isfinite(yOffset);
    // Leaving here keeps the divisions by scale below from running with a zero scale.
    if (!ready_) return;
    // 5. Anchor, in single precision.
    const PrintAnchor a = PartAnchor(record);
    // px multiplies by the scale again, so the offset keeps its size on the target: 2 at scale 0.5
    // becomes 4 here and 2 once converted.
    X = a.x + xOffset / scale;
    Y = a.y + yOffset / scale;
    // A very small scale can push the quotient out of float range, so the sums are tested again.
    ready_ = std::isfinite(X) && std::isfinite(Y);
}

float PrintFrame::Size(int index, int row) const { return PartSize(index, row, c); }

double PrintFrame::rpx(double cm) const { return RoundHalfEven(px(cm)); }
double PrintFrame::rpy(double cm) const { return RoundHalfEven(py(cm)); }

void PrintFrame::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    if (FinitePixel(x1) && FinitePixel(y1) && FinitePixel(x2) && FinitePixel(y2)) target.FilledBox(x1, y1, x2, y2, color);
}

void PrintFrame::Box(double x1, double y1, double x2, double y2, Color color) {
    if (FinitePixel(x1) && FinitePixel(y1) && FinitePixel(x2) && FinitePixel(y2)) target.Box(x1, y1, x2, y2, color);
}

void PrintFrame::Line(double x1, double y1, double x2, double y2, Color color) {
    if (FinitePixel(x1) && FinitePixel(y1) && FinitePixel(x2) && FinitePixel(y2)) target.Line(x1, y1, x2, y2, color);
}

void PrintFrame::Arc(double x, double y, double r, Color color, double start, double end) {
    if (FinitePixel(x) && FinitePixel(y) && FinitePixel(r)) target.Arc(x, y, r, color, start, end);
}

// ---------------------------------------------------------------------------------------------
// Column fills

namespace {

// One edge of a band walk: the slope and intercept are formed once, with the walk coordinate as
// abscissa; an edge whose ends share it adds nothing.
template <typename F>
void WalkEdge(const PrintFrame& f, double a0, double a1, double b0, double b1, bool byRows, F line) {
    // Equal ends would make both formulas below divide by zero.
    if (a0 == a1) return;
    const double m = LineSlope(a0, a1, b0, b1);
    const double b = LineIntercept(a0, a1, b0, b1);
    // Walk does nothing when the end lies before the start, so an edge has to be given in rising
    // walk coordinate: from 5 to 3 it yields no lines.
    f.Walk(a0, a1, byRows, [&](double v) { line(v, b + v * m); });
}

}  // namespace

void BandFill(PrintFrame& f, const std::vector<PixelPoint>& edge, double h, Color color) {
    // Writing k + 1 < size rather than k < size - 1 keeps an empty polyline from wrapping the
    // unsigned size.
    for (size_t k = 0; k + 1 < edge.size(); ++k)
        WalkEdge(f, edge[k].x, edge[k + 1].x, edge[k].y, edge[k + 1].y, false,
                 [&](double v, double e) { f.Line(v, e, v, e + h, color); });
}

// A negative h makes each line run left from the edge, which a turned AxisStrip relies on.
void BandFillRows(PrintFrame& f, const std::vector<PixelPoint>& edge, double h, Color color) {
    for (size_t k = 0; k + 1 < edge.size(); ++k)
        WalkEdge(f, edge[k].y, edge[k + 1].y, edge[k].x, edge[k + 1].x, true,
                 [&](double v, double e) { f.Line(e, v, e + h, v, color); });
}

ColumnTables::ColumnTables(const PrintFrame& f)
    : upper_(size_t(std::max(f.target.PixelWidth(), 1)), kNoValue),
      lower_(size_t(std::max(f.target.PixelWidth(), 1)), kNoValue) {}

// Without this, columns the next region does not reach would still hold the previous region's
// values.
void ColumnTables::Clear() {
    std::fill(upper_.begin(), upper_.end(), kNoValue);
    std::fill(lower_.begin(), lower_.end(), kNoValue);
}

void ColumnTables::FeedEdge(const PrintFrame& f, PixelPoint a, PixelPoint b, bool upper) {
    std::vector<double>& table = upper ? upper_ : lower_;
    WalkEdge(f, a.x, b.x, a.y, b.y, false, [&](double v, double e) {
        // The value belongs to v, not to the rounded column: an edge starting at 10.3 fills entry
        // 10 with its height at 10.3. A later edge reaching the same column overwrites it, so the
        // feeding order matters.
        const double index = RoundHalfEven(v);
        // The range is tested before the cast because Walk may start at -1, which is no valid
        // index.
        if (index >= 0 && index < double(table.size())) table[size_t(index)] = e;
    });
}

void ColumnTables::Feed(const PrintFrame& f, const std::vector<PixelPoint>& chain, bool upper) {
    for (size_t k = 0; k + 1 < chain.size(); ++k) FeedEdge(f, chain[k], chain[k + 1], upper);
}

void ColumnTables::Draw(PrintFrame& f, double firstX, double lastX, Color color) const {
    // From 10.3 to 14.3 this visits 10.3, 11.3, 12.3 and 13.3. Columns are rounded as in FeedEdge,
    // so both address the same entries.
    f.Walk(firstX, lastX - 1, false, [&](double v) {
        const double index = RoundHalfEven(v);
        if (index < 0 || index >= double(upper_.size())) return;
        const double top = upper_[size_t(index)], bottom = lower_[size_t(index)];
        f.Line(v, top, v, bottom, color);   // not drawn where an edge left no value
    });
}

double ColumnTables::Upper(int column) const {
    return column >= 0 && size_t(column) < upper_.size() ? upper_[size_t(column)] : kNoValue;
}
double ColumnTables::Lower(int column) const {
    return column >= 0 && size_t(column) < lower_.size() ? lower_[size_t(column)] : kNoValue;
}

void EdgeLines(PrintFrame& f, const std::vector<PixelPoint>& chain, double dx, double dy, Color color) {
    for (size_t k = 0; k + 1 < chain.size(); ++k)
        f.Line(chain[k].x + dx, chain[k].y + dy, chain[k + 1].x + dx, chain[k + 1].y + dy, color);
}

// ---------------------------------------------------------------------------------------------
// Corner cuts

CutVector AxisCut(double run, double rise, double cut) {
    // The cut is scaled along the run's direction: run 3, rise 4 and cut 10 give D = 5 and the
    // vector (6, 8).
    const double D = std::sqrt(run * run + rise * rise);
    if (!(D > 0)) return {};
    return {run * cut / D, rise * cut / D};
}

CutVector DiagonalCut(double run, double rise, double cut) {
    const double D = std::sqrt(run * run + rise * rise);
    if (!(D > 0)) return {};
    const float ca = float(run * cut / D);
    // Deriving cb from the already rounded ca keeps the vector on the slope rise / run to single
    // precision.
    const float cb = run != 0 ? float(rise * double(ca) / run) : float(rise * cut / D);
    return {ca, cb};
}
