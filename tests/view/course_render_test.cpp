// Renders whole courses as a sheet window shows them (rulers, course, tier tabs) into PNG
// files under the build folder, for a person to look at, and checks what can be checked.
#include "course_build_support.h"

#include <QImage>
#include <QPainter>

#include "catalogue/placement.h"
#include "platform/controls.h"
#include "catalogue/record.h"
#include "editing/scale_list.h"
#include "rules/closure.h"
#include "rules/joint_rules.h"
#include "view/course_redraw.h"
#include "view/rulers.h"
#include "view/tier_tabs.h"
#include "view/sheet_view.h"
#include "editing/parts_place.h"

namespace {

class CourseRenderTest : public CourseBuildTest {
protected:
    // Draws the course and writes the sheet as the window shows it.
    void Render(const std::string& name) {
        CourseRedraw(CoursePicture(0), true);
        const QImage course = CoursePicture(0).ToImage();
        const QImage top = WidthRulerPicture(0).ToImage();
        const QImage left = HeightRulerPicture(0).ToImage();
        const QImage tabs = TierTabPicture(0).ToImage();
        QImage sheet(left.width() + top.width(), top.height() + left.height() + tabs.height(), QImage::Format_RGB32);
        sheet.fill(QColor(192, 192, 192));
        {
            QPainter p(&sheet);
            p.drawImage(18, 0, top);
            p.drawImage(0, 18, left);
            p.drawImage(20, 20, course);
            p.drawImage(0, 20 + course.height(), tabs);
        }
        const std::string path = korvan_test::OutputDir() + "/" + name + ".png";
        EXPECT_TRUE(sheet.save(QString::fromStdString(path))) << path;
    }
};

}  // namespace

TEST_F(CourseRenderTest, StandardLayoutOfOneSetOfEachCircuit) {
    struct Layout {
        const char* name;
        int circuit;
        int laneChange;    // kind of the lane change of the set
        bool wave;
    };
    // Oval set 0: 2 straights, 8 curves, a 3-D lane change; set 1 the loop lane change instead;
    // Jr set 0: 2 straights, 8 curves, a 3-D lane change and a wave.
    for (const Layout& l : {Layout{"standard_oval_set0", 1, 3, false}, Layout{"standard_oval_set1", 1, 4, false},
                            Layout{"standard_jr_set0", 6, 3, true}}) {
        StandardLayout(l.circuit, l.laneChange, l.wave);
        if (HasFatalFailure()) return;
        ASSERT_EQ(ChainLength(Sheets[0].CourseParts), l.wave ? 12 : 11) << l.name;
        Render(l.name);
        // The course closes on its start and its parts are on the picture.
        EXPECT_EQ(Korvan().stbInfo.Panels("END").Text, "完成") << l.name;
        EXPECT_EQ(Sheets[0].TierMax, 0);
        EXPECT_GT(CoursePicture(0).PixelWidth() * CoursePicture(0).PixelHeight() - Count(CoursePicture(0), SheetBackColor),
                  1000);
    }
}

TEST_F(CourseRenderTest, CourseWithBanksOnThreeTiers) {
    BanksOnThreeTiers();
    if (HasFatalFailure()) return;
    Render("banks_three_tiers");
    EXPECT_EQ(Sheets[0].TierMax, 2);
    // Seen from the middle tier: the others screened.
    Sheets[0].ShowTier = 2;
    Render("banks_three_tiers_tier1_chosen");
    EXPECT_EQ(Sheets[0].ShowTier, 2);
}
