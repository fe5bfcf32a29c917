// A page the page picture cannot be made at: beyond the picture's budget or its side, or with no
// memory left for its pixels. The user is told once, nothing is drawn, nothing is saved; an image
// copy that cannot be allocated is never written into.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "picture/page_render.h"
#include "picture_fixture.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "support/address_limit.h"

namespace {

namespace fs = std::filesystem;

class PageTooLarge : public korvan_test::PictureRun {
protected:
    void SetUp() override {
        PictureRun::SetUp();
        ScreenTwipsX = ScreenTwipsY = 15;
    }
    void TearDown() override {
        ScreenTwipsX = ScreenTwipsY = 15;
        PictureRun::TearDown();
    }
    // The largest page the readers let through, in slot 10.
    static void LargestPage() {
        Sheet& slot = Sheets[kPageSlot];
        slot.PaperSize = vbPRPSUser;
        slot.PaperWidth = slot.PaperHeight = kPaperMaxMillimetres;
        slot.CourseParts[0] = "61100000000.0000000.00";
        slot.CourseScale = 0.1f;
    }
    static size_t MessagesSaying(const char* text) {
        size_t n = 0;
        for (const MsgBoxCall& call : MsgBoxHistory()) n += call.text == text;
        return n;
    }
};

// Denser screens than any in use make the largest page too large at the largest zoom: once by
// its side (more than 32767 pixels), once by its area alone.
TEST_F(PageTooLarge, APageBeyondThePicturesBudgetIsNotDrawnAndTheUserIsToldOnce) {
    struct Case {
        int twipsPerPixel;
        const char* what;
    };
    for (const Case c : {Case{1, "a side beyond 32767 pixels"}, Case{5, "27395 pixels a side, beyond the budget"}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        LargestPage();
        ScreenTwipsX = ScreenTwipsY = c.twipsPerPixel;
        PreviewZoom = kPageScaleMax;
        PictureBox& picture = PagePicture();
        PaperViewSize();
        EXPECT_TRUE(PictureWindow().PageTooLarge);
        EXPECT_EQ(picture.PixelWidth() * picture.PixelHeight(), 1) << "its memory goes back at once";
        EXPECT_EQ(MessagesSaying(kPageTooLargeText), 1u);

        // Nothing is drawn, and neither a bitmap nor the clipboard gets a page.
        picture.Pixels()[0] = 0x123456;
        EXPECT_TRUE(PagePictureDraw(picture, 1, 0, "", kPageSlot));
        EXPECT_EQ(picture.Pixels()[0], 0x123456u);
        const std::string bitmap = FilePath("page.BMP");
        EXPECT_FALSE(PagePictureDraw(picture, 1, 1, bitmap, kPageSlot));
        EXPECT_EQ(PageOutputError(), kPageTooLargeText);
        EXPECT_FALSE(fs::exists(bitmap));
        EXPECT_FALSE(PagePictureDraw(picture, 1, 2, "", kPageSlot));

        // Sized again (each activation does), the user is not told again.
        PaperViewSize();
        EXPECT_EQ(MessagesSaying(kPageTooLargeText), 1u);

        // At the smallest zoom it fits: it is drawn again.
        PreviewZoom = kPageScaleMin;
        PaperViewSize();
        EXPECT_FALSE(PictureWindow().PageTooLarge);
        EXPECT_GT(picture.PixelWidth(), 1);
        EXPECT_TRUE(PagePictureDraw(picture, 1, 0, "", kPageSlot));
        EXPECT_EQ(picture.Pixels()[0], 0xFFFFFFu);
        EXPECT_EQ(MessagesSaying(kPageTooLargeText), 1u);
    }
}

TEST_F(PageTooLarge, TheLargestPageOfTheReadersIsDrawnAtEveryZoomOnAStandardScreen) {
    LargestPage();
    PreviewZoom = kPageScaleMax;
    PaperViewSize();
    EXPECT_FALSE(PictureWindow().PageTooLarge);
    const long twips = std::lround(kPaperMaxMillimetres * 57.6);
    const int side = static_cast<int>(std::lround(twips * kPageScaleMax / 15));
    EXPECT_EQ(PagePicture().PixelWidth(), side);
    EXPECT_EQ(PagePicture().PixelHeight(), side);
    EXPECT_LE(double(side) * side, kPagePictureMaxPixels);
    EXPECT_TRUE(MsgBoxHistory().empty());
}

// Pixels that cannot be had, in a child whose address space is nearly full: the picture says so
// and stays as it was, a copy of it is a null image, and the page is too large to be drawn.
TEST_F(PageTooLarge, PixelsThatCannotBeAllocatedAreNeverWritten) {
    if (!korvan_test::AddressLimitUsable()) GTEST_SKIP() << "no address-space limit under the sanitizer";
    PictureBox box(3000, 3000);   // 36 MB
    const int result = korvan_test::InChildWithAddressLimit(24ull << 20, [&box] {
        int failed = 0;
        if (box.Resize(4000, 4000)) failed |= 1;   // 64 MB more
        if (box.PixelWidth() != 3000 || box.PixelHeight() != 3000) failed |= 2;
        if (!box.ToImage().isNull()) failed |= 4;   // the copy's 36 MB cannot be had either
        LargestPage();   // 83 million pixels at zoom 1
        PreviewZoom = 1;
        PaperViewSize();
        if (!PictureWindow().PageTooLarge) failed |= 8;
        if (!PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot)) failed |= 16;
        return failed;
    });
    EXPECT_EQ(result, 0) << "a negative result is the signal that ended the child";
}

}  // namespace
