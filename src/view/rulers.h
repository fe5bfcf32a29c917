#pragma once
// The two rulers of a sheet window: pctWidth above the course picture, pctHeight beside it.
class PictureBox;

// The horizontal ruler pctWidth (270 twips high) and the vertical ruler pctHeight (270 twips
// wide) of a slot: borderless, in twips, light grey, "ＭＳ Ｐゴシック" 8.25 pt. The sheet window
// shows them; they exist whether or not a window does.
PictureBox& WidthRulerPicture(int slot);
PictureBox& HeightRulerPicture(int slot);

// Draws both rulers of the active sheet at its editing scale: engraved base lines, a tick for
// every 2 mm of screen length, longer ticks with labels in metres.
void RulerDraw();
