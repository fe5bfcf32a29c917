#pragma once
// The closure display: after every redraw of the active sheet the start joint gets a blue marker
// and the end joint a red one on the course picture, the "END" panel shows "完成" when the course
// closes on its start (rules/closure.h) or else the gap in X and Y, and the parts-count bar and,
// in Edit or Insert mode, the selection or insertion point and the palette are brought up to
// date.
#include "platform/gdi.h"

class PictureBox;

// The joint markers, 10 by 10 pixels: the colour at (column, row) of the start marker (red
// false, blue disc) or the end marker (red true, red disc); white outside the disc.
Color JointMarkerPixel(bool red, int column, int row);
// The pictures pctBlue and pctRed of the hidden picture form, built from those pixel maps.
PictureBox& JointMarkerBlue();
PictureBox& JointMarkerRed();

// The closure display of the active sheet SheetNo on its course picture.
void CourseEndShow();
