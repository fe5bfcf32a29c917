#include "view/draw_frame.h"

#include <algorithm>
#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "view/part_shapes.h"

HDC DrawDC = nullptr;
std::string DrawPartRecord;
Color DrawBorderColor = 0, DrawParts1Color = 0, DrawParts2Color = 0;
HGDIOBJ BorderPen = 0, Parts1Pen = 0, Parts2Pen = 0;
HGDIOBJ Parts1Brush = 0, Parts2Brush = 0;
HGDIOBJ OldPen = 0, OldBrush = 0;
std::array<POINTAPI, 34> PartPoints{};

namespace {

// The screen's twips per pixel as a whole number. A screen finer than 2880 dpi would round to
// 0 and make every pixel conversion a division by zero; 1 keeps such a screen drawable.
int TwipsWhole(float twips) {
    const double t = std::nearbyint(static_cast<double>(twips));
    if (!(t >= 1)) return 1;
    return static_cast<int>(std::min(t, 32767.0));
}

constexpr double kPixelLimit = 268435456.0;  // 2^28

int ToPixel(double q) {
    if (std::isnan(q)) return 0;
    return static_cast<int>(std::clamp(q, -kPixelLimit, kPixelLimit));
}

double Divisor(int twips) { return twips >= 1 ? twips : 1; }

// The body shared by the entry points once DrawDC and the three colours are set.
void DrawNumbers(float scale, float x, float y, int c, int drawCode) {
    ScreenTwipsX = TwipsWhole(ScreenTwipsPerPixelX());
    ScreenTwipsY = TwipsWhole(ScreenTwipsPerPixelY());
    // The part-size table was read once at start; it is never read again in the middle of a
    // redraw (a file gone meanwhile would end the program there).
    PenBrushCreate();
    if (PartDrawRoutine routine = DrawRoutine(drawCode)) routine(x, y, scale, c);
    PenBrushDelete();
}

void DrawRecord(float scale, float offsetX, float offsetY) {
    DrawNumbers(scale, RecordX(DrawPartRecord) + offsetX, RecordY(DrawPartRecord) + offsetY,
                RecordCircuitIndex(DrawPartRecord), RecordDrawCode(DrawPartRecord));
}

void SetPartColors(int group, int colorSet) {
    DrawBorderColor = BorderColorGet(group, colorSet);
    DrawParts1Color = Parts1ColorGet(group, colorSet);
    DrawParts2Color = Parts2ColorGet(group, colorSet);
}

// The routines by kind (row) and direction digit (column); kinds 1, 3 and 4 have four
// directions, the others eight.
constexpr PartDrawRoutine kRoutines[6][8] = {
    {StraightDraw11, StraightDraw12, StraightDraw13, StraightDraw14},
    {CurveDraw21, CurveDraw22, CurveDraw23, CurveDraw24, CurveDraw25, CurveDraw26, CurveDraw27, CurveDraw28},
    {LaneChange3DDraw31, LaneChange3DDraw32, LaneChange3DDraw33, LaneChange3DDraw34},
    {LoopLaneChangeDraw41, LoopLaneChangeDraw42, LoopLaneChangeDraw43, LoopLaneChangeDraw44},
    {WaveDraw51, WaveDraw52, WaveDraw53, WaveDraw54, WaveDraw55, WaveDraw56, WaveDraw57, WaveDraw58},
    {BankDraw61, BankDraw62, BankDraw63, BankDraw64, BankDraw65, BankDraw66, BankDraw67, BankDraw68},
};

}  // namespace

PartDrawRoutine DrawRoutine(int drawCode) {
    const int kind = drawCode / 10;
    const int direction = drawCode % 10;
    if (drawCode < 11 || kind > 6 || direction < 1 || direction > 8) return nullptr;
    return kRoutines[kind - 1][direction - 1];   // nullptr past a kind's last direction
}

void PartsDraw(HDC dc, const std::string& record, float scale, int colorSet, float offsetX, float offsetY) {
    DrawDC = dc;
    DrawPartRecord = record;
    SetPartColors(RecordPartGroup(DrawPartRecord), colorSet);
    DrawRecord(scale, offsetX, offsetY);
}

void PartsDrawRead(HDC dc, const std::string& record, const RecordNumbers& numbers, float scale, int colorSet) {
    DrawDC = dc;
    DrawPartRecord = record;
    SetPartColors(numbers.partGroup, colorSet);
    // x + 0 as PartsDraw adds its offset: the same single-precision sum.
    DrawNumbers(scale, numbers.x + 0.0f, numbers.y + 0.0f, numbers.circuitIndex, numbers.drawCode);
}

void PartPictureDraw(PictureBox& picture, const std::string& record, float scale,
                     Color borderColor, Color parts1Color, Color parts2Color) {
    DrawDC = picture.hDC();
    DrawPartRecord = record;
    DrawBorderColor = borderColor;
    DrawParts1Color = parts1Color;
    DrawParts2Color = parts2Color;
    DrawRecord(scale, 0, 0);
}

void PenBrushCreate() {
    BorderPen = CreatePen(PS_SOLID, 1, DrawBorderColor);
    Parts1Pen = CreatePen(PS_SOLID, 1, DrawParts1Color);
    Parts2Pen = CreatePen(PS_SOLID, 1, DrawParts2Color);
    Parts1Brush = CreateSolidBrush(DrawParts1Color);
    Parts2Brush = CreateSolidBrush(DrawParts2Color);
    OldPen = SelectObject(DrawDC, BorderPen);
    OldBrush = SelectObject(DrawDC, Parts1Brush);
}

void PenBrushDelete() {
    SelectObject(DrawDC, OldPen);
    SelectObject(DrawDC, OldBrush);
    DeleteObject(BorderPen);
    DeleteObject(Parts1Pen);
    DeleteObject(Parts2Pen);
    DeleteObject(Parts1Brush);
    DeleteObject(Parts2Brush);
}

// rint rounds as nearbyint does (to the even whole number in the program's only rounding mode)
// without saving and restoring the floating-point state at every vertex.
int PixelX(double v, float k) { return ToPixel(std::rint(v * k / Divisor(ScreenTwipsX))); }
int PixelY(double v, float k) { return ToPixel(std::rint(v * k / Divisor(ScreenTwipsY))); }
int PixelXFloor(double v, float k) { return ToPixel(std::floor(v * k / Divisor(ScreenTwipsX))); }
int PixelYFloor(double v, float k) { return ToPixel(std::floor(v * k / Divisor(ScreenTwipsY))); }

double Diag(double v) { return std::sqrt(v * v / 2); }
