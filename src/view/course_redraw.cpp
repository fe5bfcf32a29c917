#include "view/course_redraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sheet/sheets.h"
#include "catalogue/colors.h"
#include "catalogue/record.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "view/draw_frame.h"
#include "view/tier_tabs.h"
#include "view/closure_display.h"
#include "view/sheet_view.h"

namespace {

// The numbers of every record of a slot's chain, read when the record last changed: a redraw
// reads a record's text into numbers only when the text is not the one read before.
struct ReadPart {
    std::string text;
    RecordNumbers numbers;
    bool read = false;
};
std::array<std::array<ReadPart, kMaxParts>, kMaxSheets> g_readParts;

const RecordNumbers& NumbersOf(int slot, int index, const std::string& record) {
    ReadPart& part = g_readParts[size_t(slot)][size_t(index)];
    if (!part.read || part.text != record) {
        part.text = record;
        part.numbers = ReadRecordNumbers(record);
        part.read = true;
    }
    return part.numbers;
}

// One part, drawn with AutoRedraw off and turned on again after it, the state every later step
// of the redraw starts from; the picture keeps what is drawn either way, so a covered window
// shows it again.
void DrawOne(PictureBox& picture, const std::string& record, const RecordNumbers& numbers, float scale) {
    picture.AutoRedraw = false;
    PartsDrawRead(picture.hDC(), record, numbers, scale, 0);
    picture.AutoRedraw = true;
}

// The tier digit of a record; a character that is not a digit is tier 0.
int TierOf(const RecordNumbers& numbers) { return std::clamp(numbers.tier, 0, 9); }

int TwipsPx(int twips) { return twips >= 1 ? twips : 1; }

}  // namespace

void TierMeshDraw() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    PictureBox& picture = CoursePicture(SheetNo);
    if (!DrawDC) DrawDC = picture.hDC();
    const HGDIOBJ pen = CreatePen(PS_SOLID, 1, SheetBackColor);
    OldPen = SelectObject(DrawDC, pen);
    const int px = TwipsPx(ScreenTwipsX), py = TwipsPx(ScreenTwipsY);
    // Sizes and counter in 32 bits: a picture near or beyond 32767 twips is covered whole.
    const int64_t w = CLng(picture.PixelWidth() * double(ScreenTwipsPerPixelX()));
    const int64_t h = CLng(picture.PixelHeight() * double(ScreenTwipsPerPixelY()));
    const int bottom = CLng(double(h) / py);
    const int right = CLng(double(w) / px);
    for (int64_t s = 0; s <= w; s += 6 * px) {
        const int x = CLng(double(s) / px);
        MoveToEx(DrawDC, x, 0, &PartPoints[0]);
        LineTo(DrawDC, x, bottom);
    }
    for (int64_t s = 0; s <= h; s += 6 * py) {
        const int y = CLng(double(s) / py);
        MoveToEx(DrawDC, 0, y, &PartPoints[0]);
        LineTo(DrawDC, right, y);
    }
    SelectObject(DrawDC, OldPen);
    DeleteObject(pen);
}

void CourseRedraw(PictureBox& picture, bool tierDisplay) {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    Sheet& sheet = Sheets[size_t(SheetNo)];
    const PartChain& chain = sheet.CourseParts;
    const float scale = sheet.CourseScale;

    picture.Cls();
    CourseDrawnNote(picture);
    if (RecordEmpty(chain[0])) {
        picture.AutoRedraw = true;
        picture.ScaleMode = vbTwips;
        CourseEndShow();
        return;
    }
    picture.AutoRedraw = false;
    picture.ScaleMode = vbTwips;

    const int n = ChainLength(chain);
    std::vector<const RecordNumbers*> numbers(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) numbers[size_t(i)] = &NumbersOf(SheetNo, i, chain[size_t(i)]);
    auto draw = [&](int i) { DrawOne(picture, chain[size_t(i)], *numbers[size_t(i)], scale); };
    int highest = 0;
    for (int i = 0; i < n; ++i) {
        highest = std::max(highest, TierOf(*numbers[size_t(i)]));
        draw(i);
    }
    for (int t = 1; t <= highest; ++t)
        for (int i = 0; i < n; ++i)
            if (TierOf(*numbers[size_t(i)]) == t) draw(i);

    // A chosen tab above the last one (the upper tiers emptied since it was chosen) comes back
    // to the tab of the highest tier in use.
    if (sheet.ShowTier > highest + 1) {
        sheet.ShowTier = highest + 1;
        sheet.TierNo = sheet.ShowTier - 1;
    }
    if (tierDisplay && sheet.ShowTier > 0) {
        picture.AutoRedraw = false;
        DrawDC = picture.hDC();
        TierMeshDraw();
        picture.AutoRedraw = true;
        for (int i = 0; i < n; ++i)
            if (TierOf(*numbers[size_t(i)]) == sheet.ShowTier - 1) draw(i);
    }
    picture.AutoRedraw = true;
    picture.ScaleMode = vbTwips;
    picture.Refresh();
    CourseEndShow();
    sheet.TierMax = highest;
    TierTabDraw();
}
