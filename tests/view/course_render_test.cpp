// Renders whole courses as a sheet window shows them (rulers, course, tier tabs) into PNG
// files under the build folder, for a person to look at, and checks what can be checked.
#include "course_view_fixture.h"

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

enum Turn { Straight = 0, Left = 45 };

class CourseRenderTest : public CourseViewTest {
protected:
    void SetUp() override {
        CourseViewTest::SetUp();
        ScaleListInit();
    }
    void NewCourse(int circuit, float roomW, float roomH) {
        Sheets[0] = Sheet{};
        Sheets[0].CircuitType = circuit;
        Sheets[0].RoomWidth = roomW;
        Sheets[0].RoomHeight = roomH;
        Sheets[0].CourseScale = 0.1f;
        ScaleListSet();
        TierTabPicture(0).Resize(CoursePicture(0).PixelWidth(), 25);
    }
    // Appends a part of the kind that turns the course by the given angle (and, for a bank,
    // climbs one tier when asked): each direction the joint rules allow is tried in turn.
    bool Append(int kind, int turn, bool climb = false) {
        const int n = ChainLength(Sheets[0].CourseParts);
        const int maxDir = (kind == 1 || kind == 3 || kind == 4) ? 4 : 8;
        for (int d = 1; d <= maxDir; ++d) {
            if (n > 0 && !JointCheck(RecordHead(Sheets[0].CourseParts[size_t(n - 1)]), kind * 10 + d)) continue;
            PlaceKind = kind;
            PlaceDirection = d;
            if (!PartsPlace(false, true)) return false;
            const std::string& rec = Sheets[0].CourseParts[size_t(n)];
            bool ok = true;
            if (n > 0) {
                const std::string& prev = Sheets[0].CourseParts[size_t(n - 1)];
                const int in = EntryHeading(RecordPartCode(rec)), out = ExitHeading(RecordPartCode(rec));
                ok = ((out - in) % 360 + 360) % 360 == turn;
                if (climb) ok = ok && ClimbingBank(RecordPartCode(rec));
                (void)prev;
            } else {
                ok = d == 1;
            }
            if (ok) return true;
            Sheets[0].CourseParts[size_t(n)].clear();
        }
        return false;
    }
    void Repeat(int kind, int turn, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(Append(kind, turn)) << kind << " " << i;
    }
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
        NewCourse(l.circuit, 3.6f, 2.7f);
        ASSERT_TRUE(Append(l.laneChange, Straight)) << l.name;
        if (l.wave) {
            ASSERT_TRUE(Append(1, Straight));
        }
        Repeat(2, Left, 4);
        if (l.wave) {
            ASSERT_TRUE(Append(5, Straight));
            ASSERT_TRUE(Append(1, Straight));
        } else {
            Repeat(1, Straight, 2);
        }
        Repeat(2, Left, 4);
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
    NewCourse(6, 4.5f, 2.7f);
    ASSERT_TRUE(Append(1, Straight));
    ASSERT_TRUE(Append(6, Straight, true));
    ASSERT_TRUE(Append(1, Straight));
    ASSERT_TRUE(Append(6, Straight, true));
    Repeat(1, Straight, 1);
    Repeat(2, Left, 4);
    Repeat(1, Straight, 5);
    Repeat(2, Left, 4);
    Repeat(1, Straight, 1);
    Render("banks_three_tiers");
    EXPECT_EQ(Sheets[0].TierMax, 2);
    // Seen from the middle tier: the others screened.
    Sheets[0].ShowTier = 2;
    Render("banks_three_tiers_tier1_chosen");
    EXPECT_EQ(Sheets[0].ShowTier, 2);
}
