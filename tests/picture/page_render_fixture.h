#pragma once
// The page render with the shipped part sizes and colours: a picture run at 15 twips per pixel,
// the page picture's font as the window leaves it, and the standard layouts made into the page
// picture as the picture command makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "editing/parts_place.h"
#include "editing/scale_list.h"
#include "picture/page_render.h"
#include "picture_fixture.h"
#include "platform/picture.h"
#include "platform/program_folders.h"
#include "platform/screen.h"
#include "support/standard_courses.h"

namespace korvan_test {

class PageRenderRun : public PictureRun {
protected:
    void SetUp() override {
        PictureRun::SetUp();
        savedDirectory_ = ProgramDirectory;
        ProgramDirectory = DataDir();
        ASSERT_TRUE(PartsSizeLoad());
        ColorDefaultSet();
        ScaleListInit();
        ScreenTwipsX = ScreenTwipsY = 15;
        PagePicture().ForeColor = 0;
        PagePicture().FontName = "ＭＳ Ｐゴシック";
        PagePicture().FontSize = 9;
    }
    void TearDown() override {
        ProgramDirectory = savedDirectory_;
        PictureRun::TearDown();
    }

    // The standard layout of one set of a circuit in sheet 0, made into the page picture.
    void StandardPicture(int circuit) {
        Sheet& s = OpenSheet(0, circuit == 1 ? "ｵｰﾊﾞﾙ 標準" : "ｼﾞｭﾆｱ 標準");
        s.CircuitType = circuit;
        s.CourseMaker = "作成者";
        s.RoomWidth = 3.6f;
        s.RoomHeight = 2.7f;
        s.CourseScale = 0.1f;
        SheetNo = 0;
        ScaleListSet();
        for (const auto& [kind, direction] : circuit == 1 ? kOvalStandardSet : kJrStandardSet) {
            PlaceKind = kind;
            PlaceDirection = direction;
            ASSERT_TRUE(PartsPlace(false, false));
        }
        ASSERT_GT(s.CourseWidth, 0);
        ASSERT_FALSE(PictureNew(0).empty());
    }
    // A one-part course in the page picture's slot, with its extent.
    void OnePart(float width, float height) {
        Sheet& slot = Sheets[kPageSlot];
        slot.CourseParts.fill(std::string());
        slot.CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
        slot.CourseScale = 0.1f;
        slot.CourseWidth = width;
        slot.CourseHeight = height;
    }
    static Color At(const PictureBox& p, int x, int y) { return p.Pixels()[size_t(y) * size_t(p.PixelWidth()) + size_t(x)]; }
    static bool AnyOf(const PictureBox& p, int x0, int y0, int x1, int y1, const std::function<bool(Color)>& test) {
        for (int y = std::max(0, y0); y <= std::min(y1, p.PixelHeight() - 1); ++y)
            for (int x = std::max(0, x0); x <= std::min(x1, p.PixelWidth() - 1); ++x)
                if (test(At(p, x, y))) return true;
        return false;
    }
    static bool SamePixels(const PictureBox& a, const PictureBox& b) {
        return a.PixelWidth() == b.PixelWidth() && a.PixelHeight() == b.PixelHeight() &&
               std::equal(a.Pixels(), a.Pixels() + size_t(a.PixelWidth()) * size_t(a.PixelHeight()), b.Pixels());
    }
    static void Copy(const PictureBox& from, PictureBox& to) { to.SetImage(from.ToImage()); }

private:
    std::string savedDirectory_;
};

}  // namespace korvan_test
