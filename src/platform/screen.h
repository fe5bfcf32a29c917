#pragma once
// The screen as the program sees it: twips per pixel (1440 twips an inch; 15 at 96 dpi) and the
// area windows may take. Tests fix these so that pixel positions and window sizes do not depend
// on the machine.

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

// A rectangle of the screen in pixels.
struct ScreenBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The part of the primary screen that windows may take (the screen less its task bars; 800 x 600
// pixels when there is no screen). A window held to the screen is held to this.
ScreenBounds ScreenArea();

// Fixes the screen's area, and with it its size, to that of another screen (tests; an area of
// no width or height returns to the screen's own).
void SetScreenArea(const ScreenBounds& area);
