// The picture window's three bars on the started program, from settings files whose places no
// drop gives: at the window's width, and at every width it can be made, each bar stands whole
// inside the strip and clear of the others, and the settings take the places shown.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "document/settings.h"
#include "platform/program_folders.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "ui/picform.h"
#include "ui_fixture.h"

namespace korvan_test {
namespace {

class PictureBarsTest : public UiTest {
protected:
    void TearDown() override {
        if (PICFORM* f = PictureForm()) f->close();
        ProcessEvents();
        UiTest::TearDown();
    }
    // The first-run settings with these lines after them (the reader takes a key's last line),
    // a start to a new course and the picture command on it.
    PICFORM* OpenWith(const std::vector<std::string>& extra) {
        std::filesystem::create_directories(SettingsDefaultFolder());
        std::vector<std::string> lines = SettingsDefaultLines(0, 0);
        lines.insert(lines.end(), extra.begin(), extra.end());
        EXPECT_TRUE(WriteTextLines(JoinPath(SettingsDefaultFolder(), kSettingsFileName), lines).ok);
        StartNewCourse();
        if (!KorvanExists()) return nullptr;
        ProcessEvents(20);
        return OpenAgain();
    }
    static PICFORM* OpenAgain() {
        KorvanWindow()->MenuClick("mnuPic");
        ProcessEvents(20);
        PICFORM* f = PictureForm();
        if (f) f->Timer1_Timer();
        ProcessEvents(20);
        return f;
    }
    // The three bars in one row at these lefts, all shown.
    static std::vector<std::string> OneRow(const std::string& view, const std::string& list, const std::string& paint) {
        return {"View Bar Visible = True",  "View Bar Left = " + view,   "View Bar Top = 30",
                "List Bar Visible = True",  "List Bar Left = " + list,   "List Bar Top = 30",
                "Paint Bar Visible = True", "Paint Bar Left = " + paint, "Paint Bar Top = 30"};
    }
    static std::vector<QRect> Places(const PICFORM* f) {
        return {f->BarBox(kViewToolBar)->geometry(), f->BarBox(kViewListBar)->geometry(),
                f->BarBox(kViewPaintBar)->geometry()};
    }
    // Every bar shown whole inside the strip, the strip inside the window, no two bars on each
    // other, and the settings values the places shown.
    static void ExpectLaidInside(const PICFORM* f) {
        const QWidget* strip = f->pctViewToolBarTemp;
        EXPECT_EQ(strip->width(), f->width());
        const std::vector<QRect> places = Places(f);
        const int* left[3] = {&ViewBarLeft, &ListBarLeft, &PaintBarLeft};
        const int* top[3] = {&ViewBarTop, &ListBarTop, &PaintBarTop};
        for (int b = 0; b < 3; ++b) {
            const QRect& r = places[size_t(b)];
            const std::string name = f->BarBox(b)->objectName().toStdString();
            EXPECT_FALSE(f->BarBox(b)->isHidden()) << name;
            EXPECT_TRUE(strip->rect().contains(r)) << name << " at " << r.x() << "," << r.y() << " " << r.width()
                                                   << "x" << r.height() << " in the strip of " << strip->width()
                                                   << "x" << strip->height();
            for (int o = b + 1; o < 3; ++o) EXPECT_FALSE(r.intersects(places[size_t(o)])) << name << " and bar " << o;
            EXPECT_EQ(*left[b] / ScreenTwipsX, r.x()) << name;
            EXPECT_EQ(*top[b] / ScreenTwipsY, r.y()) << name;
        }
    }
};

// The places a run with hostile values wrote back (the three bars in one row, 1076 pixels
// long), and lefts beyond every screen, which the reader brings to the 32-bit ends.
TEST_F(PictureBarsTest, BarsGivenOneRowStandInsideTheWindowAndComeBackWhereTheyStand) {
    const std::vector<std::vector<std::string>> files = {
        OneRow("45", "5025", "11910"),
        OneRow("99999999999", "1e309", "3.4E38"),
        OneRow("2147483647", "-2147483648", "NaN"),
        OneRow("32767", "32767", "-32767"),
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file[1] + ", " + file[4] + ", " + file[7]);
        PICFORM* f = OpenWith(file);
        ASSERT_TRUE(f);
        ExpectLaidInside(f);
        const std::vector<QRect> laid = Places(f);
        // The next window of the run, and of the next run through the file, lays them the same.
        f->Form_Activate();
        ProcessEvents();
        EXPECT_EQ(Places(f), laid);
        f->close();
        ProcessEvents();
        const std::vector<std::string> written = SettingsLines();
        SettingsParse(written);
        PICFORM* again = OpenAgain();
        ASSERT_TRUE(again);
        EXPECT_EQ(Places(again), laid);
        again->close();
        ProcessEvents();
        TearDown();
        SetUp();
    }
}

// The window is never narrower than its widest bar with the bar's frame, and after the relayout
// of a resize, to the narrowest width and back and forth, every bar stands inside it.
TEST_F(PictureBarsTest, TheWindowHoldsItsWidestBarAndAResizeLaysTheRowsAgain) {
    PICFORM* f = OpenWith(OneRow("45", "5025", "11910"));
    ASSERT_TRUE(f);
    const int least = (45 + 6855 + 45 + ScreenTwipsX - 1) / ScreenTwipsX;
    EXPECT_EQ(f->minimumWidth(), least);
    const int widths[] = {1, least, 12500 / ScreenTwipsX, 17000 / ScreenTwipsX, least, 600};
    for (const int width : widths) {
        SCOPED_TRACE(width);
        f->resize(width, f->height());
        ProcessEvents();
        f->Timer1_Timer();
        ProcessEvents();
        EXPECT_EQ(f->width(), std::max(width, least));
        ExpectLaidInside(f);
    }
}

}  // namespace
}  // namespace korvan_test
