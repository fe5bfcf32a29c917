// The shipped opening course on the splash window: drawn, tiled, under the title; a program
// folder without it leaves the banner alone.
#include <QImage>

#include <filesystem>

#include "ui_fixture.h"
#include "ui/program_start.h"

namespace korvan_test {
namespace {

class OpeningSplashTest : public UiTest {
protected:
    // The splash steps of the start up to the title printed over the course; the number of
    // pixels in the parts' grey (a colour neither the banner nor the title uses).
    int CoursePixelsOnSplash() {
        FASTFORM* splash = SplashWindow();
        splash->TitlePrint();
        splash->BannerDraw();
        OpeningCourseDraw();
        splash->TitlePrint();
        const QImage image = splash->Surface().ToImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0x808080) ++n;
        SplashUnload();
        return n;
    }
};

TEST_F(OpeningSplashTest, ShippedCourseIsDrawnAndAFolderWithoutItIsNot) {
    const int withCourse = CoursePixelsOnSplash();
    // A copy of the course at 1/20 is some 590 by 280 pixels of track.
    EXPECT_GT(withCourse, 20000);
    std::filesystem::remove(programFolder + "/Opening.KVL");
    EXPECT_EQ(CoursePixelsOnSplash(), 0);
}

}  // namespace
}  // namespace korvan_test
