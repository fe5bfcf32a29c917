#pragma once
// The closure test and display: after every redraw of the active sheet the start joint gets a
// blue marker and the end joint a red one on the course picture, the "END" panel shows "完成"
// when the course closes on its start or else the gap in X and Y, and the parts-count bar and,
// in Edit or Insert mode, the selection or insertion point and the palette are brought up to
// date. No Qt here.
#include <string_view>

#include "platform/gdi.h"

class PictureBox;

// The closure tolerance (cm): a course closes when its end joint lies within RangeX and RangeY
// of its start joint. Kept in the settings file.
extern float RangeX;
extern float RangeY;

// Joint test: first and last are characters 2 to 5 (kind, direction, end and tier digits) of
// the first and the last record of the chain. True when the first part may follow the last by
// heading and by level: the course leaves the last part at its tier, one higher after a
// climbing bank and one lower after a descending bank, and must enter the first part at the
// first part's tier.
bool CourseEndCheck(std::string_view first, std::string_view last);

// True for the eight bank codes that climb one tier in the direction of travel (directions
// 1-4 laid with end digit 0, 5-8 with end digit 1), and for the eight that descend.
bool ClimbingBank(int partCode);
bool DescendingBank(int partCode);

// The joint markers, 10 by 10 pixels: the colour at (column, row) of the start marker (red
// false, blue disc) or the end marker (red true, red disc); white outside the disc.
Color JointMarkerPixel(bool red, int column, int row);
// The pictures pctBlue and pctRed of the hidden picture form, built from those pixel maps.
PictureBox& JointMarkerBlue();
PictureBox& JointMarkerRed();

// The closure display of the active sheet SheetNo on its course picture.
void CourseEndShow();
