#pragma once
// The drawing calls the part routines make on a device context, with the behaviour they rely
// on: solid 1-pixel pens, solid brushes, SelectObject handing back the previous object,
// Polygon with alternate (odd-even) fill edged with the selected pen, MoveToEx handing back the
// previous current position, LineTo leaving out its end pixel, and Arc drawn counter-clockwise.
// No Qt here: a device context either rasterises into a pixel buffer with our own integer
// rasteriser (RasterDC, deterministic pixels) or records the calls (RecordingDC, for tests).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"

struct POINTAPI {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const POINTAPI&) const = default;
};

// A GDI object handle: 0 is no object. Pens and brushes live in one program-wide table.
using HGDIOBJ = int32_t;

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

class DeviceContext;
using HDC = DeviceContext*;

HGDIOBJ CreatePen(int style, int width, Color color);
HGDIOBJ CreateSolidBrush(Color color);
// The hollow brush every target starts with (transparent fill).
HGDIOBJ HollowBrush();
// Selects a pen or a brush; returns the previously selected object of that kind (0 when the
// handle is unknown).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
bool DeleteObject(HGDIOBJ object);
// Number of pens and brushes alive (tests: none may leak).
int GdiObjectCount();

bool Polygon(HDC dc, const POINTAPI* points, int count);
bool MoveToEx(HDC dc, int x, int y, POINTAPI* previous);
bool LineTo(HDC dc, int x, int y);
// The arc of the ellipse inscribed in (left, top)-(right, bottom), counter-clockwise from the
// ray toward (xStart, yStart) to the ray toward (xEnd, yEnd).
bool Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

struct GdiPen {
    int style = PS_SOLID;
    int width = 1;
    Color color = 0;
};
struct GdiBrush {
    bool hollow = true;
    Color color = 0;
};
// The pen and brush a drawing target owns (a picture's drawing colour and fill): they stand for
// the target's own settings, change in place when those change, are not counted by
// GdiObjectCount and not deleted by DeleteObject; the target releases them when it goes.
HGDIOBJ CreateTargetPen(Color color);
HGDIOBJ CreateTargetBrush(bool hollow, Color color);
void UpdateTargetPen(HGDIOBJ pen, Color color);
void UpdateTargetBrush(HGDIOBJ brush, bool hollow, Color color);
void ReleaseTargetObject(HGDIOBJ object);

// What a handle stands for (nullptr when it is no pen / no brush).
const GdiPen* PenOf(HGDIOBJ object);
const GdiBrush* BrushOf(HGDIOBJ object);

// A device context: the selected pen and brush, the current position, and the drawing
// primitives. Subclasses decide where the drawing goes.
class DeviceContext {
public:
    DeviceContext();
    virtual ~DeviceContext();

    HGDIOBJ SelectedPen() const { return pen_; }
    HGDIOBJ SelectedBrush() const { return brush_; }
    POINTAPI CurrentPosition() const { return position_; }

    HGDIOBJ Select(HGDIOBJ object);
    virtual void DoPolygon(const POINTAPI* points, int count) = 0;
    virtual void DoMoveTo(int x, int y);
    virtual void DoLineTo(int x, int y) = 0;
    virtual void DoArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) = 0;

protected:
    HGDIOBJ pen_;
    HGDIOBJ brush_;
    POINTAPI position_;
};

// Rasterises into a 32-bit pixel buffer (0x00BBGGRR per pixel, row after row) that it does not
// own. Lines by integer stepping, odd-even scanline fill, arcs by the midpoint rule.
class RasterDC : public DeviceContext {
public:
    RasterDC(uint32_t* pixels, int width, int height);
    void Retarget(uint32_t* pixels, int width, int height);
    void DoPolygon(const POINTAPI* points, int count) override;
    void DoLineTo(int x, int y) override;
    void DoArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;

    void SetPixel(int x, int y, Color c);
    // The colour at (x, y), or 0xFFFFFFFF outside the buffer.
    Color GetPixel(int x, int y) const;

    // Primitives shared with the picture box, all clipped to the buffer whatever the
    // coordinates. A line from (x0, y0) toward (x1, y1) with its end pixel left out.
    void RasterLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, Color color);
    // The outline of the ellipse about (cx, cy) with radii rx, ry, counter-clockwise on the
    // screen from startAngle to endAngle (radians from 3 o'clock), or whole.
    void RasterEllipse(double cx, double cy, double rx, double ry, double startAngle, double endAngle,
                       bool whole, Color color);
    // The same arc (not whole) with the same pixels, found without an angle per pixel where the
    // side tests of RasterArcBetweenRays give the angle test's answer.
    void RasterEllipseArc(double cx, double cy, double rx, double ry, double startAngle, double endAngle,
                          Color color);
    // The inside of that ellipse, outline included.
    void RasterFillEllipse(double cx, double cy, double rx, double ry, Color color);
    // Every pixel of the rectangle between two corners, both included.
    void RasterFillRect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, Color color);
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void FillPolygon(const POINTAPI* points, int count, Color color);
    // The arc of DoArc between the rays toward (ax, ay) and (bx, by) (y up), tracing only the
    // stretches of the ellipse near or inside that angle range; false, drawing nothing, when the
    // rays or radii are too large for the exact side tests (the caller then traces it whole).
    bool RasterArcBetweenRays(double cx, double cy, double rx, double ry, double ax, double ay, double bx,
                              double by, Color color);
    uint32_t* pixels_;
    int width_;
    int height_;
};

// Records every call with the pen and brush in force, for tests that compare vertices.
class RecordingDC : public DeviceContext {
public:
    enum class Op { Polygon, MoveTo, LineTo, Arc };
    struct Call {
        Op op;
        std::vector<POINTAPI> points;   // Polygon: its vertices; MoveTo/LineTo: the one point;
                                        // Arc: (left, top), (right, bottom), start, end
        GdiPen pen;                     // the pen selected at the call
        GdiBrush brush;                 // the brush selected at the call
    };
    void DoPolygon(const POINTAPI* points, int count) override;
    void DoMoveTo(int x, int y) override;
    void DoLineTo(int x, int y) override;
    void DoArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;

    std::vector<Call> calls;
    std::vector<Call> PolygonCalls() const;
};
