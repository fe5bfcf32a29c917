#include "view/parts_list.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/picture.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "sheet/sheets.h"

namespace {

// Right margin of a row's text, in twips.
constexpr float kRowMarginTwips = 60;

}  // namespace


void PartsListShow() {
    for (int k = 0; k < kCategories; ++k) {
        const auto& picture = Korvan().pctPartsListText[static_cast<size_t>(k)];
        if (!picture) continue;
        PictureBox& p = *picture;
        const int64_t used = PartsUseCount[static_cast<size_t>(k)];
        const PartsListRow row = PartsListRowText(used, PartsOwnCount(k));
        p.SetBackColor(row.warning ? kPartsListWarning : kPartsListGround);
        p.Cls();
        // Right-aligned with a margin of 60 twips, centred in height, in the row's own font.
        const int scaleMode = p.ScaleMode;
        p.ScaleMode = vbTwips;
        // A count too wide for its row starts at the left edge: its first digit is never cut.
        p.CurrentX = std::max(0.0f, static_cast<float>(p.ScaleWidth() - p.TextWidth(row.placeText) - kRowMarginTwips));
        p.CurrentY = (p.ScaleHeight() - p.TextHeight(row.placeText)) / 2;
        p.Print(row.text);
        p.ScaleMode = scaleMode;
    }
    ControlsChanged();
}
