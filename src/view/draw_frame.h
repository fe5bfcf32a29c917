#pragma once
// The frame around the 36 screen drawing routines: the drawing state shared by the frame and
// the routines (device context, colours, pens and brushes, the vertex buffer, the screen's
// twips per pixel), the two entry points and the dispatch by draw code.
#include <array>
#include <string>

#include "platform/gdi.h"

class PictureBox;

// The drawing state, overwritten by every part.
extern HDC DrawDC;
extern std::string DrawPartRecord;
extern Color DrawBorderColor, DrawParts1Color, DrawParts2Color;
extern HGDIOBJ BorderPen, Parts1Pen, Parts2Pen;
extern HGDIOBJ Parts1Brush, Parts2Brush;
extern HGDIOBJ OldPen, OldBrush;
extern std::array<POINTAPI, 34> PartPoints;

// A drawing routine: X, Y (cm, the anchor plus the caller's offset), scale, circuit index.
using PartDrawRoutine = void (*)(const float& X, const float& Y, const float& Scale, const int& C);

// Draws a record on a device context with its part group's colours of colour set 0 (screen) or
// 1 (print), offset by offsetX/offsetY cm.
void PartsDraw(HDC dc, const std::string& record, float scale, int colorSet, float offsetX, float offsetY);
// PartsDraw of a record whose numbers were read already (ReadRecordNumbers of record), with
// no offset.
struct RecordNumbers;
void PartsDrawRead(HDC dc, const std::string& record, const RecordNumbers& numbers, float scale, int colorSet);
// Draws a record into a picture with the three colours given.
void PartPictureDraw(PictureBox& picture, const std::string& record, float scale,
                     Color borderColor, Color parts1Color, Color parts2Color);
void PenBrushCreate();
void PenBrushDelete();

// The routine of a draw code (nullptr for a code outside the 36).
PartDrawRoutine DrawRoutine(int drawCode);

// Pixel conversion shared by the routines: k = 576 x scale (held as a float); the centimetre
// sum v is worked out in double; x = nearest(v x k / ScreenTwipsX), a half to the even pixel,
// y likewise with ScreenTwipsY; the Floor forms round down instead. A twips value below 1 is
// taken as 1, and a result is kept within +-2^28 pixels (a non-number gives 0), so that no
// division by zero and no overflow of the sums the routines form from pixels reaches a pixel.
int PixelX(double v, float k);
int PixelY(double v, float k);
int PixelXFloor(double v, float k);
int PixelYFloor(double v, float k);
// v / sqrt(2) as the routines compute it: sqrt(v x v / 2) in double precision.
double Diag(double v);
