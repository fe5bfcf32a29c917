// The floating bars of the main window in their dock: dragging with the mouse, the drop targets,
// the cancel rules, the frames and grips, the menu entries and the places kept in the settings.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRubberBand>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "platform/controls.h"
#include "ui/palette_bar.h"
#include "ui/tool_bars.h"
#include "ui/tool_dock.h"
#include "ui/tool_drag.h"
#include "ui_fixture.h"

namespace korvan_test {
namespace {

class ToolDockTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        k->ToolBarImageSet();
        NewSheet(6);
        k->Form_Activate();
        ProcessEvents(20);
    }
    // The screenshots for a person: the whole window and the dock enlarged three times.
    void Shot(const std::string& name) {
        ProcessEvents(20);
        const QImage window = k->grab().toImage();
        EXPECT_TRUE(window.save(QString::fromStdString(OutputDir() + "/" + name + ".png")));
        int right = 0;
        for (QWidget* bar : {static_cast<QWidget*>(k->pctMain), static_cast<QWidget*>(k->pctScale),
                             static_cast<QWidget*>(k->pctJoint), static_cast<QWidget*>(k->pctKey)})
            if (!bar->isHidden()) right = std::max(right, bar->x() + bar->width() + 8);
        const QRect dock(k->pctToolTop->mapTo(k, QPoint(0, 0)), QSize(right, k->pctToolTop->height() + 4));
        const QImage enlarged = window.copy(dock).scaled(dock.width() * 3, dock.height() * 3);
        EXPECT_TRUE(enlarged.save(QString::fromStdString(OutputDir() + "/" + name + "_dock.png")));
    }
};

TEST_F(ToolDockTest, Screenshots) {
    Shot("tool_bars_design");
}

}  // namespace
}  // namespace korvan_test
