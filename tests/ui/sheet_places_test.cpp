// Sheet windows stay inside the frame's area: new sheets cascade from the one before, a cascade
// keeps every sheet at a size one can work in with the active one on top, and a scale change
// draws the course at its new size the first time.
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "catalogue/placement.h"
#include "editing/parts_place.h"
#include "editing/scale_list.h"
#include "platform/picture_view.h"
#include "ui/chldform.h"
#include "ui/sheet_places.h"
#include "ui_fixture.h"
#include "view/course_redraw.h"
#include "view/sheet_view.h"

namespace korvan_test {
namespace {

TEST(SheetPlaces, NewSizeCascadeAndTheNextPlaceStayInsideTheArea) {
    struct Case { int areaW, areaH, step; };
    for (const Case c : {Case{800, 600, 20}, Case{1000, 400, 23}, Case{300, 200, 18}, Case{2000, 1500, 0}}) {
        SCOPED_TRACE(std::to_string(c.areaW) + "x" + std::to_string(c.areaH));
        const SheetPlace size = SheetNewSize(c.areaW, c.areaH);
        EXPECT_EQ(size.width, std::min(c.areaW, std::max(320, c.areaW * 3 / 4)));
        EXPECT_EQ(size.height, std::min(c.areaH, std::max(240, c.areaH * 3 / 4)));
        SheetPlace previous{};
        for (int n = 0; n < 40; ++n) {
            const SheetPlace cascade = SheetCascadePlace(n, c.areaW, c.areaH, c.step);
            EXPECT_EQ(cascade.width, size.width);
            EXPECT_EQ(cascade.height, size.height);
            EXPECT_GE(cascade.x, 0);
            EXPECT_LE(cascade.x + cascade.width, c.areaW) << n;
            EXPECT_LE(cascade.y + cascade.height, c.areaH) << n;
            const SheetPlace next = SheetPlaceAfter(n == 0 ? nullptr : &previous, c.areaW, c.areaH, c.step);
            EXPECT_LE(next.x + next.width, c.areaW) << n;
            EXPECT_LE(next.y + next.height, c.areaH) << n;
            // The next new sheet stands one step on, or at the top left when that would not fit.
            if (n > 0 && next.x != 0) {
                EXPECT_EQ(next.x, previous.x + c.step);
                EXPECT_EQ(next.y, previous.y + c.step);
            }
            previous = next;
        }
    }
    // The first windows of a cascade step on by the title bar.
    EXPECT_EQ(SheetCascadePlace(1, 800, 600, 20).x, 20);
    EXPECT_EQ(SheetCascadePlace(2, 800, 600, 20).y, 40);
    const SheetPlace outside{790, 590, 600, 450};
    EXPECT_EQ(SheetPlaceAfter(&outside, 800, 600, 20).x, 0);
}

class SheetWindows : public MainWindowTest {
protected:
    QRect Area() const { return QRect(QPoint(0, 0), k->mdiArea->viewport()->size()); }
    QList<QMdiSubWindow*> Windows() const { return k->mdiArea->subWindowList(QMdiArea::CreationOrder); }
};

TEST_F(SheetWindows, NewSheetsCascadeInsideTheArea) {
    for (int n = 0; n < 8; ++n) NewSheet(n % 2 ? 1 : 6);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 8);
    const int step = SheetTitleBarHeight(windows[0]);
    ASSERT_GT(step, 0);
    for (int i = 0; i < windows.size(); ++i) {
        EXPECT_TRUE(Area().contains(windows[i]->geometry())) << i << " " << windows[i]->geometry().x() << ","
                                                             << windows[i]->geometry().y();
        if (i > 0 && windows[i]->x() != 0) {
            EXPECT_EQ(windows[i]->pos(), windows[i - 1]->pos() + QPoint(step, step)) << i;
        }
    }
    EXPECT_EQ(windows[0]->pos(), QPoint(0, 0));
}

TEST_F(SheetWindows, CascadeKeepsTheNewSheetSizeWithTheActiveOnTop) {
    NewSheet(6);
    NewSheet(1);
    NewSheet(6);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 3);
    k->mdiArea->setActiveSubWindow(windows[1]);
    ProcessEvents();
    k->TileHorizontally();
    k->CascadeSheets();
    ProcessEvents();
    const int step = SheetTitleBarHeight(windows[0]);
    // The size a new sheet gets in the area as it is now.
    const SheetPlace newSize = SheetNewSize(Area().width(), Area().height());
    const QSize workSize(newSize.width, newSize.height);
    ASSERT_GE(workSize.width(), 320);
    // Creation order with the active sheet last: 0, 2, then 1 on top.
    const QMdiSubWindow* order[] = {windows[0], windows[2], windows[1]};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order[i]->size(), workSize) << i;
        EXPECT_EQ(order[i]->pos(), QPoint(step * i, step * i)) << i;
        EXPECT_TRUE(Area().contains(order[i]->geometry())) << i;
    }
    EXPECT_EQ(k->mdiArea->activeSubWindow(), windows[1]);
    EXPECT_EQ(k->mdiArea->subWindowList(QMdiArea::StackingOrder).back(), windows[1]);
    // Tiling still shares the area.
    k->TileVertically();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(windows[i]->height(), Area().height());
}

TEST_F(SheetWindows, AScaleChangeDrawsTheCourseAtItsNewSizeTheFirstTime) {
    NewSheet(6);
    for (const auto& [kind, direction] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {2, 1}, {1, 1}}) {
        PlaceKind = kind;
        PlaceDirection = direction;
        ASSERT_TRUE(PartsPlace(false, true));
    }
    CHLDFORM* form = SheetForms[static_cast<size_t>(SheetNo)];
    ASSERT_NE(form, nullptr);
    form->Timer1_Timer();
    form->ScrollBarSeting();
    ProcessEvents();
    const int from = Korvan().cobScale.ListIndex;
    ASSERT_GE(from, 0);
    const int to = from > 3 ? from - 3 : from + 3;   // a larger or smaller scale
    k->cobScale_Select(to);
    ASSERT_EQ(Korvan().cobScale.ListIndex, to);
    // The first drawing, before any timer has run.
    EXPECT_EQ(form->pctCourse->size(), QSize(CoursePicture(SheetNo).PixelWidth(), CoursePicture(SheetNo).PixelHeight()));
    const QImage first = form->pctCourse->grab().toImage();
    // A redraw a while later, after both timers of the sheet.
    ProcessEvents(50);
    form->Timer1_Timer();
    form->Timer2_Timer();
    CourseRedraw(CoursePicture(SheetNo), true);
    ProcessEvents();
    const QImage later = form->pctCourse->grab().toImage();
    EXPECT_EQ(first.size(), later.size());
    EXPECT_TRUE(first == later);
}

}  // namespace
}  // namespace korvan_test
