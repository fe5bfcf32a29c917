#pragma once
// Where the header and footer previews of the page setup put a text: the preview page is 5985
// twips wide, the width of the chosen paper fills it, and each of the six places has its own
// rule. No Qt here.
#include <string>

inline constexpr double kPreviewPageWidth = 5985;
inline constexpr double kHeaderLine = 150;     // the header page's top edge in its box
inline constexpr double kHeaderBoxBottom = 975;
inline constexpr double kHeaderTallTop = 300;  // where a text too tall for the header box goes
inline constexpr double kFooterLine = 810;     // the footer page's bottom edge in its box

enum class PreviewPlace { HLeft, HCenter, HRight, FLeft, FCenter, FRight };

// "H_Left" ... "F_Right"; false for any other text.
bool PreviewPlaceFromText(const std::string& text, PreviewPlace& place);
bool PreviewPlaceIsHeader(PreviewPlace place);

// r: the preview twips per paper twip (single precision, as the preview keeps it). A paper of
// no width gives 1, so that nothing divides by 0.
float PreviewScale(double paperWidthTwips);
// The width in twips of the paper the previews measure, by the printer's page-size rules and in
// the orientation chosen (1 portrait, 2 landscape): a standard paper's own width, a user size
// (256) from the slot's stored width and length in millimetres, and with no paper chosen (0) the
// slot's stored paper. 0 for a paper that names no size.
double PreviewPaperWidthTwips(int chosenPaper, int orientation, int storedPaper, int storedWidth, int storedHeight);
// Millimetres on the paper as preview twips: v × 57.6 × r.
double PreviewTwips(double millimetres, float r);

struct PreviewTextPos {
    double x = 0;
    double y = 0;
    bool backing = false;   // the centre and right places stand on a white box
};

// The top-left corner of a text W wide and T high at a place, with the left, right, header and
// footer distances L, R, H, F in preview twips. Horizontal places count from the box's left
// edge; the centre and right places and their heights are rounded, halves to even.
PreviewTextPos PreviewTextPlace(PreviewPlace place, double L, double R, double H, double F, double W, double T);
