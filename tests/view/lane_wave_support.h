#pragma once
// Helpers of the lane-change and wave drawing tests: the distinct-entry part-size fixture, a
// recording of one routine's calls, the lane lines read back from the recording, and a raster
// rendering for colour probes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "platform/gdi.h"
#include "support/part_sizes.h"
#include "test_support.h"
#include "view/draw_frame.h"
#include "view/part_shapes.h"
#include "platform/screen.h"

namespace lanes_test {

inline constexpr Color kBorder = RGB(10, 20, 30);
inline constexpr Color kParts1 = RGB(200, 180, 40);
inline constexpr Color kParts2 = RGB(40, 90, 220);
inline constexpr Color kGround = RGB(255, 255, 255);

// Loads the distinct-entry fixture into the part-size table.
inline void LoadDistinctSizes() {
    ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::FixtureSizesPath("lanes_distinct_sizes.psz")), 50u);
}

// A test that may change the part-size table: the screen at 15 twips per pixel, and the table
// put back as it was when the test ends.
class KeepsSizes : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = PartsSize;
        ScreenTwipsX = 15;
        ScreenTwipsY = 15;
    }
    void TearDown() override { PartsSize = saved_; }

private:
    decltype(PartsSize) saved_{};
};

// The distinct-entry fixture's sizes; the table and the screen are put back afterwards.
class SizesFixture : public KeepsSizes {
protected:
    void SetUp() override {
        KeepsSizes::SetUp();
        LoadDistinctSizes();
    }
    void TearDown() override {
        KeepsSizes::TearDown();
        ScreenTwipsX = 15;
        ScreenTwipsY = 15;
    }
};

inline void Begin(HDC dc) {
    DrawDC = dc;
    DrawBorderColor = kBorder;
    DrawParts1Color = kParts1;
    DrawParts2Color = kParts2;
    PenBrushCreate();
}
inline void End() { PenBrushDelete(); }

// Every call one routine makes, with the frame's pens and brushes around it.
inline RecordingDC Record(PartDrawRoutine routine, float X, float Y, float scale, int c) {
    RecordingDC dc;
    Begin(&dc);
    routine(X, Y, scale, c);
    End();
    return dc;
}

// The lane lines of a recording: runs of LineTo joined end to start (a MoveToEx to the point
// just reached continues the run; a MoveToEx elsewhere starts a new one).
inline std::vector<std::vector<POINTAPI>> Polylines(const RecordingDC& dc) {
    std::vector<std::vector<POINTAPI>> lines;
    POINTAPI cur{};
    bool continuing = false;
    for (const auto& call : dc.calls) {
        if (call.op == RecordingDC::Op::MoveTo) {
            if (!(continuing && call.points[0] == cur)) continuing = false;
            cur = call.points[0];
        } else if (call.op == RecordingDC::Op::LineTo) {
            if (!continuing) lines.push_back({cur});
            lines.back().push_back(call.points[0]);
            cur = call.points[0];
            continuing = true;
        } else {
            continuing = false;
        }
    }
    return lines;
}

// Pixel of a centimetre sum with k = 576 x scale and 15 twips per pixel, a half to even.
inline int Px(double cm, float k) { return int(std::nearbyint(cm * k / 15)); }
// Share of a length laid at 45 degrees.
inline double S(double v) { return std::sqrt(v * v / 2); }

// A routine rendered on a raster of the given size (white ground).
struct Raster {
    int width, height;
    std::vector<uint32_t> pixels;
    Raster(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), kGround) {}
    Color At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
inline Raster Render(PartDrawRoutine routine, float X, float Y, float scale, int c, int w, int h) {
    Raster r(w, h);
    RasterDC dc(r.pixels.data(), w, h);
    Begin(&dc);
    routine(X, Y, scale, c);
    End();
    return r;
}

inline bool AllFinite(const RecordingDC& dc, int limit = 1 << 20) {
    for (const auto& call : dc.calls)
        for (const POINTAPI& p : call.points)
            if (std::abs(p.x) > limit || std::abs(p.y) > limit) return false;
    return true;
}

}  // namespace lanes_test
