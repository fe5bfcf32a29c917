#include "view/sheet_view.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "sheet/sheet_notice.h"
#include "sheet/sheets.h"
#include "view/course_redraw.h"
#include "view/rulers.h"

namespace {

constexpr double kTwipsPerMetre = 57.6 * 1000;

// A picture side in twips to whole pixels of the screen.
int PictureSidePixels(double twips, float twipsPerPixel) {
    const double t = twipsPerPixel > 0 ? twipsPerPixel : 15.0;
    const double px = RoundHalfEven(twips / t);
    if (!(px >= 1)) return 1;
    return int(std::min(px, 32767.0));
}

std::array<std::unique_ptr<PictureBox>, kSheetSlots> g_pictures;

// The scale and the picture size of each slot's last whole drawing (none yet: a scale of -1).
struct DrawnAs {
    float scale = -1;
    int width = 0, height = 0;
};
std::array<DrawnAs, kSheetSlots> g_drawnAs;

struct PaletteSteps {
    std::function<void(int)> show;
    std::function<void()> refresh;
};

PaletteSteps& Palette() {
    static PaletteSteps steps;
    return steps;
}

// The view's answer to the sheets' notices. The editing commands act on the active sheet, so
// the redraw is of the active sheet's course picture.
void Answer(const SheetNotice& notice) {
    switch (notice.what) {
    case SheetChange::Chain:
        if (SheetNo >= 0 && SheetNo < kSheetSlots) CourseRedraw(CoursePicture(SheetNo), notice.screened);
        break;
    case SheetChange::Palette:
        PaletteShowHook(-1);
        break;
    case SheetChange::Scale:
        CourseViewSize();
        break;
    case SheetChange::Read:
        PaletteRefreshHook();
        break;
    default:
        break;
    }
}

// Made with the course pictures: whatever can see a course picture hears the notices.
const int g_listener = SheetListen(Answer);

}  // namespace

PictureBox& CoursePicture(int slot) {
    (void)g_listener;
    if (slot < 0 || slot >= kSheetSlots) slot = kPageSlot;
    auto& p = g_pictures[static_cast<size_t>(slot)];
    if (!p) p = std::make_unique<PictureBox>(640, 480);
    return *p;
}

void CourseViewSize() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    const Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    // No side beyond the 32767 twips the scale list is made for, whatever the room: a room too
    // large even for the coarsest scale (over about 116 m, from a damaged document or the room
    // box) would otherwise ask for a picture of gigabytes. The course beyond the edge is cut.
    const double pictureWidth = std::min(32767.0, double(sheet.RoomWidth) * kTwipsPerMetre * double(sheet.CourseScale));
    const double pictureHeight = std::min(32767.0, double(sheet.RoomHeight) * kTwipsPerMetre * double(sheet.CourseScale));
    const float tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
    PictureBox& course = CoursePicture(SheetNo);
    course.Resize(PictureSidePixels(pictureWidth, tx), PictureSidePixels(pictureHeight, ty));
    PictureBox& rw = WidthRulerPicture(SheetNo);
    rw.Resize(PictureSidePixels(course.PixelWidth() * double(tx) + 600, tx), rw.PixelHeight());
    PictureBox& rh = HeightRulerPicture(SheetNo);
    rh.Resize(rh.PixelWidth(), PictureSidePixels(course.PixelHeight() * double(ty) + 600, ty));
    RulerDraw();
}

void CourseDrawnNote(const PictureBox& picture) {
    if (SheetNo < 0 || SheetNo >= kMaxSheets || g_pictures[size_t(SheetNo)].get() != &picture) return;
    g_drawnAs[size_t(SheetNo)] = {Sheets[size_t(SheetNo)].CourseScale, picture.PixelWidth(), picture.PixelHeight()};
}

bool CourseDrawnAsSized(int slot) {
    if (slot < 0 || slot >= kMaxSheets || !g_pictures[size_t(slot)]) return false;
    const DrawnAs& d = g_drawnAs[size_t(slot)];
    const PictureBox& p = *g_pictures[size_t(slot)];
    return d.scale == Sheets[size_t(slot)].CourseScale && d.width == p.PixelWidth() && d.height == p.PixelHeight();
}

void SetPaletteSteps(std::function<void(int)> show, std::function<void()> refresh) {
    Palette().show = std::move(show);
    Palette().refresh = std::move(refresh);
}

void PaletteShowHook(int index) {
    if (Palette().show) Palette().show(index);
}

void PaletteRefreshHook() {
    if (Palette().refresh) Palette().refresh();
}
