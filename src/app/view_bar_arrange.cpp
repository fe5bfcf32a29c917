#include "app/view_bar_arrange.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace {

constexpr std::array<int, 3> kWeight{1, 2, 4};
constexpr std::array<float, 3> kRowTop{30, 465, 900};
constexpr std::array<float, 3> kStripHeight{495, 930, 1365};
constexpr float kMinLeft = 45;
constexpr float kGap = 30;
// The room a bar keeps from the strip's right edge: its frame and a pixel or two, as at the left.
constexpr float kRightMargin = 45;
// The largest place the settings can carry (16-bit whole twips).
constexpr float kSettingMost = 32767;

// Holds a bar inside the strip: its left from 0 to where the bar and its frame end at the
// strip's right edge (0 when the strip is narrower than the bar); a top that no row gave it
// from the first row's top to the top of the strip's last row.
void HoldLeft(ViewBar& bar, float stripWidth) {
    const float most = std::min(kSettingMost, std::max(0.f, stripWidth - bar.Width - kRightMargin));
    bar.Left = std::clamp(bar.Left, 0.f, most);
}

void HoldTop(ViewBar& bar, float stripHeight) {
    float last = kRowTop[0];
    for (size_t r = 0; r < kRowTop.size(); ++r)
        if (stripHeight >= kStripHeight[r]) last = kRowTop[r];
    bar.Top = std::clamp(bar.Top, kRowTop[0], last);
}

// A bar ends with its frame inside the strip, at a left the settings can carry.
bool EndsInside(const ViewBar& bar, float stripWidth) {
    return bar.Left <= kSettingMost && bar.Left + bar.Width + kRightMargin <= stripWidth;
}

// The row of a list or position bar from its distance below the tool bar's top.
int RowFromDistance(float d) {
    if (d < -400) return 0;
    if (d < 0) return 1;
    if (d <= 290) return 2;
    if (d < 610) return 3;
    return 4;
}

void RaiseLeft(ViewBar& bar) {
    if (bar.Left < kMinLeft) bar.Left = kMinLeft;
}

// Puts `next` at least one gap after `prev`.
void KeepAfter(const ViewBar& prev, ViewBar& next) {
    const float least = prev.Left + prev.Width + kGap;
    if (next.Left < least) next.Left = least;
}

// Two bars of one row: the further left stays (at least at 45), the other goes one gap after
// it when they overlap or lie closer than a gap. `tieFirst` is the bar taken as the left one
// when both lefts are equal.
void SettlePair(ViewBars& bars, int a, int b, int tieFirst) {
    int p, q;
    if (bars[a].Left < bars[b].Left) { p = a; q = b; }
    else if (bars[b].Left < bars[a].Left) { p = b; q = a; }
    else { p = tieFirst; q = tieFirst == a ? b : a; }
    if (bars[q].Left < bars[p].Left + bars[p].Width + kGap) {
        RaiseLeft(bars[p]);
        bars[q].Left = bars[p].Left + bars[p].Width + kGap;
    }
}

void SettleThree(ViewBars& bars) {
    const float t = bars[kViewToolBar].Left;
    const float l = bars[kViewListBar].Left;
    const float p = bars[kViewPaintBar].Left;
    int toolPlace;
    if (t > l && t > p) toolPlace = 2;
    else if ((p < t && t <= l) || (l < t && t <= p)) toolPlace = 1;
    else toolPlace = 0;
    const int earlier = p <= l ? kViewPaintBar : kViewListBar;
    const int later = earlier == kViewPaintBar ? kViewListBar : kViewPaintBar;
    std::array<int, 3> order{};
    int k = 0;
    for (int place = 0; place < 3; ++place) {
        if (place == toolPlace) order[place] = kViewToolBar;
        else order[place] = k++ == 0 ? earlier : later;
    }
    RaiseLeft(bars[order[0]]);
    KeepAfter(bars[order[0]], bars[order[1]]);
    KeepAfter(bars[order[1]], bars[order[2]]);
}

// Settles one row by the weights of the shown bars in it.
void SettleRow(ViewBars& bars, const std::array<int, 3>& row, int rw) {
    int sum = 0;
    for (int b = 0; b < 3; ++b)
        if (bars[b].Visible && row[b] == rw) sum += kWeight[b];
    switch (sum) {
    case 1: RaiseLeft(bars[kViewToolBar]); break;
    case 2: RaiseLeft(bars[kViewListBar]); break;
    case 4: RaiseLeft(bars[kViewPaintBar]); break;
    case 3: SettlePair(bars, kViewToolBar, kViewListBar, kViewToolBar); break;
    case 5: SettlePair(bars, kViewToolBar, kViewPaintBar, kViewToolBar); break;
    case 6: SettlePair(bars, kViewListBar, kViewPaintBar, kViewPaintBar); break;
    case 7: SettleThree(bars); break;
    default: break;
    }
}

}  // namespace

ViewBars ViewBarsDesign() {
    ViewBars bars;
    bars[kViewToolBar] = {true, 45, 30, 4950, 390};
    bars[kViewListBar] = {true, 45, 900, 6855, 390};
    bars[kViewPaintBar] = {true, 45, 465, 4230, 390};
    return bars;
}

void ViewBarsArrange(ViewBars& bars, float& stripHeight, float stripWidth) {
    // A left outside the strip, from a settings file or a window made narrower, comes back
    // into it before the rows are settled; a place that is no number stands at the strip's
    // corner, as the settings reader reads one.
    for (ViewBar& bar : bars) {
        if (std::isnan(bar.Left)) bar.Left = 0;
        if (std::isnan(bar.Top)) bar.Top = 0;
        HoldLeft(bar, stripWidth);
    }

    std::array<int, 3> row{};
    row[kViewToolBar] = bars[kViewToolBar].Visible ? 2 : 0;
    for (int b : {kViewListBar, kViewPaintBar})
        row[b] = bars[b].Visible ? RowFromDistance(bars[b].Top - bars[kViewToolBar].Top) : 0;

    // The rows are counted from the highest one in use; the tool bar's row counts even hidden.
    int m = row[kViewToolBar];
    for (int b : {kViewListBar, kViewPaintBar})
        if (bars[b].Visible) m = std::min(m, row[b]);
    for (int& r : row) r -= m;
    // The strip has three rows: a shown bar sorted below the last one joins it, where it is
    // settled with the bars there rather than left lying on them.
    for (int b = 0; b < 3; ++b)
        if (bars[b].Visible) row[b] = std::min(row[b], 2);
    int r = *std::max_element(row.begin(), row.end());

    // Two rows in use with an empty one between them close the gap.
    if (r == 2 && std::find(row.begin(), row.end(), 1) == row.end()) {
        for (int& x : row)
            if (x == 2) x = 1;
        r = 1;
    }

    stripHeight = kStripHeight[r];
    // A hidden bar keeps a top inside the strip when no row is its own.
    for (int b = 0; b < 3; ++b) {
        if (row[b] >= 0) bars[b].Top = kRowTop[row[b]];
        else HoldTop(bars[b], stripHeight);
    }

    // Each row is settled by the bars it holds. A bar that would then end past the strip's
    // right edge goes on in the next row with the bars after it, from that row's left end, and
    // that row is settled with them; the first bar of a row stays, so three rows hold them all.
    int used = r;
    for (int rw = 0; rw < 3; ++rw) {
        SettleRow(bars, row, rw);
        if (rw == 2) break;
        std::vector<int> inRow;
        for (int b = 0; b < 3; ++b)
            if (bars[b].Visible && row[b] == rw) inRow.push_back(b);
        std::sort(inRow.begin(), inRow.end(), [&bars](int a, int b) { return bars[a].Left < bars[b].Left; });
        size_t cut = 1;
        while (cut < inRow.size() && EndsInside(bars[inRow[cut]], stripWidth)) ++cut;
        for (size_t i = cut; i < inRow.size(); ++i) {
            ViewBar& bar = bars[inRow[i]];
            row[inRow[i]] = rw + 1;
            bar.Top = kRowTop[rw + 1];
            bar.Left = i == cut ? kMinLeft : bars[inRow[i - 1]].Left + bars[inRow[i - 1]].Width + kGap;
            used = std::max(used, rw + 1);
        }
    }
    stripHeight = kStripHeight[used];
}

float ViewStripLeastWidth() {
    float widest = 0;
    for (const ViewBar& bar : ViewBarsDesign()) widest = std::max(widest, bar.Width);
    return kMinLeft + widest + kRightMargin;
}

std::array<ViewBarSetting, 3> ViewBarSettings(const ViewBars& bars) {
    std::array<ViewBarSetting, 3> s;
    for (int b = 0; b < 3; ++b) s[b] = {bars[b].Visible, CInt(bars[b].Left), CInt(bars[b].Top)};
    return s;
}

bool ViewListBarToggle(ViewBars& bars, bool checked) {
    ViewBar& list = bars[kViewListBar];
    if (checked) {
        list.Visible = false;
        return false;
    }
    list.Visible = true;
    if (bars[kViewToolBar].Visible) list.Top = bars[kViewToolBar].Top + 435;
    if (bars[kViewPaintBar].Visible) list.Top = bars[kViewPaintBar].Top + 435;
    return true;
}

bool ViewPaintBarToggle(ViewBars& bars, bool checked) {
    ViewBar& paint = bars[kViewPaintBar];
    if (checked) {
        paint.Visible = false;
        return false;
    }
    paint.Visible = true;
    if (bars[kViewToolBar].Visible) paint.Top = bars[kViewToolBar].Top + 435;
    ViewBar& list = bars[kViewListBar];
    if (list.Visible && list.Top > bars[kViewToolBar].Top) list.Top = paint.Top + 435;
    return true;
}

void ViewBarMove(ViewBars& bars, int b, float x, float y, int grabX, int grabY) {
    if (b < 0 || b > 2) return;
    bars[b].Left = x - static_cast<float>(grabX);
    bars[b].Top = y - static_cast<float>(grabY);
}

std::vector<ViewFrameLine> ViewFrameLines(const ViewBars& bars, float stripWidth, float stripHeight) {
    std::vector<ViewFrameLine> lines;
    auto strip = [&](int32_t c, float x1, float y1, float x2, float y2) {
        lines.push_back({true, -1, c, x1, y1, x2, y2});
    };
    strip(kFrameGrey, 0, 0, stripWidth, 0);
    strip(kFrameWhite, 0, 15, stripWidth, 15);
    strip(kFrameGrey, 0, stripHeight - 15, stripWidth, stripHeight - 15);
    for (int b = 0; b < 3; ++b) {
        const ViewBar& v = bars[b];
        if (!v.Visible) continue;
        const float L = v.Left, T = v.Top, W = v.Width, H = v.Height;
        strip(kFrameGrey, L - 30, T - 30, L + W + 30, T - 30);
        strip(kFrameWhite, L - 15, T - 15, L + W + 15, T - 15);
        strip(kFrameGrey, L - 30, T - 15, L - 30, T + H + 30);
        strip(kFrameWhite, L - 15, T - 15, L - 15, T + H + 15);
        strip(kFrameWhite, L + W + 30, T - 15, L + W + 30, T + H + 30);
        strip(kFrameGrey, L + W + 15, T - 15, L + W + 15, T + H + 15);
        strip(kFrameGrey, L - 15, T + H + 15, L + W + 15, T + H + 15);
        strip(kFrameWhite, L - 30, T + H + 30, L + W + 30, T + H + 30);
        auto grip = [&](int32_t c, float x1, float y1, float x2, float y2) {
            lines.push_back({false, b, c, x1, y1, x2, y2});
        };
        grip(kFrameWhite, 45, 45, 45, H - 45);
        grip(kFrameGrey, 90, 45, 90, H - 45);
        grip(kFrameWhite, 45, 45, 90, 45);
        grip(kFrameGrey, 45, H - 45, 90, H - 45);
    }
    return lines;
}
