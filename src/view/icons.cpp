/*
 * Turns a part code into a scaled one-part record and draws it with the ordinary part routines, so
 * an icon needs no shapes of its own. The scale comes first, because the offsets are centimetres
 * measured at that scale, and a scale of 0 stops the drawing. The remove picture sends two
 * straights down the same path and then lays an arrow over them.
 */
#include "view/icons.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "document/settings.h"
#include "sheet/sheets.h"
#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "view/draw_frame.h"

namespace {

double Edge() { return double(PartsButtonSize); }

int CircuitOfCode(int code) { return std::to_string(code).front() == '6' ? 1 : 0; }
// Takes the second and third digits, so 611 gives 11. A code of fewer than three digits gives 0,
// which no case of Extent or IconOffsets matches.
int DrawCodeOfCode(int code) {
    const std::string text = std::to_string(code);
    return text.size() >= 3 ? int(Val(text.substr(1, 2))) : 0;
}

double Size(int index, int row, int c) { return double(PartSize(index, row, c)); }
double DiagSum(int row, int c) { return Diag(Size(1, row, c)) + Diag(Size(2, row, c)); }

// The extent of the part in cm; 0 for a code not in the table.
double Extent(int drawCode, int c) {
    switch (drawCode) {
    case 11: case 12: return Size(1, 1, c);
    case 13: case 14: return DiagSum(1, c);
    case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: return Diag(Size(1, 2, c));
    case 31: case 32: return Size(1, 3, c);
    case 33: case 34: return DiagSum(3, c);
    case 41: case 42: return Size(1, 4, c);
    case 43: case 44: return DiagSum(4, c);
    case 51: case 52: case 55: case 56: return Size(1, 5, c);
    case 53: case 54: case 57: case 58: return DiagSum(5, c);
    // These parts are centred on both axes, so the longer side decides the fit.
    case 61: case 62: case 65: case 66: return std::max(Size(1, 6, c), Size(2, 6, c));
    case 63: case 64: case 67: case 68: return DiagSum(6, c);
    default: return 0;
    }
}

// A usable scale: positive and finite.
bool Usable(float s) { return s > 0 && std::isfinite(s); }

struct Offsets {
    double x = 0, y = 0;
};

Offsets IconOffsets(int code, float scale) {
    if (!Usable(scale)) return {};
    const int c = CircuitOfCode(code);
    const double s = scale;
    // T is the icon's side in part centimetres. With a side of 660 twips and an extent of 10, the
    // scale is 600 / 5760, T is 11 and m is 0.5, which leaves 0.5 on either side of the part.
    const double T = Edge() / 576 / s;
    auto centre = [&](double e) { return (T - e) / 2; };
    const double m = 30 / 576.0 / s;
    const double n = 15 / 576.0 / s;
    const double R = Size(1, 2, c);
    const double w = Diag(Size(2, 1, c));
    switch (DrawCodeOfCode(code)) {
    case 11: return {m, centre(Size(2, 1, c))};
    case 12: return {centre(Size(2, 1, c)), m};
    case 13: case 14: return {m, m};
    // The centred span of R - w begins w past the anchor, so the anchor is moved back by w.
    case 21: case 28: return {centre(R - w) - w, m};
    case 22: case 23: return {m, centre(R - w)};
    case 24: case 25: return {centre(R - w), m};
    case 26: case 27: return {m, centre(R - w) - w};
    case 31: return {m, centre(Size(2, 3, c))};
    case 32: return {centre(Size(2, 3, c)), m};
    case 33: case 34: return {m, m};
    case 41: return {n, centre(Size(2, 4, c))};
    case 42: return {centre(Size(2, 4, c)), n};
    case 43: case 44: return {m, m};
    case 51: case 55: return {m, centre(Size(2, 5, c) + Size(0, 5, c))};
    case 52: case 56: return {centre(Size(2, 5, c) + Size(0, 5, c)), m};
    case 53: case 54: case 57: case 58: return {m, m};
    case 61: case 65: return {centre(Size(1, 6, c)), centre(Size(2, 6, c))};
    case 62: case 66: return {centre(Size(2, 6, c)), centre(Size(1, 6, c))};
    case 63: case 64: case 67: case 68: return {m, m};
    default: return {};
    }
}

// The icon record: the code's text, end digit 0, tier 0, the anchor.
std::string IconRecord(int code, float x, float y) { return std::to_string(code) + "00" + CoordText(x) + CoordText(y); }

void DrawIconRecord(PictureBox& picture, const std::string& record, float scale) {
    // No scale (a code outside the tables, or a part of extent 0) draws nothing: the routines
    // would otherwise be asked for a part of no size.
    if (!Usable(scale)) return;
    const int group = RecordPartGroup(record);
    PartPictureDraw(picture, record, scale, BorderColorGet(group, 0), Parts1ColorGet(group, 0),
                    Parts2ColorGet(group, 0));
}

PictureBox& RemovePicture() {
    auto& p = Korvan().pctRemove;
    if (!p) {
        // Twips become pixels, 480 at 15 per pixel giving 32. Both lower limits of 1 matter: one
        // prevents a division by zero, the other a picture without size.
        const int side = std::max(1, int(CLng(Edge() / std::max(1.0f, ScreenTwipsPerPixelX()))));
        p = std::make_shared<PictureBox>(side, side);
    }
    return *p;
}

}  // namespace

float PartIconScale(int code) {
    const double e = Extent(DrawCodeOfCode(code), CircuitOfCode(code));
    // Written as a negation so that a non-number is turned away too.
    if (!(e > 0) || !std::isfinite(e)) return 0;
    // Holds back 60 twips for the margins; a side of 60 or less gives no positive scale and so
    // returns 0.
    const float s = float((Edge() - 60) / (e * 576));
    return Usable(s) ? s : 0;
}

float PartIconOffsetX(int code, float scale) { return float(IconOffsets(code, scale).x); }
float PartIconOffsetY(int code, float scale) { return float(IconOffsets(code, scale).y); }

void PartIconDraw(PictureBox& picture, int code) {
    picture.Cls();
    const float s = PartIconScale(code);
    const float x = PartIconOffsetX(code, s);
    const float y = PartIconOffsetY(code, s);
    DrawIconRecord(picture, IconRecord(code, x, y), s);
    picture.AutoRedraw = true;
    picture.Refresh();
}

void RemoveIconDraw() {
    PictureBox& picture = RemovePicture();
    picture.Cls();
    // A sheet number out of range gives digit 0. Its codes 11 and 14 are too short to hold a draw
    // code, so only the arrow appears.
    const int digit = (SheetNo >= 0 && SheetNo < kSheetSlots) ? Sheets[size_t(SheetNo)].CircuitType : 0;
    const bool known = digit == 1 || digit == 6;
    const int c = CircuitIndex(digit);
    const double L = Size(1, 1, c), W = Size(2, 1, c);

    const int code1 = digit * 100 + 11;
    // Both straights share this scale, which keeps them the same size although the second lies
    // diagonally.
    const float s = PartIconScale(code1);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (known && Usable(s)) {
        // Half of the first straight falls outside the left edge. With L = 54 it runs from -27 to
        // 27, and the second is anchored at 34, a gap of 7 cm.
        x1 = -L / 2;
        y1 = (Edge() / 576 / s - W) / 2;
        x2 = L / 2 + 7;
        y2 = (Edge() / 576 / s - W) / 2 - Diag(L) - 7;
    }
    DrawIconRecord(picture, IconRecord(code1, float(x1), float(y1)), s);
    const int code2 = digit * 100 + 14;
    DrawIconRecord(picture, IconRecord(code2, float(x2), float(y2)), s);

    // The arrow, in the lower right quarter, pointing up to the right.
    picture.ScaleMode = vbTwips;
    const double wd = picture.ScaleWidth(), ht = picture.ScaleHeight();
    // Drawing a part refreshes these shared values; if both straights were skipped they are still
    // the earlier ones, hence the guard against values below 1.
    const double px = ScreenTwipsX >= 1 ? ScreenTwipsX : 1, py = ScreenTwipsY >= 1 ? ScreenTwipsY : 1;
    // Corners in twelfths of the picture, moved 3 pixels left and up afterwards: at 480 twips and
    // 15 per pixel, {6, 10} becomes (13, 24).
    constexpr int kArrow[7][2] = {{6, 10}, {9, 7}, {8, 6}, {12, 6}, {12, 10}, {11, 9}, {8, 12}};
    POINTAPI arrow[7];
    for (int i = 0; i < 7; ++i)
        arrow[i] = POINTAPI{CLng(wd * kArrow[i][0] / 12 / px - 3), CLng(ht * kArrow[i][1] / 12 / py - 3)};
    picture.FillStyle = vbFSSolid;
    struct Layer {
        Color color;
        int shift;
    };
    // The order matters: the unshifted red covers the middle last, leaving a white rim at the
    // upper left and a dark one at the lower right.
    for (const Layer& layer : {Layer{RGB(255, 255, 255), -1}, Layer{RGB(128, 0, 0), 1}, Layer{RGB(255, 0, 0), 0}}) {
        picture.ForeColor = layer.color;
        picture.FillColor = layer.color;
        // Borrows the vertex buffer of the part routines, which is free once both straights are
        // drawn.
        for (int i = 0; i < 7; ++i) PartPoints[size_t(i)] = POINTAPI{arrow[i].x + layer.shift, arrow[i].y + layer.shift};
        Polygon(picture.hDC(), PartPoints.data(), 7);
    }
    picture.AutoRedraw = true;
    picture.Refresh();
}
