#pragma once
// The tier tab strip pctTag along the bottom of a sheet window: the tab "標準" that shows all
// tiers alike, one tab "階層01", "階層02", ... per tier from tier digit 0 up to the highest in
// use plus one, the shown tab raised, and the two scroll buttons cmbLeft and cmbRight.
#include <string>

class PictureBox;

// A 3-D command button inside the strip, as the window shows it (twips).
struct TabButtonState {
    bool Visible = false;
    float Left = 0;
    float Top = 0;
    float Width = 300;
    float Height = 300;
};

// The strip of a slot (borderless, 375 twips high, in twips, light grey) and its buttons
// (cmbLeft at 30, 60 and cmbRight at 330, 60, 300 x 300 twips). The sheet window places and
// sizes the strip (ScrollBarSeting) and shows them.
PictureBox& TierTabPicture(int slot);
TabButtonState& TierTabLeftButton(int slot);
TabButtonState& TierTabRightButton(int slot);

// The label of a tab: "標準" for 0, otherwise "階層" and the number in two digits.
std::string TierTabLabel(int tab);

// Draws the active sheet's strip from TierMax, ShowTier and TierTabFirst.
void TierTabDraw();

// The tab origin: the twips left of the first tab's place (0 without the scroll buttons).
int TierTabOrigin();

// A press on the strip at x twips: chooses the tab under it (not beyond the last tab), then
// draws the strip and redraws the course.
void TierTabMouseDown(float x);
// The scroll buttons: one tab left (not below the first) or right (not past the last place at
// which the tabs still fill the strip), then the strip is drawn again.
void TierTabLeftClick();
void TierTabRightClick();
