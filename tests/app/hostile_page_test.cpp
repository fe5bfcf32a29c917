// A course document made outside the program asks for a page of 32767 x 32767 mm, at a print
// scale of 72, with hostile margins and a header template of thousands of fields; its picture
// data file then asks for a zoom of 72. Opened, made into a picture, drawn with header and
// footer and written back, all of it stays within the page the page setup could have set, so
// it runs in a bounded memory (an address space of 1 GiB more than at the start of the step,
// where the page asked for would need 4 GiB for its picture alone).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/sheet_life.h"
#include "catalogue/colors.h"
#include "document/course_file.h"
#include "editing/scale_list.h"
#include "picture/page_render.h"
#include "picture/picture_data.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/textfile.h"
#include "support/address_limit.h"
#include "support/app_test_support.h"
#include "support/part_sizes.h"

using namespace app_test;

namespace {

std::string Repeated(size_t n, const char* s) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

std::vector<std::string> HostileDocument() {
    return {
        "Korvane Track Drafterix for Win 32 Ver.1.13",
        "[ Basic Data ]",
        "Circuit Type = Jr",
        "Title = 巨大な用紙",
        "Paper Size = 256",
        "Paper Width = 32767",
        "Paper Height = 32767",
        "Print Out Scale = 72",
        "Blank Top = 1E30",
        "Blank Under = -32767",
        "Blank Header = 32767",
        "Print Out H Position = 9",
        "Header Number = 1",
        // 1300 date fields: 3900 bytes, a line a document may hold, a template too long to take.
        "Header Left = " + Repeated(1300, "\\{D"),
        "Header Center = \\{F{IPAGothic}\\{S{12}\\{B{0}\\{I{0}\\{C",
        "Footer Number = 17",
        "Paper View Width = 200",
        "Paper View Height = 150",
        "[ Course Data ]",
        "Parts0000 = 61100000000.0000000.00",
        "Parts0001 = 61100000000.0040000.00",
    };
}

class HostilePage : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 0u);
        ColorDefaultSet();
        ScaleListInit();
        ScreenTwipsX = ScreenTwipsY = 15;
        PictureHistoryModel().Clear();
        PictureWindowStateReset();
        PictureFileCount = 0;
        PreviewZoom = PrintScale = 1;
        ViewColor = 0;
        // A folder of each test's own: CTest runs the tests of this fixture side by side.
        dir = FreshFolder(std::string("hostile_page_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        document = (dir / "HOSTILE.KVL").string();
        ASSERT_TRUE(WriteTextLines(document, HostileDocument()).ok);
    }
    void TearDown() override {
        ProgramTempFolderRemove();
        ResetProgram();
    }

    // The whole way of the document: opened, made into a picture, drawn; its picture data file
    // given a zoom of 72, read, drawn and written back. 0 when everything held, else the bits of
    // what did not.
    int OpenAndDraw() const {
        int failed = 0;
        if (!SheetNew()) return 1 << 30;
        CourseLoad(document);
        const Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
        if (sheet.PaperWidth != kPaperMaxMillimetres || sheet.PaperHeight != kPaperMaxMillimetres) failed |= 1;
        if (sheet.PrintOutScale != kPageScaleMax || sheet.BlankTop != kMarginMaxMillimetres) failed |= 2;
        if (!sheet.HeaderLeft.empty() || sheet.PrintOutHPosition != 0) failed |= 4;

        const std::string path = PictureNew(SheetNo);
        if (path.empty()) return failed | 8;
        const PictureBox& picture = PagePicture();
        const double pixels = double(picture.PixelWidth()) * picture.PixelHeight();
        if (PictureWindow().PageTooLarge || pixels > 25e6) failed |= 16;   // 4566 pixels a side
        if (!PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot)) failed |= 32;

        auto lines = ReadTextLines(path);
        if (!lines) return failed | 64;
        for (std::string& line : *lines)
            if (line.rfind("Display Scale = ", 0) == 0) line = "Display Scale = 72";
        WriteTextLines(path, *lines);
        if (!PictureDataLoad(path)) return failed | 128;
        if (PreviewZoom != kPageScaleMax) failed |= 256;
        const double zoomed = double(picture.PixelWidth()) * picture.PixelHeight();
        if (PictureWindow().PageTooLarge || zoomed > kPagePictureMaxPixels || zoomed < 4 * pixels - 1e5) failed |= 512;
        if (!PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot)) failed |= 1024;
        PictureHistoryClose();
        const auto back = ReadTextLines(path);
        if (!back || std::find(back->begin(), back->end(), "Display Scale = 2") == back->end() ||
            std::find(back->begin(), back->end(), "Paper Width = 1189") == back->end())
            failed |= 2048;
        return failed;
    }

    fs::path dir;
    std::string document;
};

TEST_F(HostilePage, AHostilePageIsOpenedAndDrawnAtThePageThePageSetupCouldSet) {
    EXPECT_EQ(OpenAndDraw(), 0);
    // The header template was left out and the user told so.
    ASSERT_FALSE(MsgBoxHistory().empty());
    EXPECT_NE(MsgBoxHistory()[0].text.find("14行目: Header Left"), std::string::npos) << MsgBoxHistory()[0].text;
}

TEST_F(HostilePage, AHostilePageIsOpenedAndDrawnWithinABoundedMemory) {
    if (!korvan_test::AddressLimitUsable()) GTEST_SKIP() << "no address-space limit under the sanitizer";
    EXPECT_EQ(korvan_test::InChildWithAddressLimit(1ull << 30, [this] { return OpenAndDraw(); }), 0)
        << "a negative result is the signal that ended the child";
}

}  // namespace
