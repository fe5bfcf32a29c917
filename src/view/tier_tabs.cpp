/*
 * Keeps one tab strip picture per sheet slot, built on first use, and draws and hit-tests it in
 * twips. TierTabDraw decides from the strip's width whether the scroll buttons show, and
 * TierTabOrigin reads that decision, so a press or a scroll is judged by the layout of the last
 * draw. The handlers change the active sheet's ShowTier, TierNo or TierTabFirst and then call
 * TierTabDraw, which paints the plain tabs, the raised tab and the button area in that order.
 */
#include "view/tier_tabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "sheet/sheets.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "view/course_redraw.h"
#include "view/draw_frame.h"
#include "view/sheet_view.h"

namespace {

constexpr Color kStripBack = RGB(192, 192, 192);
constexpr Color kRaised = RGB(224, 224, 224);
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kGrey = RGB(128, 128, 128);
constexpr Color kBlack = RGB(0, 0, 0);

// Less than kTabTop, so neighbouring tabs overlap by 900 - 750 = 150 twips, the run of one sloping
// side.
constexpr int kTabPitch = 750;
constexpr int kTabTop = 900;     // width of a tab along its top edge

struct Strip {
    std::unique_ptr<PictureBox> picture;
    TabButtonState left, right;
};

Strip& StripOf(int slot) {
    static std::array<Strip, kSheetSlots> strips;
    if (slot < 0 || slot >= kSheetSlots) slot = kPageSlot;
    Strip& s = strips[size_t(slot)];
    // The empty pointer marks a strip not yet built; a slot outside the table has already been
    // turned into kPageSlot.
    if (!s.picture) {
        s.picture = std::make_unique<PictureBox>(640, 25);
        s.picture->ScaleMode = vbTwips;
        s.picture->SetBackColor(kStripBack);
        s.picture->ForeColor = kBlack;
        // The strip has no font of its own: the sheet window's default font.
        s.picture->FontName = "ＭＳ Ｐゴシック";
        s.picture->FontSize = 9;
        s.left = TabButtonState{false, 30, 60, 300, 300};
        s.right = TabButtonState{false, 330, 60, 300, 300};
    }
    return s;
}

// Twips per pixel of the screen as whole numbers, never 0.
int Px() { return std::max(1, int(CLng(ScreenTwipsPerPixelX()))); }
int Py() { return std::max(1, int(CLng(ScreenTwipsPerPixelY()))); }

// Every tab fits when the last one (TierMax + 1) ends inside the strip, drawn from origin 0.
bool TabsFit(float stripWidth, int tierMax) {
    // With tierMax 9 the last tab starts at 10 * 750 = 7500 and ends at 8400 twips.
    return double(tierMax + 1) * kTabPitch + kTabTop <= double(stripWidth);
}

}  // namespace

std::string TierTabLabel(int tab) { return tab == 0 ? std::string("標準") : "階層" + Format(tab, "00"); }

PictureBox& TierTabPicture(int slot) { return *StripOf(slot).picture; }
TabButtonState& TierTabLeftButton(int slot) { return StripOf(slot).left; }
TabButtonState& TierTabRightButton(int slot) { return StripOf(slot).right; }

int TierTabOrigin() {
    const Strip& s = StripOf(SheetNo);
    if (!s.left.Visible) return 0;
    // At 15 twips per pixel this is 330 + 300 + 30 = 660.
    return CLng(double(s.right.Left) + double(s.right.Width) + 2.0 * Px());
}

void TierTabDraw() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    Sheet& sheet = Sheets[size_t(SheetNo)];
    Strip& strip = StripOf(SheetNo);
    PictureBox& p = *strip.picture;
    p.ScaleMode = vbTwips;
    p.Cls();
    const float W = p.ScaleWidth(), H = p.ScaleHeight();
    const int M = std::clamp(sheet.TierMax, 0, 9);
    const int px = Px(), py = Py();

    // The buttons show exactly when the tabs, laid from the strip's left end, do not all fit.
    const bool buttons = !TabsFit(W, M);
    strip.left.Visible = buttons;
    strip.right.Visible = buttons;
    // Without the buttons nothing could scroll the first tabs back into view.
    if (!buttons) sheet.TierTabFirst = 0;
    const int F = std::max(0, sheet.TierTabFirst);
    const int S = std::max(0, sheet.ShowTier);
    // Read after the buttons' visibility is set, because TierTabOrigin depends on it.
    const int a = TierTabOrigin();

    p.FontBold = false;
    auto label = [&](int tab, int x0) {
        const std::string text = TierTabLabel(tab);
        // Centres the text on the 600 twips of the tab's lower edge; FontBold must be set before,
        // as it changes the measured width.
        p.CurrentX = float(x0) + 150 + (600 - p.TextWidth(text)) / 2;
        p.CurrentY = (H - 6 * py - p.TextHeight(text)) / 2 + 4 * py;
        p.Print(text);
    };

    for (int i = 0; i <= M + 1; ++i) {
        const float x0 = float(a + (i - F) * kTabPitch);
        // Wipes the upper half of the previous tab's right side, so this tab seems to lie in front
        // of it.
        p.Line(x0 + 75, (H - 5 * py) / 2 + 3 * py, x0 + 150, 3 * py, kStripBack);
        p.Line(x0, 3 * py, x0 + 150, H - 2 * py, kBlack);
        p.Line(x0 + 150, H - 2 * py, x0 + 750, H - 2 * py, kBlack);
        p.Line(x0 + 750, H - 2 * py, x0 + 900, 3 * py, kBlack);
        label(i, int(x0));
    }

    p.Line(0, 0, W, 0, kGrey);
    p.Line(0, float(py), W, float(py), kWhite);
    p.Line(0, 3.0f * py, W, 3.0f * py, kGrey);

    // The raised tab.
    {
        const double x0 = double(a) + double(S - F) * kTabPitch;
        p.FillStyle = vbFSSolid;
        p.ForeColor = kRaised;
        p.FillColor = kRaised;
        // Polygon takes pixels while Line takes twips: with H 375 and py 15 the lower edge is at
        // row (375 - 45) / 15 = 22.
        const double bottom = (double(H) - 3.0 * py) / py;
        PartPoints[0] = POINTAPI{CLng((x0 + px) / px), 3};
        PartPoints[1] = POINTAPI{CLng((x0 + px + 150) / px), CLng(bottom)};
        PartPoints[2] = POINTAPI{CLng((x0 - px + 750) / px), CLng(bottom)};
        PartPoints[3] = POINTAPI{CLng((x0 - px + 900) / px), 3};
        Polygon(p.hDC(), PartPoints.data(), 4);
        p.FillStyle = vbFSTransparent;
        p.ForeColor = kBlack;
        p.FillColor = kBlack;
        const float fx = float(x0);
        p.Line(fx + px, 3.0f * py, fx + px + 150, H - 3.0f * py, kWhite);
        p.Line(fx, 3.0f * py, fx + 150, H - 2.0f * py, kBlack);
        p.Line(fx + px + 150, H - 3.0f * py, fx - px + 750, H - 3.0f * py, kGrey);
        p.Line(fx + 750, H - 2.0f * py, fx + 900, 3.0f * py, kBlack);
        p.Line(fx - px + 750, H - 3.0f * py, fx - px + 900, 3.0f * py, kGrey);
        p.FontBold = true;
        label(S, int(x0));
        p.FontBold = false;
    }

    // Painted last, to cover tabs scrolled left of the origin; the filled box also wipes the three
    // top lines, so they are drawn again.
    if (strip.left.Visible) {
        const float B = strip.right.Left + strip.right.Width + 2.0f * px;
        p.Line(0, 0, B, H, kStripBack, true, true);
        p.Line(0, 0, B, 0, kGrey);
        p.Line(0, float(py), B, float(py), kWhite);
        p.Line(0, 3.0f * py, B, 3.0f * py, kGrey);
    }
    p.Refresh();
}

void TierTabMouseDown(float x) {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    Sheet& sheet = Sheets[size_t(SheetNo)];
    const int a = TierTabOrigin();
    if (!(double(x) >= a)) return;
    // Rounds the distance from the middle of the first place: 1000 twips right of the origin gives
    // 625 / 750 = 0.83, so the tab after TierTabFirst.
    const int b = CLng(std::fabs(double(x) - a - 375) / kTabPitch + sheet.TierTabFirst);
    if (b > sheet.TierMax + 1) return;
    sheet.ShowTier = b;
    // Tab 0 becomes -1, all tiers; tab 1 is tier digit 0.
    sheet.TierNo = b - 1;
    TierTabDraw();
    CourseRedraw(CoursePicture(SheetNo), true);
}

void TierTabLeftClick() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    Sheet& sheet = Sheets[size_t(SheetNo)];
    sheet.TierTabFirst = std::max(0, sheet.TierTabFirst - 1);
    TierTabDraw();
}

void TierTabRightClick() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    Sheet& sheet = Sheets[size_t(SheetNo)];
    const double W = TierTabPicture(SheetNo).ScaleWidth();
    const int a = TierTabOrigin();
    // The largest first tab, at which the last one ends less than 150 twips beyond the strip:
    // TierMax 9, W 6000 and a 660 give 3660 / 750 = 4.88, so 4, and the last tab ends at 6060.
    const int b = int(std::floor((double(sheet.TierMax) * kTabPitch + 2250 - (W - a)) / kTabPitch));
    sheet.TierTabFirst = std::max(0, std::min(sheet.TierTabFirst + 1, b));
    TierTabDraw();
}
