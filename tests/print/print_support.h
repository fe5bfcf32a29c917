#pragma once
// Shared by the print-drawing tests: part sizes and colours loaded for a test and put back after,
// records of a draw code, and the recorded primitives taken apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "platform/print_target.h"
#include "platform/printer.h"
#include "print/part_print.h"
#include "support/part_sizes.h"
#include "test_support.h"

namespace print_test {

using Op = RecordingPrintTarget::Op;
using Call = RecordingPrintTarget::Call;

// All 36 draw codes.
inline std::vector<int> DrawCodes() {
    std::vector<int> out;
    for (int code : AllDrawCodes()) out.push_back(code);
    return out;
}

// A record of a draw code in a circuit (0 Oval, 1 Jr) at (x, y) cm.
inline std::string Record(int circuit, int drawCode, float x = 0, float y = 0, int end = 0, int tier = 0) {
    return MakeRecord(circuit == 0 ? 1 : 6, drawCode / 10, drawCode % 10, end, tier, x, y);
}

// A colour of its own for every set, group and index: set in the high bits, then the group's
// place, then the index, so that a colour taken from the wrong place shows.
inline Color DistinctColor(int set, int group, int index) {
    return Color((set + 1) << 16 | PartGroupIndex(group) << 8 | index << 4 | 1);
}
inline void InstallDistinctColors() {
    ColorDefaultSet();
    for (int set = 0; set < kColorSets; ++set)
        for (int group : kPartGroupList)
            for (int index = 1; index <= 3; ++index)
                ColorFileValueSet(set, group, index, int32_t(DistinctColor(set, group, index)));
}

// The part-size table, the colours and the twips per pixel of the program, put back after each
// test of a fixture built on this one.
class PrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedSizes_ = PartsSize;
        savedColors_ = PartsColor;
        savedTwips_[0] = ScreenTwipsX;
        savedTwips_[1] = ScreenTwipsY;
        savedTwips_[2] = PrinterTwipsX;
        savedTwips_[3] = PrinterTwipsY;
        ScreenTwipsX = ScreenTwipsY = 15;
        PrinterTwipsX = PrinterTwipsY = 2;
        InstallDistinctColors();
    }
    void TearDown() override {
        PartsSize = savedSizes_;
        PartsColor = savedColors_;
        ScreenTwipsX = savedTwips_[0];
        ScreenTwipsY = savedTwips_[1];
        PrinterTwipsX = savedTwips_[2];
        PrinterTwipsY = savedTwips_[3];
    }
    static void LoadDistinct() {
        ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::FixtureSizesPath("distinct_sizes.psz")), 100u);
    }
    static void LoadShipped() { ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 50u); }

private:
    decltype(PartsSize) savedSizes_{};
    decltype(PartsColor) savedColors_{};
    int savedTwips_[4]{};
};

// Draws a record by its own routine on a recording target.
inline std::vector<Call> Draw(const std::string& record, float xOffset = 0, float yOffset = 0, float scale = 1,
                              int colorSet = 1, int screenFlag = 0, int width = 100000, int height = 100000) {
    RecordingPrintTarget t(width, height);
    PartPrintDraw(t, screenFlag, record, xOffset, yOffset, scale, colorSet);
    return t.calls;
}

inline std::vector<Call> OfColor(const std::vector<Call>& calls, Color color) {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.color == color) out.push_back(c);
    return out;
}
inline std::vector<Call> OfOp(const std::vector<Call>& calls, Op op) {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

// x cm at scale s on the printer (2 twips a pixel).
inline double Px(double cm, double scale = 1, double twips = 2) { return cm * 57.6 * 10 * scale / twips; }
inline double H(double v) { return std::sqrt(v * v / 2); }

}  // namespace print_test
