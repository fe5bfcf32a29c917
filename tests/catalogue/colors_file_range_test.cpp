// Colour values in the colour file: only the colours the colour dialog takes (0 to &H00FFFFFF)
// are stored; any other, read from a file someone wrote by hand, leaves the part its colour.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/colors.h"

namespace {

TEST(ColorFileRange, AValueOutsideTheColoursIsRefusedLikeATypedOne) {
    struct Case {
        const char* value;
        bool stored;
        Color color;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"16777215", true, 0xFFFFFF},
        {"&H00FFFFFF&", true, 0xFFFFFF},
        {"&H8080&", true, 0x8080},
        {"16777215.4", true, 0xFFFFFF},
        {"-0.4", true, 0},
        {"16777216", false, 0},
        {"16777215.5", false, 0},   // to the even neighbour: 16777216
        {"-1", false, 0},
        {"-2147483643", false, 0},  // a window-system colour, as the writer writes one
        {"&H80000005&", false, 0},
        {"2147483647", false, 0},
        {"4294967295", false, 0},
        {"&HFFFF", false, 0},       // the 16-bit -1
        {"&H8080", false, 0},       // the 16-bit -32640
        {"1E40", false, 0},
    };
    for (const Case& c : cases) {
        ColorDefaultSet();
        const Color ground = SheetBackColor;
        const Color screen = Parts2ColorGet(13, 0);
        const Color print = BorderColorGet(61, 1);
        const std::string v = c.value;
        ColorFileParse({"B00_0 = " + v, "C13_3 = " + v, "P61_1 = " + v});
        EXPECT_EQ(SheetBackColor, c.stored ? c.color : ground) << c.value;
        EXPECT_EQ(Parts2ColorGet(13, 0), c.stored ? c.color : screen) << c.value;
        EXPECT_EQ(BorderColorGet(61, 1), c.stored ? c.color : print) << c.value;
        int32_t typed = -7;
        EXPECT_EQ(ColorTextRead(c.value, typed), c.stored) << c.value << " typed";
    }

    // A refused line changes nothing else either: not the set the lines after it belong to.
    ColorDefaultSet();
    ColorFileParse({"P11_1 = 5", "C12_1 = 16777216", "x12_1 = 7"});
    EXPECT_EQ(BorderColorGet(12, 1), 7u);
    EXPECT_EQ(BorderColorGet(12, 0), 0u);
}

}  // namespace
