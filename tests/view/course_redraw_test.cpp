#include "course_view_fixture.h"

#include <QDir>
#include <QImage>

#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "editing/scale_list.h"
#include "platform/gdi.h"
#include "rules/closure.h"
#include "view/course_redraw.h"
#include "view/draw_frame.h"
#include "view/tier_tabs.h"
#include "view/closure_display.h"
#include "view/sheet_view.h"

namespace {

class CourseRedrawTest : public CourseViewTest {
protected:
    void SetUp() override {
        CourseViewTest::SetUp();
        ScaleListInit();
        Sheets[0].CircuitType = 6;
        Sheets[0].CourseScale = 0.1f;
        ScaleListSet();
    }
    static PictureBox& Course() { return CoursePicture(0); }
    static std::string Rec(int code, int tier, float x, float y) {
        return MakeRecord(code / 100, code / 10 % 10, code % 10, 0, tier, x, y);
    }
    // The pixels of one record drawn alone on a picture of the course's size.
    static std::vector<uint32_t> Alone(const std::string& record) {
        PictureBox p(Course().PixelWidth(), Course().PixelHeight());
        p.SetBackColor(Course().BackColor());
        PartsDraw(p.hDC(), record, Sheets[0].CourseScale, 0, 0, 0);
        return std::vector<uint32_t>(p.Pixels(), p.Pixels() + p.PixelWidth() * p.PixelHeight());
    }
};

}  // namespace

TEST_F(CourseRedrawTest, EmptyCourseClearsAndLeavesTierMaxAndTabs) {
    Course().SetBackColor(SheetBackColor);
    Course().Line(0, 0, 50, 50, RGB(1, 2, 3));
    Sheets[0].TierMax = 5;
    PictureBox& strip = TierTabPicture(0);
    strip.SetBackColor(RGB(9, 9, 9));
    CourseRedraw(Course(), true);
    EXPECT_EQ(Count(Course(), SheetBackColor), Course().PixelWidth() * Course().PixelHeight());
    EXPECT_EQ(Sheets[0].TierMax, 5);
    EXPECT_EQ(Count(strip, RGB(9, 9, 9)), strip.PixelWidth() * strip.PixelHeight());
}

TEST_F(CourseRedrawTest, HigherTierEndsOnTopWhateverTheChainOrder) {
    Course().SetBackColor(SheetBackColor);
    // A straight on tier 2 comes first in the chain, a bank on tier 1 after it, both at the
    // same place.
    const std::string straight = Rec(611, 2, 0, 0);
    const std::string bank = Rec(661, 1, 0, 0);
    Sheets[0].CourseParts[0] = straight;
    Sheets[0].CourseParts[1] = bank;
    // What the course must look like: the bank, the straight over it, then the closure display.
    auto composite = [&](const std::string& under, const std::string& over) {
        Course().Cls();
        PartsDraw(Course().hDC(), under, 0.1f, 0, 0, 0);
        PartsDraw(Course().hDC(), over, 0.1f, 0, 0, 0);
        CourseEndShow();
        return std::vector<uint32_t>(Course().Pixels(), Course().Pixels() + Course().PixelWidth() * Course().PixelHeight());
    };
    const auto expected = composite(bank, straight);
    const auto wrongOrder = composite(straight, bank);
    ASSERT_NE(expected, wrongOrder);
    const int objects = GdiObjectCount();
    CourseRedraw(Course(), true);
    EXPECT_EQ(GdiObjectCount(), objects);
    EXPECT_EQ(Sheets[0].TierMax, 2);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), Course().Pixels()));
    // A record left blank ends every pass: what follows it is not drawn.
    Sheets[0].CourseParts[1] = "   ";
    Sheets[0].CourseParts[2] = bank;
    Course().Cls();
    PartsDraw(Course().hDC(), straight, 0.1f, 0, 0, 0);
    CourseEndShow();
    const std::vector<uint32_t> alone(Course().Pixels(), Course().Pixels() + expected.size());
    CourseRedraw(Course(), true);
    EXPECT_TRUE(std::equal(alone.begin(), alone.end(), Course().Pixels()));
}

TEST_F(CourseRedrawTest, ChosenTierStandsClearOfAMeshOnEverySixthPixel) {
    Course().SetBackColor(SheetBackColor);
    const std::string low = Rec(611, 0, 0, 0);
    const std::string high = Rec(611, 1, 80, 50);
    Sheets[0].CourseParts[0] = low;
    Sheets[0].CourseParts[1] = high;
    const auto lowAlone = Alone(low);
    const auto highAlone = Alone(high);
    const int w = Course().PixelWidth();

    // "標準": no mesh. The only pixels that differ from the two parts drawn alone are those of
    // the joint markers; they are left out below.
    Sheets[0].ShowTier = 0;
    CourseRedraw(Course(), true);
    std::vector<bool> marker(lowAlone.size());
    int markers = 0;
    for (size_t i = 0; i < lowAlone.size(); ++i) {
        const Color plain = highAlone[i] != SheetBackColor ? highAlone[i] : lowAlone[i];
        marker[i] = Course().Pixels()[i] != plain;
        markers += marker[i];
    }
    EXPECT_LT(markers, 2 * 100);

    // Tab "階層02" (tier 1): the tier-0 straight is screened, the tier-1 one stands clear.
    Sheets[0].ShowTier = 2;
    CourseRedraw(Course(), true);
    int meshed = 0, kept = 0;
    for (size_t i = 0; i < lowAlone.size(); ++i) {
        if (marker[i]) continue;
        const int x = int(i) % w, y = int(i) / w;
        if (highAlone[i] != SheetBackColor) {
            ASSERT_EQ(Course().Pixels()[i], highAlone[i]);
        } else if (lowAlone[i] != SheetBackColor) {
            if (x % 6 == 0 || y % 6 == 0) {
                ASSERT_EQ(Course().Pixels()[i], SheetBackColor) << x << "," << y;
                ++meshed;
            } else {
                ASSERT_EQ(Course().Pixels()[i], lowAlone[i]) << x << "," << y;
                ++kept;
            }
        }
    }
    EXPECT_GT(meshed, 50);
    EXPECT_GT(kept, meshed);
}

TEST_F(CourseRedrawTest, ChosenTierAboveTheHighestComesBackToIt) {
    Sheets[0].CourseParts[0] = Rec(611, 0, 0, 0);
    Sheets[0].CourseParts[1] = Rec(611, 1, 60, 0);
    Sheets[0].ShowTier = 7;
    CourseRedraw(Course(), true);
    EXPECT_EQ(Sheets[0].ShowTier, 2);
    EXPECT_EQ(Sheets[0].TierNo, 1);
    EXPECT_EQ(Sheets[0].TierMax, 1);
    // A chosen tier with no parts of its own (tier 0 here has parts; make it empty) keeps
    // everything screened.
    Sheets[0].CourseParts[0] = Rec(611, 1, 0, 0);
    Sheets[0].ShowTier = 1;
    CourseRedraw(Course(), true);
    EXPECT_EQ(Sheets[0].ShowTier, 1);
}

TEST_F(CourseRedrawTest, MeshOfAPictureBeyondSixteenBitsCoversItWhole) {
    // A 27 m room at 1/50: 31104 twips; the mesh reaches its last column and row.
    Sheets[0].RoomWidth = 27.0f;
    Sheets[0].RoomHeight = 27.0f;
    ScaleListSet();
    PictureBox& p = Course();
    p.Resize(2400, 30);   // 36000 twips wide: past what 16 bits hold
    p.SetBackColor(RGB(0, 0, 0));
    DrawDC = p.hDC();
    TierMeshDraw();
    EXPECT_EQ(At(p, 2394, 10), SheetBackColor);
    EXPECT_EQ(At(p, 2395, 10), RGB(0, 0, 0));
    EXPECT_EQ(At(p, 1000, 24), SheetBackColor);
    EXPECT_EQ(At(p, 1001, 25), RGB(0, 0, 0));
}
