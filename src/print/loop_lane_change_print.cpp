// The loop lane change on a print target: the shifting band, the first-end lane and the
// second-end lane in parts colour 1, and over them the loop in parts colour 2 that joins the two
// lanes across the band, every region with its border and lane lines. The axis members (41
// along X, 42 along Y) hang each region from its upper edge by the band form; the diagonal
// members (43 down-right, 44 up-right) fill each region between an upper and a lower chain by
// the table form. Every member draws the part's two end lines across its full width.
#include <cmath>
#include <vector>

#include "print/part_print.h"
#include "print/strip_frame.h"

namespace {

constexpr int kLoopLaneChange = 4;
constexpr int kLaneChange3D = 3;
constexpr int kWaveRow = 5;

struct LoopSizes {
    double L1, L2, L3, L4, L5, L9, L11, L12, LY, LZ, Z4;
    double lo, hi;   // M - L12 and M + L12, formed as the drawing forms them
};

LoopSizes ReadSizes(const PrintFrame& f) {
    auto L = [&](int i) { return double(f.Size(i, kLoopLaneChange)); };
    const bool oval = f.c == 0;
    LoopSizes z{L(1), L(2), L(3), L(4), L(5), L(9), L(11), L(12), oval ? L(4) : L(6), oval ? L(5) : L(7),
                double(f.Size(1, 0)) / 4, 0, 0};
    z.lo = (z.L1 - 2 * z.L12) / 2;
    z.hi = z.L1 - (z.L1 - 2 * z.L12) / 2;
    return z;
}

// ---------------------------------------------------------------------------------------------
// Axis members

void AxisLoop(PrintFrame& f, bool alongY) {
    const LoopSizes z = ReadSizes(f);
    const AxisStrip strip{f, alongY, alongY, z.L2};
    auto W = [&](int i) { return double(f.Size(i, kWaveRow)); };
    const double WZ = f.c == 0 ? W(5) : W(7);
    const CutVector cut = AxisCut(z.L1 - 2 * z.L9, z.L4, z.L11);

    // 1. Shifting band.
    const std::vector<PixelPoint> band{
        strip.At(0, 0),
        strip.At(z.L9 - z.L11, 0),
        strip.At(z.L9 + cut.ca, cut.cb),
        strip.At(z.L1 - z.L9 - cut.ca, z.L4 - cut.cb),
        strip.At(z.L1 - z.L9 + z.L11, z.L4),
        strip.At(z.L1, z.L4),
    };
    strip.Fill(band, WZ, f.parts1);
    strip.Lines(band, 0, f.border);
    for (int k = 3; k <= (f.c == 0 ? 4 : 6); ++k) strip.Lines(band, W(k), f.border);

    // 2 and 3. The two lanes, each W5 deep (to the part's side at the ends) with lane lines at
    // W3, W4 and W5.
    auto lane = [&](const std::vector<PixelPoint>& edge) {
        strip.Fill(edge, W(5), f.parts1);
        strip.Lines(edge, 0, f.border);
        for (int k = 3; k <= 5; ++k) strip.Lines(edge, W(k), f.border);
    };
    lane({strip.At(0, z.LY), strip.At(z.L9, z.LY), strip.At(z.hi, z.LY - z.Z4)});
    lane({strip.At(z.lo, z.Z4), strip.At(z.L1 - z.L9, 0), strip.At(z.L1, 0)});

    // 4. End lines across the full width.
    f.Line(strip.At(0, 0), strip.At(0, z.L2), f.border);
    f.Line(strip.At(z.L1, 0), strip.At(z.L1, z.L2), f.border);

    // 5. The loop, WZ deep, its upper edge from L3 + Z/4 at the first-end cut to L4 - Z/4 at the
    // second-end cut (the band's shift less the lanes' turn, where the screen drawing has the
    // crossing's edge), so that it stays within the part.
    const std::vector<PixelPoint> loop{strip.At(z.lo, z.L3 + z.Z4), strip.At(z.hi, z.L4 - z.Z4)};
    strip.Fill(loop, WZ, f.parts2);
    strip.Lines(loop, 0, f.border);
    for (int k = 3; k <= (f.c == 0 ? 5 : 7); ++k) strip.Lines(loop, W(k), f.border);
    strip.Across(loop[0], z.LZ, f.border);
    strip.Across(loop[1], z.LZ, f.border);
}

// ---------------------------------------------------------------------------------------------
// Diagonal members

// A vertex in the part's frame; X is placed from across cX, Y from across cY (the same but for
// a few corners of 43).
struct FramePoint {
    double a, cX, cY;
};
FramePoint At(double a, double c) { return {a, c, c}; }
FramePoint At(double a, double cX, double cY) { return {a, cX, cY}; }

// An edge of a region's outline or lane lines: which chain, which edge (0 the first).
struct EdgeRef {
    bool upper;
    int edge;
};

struct Region {
    std::vector<FramePoint> upper, lower;
    Color color;
    std::vector<EdgeRef> outline;
    std::vector<EdgeRef> lanes;
    std::vector<double> offsets;
    std::vector<EdgeRef> lowerSide;   // drawn after the lane lines, as the last of them
};

struct DiagonalFrame {
    PrintFrame& f;
    bool upRight;   // 44; else 43
    double L1, L2;

    PixelPoint Place(const FramePoint& p) const {
        const double r = std::sqrt(2.0);
        if (upRight) return f.P(double(f.X) + (p.a + p.cX) / r, double(f.Y) + (L1 - p.a + p.cY) / r);
        return f.P(double(f.X) + (L2 + p.a - p.cX) / r, double(f.Y) + (p.a + p.cY) / r);
    }
    std::vector<PixelPoint> Place(const std::vector<FramePoint>& chain) const {
        std::vector<PixelPoint> out;
        for (const FramePoint& p : chain) out.push_back(Place(p));
        return out;
    }
    // The pixel shift of a lane-line offset.
    PixelPoint Offset(double d) const {
        const double h = Half45(d);
        return {(upRight ? 1 : -1) * f.px(h), f.py(h)};
    }
};

void DrawRegion(const DiagonalFrame& frame, ColumnTables& tables, const Region& r) {
    PrintFrame& f = frame.f;
    const auto upper = frame.Place(r.upper), lower = frame.Place(r.lower);
    tables.Clear();
    tables.Feed(f, upper, true);
    tables.Feed(f, lower, false);
    tables.Draw(f, upper.front().x, upper.back().x, r.color);
    auto edge = [&](const EdgeRef& e, PixelPoint shift) {
        const auto& chain = e.upper ? upper : lower;
        const size_t k = size_t(e.edge);
        if (k + 1 >= chain.size()) return;
        f.Line(chain[k].x + shift.x, chain[k].y + shift.y, chain[k + 1].x + shift.x, chain[k + 1].y + shift.y, f.border);
    };
    for (const EdgeRef& e : r.outline) edge(e, {0, 0});
    for (double d : r.offsets)
        for (const EdgeRef& e : r.lanes) edge(e, frame.Offset(d));
    for (const EdgeRef& e : r.lowerSide) edge(e, {0, 0});
}

std::vector<EdgeRef> Edges(bool upper, int first, int last) {
    std::vector<EdgeRef> out;
    for (int k = first; k <= last; ++k) out.push_back({upper, k});
    return out;
}
std::vector<EdgeRef> Join(std::vector<EdgeRef> a, const std::vector<EdgeRef>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void DiagonalLoop(PrintFrame& f, bool upRight) {
    const LoopSizes z = ReadSizes(f);
    const CutVector cut = DiagonalCut(z.L1 - 2 * z.L9, z.L4, z.L11);
    const double ca = cut.ca, cb = cut.cb;
    const double L1 = z.L1, L2 = z.L2, L3 = z.L3, L4 = z.L4, L5 = z.L5, L9 = z.L9, L11 = z.L11;
    const double LY = z.LY, LZ = z.LZ, Z4 = z.Z4, lo = z.lo, hi = z.hi;
    // The lane lines of the band and of the loop, but for the last entry (B5 on Oval, B7 on Jr):
    // at that offset a line would leave the loop, which is narrower, and 43's band, whose lower
    // side rises more than its upper edge. The band's last lane line is its lower side; the
    // loop's lower side is part of its outline.
    std::vector<double> bandOffsets;
    for (int k = 3; k < (f.c == 0 ? 5 : 7); ++k) bandOffsets.push_back(f.Size(k, kLaneChange3D));
    const std::vector<double> laneOffsets{L3, L4};
    const DiagonalFrame frame{f, upRight, L1, L2};
    ColumnTables tables(f);

    if (upRight) {
        const Region band{
            {At(0, 0), At(L9 - L11, 0), At(L9 + ca, cb), At(L1 - L9 - ca, L4 - cb), At(L1 - L9 + L11, L4), At(L1, L4),
             At(L1, L2)},
            {At(0, 0), At(0, LZ), At(L9 - L11, LZ), At(L9 + ca, LZ + cb), At(L1 - L9 - ca, L2 - cb),
             At(L1 - L9 + L11, L2), At(L1, L2)},
            f.parts1, Edges(true, 0, 4), Edges(true, 0, 4), bandOffsets, Edges(false, 1, 5)};
        const Region secondLane{{At(lo, Z4), At(L1 - L9, 0), At(L1, 0), At(L1, L5)},
                                {At(lo, Z4), At(lo, L5 + Z4), At(L1 - L9, L5), At(L1, L5)},
                                f.parts1, Join(Edges(true, 0, 2), Edges(false, 0, 2)), Edges(true, 0, 1), laneOffsets, {}};
        const Region firstLane{{At(0, LY), At(L9, LY), At(hi, L2 - L5 - Z4), At(hi, L2 - Z4)},
                               {At(0, LY), At(0, L2), At(L9, L2), At(hi, L2 - Z4)},
                               f.parts1, Join(Edges(true, 0, 2), Edges(false, 0, 2)), Edges(true, 0, 1), laneOffsets, {}};
        const Region loop{{At(lo, Z4), At(hi, L2 - LY - Z4), At(hi, L2 - Z4)},
                          {At(lo, Z4), At(lo, LY + Z4), At(hi, L2 - Z4)},
                          f.parts2, Join(Edges(true, 0, 1), Edges(false, 0, 1)), Edges(true, 0, 0), bandOffsets, {}};
        for (const Region* r : {&band, &secondLane, &firstLane, &loop}) DrawRegion(frame, tables, *r);
    } else {
        const Region band{
            {At(0, L2 - L4, LY), At(0, 0), At(L9 - L11, 0), At(L9 + ca, cb), At(L1 - L9 - ca, L2 - LZ - cb),
             At(L1 - L9 + L11, L2 - LZ), At(L1, L2 - LZ)},
            {At(0, L2 - L4, LY), At(L9 - L11, L2 - L4, LY), At(L9 + ca, L2 - L4 + cb, LY + cb), At(L1 - L9 - ca, L2 - cb),
             At(L1 - L9 + L11, L2), At(L1, L2), At(L1, L2 - LZ)},
            f.parts1, Edges(true, 1, 5), Edges(true, 1, 5), bandOffsets, Edges(false, 0, 4)};
        const Region firstLane{
            {At(0, L2), At(0, L2 - L4, LY), At(L9, L2 - L4, LY), At(hi, LZ - Z4, L2 - L5 - Z4)},
            {At(0, L2), At(L9, L2), At(hi, L2 - Z4), At(hi, LZ - Z4, L2 - L5 - Z4)},
            f.parts1, Join(Edges(true, 1, 2), Edges(false, 1, 2)), Edges(true, 1, 2), laneOffsets, {}};
        const Region secondLane{
            {At(lo, L2 - LZ + Z4, L5 + Z4), At(lo, Z4), At(L1 - L9, 0), At(L1, 0)},
            {At(lo, L2 - LZ + Z4, L5 + Z4), At(L1 - L9, L5), At(L1, L5), At(L1, 0)},
            f.parts1, Join(Edges(true, 0, 2), Edges(false, 0, 2)), Edges(true, 1, 2), laneOffsets, {}};
        const Region loop{
            {At(lo, L2 - L5 + Z4, LZ + Z4), At(lo, Z4), At(hi, L5 - Z4, L2 - LZ - Z4)},
            {At(lo, L2 - L5 + Z4, LZ + Z4), At(hi, L2 - Z4), At(hi, L5 - Z4, L2 - LZ - Z4)},
            f.parts2, {{true, 1}, {false, 0}, {true, 0}, {false, 1}}, Edges(true, 1, 1), bandOffsets, {}};
        for (const Region* r : {&band, &firstLane, &secondLane, &loop}) DrawRegion(frame, tables, *r);
    }
    // End lines across the full width (44 draws them too, so that the band's ends have a border).
    f.Line(frame.Place(At(0, 0)), frame.Place(At(0, L2)), f.border);
    f.Line(frame.Place(At(L1, 0)), frame.Place(At(L1, L2)), f.border);
}

template <int Direction>
void LoopLaneChangePrint(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kLoopLaneChange);
    if (!f.Ready()) return;
    if (Direction <= 2)
        AxisLoop(f, Direction == 2);
    else
        DiagonalLoop(f, Direction == 4);
}

}  // namespace

void LoopLaneChangePrint41(KORVAN_PRINT_PARAMS) { LoopLaneChangePrint<1>(KORVAN_PRINT_ARGS); }
void LoopLaneChangePrint42(KORVAN_PRINT_PARAMS) { LoopLaneChangePrint<2>(KORVAN_PRINT_ARGS); }
void LoopLaneChangePrint43(KORVAN_PRINT_PARAMS) { LoopLaneChangePrint<3>(KORVAN_PRINT_ARGS); }
void LoopLaneChangePrint44(KORVAN_PRINT_PARAMS) { LoopLaneChangePrint<4>(KORVAN_PRINT_ARGS); }
