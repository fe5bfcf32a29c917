#pragma once
// Set-up shared by the tests of the scale list and the rulers: all sheets reset, sheet 0 active
// and the scale list built; the sheets are reset again afterwards.
#include <gtest/gtest.h>

#include "sheet/sheets.h"
#include "editing/scale_list.h"

namespace korvan_test {

class RoomFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllSheets();
        SheetNo = 0;
        ScaleListInit();
    }
    void TearDown() override { ResetAllSheets(); }
    // Gives sheet 0 a room (metres) and an editing scale and lets the scale list follow.
    static void SetRoom(float width, float height, float scale) {
        Sheets[0].RoomWidth = width;
        Sheets[0].RoomHeight = height;
        Sheets[0].CourseScale = scale;
        ScaleListSet();
    }
};

}  // namespace korvan_test
