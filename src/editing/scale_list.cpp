#include "editing/scale_list.h"

#include <algorithm>
#include <cmath>

#include "sheet/sheets.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/text_helpers.h"
#include "sheet/sheet_notice.h"

std::array<float, 20> ScaleList = [] {
    std::array<float, 20> list{};
    for (int i = 0; i < kScaleEntries; ++i) list[size_t(i)] = float(1.0 / (i + 5));
    return list;
}();

namespace {

constexpr double kTwipsPerMetre = 57.6 * 1000;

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

    // The sheet's scale is brought into the list on both sides: one not set (0), not a number
    // or larger than the largest offered becomes the largest, one smaller than the smallest
    // (kept from a far larger room) the smallest, and one between two entries the nearest. So
    // the scale box and the scale menu always show the scale the course is drawn at.
    const int entry = ScaleListEntryOf(sheet.CourseScale);
    sheet.CourseScale = ScaleList[size_t(entry)];
    ks.cobScale.ListIndex = entry;
    ks.cobScale.Text = ks.cobScale.List[size_t(entry)];

    ks.cobRoomWidth.Text = RoomText(sheet.RoomWidth);
    ks.cobRoomHeight.Text = RoomText(sheet.RoomHeight);
    ControlsChanged();

    // The view sizes the course picture and the rulers for the scale and draws the rulers.
    SheetNotify(SheetNo, SheetChange::Scale);
}

int ScaleListEntryOf(float scale) {
    if (!(scale > 0) || scale >= ScaleList[0]) return 0;
    const int last = kScaleEntries - 1;
    if (scale <= ScaleList[size_t(last)]) return last;
    for (int e = 0; e < kScaleEntries; ++e)
        if (ScaleList[size_t(e)] == scale) return e;
    // The denominators run in steps of 5 from that of entry 0; a tie goes to the smaller scale.
    const double first = 1.0 / double(ScaleList[0]);
    const double steps = (1.0 / double(scale) - first) / 5;
    return std::clamp(int(std::floor(steps + 0.5)), 0, last);
}

bool RoomFitsScaleList(double widthMetres, double heightMetres) {
    // Beyond 1000 m the twips would not even fit the count; no scale serves such a room.
    for (double side : {widthMetres, heightMetres})
        if (!std::isfinite(side) || std::abs(side) > 1000) return false;
    return ScaleListFirstK(CLng(widthMetres * kTwipsPerMetre), CLng(heightMetres * kTwipsPerMetre)) <= 40;
}
void RoomBoxesToSheet(int slot) {
    if (slot != SheetNo || slot < 0 || slot >= kMaxSheets) return;
    Sheet& sheet = Sheets[size_t(slot)];
    const KorvanState& ks = Korvan();
    for (const auto& [box, room] : {std::pair{&ks.cobRoomWidth, &sheet.RoomWidth}, std::pair{&ks.cobRoomHeight, &sheet.RoomHeight}}) {
        const double value = TextValue(box->Text);
        if (value > 0 && std::isfinite(value)) *room = float(value);
    }
}

namespace {

const int g_savingListener = SheetListen([](const SheetNotice& notice) {
    if (notice.what == SheetChange::Saving) RoomBoxesToSheet(notice.slot);
});

}  // namespace
