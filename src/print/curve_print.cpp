// The curve on a print target: a 45-degree sector of a ring of track. Curve d covers the angles
// from (d - 1) x 45 to d x 45 degrees counter-clockwise from 3 o'clock. One table gives what the
// eight directions differ in; one routine draws them all: the fill line by line from the centre
// outward, the arcs about one whole-pixel centre, then the edge along the axis and the edge
// along the diagonal.
#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "print/part_print.h"

namespace {

constexpr int kCurve = 2;

struct CurveForm {
    float start, end;     // arc angles, radians, as held in single precision
    int cxR, cxH;         // centre: cx = X' + cxR x R + cxH x h(R)
    int cyR, cyH;         //         cy = Y' + cyR x R + cyH x h(R)
    bool rows;            // the fill walks rows (else columns)
    int walk;             // +1 down or right from the centre, -1 up or left
    int root;             // sign of the root in an end's offset; also the step beyond the inner arc
    int axisX, axisY;     // direction of the edge along the axis
    int diagX, diagY;     // direction of the edge along the diagonal
};

constexpr CurveForm kCurves[8] = {
    {0.0f, 0.7853982f, 0, 0, 0, 1, true, -1, +1, +1, 0, +1, -1},                               // 21
    {0.7853982f, 1.5707964f, 0, 0, 1, 0, false, +1, -1, 0, -1, +1, -1},                        // 22
    {1.5707964f, float(2.35619455575943), 0, 1, 1, 0, false, -1, -1, 0, -1, -1, -1},           // 23
    {float(2.35619455575943), 3.1415927f, 1, 0, 0, 1, true, -1, -1, -1, 0, -1, -1},            // 24
    {3.1415927f, float(3.9269909262657166), 1, 0, 0, 0, true, +1, -1, -1, 0, -1, +1},          // 25
    {float(3.9269909262657166), float(4.71238911151886), 0, 1, 0, 0, false, -1, +1, 0, +1, -1, +1},  // 26
    {float(4.71238911151886), float(5.497787296772003), 0, 0, 0, 0, false, +1, +1, 0, +1, +1, +1},  // 27
    {float(5.497787296772003), 6.2831855f, 0, 0, 0, 0, true, +1, +1, +1, 0, +1, +1},           // 28
};

double Round(double v) { return RoundHalfEven(v); }

void Curve(PrintFrame& f, const CurveForm& k) {
    const float R = f.Size(1, kCurve), D = f.Size(2, kCurve);
    const float Ri = R - D;
    const double hR = Half45(R), hRi = Half45(Ri);
    const float cx = float(double(f.X) + k.cxR * double(R) + k.cxH * hR);
    const float cy = float(double(f.Y) + k.cyR * double(R) + k.cyH * hR);

    // Fill: one line per row (or column) from the centre's row outward; the offsets across the
    // walk are converted with the walk's own divisor, so target pixels count as square.
    const double t = k.rows ? f.tY : f.tX;
    const double b = k.rows ? Round(f.px(double(cx) - R)) : Round(f.py(double(cy) - R));
    const double c0 = k.rows ? Round(f.py(cy)) : Round(f.px(cx));
    const double N = c0 - (k.rows ? Round(f.py(cy - hR)) : Round(f.px(cx - hR)));
    const double T = c0 - (k.rows ? Round(f.py(cy - hRi)) : Round(f.px(cx - hRi)));
    auto end = [&](double r, double i) {
        const double d = ((i / f.s) * t / 57.6) / 10;
        const double root = std::sqrt(std::max(0.0, double(r) * r - d * d));
        return b + Round((double(R) + k.root * root) * 57.6 * 10 / t * f.s);
    };
    const double innerAtT = end(Ri, T);
    const int extent = k.rows ? f.target.PixelHeight() : f.target.PixelWidth();
    // Only the steps whose line can show on the target are walked.
    const double iLo = std::max(0.0, k.walk > 0 ? -1 - c0 : c0 - extent);
    const double iHi = std::min(N, k.walk > 0 ? extent - c0 : c0 + 1);
    for (double i = iLo; i <= iHi; i += 1) {
        const double at = c0 + k.walk * i;
        const double outer = end(R, i);
        const double inner = i <= T ? end(Ri, i) : innerAtT + k.root * (i - T);
        if (k.rows)
            f.Line(inner, at, outer, at, f.parts1);
        else
            f.Line(at, inner, at, outer, f.parts1);
    }

    // Arcs about one whole-pixel centre: the outer edge, the lane lines and the inner edge.
    const double ax = Round(f.px(cx)), ay = Round(f.py(cy));
    const int last = f.c == 0 ? 7 : 9;
    for (int i = 1; i <= last; ++i) {
        if (i == 2) continue;
        const double radius = Round(double(f.Size(i, kCurve)) * 57.6 * 10 / f.tX * f.s);
        f.Arc(ax, ay, radius, f.border, k.start, k.end);
    }

    // The edges: inner end exact, outer end worked out in whole centimetres.
    const double wx = Round(cx), wy = Round(cy);
    auto outer = [&](int dx, int dy, double r) {
        const double ox = dx != 0 ? Round(wx + dx * r) : wx;
        const double oy = dy != 0 ? Round(wy + dy * r) : wy;
        return PixelPoint{Round(f.px(ox)), Round(f.py(oy))};
    };
    const float axisInX = float(double(cx) + k.axisX * double(Ri)), axisInY = float(double(cy) + k.axisY * double(Ri));
    f.Line(f.P(axisInX, axisInY), outer(k.axisX, k.axisY, R), f.border);
    const float diagInX = float(cx + k.diagX * hRi), diagInY = float(cy + k.diagY * hRi);
    f.Line(f.P(diagInX, diagInY), outer(k.diagX, k.diagY, hR), f.border);
}

template <int Direction>
void CurvePrint(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kCurve);
    if (f.Ready()) Curve(f, kCurves[Direction - 1]);
}

}  // namespace

void CurvePrint21(KORVAN_PRINT_PARAMS) { CurvePrint<1>(KORVAN_PRINT_ARGS); }
void CurvePrint22(KORVAN_PRINT_PARAMS) { CurvePrint<2>(KORVAN_PRINT_ARGS); }
void CurvePrint23(KORVAN_PRINT_PARAMS) { CurvePrint<3>(KORVAN_PRINT_ARGS); }
void CurvePrint24(KORVAN_PRINT_PARAMS) { CurvePrint<4>(KORVAN_PRINT_ARGS); }
void CurvePrint25(KORVAN_PRINT_PARAMS) { CurvePrint<5>(KORVAN_PRINT_ARGS); }
void CurvePrint26(KORVAN_PRINT_PARAMS) { CurvePrint<6>(KORVAN_PRINT_ARGS); }
void CurvePrint27(KORVAN_PRINT_PARAMS) { CurvePrint<7>(KORVAN_PRINT_ARGS); }
void CurvePrint28(KORVAN_PRINT_PARAMS) { CurvePrint<8>(KORVAN_PRINT_ARGS); }
