// Straight parts on the screen: the surface as one polygon in parts colour 1 edged in the
// border colour, then the lane lines (4 on Oval, 6 on Jr) in the border colour. The banks draw
// the same corners and lane lines (banks.cpp).
#include "catalogue/part_size.h"
#include "view/draw_frame.h"
#include "view/part_shapes.h"
#include "view/straight_figure.h"

StraightForm StraightFormOf(int direction) {
    switch ((direction - 1) % 4) {
        case 0: return StraightForm::AlongX;
        case 1: return StraightForm::AlongY;
        case 2: return StraightForm::DownRight;
        default: return StraightForm::UpRight;
    }
}

// Every sum below is worked out in double, left to right as written, before the conversion.
void StraightBodyPoints(StraightForm form, float X, float Y, float k, float L, float W, POINTAPI* p) {
    const double x = X, y = Y;
    if (form == StraightForm::AlongX || form == StraightForm::AlongY) {
        const double ex = form == StraightForm::AlongX ? L : W;
        const double ey = form == StraightForm::AlongX ? W : L;
        p[0] = {PixelX(x, k), PixelY(y, k)};
        p[1] = {PixelX(x + ex, k), PixelY(y, k)};
        p[2] = {PixelX(x + ex, k), PixelY(y + ey, k)};
        p[3] = {PixelX(x, k), PixelY(y + ey, k)};
        return;
    }
    const double a = Diag(L), b = Diag(W);
    // The top corner lies b (down-right) or a (up-right) right of the box's left edge, the
    // bottom corner the other of the two.
    const double top = form == StraightForm::DownRight ? b : a;
    const double bottom = form == StraightForm::DownRight ? a : b;
    p[0].x = PixelX(x + top, k);
    p[0].y = PixelY(y, k);
    p[1].x = PixelX(x + a + b, k);
    p[1].y = p[0].y + (p[1].x - p[0].x);
    p[2].x = PixelX(x + bottom, k);
    p[2].y = PixelY(y + a + b, k);
    p[3].x = PixelX(x, k);
    p[3].y = p[2].y + (p[3].x - p[2].x);
}

void StraightLaneLinePoints(StraightForm form, float X, float Y, float k, float L, float W, float S, bool fourth,
                            POINTAPI& start, POINTAPI& end) {
    const double x = X, y = Y;
    switch (form) {
        case StraightForm::AlongX:
            start = {PixelX(x, k), PixelY(y + S, k)};
            end = {PixelX(x + L, k), PixelY(y + S, k)};
            return;
        case StraightForm::AlongY:
            start = {PixelX(x + S, k), PixelY(y, k)};
            end = {PixelX(x + S, k), PixelY(y + L, k)};
            return;
        case StraightForm::DownRight: {
            // From the upper-left end down-right to the lower-right end, below the upper long side.
            const double a = Diag(L), b = Diag(W), s = Diag(S);
            start = {PixelXFloor(x + b - s, k), PixelYFloor(y + s, k)};
            end.x = PixelXFloor(x + a + b - s, k);
            end.y = start.y + (end.x - start.x);
            return;
        }
        case StraightForm::UpRight: {
            // From the upper-right end down-left to the lower-left end, below the upper-left side.
            const double a = Diag(L), s = Diag(S);
            start = {PixelXFloor(x + a + s, k), PixelYFloor(y + s, k)};
            if (fourth) {
                end.y = PixelYFloor(y + a + s, k);
                end.x = start.x + start.y - end.y;
            } else {
                end.x = PixelXFloor(x + s, k);
                end.y = start.y + (start.x - end.x);
            }
            return;
        }
    }
}

void StraightLaneLinesDraw(StraightForm form, float X, float Y, float k, int row, int c) {
    const float L = PartSize(1, row, c), W = PartSize(2, row, c);
    const int last = c != 0 ? 8 : 6;
    for (int i = 3; i <= last; ++i) {
        POINTAPI start, end;
        StraightLaneLinePoints(form, X, Y, k, L, W, PartSize(i, row, c), i == 4, start, end);
        MoveToEx(DrawDC, start.x, start.y, &PartPoints[0]);
        LineTo(DrawDC, end.x, end.y);
    }
}

namespace {

void StraightDraw(int direction, float X, float Y, float scale, int c) {
    const StraightForm form = StraightFormOf(direction);
    const float k = 576 * scale;
    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, BorderPen);
    StraightBodyPoints(form, X, Y, k, PartSize(1, 1, c), PartSize(2, 1, c), PartPoints.data());
    Polygon(DrawDC, PartPoints.data(), 4);
    SelectObject(DrawDC, OldBrush);
    StraightLaneLinesDraw(form, X, Y, k, 1, c);
}

}  // namespace

void StraightDraw11(const float& X, const float& Y, const float& Scale, const int& C) { StraightDraw(1, X, Y, Scale, C); }
void StraightDraw12(const float& X, const float& Y, const float& Scale, const int& C) { StraightDraw(2, X, Y, Scale, C); }
void StraightDraw13(const float& X, const float& Y, const float& Scale, const int& C) { StraightDraw(3, X, Y, Scale, C); }
void StraightDraw14(const float& X, const float& Y, const float& Scale, const int& C) { StraightDraw(4, X, Y, Scale, C); }
