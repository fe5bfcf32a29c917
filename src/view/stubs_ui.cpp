// Placeholders for the course redraw, rulers, tier tabs and icons until they land
// (view/course_redraw.cpp, view/rulers.cpp, view/tier_tabs.cpp, view/icons.cpp). Delete this
// file in the commit that adds them.
#include <array>
#include <memory>

#include "app/sheets.h"
#include "platform/picture.h"
#include "view/icons.h"
#include "view/rulers.h"
#include "view/tier_tabs.h"

namespace {
std::array<std::unique_ptr<PictureBox>, kSheetSlots * 3> g_pictures;
std::array<TabButtonState, kSheetSlots * 2> g_buttons;
PictureBox& Pic(int slot, int which, int w, int h) {
    if (slot < 0 || slot >= kSheetSlots) slot = kPageSlot;
    auto& p = g_pictures[static_cast<size_t>(slot * 3 + which)];
    if (!p) p = std::make_unique<PictureBox>(w, h);
    return *p;
}
}  // namespace

PictureBox& WidthRulerPicture(int slot) { return Pic(slot, 0, 100, 18); }
PictureBox& HeightRulerPicture(int slot) { return Pic(slot, 1, 18, 100); }
void RulerDraw() {}
PictureBox& TierTabPicture(int slot) { return Pic(slot, 2, 100, 25); }
TabButtonState& TierTabLeftButton(int slot) { return g_buttons[static_cast<size_t>(std::clamp(slot, 0, 10) * 2)]; }
TabButtonState& TierTabRightButton(int slot) { return g_buttons[static_cast<size_t>(std::clamp(slot, 0, 10) * 2 + 1)]; }
void TierTabDraw() {}
int TierTabOrigin() { return 0; }
void TierTabMouseDown(float) {}
void TierTabLeftClick() {}
void TierTabRightClick() {}
void PartIconDraw(PictureBox& picture, int) { picture.Cls(); }
