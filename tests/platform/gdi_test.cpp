#include <gtest/gtest.h>

#include <climits>
#include <iomanip>
#include <random>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);

// A buffer with a guard band around it: the device context sees only the inner part, so any
// write outside shows in the band.
struct Canvas {
    static constexpr int kGuard = 64;
    int w, h;
    std::vector<uint32_t> store;
    RasterDC dc;
    Canvas(int width, int height)
        : w(width), h(height),
          store(size_t(width) * size_t(height) + 2 * kGuard, kWhite),
          dc(store.data() + kGuard, width, height) {}
    Color At(int x, int y) const { return store[kGuard + size_t(y) * size_t(w) + size_t(x)]; }
    bool GuardsClean() const {
        for (int i = 0; i < kGuard; ++i)
            if (store[size_t(i)] != kWhite || store[store.size() - 1 - size_t(i)] != kWhite) return false;
        return true;
    }
    // The picture as text rows: '#' for colour c, '.' for anything else.
    std::vector<std::string> Rows(Color c) const {
        std::vector<std::string> rows;
        for (int y = 0; y < h; ++y) {
            std::string r;
            for (int x = 0; x < w; ++x) r += At(x, y) == c ? '#' : '.';
            rows.push_back(r);
        }
        return rows;
    }
    int Count(Color c) const {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) n += At(x, y) == c;
        return n;
    }
};

// Pens and brushes selected for the duration of a test and deleted after.
struct Tools {
    HGDIOBJ pen, brush;
    Tools(Color penColor, Color brushColor) : pen(CreatePen(PS_SOLID, 1, penColor)), brush(CreateSolidBrush(brushColor)) {}
    ~Tools() {
        DeleteObject(pen);
        DeleteObject(brush);
    }
};

}  // namespace

TEST(GdiObjects, SelectReturnsPreviousOfSameKindAndNothingLeaks) {
    const int before = GdiObjectCount();
    {
        RecordingDC dc;
        HGDIOBJ p1 = CreatePen(PS_SOLID, 1, kRed);
        HGDIOBJ p2 = CreatePen(PS_SOLID, 1, kBlue);
        HGDIOBJ b1 = CreateSolidBrush(kRed);
        EXPECT_EQ(GdiObjectCount(), before + 3);
        EXPECT_NE(p1, p2);
        ASSERT_NE(PenOf(p1), nullptr);
        EXPECT_EQ(PenOf(p1)->color, kRed);
        EXPECT_EQ(BrushOf(p1), nullptr);
        ASSERT_NE(BrushOf(b1), nullptr);
        EXPECT_FALSE(BrushOf(b1)->hollow);

        // A new context starts with the hollow brush.
        EXPECT_EQ(dc.SelectedBrush(), HollowBrush());
        const HGDIOBJ stockPen = dc.SelectedPen();
        EXPECT_EQ(SelectObject(&dc, p1), stockPen);
        // Selecting a brush leaves the pen alone and hands back the brush.
        EXPECT_EQ(SelectObject(&dc, b1), HollowBrush());
        EXPECT_EQ(SelectObject(&dc, p2), p1);
        EXPECT_EQ(dc.SelectedBrush(), b1);
        EXPECT_EQ(SelectObject(&dc, HollowBrush()), b1);
        // Unknown handles and no context select nothing.
        EXPECT_EQ(SelectObject(&dc, 987654), 0);
        EXPECT_EQ(SelectObject(nullptr, p1), 0);
        EXPECT_EQ(dc.SelectedPen(), p2);

        EXPECT_TRUE(DeleteObject(p1));
        EXPECT_FALSE(DeleteObject(p1));
        EXPECT_TRUE(DeleteObject(p2));
        EXPECT_TRUE(DeleteObject(b1));
        // The stock hollow brush survives deletion.
        EXPECT_FALSE(DeleteObject(HollowBrush()));
        EXPECT_NE(BrushOf(HollowBrush()), nullptr);
        // A context whose pen was deleted under it still draws, with the stock black pen.
        LineTo(&dc, 5, 5);
        ASSERT_EQ(dc.calls.size(), 1u);
        EXPECT_EQ(dc.calls[0].pen.color, 0u);
    }
    EXPECT_EQ(GdiObjectCount(), before);
}

TEST(GdiRecording, RecordsCallsWithPenBrushAndMoveHandsBackPosition) {
    RecordingDC dc;
    Tools t(kRed, kBlue);
    SelectObject(&dc, t.pen);
    POINTAPI prev{-1, -1};
    MoveToEx(&dc, 3, 4, &prev);
    EXPECT_EQ(prev, (POINTAPI{0, 0}));
    LineTo(&dc, 7, 8);
    // The previous position after a LineTo is its end point.
    MoveToEx(&dc, 1, 1, &prev);
    EXPECT_EQ(prev, (POINTAPI{7, 8}));
    SelectObject(&dc, t.brush);
    const POINTAPI tri[] = {{0, 0}, {4, 0}, {0, 4}};
    EXPECT_TRUE(Polygon(&dc, tri, 3));
    EXPECT_FALSE(Polygon(&dc, tri, 1));
    Arc(&dc, 0, 0, 10, 10, 10, 5, 5, 0);

    ASSERT_EQ(dc.calls.size(), 5u);
    EXPECT_EQ(dc.calls[0].op, RecordingDC::Op::MoveTo);
    EXPECT_EQ(dc.calls[1].op, RecordingDC::Op::LineTo);
    EXPECT_EQ(dc.calls[1].pen.color, kRed);
    EXPECT_TRUE(dc.calls[1].brush.hollow);
    const auto polys = dc.PolygonCalls();
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].points, std::vector<POINTAPI>(tri, tri + 3));
    EXPECT_FALSE(polys[0].brush.hollow);
    EXPECT_EQ(polys[0].brush.color, kBlue);
    EXPECT_EQ(dc.calls[4].op, RecordingDC::Op::Arc);
    EXPECT_EQ(dc.calls[4].points, (std::vector<POINTAPI>{{0, 0}, {10, 10}, {10, 5}, {5, 0}}));
}

TEST(GdiRaster, LineToLeavesOutEndPixelAndMovesPosition) {
    Canvas c(12, 12);
    Tools t(kRed, kBlue);
    SelectObject(&c.dc, t.pen);
    MoveToEx(&c.dc, 1, 1, nullptr);
    LineTo(&c.dc, 6, 1);
    EXPECT_EQ(c.dc.CurrentPosition(), (POINTAPI{6, 1}));
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(c.At(x, 1), kRed) << x;
    EXPECT_EQ(c.At(6, 1), kWhite);
    EXPECT_EQ(c.At(0, 1), kWhite);
    // Continuing from there paints the corner the first line left out.
    LineTo(&c.dc, 6, 5);
    EXPECT_EQ(c.At(6, 1), kRed);
    EXPECT_EQ(c.At(6, 4), kRed);
    EXPECT_EQ(c.At(6, 5), kWhite);
    // A line to the current position paints nothing.
    const int n = c.Count(kRed);
    LineTo(&c.dc, 6, 5);
    EXPECT_EQ(c.Count(kRed), n);
}

TEST(GdiRaster, DiagonalEdgesAreExactAndShallowLinesStepEvenly) {
    struct Case {
        int x0, y0, x1, y1;
    };
    // 45-degree lines in all four directions: pixel i lies at (x0 + i sx, y0 + i sy).
    for (const Case& k : {Case{0, 0, 9, 9}, Case{9, 0, 0, 9}, Case{9, 9, 0, 0}, Case{0, 9, 9, 0}}) {
        Canvas c(10, 10);
        Tools t(kRed, kBlue);
        SelectObject(&c.dc, t.pen);
        MoveToEx(&c.dc, k.x0, k.y0, nullptr);
        LineTo(&c.dc, k.x1, k.y1);
        const int sx = k.x1 > k.x0 ? 1 : -1, sy = k.y1 > k.y0 ? 1 : -1;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(c.At(k.x0 + i * sx, k.y0 + i * sy), kRed) << i;
        EXPECT_EQ(c.Count(kRed), 9);
    }
    // A 2:1 slope rises one row every two columns.
    Canvas c(10, 5);
    Tools t(kRed, kBlue);
    SelectObject(&c.dc, t.pen);
    MoveToEx(&c.dc, 0, 0, nullptr);
    LineTo(&c.dc, 8, 4);
    EXPECT_EQ(c.Rows(kRed), (std::vector<std::string>{
                                 "#.........",
                                 ".##.......",
                                 "...##.....",
                                 ".....##...",
                                 ".......#..",
                             }));
}

TEST(GdiRaster, PolygonFillsInsideAndEdgesWithPen) {
    Canvas c(8, 8);
    Tools t(kRed, kBlue);
    SelectObject(&c.dc, t.pen);
    SelectObject(&c.dc, t.brush);
    const POINTAPI square[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}};
    Polygon(&c.dc, square, 4);
    EXPECT_EQ(c.Rows(kRed), (std::vector<std::string>{
                                "........",
                                ".######.",
                                ".#....#.",
                                ".#....#.",
                                ".#....#.",
                                ".#....#.",
                                ".######.",
                                "........",
                            }));
    EXPECT_EQ(c.Count(kBlue), 16);
    // The polygon does not touch the current position.
    EXPECT_EQ(c.dc.CurrentPosition(), (POINTAPI{0, 0}));

    // With the hollow brush only the outline appears.
    Canvas h(8, 8);
    SelectObject(&h.dc, t.pen);
    Polygon(&h.dc, square, 4);
    EXPECT_EQ(h.Count(kRed), 20);
    EXPECT_EQ(h.Count(kBlue), 0);

    // With no pen the fill covers the top-left rule's pixels: columns 1..5, rows 1..5.
    Canvas f(8, 8);
    HGDIOBJ nullPen = CreatePen(PS_NULL, 1, 0);
    SelectObject(&f.dc, nullPen);
    SelectObject(&f.dc, t.brush);
    Polygon(&f.dc, square, 4);
    EXPECT_EQ(f.Count(kBlue), 25);
    EXPECT_EQ(f.At(1, 1), kBlue);
    EXPECT_EQ(f.At(6, 6), kWhite);
    DeleteObject(nullPen);
}

TEST(GdiRaster, SelfOverlappingPolygonFillsOddEven) {
    // A pentagram: its five points are inside once, its centre pentagon twice (left empty).
    Canvas c(41, 41);
    HGDIOBJ nullPen = CreatePen(PS_NULL, 1, 0);
    Tools t(kRed, kBlue);
    SelectObject(&c.dc, nullPen);
    SelectObject(&c.dc, t.brush);
    const POINTAPI star[] = {{20, 0}, {32, 38}, {1, 14}, {39, 14}, {8, 38}};
    Polygon(&c.dc, star, 5);
    EXPECT_EQ(c.At(20, 22), kWhite);    // centre
    EXPECT_EQ(c.At(20, 5), kBlue);      // top point
    EXPECT_EQ(c.At(6, 15), kBlue);      // left point
    EXPECT_EQ(c.At(33, 15), kBlue);     // right point
    EXPECT_EQ(c.At(10, 35), kBlue);     // lower left point
    EXPECT_EQ(c.At(0, 40), kWhite);
    // Two overlapping squares drawn as one outline: the overlap is even and stays empty.
    Canvas d(12, 12);
    SelectObject(&d.dc, nullPen);
    SelectObject(&d.dc, t.brush);
    const POINTAPI twice[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}, {4, 4}, {11, 4}, {11, 11}, {4, 11}, {4, 4}};
    Polygon(&d.dc, twice, 10);
    EXPECT_EQ(d.At(2, 2), kBlue);
    EXPECT_EQ(d.At(6, 6), kWhite);
    EXPECT_EQ(d.At(9, 9), kBlue);
    DeleteObject(nullPen);
}

TEST(GdiRaster, LinesGiveTheRoundedOffsetOfEveryStepOnEveryPixel) {
    // A line against the rule it stands for, pixel by pixel: step i (0 <= i < steps along the
    // longer side) lies at offset floor((2 i minor + major) / 2 major) across, toward the end;
    // every other pixel keeps its colour. Random lines inside, across and far beyond the buffer.
    constexpr int W = 70, H = 50;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> near(-30, 100), pick(0, 3);
    std::uniform_int_distribution<int64_t> far(-(int64_t(1) << 31), (int64_t(1) << 31) - 1);
    Tools t(kRed, kBlue);
    int differing = 0, painted = 0;
    for (int n = 0; n < 4000 && differing < 5; ++n) {
        const int kind = pick(rng);
        auto coordinate = [&](bool first) -> int32_t { return int32_t(kind == 0 || (kind == 1 && first) ? far(rng) : near(rng)); };
        const int32_t x0 = coordinate(true), y0 = coordinate(true), x1 = coordinate(false), y1 = coordinate(false);
        Canvas c(W, H);
        SelectObject(&c.dc, t.pen);
        MoveToEx(&c.dc, x0, y0, nullptr);
        LineTo(&c.dc, x1, y1);
        ASSERT_TRUE(c.GuardsClean());
        const int64_t dx = std::llabs(int64_t(x1) - x0), dy = std::llabs(int64_t(y1) - y0);
        const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
        const bool xMajor = dx >= dy;
        const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The step whose major coordinate is this pixel's, and its offset across.
                const int64_t i = xMajor ? (x - int64_t(x0)) * sx : (y - int64_t(y0)) * sy;
                bool on = false;
                if (i >= 0 && i < major) {
                    const __int128 off = (__int128(2) * i * minor + major) / (__int128(2) * major);
                    on = xMajor ? __int128(y0) + sy * off == y : __int128(x0) + sx * off == x;
                }
                painted += on;
                if ((c.At(x, y) == kRed) != on && ++differing <= 5)
                    ADD_FAILURE() << "line " << x0 << "," << y0 << " to " << x1 << "," << y1 << " pixel " << x << "," << y;
            }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(painted, 20000);
}

TEST(GdiRaster, FillGivesTheOddEvenCountOfCrossingsOnEveryPixel) {
    // The fill against the rule it stands for, pixel by pixel: a pixel is filled when an odd
    // number of the edges spanning its row (top included, bottom not) cross the row at or left
    // of it, each crossing rounded up. Random polygons of 3 to 40 vertices, small and huge,
    // convex and crossing themselves, many of them running off the buffer.
    constexpr int W = 90, H = 70;
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> vertices(3, 40), pick(0, 5), near(-40, 130), unit(-1000, 1000);
    std::uniform_int_distribution<int64_t> far(-(int64_t(1) << 31), (int64_t(1) << 31) - 1);
    HGDIOBJ nullPen = CreatePen(PS_NULL, 1, 0);
    Tools t(kRed, kBlue);
    int differing = 0, filled = 0;
    for (int n = 0; n < 1500 && differing < 5; ++n) {
        const int kind = pick(rng);
        std::vector<POINTAPI> poly(size_t(vertices(rng)));
        const double cx = near(rng), cy = near(rng), r = 5 + near(rng) + 40;
        for (size_t i = 0; i < poly.size(); ++i) {
            if (kind == 0) {   // far out and back: sides beyond 2^30 that no stepping serves
                poly[i] = i % 2 ? POINTAPI{near(rng), near(rng)} : POINTAPI{int32_t(far(rng)), int32_t(far(rng))};
            } else if (kind == 1) {   // a star of random points about a place
                poly[i] = {int32_t(cx + unit(rng) * r / 1000), int32_t(cy + unit(rng) * r / 1000)};
            } else {   // a ring, as the parts' outlines are
                const double a = 2 * M_PI * double(i) / double(poly.size());
                const double rr = kind == 2 ? r : r * (0.5 + 0.5 * (i % 2));
                poly[i] = {int32_t(std::lround(cx + rr * std::cos(a))), int32_t(std::lround(cy + rr * std::sin(a)))};
            }
        }
        Canvas c(W, H);
        SelectObject(&c.dc, nullPen);
        SelectObject(&c.dc, t.brush);
        Polygon(&c.dc, poly.data(), int(poly.size()));
        ASSERT_TRUE(c.GuardsClean());
        for (int y = 0; y < H; ++y) {
            std::vector<__int128> crossings;
            for (size_t i = 0; i < poly.size(); ++i) {
                POINTAPI a = poly[i], b = poly[(i + 1) % poly.size()];
                if (a.y == b.y) continue;
                if (a.y > b.y) std::swap(a, b);
                if (y < a.y || y >= b.y) continue;
                // x = a.x + ceil((y - a.y) (b.x - a.x) / (b.y - a.y)), exactly.
                const __int128 num = __int128(y - int64_t(a.y)) * (int64_t(b.x) - a.x);
                const __int128 den = int64_t(b.y) - a.y;
                __int128 q = num / den;
                if (num % den != 0 && num > 0) ++q;
                crossings.push_back(a.x + q);
            }
            for (int x = 0; x < W; ++x) {
                int left = 0;
                for (__int128 xc : crossings) left += xc <= x;
                const bool expect = left % 2 == 1;
                filled += expect;
                if ((c.At(x, y) == kBlue) != expect && ++differing <= 5)
                    ADD_FAILURE() << "polygon " << n << " pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(filled, 100000);
    DeleteObject(nullPen);
}

TEST(GdiRaster, ArcRunsCounterClockwiseFromStartToEndRay) {
    // Circle of radius 10 about (20, 20). Quadrants on the screen: the ray to (40, 20) is 3
    // o'clock, (20, 0) is 12 o'clock.
    struct Case {
        const char* name;
        int xs, ys, xe, ye;
        bool upperRight, upperLeft, lowerLeft, lowerRight;
    };
    const Case cases[] = {
        {"3 to 12", 40, 20, 20, 0, true, false, false, false},
        {"12 to 3 (the long way)", 20, 0, 40, 20, false, true, true, true},
        {"9 to 6", 0, 20, 20, 40, false, false, true, false},
        {"6 to 12 through 3", 20, 40, 20, 0, true, false, false, true},
        {"whole", 40, 20, 40, 20, true, true, true, true},
    };
    for (const Case& k : cases) {
        Canvas c(41, 41);
        Tools t(kRed, kBlue);
        SelectObject(&c.dc, t.pen);
        Arc(&c.dc, 10, 10, 30, 30, k.xs, k.ys, k.xe, k.ye);
        // Probe the 45-degree points of each quadrant: 10 / sqrt 2 = 7.07.
        EXPECT_EQ(c.At(27, 13) == kRed, k.upperRight) << k.name;
        EXPECT_EQ(c.At(13, 13) == kRed, k.upperLeft) << k.name;
        EXPECT_EQ(c.At(13, 27) == kRed, k.lowerLeft) << k.name;
        EXPECT_EQ(c.At(27, 27) == kRed, k.lowerRight) << k.name;
        // Every painted pixel lies on the circle, within half a pixel.
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x)
                if (c.At(x, y) == kRed) {
                    const double r = std::hypot(x - 20.0, y - 20.0);
                    EXPECT_NEAR(r, 10.0, 0.75) << k.name << " " << x << "," << y;
                }
    }
    // The end points on the rays themselves are painted: 3 o'clock and 12 o'clock.
    Canvas c(41, 41);
    Tools t(kRed, kBlue);
    SelectObject(&c.dc, t.pen);
    Arc(&c.dc, 10, 10, 30, 30, 40, 20, 20, 0);
    EXPECT_EQ(c.At(30, 20), kRed);
    EXPECT_EQ(c.At(20, 10), kRed);
    // Arc leaves the current position alone.
    EXPECT_EQ(c.dc.CurrentPosition(), (POINTAPI{0, 0}));
}

TEST(GdiRaster, NothingIsWrittenOutsideTheBufferForAnyCoordinates) {
    const int big = INT_MAX, small = INT_MIN;
    Canvas c(16, 9);
    Tools t(kRed, kBlue);
    SelectObject(&c.dc, t.pen);
    SelectObject(&c.dc, t.brush);
    const int coords[] = {small, -1000000, -1, 0, 5, 15, 16, 1000000, big};
    for (int a : coords)
        for (int b : coords) {
            MoveToEx(&c.dc, a, b, nullptr);
            LineTo(&c.dc, b, a);
            LineTo(&c.dc, big, small);
            const POINTAPI poly[] = {{a, b}, {b, a}, {big, big}, {small, 3}};
            Polygon(&c.dc, poly, 4);
            Arc(&c.dc, a, b, b, a, a, a, b, b);
            Arc(&c.dc, small, small, big, big, 0, 0, big, 0);
        }
    EXPECT_TRUE(c.GuardsClean());
    // A long line through the buffer paints exactly its in-buffer pixels.
    Canvas d(10, 10);
    SelectObject(&d.dc, t.pen);
    MoveToEx(&d.dc, -1000000, -1000000, nullptr);
    LineTo(&d.dc, 1000000, 1000000);
    EXPECT_EQ(d.Count(kRed), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.At(i, i), kRed);
    EXPECT_TRUE(d.GuardsClean());
    // A context over no buffer draws nothing and does not fail.
    RasterDC none(nullptr, 100, 100);
    MoveToEx(&none, 0, 0, nullptr);
    LineTo(&none, 50, 50);
    EXPECT_EQ(none.GetPixel(1, 1), 0xFFFFFFFFu);
}

TEST(GdiRaster, ArcsGiveThePixelsOfTheAngleTestOnEveryPixel) {
    // The arc found by side tests over its own stretch of the ellipse against the ellipse traced
    // whole with the angle of every pixel tested: random circles, ellipses, rays and places,
    // many of them running off the buffer, and rays through the corners of the box.
    constexpr int W = 160, H = 120;
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> place(-120, 280), size(1, 400), ray(-500, 600), pick(0, 3);
    int differing = 0, drawn = 0;
    for (int n = 0; n < 6000 && differing == 0; ++n) {
        const int l = place(rng), t = place(rng);
        const int w = size(rng);
        const int h = pick(rng) == 0 ? size(rng) : w;   // mostly circles, as the parts draw them
        int xs = ray(rng), ys = ray(rng), xe = ray(rng), ye = ray(rng);
        if (pick(rng) == 0) {
            xs = l + w;   // through a corner or a side's middle, as the part routines do
            ys = t + h / 2;
            xe = l + w / 2;
            ye = t;
        }
        std::vector<uint32_t> fast(W * H, 0xFFFFFF), slow(W * H, 0xFFFFFF);
        RasterDC a(fast.data(), W, H), b(slow.data(), W, H);
        Arc(&a, l, t, l + w, t + h, xs, ys, xe, ye);
        const double cx = (2.0 * l + w) / 2.0, cy = (2.0 * t + h) / 2.0;
        const double a0 = std::atan2(-(double(ys) - cy), double(xs) - cx);
        const double a1 = std::atan2(-(double(ye) - cy), double(xe) - cx);
        const double d = std::fmod(a1 - a0 + 4 * M_PI, 2 * M_PI);
        b.RasterEllipse(cx, cy, w / 2.0, h / 2.0, a0, a1, d < 1e-12 || d > 2 * M_PI - 1e-12, 0);
        differing += fast != slow;
        for (uint32_t p : fast) drawn += p == 0;
        EXPECT_EQ(fast, slow) << "box " << l << "," << t << " " << w << "x" << h << " rays " << xs << "," << ys
                              << " " << xe << "," << ye;
    }
    EXPECT_GT(drawn, 10000);
}

TEST(GdiRaster, ArcsBetweenAnglesGiveThePixelsOfTheAngleTestOnEveryPixel) {
    // The arcs the print side draws, given by two angles, traced over their own stretch against
    // the ellipse traced whole with the angle of every pixel tested: the eight curve sectors with
    // their angles as held in single precision at many radii and places, random angles (beyond a
    // turn and negative too) on circles and ellipses at whole and fractional centres, many of
    // them running off the buffer, and angles within a hair of the direction of a pixel on the
    // curve, where a side test and the angle test could part.
    constexpr int W = 160, H = 120;
    int differing = 0, drawn = 0;
    auto compare = [&](double cx, double cy, double rx, double ry, double a0, double a1) {
        std::vector<uint32_t> fast(W * H, kWhite), slow(W * H, kWhite);
        RasterDC a(fast.data(), W, H), b(slow.data(), W, H);
        a.RasterEllipseArc(cx, cy, rx, ry, a0, a1, 0);
        b.RasterEllipse(cx, cy, rx, ry, a0, a1, false, 0);
        differing += fast != slow;
        for (uint32_t p : fast) drawn += p == 0;
        EXPECT_EQ(fast, slow) << std::setprecision(17) << "centre " << cx << "," << cy << " radii " << rx << "," << ry
                              << " angles " << a0 << " " << a1;
    };
    const double sector[9] = {0.0f, 0.7853982f, 1.5707964f, float(2.35619455575943), 3.1415927f,
                              float(3.9269909262657166), float(4.71238911151886), float(5.497787296772003), 6.2831855f};
    for (int d = 0; d < 8 && differing == 0; ++d)
        for (const auto& [x, y] : {std::pair{80, 60}, std::pair{0, 0}, std::pair{-40, 150}, std::pair{159, 7}})
            for (int r = 1; r <= 300; r += 7) compare(x, y, r, r, sector[d], sector[d + 1]);

    std::mt19937 rng(2025);
    std::uniform_real_distribution<double> place(-120, 280), angle(-10, 10), unit(0, 1);
    std::uniform_int_distribution<int> size(1, 400), pick(0, 3);
    for (int n = 0; n < 4000 && differing == 0; ++n) {
        double cx = std::round(place(rng)), cy = std::round(place(rng));
        if (pick(rng) == 0) cx += 0.5;
        if (pick(rng) == 0) cy += unit(rng);
        const double rx = size(rng) / 2.0, ry = pick(rng) == 0 ? size(rng) / 2.0 : rx;
        compare(cx, cy, rx, ry, angle(rng), angle(rng));
    }

    // A pixel on the circle exactly, an angle at or within a hair of its direction.
    const int lattice[][2] = {{37, 0}, {25, 25}, {40, 3}, {-17, 29}, {-33, -33}, {12, -35}, {0, 41}};
    const double hairs[] = {0, 5e-10, -5e-10, 1e-9, -1e-9, 1.5e-9, -1.5e-9, 2.5e-9, -2.5e-9, 5e-9, -5e-9, 1e-8, -1e-8};
    for (const auto& v : lattice)
        for (double hair : hairs) {
            const double r = std::hypot(v[0], v[1]), theta = std::atan2(v[1], v[0]) + hair;
            compare(80, 60, r, r, theta, theta + 0.9);
            compare(80, 60, r, r, theta - 2.5, theta);
            compare(80, 60, r, r, theta, theta + 4);   // more than a half turn
        }
    EXPECT_GT(drawn, 100000);
}
