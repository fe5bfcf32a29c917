#pragma once
// Shared set-up of the course view tests: the shipped part sizes, the default colours, fresh
// sheet tables, and small helpers to look at pictures.
#include <gtest/gtest.h>

#include <string>

#include "sheet/sheets.h"
#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "platform/picture.h"
#include "test_support.h"
#include "platform/program_folders.h"
#include "view/sheet_view.h"
#include "view/tier_tabs.h"

class CourseViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllSheets();
        savedDirectory_ = ProgramDirectory;
        ProgramDirectory = korvan_test::DataDir();
        ASSERT_TRUE(PartsSizeLoad());
        ColorDefaultSet();
        SheetNo = 0;
        // The pictures of a slot outlive its sheet. A sheet window gives its course picture the
        // sheet colour when it comes forward, and the tab strip keeps the grey it was made with:
        // each test starts from both, whatever the one before it painted them.
        CoursePicture(0).SetBackColor(SheetBackColor);
        TierTabPicture(0).SetBackColor(RGB(192, 192, 192));
    }
    void TearDown() override {
        ProgramDirectory = savedDirectory_;
        ResetAllSheets();
    }

    static int Count(const PictureBox& p, Color c) {
        int n = 0;
        for (int i = 0; i < p.PixelWidth() * p.PixelHeight(); ++i) n += p.Pixels()[i] == c;
        return n;
    }
    static Color At(const PictureBox& p, int x, int y) {
        if (x < 0 || y < 0 || x >= p.PixelWidth() || y >= p.PixelHeight()) return 0xFFFFFFFF;
        return p.Pixels()[y * p.PixelWidth() + x];
    }
    // Bounding box of the pixels that are not the colour c: left, top, right, bottom (-1 when none).
    struct Box {
        int left = -1, top = -1, right = -1, bottom = -1;
    };
    static Box InkBox(const PictureBox& p, Color c, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
        if (x1 < 0) x1 = p.PixelWidth() - 1;
        if (y1 < 0) y1 = p.PixelHeight() - 1;
        Box b;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (At(p, x, y) != c) {
                    if (b.left < 0 || x < b.left) b.left = x;
                    if (x > b.right) b.right = x;
                    if (b.top < 0) b.top = y;
                    b.bottom = y;
                }
        return b;
    }

private:
    std::string savedDirectory_;
};
