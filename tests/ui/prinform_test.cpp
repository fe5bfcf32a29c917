// The print job on the blank form PRINFORM: the course drawn on the form's picture with the
// screen's pixels and colours, the form shown at the end, and left hidden after a cancel.
#include <gtest/gtest.h>

#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "print/course_print.h"
#include "sheet/sheets.h"
#include "support/part_sizes.h"
#include "ui/prinform.h"

namespace {

class Progress : public PrintProgress {
public:
    void SetValue(float v) override {
        if (cancelAt > 0 && v >= cancelAt) PrintCancel = true;
    }
    void Hide() override { hidden = true; }
    void LetEventsRun() override {}
    float cancelAt = 0;
    bool hidden = false;
};

class PrinformTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = PartsSize;
        ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 50u);
        ColorDefaultSet();
        ResetAllSheets();
        SheetNo = 0;
        PrintCancel = false;
    }
    void TearDown() override {
        ResetAllSheets();
        PartsSize = saved_;
        PrintCancel = false;
    }
    decltype(PartsSize) saved_{};
};

TEST_F(PrinformTest, TheCourseIsDrawnInScreenColoursAndTheFormShown) {
    // Two Jr straights side by side at scale 0.1: 54 cm = 207 screen pixels each.
    Sheets[0].CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    Sheets[0].CourseParts[1] = MakeRecord(6, 1, 1, 0, 0, 54, 0);
    PRINFORM form(600, 300);
    FormJobSurface surface(form);
    Progress progress;
    CoursePrint(surface, "PRINFORM", progress);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(progress.hidden);
    EXPECT_TRUE(PrintJobDone);
    PictureBox& p = form.Picture();
    const Color surfaceColor = Parts1ColorGet(61, 0), border = BorderColorGet(61, 0);
    EXPECT_EQ(p.Point(100, 30), surfaceColor);
    EXPECT_EQ(p.Point(300, 30), surfaceColor);
    EXPECT_EQ(p.Point(0, 30), border);            // the first corner at the form's corner
    EXPECT_EQ(p.Point(500, 30), 0xFFFFFFu);       // nothing beyond the course
    EXPECT_EQ(p.Point(100, 200), 0xFFFFFFu);
    form.hide();
}

TEST_F(PrinformTest, ACancelledJobLeavesTheFormHiddenAndAnEmptySheetDrawsNothing) {
    for (int i = 0; i < 3; ++i) Sheets[0].CourseParts[size_t(i)] = MakeRecord(6, 1, 1, 0, 0, float(54 * i), 0);
    PRINFORM form(800, 200);
    FormJobSurface surface(form);
    Progress progress;
    progress.cancelAt = 60;
    CoursePrint(surface, "PRINFORM", progress);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(progress.hidden);
    EXPECT_TRUE(PrintJobDone);
    // Two parts drawn, not the third.
    EXPECT_EQ(form.Picture().Point(300, 30), Parts1ColorGet(61, 0));
    EXPECT_EQ(form.Picture().Point(520, 30), 0xFFFFFFu);

    ResetAllSheets();
    PRINFORM empty(100, 100);
    FormJobSurface emptySurface(empty);
    Progress p2;
    CoursePrint(emptySurface, "PRINFORM", p2);
    EXPECT_FALSE(empty.isVisible());
    EXPECT_TRUE(p2.hidden);
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 7) ASSERT_EQ(empty.Picture().Point(float(x), float(y)), 0xFFFFFFu);
}

}  // namespace
