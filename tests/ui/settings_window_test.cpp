// The settings carried by the real main window: what the window shows at exit (its place, its
// state, which bars are shown) is written to the settings file, and the next start gives the
// window that place, state and bars again.
#include <QAction>
#include <QDialog>
#include <QRadioButton>
#include <QAbstractButton>
#include <QMdiArea>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

#include "document/settings.h"
#include "platform/textfile.h"
#include "ui/tool_bars.h"
#include "ui/tool_dock.h"
#include "ui_fixture.h"
#include "platform/screen.h"
#include "platform/program_folders.h"
#include "ui/program_start.h"

namespace korvan_test {
namespace {

class SettingsWindowTest : public UiTest {
protected:
    // Starts the program to a new Jr course.
    void StartToNewCourse() {
        StartProgram([](QDialog& d) {
            if (auto* ok = d.findChild<QAbstractButton*>("cmdOK")) ok->click();
        });
        ASSERT_TRUE(KorvanExists());
        ASSERT_TRUE(KorvanWindow()->isVisible());
    }
    // Ends the program through its exit and starts it again with the same settings folder.
    void EndAndStartAgain() {
        ProgramEnd();
        ASSERT_EQ(exits, std::vector<int>{0});
        TearDown();
        SetUp();
        ASSERT_TRUE(FileExists(SettingsPath()));
        StartToNewCourse();
    }
    std::string SettingsPath() const { return JoinPath(SettingsDefaultFolder(), kSettingsFileName); }
    std::vector<std::string> SettingsText() const {
        auto lines = ReadTextLines(SettingsPath());
        return lines ? *lines : std::vector<std::string>{};
    }
    static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static bool BarShown(QWidget* bar) { return !bar->isHidden() && bar->isVisible(); }
};

TEST_F(SettingsWindowTest, PlaceStateAndBarsComeBackAtTheNextStart) {
    struct Case {
        const char* name;
        bool maximised;
        bool mainBar, sizeBar, keyBar;   // shown at exit
    };
    for (const Case c : {Case{"normal, key bar hidden", false, true, true, false},
                         Case{"maximised, tool and size bars hidden", true, false, false, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // First start: no settings file yet, the window at its designed size. It is moved
        // and the program ended, so that the next start reads that place.
        std::filesystem::remove(SettingsPath());
        StartToNewCourse();
        KORVAN* k = KorvanWindow();
        EXPECT_GE(k->width(), KORVAN::PxX(kMainDesignWidth));
        EXPECT_EQ(k->height(), KORVAN::PxY(kMainDesignHeight));
        const QRect startPlace(60, 45, k->width(), k->height());
        k->setGeometry(startPlace);
        ProcessEvents();
        EndAndStartAgain();
        k = KorvanWindow();
        EXPECT_EQ(k->geometry(), startPlace);

        // The run under test: moved again and made wider, bars hidden from the menu,
        // maximised or not.
        const QRect place(40, 30, k->width() + 60, k->height());
        k->setGeometry(place);
        ProcessEvents();
        if (!c.mainBar) ToolBarVisibleToggle("mnuToolButton");
        if (!c.sizeBar) ToolBarVisibleToggle("mnuScaleBar");
        if (!c.keyBar) ToolBarVisibleToggle("mnuKey");
        if (c.maximised) k->showMaximized();
        ProcessEvents();
        ASSERT_EQ(k->isMaximized(), c.maximised);

        exits.clear();
        EndAndStartAgain();
        const auto lines = SettingsText();
        EXPECT_TRUE(HasLine(lines, std::string("Main Window State = ") + (c.maximised ? "2" : "0")));
        // A maximised window keeps the place read at start; a normal one writes where it stands.
        const QPoint written = c.maximised ? startPlace.topLeft() : place.topLeft();
        EXPECT_TRUE(HasLine(lines, "Left = " + std::to_string(written.x() * ScreenTwipsX)));
        EXPECT_TRUE(HasLine(lines, "Top = " + std::to_string(written.y() * ScreenTwipsY)));
        // A normal window's new size is written; a maximised one keeps the size read at start.
        const QSize size = c.maximised ? startPlace.size() : place.size();
        EXPECT_TRUE(HasLine(lines, "Width = " + std::to_string(size.width() * ScreenTwipsX)));
        EXPECT_TRUE(HasLine(lines, "Height = " + std::to_string(size.height() * ScreenTwipsY)));
        EXPECT_TRUE(HasLine(lines, std::string("Tool Bar Visible = ") + (c.mainBar ? "True" : "False")));
        EXPECT_TRUE(HasLine(lines, std::string("Sacle Bar Visible = ") + (c.sizeBar ? "True" : "False")));
        EXPECT_TRUE(HasLine(lines, "Parts Bar Visible = True"));
        EXPECT_TRUE(HasLine(lines, std::string("Key Bar Visible = ") + (c.keyBar ? "True" : "False")));

        // The next start: the same state, place and bars, and the menu ticks follow the bars.
        k = KorvanWindow();
        EXPECT_EQ(k->isMaximized(), c.maximised);
        const QRect normal = c.maximised ? k->normalGeometry() : k->geometry();
        EXPECT_EQ(normal.topLeft(), written);
        EXPECT_EQ(normal.size(), size);
        EXPECT_EQ(BarShown(k->pctMain), c.mainBar);
        EXPECT_EQ(BarShown(k->pctScale), c.sizeBar);
        EXPECT_TRUE(BarShown(k->pctJoint));
        EXPECT_EQ(BarShown(k->pctKey), c.keyBar);
        EXPECT_EQ(k->MenuAction("mnuToolButton")->isChecked(), c.mainBar);
        EXPECT_EQ(k->MenuAction("mnuScaleBar")->isChecked(), c.sizeBar);
        EXPECT_EQ(k->MenuAction("mnuKey")->isChecked(), c.keyBar);

        // Ended again unchanged, the file is the same: the settings are stable from run to run.
        exits.clear();
        EndAndStartAgain();
        EXPECT_EQ(SettingsText(), lines);
    }
}

TEST_F(SettingsWindowTest, APlaceOffTheScreenIsBroughtOntoIt) {
    std::filesystem::create_directories(SettingsDefaultFolder());
    std::vector<std::string> lines = SettingsDefaultLines(0, 0);
    for (auto& line : lines) {
        if (line.rfind("Left = ", 0) == 0) line = "Left = 900000";
        if (line.rfind("Top = ", 0) == 0) line = "Top = 600000";
        if (line.rfind("Width = ", 0) == 0) line = "Width = 900000";
    }
    ASSERT_TRUE(WriteTextLines(SettingsPath(), lines).ok);
    StartToNewCourse();
    KORVAN* k = KorvanWindow();
    const QRect screen = k->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(k->geometry().topLeft())) << k->geometry().x() << "," << k->geometry().y() << " " << k->width() << "x" << k->height() << " in "
        << screen.width() << "x" << screen.height() << " min " << k->minimumSizeHint().width() << "x"
        << k->minimumSizeHint().height();
    EXPECT_LE(k->width(), screen.width());
    EXPECT_LE(k->height(), screen.height());
    EXPECT_GE(k->width(), KORVAN::PxX(kMainDesignWidth));
}

TEST_F(SettingsWindowTest, FirstStartShowsEveryKeyOfItsBars) {
    // The designed width is narrower than the main bar with its pictures: the window is
    // widened so that no key waits behind the bar's extension button.
    StartToNewCourse();
    KORVAN* k = KorvanWindow();
    ProcessEvents(50);
    EXPECT_GE(k->width(), KORVAN::PxX(kMainDesignWidth));
    for (QToolBar* bar : {k->tlbMain, k->tlbEditMode, k->tlbKey}) {
        for (QAction* a : bar->actions()) {
            QWidget* w = bar->widgetForAction(a);
            if (!w) continue;
            EXPECT_TRUE(w->isVisible()) << bar->objectName().toStdString() << " " << a->objectName().toStdString();
            EXPECT_LE(w->geometry().right(), bar->width()) << a->objectName().toStdString();
        }
        // The tool bar lies inside its floating bar, and every bar inside the window.
        QWidget* holder = bar->parentWidget();
        EXPECT_LE(bar->geometry().right(), holder->width()) << bar->objectName().toStdString();
        EXPECT_LE(holder->mapTo(k, QPoint(holder->width(), 0)).x(), k->width()) << holder->objectName().toStdString();
    }
    EXPECT_EQ(KorvanWindow()->MainKey("Exit")->isVisible(), true);
}

TEST_F(SettingsWindowTest, BarPlacesComeBackAtTheNextStartAndABarWithNoLinesShows) {
    // The first run writes the first-run file, which holds no key-bar lines, and ends without
    // the exit: the next start reads that file and still shows the key bar where it belongs.
    std::filesystem::remove(SettingsPath());
    StartToNewCourse();
    for (const auto& line : SettingsText()) EXPECT_EQ(line.rfind("Key Bar", 0), std::string::npos) << line;
    TearDown();
    SetUp();
    StartToNewCourse();
    KORVAN* k = KorvanWindow();
    EXPECT_FALSE(k->pctKey->isHidden());
    EXPECT_TRUE(k->MenuAction("mnuKey")->isChecked());
    EXPECT_EQ(Korvan().pctKey.Left, 6075);
    EXPECT_EQ(Korvan().pctKey.Top, 465);

    // The key bar dropped below the palette bar and the main bar hidden: written at the exit
    // and read at the next start, the bars stand as they were.
    k->GrabOffsetX = k->GrabOffsetY = 0;
    k->ToolDrop(k->pctKey, 600, float(Korvan().pctJoint.Top + 600));
    ToolBarVisibleToggle("mnuToolButton");
    struct Layout {
        bool mainShown, keyShown;
        QPoint main, scale, joint, key;
        int dock;
        bool operator==(const Layout&) const = default;
    };
    auto layout = [] {
        const KORVAN* w = KorvanWindow();
        const KorvanState& s = Korvan();
        auto at = [](const BarPlace& b) { return QPoint(b.Left, b.Top); };
        return Layout{!w->pctMain->isHidden(), !w->pctKey->isHidden(), at(s.pctMain), at(s.pctScale),
                      at(s.pctJoint), at(s.pctKey), w->pctToolTop->height()};
    };
    const Layout before = layout();
    EXPECT_FALSE(before.mainShown);
    EXPECT_GT(before.key.y(), before.joint.y());
    exits.clear();
    EndAndStartAgain();
    EXPECT_TRUE(layout() == before);
    EXPECT_FALSE(KorvanWindow()->MenuAction("mnuToolButton")->isChecked());
    EXPECT_EQ(KorvanWindow()->pctKey->pos(), QPoint(before.key.x() / ScreenTwipsX, before.key.y() / ScreenTwipsY));
}

}  // namespace
}  // namespace korvan_test
