// The primitives of the shape routines on a recording target against the shapes' own formulas,
// on a part-size table whose entries all differ and on colours that all differ.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "print/wave_profile.h"
#include "print_support.h"

namespace print_test {
namespace {

class PrintShapes : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        LoadDistinct();
    }
    static float S(int index, int row, int circuit) { return PartSize(index, row, circuit); }
    static Color Border(int circuit, int kind) { return DistinctColor(1, (circuit ? 60 : 10) + kind, 1); }
    static Color Parts1(int circuit, int kind) { return DistinctColor(1, (circuit ? 60 : 10) + kind, 2); }
    static Color Parts2(int circuit, int kind) { return DistinctColor(1, (circuit ? 60 : 10) + kind, 3); }
};

double R(double v) { return RoundHalfEven(v); }

TEST_F(PrintShapes, AxisStraightsAndTheirLaneLines) {
    const float X = 3.25f, Y = 1.5f;
    for (int circuit : {0, 1}) {
        SCOPED_TRACE(circuit);
        const double L = S(1, 1, circuit), W = S(2, 1, circuit);
        const int lanes = circuit == 0 ? 4 : 6;
        for (int code : {11, 12}) {
            const bool alongY = code == 12;
            const auto calls = Draw(Record(circuit, code, X, Y));
            ASSERT_EQ(calls.size(), size_t(2 + lanes));
            const double ax = R(Px(X)), ay = R(Px(Y));
            const double bx = Px(X + (alongY ? W : L)), by = Px(Y + (alongY ? L : W));
            EXPECT_EQ(calls[0], (Call{Op::FilledBox, ax, ay, bx, by, Parts1(circuit, 1)}));
            EXPECT_EQ(calls[1], (Call{Op::Box, ax, ay, bx, by, Border(circuit, 1)}));
            for (int i = 0; i < lanes; ++i) {
                const double at = Px((alongY ? X : Y) + double(S(3 + i, 1, circuit)));
                const Call want = alongY ? Call{Op::Line, at, ay, at, by, Border(circuit, 1)}
                                         : Call{Op::Line, ax, at, bx, at, Border(circuit, 1)};
                EXPECT_EQ(calls[size_t(2 + i)], want) << i;
            }
        }
    }
}

TEST_F(PrintShapes, DiagonalStraightsFillRowByRowThenDrawTheirLines) {
    LoadShipped();   // a straight longer than wide
    const float X = 2, Y = 4;
    for (int circuit : {0, 1}) {
        const double hL = H(S(1, 1, circuit)), hW = H(S(2, 1, circuit));
        const double r0 = R(Px(Y)), rE = Px(Y + hW + hL), rW = Px(Y + hW), rL = Px(Y + hL);
        const size_t rows = size_t(std::floor(rE - r0)) + 1;
        const size_t lines = circuit == 0 ? 8 : 10;   // long side, 5 or 7 parallels, 2 short sides
        for (int code : {13, 14}) {
            SCOPED_TRACE(code);
            const auto calls = Draw(Record(circuit, code, X, Y));
            ASSERT_EQ(calls.size(), rows + lines);
            const double top = Px(X + (code == 13 ? hW : hL));
            // The first row opens from the top corner; a row at rW belongs to the top region.
            EXPECT_EQ(calls[0], (Call{Op::Line, top, r0, top, r0, Parts1(circuit, 1)}));
            for (size_t k = 0; k < rows; ++k) {
                const Call& c = calls[k];
                ASSERT_EQ(c.color, Parts1(circuit, 1));
                ASSERT_DOUBLE_EQ(c.y1, r0 + double(k));
                const double y = c.y1;
                const double lowSplit = code == 13 ? rW : rL, highSplit = code == 13 ? rL : rW;
                if (y <= std::min(rW, rL)) {
                    EXPECT_NEAR(c.x1, top - (y - r0), 1e-9);
                    EXPECT_NEAR(c.x2, top + (y - r0), 1e-9);
                }
                if (y > std::max(lowSplit, highSplit)) {
                    EXPECT_NEAR(c.x1, Px(X) + (y - lowSplit), 1e-9);
                    EXPECT_NEAR(c.x2, Px(X + hW + hL) - (y - highSplit), 1e-9);
                }
            }
            const Call& longSide = calls[rows];
            if (code == 13)
                EXPECT_EQ(longSide, (Call{Op::Line, Px(X), Px(Y + hW), Px(X + hL), Px(Y + hW + hL), Border(circuit, 1)}));
            else
                EXPECT_EQ(longSide, (Call{Op::Line, Px(X), Px(Y + hL), Px(X + hL), Px(Y), Border(circuit, 1)}));
            // The parallel at the width is the far long side.
            const Call& far = calls[rows + 1];
            if (code == 13)
                EXPECT_EQ(far, (Call{Op::Line, Px(X + hW), Px(Y + hW - hW), Px(X + hW + hL), Px(Y + hW + hL - hW),
                                     Border(circuit, 1)}));
            else
                EXPECT_EQ(far, (Call{Op::Line, Px(X + hW), Px(Y + hW + hL), Px(X + hW + hL), Px(Y + hW), Border(circuit, 1)}));
        }
    }
}

TEST_F(PrintShapes, CurvesArcsAboutOneWholeCentreInSinglePrecisionAngles) {
    const float angles[9] = {0.0f, 0.7853982f, 1.5707964f, float(2.35619455575943), 3.1415927f,
                             float(3.9269909262657166), float(4.71238911151886), float(5.497787296772003), 6.2831855f};
    const float X = 5.5f, Y = 7.25f;
    for (int circuit : {0, 1}) {
        const double Rr = S(1, 2, circuit);
        const double hR = H(Rr);
        // The centre of each direction, from the anchor.
        const double cxs[8] = {0, 0, hR, Rr, Rr, hR, 0, 0}, cys[8] = {hR, Rr, Rr, hR, 0, 0, 0, 0};
        for (int d = 1; d <= 8; ++d) {
            SCOPED_TRACE(d);
            const auto arcs = OfOp(Draw(Record(circuit, 20 + d, X, Y)), Op::Arc);
            const std::vector<int> radii = circuit == 0 ? std::vector<int>{1, 3, 4, 5, 6, 7}
                                                        : std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9};
            ASSERT_EQ(arcs.size(), radii.size());
            const double cx = R(Px(float(X + cxs[d - 1]))), cy = R(Px(float(Y + cys[d - 1])));
            for (size_t i = 0; i < radii.size(); ++i) {
                EXPECT_EQ(arcs[i], (Call{Op::Arc, cx, cy, R(double(S(radii[i], 2, circuit)) * 288), 0,
                                         Border(circuit, 2), angles[d - 1], angles[d]}));
            }
        }
    }
}

TEST_F(PrintShapes, CurveEdgeLinesEndOnWholeCentimetres) {
    // cx 10.4 and R 30.3: the outer end of the axis edge lies at 40 cm, the inner end at 10.4 + Ri.
    PartsSize[1][2][1] = 30.3f;
    PartsSize[2][2][1] = 10;
    const auto lines = OfOp(Draw(Record(1, 21, 10.4f, 0)), Op::Line);
    ASSERT_GE(lines.size(), 2u);
    const Call& axis = lines[lines.size() - 2];
    const float Ri = 30.3f - 10;
    EXPECT_DOUBLE_EQ(axis.x1, Px(float(10.4f + Ri)));
    EXPECT_DOUBLE_EQ(axis.x2, 40 * 288);
    const float cy = float(H(30.3f));
    EXPECT_DOUBLE_EQ(axis.y1, Px(cy));
    EXPECT_DOUBLE_EQ(axis.y2, R(Px(R(cy))));
    const Call& diagonal = lines.back();
    EXPECT_DOUBLE_EQ(diagonal.x2, R(Px(R(10 + H(30.3f)))));
    EXPECT_DOUBLE_EQ(diagonal.y2, R(Px(R(R(cy) - H(30.3f)))));
}

TEST_F(PrintShapes, CurveFillMeetsTheInnerArcThenFollowsTheDiagonal) {
    LoadShipped();
    for (float scale : {1.0f, 0.37f}) {
        const double Rr = S(1, 2, 1), Ri = Rr - S(2, 2, 1);
        const float cy = float(H(Rr));
        const double c0 = R(Px(cy, scale)), N = c0 - R(Px(cy - H(Rr), scale)), T = c0 - R(Px(cy - H(Ri), scale));
        const auto fill = OfColor(Draw(Record(1, 21), 0, 0, scale), Parts1(1, 2));
        ASSERT_EQ(fill.size(), size_t(N) + 1);
        for (size_t i = 0; i < fill.size(); ++i) {
            EXPECT_DOUBLE_EQ(fill[i].y1, c0 - double(i));
            if (double(i) > T) {
                EXPECT_DOUBLE_EQ(fill[i].x1 - fill[i - 1].x1, 1) << i;
            }
        }
        // Row 0 reaches from the inner radius to the outer one.
        const double b = R(Px(-Rr, scale));
        EXPECT_DOUBLE_EQ(fill[0].x1, b + R((Rr + Ri) * 288 * scale));
        EXPECT_DOUBLE_EQ(fill[0].x2, b + R(2 * Rr * 288 * scale));
    }
}

TEST_F(PrintShapes, BankArrowRowsGrowByTheLengthOverTheWidth) {
    // A bank twice as long as wide on equal twips: each upper row reaches 2 pixels further, and
    // the widest row ends less than 2 pixels short of the right side.
    PartsSize[1][6][1] = 40;
    PartsSize[2][6][1] = 20;
    const auto arrow = OfColor(Draw(Record(1, 61, 1, 1)), Parts2(1, 6));
    ASSERT_GT(arrow.size(), 10u);
    const double xm = Px(1 + 20), rightSide = Px(1 + 40), y0 = Px(1), ym = Px(1 + 10);
    const size_t upper = size_t(std::floor(ym - y0)) + 1;   // rows of the upper half
    ASSERT_GT(arrow.size(), upper);
    for (size_t i = 0; i < arrow.size(); ++i) {
        EXPECT_DOUBLE_EQ(arrow[i].x1, xm);
        if (i > 0 && i < upper) {
            EXPECT_NEAR(arrow[i].x2 - arrow[i - 1].x2, 2, 1e-6);
        }
    }
    EXPECT_DOUBLE_EQ(arrow[0].y1, y0);
    const double widest = arrow[upper - 1].x2;
    EXPECT_LE(widest, rightSide);
    EXPECT_GT(widest, rightSide - 2);
    // The lower half starts at the middle row and narrows back.
    EXPECT_DOUBLE_EQ(arrow[upper].y1, ym);
    EXPECT_DOUBLE_EQ(arrow[upper].x2, widest);
    EXPECT_LT(arrow.back().x2, arrow[upper].x2);
}

TEST_F(PrintShapes, BankTwinsShareBodyOutlineAndLaneLines) {
    for (int circuit : {0, 1})
        for (int d = 1; d <= 4; ++d) {
            SCOPED_TRACE(d);
            const auto a = Draw(Record(circuit, 60 + d, 2, 3)), b = Draw(Record(circuit, 64 + d, 2, 3));
            EXPECT_EQ(OfColor(a, Parts1(circuit, 6)), OfColor(b, Parts1(circuit, 6)));
            EXPECT_EQ(OfColor(a, Border(circuit, 6)), OfColor(b, Border(circuit, 6)));
            EXPECT_NE(OfColor(a, Parts2(circuit, 6)), OfColor(b, Parts2(circuit, 6)));
            // Lane lines: 4 on Oval, 6 on Jr, beside the outline (a box, or four sides and the
            // far long side drawn as lines).
            const size_t border = OfColor(a, Border(circuit, 6)).size();
            EXPECT_EQ(border, d <= 2 ? size_t(circuit ? 7 : 5) : size_t(circuit ? 10 : 8));
        }
}

// The vertices of a polyline of lines drawn one after another.
std::vector<PixelPoint> Chain(const std::vector<Call>& lines, size_t first, size_t count) {
    std::vector<PixelPoint> out{{lines[first].x1, lines[first].y1}};
    for (size_t i = first; i < first + count; ++i) out.push_back({lines[i].x2, lines[i].y2});
    return out;
}

void ExpectPoints(const std::vector<PixelPoint>& got, const std::vector<PixelPoint>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << i;
    }
}

TEST_F(PrintShapes, AxisLaneChangeBandAndCrossingEdges) {
    LoadShipped();
    for (int circuit : {0, 1}) {
        SCOPED_TRACE(circuit);
        auto P = [&](int i) { return double(S(i, 3, circuit)); };
        const double L = P(1), Wd = P(2), P4 = P(4), P9 = P(9), P10 = P(10), P11 = P(11);
        // The band from across 0 to P4, its lower side from Wf to the far side; the crossing
        // from R back to 0.
        const double Wf = circuit == 0 ? P(5) : P(6), R = circuit == 0 ? P4 : P(6);
        const double D = std::sqrt((L - 2 * P9) * (L - 2 * P9) + P4 * P4);
        const double ca = (L - 2 * P9) * P11 / D, cb = P4 * P11 / D;
        const auto border = OfColor(Draw(Record(circuit, 31)), Border(circuit, 3));
        // Band edge, its lane lines (2 on Oval, 4 on Jr), two end lines; then the crossing.
        const size_t bandLanes = circuit == 0 ? 2 : 4;
        ASSERT_EQ(border.size(), 5 * (1 + bandLanes) + 2 + 5 * 4 + 2);
        auto px = [](double a, double c) { return PixelPoint{Px(a), Px(c)}; };
        ExpectPoints(Chain(border, 0, 5), {px(0, 0), px(P9 - P11, 0), px(P9 + ca, cb), px(L - P9 - ca, P4 - cb),
                                           px(L - P9 + P11, P4), px(L, P4)});
        const size_t cross = 5 * (1 + bandLanes) + 2;
        ExpectPoints(Chain(border, cross, 5), {px(0, R), px(P10 - P11, R), px(P10 + ca, R - cb), px(L - P10 - ca, cb),
                                               px(L - P10 + P11, 0), px(L, 0)});
        // The crossing's end lines stop at W4, its last lane line lies at W5.
        const double W4 = S(4, 5, circuit), W5 = S(5, 5, circuit);
        EXPECT_NEAR(border[cross + 15].y1 - border[cross].y1, Px(W5), 1e-6);
        EXPECT_NEAR(border[cross + 20].y2 - border[cross + 20].y1, Px(W4), 1e-6);
        // The band hangs Wf deep from its upper edge and rises Wf from its lower side, which ends
        // on the far side; the crossing hangs W5 deep.
        const auto fill = OfColor(Draw(Record(circuit, 31)), Parts1(circuit, 3));
        ASSERT_FALSE(fill.empty());
        EXPECT_NEAR(fill.front().y1, 0, 1e-6);
        EXPECT_NEAR(fill.front().y2 - fill.front().y1, Px(Wf), 1e-6);
        EXPECT_NEAR(fill.back().x1, Px(L), 1e-6);
        EXPECT_NEAR(fill.back().y1, Px(Wd), 1e-6);
        EXPECT_NEAR(fill.back().y2 - fill.back().y1, -Px(Wf), 1e-6);
        const auto crossFill = OfColor(Draw(Record(circuit, 31)), Parts2(circuit, 3));
        EXPECT_NEAR(crossFill[0].y2 - crossFill[0].y1, Px(W5), 1e-6);
    }
}

TEST_F(PrintShapes, DiagonalLaneChangeUpperSidesFollowTheVertexTables) {
    for (int circuit : {0, 1}) {
        SCOPED_TRACE(circuit);
        auto P = [&](int i) { return double(S(i, 3, circuit)); };
        const double L = P(1), Wd = P(2), P4 = P(4), P5 = P(5), P9 = P(9), P10 = P(10), P11 = P(11);
        const double PZ = circuit == 0 ? P5 : P(7);
        auto cut = [&](double p) {
            const double run = L - 2 * p, D = std::sqrt(run * run + P4 * P4);
            const float ca = float(run * P11 / D), cb = float(P4 * double(ca) / run);
            return std::pair<double, double>{H(ca) + H(cb), H(ca) - H(cb)};
        };
        const auto [sp, sm] = cut(P9);
        const auto [sp2, sm2] = cut(P10);
        auto px = [](double x, double y) { return PixelPoint{Px(x), Px(y)}; };
        const auto border34 = OfColor(Draw(Record(circuit, 34)), Border(circuit, 3));
        const size_t bandLanes = circuit == 0 ? 3 : 5;
        ASSERT_EQ(border34.size(), 5 * (1 + bandLanes) + 5 * 4 + 2);
        ExpectPoints(Chain(border34, 0, 5), {px(0, H(L)), px(H(P9) - H(P11), H(L) - H(P9) + H(P11)),
                                             px(H(P9) + sp, H(L) - H(P9) - sm), px(H(L) + H(P4) - H(P9) - sp, H(P4) + H(P9) + sm),
                                             px(H(L) + H(P4) - H(P9) + H(P11), H(P4) + H(P9) - H(P11)), px(H(L) + H(P4), H(P4))});
        const size_t cross = 5 * (1 + bandLanes);
        ExpectPoints(Chain(border34, cross, 5),
                     {px(H(PZ), H(L) + H(PZ)), px(H(PZ) + H(P10) - H(P11), H(L) + H(PZ) - H(P10) + H(P11)),
                      px(H(PZ) + H(P10) + sm2, H(L) + H(PZ) - H(P10) - sp2), px(H(L) - H(P10) - sm2, H(P10) + sp2),
                      px(H(L) - H(P10) + H(P11), H(P10) - H(P11)), px(H(L), 0)});
        // The band's first lane line is its upper side moved by (+h(P3), +h(P3)).
        EXPECT_NEAR(border34[5].x1 - border34[0].x1, Px(H(P(3))), 1e-6);
        EXPECT_NEAR(border34[5].y1 - border34[0].y1, Px(H(P(3))), 1e-6);
        // End lines: the second end, then the first, across the whole width.
        const Call& second = border34[border34.size() - 2];
        EXPECT_EQ(second, (Call{Op::Line, Px(H(L)), Px(0), Px(H(L) + H(Wd)), Px(H(Wd)), Border(circuit, 3)}));

        const auto border33 = OfColor(Draw(Record(circuit, 33)), Border(circuit, 3));
        ASSERT_EQ(border33.size(), border34.size());
        ExpectPoints(Chain(border33, 0, 5),
                     {px(H(Wd), 0), px(H(Wd) + H(P9) - H(P11), H(P9) - H(P11)), px(H(Wd) + H(P9) + sm, H(P9) + sp),
                      px(H(L) + H(PZ) - H(P9) - sm, H(L) + H(Wd) - H(PZ) - H(P9) - sp),
                      px(H(L) + H(PZ) - H(P9) + H(P11), H(L) + H(Wd) - H(PZ) - H(P9) + H(P11)), px(H(L) + H(PZ), H(L) + H(Wd) - H(PZ))});
        EXPECT_NEAR(border33[5].x1 - border33[0].x1, -Px(H(P(3))), 1e-6);
    }
}

TEST_F(PrintShapes, DiagonalFillLeavesTheLastColumnAndStartsTheCrossingAtItsOwnVertex) {
    LoadShipped();
    const double L = S(1, 3, 0), Wd = S(2, 3, 0), PZ = S(5, 3, 0);
    const auto calls = Draw(Record(0, 34));
    const auto band = OfColor(calls, Parts1(0, 3)), cross = OfColor(calls, Parts2(0, 3));
    ASSERT_FALSE(band.empty());
    ASSERT_FALSE(cross.empty());
    EXPECT_DOUBLE_EQ(band.front().x1, 0);
    EXPECT_LE(band.back().x1, Px(H(L) + H(Wd)) - 1);
    EXPECT_GT(band.back().x1, Px(H(L) + H(Wd)) - 2);
    EXPECT_NEAR(cross.front().x1, Px(H(PZ)), 1e-9);
    for (const Call& c : band) ASSERT_LE(c.y1, c.y2 + 1e-9);   // upper table above the lower
}

// The segments of a drawing turned a quarter clockwise about the centre of a square of side
// `side` pixels from the origin: (x, y) -> (side - y, x).
struct Segment {
    double x1, y1, x2, y2;
};
std::vector<Segment> Segments(const std::vector<Call>& lines) {
    std::vector<Segment> out;
    for (const Call& c : lines) out.push_back({c.x1, c.y1, c.x2, c.y2});
    return out;
}
Segment Turned(const Segment& s, double side) { return {side - s.y1, s.x1, side - s.y2, s.x2}; }
bool Same(const Segment& a, const Segment& b) {
    auto near = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
    return (near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2)) ||
           (near(a.x1, b.x2) && near(a.y1, b.y2) && near(a.x2, b.x1) && near(a.y2, b.y1));
}
// How many segments of a have no match in b.
size_t Unmatched(const std::vector<Segment>& a, const std::vector<Segment>& b) {
    return size_t(std::count_if(a.begin(), a.end(), [&](const Segment& s) {
        return std::none_of(b.begin(), b.end(), [&](const Segment& t) { return Same(s, t); });
    }));
}

TEST_F(PrintShapes, ThreeDThirtyThreeIsTheQuarterTurnOfThirtyFourOnTheSpecialTable) {
    for (int circuit : {0, 1}) {
        SCOPED_TRACE(circuit);
        auto set = [&](int i, float v) { PartsSize[size_t(i)][3][size_t(circuit)] = v; };
        // Wd = P5 + PZ, P4 = P5, and on Jr P6 = P7.
        set(1, 60), set(3, 2), set(4, 9), set(5, 9), set(9, 12), set(10, 17), set(11, 2.5f);
        if (circuit == 0) {
            set(2, 18);
        } else {
            set(6, 11), set(7, 11), set(2, 20);
        }
        const double side = Px(H(60) + H(circuit == 0 ? 18 : 20));
        std::vector<Segment> turned;
        for (const Segment& s : Segments(OfColor(Draw(Record(circuit, 34)), Border(circuit, 3))))
            turned.push_back(Turned(s, side));
        const auto lines33 = Segments(OfColor(Draw(Record(circuit, 33)), Border(circuit, 3)));
        EXPECT_EQ(Unmatched(lines33, turned), 0u);
        EXPECT_EQ(Unmatched(turned, lines33), 0u);

        // On any other table they differ.
        set(4, 8);
        turned.clear();
        for (const Segment& s : Segments(OfColor(Draw(Record(circuit, 34)), Border(circuit, 3))))
            turned.push_back(Turned(s, side));
        EXPECT_GT(Unmatched(Segments(OfColor(Draw(Record(circuit, 33)), Border(circuit, 3))), turned), 0u);
    }
}

TEST_F(PrintShapes, LoopFortyThreeIsTheQuarterTurnOfFortyFourButForTheFirstLaneOutline) {
    LoadShipped();
    // L4 = L5 and L2 = 2 x L4.
    PartsSize[4][4][0] = 10;
    PartsSize[5][4][0] = 10;
    PartsSize[2][4][0] = 20;
    const double side = Px((double(S(1, 4, 0)) + 20) / std::sqrt(2.0));
    std::vector<Segment> turned;
    for (const Segment& s : Segments(OfColor(Draw(Record(0, 44)), Border(0, 4)))) turned.push_back(Turned(s, side));
    const auto lines43 = Segments(OfColor(Draw(Record(0, 43)), Border(0, 4)));
    // Every line of 43 is a turned line of 44, its end lines included.
    EXPECT_EQ(Unmatched(lines43, turned), 0u);
    // Of the lines of 44, only the first end of its first-end lane has no counterpart: 43 leaves
    // that end to its end line.
    EXPECT_EQ(Unmatched(turned, lines43), 1u);
}

// The mirror image in the down-right 45-degree line through the origin.
std::vector<Call> Mirrored(std::vector<Call> calls) {
    for (Call& c : calls) {
        std::swap(c.x1, c.y1);
        std::swap(c.x2, c.y2);
    }
    return calls;
}
// The quarter turn clockwise of a part along X into the place of the part along Y, whose width
// along X is `width` pixels.
std::vector<Call> QuarterTurned(std::vector<Call> calls, double width) {
    for (Call& c : calls) {
        const Segment t = Turned({c.x1, c.y1, c.x2, c.y2}, width);
        c.x1 = t.x1, c.y1 = t.y1, c.x2 = t.x2, c.y2 = t.y2;
    }
    return calls;
}
void ExpectSameCalls(const std::vector<Call>& a, const std::vector<Call>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].color, b[i].color) << i;
        ASSERT_NEAR(a[i].x1, b[i].x1, 1e-6) << i;
        ASSERT_NEAR(a[i].y1, b[i].y1, 1e-6) << i;
        ASSERT_NEAR(a[i].x2, b[i].x2, 1e-6) << i;
        ASSERT_NEAR(a[i].y2, b[i].y2, 1e-6) << i;
    }
}

TEST_F(PrintShapes, AxisTwinsWavesMirroredLaneChangesTurned) {
    LoadShipped();
    for (int circuit : {0, 1}) {
        for (auto [along, across] : {std::pair{51, 52}, std::pair{55, 56}}) {
            SCOPED_TRACE(along);
            ExpectSameCalls(Mirrored(Draw(Record(circuit, along))), Draw(Record(circuit, across)));
        }
        // A lane change along Y is the part along X turned, call for call.
        for (int along : {31, 41}) {
            SCOPED_TRACE(along);
            const double width = Px(S(2, along / 10, circuit));
            ExpectSameCalls(QuarterTurned(Draw(Record(circuit, along)), width), Draw(Record(circuit, along + 1)));
        }
    }
}

TEST_F(PrintShapes, LoopLaneChangeCountsAndColours) {
    LoadShipped();
    for (int circuit : {0, 1}) {
        SCOPED_TRACE(circuit);
        const auto calls = Draw(Record(circuit, 41));
        for (const Call& c : calls)
            ASSERT_TRUE(c.color == Border(circuit, 4) || c.color == Parts1(circuit, 4) || c.color == Parts2(circuit, 4));
        const size_t bandLanes = circuit == 0 ? 2 : 4, loopLanes = circuit == 0 ? 3 : 5;
        const size_t border = OfColor(calls, Border(circuit, 4)).size();
        // Band 5 edges with its lanes; two lanes of 2 edges, 4 lines each; 2 end lines; the loop's
        // edge, its lane lines and 2 cut lines.
        EXPECT_EQ(border, 5 * (1 + bandLanes) + 2 * 2 * 4 + 2 + (1 + loopLanes) + 2);
        const double L1 = S(1, 4, circuit);
        // Every diagonal member draws its two end lines last or just before the loop.
        const auto b44 = OfColor(Draw(Record(circuit, 44)), Border(circuit, 4));
        const Call& end = b44.back();
        const double L2 = S(2, 4, circuit), r = std::sqrt(2.0);
        EXPECT_NEAR(end.x1, Px(L1 / r), 1e-6);
        EXPECT_NEAR(end.y1, Px(0), 1e-6);
        EXPECT_NEAR(end.x2, Px((L1 + L2) / r), 1e-6);
        EXPECT_NEAR(end.y2, Px(L2 / r), 1e-6);
    }
}

TEST_F(PrintShapes, LoopLaneChangeBandEdgesInEveryDirection) {
    for (int circuit : {0, 1}) {
        SCOPED_TRACE(circuit);
        auto L = [&](int i) { return double(S(i, 4, circuit)); };
        const double L1 = L(1), L2 = L(2), L4 = L(4), L9 = L(9), L11 = L(11), LZ = circuit == 0 ? L(5) : L(7);
        const double run = L1 - 2 * L9, D = std::sqrt(run * run + L4 * L4);
        const double ca = run * L(11) / D, cb = L4 * L(11) / D;
        const float dca = float(run * L11 / D), dcb = float(L4 * double(dca) / run);
        const double r = std::sqrt(2.0);
        auto axis = [](double a, double c) { return PixelPoint{Px(a), Px(c)}; };
        auto f44 = [&](double a, double c) { return PixelPoint{Px((a + c) / r), Px((L1 - a + c) / r)}; };
        auto f43 = [&](double a, double c) { return PixelPoint{Px((L2 + a - c) / r), Px((a + c) / r)}; };
        ExpectPoints(Chain(OfColor(Draw(Record(circuit, 41)), Border(circuit, 4)), 0, 5),
                     {axis(0, 0), axis(L9 - L11, 0), axis(L9 + ca, cb), axis(L1 - L9 - ca, L4 - cb), axis(L1 - L9 + L11, L4),
                      axis(L1, L4)});
        ExpectPoints(Chain(OfColor(Draw(Record(circuit, 44)), Border(circuit, 4)), 0, 5),
                     {f44(0, 0), f44(L9 - L11, 0), f44(L9 + dca, dcb), f44(L1 - L9 - dca, L4 - dcb), f44(L1 - L9 + L11, L4),
                      f44(L1, L4)});
        ExpectPoints(Chain(OfColor(Draw(Record(circuit, 43)), Border(circuit, 4)), 0, 5),
                     {f43(0, 0), f43(L9 - L11, 0), f43(L9 + dca, dcb), f43(L1 - L9 - dca, L2 - LZ - dcb),
                      f43(L1 - L9 + L11, L2 - LZ), f43(L1, L2 - LZ)});
    }
}

TEST(WaveProfileTest, ExampleSizes) {
    const WaveProfile p = WaveProfileOf(4, 48);
    EXPECT_EQ(p.R, 37.0f);
    for (auto [i, w] : {std::pair{0, 0.0}, std::pair{4, 2.0}, std::pair{8, 4.0}, std::pair{12, 2.0}, std::pair{16, 0.0}})
        EXPECT_NEAR(p.w[size_t(i)], w, 1e-12) << i;
    for (size_t i = 0; i < 17; ++i) {
        EXPECT_NEAR(p.w[i], p.w[16 - i], 1e-12) << i;
        EXPECT_NEAR(p.u[i] + p.u[16 - i], 48, 1e-12) << i;
        if (i > 0 && i <= 8) {
            EXPECT_GT(p.w[i], p.w[i - 1]);
        }
    }
    EXPECT_DOUBLE_EQ(p.u[3], 10);    // 5 x 48 / 24, the closer samples beside the quarter
    EXPECT_DOUBLE_EQ(p.u[5], 14);
    // No swing: a straight edge and no radius.
    const WaveProfile flat = WaveProfileOf(0, 48);
    EXPECT_EQ(flat.R, 0);
    for (double w : flat.w) EXPECT_EQ(w, 0);
}

TEST_F(PrintShapes, WaveEdgesAndTheirCopies) {
    PartsSize[0][5][0] = 4;
    PartsSize[1][5][0] = 48;
    for (int circuit : {0, 1}) {
        SCOPED_TRACE(circuit);
        const double S0 = S(0, 5, circuit), S1 = S(1, 5, circuit), S2 = S(2, 5, circuit);
        const size_t copies = circuit == 0 ? 5 : 7;
        for (int code : {51, 52, 53, 54, 55, 56, 57, 58}) {
            SCOPED_TRACE(code);
            const auto calls = Draw(Record(circuit, code));
            const auto border = OfColor(calls, Border(circuit, 5));
            ASSERT_EQ(border.size(), 16 * (1 + copies) + 2);
            EXPECT_TRUE(OfColor(calls, Parts2(circuit, 5)).empty());
            EXPECT_FALSE(OfColor(calls, Parts1(circuit, 5)).empty());
            const auto edge = Chain(border, 0, 16);
            const double r = std::sqrt(2.0);
            switch (code) {
            case 51:
                ExpectPoints({edge[0], edge[8], edge[16]}, {{0, 0}, {Px(S1 / 2), Px(S0)}, {Px(S1), 0}});
                break;
            case 55:
                ExpectPoints({edge[0], edge[8], edge[16]}, {{0, Px(S0)}, {Px(S1 / 2), 0}, {Px(S1), Px(S0)}});
                break;
            case 52:
                ExpectPoints({edge[0], edge[16]}, {{0, 0}, {0, Px(S1)}});
                break;
            case 56:
                ExpectPoints({edge[0], edge[16]}, {{Px(S0), 0}, {Px(S0), Px(S1)}});
                break;
            case 53:
            case 57: {
                // Turned by cos and sin in single precision: a hundredth of a pixel at most here.
                // The second edge runs from (0, S2 / r) to (S1 / r, (S1 + S2) / r).
                const auto second = Chain(border, 16, 16);
                EXPECT_NEAR(second[0].x, 0, 0.02);
                EXPECT_NEAR(second[0].y, Px(S2 / r), 0.02);
                EXPECT_NEAR(second[16].x, Px(S1 / r), 0.02);
                EXPECT_NEAR(second[16].y, Px((S1 + S2) / r), 0.02);
                break;
            }
            case 54:
            case 58: {
                const auto second = Chain(border, 16, 16);
                EXPECT_NEAR(second[0].x, Px(S2 / r), 0.02);
                EXPECT_NEAR(second[0].y, Px((S1 + S2) / r), 0.02);
                EXPECT_NEAR(second[16].x, Px((S1 + S2) / r), 0.02);
                EXPECT_NEAR(second[16].y, Px(S2 / r), 0.02);
                break;
            }
            }
        }
    }
}

TEST_F(PrintShapes, DegenerateWavesBankAndLaneChanges) {
    LoadShipped();
    // A wave of no swing: a straight strip.
    PartsSize[0][5][0] = 0;
    const auto flat = OfColor(Draw(Record(0, 51)), Border(0, 5));
    for (size_t i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(flat[i].y1, 0);
    // A wave of no length: only its two end lines.
    PartsSize[1][5][0] = 0;
    const auto none = Draw(Record(0, 53));
    EXPECT_EQ(none.size(), 2u);
    for (const Call& c : none) EXPECT_EQ(c.color, Border(0, 5));
    // A bank of no width: no arrow.
    PartsSize[2][6][1] = 0;
    for (int code = 61; code <= 68; ++code) EXPECT_TRUE(OfColor(Draw(Record(1, code)), Parts2(1, 6)).empty()) << code;
    // A 3-D lane change with no diagonal run (L = 2 x P9, L = 2 x P10) and a loop lane change
    // with no run and no rise: the cut vectors take a value and everything is drawn.
    PartsSize[9][3][0] = PartsSize[1][3][0] / 2;
    PartsSize[10][3][0] = PartsSize[1][3][0] / 2;
    PartsSize[9][4][0] = PartsSize[1][4][0] / 2;
    PartsSize[4][4][0] = 0;
    for (int code : {31, 32, 33, 34, 41, 42, 43, 44}) {
        const auto calls = Draw(Record(0, code));
        EXPECT_FALSE(OfColor(calls, Parts1(0, code / 10)).empty()) << code;
        for (const Call& c : calls) ASSERT_TRUE(std::isfinite(c.x1 + c.y1 + c.x2 + c.y2)) << code;
    }
    PartsSize[4][3][0] = 0;   // and no rise either
    for (int code : {31, 33})
        for (const Call& c : Draw(Record(0, code))) ASSERT_TRUE(std::isfinite(c.x1 + c.y1 + c.x2 + c.y2)) << code;
}

}  // namespace
}  // namespace print_test
