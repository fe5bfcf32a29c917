#pragma once
// The pieces the 3-D lane change and the loop lane change share along the axes: an edge
// polyline (a straight end, a slant across the part, a straight end, each bend cut back),
// a strip between two edges filled as one polygon, and lane lines drawn segment by segment.
//
// A point lies in the part's own frame: along from the first end, across from one long side.
// Along the X axis the along value goes to x and the across value to y; along the Y axis the
// other way round. Every coordinate is a centimetre sum formed in double precision starting
// from the anchor and converted to a pixel once.
#include "view/draw_frame.h"
#include "view/shape_steps.h"

namespace lane_strips {

// An across position: first - second (the second term 0 for a plain entry).
struct Across {
    float first = 0;
    float second = 0;
    double Value() const { return double(first) - double(second); }
};

struct AxisFrame {
    double x0 = 0, y0 = 0;   // the anchor, cm
    bool alongY = false;     // true: the part runs along the screen's Y axis
    float k = 0;             // 576 x scale

    double AlongBase() const { return alongY ? y0 : x0; }
    double AcrossBase() const { return alongY ? x0 : y0; }
    // A point from its along and across sums (each already holding the anchor).
    POINTAPI At(double along, double across) const {
        return alongY ? POINTAPI{PixelX(across, k), PixelY(along, k)}
                      : POINTAPI{PixelX(along, k), PixelY(across, k)};
    }
};

// The lengths of an edge polyline: the part's length, the straight-end length and the
// chamfer cut, and the step along the slant that every bend of the figure shares.
struct EdgeSizes {
    float length = 0;   // along extent of the part
    float straight = 0; // straight-end length E
    float cut = 0;      // chamfer length
    shape_steps::Step step;
};

// The six points of the edge from across p at the first end to across q at the second end.
inline void AxisEdge(const AxisFrame& f, const EdgeSizes& e, Across p, Across q, POINTAPI out[6]) {
    const double pv = p.Value(), qv = q.Value();
    const double s = qv > pv ? 1.0 : (qv < pv ? -1.0 : 0.0);
    const double a0 = f.AlongBase(), v0 = f.AcrossBase();
    const double ta = e.step.along, tc = e.step.across;
    const double vp = v0 + p.first - p.second;
    const double vq = v0 + q.first - q.second;
    out[0] = f.At(a0, vp);
    out[1] = f.At(a0 + e.straight - e.cut, vp);
    out[2] = f.At(a0 + e.straight + ta, v0 + p.first - p.second + s * tc);
    out[3] = f.At(a0 + e.length - e.straight - ta, v0 + q.first - q.second - s * tc);
    out[4] = f.At(a0 + e.length - e.straight + e.cut, vq);
    out[5] = f.At(a0 + e.length, vq);
}

// A strip: the first edge's points in order, then the second edge's from its second end back,
// written to PartPoints 0 to 11 and drawn as one polygon with the brush selected.
inline void DrawStrip(const POINTAPI first[6], const POINTAPI second[6]) {
    for (int i = 0; i < 6; ++i) {
        PartPoints[i] = first[i];
        PartPoints[11 - i] = second[i];
    }
    Polygon(DrawDC, PartPoints.data(), 12);
}

// A lane line through n points: MoveToEx to the first, LineTo each next; with moveBetween
// also MoveToEx to the point just reached after every LineTo but the last (it draws nothing).
// Every MoveToEx hands its previous position to PartPoints(0).
inline void DrawLaneLine(const POINTAPI* pts, int n, bool moveBetween) {
    MoveToEx(DrawDC, pts[0].x, pts[0].y, &PartPoints[0]);
    for (int i = 1; i < n; ++i) {
        LineTo(DrawDC, pts[i].x, pts[i].y);
        if (moveBetween && i < n - 1) MoveToEx(DrawDC, pts[i].x, pts[i].y, &PartPoints[0]);
    }
}

}  // namespace lane_strips
