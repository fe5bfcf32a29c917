// The main window's bars as a person meets them: the palette bar at its design width, and no menu
// of the toolkit's own on a right click (the Options menu alone shows and hides the bars).
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include "document/settings.h"
#include "platform/screen.h"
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
