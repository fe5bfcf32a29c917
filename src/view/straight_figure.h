#pragma once
// The figure shared by the straights and the banks: a rectangle of length L and width W lying
// along X, along Y, or turned by 45 degrees (running down-right or up-right), with lane lines
// parallel to its long sides. Both parts put the same corners and the same lane lines on the
// screen; the bank adds its arrow (banks.cpp). Internal to view/.
#include "platform/gdi.h"

enum class StraightForm { AlongX, AlongY, DownRight, UpRight };

// The form of direction digit 1..4 (banks: 5..8 as 1..4).
StraightForm StraightFormOf(int direction);

// The four corners in polygon order. On the diagonals corners 1 and 3 take their y from the x
// step to the corner before them, so that edges 0-1 and 2-3 are exact 45-degree pixel lines.
void StraightBodyPoints(StraightForm form, float X, float Y, float k, float L, float W, POINTAPI* points);

// Start and end of the lane line at distance S from the reference long side. On the diagonals
// both are floored and the end lies on the exact 45-degree line through the start; fourth
// marks the second line (entry 4), whose end on the up-right form keeps its floored y instead.
void StraightLaneLinePoints(StraightForm form, float X, float Y, float k, float L, float W, float S, bool fourth,
                            POINTAPI& start, POINTAPI& end);

// Draws the lane lines of row `row` (entries 3 to 6, and 7 and 8 when c is not 0) with the pen
// that is selected: MoveToEx to each start (the previous position into PartPoints(0)), LineTo
// its end.
void StraightLaneLinesDraw(StraightForm form, float X, float Y, float k, int row, int c);
