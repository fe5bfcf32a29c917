// Bank parts on the screen: the straight's rectangle (straights.cpp) filled in parts colour 1,
// an arrow in parts colour 2 over the half toward the higher end, the outline in the border
// colour and the lane lines over both. Directions 5 to 8 are 1 to 4 turned half a turn: the
// same body and lane lines, the arrow's apex at the other end.
#include "catalogue/part_size.h"
#include "view/draw_frame.h"
#include "view/part_shapes.h"
#include "view/straight_figure.h"

namespace {

constexpr int kBankRow = 6;

// The arrow: its base joins the middles of the long sides, its apex is the middle of the end
// it points to (reversed: the other end). Three independently rounded points.
void BankArrowPoints(StraightForm form, bool reversed, float X, float Y, float k, float L, float W, POINTAPI* p) {
    const double x = X, y = Y;
    switch (form) {
        case StraightForm::AlongX:
            p[0] = {PixelX(x + L / 2, k), PixelY(y, k)};
            p[1] = reversed ? POINTAPI{PixelX(x, k), PixelY(y + W / 2, k)}
                            : POINTAPI{PixelX(x + L, k), PixelY(y + W / 2, k)};
            p[2] = {PixelX(x + L / 2, k), PixelY(y + W, k)};
            return;
        case StraightForm::AlongY:
            p[0] = {PixelX(x, k), PixelY(y + L / 2, k)};
            p[1] = reversed ? POINTAPI{PixelX(x + W / 2, k), PixelY(y, k)}
                            : POINTAPI{PixelX(x + W / 2, k), PixelY(y + L, k)};
            p[2] = {PixelX(x + W, k), PixelY(y + L / 2, k)};
            return;
        case StraightForm::DownRight: {
            const double l = Diag(L), w = Diag(W), hl = Diag(L / 2), hw = Diag(W / 2);
            p[0] = {PixelX(x + w + hl, k), PixelY(y + hl, k)};
            p[1] = reversed ? POINTAPI{PixelX(x + hw, k), PixelY(y + hw, k)}
                            : POINTAPI{PixelX(x + l + w - hw, k), PixelY(y + l + hw, k)};
            p[2] = {PixelX(x + hl, k), PixelY(y + w + hl, k)};
            return;
        }
        case StraightForm::UpRight: {
            const double l = Diag(L), w = Diag(W), hl = Diag(L / 2), hw = Diag(W / 2);
            p[0] = {PixelX(x + hl, k), PixelY(y + hl, k)};
            p[1] = reversed ? POINTAPI{PixelX(x + hw, k), PixelY(y + l + hw, k)}
                            : POINTAPI{PixelX(x + l + hw, k), PixelY(y + hw, k)};
            p[2] = {PixelX(x + hl + w, k), PixelY(y + w + hl, k)};
            return;
        }
    }
}

void BankDraw(int direction, float X, float Y, float scale, int c) {
    const StraightForm form = StraightFormOf(direction);
    const bool reversed = direction > 4;
    const float k = 576 * scale;
    const float L = PartSize(1, kBankRow, c), W = PartSize(2, kBankRow, c);

    SelectObject(DrawDC, Parts1Brush);
    SelectObject(DrawDC, Parts1Pen);
    StraightBodyPoints(form, X, Y, k, L, W, PartPoints.data());
    Polygon(DrawDC, PartPoints.data(), 4);

    SelectObject(DrawDC, Parts2Brush);
    SelectObject(DrawDC, Parts2Pen);
    BankArrowPoints(form, reversed, X, Y, k, L, W, PartPoints.data());
    Polygon(DrawDC, PartPoints.data(), 3);

    // The arrow has overwritten points 0 to 2: the outline takes the body's own corners again.
    SelectObject(DrawDC, OldBrush);
    SelectObject(DrawDC, BorderPen);
    StraightBodyPoints(form, X, Y, k, L, W, PartPoints.data());
    Polygon(DrawDC, PartPoints.data(), 4);

    StraightLaneLinesDraw(form, X, Y, k, kBankRow, c);
}

}  // namespace

void BankDraw61(const float& X, const float& Y, const float& Scale, const int& C) { BankDraw(1, X, Y, Scale, C); }
void BankDraw62(const float& X, const float& Y, const float& Scale, const int& C) { BankDraw(2, X, Y, Scale, C); }
void BankDraw63(const float& X, const float& Y, const float& Scale, const int& C) { BankDraw(3, X, Y, Scale, C); }
void BankDraw64(const float& X, const float& Y, const float& Scale, const int& C) { BankDraw(4, X, Y, Scale, C); }
void BankDraw65(const float& X, const float& Y, const float& Scale, const int& C) { BankDraw(5, X, Y, Scale, C); }
void BankDraw66(const float& X, const float& Y, const float& Scale, const int& C) { BankDraw(6, X, Y, Scale, C); }
void BankDraw67(const float& X, const float& Y, const float& Scale, const int& C) { BankDraw(7, X, Y, Scale, C); }
void BankDraw68(const float& X, const float& Y, const float& Scale, const int& C) { BankDraw(8, X, Y, Scale, C); }
