#pragma once
// Small pieces shared by the lane-change and wave routines: the chamfer step along a slant,
// a pixel moved by a length in centimetres, and a turned profile vertex laid from an origin.
// Every result goes through one guarded rounding, so a broken size entry can give an odd
// shape but never a division by zero, a NaN or an infinity at a pixel.
#include <cmath>
#include <cstdint>

#include "sheet/sheets.h"
#include "view/draw_frame.h"
#include "platform/screen.h"

namespace shape_steps {

// The along and across components of a step of length `cut` along a slant that runs `along`
// along and `across` across: along x cut / T and across x cut / T with T the slant's length,
// held in single precision. A slant of length 0 (both ends at the same point) has no
// direction; the step is then (0, 0), so the bend is simply not cut back.
struct Step {
    float along = 0;
    float across = 0;
};
inline Step SlantStep(double a, double c, double cut) {
    double t = std::sqrt(a * a + c * c);
    Step s;
    if (!(t > 0) || !std::isfinite(t)) return s;
    double sa = a * cut / t, sc = c * cut / t;
    if (std::isfinite(sa)) s.along = float(sa);
    if (std::isfinite(sc)) s.across = float(sc);
    return s;
}

// Nearest whole pixel, a half to the even one; within +-2^28, a non-number gives 0.
inline int32_t WholePixel(double v) {
    constexpr double kLimit = 268435456.0;
    if (!(v == v)) return 0;
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    double r = std::floor(v);
    double f = v - r;
    if (f > 0.5 || (f == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    return int32_t(r);
}

inline double TwipsDivisor(int twips) { return twips < 1 ? 1.0 : double(twips); }

// Pixel x (y) of a pixel x (y) moved by cm centimetres at k twips per centimetre.
inline int32_t MovedX(int32_t px, double cm, float k) {
    return WholePixel(px + cm * k / TwipsDivisor(ScreenTwipsX));
}
inline int32_t MovedY(int32_t py, double cm, float k) {
    return WholePixel(py + cm * k / TwipsDivisor(ScreenTwipsY));
}

}  // namespace shape_steps
