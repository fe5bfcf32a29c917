// The straight on a print target: a rectangle of track in parts colour 1 with its outline and
// lane lines in the border colour, along X (11), along Y (12) or turned by 45 degrees, running
// down-right (13) or up-right (14).
#include "print/part_print.h"

namespace {

constexpr int kStraight = 1;

// 11 and 12: the rounded first corner, the exact far corner, lane lines from the first side.
void AxisStraight(PrintFrame& f, bool alongY) {
    const float L = f.Size(1, kStraight), W = f.Size(2, kStraight);
    const double ax = f.rpx(f.X), ay = f.rpy(f.Y);
    const double bx = f.px(double(f.X) + (alongY ? W : L)), by = f.py(double(f.Y) + (alongY ? L : W));
    f.FilledBox(ax, ay, bx, by, f.parts1);
    f.Box(ax, ay, bx, by, f.border);
    for (int i = 3; i <= f.LastLane(); ++i) {
        const double lane = f.Size(i, kStraight);
        if (alongY) {
            const double x = f.px(double(f.X) + lane);
            f.Line(x, ay, x, by, f.border);
        } else {
            const double y = f.py(double(f.Y) + lane);
            f.Line(ax, y, bx, y, f.border);
        }
    }
}

// 13 and 14: the rectangle turned by 45 degrees, filled row by row with sides that move one
// target pixel across per row, then the long side, the parallels (the far long side and the
// lane lines) and the two short sides.
void DiagonalStraight(PrintFrame& f, bool upRight) {
    const double X = f.X, Y = f.Y;
    const double hW = Half45(f.Size(2, kStraight)), hL = Half45(f.Size(1, kStraight));
    const double r0 = f.rpy(Y), rW = f.py(Y + hW), rL = f.py(Y + hL), rE = f.py(Y + hW + hL);
    const double top = f.px(X + (upRight ? hL : hW));   // column of the top corner
    const double left = f.px(X);
    const double right = f.px(X + hW + hL);
    f.Walk(r0, rE, true, [&](double y) {
        double l, r;
        if (!upRight) {
            l = y <= rW ? top - (y - r0) : left + (y - rW);
            r = y <= rL ? top + (y - r0) : right - (y - rL);
        } else {
            l = y <= rL ? top - (y - r0) : left + (y - rL);
            r = y <= rW ? top + (y - r0) : right - (y - rW);
        }
        f.Line(l, y, r, y, f.parts1);
    });
    if (!upRight) {
        f.Line(f.P(X, Y + hW), f.P(X + hL, Y + hW + hL), f.border);
        for (int i = 2; i <= f.LastLane(); ++i) {
            const double d = Half45(f.Size(i, kStraight));
            f.Line(f.P(X + d, Y + hW - d), f.P(X + d + hL, Y + hW + hL - d), f.border);
        }
        f.Line(f.P(X, Y + hW), f.P(X + hW, Y), f.border);
        f.Line(f.P(X + hL, Y + hW + hL), f.P(X + hW + hL, Y + hL), f.border);
    } else {
        f.Line(f.P(X, Y + hL), f.P(X + hL, Y), f.border);
        for (int i = 2; i <= f.LastLane(); ++i) {
            const double d = Half45(f.Size(i, kStraight));
            f.Line(f.P(X + d, Y + d + hL), f.P(X + d + hL, Y + d), f.border);
        }
        f.Line(f.P(X + hL, Y), f.P(X + hL + hW, Y + hW), f.border);
        f.Line(f.P(X, Y + hL), f.P(X + hW, Y + hL + hW), f.border);
    }
}

}  // namespace

void StraightPrint11(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kStraight);
    if (f.Ready()) AxisStraight(f, false);
}
void StraightPrint12(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kStraight);
    if (f.Ready()) AxisStraight(f, true);
}
void StraightPrint13(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kStraight);
    if (f.Ready()) DiagonalStraight(f, false);
}
void StraightPrint14(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kStraight);
    if (f.Ready()) DiagonalStraight(f, true);
}
