// The page picture drawn once per change: the picture window's layout steps draw the page only
// when something it is drawn from changed since its last drawing, or something else drew on it;
// the picture command draws it once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "page_render_fixture.h"
#include "platform/screen.h"

namespace {

using korvan_test::PageRenderRun;

class PageShownTest : public PageRenderRun {
protected:
    // A mark in the page's top-left corner (under the top mask), put in the pixels directly so
    // that the picture does not count it as a change: a drawing of the page wipes it.
    static void Mark() { PagePicture().Pixels()[0] = 0x123456; }
    static bool Marked() { return PagePicture().Pixels()[0] == 0x123456; }
};

TEST_F(PageShownTest, TheLayoutStepDrawsThePageOnlyWhenWhatItIsDrawnFromChanged) {
    StandardPicture(6);
    if (HasFatalFailure()) return;
    Sheet& slot = Sheets[kPageSlot];
    slot.HeaderNumber = 17;   // a preset with the date and the time
    PictureWindowState& window = PictureWindow();
    window.tlbPaint.Buttons("Header").Value = 0;
    window.tlbPaint.Buttons("Footer").Value = 0;
    PaperViewSize();
    PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot);
    EXPECT_TRUE(PagePictureShowsPage());
    Mark();
    EXPECT_FALSE(PagePictureRefresh()) << "nothing changed";
    EXPECT_TRUE(Marked());

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a part of the course", [&] { slot.CourseParts[3] = slot.CourseParts[4]; }},
        {"a part more", [&] { slot.CourseParts[ChainLength(slot.CourseParts)] = slot.CourseParts[0]; }},
        {"the editing scale", [&] { slot.CourseScale = 0.05f; }},
        {"the course's extent", [&] { slot.CourseWidth += 1; }},
        {"a margin", [&] { slot.BlankLeft = 25; }},
        {"the footer's distance", [&] { slot.BlankFooter = 12; }},
        {"the place across", [&] { slot.PrintOutHPosition = 1; }},
        {"the place down", [&] { slot.PrintOutVPosition = 2; }},
        {"the paper", [&] { slot.PaperSize = 8; }},
        {"the orientation", [&] { slot.PrinterOrientation = 2; }},
        {"the user size", [&] { slot.PaperWidth = 200; }},
        {"the footer number", [&] { slot.FooterNumber = 1; }},
        {"a footer template", [&] { slot.FooterCenter = "ﾌｯﾀｰ"; }},
        {"the course name", [&] { slot.CourseTitle = "別名"; }},
        {"the maker", [&] { slot.CourseMaker = "別人"; }},
        {"the print scale", [] { PrintScale = 0.5f; }},
        {"the zoom", [] { PreviewZoom = 0.5f; }},
        {"the zoom and the page's size", [] {
             PreviewZoom = 1;
             PaperViewSize();
         }},
        {"the colour keys", [] { ColorKeysSet(1); }},
        {"the header key", [&] { window.tlbPaint.Buttons("Header").Value = 1; }},
        {"the time the header shows", [] { SetClockForTests(korvan_test::kPictureClock + 2.0 / 86400); }},
        {"the footer key", [&] { window.tlbPaint.Buttons("Footer").Value = 1; }},
        {"the margin boxes", [&] { window.MarginBoxesVisible = true; }},
        {"a part colour", [] { PartsColor[1][PartGroupIndex(62)][1] = 0x00FF00; }},
        {"the screen's twips", [] { ScreenTwipsY = 12; }},
        {"the picture's font", [] { PagePicture().FontSize = 11; }},
        {"a drawing on the picture", [] { PagePicture().PSet(5, 5, 0); }},
    };
    for (const Change& c : changes) {
        c.make();
        EXPECT_FALSE(PagePictureShowsPage()) << c.what;
        EXPECT_TRUE(PagePictureRefresh()) << c.what;
        EXPECT_FALSE(Marked()) << c.what << ": the page was drawn";
        EXPECT_TRUE(PagePictureShowsPage()) << c.what;
        Mark();
        EXPECT_FALSE(PagePictureRefresh()) << c.what << ", then nothing";
        EXPECT_TRUE(Marked()) << c.what;
    }
    ScreenTwipsY = 15;

    // Without a band showing, the clock does not matter.
    window.tlbPaint.Buttons("Header").Value = 0;
    window.tlbPaint.Buttons("Footer").Value = 0;
    PagePictureRefresh();
    Mark();
    SetClockForTests(korvan_test::kPictureClock + 1);
    EXPECT_FALSE(PagePictureRefresh());
    EXPECT_TRUE(Marked());
    // A drawing for the printer's rules, or of another slot, is not the page the window shows.
    PagePictureDraw(PagePicture(), 0, 0, "", kPageSlot);
    EXPECT_FALSE(PagePictureShowsPage());
}

TEST_F(PageShownTest, ThePictureCommandDrawsThePageOnce) {
    // The steps of the main window's picture command with the window loaded: the new picture
    // written and entered, its file read into the page slot, the window's layout step. The page
    // picture has the page's size already (a picture of the same paper was shown before), so
    // every change the view is told of is a drawing.
    StandardPicture(1);
    if (HasFatalFailure()) return;
    PictureWindowState& window = PictureWindow();
    window.tlbPaint.Buttons("Header").Value = 0;
    window.tlbPaint.Buttons("Footer").Value = 0;
    PagePictureRefresh();
    int drawings = 0;
    PagePicture().Changed = [&] { ++drawings; };
    const std::string path = PictureNew(0);
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(PictureDataLoad(path));
    EXPECT_FALSE(PagePictureRefresh()) << "the history step drew the page as it stands";
    EXPECT_EQ(drawings, 1);
    PagePicture().Changed = nullptr;
}

}  // namespace
