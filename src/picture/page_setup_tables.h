#pragma once
// The numbers and texts of the page setup: the entries of its lists, the form of its millimetre
// boxes, the bounds of what it stores, the fixed page sketch and the sample's places. No Qt here.
#include <string>

// The paper list's entry for a Windows paper number 1 to 41 or 256 (the user size); empty for
// any other number.
std::string PaperEntryText(int paperId);
// The quality list's entry for quality -n, n 1 to 4 ("簡易印刷" ... "高品位"); empty outside.
std::string PrintQualityEntryText(int n);
// The scale list's entry k, 1 to 20: k/10 as a percentage, "10 %" ... "200 %".
std::string PrintScaleEntryText(int k);
inline constexpr int kPrintScaleEntries = 20;
// The scale list's index for a stored print scale (scale × 10 - 1, halves to even); a scale the
// list cannot show opens on the nearest entry.
int PrintScaleListIndex(float scale);

// A millimetre box's text: the value rounded to a whole millimetre, "##,##0 mm".
std::string NumberBoxText(double millimetres);
// The spin bars hold -32767 to 0, the box's number being minus the spin value.
inline constexpr int kNumberBoxMax = 32767;
// The spin value for a box's number: minus the number rounded (halves to even), held within the
// spin bar's range, -max to 0.
int NumberBoxSpinValue(double number, int max = kNumberBoxMax);
// The bare number a box shows while it has the focus.
std::string NumberBoxBareText(double number);
// What the program writes into a box: "##,##0 mm", or into the box being typed in the bare
// number of the same whole millimetres. Never a text that the number check would cut.
std::string NumberBoxShownText(double millimetres, bool typedIn);

// What OK stores: a margin 0 to 32767 mm as typed; a user paper's width or length rounded to
// whole millimetres, 1 to kPaperMaxMillimetres (1189), the largest paper the page picture can
// be drawn at.
float MarginStored(double millimetres);
int PaperLengthStored(double millimetres);
// A standard paper's stored millimetres: its twips ÷ 57.6, rounded (halves to even).
int PaperMillimetresOfTwips(int twips);

// The margin lines of the page sketch, in the order of the highlight flags.
enum BlankLine { kBlankLeft = 0, kBlankRight, kBlankTop, kBlankUnder, kBlankHeader, kBlankFooter, kBlankLines };
struct SketchSegment {
    int x1, y1, x2, y2;
};
// The line of a margin in the sketch (twips of the sketch box), and the two dots that mark it
// when it is the one being edited.
SketchSegment BlankSketchLine(int line);
SketchSegment BlankSketchDots(int line);
// The order the sketch draws its six lines in: header, top, footer, bottom, left, right.
inline constexpr int kBlankDrawOrder[kBlankLines] = {kBlankHeader, kBlankTop, kBlankFooter,
                                                     kBlankUnder, kBlankLeft, kBlankRight};

// The sample course's place in the sketch for a horizontal (0 left, 1 centre, 2 right) and a
// vertical (0 top, 1 centre, 2 bottom) position, in twips.
int SampleLeft(int hPosition);
int SampleTop(int vPosition);
