// The wave parts: a band whose two edges and lane lines all follow one S-shaped swing profile
// of three circular arcs. The band leaves its first joint along the axis, stands the swing to
// one side at its middle and comes back to the axis at its second joint. Every line is the
// profile moved across by a constant (a shifted copy, not a parallel curve), sampled at the
// same 17 along positions: 24ths of the length 0, 2, 4, 5, 6, 7, 8, 10, 12, 14, 16, 17, 18,
// 19, 20, 22, 24, closer around the quarter points where the profile is steepest.
//
// Along the axes (51, 52 and the opposite swing 55, 56) each vertex is a centimetre sum
// converted once. On the diagonals (53, 54, 57, 58) the profile is converted to whole pixels
// once, turned by 45 degrees and laid down from its own origin for every line.
//
// A swing of 0 has no arc radius (the radius divides by the swing): the profile is then
// the straight limit of the arcs, so the part is drawn as a straight band.
#include <algorithm>
#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "view/draw_frame.h"
#include "view/part_shapes.h"
#include "view/shape_steps.h"
#include "platform/screen.h"

namespace {

using shape_steps::TwipsDivisor;
using shape_steps::WholePixel;

constexpr int kRow = 5;   // the wave row of the part-size table
constexpr int kSamples = 17;

enum class Arc { Zero, End, Middle, Peak };
constexpr Arc kArc[kSamples] = {Arc::Zero,   Arc::End,    Arc::End,    Arc::End,  Arc::End,   Arc::Middle,
                                Arc::Middle, Arc::Middle, Arc::Peak,   Arc::Middle, Arc::Middle, Arc::Middle,
                                Arc::End,    Arc::End,    Arc::End,    Arc::End,  Arc::Zero};
// Which run d each sample takes its square root with: 1 L/12, 2 L/6, 3 5L/24, 4 L/4.
constexpr int kRun[kSamples] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0};

struct Wave {
    float swing = 0;     // WaveSwing, A
    float length = 0;    // WaveLength, L
    float width = 0;     // WaveWidth
    float lane[9] = {};  // WaveLaneOffset(3..8)
    float radius = 0;    // WaveRadius, R
    bool straight = false;
    float run[5] = {};   // d: L/12, L/6, 5L/24, L/4 in single precision
    int lanes = 4;

    // Along offset u of sample i.
    double Along(int i) const {
        const double L = length;
        switch (i) {
            case 0: return 0;
            case 1: case 2: case 3: case 4: return run[i];
            case 5: return L * (7.0 / 24);
            case 6: return L / 3;
            case 7: return L * (5.0 / 12);
            case 8: return L / 2;
            case 9: return L * (7.0 / 12);
            case 10: return L * (2.0 / 3);
            case 11: return L * (17.0 / 24);
            case 12: return L * (3.0 / 4);
            case 13: return L * (19.0 / 24);
            case 14: return L * (5.0 / 6);
            case 15: return L * (11.0 / 12);
            default: return L;
        }
    }
    double Root(int i) const {
        const double R = radius, d = run[kRun[i]];
        return std::sqrt(std::max(0.0, R * R - d * d));
    }
    // base (the anchor and the line's offset) plus the swing h(i) of sample i, summed from
    // the left: R - root at the end arcs, A - R + root on the middle arc.
    double Swing(double base, int i) const {
        double v = base;
        switch (kArc[i]) {
            case Arc::Zero: break;
            case Arc::Peak: v += swing; break;
            case Arc::End:
                if (!straight) {
                    v += radius;
                    v -= Root(i);
                }
                break;
            case Arc::Middle:
                v += swing;
                if (!straight) {
                    v -= radius;
                    v += Root(i);
                }
                break;
        }
        return v;
    }
    // base plus the turned-over swing A - h(i).
    double Turned(double base, int i) const {
        double v = base;
        switch (kArc[i]) {
            case Arc::Zero: v += swing; break;
            case Arc::Peak: break;
            case Arc::End:
                v += swing;
                if (!straight) {
                    v -= radius;
                    v += Root(i);
                }
                break;
            case Arc::Middle:
                if (!straight) {
                    v += radius;
                    v -= Root(i);
                }
                break;
        }
        return v;
    }
};

Wave ReadWave(int c) {
    Wave w;
    const int column = c != 0 ? 1 : 0;
    w.lanes = c != 0 ? 6 : 4;
    w.swing = PartSize(0, kRow, column);
    w.length = PartSize(1, kRow, column);
    w.width = PartSize(2, kRow, column);
    for (int k = 3; k <= 8; ++k) w.lane[k] = PartSize(k, kRow, column);
    const double L = w.length, A = w.swing;
    w.radius = float(((L / 4) * (L / 4) + (A / 2) * (A / 2)) / A);
    w.straight = !(A != 0) || !std::isfinite(w.radius);
    if (w.straight) w.radius = 0;
    w.run[1] = float(L / 12);
    w.run[2] = float(L / 6);
    w.run[3] = float(L * 5 / 24);
    w.run[4] = float(L / 4);
    return w;
}

// ---- Along the axes ------------------------------------------------------------------------

void DrawAxisWave(const float& X, const float& Y, const float& Scale, const int& C, bool alongY, bool turned) {
    const Wave w = ReadWave(C);
    const float K = 576 * Scale;
    const double along0 = alongY ? Y : X;
    const double across0 = alongY ? X : Y;
    auto vertex = [&](double offset, int i) {
        const double a = along0 + w.Along(i);
        const double v = turned ? w.Turned(across0 + offset, i) : w.Swing(across0 + offset, i);
        return alongY ? POINTAPI{PixelX(v, K), PixelY(a, K)} : POINTAPI{PixelX(a, K), PixelY(v, K)};
    };

    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, BorderPen);
    for (int i = 0; i < kSamples; ++i) {
        PartPoints[i] = vertex(0.0, i);   // edge A: no offset
        PartPoints[33 - i] = vertex(w.width, i);
    }
    Polygon(DrawDC, PartPoints.data(), 34);
    for (int k = 3; k < 3 + w.lanes; ++k) {
        const POINTAPI p0 = vertex(w.lane[k], 0);
        MoveToEx(DrawDC, p0.x, p0.y, &PartPoints[0]);
        for (int i = 1; i < kSamples; ++i) {
            const POINTAPI p = vertex(w.lane[k], i);
            LineTo(DrawDC, p.x, p.y);
        }
    }
}

// ---- On the diagonals ----------------------------------------------------------------------

struct Origin {
    double x, y;
};

void DrawDiagonalWave(const float& X, const float& Y, const float& Scale, const int& C, int code) {
    const Wave w = ReadWave(C);
    const float K = 576 * Scale;
    const bool downRight = code == 53 || code == 57;   // theta +45; else -45 (up-right)
    const bool opposite = code == 57 || code == 58;
    const float root = float(std::sqrt(0.5));
    const double c = root, s = downRight ? root : -root;
    const double twx = TwipsDivisor(ScreenTwipsX), twy = TwipsDivisor(ScreenTwipsY);

    // The pixel profile, rounded once before any origin is added.
    int32_t U[kSamples], V[kSamples];
    for (int i = 0; i < kSamples; ++i) {
        U[i] = WholePixel(w.Along(i) * K / twx);
        const double h = opposite ? w.Turned(0, i) : w.Swing(0, i);
        V[i] = WholePixel(h * K / twy);
    }
    auto vertex = [&](Origin o, int i) {
        return POINTAPI{WholePixel(o.x * K / twx + (U[i] * c - V[i] * s)),
                        WholePixel(o.y * K / twy + (U[i] * s + V[i] * c))};
    };

    const double dW = Diag(w.width), dL = Diag(w.length), dA = Diag(w.swing);
    Origin a{}, b{};
    switch (code) {
        case 53: a = {X + dW, Y}; b = {X, Y + dW}; break;
        case 54: a = {X, Y + dL}; b = {X + dW, Y + dL + dW}; break;
        case 57: a = {X + dW + dA, Y - dA}; b = {X + dA, Y + dW - dA}; break;
        default: a = {X - dA, Y + dL - dA}; b = {X + dW - dA, Y + dL + dW - dA}; break;
    }
    auto laneOrigin = [&](int k) -> Origin {
        const double dO = Diag(w.lane[k]);
        switch (code) {
            case 53: return {X + dW - dO, Y + dO};
            case 54: return {X + dO, Y + dO + dL};
            case 57: return {X + dW + dA - dO, Y + dO - dA};
            default: return {X + dO - dA, Y + dO + dL - dA};
        }
    };

    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, BorderPen);
    for (int i = 0; i < kSamples; ++i) PartPoints[i] = vertex(a, i);
    for (int i = kSamples - 1; i >= 0; --i) PartPoints[33 - i] = vertex(b, i);
    Polygon(DrawDC, PartPoints.data(), 34);
    for (int k = 3; k < 3 + w.lanes; ++k) {
        const Origin o = laneOrigin(k);
        POINTAPI prev = vertex(o, 0);
        for (int i = 1; i < kSamples; ++i) {
            const POINTAPI p = vertex(o, i);
            MoveToEx(DrawDC, prev.x, prev.y, &PartPoints[0]);
            LineTo(DrawDC, p.x, p.y);
            prev = p;
        }
    }
}

}  // namespace

void WaveDraw51(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawAxisWave(X, Y, Scale, C, false, false);
}
void WaveDraw52(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawAxisWave(X, Y, Scale, C, true, false);
}
void WaveDraw53(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawDiagonalWave(X, Y, Scale, C, 53);
}
void WaveDraw54(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawDiagonalWave(X, Y, Scale, C, 54);
}
void WaveDraw55(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawAxisWave(X, Y, Scale, C, false, true);
}
void WaveDraw56(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawAxisWave(X, Y, Scale, C, true, true);
}
void WaveDraw57(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawDiagonalWave(X, Y, Scale, C, 57);
}
void WaveDraw58(const float& X, const float& Y, const float& Scale, const int& C) {
    DrawDiagonalWave(X, Y, Scale, C, 58);
}
