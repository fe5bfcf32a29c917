/*
 * Places header and footer texts on a preview page of fixed width. The paper's width gives the
 * scale r, r turns millimetres into preview twips, and those distances go into PreviewTextPlace
 * together with the text's own size. Nothing is kept between calls.
 */
#include "picture/preview_layout.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/printer.h"

bool PreviewPlaceFromText(const std::string& text, PreviewPlace& place) {
    static const struct { const char* text; PreviewPlace place; } kPlaces[] = {
        {"H_Left", PreviewPlace::HLeft},   {"H_Center", PreviewPlace::HCenter}, {"H_Right", PreviewPlace::HRight},
        {"F_Left", PreviewPlace::FLeft},   {"F_Center", PreviewPlace::FCenter}, {"F_Right", PreviewPlace::FRight},
    };
    for (const auto& p : kPlaces) {
        if (text == p.text) {
            place = p.place;
            return true;
        }
    }
    return false;
}

bool PreviewPlaceIsHeader(PreviewPlace place) {
    return place == PreviewPlace::HLeft || place == PreviewPlace::HCenter || place == PreviewPlace::HRight;
}

float PreviewScale(double paperWidthTwips) {
    // Written as a negated comparison so that NaN, which fails every comparison, also gives 1.
    if (!(paperWidthTwips > 0) || !std::isfinite(paperWidthTwips)) return 1;
    // A paper 11970 twips wide gives 5985 / 11970 = 0.5.
    return static_cast<float>(kPreviewPageWidth / paperWidthTwips);
}

double PreviewPaperWidthTwips(int chosenPaper, int orientation, int storedPaper, int storedWidth, int storedHeight) {
    const int paper = chosenPaper == 0 ? storedPaper : chosenPaper;
    int width = 0;
    int height = 0;
    if (paper == vbPRPSUser) {
        // Stored millimetres become twips at 57.6 each: 210 gives 12096.
        width = CLng(storedWidth * 57.6);
        height = CLng(storedHeight * 57.6);
    } else if (!PaperTwips(paper, width, height)) {
        return 0;
    }
    // Landscape takes the paper's height as its width; any other orientation value counts as
    // portrait.
    return orientation == vbPRORLandscape ? height : width;
}

double PreviewTwips(double millimetres, float r) { return millimetres * 57.6 * static_cast<double>(r); }

PreviewTextPos PreviewTextPlace(PreviewPlace place, double L, double R, double H, double F, double W, double T) {
    PreviewTextPos p;
    // Centres within the space between the margins, not on the page. With L 500, R 300 and W 1000
    // this is 500 + 4185 / 2 = 2592.5, rounded to the even 2592.
    const double centreX = RoundHalfEven(L + (kPreviewPageWidth - L - R - W) / 2);
    const double rightX = RoundHalfEven(kPreviewPageWidth - R - W);
    switch (place) {
    case PreviewPlace::HLeft:
    case PreviewPlace::FLeft:
        p.x = L;
        break;
    case PreviewPlace::HCenter:
    case PreviewPlace::FCenter:
        p.x = centreX;
        p.backing = true;
        break;
    case PreviewPlace::HRight:
    case PreviewPlace::FRight:
        p.x = rightX;
        p.backing = true;
        break;
    }
    const bool rounded = p.backing;
    if (PreviewPlaceIsHeader(place)) {
        p.y = kHeaderLine + H;
        if (rounded) p.y = RoundHalfEven(p.y);
        // With H 200 and T 700 the text would end at 1050, beyond 975, so it moves to the fixed
        // top of 300.
        if (p.y + T > kHeaderBoxBottom) p.y = kHeaderTallTop;
    } else {
        p.y = kFooterLine - F - T;
        if (rounded) p.y = RoundHalfEven(p.y);
        // A tall footer text is held at the box's top: F 200 and T 700 would give -90.
        if (p.y < 0) p.y = 0;
    }
    return p;
}
