#pragma once
// A print target: the surface the print-side part drawing draws on (the page picture, the blank
// form, the printer's page), in pixels from its top-left corner, Y growing downward, with the
// four primitives the drawing uses. No Qt here; the targets over Qt surfaces live in
// print_target_qt.h.
//
// Fractional pixels. The drawing hands exact (unrounded) pixel values to the target. Every
// target maps a value v to the device pixel floor(v + 0.5): device pixel n covers the values
// from n - 0.5 up to (not including) n + 0.5, so a value lies in the pixel whose centre is
// nearest and an exact half goes to the right (or down): 10.5 -> 11, -2.5 -> -2, 3.49 -> 3.
// The same rule serves every coordinate and the arc radius. A primitive with a coordinate that
// is not a finite number draws nothing; values beyond +-2^30 are held there, so the surface
// clips them like any other point outside it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gdi.h"

// The device pixel of a fractional pixel value, by the rule above (every primitive of every
// part takes it, so it is written out here: floor without a library call).
inline int64_t DevicePixel(double v) {
    constexpr double kFarPixel = 1073741824.0;   // 2^30
    if (!std::isfinite(v)) return 0;
    const double w = std::clamp(v, -kFarPixel, kFarPixel) + 0.5;
    const int64_t whole = static_cast<int64_t>(w);   // toward zero
    return static_cast<double>(whole) > w ? whole - 1 : whole;
}
// False for a value that is not a finite number.
inline bool FinitePixel(double v) { return std::isfinite(v); }

class PrintTarget {
public:
    virtual ~PrintTarget();
    // The rectangle with opposite corners (x1, y1) and (x2, y2), both included, filled.
    virtual void FilledBox(double x1, double y1, double x2, double y2, Color color) = 0;
    // Its outline.
    virtual void Box(double x1, double y1, double x2, double y2, Color color) = 0;
    // A line, both ends included.
    virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
    // A circular arc about (x, y) of radius r, counter-clockwise as seen on the target from
    // start to end (radians from 3 o'clock).
    virtual void Arc(double x, double y, double r, Color color, double start, double end) = 0;
    // The size of the surface in pixels (the column fills keep one entry per column).
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
};

// Records every primitive, unchanged, for tests.
class RecordingPrintTarget : public PrintTarget {
public:
    enum class Op { FilledBox, Box, Line, Arc };
    struct Call {
        Op op;
        double x1, y1, x2, y2;   // Arc: centre in x1, y1, radius in x2, 0 in y2
        Color color;
        double start = 0, end = 0;
        bool operator==(const Call&) const = default;
    };
    explicit RecordingPrintTarget(int width = 100000, int height = 100000) : width_(width), height_(height) {}
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color) override;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Arc(double x, double y, double r, Color color, double start, double end) override;
    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }

    std::vector<Call> calls;

private:
    int width_;
    int height_;
};
