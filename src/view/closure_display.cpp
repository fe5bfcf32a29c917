#include "view/closure_display.h"

#include <cmath>
#include <memory>
#include <string>

#include "editing/selection.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "rules/closure.h"
#include "rules/joint_points.h"
#include "sheet/sheets.h"
#include "view/marks.h"
#include "view/parts_list.h"
#include "view/sheet_view.h"

namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr int kMarkerSize = 10;
// A marker's top-left corner lies this many twips left of and above its joint.
constexpr float kMarkerOffsetTwips = 75;

// Pixel place of a joint coordinate on a picture of the given scale and twips per pixel.
int MarkerPixel(float joint, float scale, int twips) {
    const float t = static_cast<float>(twips > 0 ? twips : 15);
    const float v = (joint * 576.0f * scale - kMarkerOffsetTwips) / t;
    return CLng(static_cast<double>(v));
}

std::unique_ptr<PictureBox> BuildMarker(bool red) {
    auto picture = std::make_unique<PictureBox>(kMarkerSize, kMarkerSize);
    picture->ScaleMode = vbPixels;
    for (int c = 0; c < kMarkerSize; ++c)
        for (int r = 0; r < kMarkerSize; ++r)
            picture->PSet(static_cast<float>(c), static_cast<float>(r), JointMarkerPixel(red, c, r));
    return picture;
}

}  // namespace

Color JointMarkerPixel(bool red, int column, int row) {
    if (column < 0 || column >= kMarkerSize || row < 0 || row >= kMarkerSize) return kWhite;
    // The disc: rows 0 and 9 cover columns 3-6, rows 1 and 8 columns 2-7, rows 2 and 7 columns
    // 1-8, rows 3 to 6 all ten.
    const int edge = std::min(row, kMarkerSize - 1 - row);
    const int inset = edge >= 3 ? 0 : 3 - edge;
    if (column < inset || column > kMarkerSize - 1 - inset) return kWhite;
    struct Spot { int c, r; };
    static constexpr Spot kLight[] = {{4, 2}, {2, 3}, {1, 4}, {1, 5}};
    static constexpr Spot kDark[] = {{8, 4}, {8, 5}, {7, 6}, {4, 7}, {6, 7}};
    for (const auto& s : kLight)
        if (s.c == column && s.r == row) return red ? 0x00FFFF : 0xFFFF00;
    for (const auto& s : kDark)
        if (s.c == column && s.r == row) return red ? 0x000080 : 0x800000;
    return red ? 0x0000FF : 0xFF0000;
}

PictureBox& JointMarkerBlue() {
    static std::unique_ptr<PictureBox> picture = BuildMarker(false);
    return *picture;
}

PictureBox& JointMarkerRed() {
    static std::unique_ptr<PictureBox> picture = BuildMarker(true);
    return *picture;
}

void CourseEndShow() {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return;
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    PictureBox& course = CoursePicture(SheetNo);

    // The markers go on the visible picture only; every redraw stamps them anew.
    course.ScaleMode = vbTwips;
    course.AutoRedraw = false;
    const int n = EndJointCalc();
    course.ScaleMode = vbPixels;

    const int startLeft = MarkerPixel(StartJointX, sheet.CourseScale, ScreenTwipsX);
    const int startTop = MarkerPixel(StartJointY, sheet.CourseScale, ScreenTwipsY);
    const int endLeft = MarkerPixel(EndJointX, sheet.CourseScale, ScreenTwipsX);
    const int endTop = MarkerPixel(EndJointY, sheet.CourseScale, ScreenTwipsY);

    if (n > 0) {
        PictureBox& blue = JointMarkerBlue();
        PictureBox& red = JointMarkerRed();
        // Pixel by pixel, column by column, the blue pixel before the red one of the same place
        // in the marker: where the two overlap the pixel set later stays.
        for (int c = 0; c < blue.PixelWidth(); ++c)
            for (int r = 0; r < blue.PixelHeight(); ++r) {
                const Color b = blue.Point(static_cast<float>(c), static_cast<float>(r));
                if (b != kWhite) course.PSet(static_cast<float>(startLeft + c), static_cast<float>(startTop + r), b);
                const Color d = red.Point(static_cast<float>(c), static_cast<float>(r));
                if (d != kWhite) course.PSet(static_cast<float>(endLeft + c), static_cast<float>(endTop + r), d);
            }
    }
    course.AutoRedraw = true;

    const bool closed = CourseCloses(sheet.CourseParts, n, StartJointX, StartJointY, EndJointX, EndJointY);

    StatusPanel& panel = Korvan().stbInfo.Panels("END");
    if (closed) {
        panel.Bevel = 1;
        panel.Text = "完成";
    } else if (n > 0) {
        panel.Bevel = 0;
        const float gapX = std::fabs(StartJointX - EndJointX);
        const float gapY = std::fabs(StartJointY - EndJointY);
        panel.Text = Format(gapX, "0.0") + ":" + Format(gapY, "0.0");
    } else {
        panel.Bevel = 0;
        panel.Text.clear();
    }
    sheet.CourseClosed = closed;
    ControlsChanged();

    PartsListShow();

    if (Korvan().tlbEditMode.Buttons("Edit").Value == 1) {
        SelectRangeSet();
        SelectMarkDraw();
        PaletteShowHook(-1);
    } else if (Korvan().tlbEditMode.Buttons("Insert").Value == 1) {
        InsertPointSet();
        InsertMarkDraw();
        PaletteShowHook(sheet.InsertIndex);
    }
}
