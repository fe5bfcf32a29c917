// The waves on screen: the worked examples along the axes and on the diagonals, the opposite
// swing as a reflection, the exchange of X and Y, the lane lines per circuit, and a swing of 0.
#include <gtest/gtest.h>

#include "lane_wave_support.h"
#include "platform/screen.h"

using namespace lanes_test;

namespace {

using Points = std::vector<POINTAPI>;

float Wv(int i, int c) { return PartSize(i, 5, c); }

class Waves : public SizesFixture {};

// The example sizes (swing 5, length 60, width 30, first lane line 3) are the fixture's Oval row.
constexpr float kX = 100, kY = 100, kScale = 0.1f;

Points Band(const RecordingDC& dc) {
    const auto polys = dc.PolygonCalls();
    EXPECT_EQ(polys.size(), 1u);
    return polys.empty() ? Points{} : polys[0].points;
}

TEST_F(Waves, Code51DrawsTheWorkedBandAndLaneLine) {
    const Points edgeA = {{384, 384}, {403, 385}, {422, 388}, {432, 391}, {442, 394}, {451, 397},
                          {461, 399}, {480, 402}, {499, 403}, {518, 402}, {538, 399}, {547, 397},
                          {557, 394}, {566, 391}, {576, 388}, {595, 385}, {614, 384}};
    const Points edgeBBack = {{614, 499}, {595, 500}, {576, 503}, {566, 506}, {557, 509}, {547, 512},
                              {538, 514}, {518, 517}, {499, 518}, {480, 517}, {461, 514}, {451, 512},
                              {442, 509}, {432, 506}, {422, 503}, {403, 500}, {384, 499}};
    const Points lane3 = {{384, 396}, {403, 397}, {422, 400}, {432, 402}, {442, 405}, {451, 408},
                          {461, 411}, {480, 414}, {499, 415}, {518, 414}, {538, 411}, {547, 408},
                          {557, 405}, {566, 402}, {576, 400}, {595, 397}, {614, 396}};
    Points band = edgeA;
    band.insert(band.end(), edgeBBack.begin(), edgeBBack.end());

    const RecordingDC d51 = Record(WaveDraw51, kX, kY, kScale, 0);
    EXPECT_EQ(Band(d51), band);
    const auto lines51 = Polylines(d51);
    ASSERT_EQ(lines51.size(), 4u);
    EXPECT_EQ(lines51[0], lane3);

    // Code 52 gives the same pairs with x and y exchanged.
    auto swap = [](Points p) {
        for (POINTAPI& q : p) std::swap(q.x, q.y);
        return p;
    };
    const RecordingDC d52 = Record(WaveDraw52, kX, kY, kScale, 0);
    EXPECT_EQ(Band(d52), swap(band));
    EXPECT_EQ(Polylines(d52)[0], swap(lane3));
}

TEST_F(Waves, DiagonalCodesDrawTheWorkedVertices) {
    struct Case {
        PartDrawRoutine r;
        int code;
        Points entries;   // PartPoints 0, 8, 16, 17, 25, 33
    };
    const Case cases[] = {
        {WaveDraw53, 53, {{465, 384}, {533, 479}, {628, 547}, {547, 628}, {452, 560}, {384, 465}}},
        {WaveDraw54, 54, {{384, 547}, {479, 479}, {547, 384}, {628, 466}, {560, 560}, {465, 628}}},
        {WaveDraw57, 57, {{466, 384}, {560, 452}, {628, 546}, {547, 628}, {479, 533}, {384, 465}}},
        {WaveDraw58, 58, {{384, 547}, {452, 452}, {546, 384}, {628, 466}, {533, 533}, {465, 628}}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.code);
        const Points band = Band(Record(cs.r, kX, kY, kScale, 0));
        ASSERT_EQ(band.size(), 34u);
        const Points got = {band[0], band[8], band[16], band[17], band[25], band[33]};
        EXPECT_EQ(got, cs.entries);
    }
}

// The pixel profile of the example, read back from the diagonal figure: edge A of 53 runs from
// its origin by (U c - V s, U s + V c) with the profile U, V.
TEST_F(Waves, DiagonalProfileIsRoundedOnceBeforeTheOriginIsAdded) {
    const int U[17] = {0, 19, 38, 48, 58, 67, 77, 96, 115, 134, 154, 163, 173, 182, 192, 211, 230};
    const int Vh[17] = {0, 1, 4, 7, 10, 13, 15, 18, 19, 18, 15, 13, 10, 7, 4, 1, 0};
    const int Vg[17] = {19, 18, 15, 13, 10, 7, 4, 1, 0, 1, 4, 7, 10, 13, 15, 18, 19};
    const float k = 576 * kScale;
    const double c = float(std::sqrt(0.5));
    struct Case {
        PartDrawRoutine r;
        double ox, oy, s;
        const int* V;
    };
    const double dW = S(30), dL = S(60), dA = S(5);
    const Case cases[] = {
        {WaveDraw53, kX + dW, kY, c, Vh},
        {WaveDraw54, kX, kY + dL, -c, Vh},
        {WaveDraw57, kX + dW + dA, kY - dA, c, Vg},
        {WaveDraw58, kX - dA, kY + dL - dA, -c, Vg},
    };
    for (const Case& cs : cases) {
        const Points band = Band(Record(cs.r, kX, kY, kScale, 0));
        ASSERT_EQ(band.size(), 34u);
        for (int i = 0; i < 17; ++i) {
            const POINTAPI want{int(std::nearbyint(cs.ox * k / 15 + (U[i] * c - cs.V[i] * cs.s))),
                                int(std::nearbyint(cs.oy * k / 15 + (U[i] * cs.s + cs.V[i] * c)))};
            EXPECT_EQ(band[size_t(i)], want) << i;
        }
    }
}

// Oval draws four lane lines, Jr six (entries 7 and 8 last); all through the 17 samples, in the
// border colour, with no parts colour 2 anywhere.
TEST_F(Waves, LaneLinesPerCircuitAndColours) {
    const PartDrawRoutine all[] = {WaveDraw51, WaveDraw52, WaveDraw53, WaveDraw54,
                                   WaveDraw55, WaveDraw56, WaveDraw57, WaveDraw58};
    for (PartDrawRoutine r : all) {
        for (int c : {0, 1}) {
            const RecordingDC dc = Record(r, 10, 20, 0.2f, c);
            const auto polys = dc.PolygonCalls();
            ASSERT_EQ(polys.size(), 1u);
            EXPECT_EQ(polys[0].points.size(), 34u);
            EXPECT_EQ(polys[0].brush.color, kParts1);
            for (const auto& call : dc.calls) {
                EXPECT_EQ(call.pen.color, kBorder);
                EXPECT_NE(call.brush.color, kParts2);
            }
            const auto lines = Polylines(dc);
            ASSERT_EQ(lines.size(), c ? 6u : 4u);
            for (const auto& l : lines) EXPECT_EQ(l.size(), 17u);
        }
    }
    // The Jr lines of code 51 start at their offsets from edge A, 7 and 8 after the first four.
    const float k = 576 * 0.2f;
    const auto jr = Polylines(Record(WaveDraw51, 10, 20, 0.2f, 1));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(jr[size_t(i)][0], (POINTAPI{Px(10, k), Px(20.0 + Wv(3 + i, 1), k)}));
}

// Codes 55 and 56: the band's ends lie the swing away from the anchor's edge and its middle on
// that edge; the outline of 55 is that of 51 reflected across the band's middle, edges A and B
// exchanged, and each lane line is reflected in its own middle line.
TEST_F(Waves, OppositeSwingIsTheReflectionOf51) {
    const float X = 33.5f, Y = 21.25f, scale = 0.3f, k = 576 * scale;
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const double A = Wv(0, c), L = Wv(1, c), W = Wv(2, c);
        const RecordingDC d51 = Record(WaveDraw51, X, Y, scale, c);
        const RecordingDC d55 = Record(WaveDraw55, X, Y, scale, c);
        const Points b51 = Band(d51), b55 = Band(d55);
        ASSERT_EQ(b55.size(), 34u);
        EXPECT_EQ(b55[0], (POINTAPI{Px(X, k), Px(Y + A, k)}));
        EXPECT_EQ(b55[8].y, Px(Y, k));
        EXPECT_EQ(b55[16], (POINTAPI{Px(X + L, k), Px(Y + A, k)}));
        const double mirror = (2.0 * Y + A + W) * k / 15;
        for (int i = 0; i < 34; ++i) {
            EXPECT_EQ(b55[size_t(i)].x, b51[size_t(33 - i)].x) << i;
            EXPECT_NEAR(b55[size_t(i)].y, mirror - b51[size_t(33 - i)].y, 1.0) << i;
        }
        const auto l51 = Polylines(d51), l55 = Polylines(d55);
        ASSERT_EQ(l51.size(), l55.size());
        for (size_t n = 0; n < l51.size(); ++n) {
            const double own = (2.0 * (Y + Wv(int(3 + n), c)) + A) * k / 15;
            for (size_t i = 0; i < 17; ++i) {
                EXPECT_EQ(l55[n][i].x, l51[n][i].x);
                EXPECT_NEAR(l55[n][i].y, own - l51[n][i].y, 1.0) << n << " " << i;
            }
            EXPECT_EQ(l55[n][0].y, Px(Y + Wv(int(3 + n), c) + A, k));
            EXPECT_EQ(l55[n][8].y, Px(Y + Wv(int(3 + n), c), k));
        }
    }
}

// The two opposite-swing vertices worked out in full: code 55 edge B sample 1 and code 56
// edge A sample 5, summed from the anchor in the stated order.
TEST_F(Waves, OppositeSwingWorkedVertices) {
    const float X = 41.25f, Y = 18.5f, scale = 0.27f, k = 576 * scale;
    for (int c : {0, 1}) {
        const float A = Wv(0, c), L = Wv(1, c), W = Wv(2, c);
        const float R = float(((double(L) / 4) * (double(L) / 4) + (double(A) / 2) * (double(A) / 2)) / A);
        const float d1 = float(double(L) / 12), d5 = float(double(L) * 5 / 24);
        auto root = [&](float d) { return std::sqrt(double(R) * R - double(d) * d); };
        const Points b55 = Band(Record(WaveDraw55, X, Y, scale, c));
        const Points b56 = Band(Record(WaveDraw56, X, Y, scale, c));
        EXPECT_EQ(b55[32], (POINTAPI{Px(double(X) + d1, k), Px(double(Y) + W + A - R + root(d1), k)}));
        EXPECT_EQ(b56[5], (POINTAPI{Px(double(X) + R - root(d5), k), Px(double(Y) + L * (7.0 / 24), k)}));
    }
}

// With equal twips per pixel and the anchor's coordinates exchanged, 52 and 56 are 51 and 55
// with x and y exchanged, pixel for pixel.
TEST_F(Waves, AlongYIsAlongXWithTheAxesExchanged) {
    const float X = 17.75f, Y = 42.5f, scale = 0.35f;
    const std::pair<PartDrawRoutine, PartDrawRoutine> pairs[] = {{WaveDraw51, WaveDraw52},
                                                                 {WaveDraw55, WaveDraw56}};
    for (const auto& [alongX, alongY] : pairs) {
        for (int c : {0, 1}) {
            const RecordingDC a = Record(alongX, Y, X, scale, c);
            const RecordingDC b = Record(alongY, X, Y, scale, c);
            ASSERT_EQ(a.calls.size(), b.calls.size());
            for (size_t i = 0; i < a.calls.size(); ++i) {
                ASSERT_EQ(a.calls[i].points.size(), b.calls[i].points.size());
                for (size_t j = 0; j < a.calls[i].points.size(); ++j) {
                    EXPECT_EQ(a.calls[i].points[j].x, b.calls[i].points[j].y);
                    EXPECT_EQ(a.calls[i].points[j].y, b.calls[i].points[j].x);
                }
            }
        }
    }
}

// 53 and 57 (and 54 and 58) share their end vertices to within a pixel; their middles lie
// twice the swing apart across the axis, 57 and 58 standing out away from edge B.
TEST_F(Waves, OppositeDiagonalSwingKeepsTheEndsAndFlipsTheMiddle) {
    const float X = 12, Y = 30, scale = 0.3f, k = 576 * scale;
    for (int c : {0, 1}) {
        const double twice = 2 * Wv(0, c) * k / 15 * std::sqrt(0.5);
        // Across toward edge B: down-left at 53/57, down-right at 54/58.
        const std::tuple<PartDrawRoutine, PartDrawRoutine, double> pairs[] = {
            {WaveDraw53, WaveDraw57, -1.0}, {WaveDraw54, WaveDraw58, 1.0}};
        for (const auto& [toward, away, acrossX] : pairs) {
            const RecordingDC a = Record(toward, X, Y, scale, c);
            const RecordingDC b = Record(away, X, Y, scale, c);
            const Points pa = Band(a), pb = Band(b);
            for (int i : {0, 16, 17, 33}) {
                EXPECT_NEAR(pa[size_t(i)].x, pb[size_t(i)].x, 1);
                EXPECT_NEAR(pa[size_t(i)].y, pb[size_t(i)].y, 1);
            }
            for (int i : {8, 25}) {
                EXPECT_NEAR(pb[size_t(i)].x - pa[size_t(i)].x, -acrossX * twice, 1.5) << i;
                EXPECT_NEAR(pb[size_t(i)].y - pa[size_t(i)].y, -twice, 1.5) << i;
            }
            // Lane line k keeps its distance from edge A: same ends as in the figure toward B.
            const auto la = Polylines(a), lb = Polylines(b);
            ASSERT_EQ(la.size(), lb.size());
            for (size_t n = 0; n < la.size(); ++n) {
                EXPECT_NEAR(la[n].front().x, lb[n].front().x, 1);
                EXPECT_NEAR(la[n].back().y, lb[n].back().y, 1);
            }
        }
    }
}

// Each axis takes its own twips per pixel: along X by ScreenTwipsX, across by ScreenTwipsY.
TEST_F(Waves, EachAxisTakesItsOwnTwipsPerPixel) {
    ScreenTwipsX = 15;
    ScreenTwipsY = 12;
    const float k = 576 * kScale;
    const Points band = Band(Record(WaveDraw51, kX, kY, kScale, 0));
    EXPECT_EQ(band[8], (POINTAPI{int(std::nearbyint((kX + 30.0) * k / 15)), int(std::nearbyint((kY + 5.0) * k / 12))}));
    EXPECT_EQ(band[33], (POINTAPI{int(std::nearbyint(kX * k / 15)), int(std::nearbyint((kY + 30.0) * k / 12))}));
    // On the diagonal the profile's along positions take the X divisor, its across offsets the Y
    // divisor, before the turn: the middle vertex of edge A of 53 from U = 115, V = 24.
    const Points diag = Band(Record(WaveDraw53, kX, kY, kScale, 0));
    const double c = float(std::sqrt(0.5));
    const int U = int(std::nearbyint(30.0 * k / 15)), V = int(std::nearbyint(5.0 * k / 12));
    EXPECT_EQ(U, 115);
    EXPECT_EQ(V, 24);
    EXPECT_EQ(diag[8], (POINTAPI{int(std::nearbyint((kX + S(30)) * k / 15 + (U * c - V * c))),
                                 int(std::nearbyint(kY * k / 12 + (U * c + V * c)))}));
}

// A swing of 0 has no arc radius; the wave is then drawn as a straight band, every number
// finite.
TEST_F(Waves, SwingOfZeroDrawsAStraightBand) {
    PartsSize[0][5][0] = 0;
    PartsSize[0][5][1] = 0;
    const float X = 5, Y = 7, scale = 0.2f, k = 576 * scale;
    const PartDrawRoutine all[] = {WaveDraw51, WaveDraw52, WaveDraw53, WaveDraw54,
                                   WaveDraw55, WaveDraw56, WaveDraw57, WaveDraw58};
    for (int c : {0, 1}) {
        for (PartDrawRoutine r : all) {
            const RecordingDC dc = Record(r, X, Y, scale, c);
            EXPECT_TRUE(AllFinite(dc, 10000));
            EXPECT_EQ(Polylines(dc).size(), c ? 6u : 4u);
        }
        const Points b51 = Band(Record(WaveDraw51, X, Y, scale, c));
        const Points b55 = Band(Record(WaveDraw55, X, Y, scale, c));
        for (int i = 0; i < 17; ++i) {
            EXPECT_EQ(b51[size_t(i)].y, Px(Y, k));
            EXPECT_EQ(b51[size_t(33 - i)].y, Px(Y + Wv(2, c), k));
            EXPECT_EQ(b55[size_t(i)], b51[size_t(i)]);
        }
        // On the diagonal the band's edge A is straight: x and y advance together.
        const Points b53 = Band(Record(WaveDraw53, X, Y, scale, c));
        for (int i = 1; i < 17; ++i)
            EXPECT_NEAR(b53[size_t(i)].x - b53[0].x, b53[size_t(i)].y - b53[0].y, 1) << i;
    }
}

// A swing of half the length makes the end arcs quarter circles; the square root at the
// meeting samples is of zero (or, rounded, of a tiny negative number) and stays defined.
TEST_F(Waves, SwingOfHalfTheLengthKeepsTheRootsDefined) {
    PartsSize[0][5][0] = 30;
    const RecordingDC dc = Record(WaveDraw51, kX, kY, kScale, 0);
    const Points band = Band(dc);
    EXPECT_TRUE(AllFinite(dc, 10000));
    const float k = 576 * kScale;
    EXPECT_EQ(band[4], (POINTAPI{Px(kX + 15, k), Px(kY + 15, k)}));
    EXPECT_EQ(band[8], (POINTAPI{Px(kX + 30, k), Px(kY + 30, k)}));
}

}  // namespace
