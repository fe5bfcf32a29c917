// The wave on a print target: a strip one wave long whose edges swing sideways and back, filled
// in parts colour 1, with its edges, lane lines and end lines in the border colour. The axis
// members (51, 55 along X; 52, 56 along Y) place the profile straight onto the target and fill by
// the band form; the diagonal members (53, 57 down-right; 54, 58 up-right) turn it by 45 degrees
// and fill by the table form. Members 55 to 58 swing away from the second edge.
#include <cmath>
#include <vector>

#include "print/part_print.h"
#include "print/strip_frame.h"
#include "print/wave_profile.h"

namespace {

constexpr int kWave = 5;

// Sample i at u = num x S1 / den; the end arcs measure d from the nearer end, the middle arc from
// the middle; the ends and the middle are fixed.
enum class Arc { Flat, End, Middle, Top };
struct Sample {
    int num, den;
    Arc arc;
    int dNum, dDen;
};
constexpr Sample kSamples[17] = {
    {0, 1, Arc::Flat, 0, 1},      {1, 12, Arc::End, 1, 12},     {1, 6, Arc::End, 1, 6},
    {5, 24, Arc::End, 5, 24},      {1, 4, Arc::End, 1, 4},       {7, 24, Arc::Middle, 5, 24},
    {1, 3, Arc::Middle, 1, 6},     {5, 12, Arc::Middle, 1, 12},  {1, 2, Arc::Top, 0, 1},
    {7, 12, Arc::Middle, 1, 12},   {2, 3, Arc::Middle, 1, 6},    {17, 24, Arc::Middle, 5, 24},
    {3, 4, Arc::End, 1, 4},        {19, 24, Arc::End, 5, 24},    {5, 6, Arc::End, 1, 6},
    {11, 12, Arc::End, 1, 12},     {1, 1, Arc::Flat, 0, 1},
};

}  // namespace

WaveProfile WaveProfileOf(float S0, float S1) {
    WaveProfile p;
    const bool swing = S0 > 0;
    if (swing) p.R = float(((double(S1) / 4) * (double(S1) / 4) + (double(S0) / 2) * (double(S0) / 2)) / double(S0));
    const double R = p.R;
    for (int i = 0; i < 17; ++i) {
        const Sample& s = kSamples[i];
        p.u[size_t(i)] = double(s.num) * S1 / s.den;
        const double d = double(s.dNum) * S1 / s.dDen;
        const double root = std::sqrt(std::max(0.0, R * R - d * d));
        double w = 0;
        if (swing) {
            switch (s.arc) {
            case Arc::Flat: w = 0; break;
            case Arc::End: w = R - root; break;
            case Arc::Middle: w = S0 - R + root; break;
            case Arc::Top: w = S0; break;
            }
        }
        p.w[size_t(i)] = w;
    }
    return p;
}

namespace {

struct WaveSizes {
    float S0, S1, S2;
};

// 51, 55, 52, 56.
void AxisWave(PrintFrame& f, const WaveSizes& z, const WaveProfile& p, bool alongY, bool away) {
    const AxisStrip strip{f, alongY};
    std::vector<PixelPoint> edge;
    for (size_t i = 0; i < 17; ++i) edge.push_back(strip.At(p.u[i], away ? z.S0 - p.w[i] : p.w[i]));
    // A wave of no length has no edges to draw: only its end lines.
    if (z.S1 != 0) {
        strip.Fill(edge, z.S2, f.parts1);
        strip.Lines(edge, 0, f.border);
        for (int k = 2; k <= f.LastLane(); ++k) strip.Lines(edge, f.Size(k, kWave), f.border);
    }
    strip.Across(edge.front(), z.S2, f.border);
    strip.Across(edge.back(), z.S2, f.border);
}

// 53, 57, 54, 58: the profile in a local frame of target pixels, turned by theta.
void DiagonalWave(PrintFrame& f, const WaveSizes& z, const WaveProfile& p, bool upRight, bool away) {
    const double theta = (upRight ? -45 : 45) * 3.14159265358979 / 180;
    const float cs = float(std::cos(theta)), sn = float(std::sin(theta));
    const double X = f.X, Y = f.Y;
    auto hs = [](double v) { return std::copysign(Half45(v), v); };
    double ox, oy;
    if (!upRight) {
        ox = away ? X + hs(double(z.S2) + z.S0) : X + Half45(z.S2);
        oy = away ? Y - Half45(z.S0) : Y;
    } else {
        ox = away ? X - Half45(z.S0) : X;
        oy = away ? Y + hs(double(z.S1) - z.S0) : Y + Half45(z.S1);
    }
    const double Ox = f.px(ox), Oy = f.py(oy);
    // The shift of the second edge and the lane lines: down-left (53, 57) or down-right (54, 58).
    auto shift = [&](double width) {
        const double h = Half45(width);
        return PixelPoint{(upRight ? 1 : -1) * f.px(h), f.py(h)};
    };
    std::vector<PixelPoint> first, second;
    const PixelPoint s2 = shift(z.S2);
    for (size_t i = 0; i < 17; ++i) {
        const double along = p.u[i] * 57.6 * 10 * f.s / f.tX;
        const double across = (away ? z.S0 - p.w[i] : p.w[i]) * 57.6 * 10 * f.s / f.tY;
        const PixelPoint v{Ox + along * cs - across * sn, Oy + along * sn + across * cs};
        first.push_back(v);
        second.push_back({v.x + s2.x, v.y + s2.y});
    }
    if (z.S1 != 0) {
        ColumnTables tables(f);
        if (!upRight) {
            tables.FeedEdge(f, second.front(), first.front(), true);
            tables.Feed(f, first, true);
            tables.Feed(f, second, false);
            tables.FeedEdge(f, second.back(), first.back(), false);
            tables.Draw(f, second.front().x, first.back().x, f.parts1);
        } else {
            tables.Feed(f, first, true);
            tables.FeedEdge(f, first.back(), second.back(), true);
            tables.FeedEdge(f, first.front(), second.front(), false);
            tables.Feed(f, second, false);
            tables.Draw(f, first.front().x, second.back().x, f.parts1);
        }
        EdgeLines(f, first, 0, 0, f.border);
        for (int k = 2; k <= f.LastLane(); ++k) {
            const PixelPoint d = shift(f.Size(k, kWave));
            EdgeLines(f, first, d.x, d.y, f.border);
        }
    }
    f.Line(first.front(), second.front(), f.border);
    f.Line(first.back(), second.back(), f.border);
}

template <int Direction>
void WavePrint(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kWave);
    if (!f.Ready()) return;
    const WaveSizes z{f.Size(0, kWave), f.Size(1, kWave), f.Size(2, kWave)};
    const WaveProfile p = WaveProfileOf(z.S0, z.S1);
    constexpr int axis = (Direction - 1) % 4;   // 0 along X, 1 along Y, 2 down-right, 3 up-right
    constexpr bool away = Direction > 4;
    if (axis <= 1)
        AxisWave(f, z, p, axis == 1, away);
    else
        DiagonalWave(f, z, p, axis == 3, away);
}

}  // namespace

void WavePrint51(KORVAN_PRINT_PARAMS) { WavePrint<1>(KORVAN_PRINT_ARGS); }
void WavePrint52(KORVAN_PRINT_PARAMS) { WavePrint<2>(KORVAN_PRINT_ARGS); }
void WavePrint53(KORVAN_PRINT_PARAMS) { WavePrint<3>(KORVAN_PRINT_ARGS); }
void WavePrint54(KORVAN_PRINT_PARAMS) { WavePrint<4>(KORVAN_PRINT_ARGS); }
void WavePrint55(KORVAN_PRINT_PARAMS) { WavePrint<5>(KORVAN_PRINT_ARGS); }
void WavePrint56(KORVAN_PRINT_PARAMS) { WavePrint<6>(KORVAN_PRINT_ARGS); }
void WavePrint57(KORVAN_PRINT_PARAMS) { WavePrint<7>(KORVAN_PRINT_ARGS); }
void WavePrint58(KORVAN_PRINT_PARAMS) { WavePrint<8>(KORVAN_PRINT_ARGS); }
