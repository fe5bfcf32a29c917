#include "editing/scale_list.h"

#include <algorithm>
#include <cmath>

#include "sheet/sheets.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "view/rulers.h"

std::array<float, 20> ScaleList = [] {
    std::array<float, 20> list{};
    for (int i = 0; i < kScaleEntries; ++i) list[size_t(i)] = float(1.0 / (i + 5));
    return list;
}();

namespace {

constexpr double kTwipsPerMetre = 57.6 * 1000;

// A picture side in twips to whole pixels of the screen.
int TwipsToPixels(double twips, float twipsPerPixel) {
    const double t = twipsPerPixel > 0 ? twipsPerPixel : 15.0;
    const double px = RoundHalfEven(twips / t);
    if (!(px >= 1)) return 1;
    return int(std::min(px, 32767.0));
}

std::string RoomText(float metres) { return Format(metres, "0.0") + " m"; }

}  // namespace

std::string ScaleMenuName(int entry) { return "mnuScale(" + std::to_string(entry) + ")"; }

void ScaleListInit() {
    KorvanState& k = Korvan();
    k.cobScale.Clear();
    for (int i = 0; i < kScaleEntries; ++i) {
        ScaleList[size_t(i)] = float(1.0 / (i + 5));
        const std::string text = "1/" + std::to_string(i + 5);
        k.cobScale.AddItem(text);
        k.Menu(ScaleMenuName(i)).Caption = text;
    }
    ScaleList[19] = 0;
    k.cobRoomWidth.Clear();
    k.cobRoomHeight.Clear();
    for (int i = 1; i <= 30; ++i) {
        const std::string text = RoomText(float(i * 9) / 10.0f);
        k.cobRoomWidth.AddItem(text);
        k.cobRoomHeight.AddItem(text);
    }
}

int ScaleListFirstK(int widthTwips, int heightTwips) {
    for (int k = 2; k <= 40; ++k) {
        const float f = float(1.0 / (5 * k));
        if (double(widthTwips) * double(f) < 32768 && double(heightTwips) * double(f) < 32768) return k;
    }
    return 41;
}

void ScaleListSet() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    Sheet& sheet = Sheets[size_t(SheetNo)];
    KorvanState& ks = Korvan();

    const int w = CLng(double(sheet.RoomWidth) * kTwipsPerMetre);
    const int h = CLng(double(sheet.RoomHeight) * kTwipsPerMetre);
    const int k0 = ScaleListFirstK(w, h);

    ks.cobScale.Clear();
    for (int e = 0; e < kScaleEntries; ++e) {
        const int n = 5 * (k0 + e);
        const std::string text = "1/" + std::to_string(n);
        ks.cobScale.AddItem(text);
        ks.Menu(ScaleMenuName(e)).Caption = text;
        ScaleList[size_t(e)] = float(1.0 / n);
    }

    // A scale not set (0), not a number or larger than the largest offered becomes the largest.
    if (!(sheet.CourseScale > 0) || sheet.CourseScale > ScaleList[0]) sheet.CourseScale = ScaleList[0];

    ks.cobScale.ListIndex = -1;
    for (int e = 0; e < kScaleEntries; ++e)
        if (ScaleList[size_t(e)] == sheet.CourseScale) ks.cobScale.ListIndex = e;
    if (ks.cobScale.ListIndex >= 0) {
        ks.cobScale.Text = ks.cobScale.List[size_t(ks.cobScale.ListIndex)];
    } else {
        // A scale that is not on the list (an odd scale from a document, or a small one kept
        // after the room shrank) stays the sheet's scale; the box shows it as its own "1/n" so
        // that the rulers are drawn for it.
        ks.cobScale.Text = "1/" + std::to_string(CLng(1.0 / double(sheet.CourseScale)));
    }

    // No side beyond the 32767 twips the scale list is made for, whatever the room: a room too
    // large even for the coarsest scale (over about 116 m, from a damaged document or the room
    // box) would otherwise ask for a picture of gigabytes. The course beyond the edge is cut.
    const double pictureWidth = std::min(32767.0, double(sheet.RoomWidth) * kTwipsPerMetre * double(sheet.CourseScale));
    const double pictureHeight = std::min(32767.0, double(sheet.RoomHeight) * kTwipsPerMetre * double(sheet.CourseScale));
    const float tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
    PictureBox& course = CoursePicture(SheetNo);
    course.Resize(TwipsToPixels(pictureWidth, tx), TwipsToPixels(pictureHeight, ty));
    PictureBox& rw = WidthRulerPicture(SheetNo);
    rw.Resize(TwipsToPixels(course.PixelWidth() * double(tx) + 600, tx), rw.PixelHeight());
    PictureBox& rh = HeightRulerPicture(SheetNo);
    rh.Resize(rh.PixelWidth(), TwipsToPixels(course.PixelHeight() * double(ty) + 600, ty));

    ks.cobRoomWidth.Text = RoomText(sheet.RoomWidth);
    ks.cobRoomHeight.Text = RoomText(sheet.RoomHeight);
    ControlsChanged();

    RulerDraw();
}

bool RoomFitsScaleList(double widthMetres, double heightMetres) {
    // Beyond 1000 m the twips would not even fit the count; no scale serves such a room.
    for (double side : {widthMetres, heightMetres})
        if (!std::isfinite(side) || std::abs(side) > 1000) return false;
    return ScaleListFirstK(CLng(widthMetres * kTwipsPerMetre), CLng(heightMetres * kTwipsPerMetre)) <= 40;
}
