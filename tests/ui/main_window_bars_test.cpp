// The main window's bars as a person meets them: the palette bar at its design width, every bar
// inside the window at its least width, and no menu of the toolkit's own on a right click (the
// Options menu alone shows and hides the bars).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include "document/settings.h"
#include "platform/screen.h"
#include "ui/dialogs_small.h"
#include "ui/palette.h"
#include "ui/tool_bars.h"
#include "ui_fixture.h"

namespace korvan_test {
namespace {

class MainWindowBarsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        BarsOverJrSheet();
    }
    void TearDown() override {
        PartsButtonSize = 300;
        MainWindowTest::TearDown();
    }
};

TEST_F(MainWindowBarsTest, ThePaletteBarKeepsTheEditModeBarsDesignWidth) {
    const int tx = std::max(1, ScreenTwipsX);
    struct Case {
        int size;
        int width;   // 13 x size + 990 + the edit-mode bar's 1935
    };
    for (const Case c : {Case{300, 6825}, Case{600, 10725}}) {
        SCOPED_TRACE(c.size);
        PartsButtonSize = c.size;
        ButtonSizeLayout();
        ProcessEvents();
        EXPECT_EQ(Palette().JointWidth, c.width);
        EXPECT_EQ(k->pctJoint->width() * tx, c.width);
        // The edit-mode keys stand whole on the bar, after the palette buttons.
        const QRect keys = k->tlbEditMode->geometry();
        EXPECT_EQ(keys.left() * tx, Palette().tlbEditModeLeft);
        EXPECT_LE(k->tlbEditMode->sizeHint().width(), k->pctJoint->width() - keys.left());
    }
}

// The window made as narrow as it goes, with the default icons, the largest and back: every bar
// with its frame stands inside the dock and the window, and the edit-mode keys show whole. A
// change of the icon size in its dialog widens the window at the next tick on its own.
TEST_F(MainWindowBarsTest, AtItsMinimumWidthTheWindowHoldsEveryBar) {
    auto iconSize = [](int size) {
        ButtonSize dialog;
        dialog.sldButton->setValue(size);
        dialog.cmdOk_Click();
        ProcessEvents();
    };
    auto tick = [this] {
        k->Timer1_Timer();
        ProcessEvents();
    };
    auto shrink = [this, &tick] {
        k->resize(100, k->height());
        ProcessEvents();
        tick();
    };
    auto expectBarsInside = [this] {
        const int tx = std::max(1, ScreenTwipsX);
        EXPECT_GE(k->width() * tx, 6720);
        const QRect dock(k->pctToolTop->mapTo(k, QPoint(0, 0)), k->pctToolTop->size());
        EXPECT_TRUE(k->rect().contains(dock)) << dock.width() << " in " << k->width();
        for (FloatingBar* bar : {k->pctMain, k->pctScale, k->pctJoint, k->pctKey}) {
            if (bar->isHidden()) continue;
            const std::string name = bar->objectName().toStdString();
            // The etched ring lies two pixels around the bar.
            const QRect framed = bar->geometry().adjusted(-2, -2, 2, 2);
            EXPECT_TRUE(k->pctToolTop->rect().contains(framed))
                << name << " at " << bar->x() << " " << bar->width() << " wide in the dock of "
                << k->pctToolTop->width();
        }
        for (const char* key : {"Normal", "Edit", "Insert", "Clear", "Turn"}) {
            QWidget* button = k->tlbEditMode->widgetForAction(k->tlbEditMode->findChild<QAction*>(key));
            ASSERT_NE(button, nullptr) << key;
            EXPECT_TRUE(button->isVisible()) << key;
            const QRect shown(button->mapTo(k, QPoint(0, 0)), button->size());
            EXPECT_TRUE(k->rect().contains(shown)) << key << " ends at " << shown.right() << " in " << k->width();
        }
    };
    shrink();
    {
        SCOPED_TRACE("default icons");
        expectBarsInside();
    }
    const int narrowest = k->width();
    iconSize(600);
    tick();
    {
        SCOPED_TRACE("the largest icons chosen");
        expectBarsInside();
    }
    shrink();
    {
        SCOPED_TRACE("the largest icons");
        expectBarsInside();
    }
    iconSize(300);
    shrink();
    {
        SCOPED_TRACE("the default icons again");
        expectBarsInside();
        EXPECT_EQ(k->width(), narrowest);
    }
}

TEST_F(MainWindowBarsTest, ARightClickOnABarOffersNoMenu) {
    EXPECT_EQ(k->createPopupMenu(), nullptr);
    QWidget* holder = k->pctToolTop->parentWidget();
    for (QWidget* w : {static_cast<QWidget*>(k->pctPartsCount), k->pctPartsCountArea, holder,
                       static_cast<QWidget*>(k->pctToolTop), static_cast<QWidget*>(k->pctJoint),
                       static_cast<QWidget*>(k->tlbMain), static_cast<QWidget*>(k->tlbEditMode),
                       static_cast<QWidget*>(k->menuBar())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(w->isVisible());
        // A point of the widget that no key or entry covers, where one can be found.
        QPoint at(w->width() - 2, w->height() - 2);
        for (int x = w->width() - 2; x > 0; --x)
            if (!w->childAt(x, w->height() / 2)) {
                at = QPoint(x, w->height() / 2);
                break;
            }
        QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &keyboard);
        ProcessEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(top)) {
                EXPECT_FALSE(menu->isVisible()) << menu->title().toStdString();
            }
        }
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    // The bars are all still there, the menu's ticks in step with them.
    EXPECT_TRUE(k->pctPartsCount->isVisible());
    EXPECT_TRUE(Korvan().Menu("mnuPartsCount").Checked);
}

}  // namespace
}  // namespace korvan_test
