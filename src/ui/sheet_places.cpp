/*
 * Computes window places from the new-sheet size plus an offset, taken from an index or from the
 * previous window.
 */
#include "ui/sheet_places.h"

#include <algorithm>

SheetPlace SheetNewSize(int areaWidth, int areaHeight) {
    SheetPlace p;
    const int w = std::max(1, areaWidth);
    const int h = std::max(1, areaHeight);
    // The minimum is applied first, then the area's limit: a width of 400 gives 300, raised to
    // 320; 200 stays 200.
    p.width = std::min(w, std::max(320, w * 3 / 4));
    p.height = std::min(h, std::max(240, h * 3 / 4));
    return p;
}

namespace {

// How many steps of a cascade fit in a length: at least one place.
int StepsThatFit(int area, int size, int step) { return step > 0 ? std::max(0, area - size) / step + 1 : 1; }

}  // namespace

SheetPlace SheetCascadePlace(int n, int areaWidth, int areaHeight, int step) {
    SheetPlace p = SheetNewSize(areaWidth, areaHeight);
    // The tighter direction decides: an 800 x 600 area with step 30 fits min(7, 6) = 6 places, so
    // n = 6 wraps to 0.
    const int places = std::min(StepsThatFit(areaWidth, p.width, step), StepsThatFit(areaHeight, p.height, step));
    const int k = std::max(0, n) % std::max(1, places);
    p.x = k * std::max(0, step);
    p.y = k * std::max(0, step);
    return p;
}

SheetPlace SheetPlaceAfter(const SheetPlace* previous, int areaWidth, int areaHeight, int step) {
    SheetPlace p = SheetNewSize(areaWidth, areaHeight);
    if (!previous) return p;
    const int x = previous->x + std::max(0, step);
    const int y = previous->y + std::max(0, step);
    if (x < 0 || y < 0 || x + p.width > areaWidth || y + p.height > areaHeight) return p;
    p.x = x;
    p.y = y;
    return p;
}
