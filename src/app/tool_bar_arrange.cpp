#include "app/tool_bar_arrange.h"

#include <algorithm>

namespace {

// The band of a bar against the palette bar along one axis: 4 when its start lies on the
// palette bar's first half, 3, 2, 1 or 0 ever further before it, 5 to 8 ever further after.
// The bands before grow by the bar's own length plus 4, 8 and 11 pixels, those after by half,
// one and a half and two and a half of its length plus 3, 6 and 9 pixels.
int Band(long start, long length, long anchor, long anchorLength, int px) {
    const double s = static_cast<double>(start);
    const double n = static_cast<double>(length);
    const double a = static_cast<double>(anchor);
    const double an = static_cast<double>(anchorLength);
    if (s >= a && s <= a + an / 2) return 4;
    if (s < a) {
        if (s >= a - n - 4.0 * px) return 3;
        if (s >= a - 2 * n - 8.0 * px) return 2;
        if (s >= a - 3 * n - 11.0 * px) return 1;
        return 0;
    }
    if (s <= a + an + n / 2 + 3.0 * px) return 5;
    if (s <= a + an + 1.5 * n + 6.0 * px) return 6;
    if (s <= a + an + 2.5 * n + 9.0 * px) return 7;
    return 8;
}

}  // namespace

ToolBarLayout ToolBarArrange(const std::array<ToolBarBox, kBarCount>& bars, int tx, int ty, long dockWidth) {
    tx = std::max(1, tx);
    ty = std::max(1, ty);
    ToolBarLayout out;
    out.Bars = bars;
    out.Bars[kBarJoint].Shown = true;
    std::array<bool, kBarCount> sorted{};
    for (int b = 0; b < kBarCount; ++b) sorted[b] = b == kBarJoint || bars[b].Shown;

    // 1-4. The palette bar takes the middle slot; every other shown bar the slot of its bands.
    const ToolBarBox& p = out.Bars[kBarJoint];
    for (int b = 0; b < kBarCount; ++b) {
        out.Row[b] = out.Column[b] = -1;
        if (!sorted[b]) continue;
        const ToolBarBox& bar = out.Bars[b];
        out.Row[b] = b == kBarJoint ? 4 : Band(bar.Top, bar.Height, p.Top, p.Height, ty);
        out.Column[b] = b == kBarJoint ? 4 : Band(bar.Left, bar.Width, p.Left, p.Width, tx);
    }

    // 5-6. Separate: in a slot of several bars the lowest number stays and the others move along
    // the row to the next columns, in the order of their numbers. Each pass judges the slots as
    // the bars stood when it began. Bars only move right and at most three are pushed, so no
    // column goes past 8 + 3 and the passes end; the bound on the passes is a second guard.
    for (int pass = 0; pass < 4 * kArrangeColumns; ++pass) {
        const auto rowAt = out.Row;
        const auto columnAt = out.Column;
        bool clash = false;
        for (int b = 0; b < kBarCount; ++b) {
            if (!sorted[b] || b == kBarJoint) continue;
            // The bars with a lower number in the same slot when the pass began.
            int before = 0;
            for (int o = 0; o < b; ++o)
                if (sorted[o] && rowAt[o] == rowAt[b] && columnAt[o] == columnAt[b]) ++before;
            if (before == 0) continue;
            clash = true;
            out.Column[b] = std::min(columnAt[b] + before, kArrangeColumns - 1);
        }
        if (!clash) break;
    }

    // 7. Lay out from the top left: rows in their order, within a row the bars in the order of
    // their columns (and of their numbers, should two ever end in one slot, so none is lost).
    // A row longer than the dock is wide goes on below: a settings file can give all four bars
    // one slot, and in one row they run far past a window held to a small screen.
    std::array<int, kBarCount> order = {0, 1, 2, 3};
    std::sort(order.begin(), order.end(), [&out, &sorted](int a, int b) {
        if (sorted[a] != sorted[b]) return sorted[a];   // the hidden bars last, and left alone
        if (out.Row[a] != out.Row[b]) return out.Row[a] < out.Row[b];
        if (out.Column[a] != out.Column[b]) return out.Column[a] < out.Column[b];
        return a < b;
    });
    int n = 0;
    while (n < kBarCount && sorted[order[static_cast<size_t>(n)]]) ++n;
    long y = 2L * ty;
    long x = 0;
    long h = 0;
    for (int i = 0; i < n; ++i) {
        const int b = order[static_cast<size_t>(i)];
        ToolBarBox& bar = out.Bars[static_cast<size_t>(b)];
        const bool rowStarts = i == 0 || out.Row[b] != out.Row[order[static_cast<size_t>(i - 1)]];
        // The bar's frame lies a pixel or two beyond it, inside the gap that follows it.
        const bool pastDock = dockWidth > 0 && x + bar.Width + 3L * tx > dockWidth;
        if (rowStarts || (pastDock && x > 2L * tx)) {
            y += h;   // the row before takes its height; empty rows take none
            x = 2L * tx;
            h = 0;
        }
        bar.Left = x;
        bar.Top = y;
        x += bar.Width + 3L * tx;
        if (bar.Height + 2L * ty > h) h = bar.Height + 3L * ty;
    }
    y += h;
    // 8.
    out.DockHeight = y;
    return out;
}

void MainBarShowAgain(std::array<ToolBarBox, kBarCount>& bars, int ty) {
    ToolBarBox& main = bars[kBarMain];
    const long gap = 3L * std::max(1, ty);
    main.Shown = true;
    main.Top = bars[kBarJoint].Top - main.Height - gap;
    if (main.Top >= bars[kBarScale].Top) main.Top = bars[kBarScale].Top - main.Height - gap;
}

void ScaleBarShowAgain(std::array<ToolBarBox, kBarCount>& bars, int ty) {
    ToolBarBox& main = bars[kBarMain];
    ToolBarBox& scale = bars[kBarScale];
    const long gap = 3L * std::max(1, ty);
    scale.Shown = true;
    scale.Top = bars[kBarJoint].Top - main.Height - gap;
    if (scale.Top >= main.Top) {
        scale.Top = main.Top;
        main.Top = scale.Top - main.Height - gap;
    }
}
