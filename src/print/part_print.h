#pragma once
// The 36 print routines, one per draw code (characters 2-3 of a part record), and the dispatcher
// that picks one by the record's draw code. Each draws one record on a print target with the
// parameters of KORVAN_PRINT_PARAMS (print_frame.h): target, screen flag (non-zero: the screen's
// twips per pixel, zero: the printer's), record, X and Y origin offsets in target centimetres,
// scale (target centimetres per course centimetre), colour set (non-zero: the print colours).
// A routine draws its own shape whatever the record's draw code says. No Qt here.
#include <string>

#include "print/print_frame.h"

// Draws a record by its draw code; a code that is none of the 36 draws nothing.
void PartPrintDraw(KORVAN_PRINT_PARAMS);

// The routine of a draw code, nullptr for any other number.
using PartPrintRoutine = void (*)(KORVAN_PRINT_PARAMS);
PartPrintRoutine PartPrintRoutineOf(int drawCode);

// The straights (straight_print.cpp).
void StraightPrint11(KORVAN_PRINT_PARAMS);
void StraightPrint12(KORVAN_PRINT_PARAMS);
void StraightPrint13(KORVAN_PRINT_PARAMS);
void StraightPrint14(KORVAN_PRINT_PARAMS);

// The curves (curve_print.cpp).
void CurvePrint21(KORVAN_PRINT_PARAMS);
void CurvePrint22(KORVAN_PRINT_PARAMS);
void CurvePrint23(KORVAN_PRINT_PARAMS);
void CurvePrint24(KORVAN_PRINT_PARAMS);
void CurvePrint25(KORVAN_PRINT_PARAMS);
void CurvePrint26(KORVAN_PRINT_PARAMS);
void CurvePrint27(KORVAN_PRINT_PARAMS);
void CurvePrint28(KORVAN_PRINT_PARAMS);

// The 3-D lane changes (lane_change_3d_print.cpp).
void LaneChange3DPrint31(KORVAN_PRINT_PARAMS);
void LaneChange3DPrint32(KORVAN_PRINT_PARAMS);
void LaneChange3DPrint33(KORVAN_PRINT_PARAMS);
void LaneChange3DPrint34(KORVAN_PRINT_PARAMS);

// The loop lane changes (loop_lane_change_print.cpp).
void LoopLaneChangePrint41(KORVAN_PRINT_PARAMS);
void LoopLaneChangePrint42(KORVAN_PRINT_PARAMS);
void LoopLaneChangePrint43(KORVAN_PRINT_PARAMS);
void LoopLaneChangePrint44(KORVAN_PRINT_PARAMS);

// The waves (wave_print.cpp).
void WavePrint51(KORVAN_PRINT_PARAMS);
void WavePrint52(KORVAN_PRINT_PARAMS);
void WavePrint53(KORVAN_PRINT_PARAMS);
void WavePrint54(KORVAN_PRINT_PARAMS);
void WavePrint55(KORVAN_PRINT_PARAMS);
void WavePrint56(KORVAN_PRINT_PARAMS);
void WavePrint57(KORVAN_PRINT_PARAMS);
void WavePrint58(KORVAN_PRINT_PARAMS);

// The banks (bank_print.cpp).
void BankPrint61(KORVAN_PRINT_PARAMS);
void BankPrint62(KORVAN_PRINT_PARAMS);
void BankPrint63(KORVAN_PRINT_PARAMS);
void BankPrint64(KORVAN_PRINT_PARAMS);
void BankPrint65(KORVAN_PRINT_PARAMS);
void BankPrint66(KORVAN_PRINT_PARAMS);
void BankPrint67(KORVAN_PRINT_PARAMS);
void BankPrint68(KORVAN_PRINT_PARAMS);
