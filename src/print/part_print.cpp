/*
 * Finds the print routine for a part record in a fixed table and calls it with the caller's
 * arguments unchanged. PartPrintDraw reads a number from the second and third characters, and
 * PartPrintRoutineOf searches the table for it. When nothing matches, the lookup gives a null
 * pointer and the record is passed over without drawing.
 */
#include "print/part_print.h"

#include <string_view>

#include "platform/numbers.h"

namespace {

struct DrawCodeRoutine {
    int code;
    PartPrintRoutine routine;
};

// In the order the dispatcher compares them.
constexpr DrawCodeRoutine kRoutines[] = {
    {11, StraightPrint11}, {12, StraightPrint12}, {13, StraightPrint13}, {14, StraightPrint14},
    {21, CurvePrint21}, {22, CurvePrint22}, {23, CurvePrint23}, {24, CurvePrint24},
    {25, CurvePrint25}, {26, CurvePrint26}, {27, CurvePrint27}, {28, CurvePrint28},
    {31, LaneChange3DPrint31}, {32, LaneChange3DPrint32}, {33, LaneChange3DPrint33}, {34, LaneChange3DPrint34},
    {41, LoopLaneChangePrint41}, {42, LoopLaneChangePrint42}, {43, LoopLaneChangePrint43}, {44, LoopLaneChangePrint44},
    {51, WavePrint51}, {52, WavePrint52}, {53, WavePrint53}, {54, WavePrint54},
    {55, WavePrint55}, {56, WavePrint56}, {57, WavePrint57}, {58, WavePrint58},
    {61, BankPrint61}, {62, BankPrint62}, {63, BankPrint63}, {64, BankPrint64},
    {65, BankPrint65}, {66, BankPrint66}, {67, BankPrint67}, {68, BankPrint68},
};

}  // namespace

PartPrintRoutine PartPrintRoutineOf(int drawCode) {
    for (const DrawCodeRoutine& r : kRoutines)
        if (r.code == drawCode) return r.routine;
    return nullptr;
}

void PartPrintDraw(KORVAN_PRINT_PARAMS) {
    // The size test keeps substr from starting past the end of an empty record, which would throw.
    // A two-character record yields a one-character code.
    const std::string_view code = record.size() >= 2 ? std::string_view(record).substr(1, 2) : std::string_view();
    const double value = Val(code);
    if (value != double(int(value))) return;
    if (PartPrintRoutine routine = PartPrintRoutineOf(int(value)))
        routine(target, screenFlag, record, xOffset, yOffset, scale, colorSet);
}
