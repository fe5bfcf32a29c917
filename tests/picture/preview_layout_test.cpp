// Where the page setup's header and footer previews put each of the six places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/preview_layout.h"

namespace {

TEST(PreviewLayout, ScaleFitsThePaperWidthToThePreviewPage) {
    EXPECT_FLOAT_EQ(PreviewScale(2 * 5985), 0.5f);
    EXPECT_FLOAT_EQ(PreviewScale(11906), static_cast<float>(5985.0 / 11906.0));
    // No paper width divides nothing by 0.
    EXPECT_FLOAT_EQ(PreviewScale(0), 1.0f);
    EXPECT_FLOAT_EQ(PreviewScale(-5), 1.0f);
    EXPECT_DOUBLE_EQ(PreviewTwips(15, 0.5f), 432);
}

TEST(PreviewLayout, PlacesFromTheTable) {
    // r 0.5 and 15 mm in left, right, header and footer give 432 preview twips each.
    const double m = PreviewTwips(15, 0.5f);
    struct Case {
        const char* place;
        double W, T;
        double x, y;
        bool backing;
    };
    const std::vector<Case> cases = {
        {"H_Left", 1000, 200, 432, 582, false},
        {"H_Right", 1001, 200, 5985 - 432 - 1001, 582, true},
        // The right text ends on the right margin, its left edge a whole twip (halves to even).
        {"H_Right", 1000.5, 200, 4552, 582, true},
        // 432 + (5985 - 864 - 1000) / 2 = 2492.5 goes to the even neighbour.
        {"H_Center", 1000, 200, 2492, 582, true},
        {"H_Center", 1001, 200, 2492, 582, true},
        // Too tall for the box: its bottom would pass 975.
        {"H_Left", 1000, 400, 432, 300, false},
        {"H_Center", 1000, 394, 2492, 300, true},
        {"H_Center", 1000, 393, 2492, 582, true},
        {"F_Left", 1000, 200, 432, 810 - 432 - 200, false},
        {"F_Center", 1000, 200.5, 2492, 178, true},
        {"F_Right", 1000, 200, 4553, 178, true},
        // A footer text that would start above the box starts at its top, its backing with it.
        {"F_Left", 1000, 500, 432, 0, false},
        {"F_Right", 1000, 500, 4553, 0, true},
    };
    for (const Case& c : cases) {
        PreviewPlace place{};
        ASSERT_TRUE(PreviewPlaceFromText(c.place, place)) << c.place;
        const PreviewTextPos p = PreviewTextPlace(place, m, m, m, m, c.W, c.T);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.place << " W " << c.W << " T " << c.T;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.place << " W " << c.W << " T " << c.T;
        EXPECT_EQ(p.backing, c.backing) << c.place;
    }
}

TEST(PreviewLayout, LeftPlacesKeepTheirFractionsAndUnknownPlacesAreRefused) {
    const PreviewTextPos p = PreviewTextPlace(PreviewPlace::HLeft, 100.25, 0, 10.75, 0, 50, 50);
    EXPECT_DOUBLE_EQ(p.x, 100.25);
    EXPECT_DOUBLE_EQ(p.y, 160.75);
    const PreviewTextPos c = PreviewTextPlace(PreviewPlace::HCenter, 0, 0, 10.5, 0, 5985, 50);
    EXPECT_DOUBLE_EQ(c.x, 0);
    EXPECT_DOUBLE_EQ(c.y, 160);   // 160.5 to the even neighbour
    PreviewPlace place{};
    for (const char* bad : {"", "h_left", "Left", "H_Middle"}) EXPECT_FALSE(PreviewPlaceFromText(bad, place)) << bad;
}

}  // namespace
