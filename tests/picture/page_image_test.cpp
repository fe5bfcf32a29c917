// Whole page pictures compared pixel for pixel with references taken from the page render before
// it took its fast paths (with the lane changes already drawn as they are laid): the standard
// layouts of both circuits on A4 and A3 at zoom 0.5, 1 and 2, with header, footer and guides on
// and off, in both colour sets and at the three places across and down. A change to the print
// shapes, the rasteriser, the masks, the bands or the guides that moves a single pixel shows
// here. The pictures are also written under the build folder.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "page_render_fixture.h"
#include "test_support.h"

namespace {

using korvan_test::PageRenderRun;
using korvan_test::PictureHash;

struct PageCase {
    const char* name;
    int circuit;        // 1 Oval, 6 Jr
    int paper;          // 9 A4, 8 A3
    int orientation;    // 1 portrait, 2 landscape
    float zoom;
    bool header, footer, guides;
    int colors;         // 0 the screen colours, 1 the print colours
    int h, v;           // the course's place across and down
    uint64_t hash;
};

// The header and footer presets drawn when their keys are pressed: texts with the course's
// name, its maker, the date and the time (the clock is fixed).
constexpr int kHeaderPreset = 17, kFooterPreset = 21;

const PageCase kPages[] = {
    {"oval_a4_z05_plain", 1, 9, 1, 0.5f, false, false, false, 0, 0, 0, 0xf3c194757deb0f12ull},
    {"oval_a4_z05_all", 1, 9, 1, 0.5f, true, true, true, 1, 1, 1, 0x5f17fa267487561full},
    {"oval_a4_z1_plain", 1, 9, 1, 1.0f, false, false, false, 0, 1, 0, 0x971157f4601d4963ull},
    {"oval_a4_z1_header", 1, 9, 1, 1.0f, true, false, false, 0, 0, 0, 0x6bc81c8e8aa958c8ull},
    {"oval_a4_z1_footer_guides", 1, 9, 1, 1.0f, false, true, true, 1, 2, 2, 0xbc31d4e47b9c5f43ull},
    {"oval_a4_z2_all", 1, 9, 1, 2.0f, true, true, true, 0, 1, 1, 0xf08eaace9c28bf9eull},
    {"oval_a3_z05_all", 1, 8, 2, 0.5f, true, true, true, 0, 2, 0, 0xe612d658dd5fc9b7ull},
    {"oval_a3_z1_plain", 1, 8, 1, 1.0f, false, false, false, 1, 0, 2, 0xb86cd51ca54b1d74ull},
    {"oval_a3_z2_guides", 1, 8, 1, 2.0f, false, false, true, 1, 1, 1, 0x597adf93bf0993b2ull},
    {"oval_a3_z2_header_footer", 1, 8, 2, 2.0f, true, true, false, 0, 0, 1, 0x3acf005496896364ull},
    {"jr_a4_z05_plain", 6, 9, 1, 0.5f, false, false, false, 1, 0, 0, 0xdeda22080b2af6c0ull},
    {"jr_a4_z05_all", 6, 9, 2, 0.5f, true, true, true, 0, 1, 1, 0xbe7fa99362678011ull},
    {"jr_a4_z1_plain", 6, 9, 1, 1.0f, false, false, false, 0, 0, 1, 0x0ba6240bb3bf87afull},
    {"jr_a4_z1_footer", 6, 9, 1, 1.0f, false, true, false, 1, 1, 0, 0x9548ae8314c261aeull},
    {"jr_a4_z1_header_guides", 6, 9, 1, 1.0f, true, false, true, 0, 2, 2, 0x9b01a999f620b9d4ull},
    {"jr_a4_z2_all", 6, 9, 1, 2.0f, true, true, true, 1, 1, 1, 0x96ee00441ebd267bull},
    {"jr_a3_z05_plain", 6, 8, 1, 0.5f, false, false, false, 0, 1, 2, 0x1fa226ed1ad7d2acull},
    {"jr_a3_z1_all", 6, 8, 2, 1.0f, true, true, true, 1, 1, 1, 0x5c66db552f8986bdull},
    {"jr_a3_z2_plain", 6, 8, 1, 2.0f, false, false, false, 0, 0, 0, 0xa985e509e1910121ull},
    {"jr_a3_z2_all", 6, 8, 1, 2.0f, true, true, true, 0, 2, 1, 0x13e48d8c9c46d87aull},
};

std::string Hex(uint64_t v) {
    std::ostringstream out;
    out << "0x" << std::hex << std::setw(16) << std::setfill('0') << v << "ull";
    return out.str();
}

class PageImageTest : public PageRenderRun {
protected:
    // The page of one case as the picture window shows it: slot 10's paper and places, the
    // window's zoom, keys and margin boxes, the page picture sized and drawn.
    void DrawPage(const PageCase& c) {
        Sheet& slot = Sheets[kPageSlot];
        slot.PaperSize = c.paper;
        slot.PrinterOrientation = c.orientation;
        slot.HeaderNumber = kHeaderPreset;
        slot.FooterNumber = kFooterPreset;
        slot.PrintOutHPosition = c.h;
        slot.PrintOutVPosition = c.v;
        PreviewZoom = c.zoom;
        PictureWindowState& window = PictureWindow();
        window.tlbPaint.Buttons("Header").Value = c.header ? 1 : 0;
        window.tlbPaint.Buttons("Footer").Value = c.footer ? 1 : 0;
        window.MarginBoxesVisible = c.guides;
        ColorKeysSet(c.colors);
        PaperViewSize();
        PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot);
    }
};

TEST_F(PageImageTest, PagesAsThePictureWindowShowsThem) {
    const std::string folder = korvan_test::OutputDir();
    int made = 0;
    for (int circuit : {1, 6}) {
        PictureHistoryModel().Clear();
        StandardPicture(circuit);
        if (HasFatalFailure()) return;
        for (const PageCase& c : kPages) {
            if (c.circuit != circuit) continue;
            DrawPage(c);
            const PictureBox& page = PagePicture();
            page.ToImage().save(QString::fromStdString(folder + "/page_whole_" + c.name + ".png"));
            const uint64_t hash = PictureHash(page);
            EXPECT_EQ(hash, c.hash) << c.name << ": the page now hashes to " << Hex(hash) << " (" << page.PixelWidth()
                                    << " x " << page.PixelHeight() << " pixels)";
            ++made;
        }
    }
    EXPECT_EQ(made, int(std::size(kPages)));
}

}  // namespace
