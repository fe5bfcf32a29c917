#pragma once
// The closure test: whether a course closes on its start, within the closure tolerance, by
// heading and by level. The display (markers, the "END" panel) is the view's
// (view/closure_display.h). No Qt here.
#include <string_view>

#include "sheet/sheets.h"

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

// Whether a course of n parts closes: its end joint (endX, endY) within the closure tolerance of
// its start joint (every bound in single precision, every comparison strict), more than one part,
// and the first part following the last by heading and level (CourseEndCheck).
bool CourseCloses(const PartChain& chain, int n, float startX, float startY, float endX, float endY);
