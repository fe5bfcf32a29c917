/*
 * Supplies the texts, list positions, limited values and sketch coordinates that a page setup
 * dialog needs. Millimetre values pass through two kinds of function: some turn them into text or
 * a spin position for a number box, others limit them to a range fit for storing. The tables are
 * constant and no function keeps state, so calls may come in any order.
 */
#include "picture/page_setup_tables.h"

#include <algorithm>
#include <cmath>

#include "document/course_document.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace {

struct PaperEntry {
    int id;
    const char* text;
};

// Found by id and not by position, since the ids jump from 41 to 256.
constexpr PaperEntry kPapers[] = {
    {1, "Letter (8.5 x 11 ｲﾝﾁ)"},
    {2, "Letter Small (8.5 x 11 ｲﾝﾁ)"},
    {3, "Tabloid (11 x 17 ｲﾝﾁ)"},
    {4, "Leisure (17 x 11 ｲﾝﾁ)"},
    {5, "Regal (8.5 x 14 ｲﾝﾁ)"},
    {6, "Statement (5.5 x 8.5 ｲﾝﾁ)"},
    {7, "Executive (7.5 x 10.5 ｲﾝﾁ)"},
    {8, "A3 (297 x 420 mm)"},
    {9, "A4 (210 x 297 mm)"},
    {10, "A4 Small (210 x 297 mm)"},
    {11, "A5 (148 x 210 mm)"},
    {12, "B4 (250 x 354 mm)"},
    {13, "B5 (182 x 257 mm)"},
    {14, "ﾌｫﾘｵ (8.5 x 13 ｲﾝﾁ)"},
    {15, "ｸｫｰﾄ (215 x 257 mm)"},
    {16, "10 x 14 ｲﾝﾁ"},
    {17, "11 x 17 ｲﾝﾁ"},
    {18, "Note (8.5 x 11 ｲﾝﾁ)"},
    {19, "封筒 #9 (3.875 x 8.875 ｲﾝﾁ)"},
    {20, "封筒 #10 (4.125 x 9.5 ｲﾝﾁ)"},
    {21, "封筒 #11 (4.5 x 10.375 ｲﾝﾁ)"},
    {22, "封筒 #12 (4.5 x 11 ｲﾝﾁ)"},
    {23, "封筒 #14 (5 x 11.5 ｲﾝﾁ)"},
    {24, "C Size Sheet"},
    {25, "D Size Sheet"},
    {26, "E Size Sheet"},
    {27, "封筒 DL (110 x 220 mm)"},
    {28, "封筒 C5 (162 x 229 mm)"},
    {29, "封筒 C3 (324 x 458 mm)"},
    {30, "封筒 C4 (229 x 324 mm)"},
    {31, "封筒 C6 (114 x 162 mm)"},
    {32, "封筒 C65 (114 x 229 mm)"},
    {33, "封筒 B4 (250 x 353 mm)"},
    {34, "封筒 B5 (176 x 250 mm)"},
    {35, "封筒 B6 (176 x 125 mm)"},
    {36, "封筒 (110 x 230 mm)"},
    {37, "封筒 Monarch (3.875 x 7.5 ｲﾝﾁ)"},
    {38, "封筒 (3.625 x 6.5 ｲﾝﾁ)"},
    {39, "U.S. ｽﾀﾝﾀﾞｰﾄﾞﾌｧﾝﾌｫｰﾙﾄﾞ (14.875 x 11 ｲﾝﾁ)"},
    {40, "ﾄﾞｲﾂ ｽﾀﾝﾀﾞｰﾄﾞﾌｧﾝﾌｫｰﾙﾄﾞ (8.5 x 12 ｲﾝﾁ)"},
    {41, "ﾄﾞｲﾂ ﾘｰｶﾞﾙﾞﾌｧﾝﾌｫｰﾙﾄﾞ (8.5 x 13 ｲﾝﾁ)"},
    {256, "ユーザー定義のサイズ"},
};

// Sketch lines and their dots just outside the page (the page runs from 300 to 1800 across and
// 300 to 2100 down).
constexpr SketchSegment kLines[kBlankLines] = {
    {540, 300, 540, 2100},     // left
    {1560, 300, 1560, 2100},   // right
    {300, 540, 1800, 540},     // top
    {300, 1860, 1800, 1860},   // bottom
    {300, 420, 1800, 420},     // header
    {300, 1980, 1800, 1980},   // footer
};
// Same order as kLines, so one index picks a line and its dots; each runs 30 past the page at both
// ends, such as 270 to 2130 for a page of 300 to 2100.
constexpr SketchSegment kDots[kBlankLines] = {
    {540, 270, 540, 2130},   {1560, 270, 1560, 2130}, {270, 540, 1830, 540},
    {270, 1860, 1830, 1860}, {270, 420, 1830, 420},   {270, 1980, 1830, 1980},
};

}  // namespace

// An id without an entry, such as 42, gives an empty text.
std::string PaperEntryText(int paperId) {
    for (const PaperEntry& p : kPapers)
        if (p.id == paperId) return p.text;
    return {};
}

// Counts from 1, so the range check must come before the n - 1 lookup.
std::string PrintQualityEntryText(int n) {
    static const char* const kTexts[] = {"簡易印刷", "低品位", "中品位", "高品位"};
    if (n < 1 || n > 4) return {};
    return kTexts[n - 1];
}

std::string PrintScaleEntryText(int k) { return Format(k * 10, "##0") + " %"; }

// Lies one below the k of PrintScaleEntryText: scale 0.7 gives index 6, whose text is that of k =
// 7. Rounding absorbs the float's inexact tenths, and a scale that is not finite selects index 9,
// as scale 1 does.
int PrintScaleListIndex(float scale) {
    const double index = std::isfinite(scale) ? RoundHalfEven(static_cast<double>(scale) * 10 - 1) : 9;
    return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(kPrintScaleEntries - 1)));
}

std::string NumberBoxText(double millimetres) { return Format(millimetres, "##,##0") + " mm"; }

// The spin value is the number negated, so 25 gives -25 and the result runs from -max to 0. NaN
// would pass through the clamp, and casting it to int is undefined, hence the early return.
int NumberBoxSpinValue(double number, int max) {
    if (!std::isfinite(number)) return 0;
    return -static_cast<int>(std::clamp(RoundHalfEven(number), 0.0, static_cast<double>(max)));
}

std::string NumberBoxBareText(double number) { return CStr(number); }

// The typed-in form is read back from the formatted text, so it carries the same whole
// millimetres: 12.4 gives "12 mm" or "12".
std::string NumberBoxShownText(double millimetres, bool typedIn) {
    const std::string shown = NumberBoxText(millimetres);
    return typedIn ? NumberBoxBareText(TextValue(shown)) : shown;
}

// Fractions are kept, unlike in PaperLengthStored; infinity gives 0, not the maximum.
float MarginStored(double millimetres) {
    if (!std::isfinite(millimetres)) return 0;
    return static_cast<float>(std::clamp(millimetres, 0.0, static_cast<double>(kNumberBoxMax)));
}

// The lower limit is 1, so a paper side is never zero: 0.4 rounds to 0 and is raised to 1.
int PaperLengthStored(double millimetres) {
    if (!std::isfinite(millimetres)) return 1;
    return static_cast<int>(std::clamp(RoundHalfEven(millimetres), 1.0, static_cast<double>(kPaperMaxMillimetres)));
}

// At 57.6 twips per millimetre, 12096 twips give 210.
int PaperMillimetresOfTwips(int twips) { return CLng(twips / 57.6); }

// An index out of range takes the nearest end of the table, so -1 gives the left line.
SketchSegment BlankSketchLine(int line) { return kLines[std::clamp(line, 0, kBlankLines - 1)]; }
SketchSegment BlankSketchDots(int line) { return kDots[std::clamp(line, 0, kBlankLines - 1)]; }

// Any position other than 0 or 1 counts as right or bottom. Position 0 lies 15 inside the margin
// line at 540.
int SampleLeft(int hPosition) { return hPosition == 0 ? 555 : hPosition == 1 ? 772 : 990; }
int SampleTop(int vPosition) { return vPosition == 0 ? 555 : vPosition == 1 ? 810 : 1065; }
