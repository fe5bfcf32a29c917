#pragma once
// The frame shared by the 36 print routines: what every routine reads at its start (pixel
// divisors, circuit, colours, anchor), the conversion of course centimetres into target pixels,
// the line helpers and the three column fills. No Qt here: the routines hand primitives to a
// PrintTarget.
//
// A course coordinate c becomes (c + offset / scale) x 57.6 x 10 x scale / twips per pixel of its
// axis: the offsets are target centimetres, the scale turns course centimetres into target
// centimetres. Nothing is drawn when the scale or a divisor is not a positive number, so no
// division by zero and no value that is not a number reaches the target.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/print_target.h"

// The parameter list of every print routine and of PartPrintDraw.
#define KORVAN_PRINT_PARAMS                                                                                     \
    PrintTarget &target, int screenFlag, const std::string &record, float xOffset, float yOffset, float scale, \
        int colorSet
// The same parameters passed on.
#define KORVAN_PRINT_ARGS target, screenFlag, record, xOffset, yOffset, scale, colorSet

// Slope and ordinate at abscissa 0 of the line through (x1, y1) and (x2, y2); x1 != x2.
double LineSlope(double x1, double x2, double y1, double y2);
double LineIntercept(double x1, double x2, double y1, double y2);

struct PrintAnchor {
    float x = 0;
    float y = 0;
};
// The anchor of a record: the numbers of characters 6-13 and 14-21 (0 where there is none).
PrintAnchor PartAnchor(const std::string& record);

// Circuit index of a record on the print side: 0 (Oval) when character 1 reads exactly 1, else
// 1 (Jr).
int PrintCircuitIndex(const std::string& record);

// v / sqrt(2) as the routines form it: the square root of half the square (never negative).
double Half45(double v);

// A point in target pixels.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// What the prologue of a routine gives, and the conversions and primitives over it.
class PrintFrame {
public:
    // kind: 1 straight, 2 curve, 3 3-D lane change, 4 loop lane change, 5 wave, 6 bank.
    PrintFrame(KORVAN_PRINT_PARAMS, int kind);

    // False when nothing may be drawn (scale or divisor not a positive number).
    bool Ready() const { return ready_; }

    PrintTarget& target;
    double tX = 1;      // pixel divisors
    double tY = 1;
    int c = 1;          // circuit index
    Color border = 0;   // colour triple
    Color parts1 = 0;
    Color parts2 = 0;
    float X = 0;        // anchor on the target, course centimetres
    float Y = 0;
    float s = 1;        // scale

    // A size entry of the record's circuit.
    float Size(int index, int row) const;
    // The last lane-line entry of straights, curves, banks and waves: 6 on Oval, 8 on Jr.
    int LastLane() const { return c == 0 ? 6 : 8; }

    // Exact conversions of a horizontal or vertical coordinate or length.
    double px(double cm) const { return cm * 57.6 * 10 * s / tX; }
    double py(double cm) const { return cm * 57.6 * 10 * s / tY; }
    // Rounded forms (half to even).
    double rpx(double cm) const;
    double rpy(double cm) const;
    PixelPoint P(double xcm, double ycm) const { return {px(xcm), py(ycm)}; }

    // Primitives; a primitive with a coordinate that is not a finite number is not drawn.
    void FilledBox(double x1, double y1, double x2, double y2, Color color);
    void Box(double x1, double y1, double x2, double y2, Color color);
    void Line(double x1, double y1, double x2, double y2, Color color);
    void Line(PixelPoint a, PixelPoint b, Color color) { Line(a.x, a.y, b.x, b.y, color); }
    void Arc(double x, double y, double r, Color color, double start, double end);

    // Walks v = from, from + 1, ... while v <= to, keeping the fraction of from, and calls f(v)
    // for each step that can show on the target (from -1 to the target's width, or height when
    // byRows); steps beyond the target are skipped, not walked.
    template <typename F>
    void Walk(double from, double to, bool byRows, F f) const {
        WalkSteps(from, to, 1.0, byRows, [&](double v, double) { f(v); });
    }
    // The same in steps of step (a pixel value v = from + j x step), f(v, j x step).
    template <typename F>
    void WalkSteps(double from, double to, double step, bool byRows, F f) const {
        if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to) || to < from) return;
        const double lo = -1, hi = byRows ? double(target.PixelHeight()) : double(target.PixelWidth());
        const double jFirst = from >= lo ? 0.0 : std::ceil((lo - from) / step);
        // A step that lands on the end within the rounding of the sums that made it counts, so
        // that a drawing moved by whole pixels keeps every step.
        const double last = std::min(to + 1e-7, hi);
        for (double j = jFirst;; j += 1) {
            const double v = from + j * step;
            if (!(v <= last)) break;
            f(v, j * step);
        }
    }

private:
    bool ready_ = false;
};

// Band form: for each edge of the polyline, a line per target column from the edge down by
// thickness h (pixels). Byrows exchanges X and Y: a line per row from the edge to the right.
void BandFill(PrintFrame& f, const std::vector<PixelPoint>& edge, double h, Color color);
void BandFillRows(PrintFrame& f, const std::vector<PixelPoint>& edge, double h, Color color);

// Table form: an upper and a lower table with one entry per target column (the target's width,
// so no column of the target is lost and none beyond it is written); columns left of 0 or
// beyond the target are skipped, and a column that no edge reached is not drawn.
class ColumnTables {
public:
    explicit ColumnTables(const PrintFrame& f);
    // Walks the edges of a chain into the upper or the lower table.
    void Feed(const PrintFrame& f, const std::vector<PixelPoint>& chain, bool upper);
    void FeedEdge(const PrintFrame& f, PixelPoint a, PixelPoint b, bool upper);
    // One line per column from firstX to lastX less one, from the upper to the lower value.
    void Draw(PrintFrame& f, double firstX, double lastX, Color color) const;
    // Forgets every value (the tables serve the next region).
    void Clear();

    double Upper(int column) const;
    double Lower(int column) const;

private:
    std::vector<double> upper_;
    std::vector<double> lower_;
};

// Lines along each edge of a polyline, each end moved by (dx, dy) pixels.
void EdgeLines(PrintFrame& f, const std::vector<PixelPoint>& chain, double dx, double dy, Color color);
