#pragma once
// The 36 screen drawing routines, one per draw code (characters 2-3 of a part record). Each
// takes the parameter list of every part-drawing routine (X, Y in cm, the scale, the circuit
// index), draws on DrawDC with the drawing state of the frame (draw_frame.h) and leaves no GDI
// object of its own behind. The frame calls them through DrawRoutine(drawCode).
//
// At entry BorderPen and Parts1Brush are selected; a routine switches only among the frame's
// pens and brushes and OldPen/OldBrush and may leave any of them selected.
//
// Straights, curves, banks: straights.cpp, curves.cpp, banks.cpp.
// 3-D and loop lane changes: lane_change_3d.cpp, loop_lane_change.cpp. Waves: waves.cpp.

void StraightDraw11(const float& X, const float& Y, const float& Scale, const int& C);
void StraightDraw12(const float& X, const float& Y, const float& Scale, const int& C);
void StraightDraw13(const float& X, const float& Y, const float& Scale, const int& C);
void StraightDraw14(const float& X, const float& Y, const float& Scale, const int& C);

void CurveDraw21(const float& X, const float& Y, const float& Scale, const int& C);
void CurveDraw22(const float& X, const float& Y, const float& Scale, const int& C);
void CurveDraw23(const float& X, const float& Y, const float& Scale, const int& C);
void CurveDraw24(const float& X, const float& Y, const float& Scale, const int& C);
void CurveDraw25(const float& X, const float& Y, const float& Scale, const int& C);
void CurveDraw26(const float& X, const float& Y, const float& Scale, const int& C);
void CurveDraw27(const float& X, const float& Y, const float& Scale, const int& C);
void CurveDraw28(const float& X, const float& Y, const float& Scale, const int& C);

void LaneChange3DDraw31(const float& X, const float& Y, const float& Scale, const int& C);
void LaneChange3DDraw32(const float& X, const float& Y, const float& Scale, const int& C);
void LaneChange3DDraw33(const float& X, const float& Y, const float& Scale, const int& C);
void LaneChange3DDraw34(const float& X, const float& Y, const float& Scale, const int& C);

void LoopLaneChangeDraw41(const float& X, const float& Y, const float& Scale, const int& C);
void LoopLaneChangeDraw42(const float& X, const float& Y, const float& Scale, const int& C);
void LoopLaneChangeDraw43(const float& X, const float& Y, const float& Scale, const int& C);
void LoopLaneChangeDraw44(const float& X, const float& Y, const float& Scale, const int& C);

void WaveDraw51(const float& X, const float& Y, const float& Scale, const int& C);
void WaveDraw52(const float& X, const float& Y, const float& Scale, const int& C);
void WaveDraw53(const float& X, const float& Y, const float& Scale, const int& C);
void WaveDraw54(const float& X, const float& Y, const float& Scale, const int& C);
void WaveDraw55(const float& X, const float& Y, const float& Scale, const int& C);
void WaveDraw56(const float& X, const float& Y, const float& Scale, const int& C);
void WaveDraw57(const float& X, const float& Y, const float& Scale, const int& C);
void WaveDraw58(const float& X, const float& Y, const float& Scale, const int& C);

void BankDraw61(const float& X, const float& Y, const float& Scale, const int& C);
void BankDraw62(const float& X, const float& Y, const float& Scale, const int& C);
void BankDraw63(const float& X, const float& Y, const float& Scale, const int& C);
void BankDraw64(const float& X, const float& Y, const float& Scale, const int& C);
void BankDraw65(const float& X, const float& Y, const float& Scale, const int& C);
void BankDraw66(const float& X, const float& Y, const float& Scale, const int& C);
void BankDraw67(const float& X, const float& Y, const float& Scale, const int& C);
void BankDraw68(const float& X, const float& Y, const float& Scale, const int& C);
