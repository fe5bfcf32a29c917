// Whole pictures compared pixel for pixel with references taken from the drawing as it was
// first built: the standard layouts of both circuits, a course on three tiers (alone and with
// one tier chosen), a long course, every screen shape of both circuits at two scales, and shapes
// cut by every side of a small picture. A change to the rasteriser or the part drawing that
// moves a single pixel shows here. The pictures are also written under the build folder.
#include "course_build_support.h"

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/turning.h"
#include "view/course_redraw.h"
#include "view/draw_frame.h"
#include "editing/parts_place.h"
#include "view/sheet_view.h"

namespace {

using korvan_test::PictureHash;

class WholeImageTest : public CourseBuildTest {
protected:
    void Expect(const PictureBox& p, const char* name, uint64_t expected) {
        p.ToImage().save(QString::fromStdString(korvan_test::OutputDir() + "/whole_" + name + ".png"));
        EXPECT_EQ(PictureHash(p), expected) << name << ": 0x" << std::hex << PictureHash(p);
    }
    // Every draw code of both circuits in a grid of cells, each shape at the top left of its
    // cell plus a margin, the Oval shapes in the upper rows.
    static void ShapeSheet(PictureBox& p, float scale, float cellCm) {
        p.ScaleMode = vbPixels;
        p.SetBackColor(SheetBackColor);
        p.Cls();
        int cell = 0;
        for (int circuit = 0; circuit < 2; ++circuit)
            for (int code : AllDrawCodes()) {
                const float x = 5 + float(cell % 12) * cellCm, y = 5 + float(cell / 12) * cellCm;
                PartsDraw(p.hDC(), MakeRecord(circuit == 0 ? 1 : 6, code / 10, code % 10, 0, 0, x, y), scale, 0, 0, 0);
                ++cell;
            }
    }
};

}  // namespace

TEST_F(WholeImageTest, CoursesAsTheSheetShowsThem) {
    struct Layout {
        const char* name;
        int circuit;
        int laneChange;
        bool wave;
        uint64_t hash;
    };
    for (const Layout& l : {Layout{"standard_oval_set0", 1, 3, false, 0x705927e57c5c0913ull},
                            Layout{"standard_oval_set1", 1, 4, false, 0x44baa35ad2158941ull},
                            Layout{"standard_jr_set0", 6, 3, true, 0x67a1dc6e84b4ebecull}}) {
        StandardLayout(l.circuit, l.laneChange, l.wave);
        if (HasFatalFailure()) return;
        CourseRedraw(CoursePicture(0), true);
        Expect(CoursePicture(0), l.name, l.hash);
    }

    BanksOnThreeTiers();
    if (HasFatalFailure()) return;
    CourseRedraw(CoursePicture(0), true);
    Expect(CoursePicture(0), "banks_three_tiers", 0x9cb2af0017a37da5ull);
    Sheets[0].ShowTier = 2;   // the middle tier chosen: the others screened by the mesh
    CourseRedraw(CoursePicture(0), true);
    Expect(CoursePicture(0), "banks_three_tiers_tier1_chosen", 0xb6ccb27f24084bfdull);
}

TEST_F(WholeImageTest, LongCourseOverlappingItself) {
    // 300 parts round a loop of two straights and eight curves, with a wave and a lane change
    // now and then: every part lies on others.
    NewCourse(6, 3.6f, 2.7f);
    for (int i = 0; i < 300; ++i) {
        const int base = i % 37 == 5 ? 530 : i % 23 == 7 ? 310 : (i % 10) < 2 ? 110 : 260;
        const int n = ChainLength(Sheets[0].CourseParts);
        const int last = n > 0 ? RecordPartCode(Sheets[0].CourseParts[size_t(n - 1)]) : 0;
        const int t = PartsCodeTurn(base, PartsTurnAngle(last, base));
        PlaceKind = base / 100;
        PlaceDirection = (t != 0 ? t : base) / 10 % 10;
        ASSERT_TRUE(PartsPlace(false, true));
    }
    CourseRedraw(CoursePicture(0), true);
    Expect(CoursePicture(0), "long_course", 0xf4d5997af678a7dfull);
}

TEST_F(WholeImageTest, EveryShapeOfBothCircuits) {
    // At 1/10 (about 4 pixels a centimetre) and at 1/30, where the rounding of small shapes
    // matters most.
    PictureBox p(4700, 2400);
    ShapeSheet(p, 0.1f, 105);
    Expect(p, "shapes_scale10", 0x51e99053fc2a3d4bull);
    PictureBox small(1600, 800);
    ShapeSheet(small, 1.0f / 30, 105);
    Expect(small, "shapes_scale30", 0x6733012e6dd3503aull);
}

TEST_F(WholeImageTest, ShapesCutByEverySideOfThePicture) {
    // A 300 x 200 picture at scale 1/10 (78 by 52 cm): each shape alone, laid so that it runs
    // off the picture on the left, the top, the right or the bottom, or at scale 1/2 off all
    // four at once. One hash over all the pictures of a side.
    PictureBox p(300, 200);
    p.ScaleMode = vbPixels;
    p.SetBackColor(SheetBackColor);
    const float at[4][2] = {{-45, 5}, {5, -45}, {55, 8}, {8, 30}};
    std::vector<uint64_t> hashes;
    for (int side = 0; side < 5; ++side) {
        uint64_t h = 0;
        int i = 0;
        for (int code : AllDrawCodes()) {
            for (int circuit : {1, 6}) {
                p.Cls();
                const float x = side < 4 ? at[side][0] + float(i % 7) : -20 - float(i % 7);
                const float y = side < 4 ? at[side][1] + float(i % 5) : -15 - float(i % 5);
                PartsDraw(p.hDC(), MakeRecord(circuit, code / 10, code % 10, 0, 0, x, y), side < 4 ? 0.1f : 0.5f, 0, 0, 0);
                h = h * 31 + PictureHash(p);
                ++i;
            }
        }
        hashes.push_back(h);
    }
    const std::vector<uint64_t> expected = {0x257a9a17ef3b0371ull, 0x44a712f055388f88ull, 0xef7f4164916296d5ull,
                                           0x935ed492b33508fbull, 0xd510285e831f61fdull};
    for (size_t side = 0; side < expected.size(); ++side)
        EXPECT_EQ(hashes[side], expected[side]) << "side " << side << ": 0x" << std::hex << hashes[side];
}
