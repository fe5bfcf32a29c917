#include "view/rulers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "sheet/sheets.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/picture.h"

namespace {

constexpr Color kRulerBack = RGB(192, 192, 192);
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kGrey = RGB(128, 128, 128);
constexpr Color kBlack = RGB(0, 0, 0);

std::unique_ptr<PictureBox> MakeRuler(bool vertical) {
    auto p = std::make_unique<PictureBox>(vertical ? 18 : 640, vertical ? 480 : 18);
    p->ScaleMode = vbTwips;
    p->AutoRedraw = true;
    p->SetBackColor(kRulerBack);
    p->ForeColor = kBlack;   // the system window-text colour
    p->FontName = "ＭＳ Ｐゴシック";
    p->FontSize = 8.25f;
    return p;
}

PictureBox& Ruler(int slot, bool vertical) {
    static std::array<std::unique_ptr<PictureBox>, kSheetSlots> width, height;
    if (slot < 0 || slot >= kSheetSlots) slot = kPageSlot;
    auto& p = (vertical ? height : width)[size_t(slot)];
    if (!p) p = MakeRuler(vertical);
    return *p;
}

enum class RulerKind { FiveTick, TenTick };

// The kind of ruler follows the last digit of the scale's denominator as the scale box shows
// it: 0 the five-tick ruler, 5 the ten-tick one. A box text that ends in neither (a scale not
// on the list, or an empty box) takes the denominator of the scale itself, so every scale gets
// its rulers: a multiple of 10 five ticks, anything else ten.
RulerKind KindOf(const std::string& scaleText, float scale) {
    if (!scaleText.empty()) {
        if (scaleText.back() == '0') return RulerKind::FiveTick;
        if (scaleText.back() == '5') return RulerKind::TenTick;
    }
    const int n = CLng(1.0 / double(scale));
    return n % 10 == 0 ? RulerKind::FiveTick : RulerKind::TenTick;
}

// What tick n of a ruler is (tick 0 is always plain): the five-tick ruler labels every fifth
// tick; the ten-tick ruler labels every tenth and draws a longer unlabelled tick half-way.
enum class Tick { Plain, Half, Labelled };

Tick TickAt(RulerKind kind, int64_t n) {
    if (n == 0) return Tick::Plain;
    if (kind == RulerKind::FiveTick) return n % 5 == 0 ? Tick::Labelled : Tick::Plain;
    if (n % 10 == 0) return Tick::Labelled;
    return n % 5 == 0 ? Tick::Half : Tick::Plain;
}

}  // namespace

PictureBox& WidthRulerPicture(int slot) { return Ruler(slot, false); }
PictureBox& HeightRulerPicture(int slot) { return Ruler(slot, true); }

void RulerDraw() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    Sheet& sheet = Sheets[size_t(SheetNo)];
    if (sheet.CourseScale == 0) sheet.CourseScale = 0.1f;
    // A scale that is not a positive number draws the base lines only (no tick step exists).
    const float scale = sheet.CourseScale;
    PictureBox& pw = WidthRulerPicture(SheetNo);
    PictureBox& ph = HeightRulerPicture(SheetNo);
    pw.ScaleMode = vbTwips;
    ph.ScaleMode = vbTwips;
    pw.Cls();
    ph.Cls();

    const float ww = pw.ScaleWidth();
    pw.Line(30, 225, ww, 225, kWhite);
    pw.Line(30, 255, ww, 255, kGrey);
    pw.Line(30, 240, ww, 240, kBlack);
    const float hh = ph.ScaleHeight();
    ph.Line(225, 30, 225, hh, kWhite);
    ph.Line(255, 30, 255, hh, kGrey);
    ph.Line(240, 30, 240, hh, kBlack);

    if (!(scale > 0) || !std::isfinite(scale)) return;
    const RulerKind kind = KindOf(Korvan().cobScale.Text, scale);
    // The tick step in millimetres: 2 mm of screen. At least 1 mm, so the loop always advances.
    const int64_t h = std::max<int64_t>(1, CLng(2.0 / double(scale)));

    auto tickPosition = [&](int64_t v) { return std::floor(double(v) * 57.6 * 10 * double(scale)); };
    auto labelText = [&](int64_t n) { return Format(float(h) * float(n) / 1000.0f, "0.0"); };

    // Calls draw(at, n, tick) for tick n of a ruler along a room side of the given metres, at its
    // place in twips. Ticks past the picture's length would not show; the walk stops there.
    auto eachTick = [&](float roomMetres, float length, const auto& draw) {
        const int64_t end = CLng(double(roomMetres) * 1000);
        for (int64_t v = 0, n = 0; v <= end; v += h, ++n) {
            const double p = tickPosition(v);
            if (p / 10 > double(length) + 30) break;
            draw(p / 10, n, TickAt(kind, n));
        }
    };

    eachTick(sheet.RoomWidth, ww, [&](double at, int64_t n, Tick tick) {
        const bool labelled = tick == Tick::Labelled;
        const float top = labelled ? 150 : tick == Tick::Half ? 180 : 210;
        if (labelled) {
            const std::string text = labelText(n);
            const float tw = pw.TextWidth(text);
            pw.CurrentX = float(at) - tw / 2 - (kind == RulerKind::FiveTick ? 30 : 0);
            pw.CurrentY = 0;
            pw.Print(text);
        }
        pw.Line(float(at + 15), top, float(at + 15), 240, kWhite);
        pw.Line(float(at + 30), top, float(at + 30), 240, kBlack);
    });

    eachTick(sheet.RoomHeight, hh, [&](double at, int64_t n, Tick tick) {
        const bool labelled = tick == Tick::Labelled;
        const float left = labelled ? 180 : tick == Tick::Half ? 195 : 210;
        if (labelled) {
            const std::string text = labelText(n);
            const float th = ph.TextHeight(text);
            ph.CurrentX = 0;
            ph.CurrentY = float(at) - th / 2;
            ph.Print(text);
        }
        ph.Line(left, float(at + 15), 240, float(at + 15), kWhite);
        ph.Line(left, float(at + 30), 240, float(at + 30), kBlack);
    });
}
