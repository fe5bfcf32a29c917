#pragma once
// The course redraw of a sheet.
class PictureBox;

// Clears the course picture and draws every record of the active chain (chain order, then
// tier by tier, with the screening of the other tiers when tierDisplay is true and a tier is
// chosen), then runs the closure display and draws the tier tabs.
void CourseRedraw(PictureBox& coursePicture, bool tierDisplay);

// Lines in the sheet ground colour over every sixth pixel column and row of the active
// sheet's course picture, drawn on DrawDC.
void TierMeshDraw();
