// Curve parts on the screen: a 45-degree sector of a ring, filled as one polygon of 32
// vertices (16 on each edge) in parts colour 1 edged in the border colour, then true arcs for
// the outer edge, every lane line and the inner edge. The eight directions differ only in the
// centre's offset from the anchor, the signs that mirror the local quarter circle into the
// sector's quadrant and the start of the sector (kCurveForms).
#include <array>
#include <cmath>

#include "catalogue/part_size.h"
#include "view/draw_frame.h"
#include "view/part_shapes.h"

namespace {

constexpr int kCurveRow = 2;
constexpr double kPi = 3.14159265358979;
constexpr double kStep = 2.8125;   // 45 degrees / 16

// Offset of the centre from the anchor: none, R1/sqrt 2 or R1.
enum class CentreOffset { None, Diagonal, Radius };

struct CurveForm {
    CentreOffset ox, oy;
    int sx, sy;          // a point at local angle phi is (Xc + sx R cos phi, Yc + sy R sin phi)
    double phi0;         // the sector covers phi0 to phi0 + 45
    double arcStart;     // local angles of the arc's start and end: counter-clockwise on screen
    double arcEnd;
};

// By direction digit 1..8 (screen angles (d - 1) x 45 to d x 45 degrees).
constexpr CurveForm kCurveForms[8] = {
    {CentreOffset::None, CentreOffset::Diagonal, +1, -1, 0, 0, 45},        // 21:   0-45
    {CentreOffset::None, CentreOffset::Radius, +1, -1, 45, 45, 90},        // 22:  45-90
    {CentreOffset::Diagonal, CentreOffset::Radius, -1, -1, 45, 90, 45},    // 23:  90-135
    {CentreOffset::Radius, CentreOffset::Diagonal, -1, -1, 0, 45, 0},      // 24: 135-180
    {CentreOffset::Radius, CentreOffset::None, -1, +1, 0, 0, 45},          // 25: 180-225
    {CentreOffset::Diagonal, CentreOffset::None, -1, +1, 45, 45, 90},      // 26: 225-270
    {CentreOffset::None, CentreOffset::None, +1, +1, 45, 90, 45},          // 27: 270-315
    {CentreOffset::None, CentreOffset::None, +1, +1, 0, 45, 0},            // 28: 315-360
};

double OffsetOf(CentreOffset o, float r1) {
    switch (o) {
        case CentreOffset::Diagonal: return Diag(r1);
        case CentreOffset::Radius: return r1;
        default: return 0;
    }
}

// The centre in whole centimetres, nearest with a half to the even one; kept within a range
// whose pixel sums cannot overflow.
int WholeCm(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::rint(v);   // as nearbyint, without the floating-point state saved
    return static_cast<int>(r < -1e8 ? -1e8 : (r > 1e8 ? 1e8 : r));
}

// Cosine and sine of phi degrees (taken as phi x pi / 180 radians). The vertices lie at whole
// steps of 2.8125 degrees, whose values are worked out once; any other angle directly.
struct Trig {
    double cos, sin;
};
Trig TrigOf(double phi) {
    static const auto table = [] {
        std::array<Trig, 33> t{};
        for (int i = 0; i <= 32; ++i) {
            const double rad = (i * kStep) * kPi / 180;
            t[size_t(i)] = {std::cos(rad), std::sin(rad)};
        }
        return t;
    }();
    const double steps = phi / kStep;
    if (steps >= 0 && steps <= 32 && steps == std::floor(steps) && steps * kStep == phi) return table[size_t(steps)];
    const double rad = phi * kPi / 180;
    return {std::cos(rad), std::sin(rad)};
}

struct Curve {
    const CurveForm& form;
    int xc, yc;
    float k;

    // The vertex of radius r at local angle phi; 0, 45 and 90 degrees are formed without
    // trigonometry.
    POINTAPI At(float r, double phi) const {
        double x, y;
        if (phi == 0) {
            x = xc + form.sx * static_cast<double>(r);
            y = yc;
        } else if (phi == 45) {
            const double a = Diag(r);
            x = xc + form.sx * a;
            y = yc + form.sy * a;
        } else if (phi == 90) {
            x = xc;
            y = yc + form.sy * static_cast<double>(r);
        } else {
            const Trig t = TrigOf(phi);
            x = xc + form.sx * static_cast<double>(r) * t.cos;
            y = yc + form.sy * static_cast<double>(r) * t.sin;
        }
        return {PixelX(x, k), PixelY(y, k)};
    }
};

void CurveDraw(int direction, float X, float Y, float scale, int c) {
    const CurveForm& form = kCurveForms[direction - 1];
    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, BorderPen);
    const int K = c == 0 ? 7 : 9;
    const float r1 = PartSize(1, kCurveRow, c);
    const float rk = PartSize(K, kCurveRow, c);
    const Curve curve{form, WholeCm(X + OffsetOf(form.ox, r1)), WholeCm(Y + OffsetOf(form.oy, r1)), 576 * scale};

    // Outer edge from phi0 + 45 down to phi0, inner edge back up; neither edge has a vertex one
    // step from phi0.
    const double phi0 = form.phi0;
    PartPoints[0] = curve.At(r1, phi0 + 45);
    for (int j = 1; j <= 14; ++j) PartPoints[j] = curve.At(r1, phi0 + kStep * (16 - j));
    PartPoints[15] = curve.At(r1, phi0);
    PartPoints[16] = curve.At(rk, phi0);
    for (int j = 17; j <= 30; ++j) PartPoints[j] = curve.At(rk, phi0 + kStep * (j - 15));
    PartPoints[31] = curve.At(rk, phi0 + 45);
    Polygon(DrawDC, PartPoints.data(), 32);

    SelectObject(DrawDC, BorderPen);
    for (int i = 1; i <= K; ++i) {
        if (i == 2) continue;   // entry 2 is the track width, no arc
        const float r = PartSize(i, kCurveRow, c);
        const POINTAPI start = curve.At(r, form.arcStart);
        const POINTAPI end = curve.At(r, form.arcEnd);
        Arc(DrawDC, PixelX(static_cast<double>(curve.xc) - r, curve.k), PixelY(static_cast<double>(curve.yc) - r, curve.k),
            PixelX(static_cast<double>(curve.xc) + r, curve.k), PixelY(static_cast<double>(curve.yc) + r, curve.k),
            start.x, start.y, end.x, end.y);
    }
}

}  // namespace

void CurveDraw21(const float& X, const float& Y, const float& Scale, const int& C) { CurveDraw(1, X, Y, Scale, C); }
void CurveDraw22(const float& X, const float& Y, const float& Scale, const int& C) { CurveDraw(2, X, Y, Scale, C); }
void CurveDraw23(const float& X, const float& Y, const float& Scale, const int& C) { CurveDraw(3, X, Y, Scale, C); }
void CurveDraw24(const float& X, const float& Y, const float& Scale, const int& C) { CurveDraw(4, X, Y, Scale, C); }
void CurveDraw25(const float& X, const float& Y, const float& Scale, const int& C) { CurveDraw(5, X, Y, Scale, C); }
void CurveDraw26(const float& X, const float& Y, const float& Scale, const int& C) { CurveDraw(6, X, Y, Scale, C); }
void CurveDraw27(const float& X, const float& Y, const float& Scale, const int& C) { CurveDraw(7, X, Y, Scale, C); }
void CurveDraw28(const float& X, const float& Y, const float& Scale, const int& C) { CurveDraw(8, X, Y, Scale, C); }
