#pragma once
// Shared by the drawing tests of this folder: the part-size fixture with distinct entries, the
// pixel rules written out once more from the drawing's definition, and records.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "support/part_sizes.h"
#include "test_support.h"

namespace shapes_test {

inline void LoadDistinctSizes() {
    korvan_test::LoadPartSizes(korvan_test::FixtureSizesPath("shapes_distinct.psz"));
}

// The fixture's sizes and the built-in part colours.
inline void DrawingSetUp() {
    LoadDistinctSizes();
    ColorDefaultSet();
}

// px / py / fx / fy at 15 twips per pixel with k = 576 x scale held as a float.
struct Pixels {
    float k;
    double twipsX = 15, twipsY = 15;
    int px(double v) const { return static_cast<int>(std::nearbyint(v * k / twipsX)); }
    int py(double v) const { return static_cast<int>(std::nearbyint(v * k / twipsY)); }
    int fx(double v) const { return static_cast<int>(std::floor(v * k / twipsX)); }
    int fy(double v) const { return static_cast<int>(std::floor(v * k / twipsY)); }
};

inline double Root2(double v) { return std::sqrt(v * v / 2); }

// A record of a draw code (kind and direction) in a circuit (0 Oval, 1 Jr) at (x, y) cm.
inline std::string ShapeRecord(int circuit, int drawCode, float x, float y, int end = 0, int tier = 0) {
    return MakeRecord(circuit == 0 ? 1 : 6, drawCode / 10, drawCode % 10, end, tier, x, y);
}

// The straight, curve and bank draw codes.
inline std::vector<int> OwnDrawCodes() {
    return {11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 27, 28, 61, 62, 63, 64, 65, 66, 67, 68};
}

}  // namespace shapes_test
