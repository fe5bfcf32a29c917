// The 3-D lane change in plan view: the shifting band in parts colour 1 with the lane lines of
// the lanes that move sideways, then the raised lane in parts colour 2 over it, slanting the
// other way, with the two lane lines of the lane that crosses over. Along the axes (codes 31,
// 32) the points are plain centimetre sums; on the diagonals (codes 33, 34) every length is
// laid at 45 degrees as its share, the square root of half its square.
#include <cmath>

#include "catalogue/part_size.h"
#include "view/draw_frame.h"
#include "view/lane_strips.h"
#include "view/part_shapes.h"
#include "view/shape_steps.h"

namespace {

using lane_strips::Across;
using lane_strips::AxisEdge;
using lane_strips::AxisFrame;
using lane_strips::DrawLaneLine;
using lane_strips::DrawStrip;
using lane_strips::EdgeSizes;
using shape_steps::SlantStep;
using shape_steps::Step;

constexpr int kRow = 3;   // the 3-D lane change row of the part-size table

// B(1) to B(11) of one circuit; b[0] is not an entry of this figure and stays 0 so that an
// across value "0" can be written as B(0).
struct Sizes {
    float b[12] = {};
    bool jr = false;
    float operator()(int i) const { return b[i]; }
};

Sizes ReadSizes(int c) {
    Sizes s;
    s.jr = c != 0;
    const int column = s.jr ? 1 : 0;
    for (int i = 1; i <= 11; ++i) s.b[i] = PartSize(i, kRow, column);
    return s;
}

// The step of length B(11) along the slant that moves B(4) across between the two straight
// ends of length e.
Step ChamferStep(const Sizes& B, float e) {
    return SlantStep(double(B(1)) - 2.0 * double(e), B(4), B(11));
}

// ---- Along the axes ------------------------------------------------------------------------

// An element of the figure: across p at the first end to across q at the second end, both
// entries of B (0 for across 0).
struct AxisElement {
    int p, q;
};
struct AxisTable {
    AxisElement bandFirst, bandSecond;
    AxisElement bandLines[4];
    AxisElement raisedFirst, raisedSecond;
    AxisElement raisedLines[2];
};

// Across entries by code and circuit. R = B(4) Oval, B(6) Jr; W31 = B(5) Oval, B(6) Jr;
// W32 = B(5) Oval, B(7) Jr.
AxisTable AxisAcross(bool alongY, bool jr) {
    const int R = jr ? 6 : 4, W31 = jr ? 6 : 5, W32 = jr ? 7 : 5;
    if (!alongY) {
        AxisTable t{{0, 4}, {W31, 2}, {{3, 5}, {4, 6}, {5, 7}, {6, 8}}, {R, 0}, {2, 5}, {}};
        if (jr) {
            t.raisedLines[0] = {7, 3};
            t.raisedLines[1] = {8, 4};
        } else {
            t.raisedLines[0] = {5, 3};
            t.raisedLines[1] = {6, 4};
        }
        return t;
    }
    AxisTable t{{2, W32}, {4, 0}, {}, {5, 2}, {0, R}, {}};
    if (jr) {
        t.bandLines[0] = {8, 6};
        t.bandLines[1] = {7, 5};
        t.bandLines[2] = {6, 4};
        t.bandLines[3] = {5, 3};
        t.raisedLines[0] = {4, 8};
        t.raisedLines[1] = {3, 7};
    } else {
        t.bandLines[0] = {6, 4};
        t.bandLines[1] = {5, 3};
        t.raisedLines[0] = {4, 6};
        t.raisedLines[1] = {3, 5};
    }
    return t;
}

void AxisEdgeOf(const AxisFrame& f, const EdgeSizes& e, const Sizes& B, AxisElement el, POINTAPI out[6]) {
    AxisEdge(f, e, Across{B(el.p), 0}, Across{B(el.q), 0}, out);
}

void DrawAxis(const float& X, const float& Y, const float& Scale, const int& C, bool alongY) {
    const Sizes B = ReadSizes(C);
    const AxisTable t = AxisAcross(alongY, B.jr);
    AxisFrame f;
    f.x0 = X;
    f.y0 = Y;
    f.alongY = alongY;
    f.k = 576 * Scale;
    // One step, from the shifting band's slant, serves every bend of both bands.
    const Step step = ChamferStep(B, B(9));
    const EdgeSizes band{B(1), B(9), B(11), step};
    const EdgeSizes raised{B(1), B(10), B(11), step};

    POINTAPI first[6], second[6], line[6];
    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, BorderPen);
    AxisEdgeOf(f, band, B, t.bandFirst, first);
    AxisEdgeOf(f, band, B, t.bandSecond, second);
    DrawStrip(first, second);

    SelectObject(DrawDC, OldBrush);
    for (int i = 0; i < (B.jr ? 4 : 2); ++i) {
        AxisEdgeOf(f, band, B, t.bandLines[i], line);
        DrawLaneLine(line, 6, true);
    }

    SelectObject(DrawDC, Parts2Brush);
    AxisEdgeOf(f, raised, B, t.raisedFirst, first);
    AxisEdgeOf(f, raised, B, t.raisedSecond, second);
    DrawStrip(first, second);
    for (const AxisElement& el : t.raisedLines) {
        AxisEdgeOf(f, raised, B, el, line);
        DrawLaneLine(line, 6, true);
    }
}

// ---- On the diagonals ----------------------------------------------------------------------

// A signed list of entries (at most two) whose shares are summed: +B(i) adds B(i)/sqrt 2.
struct Terms {
    int n = 0;
    int index[2] = {};
    int sign[2] = {};
};
constexpr Terms None() { return Terms{}; }
constexpr Terms One(int i) { return i == 0 ? Terms{} : Terms{1, {i, 0}, {1, 0}}; }
// B(i) - B(j)
constexpr Terms Less(int i, int j) { return Terms{2, {i, j}, {1, -1}}; }

// An element on the diagonal: the across terms (Gx, Gy) at each end. Code 34 uses the same
// terms for both (the across value p or q of the element); code 33 names them apart.
struct DiagElement {
    Terms gx1, gy1, gx2, gy2;
};
constexpr DiagElement Plain(int p, int q) { return {One(p), One(p), One(q), One(q)}; }
constexpr DiagElement Pairs(Terms gx1, Terms gy1, Terms gx2, Terms gy2) { return {gx1, gy1, gx2, gy2}; }

// The along terms of the six edge points: which of B(1), E and B(11) they hold, with signs.
// Point 1 is at along 0, point 2 at E - B(11), point 3 at E (and the chamfer), point 4 at
// B(1) - E (and the chamfer), point 5 at B(1) - E + B(11), point 6 at B(1).
enum AlongTerm { kB1, kE, kCut };
struct AlongList {
    int n;
    AlongTerm term[3];
    int sign[3];
};
constexpr AlongList kAlong[6] = {
    {0, {}, {}},
    {2, {kE, kCut}, {1, -1}},
    {1, {kE}, {1}},
    {2, {kB1, kE}, {1, -1}},
    {3, {kB1, kE, kCut}, {1, -1, 1}},
    {1, {kB1}, {1}},
};
// B(1) less the along value, for the other axis of code 34.
constexpr AlongList kAlongBack[6] = {
    {1, {kB1}, {1}},
    {3, {kB1, kE, kCut}, {1, -1, 1}},
    {2, {kB1, kE}, {1, -1}},
    {1, {kE}, {1}},
    {2, {kE, kCut}, {1, -1}},
    {0, {}, {}},
};

struct DiagSizes {
    const Sizes* B;
    float e;   // the element's straight-end length
};

// base + the shares of an along list and of the across terms, B(1) first when the list
// holds it, then the across terms, then the rest of the along terms.
double ShareSum(double base, const DiagSizes& s, const AlongList& along, const Terms& across) {
    const Sizes& B = *s.B;
    auto value = [&](AlongTerm t) { return t == kB1 ? B(1) : t == kE ? s.e : B(11); };
    double v = base;
    int from = 0;
    if (along.n > 0 && along.term[0] == kB1) {
        v += along.sign[0] * Diag(B(1));
        from = 1;
    }
    for (int i = 0; i < across.n; ++i) v += across.sign[i] * Diag(B(across.index[i]));
    for (int i = from; i < along.n; ++i) v += along.sign[i] * Diag(value(along.term[i]));
    return v;
}

// The six points of an element's edge polyline on the diagonal. ch3 is the chamfer of point 3
// (dx, dy); point 4 takes its opposite.
void DiagEdge(double x0, double y0, float k, bool code34, const DiagSizes& s, const DiagElement& el,
              double ch3x, double ch3y, POINTAPI out[6]) {
    for (int i = 0; i < 6; ++i) {
        const bool firstEnd = i < 3;
        const Terms& gx = firstEnd ? el.gx1 : el.gx2;
        const Terms& gy = firstEnd ? el.gy1 : el.gy2;
        double dx = ShareSum(x0, s, kAlong[i], gx);
        double dy = ShareSum(y0, s, code34 ? kAlongBack[i] : kAlong[i], gy);
        if (i == 2) {
            dx += ch3x;
            dy += ch3y;
        } else if (i == 3) {
            dx -= ch3x;
            dy -= ch3y;
        }
        out[i] = POINTAPI{PixelX(dx, k), PixelY(dy, k)};
    }
}

// The chamfer step turned by 45 degrees: ua = ta/sqrt 2 - tc/sqrt 2, ub = ta/sqrt 2 + tc/sqrt 2.
struct Turned {
    float ua = 0, ub = 0;
};
Turned TurnStep(const Step& st) {
    Turned t;
    t.ua = float(Diag(st.along) - Diag(st.across));
    t.ub = float(Diag(st.along) + Diag(st.across));
    return t;
}

struct DiagTable {
    DiagElement bandFirst, bandSecond;
    DiagElement bandLines[4];
    DiagElement raisedFirst, raisedSecond;
    DiagElement raisedLines[2];
};

DiagTable DiagAcross(bool code34, bool jr) {
    const int W = jr ? 7 : 5;
    if (code34) {
        DiagTable t{Plain(0, 4), Plain(W, 2), {Plain(3, 5), Plain(4, 6), Plain(5, 7), Plain(6, 8)},
                    Plain(W, 0), Plain(2, 5), {}};
        t.raisedLines[0] = jr ? Plain(7, 3) : Plain(5, 3);
        t.raisedLines[1] = jr ? Plain(8, 4) : Plain(6, 4);
        return t;
    }
    const int Nx = jr ? 5 : 4, Ny = jr ? 6 : 4;
    DiagTable t;
    t.bandFirst = Pairs(One(2), None(), One(W), Less(2, W));
    t.bandSecond = Pairs(One(Nx), One(Ny), None(), One(2));
    if (jr) {
        t.bandLines[0] = Pairs(One(8), One(3), One(6), Less(2, 6));
        t.bandLines[1] = Pairs(One(7), One(4), One(5), Less(2, 5));
        t.bandLines[2] = Pairs(One(6), One(5), One(4), Less(2, 4));
        t.bandLines[3] = Pairs(One(5), One(6), One(3), Less(2, 3));
    } else {
        t.bandLines[0] = Pairs(One(6), One(3), One(4), Less(2, 4));
        t.bandLines[1] = Pairs(One(5), One(4), One(3), Less(2, 3));
    }
    t.raisedFirst = Pairs(One(5), Less(2, 5), One(2), None());
    t.raisedSecond = Pairs(None(), One(2), One(W), Less(2, W));
    t.raisedLines[0] = Pairs(One(4), Less(2, 4), Less(2, 3), One(3));
    t.raisedLines[1] = Pairs(One(3), Less(2, 3), Less(2, 4), One(4));
    return t;
}

// Code 34 writes a strip from the second end (first edge backwards, then the second edge
// forwards) and draws lane lines from the second end; code 33 goes from the first end.
void DrawDiagStrip(bool code34, const POINTAPI first[6], const POINTAPI second[6]) {
    if (!code34) {
        DrawStrip(first, second);
        return;
    }
    for (int i = 0; i < 6; ++i) {
        PartPoints[i] = first[5 - i];
        PartPoints[6 + i] = second[i];
    }
    Polygon(DrawDC, PartPoints.data(), 12);
}

void DrawDiagLine(bool code34, const POINTAPI pts[6]) {
    if (!code34) {
        DrawLaneLine(pts, 6, true);
        return;
    }
    POINTAPI back[6];
    for (int i = 0; i < 6; ++i) back[i] = pts[5 - i];
    DrawLaneLine(back, 6, true);
}

void DrawDiagonal(const float& X, const float& Y, const float& Scale, const int& C, bool code34) {
    const Sizes B = ReadSizes(C);
    const DiagTable t = DiagAcross(code34, B.jr);
    const float k = 576 * Scale;
    const double x0 = X, y0 = Y;

    // The shifting band rises across the part; its chamfer enters points 3 and 4 as (+ub, -ua)
    // at code 34 and (+ua, +ub) at code 33.
    const Turned u = TurnStep(ChamferStep(B, B(9)));
    const DiagSizes band{&B, B(9)};
    const double bx = code34 ? u.ub : u.ua, by = code34 ? -double(u.ua) : double(u.ub);

    POINTAPI first[6], second[6], line[6];
    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, BorderPen);
    DiagEdge(x0, y0, k, code34, band, t.bandFirst, bx, by, first);
    DiagEdge(x0, y0, k, code34, band, t.bandSecond, bx, by, second);
    DrawDiagStrip(code34, first, second);

    SelectObject(DrawDC, OldBrush);
    for (int i = 0; i < (B.jr ? 4 : 2); ++i) {
        DiagEdge(x0, y0, k, code34, band, t.bandLines[i], bx, by, line);
        DrawDiagLine(code34, line);
    }

    SelectObject(DrawDC, Parts2Brush);
    // The raised lane falls; it has its own step from B(10), entering as (+ua', -ub') at
    // code 34 and (+ub', +ua') at code 33.
    const Turned r = TurnStep(ChamferStep(B, B(10)));
    const DiagSizes raised{&B, B(10)};
    const double rx = code34 ? r.ua : r.ub, ry = code34 ? -double(r.ub) : double(r.ua);
    DiagEdge(x0, y0, k, code34, raised, t.raisedFirst, rx, ry, first);
    DiagEdge(x0, y0, k, code34, raised, t.raisedSecond, rx, ry, second);
    DrawDiagStrip(code34, first, second);
    for (const DiagElement& el : t.raisedLines) {
        DiagEdge(x0, y0, k, code34, raised, el, rx, ry, line);
        DrawDiagLine(code34, line);
    }
}

}  // namespace

void LaneChange3DDraw31(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawAxis(X, Y, Scale, C, false);
}
void LaneChange3DDraw32(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawAxis(X, Y, Scale, C, true);
}
void LaneChange3DDraw33(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawDiagonal(X, Y, Scale, C, false);
}
void LaneChange3DDraw34(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawDiagonal(X, Y, Scale, C, true);
}
