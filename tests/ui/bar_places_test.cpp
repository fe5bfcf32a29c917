// Bar places from a settings file, on the started program: the main window's bars and the
// picture window's bars stand inside their dock and strip whatever places the file holds, and
// the places the settings write back are those the bars then have.
#include <QAction>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "document/settings.h"
#include "platform/program_folders.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "ui/picform.h"
#include "ui/tool_dock.h"
#include "ui_fixture.h"

namespace korvan_test {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

class BarPlacesTest : public UiTest {
protected:
    // The first-run settings with these keys' values replaced or added, then a start to a new
    // course.
    void StartWith(const Lines& values) {
        std::filesystem::create_directories(SettingsDefaultFolder());
        std::vector<std::string> lines = SettingsDefaultLines(0, 0);
        for (const auto& value : values) {
            const std::string key = value.first + " = ";
            auto at = std::find_if(lines.begin(), lines.end(), [&key](const std::string& l) { return l.rfind(key, 0) == 0; });
            if (at == lines.end()) lines.push_back(key + value.second);
            else *at = key + value.second;
        }
        ASSERT_TRUE(WriteTextLines(JoinPath(SettingsDefaultFolder(), kSettingsFileName), lines).ok);
        StartNewCourse();
        ASSERT_TRUE(KorvanExists());
        ProcessEvents(20);
    }
    static std::string Line(const std::string& key) {
        for (const std::string& l : SettingsLines())
            if (l.rfind(key + " = ", 0) == 0) return l.substr(key.size() + 3);
        return "(none)";
    }
    void Again() {
        TearDown();
        SetUp();
    }
};

TEST_F(BarPlacesTest, TheMainWindowsBarsStandInsideTheWindowAndAreWrittenWhereTheyStand) {
    const Lines cases[] = {
        // Where a drop below the palette bar leaves the main bar: its own row, below.
        {{"Tool Bar Left", "30"}, {"Tool Bar Top", "1500"}},
        {{"Tool Bar Left", "143165577"}, {"Tool Bar Top", "143165577"}},
        {{"Tool Bar Left", "-143165577"}, {"Tool Bar Top", "143165577"}, {"Key Bar Left", "143165577"},
         {"Key Bar Top", "143165577"}, {"Key Bar Visible", "True"}},
    };
    for (const Lines& c : cases) {
        SCOPED_TRACE(c[0].second + ", " + c[1].second);
        StartWith(c);
        KORVAN* k = KorvanWindow();
        EXPECT_GT(k->pctMain->y(), k->pctJoint->y()) << "the main bar's own row below the palette bar";
        for (FloatingBar* bar : {k->pctMain, k->pctScale, k->pctJoint, k->pctKey}) {
            if (bar->isHidden()) continue;
            const std::string name = bar->objectName().toStdString();
            EXPECT_GE(bar->x(), 0) << name;
            EXPECT_LE(bar->x() + bar->width(), k->pctToolTop->width()) << name;
            EXPECT_LE(bar->y() + bar->height(), k->pctToolTop->height()) << name;
        }
        k->SettingsPlaceStore();
        for (auto [key, bar, place] : {std::tuple{"Tool Bar", k->pctMain, &Korvan().pctMain},
                                       std::tuple{"Key Bar", k->pctKey, &Korvan().pctKey}}) {
            EXPECT_EQ(Line(std::string(key) + " Left"), std::to_string(bar->x() * ScreenTwipsX)) << key;
            EXPECT_EQ(Line(std::string(key) + " Top"), std::to_string(bar->y() * ScreenTwipsY)) << key;
            EXPECT_EQ(place->Left, bar->x() * ScreenTwipsX) << key;
        }
        Again();
    }
}

// All four bars given one place by a hand-written file: in one row they are some 1200 to 1500
// pixels long, and a window held to a narrower screen showed the key bar wholly outside it.
TEST_F(BarPlacesTest, TheMainWindowsBarsGivenOnePlaceStandInsideTheWindowOnEveryScreen) {
    const char* places[] = {"0", "", "NaN", "99999999999", "-2000000000"};
    const QSize screens[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};
    // The next tests find the screen's own area again, whatever ends this one.
    struct ScreenAreaBack {
        ~ScreenAreaBack() { SetScreenArea({}); }
    } back;
    for (const QSize screen : screens) {
        for (const char* place : places) {
            SCOPED_TRACE(std::to_string(screen.width()) + " pixels wide, every bar at \"" + place + "\"");
            SetScreenArea({0, 0, screen.width(), screen.height()});
            Lines lines;
            for (const char* bar : {"Tool Bar", "Sacle Bar", "Parts Bar", "Key Bar"}) {
                lines.push_back({std::string(bar) + " Visible", "True"});
                lines.push_back({std::string(bar) + " Left", place});
                lines.push_back({std::string(bar) + " Top", place});
            }
            StartWith(lines);
            KORVAN* k = KorvanWindow();
            EXPECT_LE(k->width(), screen.width());
            const QRect dock(k->pctToolTop->mapTo(k, QPoint(0, 0)), k->pctToolTop->size());
            EXPECT_TRUE(k->rect().contains(dock)) << dock.x() << "," << dock.y() << " " << dock.width() << "x"
                                                  << dock.height() << " in " << k->width();
            for (FloatingBar* bar : {k->pctMain, k->pctScale, k->pctJoint, k->pctKey}) {
                const std::string name = bar->objectName().toStdString();
                EXPECT_FALSE(bar->isHidden()) << name;
                EXPECT_TRUE(k->pctToolTop->rect().contains(bar->geometry()))
                    << name << " at " << bar->x() << "," << bar->y() << " " << bar->width() << "x" << bar->height()
                    << " in the dock of " << k->pctToolTop->width() << "x" << k->pctToolTop->height();
            }
            // The next activation finds the rows as they were laid.
            const std::vector<QRect> laid = {k->pctMain->geometry(), k->pctScale->geometry(), k->pctJoint->geometry(),
                                             k->pctKey->geometry()};
            k->Form_Activate();
            ProcessEvents();
            EXPECT_EQ(laid, (std::vector<QRect>{k->pctMain->geometry(), k->pctScale->geometry(), k->pctJoint->geometry(),
                                                k->pctKey->geometry()}));
            Again();
        }
    }
}

TEST_F(BarPlacesTest, ThePictureWindowsBarsStandInsideTheStripAndAreWrittenWhereTheyStand) {
    const Lines cases[] = {
        {{"View Bar Left", "143165577"}, {"View Bar Top", "30"}, {"List Bar Left", "45"},
         {"List Bar Top", "-143165577"}, {"Paint Bar Left", "45"}, {"Paint Bar Top", "143165577"}},
        {{"View Bar Left", "-143165577"}, {"View Bar Top", "-143165577"}, {"List Bar Left", "-2000000000"},
         {"List Bar Top", "2000000000"}, {"Paint Bar Left", "2000000000"}, {"Paint Bar Top", "-2000000000"}},
    };
    for (const Lines& c : cases) {
        SCOPED_TRACE(c[0].second);
        Lines shown = c;
        for (const char* bar : {"View Bar", "List Bar", "Paint Bar"}) shown.push_back({std::string(bar) + " Visible", "True"});
        StartWith(shown);
        KorvanWindow()->MenuClick("mnuPic");
        ProcessEvents(20);
        PICFORM* f = PictureForm();
        ASSERT_TRUE(f);
        f->Timer1_Timer();
        ProcessEvents(20);
        const int* left[3] = {&ViewBarLeft, &ListBarLeft, &PaintBarLeft};
        const int* top[3] = {&ViewBarTop, &ListBarTop, &PaintBarTop};
        const char* keys[3] = {"View Bar", "List Bar", "Paint Bar"};
        const QWidget* strip = f->pctViewToolBarTemp;
        for (int b = 0; b < 3; ++b) {
            QWidget* box = f->BarBox(b);
            EXPECT_FALSE(box->isHidden()) << keys[b];
            EXPECT_GE(box->x(), 0) << keys[b];
            EXPECT_LT(box->x(), strip->width()) << keys[b];
            // A row too long for the window goes on below: every bar ends inside.
            EXPECT_LE(box->x() + box->width(), strip->width()) << keys[b];
            EXPECT_GE(box->y(), 0) << keys[b];
            EXPECT_LE(box->y() + box->height(), strip->height()) << keys[b];
            // The settings value is the bar's place, to the pixel it stands on.
            EXPECT_EQ(*left[b] / ScreenTwipsX, box->x()) << keys[b];
            EXPECT_EQ(*top[b] / ScreenTwipsY, box->y()) << keys[b];
            EXPECT_EQ(Line(std::string(keys[b]) + " Left"), std::to_string(*left[b])) << keys[b];
        }
        f->close();
        ProcessEvents();
        Again();
    }
}

}  // namespace
}  // namespace korvan_test
