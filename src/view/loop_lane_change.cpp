// The loop lane change in plan view: the shifting band in parts colour 1 with the lane lines of
// the lanes that move sideways; over it, also in parts colour 1, the loop entry (from the first
// end on the other side to just past the middle) and the loop exit (from just before the
// middle on the opposite side to the second end), two lane lines each; last the loop crossing
// in parts colour 2 between their inner ends, where the loop lane passes over.
//
// Along the axes (codes 41, 42) the points are plain centimetre sums in the part's own frame.
// On the diagonals (codes 43, 44) every offset is a signed list of terms, each laid at 45
// degrees as its share (its magnitude over the square root of 2); the lists are kept below as
// text so that they read as the figure's offsets do.
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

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

constexpr int kRow = 4;   // the loop lane change row of the part-size table

// L(1) to L(12) and Z(1) of one circuit.
struct Sizes {
    float l[13] = {};
    float z1 = 0;
    bool jr = false;
    float operator()(int i) const { return l[i]; }
    float W() const { return l[jr ? 7 : 5]; }
    float N() const { return l[jr ? 6 : 4]; }
    float H() const { return z1 / 4; }
    // The band's step of length L(11) along its slant.
    Step BandStep() const { return SlantStep(double(l[1]) - 2.0 * double(l[9]), l[4], l[11]); }
};

Sizes ReadSizes(int c) {
    Sizes s;
    s.jr = c != 0;
    const int column = s.jr ? 1 : 0;
    for (int i = 1; i <= 12; ++i) s.l[i] = PartSize(i, kRow, column);
    s.z1 = PartSize(1, 0, column);
    return s;
}

// ---- Along the axes ------------------------------------------------------------------------

void DrawAxis(const float& X, const float& Y, const float& Scale, const int& C, bool alongY) {
    const Sizes L = ReadSizes(C);
    AxisFrame f;
    f.x0 = X;
    f.y0 = Y;
    f.alongY = alongY;
    f.k = 576 * Scale;
    const EdgeSizes band{L(1), L(9), L(11), L.BandStep()};
    const float W = L.W(), N = L.N(), H = L.H();
    const float Cw = L.jr ? L(7) : L(5);   // the crossing's reach from across 0
    const int lines = L.jr ? 4 : 2;
    const double a0 = f.AlongBase(), v0 = f.AcrossBase();
    // Along sums of the crossing's two sides: M - L(12) and M + L(12), M = L(1)/2.
    const double near = (double(L(1)) - 2.0 * double(L(12))) / 2;
    auto aNear = [&] { return a0 + near; };
    auto aFar = [&] { return a0 + L(1) - near; };

    POINTAPI first[6], second[6], line[6];
    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, BorderPen);
    if (!alongY) {
        AxisEdge(f, band, Across{0, 0}, Across{L(4), 0}, first);
        AxisEdge(f, band, Across{W, 0}, Across{L(2), 0}, second);
    } else {
        AxisEdge(f, band, Across{L(2), 0}, Across{W, 0}, first);
        AxisEdge(f, band, Across{L(4), 0}, Across{0, 0}, second);
    }
    DrawStrip(first, second);

    SelectObject(DrawDC, OldBrush);
    for (int i = 0; i < lines; ++i) {
        const int k = 3 + i;
        // Code 41 joins two positions; code 42 keeps the distance L(k) from the band's edge
        // that runs from L(2) to W.
        if (!alongY)
            AxisEdge(f, band, Across{L(k), 0}, Across{L(k + 2), 0}, line);
        else
            AxisEdge(f, band, Across{L(2), L(k)}, Across{W, L(k)}, line);
        DrawLaneLine(line, 6, true);
    }

    SelectObject(DrawDC, Parts1Brush);
    auto polygon = [](std::initializer_list<POINTAPI> pts) {
        int n = 0;
        for (const POINTAPI& p : pts) PartPoints[n++] = p;
        Polygon(DrawDC, PartPoints.data(), n);
    };
    auto line3 = [](POINTAPI a, POINTAPI b, POINTAPI c) {
        const POINTAPI pts[3] = {a, b, c};
        DrawLaneLine(pts, 3, true);
    };
    if (!alongY) {
        // Loop entry: from the first end's far side to just past the middle.
        polygon({f.At(a0, v0 + N), f.At(a0 + L(9), v0 + N), f.At(aFar(), v0 + N - H),
                 f.At(aFar(), v0 + L(2) - H), f.At(a0 + L(9), v0 + L(2)), f.At(a0, v0 + L(2))});
        for (float e : {L.jr ? L(7) : L(5), L.jr ? L(8) : L(6)})
            line3(f.At(a0, v0 + e), f.At(a0 + L(9), v0 + e), f.At(aFar(), v0 + e - H));
        // Loop exit: from just before the middle on the near side to the second end.
        polygon({f.At(a0 + L(1), v0), f.At(a0 + L(1) - L(9), v0), f.At(aNear(), v0 + H),
                 f.At(aNear(), v0 + L(5) + H), f.At(a0 + L(1) - L(9), v0 + L(5)),
                 f.At(a0 + L(1), v0 + L(5))});
        for (float e : {L(3), L(4)})
            line3(f.At(a0 + L(1), v0 + e), f.At(a0 + L(1) - L(9), v0 + e), f.At(aNear(), v0 + e + H));
        SelectObject(DrawDC, Parts2Brush);
        polygon({f.At(aNear(), v0 + H), f.At(aNear(), v0 + Cw + H), f.At(aFar(), v0 + L(2) - H),
                 f.At(aFar(), v0 + L(4) - H)});
        for (int i = 0; i < lines; ++i) {
            const int k = 3 + i;
            const POINTAPI pts[2] = {f.At(aNear(), v0 + L(k) + H), f.At(aFar(), v0 + L(k + 2) - H)};
            DrawLaneLine(pts, 2, true);
        }
    } else {
        polygon({f.At(a0, v0), f.At(a0 + L(9), v0), f.At(aFar(), v0 + H), f.At(aFar(), v0 + L(5) + H),
                 f.At(a0 + L(9), v0 + L(5)), f.At(a0, v0 + L(5))});
        for (float e : {L(3), L(4)})
            line3(f.At(a0, v0 + e), f.At(a0 + L(9), v0 + e), f.At(aFar(), v0 + e + H));
        polygon({f.At(a0 + L(1), v0 + L(2)), f.At(a0 + L(1) - L(9), v0 + L(2)),
                 f.At(aNear(), v0 + L(2) - H), f.At(aNear(), v0 + N - H), f.At(a0 + L(1) - L(9), v0 + N),
                 f.At(a0 + L(1), v0 + N)});
        for (float e : {L(3), L(4)})
            line3(f.At(a0 + L(1), v0 + L(2) - e), f.At(a0 + L(1) - L(9), v0 + L(2) - e),
                  f.At(aNear(), v0 + L(2) - e - H));
        SelectObject(DrawDC, Parts2Brush);
        polygon({f.At(aFar(), v0 + H), f.At(aFar(), v0 + Cw + H), f.At(aNear(), v0 + L(2) - H),
                 f.At(aNear(), v0 + L(4) - H)});
        for (int i = 0; i < lines; ++i) {
            const int k = 3 + i;
            const POINTAPI pts[2] = {f.At(aFar(), v0 + Cw - L(k) + H), f.At(aNear(), v0 + L(2) - L(k) - H)};
            DrawLaneLine(pts, 2, true);
        }
    }
}

// ---- On the diagonals ----------------------------------------------------------------------

// The terms an offset list may hold.
enum Term {
    kL1 = 1, kL12 = 12,          // the entries L(1) to L(12)
    kW = 13, kN, kH,             // per-circuit entries and H = Z(1)/4
    kNear,                       // (M - L(12))
    kL2lessH, kWlessH, kWplusH, kL5lessH, kL5plusH,
    kTaLessTc, kTaPlusTc,        // ta - tc and ta + tc (already shares)
    kLj, kLj2,                   // L(j) and L(j + 2) of the lane line being drawn
    kTermCount
};

struct SignedTerm {
    int sign;
    Term term;
};
using Offset = std::vector<SignedTerm>;

// Reads an offset written as in "L1+L2-(M-L12)-(L2-H)".
Offset ParseOffset(std::string_view text) {
    static constexpr std::pair<std::string_view, Term> kNames[] = {
        {"(M-L12)", kNear}, {"(L2-H)", kL2lessH}, {"(W-H)", kWlessH}, {"(W+H)", kWplusH},
        {"(L5-H)", kL5lessH}, {"(L5+H)", kL5plusH}, {"tmc", kTaLessTc}, {"tpc", kTaPlusTc},
        {"Lj2", kLj2}, {"Lj", kLj}, {"W", kW}, {"N", kN}, {"H", kH},
    };
    Offset out;
    size_t i = 0;
    while (i < text.size()) {
        int sign = 1;
        if (text[i] == '+' || text[i] == '-') sign = text[i++] == '-' ? -1 : 1;
        std::string_view rest = text.substr(i);
        if (rest.starts_with("0")) {
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& [name, term] : kNames) {
            if (rest.starts_with(name)) {
                out.push_back({sign, term});
                i += name.size();
                found = true;
                break;
            }
        }
        if (found) continue;
        if (rest.starts_with("L")) {
            size_t n = 1;
            int index = 0;
            while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') index = index * 10 + (rest[n++] - '0');
            if (index >= 1 && index <= 12) {
                out.push_back({sign, Term(index)});
                i += n;
                continue;
            }
        }
        throw std::logic_error("bad offset term");
    }
    return out;
}

struct PointText {
    std::string_view x, y;
};
struct PointOffsets {
    Offset x, y;
};
template <size_t N>
std::vector<PointOffsets> Parse(const PointText (&table)[N]) {
    std::vector<PointOffsets> out;
    for (const PointText& p : table) out.push_back({ParseOffset(p.x), ParseOffset(p.y)});
    return out;
}

// Code 43: the shifting band, the loop entry, the loop exit and the loop crossing.
constexpr PointText k43Band[] = {
    {"L2", "0"},
    {"L2+L9-L11", "L9-L11"},
    {"L2+L9+tmc", "L9+tpc"},
    {"L1+W-L9-tmc", "L1+L2-W-L9-tpc"},
    {"L1+W-L9+L11", "L1+L2-W-L9+L11"},
    {"L1+W", "L1+L2-W"},
    {"L1", "L1+L2"},
    {"L1-L9+L11", "L1+L2-L9+L11"},
    {"L1-L9-tmc", "L1+L2-L9-tpc"},
    {"L4+L9+tmc", "N+L9+tpc"},
    {"L4+L9-L11", "N+L9-L11"},
    {"L4", "N"},
};
// Lane line j of the code 43 band: the band's first edge moved across by L(j).
constexpr PointText k43BandLine[] = {
    {"L2-Lj", "0+Lj"},
    {"L2+L9-L11-Lj", "L9-L11+Lj"},
    {"L2+L9+tmc-Lj", "L9+tpc+Lj"},
    {"L1+W-L9-tmc-Lj", "L1+L2-W-L9-tpc+Lj"},
    {"L1+W-L9+L11-Lj", "L1+L2-W-L9+L11+Lj"},
    {"L1+W-Lj", "L1+L2-W+Lj"},
};
constexpr PointText k43Entry[] = {
    {"0", "L2"},
    {"L9", "L2+L9"},
    {"L1+L2-(M-L12)-(L2-H)", "L1+L2-(M-L12)-H"},
    {"L1+L2-(M-L12)-(W-H)", "L1+L2-(M-L12)-(L5+H)"},
    {"L4+L9", "N+L9"},
    {"L4", "N"},
};
constexpr PointText k43Exit[] = {
    {"L1+L2", "L1"},
    {"L1+L2-L9", "L1-L9"},
    {"(M-L12)+(L2-H)", "(M-L12)+H"},
    {"(M-L12)+(W-H)", "(M-L12)+(L5+H)"},
    {"L1+L2-L5-L9", "L1+L5-L9"},
    {"L1+L2-L5", "L1+L5"},
};
constexpr PointText k43Crossing[] = {
    {"(M-L12)+(L2-H)", "(M-L12)+H"},
    {"(M-L12)+(L5-H)", "(M-L12)+(W+H)"},
    {"L1+L2-(M-L12)-(L2-H)", "L1+L2-(M-L12)-H"},
    {"L1+L2-(M-L12)-(L5-H)", "L1+L2-(M-L12)-(W+H)"},
};

// Code 44.
constexpr PointText k44Band[] = {
    {"L1+L4", "L4"},
    {"L1+L4-L9+L11", "L4+L9-L11"},
    {"L1+L4-L9-tpc", "L4+L9+tmc"},
    {"L9+tpc", "L1-L9-tmc"},
    {"L9-L11", "L1-L9+L11"},
    {"0", "L1"},
    {"W", "L1+W"},
    {"W+L9-L11", "L1+W-L9+L11"},
    {"W+L9+tpc", "L1+W-L9-tmc"},
    {"L1+L2-L9-tpc", "L2+L9+tmc"},
    {"L1+L2-L9+L11", "L2+L9-L11"},
    {"L1+L2", "L2"},
};
// Lane line j of the code 44 band, from across L(j + 2) at the second end to L(j) at the first.
constexpr PointText k44BandLine[] = {
    {"L1+Lj2", "Lj2"},
    {"L1+Lj2-L9+L11", "Lj2+L9-L11"},
    {"L1+Lj2-L9-tpc", "Lj2+L9+tmc"},
    {"Lj+L9+tpc", "L1+Lj-L9-tmc"},
    {"Lj+L9-L11", "L1+Lj-L9+L11"},
    {"Lj", "L1+Lj"},
};
constexpr PointText k44Exit[] = {
    {"L1", "0"},
    {"L1-L9", "L9"},
    {"(M-L12)+H", "L1-(M-L12)+H"},
    {"(M-L12)+(L5+H)", "L1-(M-L12)+(L5+H)"},
    {"L1+L5-L9", "L5+L9"},
    {"L1+L5", "L5"},
};
constexpr PointText k44Entry[] = {
    {"N", "L1+N"},
    {"N+L9", "L1+N-L9"},
    {"L1+L2-(M-L12)-(L5+H)", "L2+(M-L12)-(L5+H)"},
    {"L1+L2-(M-L12)-H", "L2+(M-L12)-H"},
    {"L2+L9", "L1+L2-L9"},
    {"L2", "L1+L2"},
};
constexpr PointText k44Crossing[] = {
    {"(M-L12)+H", "L1-(M-L12)+H"},
    {"L1+L2-(M-L12)-(W+H)", "L2+(M-L12)-(W+H)"},
    {"L1+L2-(M-L12)-H", "L2+(M-L12)-H"},
    {"(M-L12)+(W+H)", "L1-(M-L12)+(W+H)"},
};

struct DiagTables {
    std::vector<PointOffsets> band43, bandLine43, entry43, exit43, crossing43;
    std::vector<PointOffsets> band44, bandLine44, exit44, entry44, crossing44;
};
const DiagTables& Tables() {
    static const DiagTables t{Parse(k43Band), Parse(k43BandLine), Parse(k43Entry),  Parse(k43Exit),
                              Parse(k43Crossing), Parse(k44Band), Parse(k44BandLine), Parse(k44Exit),
                              Parse(k44Entry),  Parse(k44Crossing)};
    return t;
}

// The share of every term for one part (and one lane line j).
struct Shares {
    double of[kTermCount] = {};
    void SetLane(const Sizes& L, int j) {
        of[kLj] = Diag(L(j));
        of[kLj2] = Diag(L(j + 2));
    }
};

Shares MakeShares(const Sizes& L) {
    Shares s;
    for (int i = 1; i <= 12; ++i) s.of[i] = Diag(L(i));
    s.of[kW] = Diag(L.W());
    s.of[kN] = Diag(L.N());
    const float H = L.H();
    s.of[kH] = Diag(H);
    // Bracketed terms are formed in single precision and their shares held so too.
    auto bracket = [](double v) { return double(float(Diag(float(v)))); };
    s.of[kNear] = bracket((double(L(1)) - 2.0 * double(L(12))) / 2);
    s.of[kL2lessH] = bracket(double(L(2)) - H);
    s.of[kWlessH] = bracket(double(L.W()) - H);
    s.of[kWplusH] = bracket(double(L.W()) + H);
    s.of[kL5lessH] = bracket(double(L(5)) - H);
    s.of[kL5plusH] = bracket(double(L(5)) + H);
    const Step st = L.BandStep();
    s.of[kTaLessTc] = float(Diag(st.along) - Diag(st.across));
    s.of[kTaPlusTc] = float(Diag(st.along) + Diag(st.across));
    return s;
}

double Evaluate(double base, const Offset& offset, const Shares& s) {
    double v = base;
    for (const SignedTerm& t : offset) v += t.sign * s.of[t.term];
    return v;
}

POINTAPI PointOf(const PointOffsets& p, double x0, double y0, float k, const Shares& s) {
    return POINTAPI{PixelX(Evaluate(x0, p.x, s), k), PixelY(Evaluate(y0, p.y, s), k)};
}

// Writes a table's points to PartPoints and draws them as one polygon; returns the points as
// they were drawn (the lane lines of the loop pieces are built from exactly these pixels).
std::vector<POINTAPI> DrawTablePolygon(const std::vector<PointOffsets>& table, double x0, double y0, float k,
                                       const Shares& s) {
    std::vector<POINTAPI> pts;
    for (size_t i = 0; i < table.size(); ++i) {
        PartPoints[i] = PointOf(table[i], x0, y0, k, s);
        pts.push_back(PartPoints[i]);
    }
    Polygon(DrawDC, PartPoints.data(), int(table.size()));
    return pts;
}

// A pixel point moved across by L(j): code 43 toward -x and +y, code 44 toward +x and +y.
POINTAPI MovedAcross(POINTAPI p, double share, float k, bool code44) {
    return POINTAPI{shape_steps::MovedX(p.x, code44 ? share : -share, k), shape_steps::MovedY(p.y, share, k)};
}

// A lane line through the given points of a piece, each moved across by L(j).
void DrawMovedLine(const std::vector<POINTAPI>& piece, std::initializer_list<int> which, double share, float k,
                   bool code44) {
    POINTAPI pts[6];
    int n = 0;
    for (int i : which) pts[n++] = MovedAcross(piece[i], share, k, code44);
    DrawLaneLine(pts, n, false);
}

void DrawDiagonal(const float& X, const float& Y, const float& Scale, const int& C, bool code44) {
    const Sizes L = ReadSizes(C);
    const DiagTables& t = Tables();
    const float k = 576 * Scale;
    const double x0 = X, y0 = Y;
    Shares s = MakeShares(L);
    const int lines = L.jr ? 4 : 2;

    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, BorderPen);
    DrawTablePolygon(code44 ? t.band44 : t.band43, x0, y0, k, s);

    SelectObject(DrawDC, OldBrush);
    const std::vector<PointOffsets>& bandLine = code44 ? t.bandLine44 : t.bandLine43;
    for (int i = 0; i < lines; ++i) {
        s.SetLane(L, 3 + i);
        POINTAPI pts[6];
        for (int p = 0; p < 6; ++p) pts[p] = PointOf(bandLine[p], x0, y0, k, s);
        DrawLaneLine(pts, 6, false);
    }

    SelectObject(DrawDC, Parts1Brush);
    const double shareL3 = Diag(L(3)), shareL4 = Diag(L(4));
    if (!code44) {
        const std::vector<POINTAPI> entry = DrawTablePolygon(t.entry43, x0, y0, k, s);
        for (double sh : {shareL3, shareL4}) DrawMovedLine(entry, {3, 4, 5}, sh, k, false);
        const std::vector<POINTAPI> exit = DrawTablePolygon(t.exit43, x0, y0, k, s);
        for (double sh : {shareL3, shareL4}) DrawMovedLine(exit, {0, 1, 2}, sh, k, false);
    } else {
        const std::vector<POINTAPI> exit = DrawTablePolygon(t.exit44, x0, y0, k, s);
        for (double sh : {shareL3, shareL4}) DrawMovedLine(exit, {0, 1, 2}, sh, k, true);
        const std::vector<POINTAPI> entry = DrawTablePolygon(t.entry44, x0, y0, k, s);
        for (double sh : {shareL3, shareL4}) DrawMovedLine(entry, {0, 1, 2}, sh, k, true);
    }

    SelectObject(DrawDC, Parts2Brush);
    const std::vector<POINTAPI> crossing = DrawTablePolygon(code44 ? t.crossing44 : t.crossing43, x0, y0, k, s);
    for (int i = 0; i < lines; ++i)
        DrawMovedLine(crossing, {0, code44 ? 1 : 3}, Diag(L(3 + i)), k, code44);
}

}  // namespace

void LoopLaneChangeDraw41(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawAxis(X, Y, Scale, C, false);
}
void LoopLaneChangeDraw42(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawAxis(X, Y, Scale, C, true);
}
void LoopLaneChangeDraw43(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawDiagonal(X, Y, Scale, C, false);
}
void LoopLaneChangeDraw44(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawDiagonal(X, Y, Scale, C, true);
}
