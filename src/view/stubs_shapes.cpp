// Placeholders for the lane-change and wave routines of the dispatch, so that the frame links
// and a part of these kinds draws nothing until its routine exists.
//
// For helper `lanes`: when you land LaneChange3DDraw31..34 (lane_change_3d.cpp),
// LoopLaneChangeDraw41..44 (loop_lane_change.cpp) or WaveDraw51..58 (waves.cpp), delete their
// placeholders here in the same commit (and this file once it is empty).
#include "view/part_shapes.h"

void LoopLaneChangeDraw41(const float&, const float&, const float&, const int&) {}
void LoopLaneChangeDraw42(const float&, const float&, const float&, const int&) {}
void LoopLaneChangeDraw43(const float&, const float&, const float&, const int&) {}
void LoopLaneChangeDraw44(const float&, const float&, const float&, const int&) {}
