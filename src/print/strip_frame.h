#pragma once
// The part frame of the lane changes and the waves: a point is given by along (from the part's
// first end) and across (from the side where its band starts), and each member places that
// frame on the target: along X, along Y (the wave mirrored in the down-right 45-degree line
// through the anchor; a lane change turned a quarter clockwise, as a real part is), or turned
// by 45 degrees. No Qt here.
#include <vector>

#include "print/print_frame.h"

// An axis member: along runs +X (across +Y), or +Y when alongY: across then runs +X from the
// anchor, or, for a part turned a quarter clockwise (turned), -X from the part's far side at
// X + width, so that the side where the band starts lies on the right.
struct AxisStrip {
    PrintFrame& f;
    bool alongY;
    bool turned = false;
    double width = 0;   // across, of a turned part

    PixelPoint At(double along, double across) const {
        if (!alongY) return f.P(double(f.X) + along, double(f.Y) + across);
        return f.P(double(f.X) + (turned ? width - across : across), double(f.Y) + along);
    }
    // A depth across, in pixels of the axis it lies on (negative where across runs -X).
    double Depth(double cm) const { return alongY ? (turned ? -f.px(cm) : f.px(cm)) : f.py(cm); }
    PixelPoint Moved(PixelPoint p, double cm) const {
        return alongY ? PixelPoint{p.x + Depth(cm), p.y} : PixelPoint{p.x, p.y + Depth(cm)};
    }
    // The band form hanging from the edge by a depth (across).
    void Fill(const std::vector<PixelPoint>& edge, double depthCm, Color color) const {
        if (alongY)
            BandFillRows(f, edge, Depth(depthCm), color);
        else
            BandFill(f, edge, Depth(depthCm), color);
    }
    // The edges of a polyline moved across by a depth.
    void Lines(const std::vector<PixelPoint>& edge, double depthCm, Color color) const {
        const double d = Depth(depthCm);
        EdgeLines(f, edge, alongY ? d : 0, alongY ? 0 : d, color);
    }
    // A line from a point to the point moved across by a depth.
    void Across(PixelPoint p, double depthCm, Color color) const { f.Line(p, Moved(p, depthCm), color); }
};

// A corner cut vector (along, across): the cut of a bend joins the point back along the straight
// run to the point (ca, cb) forward along the diagonal run. rise is the across shift of the
// diagonal run, run its along length, cut the cut's length. A diagonal run of no length and no
// rise has no direction: the vector is then (0, 0).
struct CutVector {
    double ca = 0;
    double cb = 0;
};
CutVector AxisCut(double run, double rise, double cut);
// The diagonal members' form: ca held in single precision, then cb = rise x ca / run, also
// single; with no run (run 0) cb takes the axis form, rise x cut / D.
CutVector DiagonalCut(double run, double rise, double cut);
