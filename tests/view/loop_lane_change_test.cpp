// The loop lane change on screen: the loop pieces of the axis codes from their table, the
// band's ends and lines, the diagonal tables' corners and symmetries, the turns between the
// codes, drawing order and colours, and a slant of length 0.
#include <gtest/gtest.h>

#include <functional>

#include "lane_wave_support.h"
#include "platform/screen.h"

using namespace lanes_test;

namespace {

using Points = std::vector<POINTAPI>;

float L(int i, int c) { return PartSize(i, 4, c); }

class LoopLaneChange : public SizesFixture {};

std::vector<Points> Polygons(const RecordingDC& dc) {
    std::vector<Points> out;
    for (const auto& p : dc.PolygonCalls()) out.push_back(p.points);
    return out;
}

const PartDrawRoutine kAll[] = {LoopLaneChangeDraw41, LoopLaneChangeDraw42, LoopLaneChangeDraw43,
                                LoopLaneChangeDraw44};

// The loop entry, the loop exit and the crossing of codes 41 and 42, point by point.
TEST_F(LoopLaneChange, AxisLoopPiecesFollowTheirTable) {
    const float X = 14.5f, Y = 3.25f, scale = 0.2f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double l1 = L(1, c), l2 = L(2, c), l4 = L(4, c), l5 = L(5, c), l9 = L(9, c);
        const double near = (l1 - 2.0 * L(12, c)) / 2;   // M - L(12), from the first end
        const double H = PartSize(1, 0, c) / 4;
        const double N = c ? L(6, c) : L(4, c), C = c ? L(7, c) : L(5, c);
        for (bool alongY : {false, true}) {
            SCOPED_TRACE(alongY);
            const double a0 = alongY ? Y : X, v0 = alongY ? X : Y;
            auto P = [&](double a, double v) {
                return alongY ? POINTAPI{Px(v0 + v, k), Px(a0 + a, k)} : POINTAPI{Px(a0 + a, k), Px(v0 + v, k)};
            };
            const double mNear = near, mFar = l1 - near;
            Points entry, exit, crossing;
            std::vector<Points> lines;   // entry, exit and crossing lines in drawing order
            if (!alongY) {
                entry = {P(0, N), P(l9, N), P(mFar, N - H), P(mFar, l2 - H), P(l9, l2), P(0, l2)};
                for (double e : {c ? L(7, c) : L(5, c), c ? L(8, c) : L(6, c)})
                    lines.push_back({P(0, e), P(l9, e), P(mFar, e - H)});
                exit = {P(l1, 0), P(l1 - l9, 0), P(mNear, H), P(mNear, l5 + H), P(l1 - l9, l5), P(l1, l5)};
                for (double e : {L(3, c), L(4, c)}) lines.push_back({P(l1, e), P(l1 - l9, e), P(mNear, e + H)});
                crossing = {P(mNear, H), P(mNear, C + H), P(mFar, l2 - H), P(mFar, l4 - H)};
                for (int kk = 3; kk < (c ? 7 : 5); ++kk)
                    lines.push_back({P(mNear, L(kk, c) + H), P(mFar, L(kk + 2, c) - H)});
            } else {
                entry = {P(0, 0), P(l9, 0), P(mFar, H), P(mFar, l5 + H), P(l9, l5), P(0, l5)};
                for (double e : {L(3, c), L(4, c)}) lines.push_back({P(0, e), P(l9, e), P(mFar, e + H)});
                exit = {P(l1, l2), P(l1 - l9, l2), P(mNear, l2 - H), P(mNear, N - H), P(l1 - l9, N), P(l1, N)};
                for (double e : {L(3, c), L(4, c)})
                    lines.push_back({P(l1, l2 - e), P(l1 - l9, l2 - e), P(mNear, l2 - e - H)});
                crossing = {P(mFar, H), P(mFar, C + H), P(mNear, l2 - H), P(mNear, l4 - H)};
                for (int kk = 3; kk < (c ? 7 : 5); ++kk)
                    lines.push_back({P(mFar, C - L(kk, c) + H), P(mNear, l2 - L(kk, c) - H)});
            }
            const RecordingDC dc = Record(alongY ? LoopLaneChangeDraw42 : LoopLaneChangeDraw41, X, Y, scale, c);
            const auto polys = Polygons(dc);
            ASSERT_EQ(polys.size(), 4u);
            EXPECT_EQ(polys[1], entry);
            EXPECT_EQ(polys[2], exit);
            EXPECT_EQ(polys[3], crossing);
            const auto got = Polylines(dc);
            const size_t band = c ? 4 : 2;
            ASSERT_EQ(got.size(), band + lines.size());
            for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(got[band + i], lines[i]) << i;
        }
    }
}

// The shifting band and its lane lines: the band spans its tabulated across values at each
// end; at 41 each line joins two positions, at 42 each keeps its distance from one edge.
TEST_F(LoopLaneChange, AxisBandAndItsLaneLinesReachTheirPositions) {
    const float X = 2, Y = 6, scale = 0.25f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double l1 = L(1, c), l2 = L(2, c), l4 = L(4, c), W = c ? L(7, c) : L(5, c);
        // Code 41: across values at the first and second end.
        {
            const RecordingDC dc = Record(LoopLaneChangeDraw41, X, Y, scale, c);
            const Points band = Polygons(dc)[0];
            ASSERT_EQ(band.size(), 12u);
            EXPECT_EQ(band[0], (POINTAPI{Px(X, k), Px(Y, k)}));
            EXPECT_EQ(band[5], (POINTAPI{Px(X + l1, k), Px(Y + l4, k)}));
            EXPECT_EQ(band[6], (POINTAPI{Px(X + l1, k), Px(Y + l2, k)}));
            EXPECT_EQ(band[11], (POINTAPI{Px(X, k), Px(Y + W, k)}));
            const auto lines = Polylines(dc);
            for (int i = 0; i < (c ? 4 : 2); ++i) {
                ASSERT_EQ(lines[size_t(i)].size(), 6u);
                EXPECT_EQ(lines[size_t(i)].front(), (POINTAPI{Px(X, k), Px(Y + L(3 + i, c), k)}));
                EXPECT_EQ(lines[size_t(i)].back(), (POINTAPI{Px(X + l1, k), Px(Y + L(5 + i, c), k)}));
            }
        }
        // Code 42: the first edge from L(2) to W, the second from L(4) to 0; line k from
        // L(2) - L(k) to W - L(k).
        {
            const RecordingDC dc = Record(LoopLaneChangeDraw42, X, Y, scale, c);
            const Points band = Polygons(dc)[0];
            EXPECT_EQ(band[0], (POINTAPI{Px(X + l2, k), Px(Y, k)}));
            EXPECT_EQ(band[5], (POINTAPI{Px(X + W, k), Px(Y + l1, k)}));
            EXPECT_EQ(band[6], (POINTAPI{Px(X, k), Px(Y + l1, k)}));
            EXPECT_EQ(band[11], (POINTAPI{Px(X + l4, k), Px(Y, k)}));
            const auto lines = Polylines(dc);
            for (int i = 0; i < (c ? 4 : 2); ++i) {
                const double lk = L(3 + i, c);
                EXPECT_EQ(lines[size_t(i)].front(), (POINTAPI{Px(X + l2 - lk, k), Px(Y, k)}));
                EXPECT_EQ(lines[size_t(i)].back(), (POINTAPI{Px(X + W - lk, k), Px(Y + l1, k)}));
            }
        }
    }
}

// At code 42 everything at along M - L(12) lies on one pixel row, also with unequal twips.
TEST_F(LoopLaneChange, Code42KeepsTheCrossingsNearSideOnOneRow) {
    ScreenTwipsX = 12;
    ScreenTwipsY = 15;
    for (int c : {0, 1}) {
        const float Y = 7.3f, scale = 0.33f, k = 576 * scale;
        const int row = Px(Y + (double(L(1, c)) - 2.0 * L(12, c)) / 2, k);
        const RecordingDC dc = Record(LoopLaneChangeDraw42, 4.1f, Y, scale, c);
        const auto polys = Polygons(dc);
        EXPECT_EQ(polys[2][2].y, row);
        EXPECT_EQ(polys[2][3].y, row);
        EXPECT_EQ(polys[3][2].y, row);
        EXPECT_EQ(polys[3][3].y, row);
        const auto lines = Polylines(dc);
        const size_t band = c ? 4 : 2;
        for (size_t i = band + 2; i < band + 4; ++i) EXPECT_EQ(lines[i].back().y, row);
        for (size_t i = band + 4; i < lines.size(); ++i) EXPECT_EQ(lines[i].back().y, row);
    }
}

// With symmetric lane lines the polygons of 42 are those of 41 turned a quarter clockwise.
TEST_F(LoopLaneChange, Code42PolygonsAreCode41TurnedAQuarterWhenSymmetric) {
    const float scale = 15.0f / 576;   // one pixel per centimetre
    auto set = [](int c, std::vector<float> v) {
        for (size_t i = 0; i < v.size(); ++i) PartsSize[i + 1][4][size_t(c)] = v[i];
    };
    set(0, {50, 18, 3, 6, 12, 15, 0, 0, 9, 0, 1.5f, 6.5f});
    set(1, {56, 24, 2, 5, 9, 15, 19, 22, 10, 0, 1.25f, 7.5f});
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const int l2 = int(L(2, c));
        const auto p41 = Polygons(Record(LoopLaneChangeDraw41, 0, 0, scale, c));
        const auto p42 = Polygons(Record(LoopLaneChangeDraw42, 0, 0, scale, c));
        ASSERT_EQ(p41.size(), 4u);
        ASSERT_EQ(p42.size(), 4u);
        // Each polygon turned, as a point set (the turn may start it at another corner).
        for (size_t n = 0; n < 4; ++n) {
            std::vector<std::pair<int, int>> a, b;
            for (const POINTAPI& p : p41[n]) a.push_back({l2 - p.y, p.x});
            for (const POINTAPI& p : p42[n]) b.push_back({p.x, p.y});
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << n;
        }
    }
}

// Every point of the diagonal tables, on the distinct-entry sizes of both circuits.
TEST_F(LoopLaneChange, DiagonalCodesDrawTheirTables) {
    const float X = 6.5f, Y = 2.25f, scale = 0.3f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        auto l = [&](int i) { return S(L(i, c)); };
        const float H = PartSize(1, 0, c) / 4;
        const float w = c ? L(7, c) : L(5, c);
        const double W = S(w), N = c ? l(6) : l(4), h = S(H);
        auto br = [](double v) { return double(float(S(float(v)))); };
        const double mm = br((double(L(1, c)) - 2.0 * L(12, c)) / 2);
        const double l2h = br(double(L(2, c)) - H), wmh = br(double(w) - H), wph = br(double(w) + H);
        const double l5mh = br(double(L(5, c)) - H), l5ph = br(double(L(5, c)) + H);
        const double run = double(L(1, c)) - 2.0 * L(9, c);
        const double T = std::sqrt(run * run + double(L(4, c)) * L(4, c));
        const float ta = float(run * L(11, c) / T), tc = float(L(4, c) * L(11, c) / T);
        const double tmc = float(S(ta) - S(tc)), tpc = float(S(ta) + S(tc));
        auto P = [&](double dx, double dy) { return POINTAPI{Px(X + dx, k), Px(Y + dy, k)}; };

        const Points band43 = {
            P(l(2), 0), P(l(2) + l(9) - l(11), l(9) - l(11)), P(l(2) + l(9) + tmc, l(9) + tpc),
            P(l(1) + W - l(9) - tmc, l(1) + l(2) - W - l(9) - tpc),
            P(l(1) + W - l(9) + l(11), l(1) + l(2) - W - l(9) + l(11)), P(l(1) + W, l(1) + l(2) - W),
            P(l(1), l(1) + l(2)), P(l(1) - l(9) + l(11), l(1) + l(2) - l(9) + l(11)),
            P(l(1) - l(9) - tmc, l(1) + l(2) - l(9) - tpc), P(l(4) + l(9) + tmc, N + l(9) + tpc),
            P(l(4) + l(9) - l(11), N + l(9) - l(11)), P(l(4), N)};
        const Points entry43 = {P(0, l(2)), P(l(9), l(2) + l(9)),
                                P(l(1) + l(2) - mm - l2h, l(1) + l(2) - mm - h),
                                P(l(1) + l(2) - mm - wmh, l(1) + l(2) - mm - l5ph), P(l(4) + l(9), N + l(9)),
                                P(l(4), N)};
        const Points exit43 = {P(l(1) + l(2), l(1)), P(l(1) + l(2) - l(9), l(1) - l(9)), P(mm + l2h, mm + h),
                               P(mm + wmh, mm + l5ph), P(l(1) + l(2) - l(5) - l(9), l(1) + l(5) - l(9)),
                               P(l(1) + l(2) - l(5), l(1) + l(5))};
        const Points crossing43 = {P(mm + l2h, mm + h), P(mm + l5mh, mm + wph),
                                   P(l(1) + l(2) - mm - l2h, l(1) + l(2) - mm - h),
                                   P(l(1) + l(2) - mm - l5mh, l(1) + l(2) - mm - wph)};
        const Points band44 = {
            P(l(1) + l(4), l(4)), P(l(1) + l(4) - l(9) + l(11), l(4) + l(9) - l(11)),
            P(l(1) + l(4) - l(9) - tpc, l(4) + l(9) + tmc), P(l(9) + tpc, l(1) - l(9) - tmc),
            P(l(9) - l(11), l(1) - l(9) + l(11)), P(0, l(1)), P(W, l(1) + W),
            P(W + l(9) - l(11), l(1) + W - l(9) + l(11)), P(W + l(9) + tpc, l(1) + W - l(9) - tmc),
            P(l(1) + l(2) - l(9) - tpc, l(2) + l(9) + tmc), P(l(1) + l(2) - l(9) + l(11), l(2) + l(9) - l(11)),
            P(l(1) + l(2), l(2))};
        const Points exit44 = {P(l(1), 0), P(l(1) - l(9), l(9)), P(mm + h, l(1) - mm + h),
                               P(mm + l5ph, l(1) - mm + l5ph), P(l(1) + l(5) - l(9), l(5) + l(9)),
                               P(l(1) + l(5), l(5))};
        const Points entry44 = {P(N, l(1) + N), P(N + l(9), l(1) + N - l(9)),
                                P(l(1) + l(2) - mm - l5ph, l(2) + mm - l5ph), P(l(1) + l(2) - mm - h, l(2) + mm - h),
                                P(l(2) + l(9), l(1) + l(2) - l(9)), P(l(2), l(1) + l(2))};
        const Points crossing44 = {P(mm + h, l(1) - mm + h), P(l(1) + l(2) - mm - wph, l(2) + mm - wph),
                                   P(l(1) + l(2) - mm - h, l(2) + mm - h), P(mm + wph, l(1) - mm + wph)};

        const RecordingDC d43 = Record(LoopLaneChangeDraw43, X, Y, scale, c);
        const RecordingDC d44 = Record(LoopLaneChangeDraw44, X, Y, scale, c);
        const auto p43 = Polygons(d43), p44 = Polygons(d44);
        ASSERT_EQ(p43.size(), 4u);
        ASSERT_EQ(p44.size(), 4u);
        EXPECT_EQ(p43[0], band43);
        EXPECT_EQ(p43[1], entry43);
        EXPECT_EQ(p43[2], exit43);
        EXPECT_EQ(p43[3], crossing43);
        EXPECT_EQ(p44[0], band44);
        EXPECT_EQ(p44[1], exit44);
        EXPECT_EQ(p44[2], entry44);
        EXPECT_EQ(p44[3], crossing44);

        // The band's lane lines: at 43 the first edge moved across by L(j) in centimetres, at 44
        // from across L(j + 2) at the second end to L(j) at the first.
        const auto lines43 = Polylines(d43), lines44 = Polylines(d44);
        for (int j = 3; j < (c ? 7 : 5); ++j) {
            const double lj = l(j), lj2 = l(j + 2);
            const Points want43 = {P(l(2) - lj, 0 + lj), P(l(2) + l(9) - l(11) - lj, l(9) - l(11) + lj),
                                   P(l(2) + l(9) + tmc - lj, l(9) + tpc + lj),
                                   P(l(1) + W - l(9) - tmc - lj, l(1) + l(2) - W - l(9) - tpc + lj),
                                   P(l(1) + W - l(9) + l(11) - lj, l(1) + l(2) - W - l(9) + l(11) + lj),
                                   P(l(1) + W - lj, l(1) + l(2) - W + lj)};
            const Points want44 = {P(l(1) + lj2, lj2), P(l(1) + lj2 - l(9) + l(11), lj2 + l(9) - l(11)),
                                   P(l(1) + lj2 - l(9) - tpc, lj2 + l(9) + tmc),
                                   P(lj + l(9) + tpc, l(1) + lj - l(9) - tmc),
                                   P(lj + l(9) - l(11), l(1) + lj - l(9) + l(11)), P(lj, l(1) + lj)};
            EXPECT_EQ(lines43[size_t(j - 3)], want43) << j;
            EXPECT_EQ(lines44[size_t(j - 3)], want44) << j;
        }
    }
}

// The diagonal codes reach the corners of their square box and keep the symmetries of their
// tables: at 43 the entry and the exit are point-symmetric about the box's centre, and on Oval
// the crossing's corners are the loop pieces' inner corners.
TEST_F(LoopLaneChange, DiagonalTablesKeepTheirCornersAndSymmetries) {
    const float X = 8, Y = 11, scale = 0.2f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double l1 = L(1, c), l2 = L(2, c);
        const auto p43 = Polygons(Record(LoopLaneChangeDraw43, X, Y, scale, c));
        const auto p44 = Polygons(Record(LoopLaneChangeDraw44, X, Y, scale, c));
        ASSERT_EQ(p43.size(), 4u);
        ASSERT_EQ(p44.size(), 4u);
        // Code 43: the first end from (X + L(2)/sqrt 2, Y) to (X, Y + L(2)/sqrt 2).
        EXPECT_EQ(p43[0][0], (POINTAPI{Px(X + S(l2), k), Px(Y, k)}));
        EXPECT_EQ(p43[1][0], (POINTAPI{Px(X, k), Px(Y + S(l2), k)}));
        EXPECT_EQ(p43[0][6], (POINTAPI{Px(X + S(l1), k), Px(Y + S(l1) + S(l2), k)}));
        EXPECT_EQ(p43[2][0], (POINTAPI{Px(X + S(l1) + S(l2), k), Px(Y + S(l1), k)}));
        // Code 44: the first end from (X, Y + L(1)/sqrt 2) to (X + L(2)/sqrt 2, Y + (L(1) + L(2))/sqrt 2).
        EXPECT_EQ(p44[0][5], (POINTAPI{Px(X, k), Px(Y + S(l1), k)}));
        EXPECT_EQ(p44[2][5], (POINTAPI{Px(X + S(l2), k), Px(Y + S(l1) + S(l2), k)}));
        EXPECT_EQ(p44[1][0], (POINTAPI{Px(X + S(l1), k), Px(Y, k)}));
        EXPECT_EQ(p44[0][11], (POINTAPI{Px(X + S(l1) + S(l2), k), Px(Y + S(l2), k)}));

        // 43: entry point i and exit point i add up to L(1) + L(2) in both offsets.
        const double sumX = 2 * X * k / 15 + (S(l1) + S(l2)) * k / 15, sumY = 2 * Y * k / 15 + (S(l1) + S(l2)) * k / 15;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(p43[1][i].x + p43[2][i].x, sumX, 1.0) << i;
            EXPECT_NEAR(p43[1][i].y + p43[2][i].y, sumY, 1.0) << i;
        }
        if (c == 0) {
            EXPECT_EQ(p43[3][0], p43[2][2]);
            EXPECT_EQ(p43[3][1], p43[2][3]);
            EXPECT_EQ(p43[3][2], p43[1][2]);
            EXPECT_EQ(p43[3][3], p43[1][3]);
            // 44 draws the exit before the entry.
            EXPECT_EQ(p44[3][0], p44[1][2]);
            EXPECT_EQ(p44[3][1], p44[2][2]);
            EXPECT_EQ(p44[3][2], p44[2][3]);
            EXPECT_EQ(p44[3][3], p44[1][3]);
        } else {
            EXPECT_NE(p43[3][1], p43[2][3]);
            EXPECT_NE(p44[3][1], p44[2][2]);
        }
    }
}

// Measured in its own frame, a diagonal figure is the code 41 figure turned an eighth:
// code 44 counter-clockwise when the lane lines are symmetric, code 43 clockwise when also
// L(4) = L(5) = L(2)/2 (Oval).
TEST_F(LoopLaneChange, DiagonalPolygonsAreCode41TurnedAnEighth) {
    const float scale = 60.0f / 576;   // four pixels per centimetre
    const double ppc = 4;
    // Oval: L(3) + L(6) = L(4) + L(5) = L(2), and L(4) = L(5) = L(2)/2.
    auto set = [](int c, std::vector<float> v) {
        for (size_t i = 0; i < v.size(); ++i) PartsSize[i + 1][4][size_t(c)] = v[i];
    };
    set(0, {50, 18, 3, 9, 9, 15, 0, 0, 9, 0, 1.5f, 6.5f});
    set(1, {56, 24, 2, 5, 9, 15, 19, 22, 10, 0, 1.25f, 7.5f});
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double l1 = L(1, c), l2 = L(2, c);
        const auto p41 = Polygons(Record(LoopLaneChangeDraw41, 0, 0, scale, c));
        struct Turn {
            PartDrawRoutine r;
            std::function<std::pair<double, double>(double, double)> map;   // (a, v) -> (x, y) cm
        };
        std::vector<Turn> turns = {
            {LoopLaneChangeDraw44, [&](double a, double v) { return std::pair{(a + v) / std::sqrt(2.0), (l1 - a + v) / std::sqrt(2.0)}; }}};
        if (c == 0)
            turns.push_back({LoopLaneChangeDraw43, [&](double a, double v) {
                                 return std::pair{(l2 + a - v) / std::sqrt(2.0), (a + v) / std::sqrt(2.0)};
                             }});
        for (const Turn& t : turns) {
            const auto pd = Polygons(Record(t.r, 0, 0, scale, c));
            ASSERT_EQ(pd.size(), 4u);
            // Every point of each diagonal polygon lies within a pixel and a half of a turned
            // point of the matching code 41 polygon (the exit and the entry in either order).
            for (size_t n = 0; n < 4; ++n) {
                for (const POINTAPI& q : pd[n]) {
                    double best = 1e9;
                    for (size_t m = 0; m < 4; ++m) {
                        if ((n == 0 || n == 3) && m != n) continue;
                        if ((n == 1 || n == 2) && (m == 0 || m == 3)) continue;
                        for (const POINTAPI& p : p41[m]) {
                            const auto [x, y] = t.map(p.x / ppc, p.y / ppc);
                            best = std::min(best, std::hypot(q.x - x * ppc, q.y - y * ppc));
                        }
                    }
                    EXPECT_LT(best, 1.5) << n << " (" << q.x << ", " << q.y << ")";
                }
            }
        }
    }
}

// The lines of the loop pieces are the pieces' own pixels moved across by L(j); the band's
// lines at 43 keep the distance L(j) from its first edge.
TEST_F(LoopLaneChange, DiagonalLinesFollowTheirPiecesAtAConstantDistance) {
    const float X = 3, Y = 4, scale = 0.25f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const size_t band = c ? 4 : 2;
        for (bool code44 : {false, true}) {
            const RecordingDC dc = Record(code44 ? LoopLaneChangeDraw44 : LoopLaneChangeDraw43, X, Y, scale, c);
            const auto polys = Polygons(dc);
            const auto lines = Polylines(dc);
            ASSERT_EQ(lines.size(), c ? 12u : 8u);
            auto moved = [&](POINTAPI p, int j) {
                const double d = S(L(j, c)) * k / 15;
                return POINTAPI{int(std::nearbyint(p.x + (code44 ? d : -d))), int(std::nearbyint(p.y + d))};
            };
            // First piece (43: entry, points 3, 4, 5; 44: exit, points 0, 1, 2), second piece
            // (points 0, 1, 2 at both codes), then the crossing from point 0 to point 3 (43) or 1 (44).
            const std::vector<size_t> firstPts = code44 ? std::vector<size_t>{0, 1, 2} : std::vector<size_t>{3, 4, 5};
            for (int j : {3, 4}) {
                const Points& line = lines[band + size_t(j - 3)];
                ASSERT_EQ(line.size(), 3u);
                for (size_t i = 0; i < 3; ++i) EXPECT_EQ(line[i], moved(polys[1][firstPts[i]], j));
                const Points& line2 = lines[band + 2 + size_t(j - 3)];
                for (size_t i = 0; i < 3; ++i) EXPECT_EQ(line2[i], moved(polys[2][i], j));
            }
            for (size_t i = 0; i < band; ++i) {
                const Points& line = lines[band + 4 + i];
                ASSERT_EQ(line.size(), 2u);
                EXPECT_EQ(line[0], moved(polys[3][0], int(3 + i)));
                EXPECT_EQ(line[1], moved(polys[3][code44 ? 1 : 3], int(3 + i)));
            }
            if (!code44) {
                for (size_t j = 0; j < band; ++j)
                    for (size_t i = 0; i < 6; ++i) {
                        const POINTAPI want = moved(polys[0][i], int(3 + j));
                        EXPECT_NEAR(lines[j][i].x, want.x, 1) << j << " " << i;
                        EXPECT_NEAR(lines[j][i].y, want.y, 1) << j << " " << i;
                    }
            } else {
                // At 44 line j runs from across L(j + 2) at the second end to L(j) at the first.
                for (size_t j = 0; j < band; ++j) {
                    const double lj = L(int(3 + j), c), lj2 = L(int(5 + j), c), l1 = L(1, c);
                    EXPECT_EQ(lines[j].front(), (POINTAPI{Px(X + S(l1) + S(lj2), k), Px(Y + S(lj2), k)}));
                    EXPECT_EQ(lines[j].back(), (POINTAPI{Px(X + S(lj), k), Px(Y + S(l1) + S(lj), k)}));
                }
            }
        }
    }
}

// Order, colours and counts: the band, the loop entry and the loop exit in parts colour 1,
// the crossing in parts colour 2 last; eight lane lines on Oval, twelve on Jr.
TEST_F(LoopLaneChange, DrawsFourPiecesWithTheirLaneLines) {
    for (PartDrawRoutine r : kAll) {
        for (int c : {0, 1}) {
            const RecordingDC dc = Record(r, 5, 5, 0.2f, c);
            const auto polys = dc.PolygonCalls();
            ASSERT_EQ(polys.size(), 4u);
            const size_t sizes[] = {12, 6, 6, 4};
            const Color brushes[] = {kParts1, kParts1, kParts1, kParts2};
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(polys[i].points.size(), sizes[i]);
                EXPECT_EQ(polys[i].brush.color, brushes[i]);
                EXPECT_FALSE(polys[i].brush.hollow);
            }
            for (const auto& call : dc.calls) EXPECT_EQ(call.pen.color, kBorder);
            const auto lines = Polylines(dc);
            std::vector<size_t> counts;
            for (const auto& l : lines) counts.push_back(l.size());
            const std::vector<size_t> want = c ? std::vector<size_t>{6, 6, 6, 6, 3, 3, 3, 3, 2, 2, 2, 2}
                                               : std::vector<size_t>{6, 6, 3, 3, 3, 3, 2, 2};
            EXPECT_EQ(counts, want);
        }
    }
}

// On a raster the crossing lies on top of everything at the middle of the part, and the loop
// entry hides the band's lane line where it lies over it.
TEST_F(LoopLaneChange, CrossingAndLoopPiecesLieOnTop) {
    const float scale = 0.25f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double l1 = L(1, c), l2 = L(2, c), l9 = L(9, c);
        const int side = Px(l1 + l2, k) + 4;
        // The crossing's centre is the middle of the part at every code.
        const std::pair<PartDrawRoutine, std::pair<double, double>> middles[] = {
            {LoopLaneChangeDraw41, {l1 / 2, l2 / 2}},
            {LoopLaneChangeDraw42, {l2 / 2, l1 / 2}},
            {LoopLaneChangeDraw43, {S(l1 + l2) / 2, S(l1 + l2) / 2}},
            {LoopLaneChangeDraw44, {S(l1 + l2) / 2, S(l1 + l2) / 2}},
        };
        for (const auto& [r, at] : middles) {
            const Raster img = Render(r, 0, 0, scale, c, side, side);
            EXPECT_EQ(img.At(Px(at.first, k), Px(at.second, k)), kParts2);
        }
        // Code 41: halfway between the band's straight end and the crossing, the band's line
        // that starts where the loop entry starts (L(4) on Oval, L(6) on Jr) runs under the
        // entry.
        const int j = c ? 6 : 4;
        const double nearSide = (l1 - 2.0 * L(12, c)) / 2;
        const double a = (l9 + nearSide) / 2;
        const double v = L(j, c) + (double(L(j + 2, c)) - L(j, c)) * (a - l9) / (l1 - 2 * l9);
        const Raster img = Render(LoopLaneChangeDraw41, 0, 0, scale, c, side, side);
        EXPECT_EQ(img.At(Px(a, k), Px(v, k)), kParts1);
        // That point does lie on the band's line: its slant passes within a pixel of it.
        const Points line = Polylines(Record(LoopLaneChangeDraw41, 0, 0, scale, c))[size_t(j - 3)];
        const POINTAPI p = line[2], q = line[3];
        const double lineY = p.y + double(q.y - p.y) * (Px(a, k) - p.x) / (q.x - p.x);
        EXPECT_NEAR(lineY, Px(v, k), 1.0);
    }
}

// A band whose straight ends meet with no move across has a slant of length 0: drawn without
// cutting the bends, every point within the part's box.
TEST_F(LoopLaneChange, SlantOfLengthZeroDrawsASoundShape) {
    for (int c : {0, 1}) {
        PartsSize[9][4][size_t(c)] = PartsSize[1][4][size_t(c)] / 2;
        PartsSize[4][4][size_t(c)] = 0;
    }
    const float scale = 0.2f, k = 576 * scale;
    for (PartDrawRoutine r : kAll) {
        for (int c : {0, 1}) {
            const RecordingDC dc = Record(r, 0, 0, scale, c);
            const int side = Px(double(L(1, c)) + L(2, c), k) + 2;
            EXPECT_EQ(dc.PolygonCalls().size(), 4u);
            EXPECT_TRUE(AllFinite(dc, side));
        }
    }
}

}  // namespace
