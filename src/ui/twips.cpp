/*
 * Scales twips to pixels, across by the X ratio and down by the Y ratio.
 */
#include "ui/twips.h"

#include <algorithm>
#include <cmath>

#include "sheet/sheets.h"
#include "platform/screen.h"

int TwipsToPixels(double twips, int twipsPerPixel) {
    // Halves round away from zero: 30 at 20 gives 2, -30 gives -2.
    return static_cast<int>(std::lround(twips / std::max(1, twipsPerPixel)));
}

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left, ScreenTwipsX), TwipsToPixels(top, ScreenTwipsY), TwipsToPixels(width, ScreenTwipsX),
                 TwipsToPixels(height, ScreenTwipsY));
}
