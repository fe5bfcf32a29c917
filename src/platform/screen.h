#pragma once
// The screen as the program sees it: twips per pixel (1440 twips an inch; 15 at 96 dpi).
// Tests fix the value so that pixel positions do not depend on the machine.

// Twips per pixel of the screen as whole numbers, the values every pixel conversion of the
// program uses (set at start from the screen; 15 in tests).
extern int ScreenTwipsX;
extern int ScreenTwipsY;

// Twips per pixel of the screen, horizontally and vertically. Read from the primary screen
// unless fixed by SetScreenTwips.
float ScreenTwipsPerPixelX();
float ScreenTwipsPerPixelY();

// Fixes both values (tests; a value <= 0 returns to the screen's own).
void SetScreenTwips(float x, float y);

// The primary screen's size in twips (its pixels times twips per pixel; 800 x 600 pixels when
// there is no screen).
int ScreenWidthTwips();
int ScreenHeightTwips();
