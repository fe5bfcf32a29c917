// The 3-D lane change on screen: the worked points of the axis and diagonal figures, the ends
// of every band and lane line, the quarter turn between the axis codes, the drawing order and
// colours, and a slant of length 0.
#include <gtest/gtest.h>

#include <array>

#include "lane_wave_support.h"

using namespace lanes_test;

namespace {

float B(int i, int c) { return PartSize(i, 3, c); }

using Points = std::vector<POINTAPI>;

Points PolygonPoints(const RecordingDC& dc, size_t n) {
    auto polys = dc.PolygonCalls();
    EXPECT_GT(polys.size(), n);
    return polys.size() > n ? polys[n].points : Points{};
}

class LaneChange3D : public SizesFixture {};

// The step along the band's slant, as the figure defines it.
struct StepCm {
    double ta, tc;
};
StepCm Step(int c, float e) {
    const double run = double(B(1, c)) - 2.0 * e;
    const double T = std::sqrt(run * run + double(B(4, c)) * B(4, c));
    return {float(run * B(11, c) / T), float(B(4, c) * B(11, c) / T)};
}

TEST_F(LaneChange3D, Code31DrawsTheWorkedBandAndRaisedLanePoints) {
    const float X = 12.5f, Y = 7.25f, scale = 0.2f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double b1 = B(1, c), b2 = B(2, c), b4 = B(4, c), b5 = B(5, c), b9 = B(9, c), b10 = B(10, c),
                     b11 = B(11, c);
        const double W31 = c ? B(6, c) : B(5, c), R = c ? B(6, c) : B(4, c);
        const StepCm st = Step(c, B(9, c));
        const double ta = st.ta, tc = st.tc;
        auto P = [&](double a, double v) { return POINTAPI{Px(X + a, k), Px(Y + v, k)}; };
        const Points band = {P(0, 0),
                             P(b9 - b11, 0),
                             P(b9 + ta, tc),
                             P(b1 - b9 - ta, b4 - tc),
                             P(b1 - b9 + b11, b4),
                             P(b1, b4),
                             P(b1, b2),
                             P(b1 - b9 + b11, b2),
                             P(b1 - b9 - ta, b2 - tc),
                             P(b9 + ta, W31 + tc),
                             P(b9 - b11, W31),
                             P(0, W31)};
        const Points raised = {P(0, R),
                               P(b10 - b11, R),
                               P(b10 + ta, R - tc),
                               P(b1 - b10 - ta, tc),
                               P(b1 - b10 + b11, 0),
                               P(b1, 0),
                               P(b1, b5),
                               P(b1 - b10 + b11, b5),
                               P(b1 - b10 - ta, b5 + tc),
                               P(b10 + ta, b2 - tc),
                               P(b10 - b11, b2),
                               P(0, b2)};
        const RecordingDC dc = Record(LaneChange3DDraw31, X, Y, scale, c);
        EXPECT_EQ(PolygonPoints(dc, 0), band);
        EXPECT_EQ(PolygonPoints(dc, 1), raised);
    }
}

// Where each band starts and ends across the part, for both axis codes and circuits.
TEST_F(LaneChange3D, AxisBandsSpanTheirTabulatedAcrossRangesAtEachEnd) {
    const float X = 3, Y = 5, scale = 0.25f, k = 576 * scale;
    struct Case {
        int code, c;
        // across entries (0 = across 0): band at the first end, band at the second end, raised
        // lane at the first end, raised lane at the second end
        int band1[2], band2[2], raised1[2], raised2[2];
    };
    const Case cases[] = {
        {31, 0, {0, 5}, {4, 2}, {4, 2}, {0, 5}},
        {31, 1, {0, 6}, {4, 2}, {6, 2}, {0, 5}},
        {32, 0, {4, 2}, {0, 5}, {0, 5}, {4, 2}},
        {32, 1, {4, 2}, {0, 7}, {0, 5}, {6, 2}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.code * 10 + cs.c);
        const bool alongY = cs.code == 32;
        auto across = [&](int i) { return i == 0 ? 0.0 : double(B(i, cs.c)); };
        // The pixels across the part at the points of a polygon that lie on an end.
        auto acrossAt = [&](const Points& poly, bool secondEnd) {
            const int endPixel = alongY ? Px(Y + (secondEnd ? B(1, cs.c) : 0), k)
                                        : Px(X + (secondEnd ? B(1, cs.c) : 0), k);
            std::vector<int> found;
            for (const POINTAPI& p : poly)
                if ((alongY ? p.y : p.x) == endPixel) found.push_back(alongY ? p.x : p.y);
            std::sort(found.begin(), found.end());
            return found;
        };
        auto expect = [&](const int (&range)[2]) {
            const double base = alongY ? X : Y;
            std::vector<int> v = {Px(base + across(range[0]), k), Px(base + across(range[1]), k)};
            std::sort(v.begin(), v.end());
            return v;
        };
        const RecordingDC dc = Record(alongY ? LaneChange3DDraw32 : LaneChange3DDraw31, X, Y, scale, cs.c);
        EXPECT_EQ(acrossAt(PolygonPoints(dc, 0), false), expect(cs.band1));
        EXPECT_EQ(acrossAt(PolygonPoints(dc, 0), true), expect(cs.band2));
        EXPECT_EQ(acrossAt(PolygonPoints(dc, 1), false), expect(cs.raised1));
        EXPECT_EQ(acrossAt(PolygonPoints(dc, 1), true), expect(cs.raised2));
    }
}

// Every lane line runs from its tabulated position at one end to its position at the other,
// six points each: two and two on Oval, four and two on Jr.
TEST_F(LaneChange3D, LaneLinesRunBetweenTheirTabulatedPositions) {
    const float X = 20, Y = 30, scale = 0.15f, k = 576 * scale;
    struct Line {
        int p, q;
    };
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double b1 = B(1, c);
        auto b = [&](int i) { return i == 0 ? 0.0 : double(B(i, c)); };
        // Codes 31 and 32 along the axes.
        const std::vector<Line> lines31 = c ? std::vector<Line>{{3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 3}, {8, 4}}
                                            : std::vector<Line>{{3, 5}, {4, 6}, {5, 3}, {6, 4}};
        const std::vector<Line> lines32 = c ? std::vector<Line>{{8, 6}, {7, 5}, {6, 4}, {5, 3}, {4, 8}, {3, 7}}
                                            : std::vector<Line>{{6, 4}, {5, 3}, {4, 6}, {3, 5}};
        for (int code : {31, 32}) {
            const bool alongY = code == 32;
            const auto got = Polylines(Record(alongY ? LaneChange3DDraw32 : LaneChange3DDraw31, X, Y, scale, c));
            const auto& want = alongY ? lines32 : lines31;
            ASSERT_EQ(got.size(), want.size()) << code;
            for (size_t i = 0; i < want.size(); ++i) {
                ASSERT_EQ(got[i].size(), 6u);
                const POINTAPI first = alongY ? POINTAPI{Px(X + b(want[i].p), k), Px(Y, k)}
                                              : POINTAPI{Px(X, k), Px(Y + b(want[i].p), k)};
                const POINTAPI last = alongY ? POINTAPI{Px(X + b(want[i].q), k), Px(Y + b1, k)}
                                             : POINTAPI{Px(X + b1, k), Px(Y + b(want[i].q), k)};
                EXPECT_EQ(got[i].front(), first) << code << " line " << i;
                EXPECT_EQ(got[i].back(), last) << code << " line " << i;
            }
        }
        // Code 34 draws each line from its second end (across q) back to its first (across p).
        const std::vector<Line> lines34 = c ? std::vector<Line>{{3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 3}, {8, 4}}
                                            : std::vector<Line>{{3, 5}, {4, 6}, {5, 3}, {6, 4}};
        const auto got34 = Polylines(Record(LaneChange3DDraw34, X, Y, scale, c));
        ASSERT_EQ(got34.size(), lines34.size());
        for (size_t i = 0; i < lines34.size(); ++i) {
            const double p = b(lines34[i].p), q = b(lines34[i].q);
            EXPECT_EQ(got34[i].front(), (POINTAPI{Px(X + S(b1) + S(q), k), Px(Y + S(q), k)})) << i;
            EXPECT_EQ(got34[i].back(), (POINTAPI{Px(X + S(p), k), Px(Y + S(b1) + S(p), k)})) << i;
        }
        // Code 33 from the first end's pair (Gx, Gy) to the second end's.
        struct Pair {
            int gx, gxLess, gy, gyLess;   // Gx = B(gx) - B(gxLess), Gy = B(gy) - B(gyLess)
        };
        struct Line33 {
            Pair first, second;
        };
        const std::vector<Line33> lines33 =
            c ? std::vector<Line33>{{{8, 0, 3, 0}, {6, 0, 2, 6}}, {{7, 0, 4, 0}, {5, 0, 2, 5}},
                                    {{6, 0, 5, 0}, {4, 0, 2, 4}}, {{5, 0, 6, 0}, {3, 0, 2, 3}},
                                    {{4, 0, 2, 4}, {2, 3, 3, 0}}, {{3, 0, 2, 3}, {2, 4, 4, 0}}}
              : std::vector<Line33>{{{6, 0, 3, 0}, {4, 0, 2, 4}}, {{5, 0, 4, 0}, {3, 0, 2, 3}},
                                    {{4, 0, 2, 4}, {2, 3, 3, 0}}, {{3, 0, 2, 3}, {2, 4, 4, 0}}};
        const auto got33 = Polylines(Record(LaneChange3DDraw33, X, Y, scale, c));
        ASSERT_EQ(got33.size(), lines33.size());
        for (size_t i = 0; i < lines33.size(); ++i) {
            const Pair& f = lines33[i].first;
            const Pair& s = lines33[i].second;
            EXPECT_EQ(got33[i].front(), (POINTAPI{Px(X + S(b(f.gx)) - S(b(f.gxLess)), k),
                                                  Px(Y + S(b(f.gy)) - S(b(f.gyLess)), k)}))
                << i;
            EXPECT_EQ(got33[i].back(), (POINTAPI{Px(X + S(b1) + S(b(s.gx)) - S(b(s.gxLess)), k),
                                                 Px(Y + S(b1) + S(b(s.gy)) - S(b(s.gyLess)), k)}))
                << i;
        }
    }
}

// The worked points of both diagonal codes, and the box corners they reach.
TEST_F(LaneChange3D, DiagonalCodesDrawTheWorkedPointsAndReachTheBoxCorners) {
    const float X = 41.5f, Y = 9.75f, scale = 0.3f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double b1 = B(1, c), b2 = B(2, c), b5 = B(5, c), b9 = B(9, c), b10 = B(10, c), b11 = B(11, c);
        const double b4 = B(4, c), W = c ? B(7, c) : B(5, c), Nx = c ? B(5, c) : B(4, c),
                     Ny = c ? B(6, c) : B(4, c);
        const StepCm st = Step(c, B(9, c)), st2 = Step(c, B(10, c));
        const double ua = float(S(st.ta) - S(st.tc)), ub = float(S(st.ta) + S(st.tc));
        const double ua2 = float(S(st2.ta) - S(st2.tc)), ub2 = float(S(st2.ta) + S(st2.tc));
        auto P = [&](double dx, double dy) { return POINTAPI{Px(X + dx, k), Px(Y + dy, k)}; };

        const Points band34 = {
            P(S(b1) + S(b4), S(b4)),
            P(S(b1) + S(b4) - S(b9) + S(b11), S(b4) + S(b9) - S(b11)),
            P(S(b1) + S(b4) - S(b9) - ub, S(b4) + S(b9) + ua),
            P(S(b9) + ub, S(b1) - S(b9) - ua),
            P(S(b9) - S(b11), S(b1) - S(b9) + S(b11)),
            P(0, S(b1)),
            P(S(W), S(b1) + S(W)),
            P(S(W) + S(b9) - S(b11), S(b1) + S(W) - S(b9) + S(b11)),
            P(S(W) + S(b9) + ub, S(b1) + S(W) - S(b9) - ua),
            P(S(b1) + S(b2) - S(b9) - ub, S(b2) + S(b9) + ua),
            P(S(b1) + S(b2) - S(b9) + S(b11), S(b2) + S(b9) - S(b11)),
            P(S(b1) + S(b2), S(b2)),
        };
        const Points raised34 = {
            P(S(b1), 0),
            P(S(b1) - S(b10) + S(b11), S(b10) - S(b11)),
            P(S(b1) - S(b10) - ua2, S(b10) + ub2),
            P(S(W) + S(b10) + ua2, S(b1) + S(W) - S(b10) - ub2),
            P(S(W) + S(b10) - S(b11), S(b1) + S(W) - S(b10) + S(b11)),
            P(S(W), S(b1) + S(W)),
            P(S(b2), S(b1) + S(b2)),
            P(S(b2) + S(b10) - S(b11), S(b1) + S(b2) - S(b10) + S(b11)),
            P(S(b2) + S(b10) + ua2, S(b1) + S(b2) - S(b10) - ub2),
            P(S(b1) + S(b5) - S(b10) - ua2, S(b5) + S(b10) + ub2),
            P(S(b1) + S(b5) - S(b10) + S(b11), S(b5) + S(b10) - S(b11)),
            P(S(b1) + S(b5), S(b5)),
        };
        const Points band33 = {
            P(S(b2), 0),
            P(S(b2) + S(b9) - S(b11), S(b9) - S(b11)),
            P(S(b2) + S(b9) + ua, S(b9) + ub),
            P(S(b1) + S(W) - S(b9) - ua, S(b1) + S(b2) - S(W) - S(b9) - ub),
            P(S(b1) + S(W) - S(b9) + S(b11), S(b1) + S(b2) - S(W) - S(b9) + S(b11)),
            P(S(b1) + S(W), S(b1) + S(b2) - S(W)),
            P(S(b1), S(b1) + S(b2)),
            P(S(b1) - S(b9) + S(b11), S(b1) + S(b2) - S(b9) + S(b11)),
            P(S(b1) - S(b9) - ua, S(b1) + S(b2) - S(b9) - ub),
            P(S(Nx) + S(b9) + ua, S(Ny) + S(b9) + ub),
            P(S(Nx) + S(b9) - S(b11), S(Ny) + S(b9) - S(b11)),
            P(S(Nx), S(Ny)),
        };
        const Points raised33 = {
            P(S(b5), S(b2) - S(b5)),
            P(S(b5) + S(b10) - S(b11), S(b2) - S(b5) + S(b10) - S(b11)),
            P(S(b5) + S(b10) + ub2, S(b2) - S(b5) + S(b10) + ua2),
            P(S(b1) + S(b2) - S(b10) - ub2, S(b1) - S(b10) - ua2),
            P(S(b1) + S(b2) - S(b10) + S(b11), S(b1) - S(b10) + S(b11)),
            P(S(b1) + S(b2), S(b1)),
            P(S(b1) + S(W), S(b1) + S(b2) - S(W)),
            P(S(b1) + S(W) - S(b10) + S(b11), S(b1) + S(b2) - S(W) - S(b10) + S(b11)),
            P(S(b1) + S(W) - S(b10) - ub2, S(b1) + S(b2) - S(W) - S(b10) - ua2),
            P(S(b10) + ub2, S(b2) + S(b10) + ua2),
            P(S(b10) - S(b11), S(b2) + S(b10) - S(b11)),
            P(0, S(b2)),
        };
        const RecordingDC dc34 = Record(LaneChange3DDraw34, X, Y, scale, c);
        const RecordingDC dc33 = Record(LaneChange3DDraw33, X, Y, scale, c);
        EXPECT_EQ(PolygonPoints(dc34, 0), band34);
        EXPECT_EQ(PolygonPoints(dc34, 1), raised34);
        EXPECT_EQ(PolygonPoints(dc33, 0), band33);
        EXPECT_EQ(PolygonPoints(dc33, 1), raised33);

        // The corners of the square box of side (B(1) + B(2))/sqrt 2 with its top-left at (X, Y).
        EXPECT_EQ(PolygonPoints(dc34, 0)[5], (POINTAPI{Px(X, k), Px(Y + S(b1), k)}));
        EXPECT_EQ(PolygonPoints(dc34, 0)[11], (POINTAPI{Px(X + S(b1) + S(b2), k), Px(Y + S(b2), k)}));
        EXPECT_EQ(PolygonPoints(dc34, 1)[0], (POINTAPI{Px(X + S(b1), k), Px(Y, k)}));
        EXPECT_EQ(PolygonPoints(dc33, 0)[0], (POINTAPI{Px(X + S(b2), k), Px(Y, k)}));
        EXPECT_EQ(PolygonPoints(dc33, 0)[6], (POINTAPI{Px(X + S(b1), k), Px(Y + S(b1) + S(b2), k)}));
        EXPECT_EQ(PolygonPoints(dc33, 1)[11], (POINTAPI{Px(X, k), Px(Y + S(b2), k)}));
    }
}

// With lane lines symmetric about the centre line, code 32 is code 31 turned a quarter turn
// clockwise, except on Jr where the band's first end is B(6) wide at 31 and B(7) wide at 32.
TEST_F(LaneChange3D, Code32IsCode31TurnedAQuarterWhenTheLanesAreSymmetric) {
    // One pixel per centimetre, whole-number width: a point (x, y) of 31 is (B(2) - y, x) at 32.
    const float scale = 15.0f / 576;
    auto set = [](int c, std::vector<float> v) {
        for (size_t i = 0; i < v.size(); ++i) PartsSize[i + 1][3][size_t(c)] = v[i];
    };
    set(0, {40, 18, 3, 6, 12, 15, 0, 0, 8, 9.5f, 1.5f});
    set(1, {44, 24, 2, 5, 9, 15, 19, 22, 8.5f, 10, 2});
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const int b2 = int(B(2, c));
        const RecordingDC d31 = Record(LaneChange3DDraw31, 0, 0, scale, c);
        const RecordingDC d32 = Record(LaneChange3DDraw32, 0, 0, scale, c);
        for (size_t poly = 0; poly < 2; ++poly) {
            const Points a = PolygonPoints(d31, poly), b = PolygonPoints(d32, poly);
            ASSERT_EQ(a.size(), 12u);
            ASSERT_EQ(b.size(), 12u);
            for (size_t i = 0; i < 12; ++i) {
                // Jr: the band's second edge starts at B(6) at 31, its turned twin at B(7) at 32.
                if (c == 1 && poly == 0 && i >= 9) continue;
                EXPECT_EQ(b[i], (POINTAPI{b2 - a[i].y, a[i].x})) << poly << " " << i;
            }
        }
        if (c == 1) {
            // At the first end the band is B(6) wide at 31 and B(7) wide at 32.
            EXPECT_EQ(PolygonPoints(d31, 0)[11].y - PolygonPoints(d31, 0)[0].y, int(B(6, 1)));
            EXPECT_EQ(PolygonPoints(d32, 0)[0].x - PolygonPoints(d32, 0)[11].x, int(B(7, 1)));
        }
        // The lane lines turn too, in the table's order for 32.
        const auto l31 = Polylines(d31), l32 = Polylines(d32);
        ASSERT_EQ(l31.size(), l32.size());
        for (size_t l = 0; l < l31.size(); ++l) {
            ASSERT_EQ(l31[l].size(), l32[l].size());
            for (size_t i = 0; i < l31[l].size(); ++i)
                EXPECT_EQ(l32[l][i], (POINTAPI{b2 - l31[l][i].y, l31[l][i].x})) << "line " << l << " " << i;
        }
    }
}

// Drawing order and colours: the band in parts colour 1, the raised lane in parts colour 2 on
// top, every outline and line in the border colour; lane lines per circuit.
TEST_F(LaneChange3D, DrawsTheBandThenTheRaisedLaneWithTheFramesPensAndBrushes) {
    for (PartDrawRoutine r : {LaneChange3DDraw31, LaneChange3DDraw32, LaneChange3DDraw33, LaneChange3DDraw34}) {
        for (int c : {0, 1}) {
            const RecordingDC dc = Record(r, 5, 5, 0.2f, c);
            const auto polys = dc.PolygonCalls();
            ASSERT_EQ(polys.size(), 2u);
            EXPECT_EQ(polys[0].points.size(), 12u);
            EXPECT_EQ(polys[1].points.size(), 12u);
            EXPECT_FALSE(polys[0].brush.hollow);
            EXPECT_EQ(polys[0].brush.color, kParts1);
            EXPECT_EQ(polys[1].brush.color, kParts2);
            for (const auto& call : dc.calls) EXPECT_EQ(call.pen.color, kBorder);
            // The band's lines come before the raised lane's polygon, the raised lane's after.
            size_t raised = 0;
            for (size_t i = 0; i < dc.calls.size(); ++i)
                if (dc.calls[i].op == RecordingDC::Op::Polygon) raised = i;
            int before = 0, after = 0;
            for (size_t i = 0; i < dc.calls.size(); ++i)
                if (dc.calls[i].op == RecordingDC::Op::LineTo) (i < raised ? before : after)++;
            EXPECT_EQ(before, (c ? 4 : 2) * 5);
            EXPECT_EQ(after, 2 * 5);
            const auto lines = Polylines(dc);
            EXPECT_EQ(lines.size(), c ? 6u : 4u);
            for (const auto& l : lines) EXPECT_EQ(l.size(), 6u);
        }
    }
}

// On a raster the raised lane covers the shifting band where they cross (the centre of the
// part), while the band shows parts colour 1 where it lies alone.
TEST_F(LaneChange3D, RaisedLaneLiesOnTopWhereTheBandsCross) {
    const float scale = 0.25f, k = 576 * scale;   // 9.6 pixels per cm
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double b1 = B(1, c), b2 = B(2, c), b3 = B(3, c), b9 = B(9, c);
        const int side = Px(b1 + b2, k) + 4;
        struct Probe {
            PartDrawRoutine r;
            // the centre of the part, and a point of the band alone (first end, across B(3)/2)
            double cx, cy, bx, by;
        };
        const Probe probes[] = {
            {LaneChange3DDraw31, b1 / 2, b2 / 2, b9 / 2, b3 / 2},
            {LaneChange3DDraw32, b2 / 2, b1 / 2, b2 - b3 / 2, b9 / 2},
            // On the diagonals the centre of the box, and (along B(9)/2, across B(3)/2).
            {LaneChange3DDraw34, S(b1 + b2) / 2, S(b1 + b2) / 2, S(b9 / 2 + b3 / 2), S(b1 - b9 / 2 + b3 / 2)},
            {LaneChange3DDraw33, S(b1 + b2) / 2, S(b1 + b2) / 2, S(b9 / 2 + b2 - b3 / 2), S(b9 / 2 + b3 / 2)},
        };
        for (const Probe& p : probes) {
            const Raster img = Render(p.r, 0, 0, scale, c, side, side);
            EXPECT_EQ(img.At(Px(p.cx, k), Px(p.cy, k)), kParts2);
            EXPECT_EQ(img.At(Px(p.bx, k), Px(p.by, k)), kParts1);
        }
    }
}

// A band whose straight ends meet at the middle with no move across has a slant of length 0:
// the bends are not cut back and the figure stays within its box.
TEST_F(LaneChange3D, SlantOfLengthZeroDrawsASoundShape) {
    for (int c : {0, 1}) {
        PartsSize[9][3][size_t(c)] = PartsSize[1][3][size_t(c)] / 2;
        PartsSize[10][3][size_t(c)] = PartsSize[1][3][size_t(c)] / 2;
        PartsSize[4][3][size_t(c)] = 0;
    }
    const float scale = 0.2f, k = 576 * scale;
    for (PartDrawRoutine r : {LaneChange3DDraw31, LaneChange3DDraw32, LaneChange3DDraw33, LaneChange3DDraw34}) {
        for (int c : {0, 1}) {
            const RecordingDC dc = Record(r, 0, 0, scale, c);
            const int side = Px(double(B(1, c)) + B(2, c), k) + 1;
            ASSERT_EQ(dc.PolygonCalls().size(), 2u);
            for (const auto& call : dc.calls) {
                for (const POINTAPI& p : call.points) {
                    EXPECT_GE(p.x, -1);
                    EXPECT_GE(p.y, -1);
                    EXPECT_LE(p.x, side);
                    EXPECT_LE(p.y, side);
                }
            }
            EXPECT_EQ(Polylines(dc).size(), c ? 6u : 4u);
        }
    }
}

}  // namespace
