// The bank on a print target: a rectangle of track in parts colour 1 with a solid arrow in parts
// colour 2 that points the bank's way (its base across the whole width at mid-length, its apex on
// the middle of one short end), then the outline and the lane lines in the border colour.
// Directions 5 to 8 draw the body, outline and lane lines of 1 to 4; only the arrow turns round.
#include <algorithm>
#include <cmath>

#include "print/part_print.h"

namespace {

constexpr int kBank = 6;

struct CmPoint {
    double x, y;
};

// Axis banks (61, 62, 65, 66). The arrow is walked one target pixel at a time across the bank's
// width, its reach growing by k pixels per pixel (k the length over the width).
void AxisBank(PrintFrame& f, bool alongY, bool reverse) {
    const float L = f.Size(1, kBank), W = f.Size(2, kBank);
    const double X = f.X, Y = f.Y;
    const double ax = f.rpx(X), ay = f.rpy(Y);
    const double bx = f.px(X + (alongY ? W : L)), by = f.py(Y + (alongY ? L : W));
    f.FilledBox(ax, ay, bx, by, f.parts1);

    // A bank with no width (or no length) has no arrow to show.
    if (W > 0 && L > 0) {
        const float k = (L / 2) / (W / 2);
        const double sign = reverse ? -1 : 1;
        // Across the width: from its first side (w0) to the middle (wm) and on to the far side
        // (w1); the arrow's base lies at mid-length (base).
        const double w0 = alongY ? f.px(X) : f.py(Y);
        const double wm = alongY ? f.px(X + W / 2.0) : f.py(Y + W / 2.0);
        const double w1 = alongY ? f.px(X + W) : f.py(Y + W);
        const double base = alongY ? f.py(Y + L / 2.0) : f.px(X + L / 2.0);
        auto line = [&](double at, double reach) {
            if (alongY)
                f.Line(at, base, at, reach, f.parts2);
            else
                f.Line(base, at, reach, at, f.parts2);
        };
        // The reach of the last line of the first half, the start of the second half.
        const double lastFirst = w0 + std::floor(wm - w0);
        const double e = base + sign * k * (lastFirst - w0);
        f.Walk(w0, wm, !alongY, [&](double v) { line(v, base + sign * k * (v - w0)); });
        f.Walk(wm, w1, !alongY, [&](double v) { line(v, e - sign * k * (v - wm)); });
    }

    f.Box(ax, ay, bx, by, f.border);
    for (int i = 3; i <= f.LastLane(); ++i) {
        const double lane = f.Size(i, kBank);
        if (alongY)
            f.Line(f.px(X + lane), ay, f.px(X + lane), by, f.border);
        else
            f.Line(ax, f.py(Y + lane), bx, f.py(Y + lane), f.border);
    }
}

// The arrow of a diagonal bank: the triangle filled with one vertical line per column, walked in
// steps of one target pixel in course centimetres from its leftmost to its rightmost vertex.
void ArrowColumns(PrintFrame& f, CmPoint a, CmPoint b, CmPoint c) {
    CmPoint v[3] = {a, b, c};
    std::sort(std::begin(v), std::end(v), [](const CmPoint& p, const CmPoint& q) { return p.x < q.x; });
    if (!(v[2].x > v[0].x)) return;   // no extent across: nothing to fill
    auto at = [](CmPoint p, CmPoint q, double x) { return p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x); };
    // A step of one target pixel in course centimetres is one pixel column.
    const double pixPerCm = 576.0 * f.s / f.tX;
    const double firstColumn = f.px(v[0].x);
    f.Walk(firstColumn, f.px(v[2].x), false, [&](double column) {
        const double u = (column - firstColumn) / pixPerCm;
        const double x = v[0].x + u;
        const double yLong = at(v[0], v[2], x);
        double yShort;
        if (x <= v[1].x)
            yShort = v[1].x == v[0].x ? v[1].y : at(v[0], v[1], x);
        else
            yShort = at(v[1], v[2], x);
        const double yFrom = x <= v[1].x && v[1].x == v[0].x ? v[0].y : yLong;
        f.Line(f.px(x), f.py(yFrom), f.px(x), f.py(yShort), f.parts2);
    });
}

// Rows of the body of 63 and 67 in three bands, each walked in steps of one target pixel (in
// course centimetres) from its first row.
void DownRightBody(PrintFrame& f, double l, double w) {
    const double X = f.X, Y = f.Y;
    struct Band {
        double top;           // first row, cm below Y'
        double left, dl;      // left end: X' + left + dl x t
        double right, dr;     // right end: X' + right + dr x t
        double limit;
    };
    Band list[3];
    if (l < w) {
        list[0] = {0, w, -1, w, +1, l};
        list[1] = {l, w - l, -1, w + l, -1, w - l};
        list[2] = {w, 0, +1, 2 * l, -1, l};
    } else {
        list[0] = {0, w, -1, w, +1, w};
        list[1] = {w, 0, +1, 2 * w, +1, l - w};
        list[2] = {l, l - w, +1, l + w, -1, w};
    }
    const double pixPerCm = 576.0 * f.s / f.tY;
    const double step = f.tX / (576.0 * f.s);
    for (const Band& b : list) {
        const double first = f.py(Y + b.top);
        f.WalkSteps(first, first + b.limit * pixPerCm, step * pixPerCm, true, [&](double, double dv) {
            const double t = dv / pixPerCm;
            const double y = f.py(Y + b.top + t);
            f.Line(f.px(X + b.left + b.dl * t), y, f.px(X + b.right + b.dr * t), y, f.parts1);
        });
    }
}

// Rows of the body of 64 and 68, whole target pixel rows with 45-degree ends.
void UpRightBody(PrintFrame& f, double l, double w) {
    const double X = f.X, Y = f.Y;
    const double r0 = f.rpy(Y), xT = f.px(X + l), xL = f.px(X), yL = f.py(Y + l);
    const double xR = f.px(X + l + w), yR = f.py(Y + w);
    f.Walk(r0, f.py(Y + l + w), true, [&](double y) {
        const double left = y <= yL ? xT - (y - r0) : xL + (y - yL);
        const double right = y <= yR ? xT + (y - r0) : xR - (y - yR);
        f.Line(left, y, right, y, f.parts1);
    });
}

void DiagonalBank(PrintFrame& f, bool upRight, bool reverse) {
    const float L = f.Size(1, kBank), W = f.Size(2, kBank);
    const double X = f.X, Y = f.Y;
    const double l = Half45(L), w = Half45(W);
    const double l2 = Half45(L / 2.0), w2 = Half45(W / 2.0);
    auto P = [&](double x, double y) { return f.P(X + x, Y + y); };
    if (!upRight) {
        DownRightBody(f, l, w);
        if (W > 0 && L > 0) {
            const CmPoint m1{X + w + l2, Y + l2}, m2{X + l2, Y + w + l2};
            const CmPoint apex = reverse ? CmPoint{X + w2, Y + w2} : CmPoint{X + l + w2, Y + l + w2};
            ArrowColumns(f, m1, m2, apex);
        }
        f.Line(P(0, w), P(l, l + w), f.border);
        for (int i = 2; i <= f.LastLane(); ++i) {
            const double p = Half45(f.Size(i, kBank));
            f.Line(P(p, w - p), P(l + p, l + w - p), f.border);
        }
        f.Line(P(0, w), P(w, 0), f.border);
        f.Line(P(l, l + w), P(w + l, l), f.border);
    } else {
        UpRightBody(f, l, w);
        if (W > 0 && L > 0) {
            const CmPoint m1{X + l2, Y + l2}, m2{X + w + l2, Y + w + l2};
            const CmPoint apex = reverse ? CmPoint{X + w2, Y + l + w2} : CmPoint{X + l + w2, Y + w2};
            ArrowColumns(f, m1, m2, apex);
        }
        f.Line(P(0, l), P(l, 0), f.border);
        for (int i = 2; i <= f.LastLane(); ++i) {
            const double p = Half45(f.Size(i, kBank));
            f.Line(P(p, l + p), P(l + p, p), f.border);
        }
        f.Line(P(l, 0), P(l + w, w), f.border);
        f.Line(P(0, l), P(w, l + w), f.border);
    }
}

// Direction digit 1..8: 1, 5 along X; 2, 6 along Y; 3, 7 down-right; 4, 8 up-right.
template <int Direction>
void BankPrint(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kBank);
    if (!f.Ready()) return;
    constexpr int axis = (Direction - 1) % 4;
    constexpr bool reverse = Direction > 4;
    if (axis == 0 || axis == 1)
        AxisBank(f, axis == 1, reverse);
    else
        DiagonalBank(f, axis == 3, reverse);
}

}  // namespace

void BankPrint61(KORVAN_PRINT_PARAMS) { BankPrint<1>(KORVAN_PRINT_ARGS); }
void BankPrint62(KORVAN_PRINT_PARAMS) { BankPrint<2>(KORVAN_PRINT_ARGS); }
void BankPrint63(KORVAN_PRINT_PARAMS) { BankPrint<3>(KORVAN_PRINT_ARGS); }
void BankPrint64(KORVAN_PRINT_PARAMS) { BankPrint<4>(KORVAN_PRINT_ARGS); }
void BankPrint65(KORVAN_PRINT_PARAMS) { BankPrint<5>(KORVAN_PRINT_ARGS); }
void BankPrint66(KORVAN_PRINT_PARAMS) { BankPrint<6>(KORVAN_PRINT_ARGS); }
void BankPrint67(KORVAN_PRINT_PARAMS) { BankPrint<7>(KORVAN_PRINT_ARGS); }
void BankPrint68(KORVAN_PRINT_PARAMS) { BankPrint<8>(KORVAN_PRINT_ARGS); }
