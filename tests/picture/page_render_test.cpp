// The page render: origins, masks, header and footer, guides, the page's own paper, the outputs,
// the printer branch, and pages saved for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPalette>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "editing/parts_place.h"
#include "catalogue/record.h"
#include "editing/parts_place.h"
#include "editing/scale_list.h"
#include "picture/page_render.h"
#include "page_render_fixture.h"
#include "platform/picture.h"
#include "platform/printer_page.h"
#include "platform/program_folders.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "recording_page_target.h"
#include "support/standard_courses.h"

namespace {

using korvan_test::PageRenderRun;
using korvan_test::RecordingPageTarget;

// Twips at 1440 to the inch, so A4's 210 mm is 11906. The page's own lengths go by 57.6 twips to
// the millimetre instead, which is why the tests divide by 57.6 and get 206.7 mm for the same
// width.
constexpr double kA4W = 11906, kA4H = 16838, kA3W = 16838, kA3H = 23811;

// The arguments are the position, the near and far margins in millimetres, the page's length in
// millimetres, the course's length and its scale; the result is in centimetres. With 16.17 cm
// printable and a course of 8, the centre is 1.5 + 8.17 / 2 = 5.585 and the right 1.5 + 8.17 =
// 9.67.
TEST(PageOrigin, LeftCentredAndRightInPageCentimetres) {
    // A4 width 206.7 mm, margins 15 and 30: printable 16.17 cm; a course of 8 cm at s = 1.
    const double pw = kA4W / 57.6;
    // The expected width goes through float because EXPECT_DOUBLE_EQ allows only a few units in
    // the last place; a plain double would miss a value that was rounded to single precision on
    // the way.
    const double printable = double(float((pw - 45) / 10));
    EXPECT_DOUBLE_EQ(PageOrigin(0, 15, 30, pw, 8, 1), 1.5);
    EXPECT_DOUBLE_EQ(PageOrigin(1, 15, 30, pw, 8, 1), 1.5 + (printable - 8) / 2);
    EXPECT_DOUBLE_EQ(PageOrigin(2, 15, 30, pw, 8, 1), 1.5 + printable - 8);
    EXPECT_DOUBLE_EQ(PageOrigin(7, 15, 30, pw, 8, 1), 1.5) << "another position stands at the margin";
    // The spare length is negative here: 1.5 + (16.17 - 40) / 2 is about -10.4. The origin is not
    // held at the margin; the masks cover what runs over.
    EXPECT_LT(PageOrigin(1, 15, 30, pw, 40, 1), 0) << "a course wider than the page starts left of it";
}

// One part is drawn at the nine pairs of positions, and the shift of its first call from the
// near-near place is compared with what PageOrigin gives for each axis. The course is 50 by 30 at
// scale 0.1, so 5 by 3 cm on the page.
TEST_F(PageRenderRun, TheCourseStandsAtItsPositionOnBothAxes) {
    OnePart(50, 30);
    Sheets[kPageSlot].PaperSize = 9;
    Sheets[kPageSlot].BlankRight = 30;
    PrintScale = 1;
    const double pw = kA4W / 57.6, ph = kA4H / 57.6;
    const Sheet& slot = Sheets[kPageSlot];
    // Sets the positions in the shared slot, draws on a new recording target and returns the first
    // part call. When nothing was drawn the result is a zeroed call, so the assertion on base.x1
    // below keeps the comparisons from passing on an empty page.
    auto firstCall = [&](int h, int v) {
        Sheets[kPageSlot].PrintOutHPosition = h;
        Sheets[kPageSlot].PrintOutVPosition = v;
        RecordingPageTarget page(kA4W, kA4H, 15);
        PagePictureDraw(page, 1, 0, "", kPageSlot);
        EXPECT_EQ(page.clears, 1);
        return page.PartCalls().empty() ? RecordingPrintTarget::Call{} : page.PartCalls().front();
    };
    const auto base = firstCall(0, 0);
    ASSERT_NE(base.x1, 0);
    for (int h = 0; h <= 2; ++h) {
        for (int v = 0; v <= 2; ++v) {
            const auto call = firstCall(h, v);
            // 576 twips to the centimetre over 15 twips to the pixel makes 38.4 pixels to the
            // centimetre. For h = 1 the shift is (16.17 - 5) / 2 = 5.585 cm, about 214 pixels. The
            // 1.5 and the 2.0 taken off are the left and top margins, where position 0 stands.
            const double dx = (PageOrigin(h, slot.BlankLeft, slot.BlankRight, pw, 50, 0.1) - 1.5) * 576 / 15;
            const double dy = (PageOrigin(v, slot.BlankTop, slot.BlankUnder, ph, 30, 0.1) - 2.0) * 576 / 15;
            // The routines round to whole pixels.
            EXPECT_NEAR(call.x1 - base.x1, dx, 1.0) << h << v;
            EXPECT_NEAR(call.y1 - base.y1, dy, 1.0) << h << v;
        }
    }
    // At zoom 2 every offset and length doubles.
    PreviewZoom = 2;
    // Position 0 counts from the near margins, so the target can keep its size at zoom 1: the
    // page's width has no part in this place. The zoom is global and is put back before the check.
    const auto zoomed = firstCall(0, 0);
    PreviewZoom = 1;
    EXPECT_NEAR(zoomed.x1, 2 * base.x1, 1.0);
}

// Reference renders of single records tell which calls belong to which part. The full render is
// then read by index: the calls of the tier-0 part come first, though its record is second in the
// chain, and the tier-2 calls follow.
TEST_F(PageRenderRun, TiersAreDrawnInTurnAndRecordsOfNoShapeAreSkipped) {
    Sheet& slot = Sheets[kPageSlot];
    slot.CourseScale = 0.1f;
    slot.CourseParts[0] = MakeRecord(6, 1, 1, 0, 2, 0, 0);      // tier 2
    slot.CourseParts[1] = MakeRecord(6, 1, 1, 0, 0, 100, 50);   // tier 0
    slot.CourseParts[2] = "69100000000.0000000.00";             // no such draw code
    slot.CourseParts[3] = MakeRecord(6, 1, 1, 0, 2, 200, 100);  // tier 2
    // The part calls of a page holding only the chosen records of the course.
    auto render = [&](std::vector<size_t> records) {
        // The copy keeps the slot's margins, scale and positions, so a part drawn alone lands
        // where it does in the full course. The chosen records are packed from index 0, leaving no
        // empty one between them.
        Sheet only = slot;
        only.CourseParts.fill(std::string());
        for (size_t k = 0; k < records.size(); ++k) only.CourseParts[k] = slot.CourseParts[records[k]];
        std::swap(Sheets[kPageSlot], only);
        RecordingPageTarget page(kA4W, kA4H, 15);
        PagePictureDraw(page, 1, 0, "", kPageSlot);
        // The second swap brings the full course back; the next call reads its records from the
        // slot again.
        std::swap(Sheets[kPageSlot], only);
        return page.PartCalls();
    };
    const auto tier2First = render({0}), tier0 = render({1}), none = render({2});
    EXPECT_TRUE(none.empty()) << "a record of no shape draws nothing";
    const auto all = render({0, 1, 2, 3});
    // Also keeps the index tier0.size() below within range.
    ASSERT_GT(all.size(), tier0.size());
    EXPECT_EQ(all.front(), tier0.front()) << "the tier-0 part first";
    EXPECT_EQ(all[tier0.size()], tier2First.front()) << "then the tier-2 parts in chain order";
}

// The first four boxes are the top, left, bottom and right masks, in that order. Each runs from
// the page's edge to one pixel before its margin line, so the pixel on the line stays uncovered.
// The pixel is the target's own: with a top margin of 20 mm, 1152 twips, the mask ends at 1137 for
// 15 twips to the pixel and at 1150 for 2.
TEST_F(PageRenderRun, MasksStopOnePixelShortOfTheirMarginLines) {
    Sheet& slot = Sheets[kPageSlot];
    slot.BlankTop = 20;
    slot.BlankUnder = 25;
    slot.BlankLeft = 15;
    slot.BlankRight = 30;
    for (const auto& [screen, tp] : {std::pair{1, 15.0}, std::pair{0, 2.0}}) {
        RecordingPageTarget page(kA4W, kA4H, tp);
        PagePictureDraw(page, screen, 0, "", kPageSlot);
        ASSERT_GE(page.boxes.size(), 4u);
        // The four margins are all different, so a mask that took another side's margin would
        // fail.
        const double T = 20 * 57.6, U = 25 * 57.6, L = 15 * 57.6, R = 30 * 57.6, W = kA4W, H = kA4H;
        const RecordingPageTarget::Box expected[] = {
            {0, 0, W, T - tp, 0xFFFFFF}, {0, 0, L - tp, H, 0xFFFFFF}, {0, H - U + tp, W, H, 0xFFFFFF}, {W - R + tp, 0, W, H, 0xFFFFFF}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(page.boxes[i].x1, expected[i].x1, 1e-6) << screen << " mask " << i;
            EXPECT_NEAR(page.boxes[i].y1, expected[i].y1, 1e-6) << screen << " mask " << i;
            EXPECT_NEAR(page.boxes[i].x2, expected[i].x2, 1e-6) << screen << " mask " << i;
            EXPECT_NEAR(page.boxes[i].y2, expected[i].y2, 1e-6) << screen << " mask " << i;
            EXPECT_EQ(page.boxes[i].color, 0xFFFFFFu);
        }
        // screen is 1 or 0, so it is also the number of clears expected: one on the screen, none
        // on the printer.
        EXPECT_EQ(page.clears, screen) << "the printer's page is not cleared";
    }
}

TEST_F(PageRenderRun, ACourseWiderThanThePageIsMaskedAtTheLeftButKeepsTheMarginLine) {
    StandardPicture(6);
    // An ASSERT in a helper returns only from that helper, so the test has to stop itself when the
    // layout could not be made.
    if (HasFatalFailure()) return;
    // At twice the size and centred, the course starts left of the margin, the case where the left
    // mask has something to cover.
    PrintScale = 2;
    Sheets[kPageSlot].PrintOutHPosition = 1;
    Sheets[kPageSlot].PrintOutVPosition = 1;
    // Gives the picture its pixel size from the slot's paper and the zoom, so it comes after those
    // are set and before the drawing.
    PaperViewSize();
    PictureBox& page = PagePicture();
    PagePictureDraw(page, 1, 0, "", kPageSlot);
    // 864 twips over 15 is 57.6, so column 57. The mask ends at 849 twips, column 56.6; the white
    // check stops at column 55 to stay clear of the rounding.
    const int left = int(15 * 57.6 / 15);   // the margin line's column
    // Rows 77 and down to the same distance from the lower edge, so the top and bottom masks do
    // not count in the search for the course.
    const int top = int(20 * 57.6 / 15) + 1, bottom = page.PixelHeight() - int(20 * 57.6 / 15) - 1;
    auto notWhite = [](Color c) { return c != 0xFFFFFF; };
    EXPECT_FALSE(AnyOf(page, 0, 0, left - 2, page.PixelHeight() - 1, notWhite)) << "the left margin is masked";
    EXPECT_TRUE(AnyOf(page, left - 1, top, left + 1, bottom, notWhite)) << "the course crosses the margin line";
    EXPECT_TRUE(AnyOf(page, left + 2, top, page.PixelWidth() / 2, bottom, notWhite));
}

// Counts the guide lines and texts for each mix of the margin boxes, the two keys and the screen
// flag. Header and footer give one text each here, so two texts mean that both bands were drawn.
TEST_F(PageRenderRun, GuidesOnlyWithTheMarginBoxesAndBandsOnlyWhileTheirKeysArePressed) {
    Sheet& slot = Sheets[kPageSlot];
    slot.HeaderNumber = 3;
    slot.FooterNumber = 1;
    // Footer number 1 draws the slot's own footer templates, and only the left one is set; header
    // number 3 gives its text without a template set in this test.
    slot.FooterLeft = "\\{F{IPAGothic}\\{S{10}\\{B{0}\\{I{0}左";
    struct Case {
        bool boxes, header, footer;
        int screen;
        size_t guides, texts;
    };
    const Case cases[] = {
        {false, true, true, 1, 0, 2}, {true, true, true, 1, 4, 2}, {true, false, true, 1, 4, 1},
        {true, false, false, 1, 4, 0}, {false, true, false, 1, 0, 1},
        // The printer draws both bands whatever the keys say, and no guides.
        {true, false, false, 0, 0, 2},
    };
    for (const Case& c : cases) {
        PictureWindow().MarginBoxesVisible = c.boxes;
        PictureWindow().tlbPaint.Buttons("Header").Value = c.header;
        PictureWindow().tlbPaint.Buttons("Footer").Value = c.footer;
        RecordingPageTarget page(kA4W, kA4H, 15);
        PagePictureDraw(page, c.screen, 0, "", kPageSlot);
        EXPECT_EQ(page.lines.size(), c.guides) << c.boxes << c.header << c.footer << c.screen;
        EXPECT_EQ(page.texts.size(), c.texts) << c.boxes << c.header << c.footer << c.screen;
        for (const auto& line : page.lines) EXPECT_EQ(line.color, 0x800000u);
        for (const auto& text : page.texts) EXPECT_EQ(text.color, 0x000000u) << "texts are black";
    }
    PictureWindow().MarginBoxesVisible = true;
    RecordingPageTarget page(kA4W, kA4H, 15);
    PagePictureDraw(page, 1, 0, "", kPageSlot);
    ASSERT_EQ(page.lines.size(), 4u);
    // The guides come as left, right, top and bottom, and stand on the margin lines themselves:
    // 864 and 11042 across, 1152 and 15686 down.
    EXPECT_NEAR(page.lines[0].x1, 15 * 57.6, 1e-9);
    EXPECT_NEAR(page.lines[1].x1, kA4W - 15 * 57.6, 1e-9);
    EXPECT_NEAR(page.lines[2].y1, 20 * 57.6, 1e-9);
    EXPECT_NEAR(page.lines[3].y1, kA4H - 20 * 57.6, 1e-9);
}

// A header's lower edge stands on the header line and a footer's upper edge on the footer line.
// The left places are used unrounded and without a box; the centre and right places need the
// text's width, are rounded to whole twips, and get a box of the text's size behind them.
TEST_F(PageRenderRun, HeaderAndFooterPlacesAndTheirBoxes) {
    Sheet& slot = Sheets[kPageSlot];
    slot.BlankLeft = 10;
    slot.BlankRight = 20;
    slot.BlankHeader = 12;
    slot.BlankFooter = 8;
    slot.CourseTitle = "ｺｰｽ";
    const std::string prefix = "\\{F{IPAGothic}\\{S{10}\\{B{0}\\{I{0}";
    const double W = kA4W, H = kA4H, L = 10 * 57.6, R = 20 * 57.6, HD = 12 * 57.6, FD = 8 * 57.6;
    struct Case {
        const char* place;
        double x, y;
        bool boxed;
    };
    // The recording target measures 100 twips per character and point, and 20 twips of height per
    // point. The width is 4000 twips, which puts the centre at 576 + (11906 - 576 - 1152 - 4000) /
    // 2 = 3665 and the right at 11906 - 1152 - 4000 = 6754.
    const double tw = 100 * 10 * 4, th = 200;   // " ｺｰｽ" is four characters at 10 points
    const Case cases[] = {
        {"H_Left", L, HD - th, false},
        {"H_Center", std::nearbyint(L + (W - L - R - tw) / 2), std::nearbyint(HD - th), true},
        {"H_Right", std::nearbyint(W - R - tw), std::nearbyint(HD - th), true},
        {"F_Left", L, H - FD, false},
        {"F_Center", std::nearbyint(L + (W - L - R - tw) / 2), std::nearbyint(H - FD), true},
        {"F_Right", std::nearbyint(W - R - tw), std::nearbyint(H - FD), true},
    };
    for (const Case& c : cases) {
        RecordingPageTarget page(W, H, 15);
        // The last two arguments are the slot whose names fill the fields and the zoom by which
        // the font is scaled.
        HeaderFooterDraw(prefix + "\\{C", c.place, page, 0xFFFFFF, kPageSlot, 1);
        ASSERT_EQ(page.texts.size(), 1u) << c.place;
        EXPECT_EQ(page.texts[0].text, " ｺｰｽ");
        EXPECT_DOUBLE_EQ(page.texts[0].x, c.x) << c.place;
        EXPECT_DOUBLE_EQ(page.texts[0].y, c.y) << c.place;
        ASSERT_EQ(page.boxes.size(), c.boxed ? 1u : 0u) << c.place;
        if (c.boxed) {
            EXPECT_DOUBLE_EQ(page.boxes[0].x2 - page.boxes[0].x1, tw);
            EXPECT_DOUBLE_EQ(page.boxes[0].y2 - page.boxes[0].y1, th);
        }
        EXPECT_EQ(page.font, (TemplateFont{"IPAGothic", 10, false, false})) << "the target's font comes back";
    }
    // The fields: the fixed clock in the Japanese long forms, the slot's names.
    Sheets[kPageSlot].CourseMaker = "作者";
    RecordingPageTarget fields(W, H, 15);
    HeaderFooterDraw(prefix + "\\{D\\{T|\\{M", "H_Left", fields, 0xFFFFFF, kPageSlot, 1);
    ASSERT_EQ(fields.texts.size(), 1u);
    // Every field here writes a space before its value; the bar between the time and the maker is
    // plain text and is copied as it stands.
    EXPECT_EQ(fields.texts[0].text, " 2026年12月26日土曜日 15時00分00秒| 作者");

    RecordingPageTarget page(W, H, 15);
    // A place that is none of the six and an empty template both end without a text or a box.
    HeaderFooterDraw(prefix + "x", "Middle", page, 0xFFFFFF, kPageSlot, 1);
    HeaderFooterDraw("", "H_Left", page, 0xFFFFFF, kPageSlot, 1);
    EXPECT_TRUE(page.texts.empty() && page.boxes.empty());

    // A template without a size is scaled once, from the target's own font, every time.
    for (int i = 0; i < 3; ++i) {
        // Each pass starts from a new target with a font of 9, so a size kept anywhere else
        // between calls would show up as 36 on the second pass instead of 18.
        RecordingPageTarget zoomed(W, H, 15);
        zoomed.font.size = 9;
        HeaderFooterDraw("\\{F{IPAGothic}abc", "H_Left", zoomed, 0xFFFFFF, kPageSlot, 2);
        ASSERT_EQ(zoomed.texts.size(), 1u);
        EXPECT_FLOAT_EQ(zoomed.texts[0].font.size, 18);
        EXPECT_FLOAT_EQ(zoomed.font.size, 9);
    }
    // A size of 0 leaves the size as it was; the text is drawn all the same.
    RecordingPageTarget zero(W, H, 15);
    // Two settings that cannot be used as given: the size stays at the target's 10, and the
    // unknown face does not stop the text.
    HeaderFooterDraw("\\{S{0}\\{F{No Such Face}abc", "H_Left", zero, 0xFFFFFF, kPageSlot, 1);
    ASSERT_EQ(zero.texts.size(), 1u);
    EXPECT_FLOAT_EQ(zero.texts[0].font.size, 10);
}

// SlotPageTwips takes the page from the slot alone. Named papers have their standard twips,
// orientation 2 swaps the sides, and paper 0 gives A4. Paper 256 reads the slot's width and height
// at 57.6 twips to the millimetre, so 210 by 297 becomes 12096 by 17107 and not the 11906 by 16838
// of paper 9.
TEST_F(PageRenderRun, ThePageIsTheSlotsOwnWhateverThePrinterWasSetTo) {
    Sheet& slot = Sheets[kPageSlot];
    const struct {
        int paper, orientation, w, h;
        int wantW, wantH;
    } cases[] = {
        {9, 1, 0, 0, 11906, 16838}, {9, 2, 0, 0, 16838, 11906}, {1, 1, 0, 0, 12240, 15840},
        {1, 2, 0, 0, 15840, 12240}, {8, 1, 0, 0, 16838, 23811}, {8, 2, 0, 0, 23811, 16838},
        {256, 1, 210, 297, 12096, 17107}, {256, 2, 210, 297, 17107, 12096}, {0, 1, 0, 0, 11906, 16838},
    };
    for (const auto& c : cases) {
        slot.PaperSize = c.paper;
        slot.PrinterOrientation = c.orientation;
        slot.PaperWidth = c.w;
        slot.PaperHeight = c.h;
        // A paper that none of the cases has, so a size read from the printer would not match by
        // chance.
        Printer().SetPaperSize(5);   // what another dialog last set
        Printer().SetOrientation(1);
        int w = 0, h = 0;
        SlotPageTwips(slot, w, h);
        EXPECT_EQ(w, c.wantW) << c.paper << " " << c.orientation;
        EXPECT_EQ(h, c.wantH) << c.paper << " " << c.orientation;
        PreviewZoom = 0.5f;
        PaperViewSize();
        // The zoom is applied before the rounding to pixels: 11906 * 0.5 / 15 = 396.9 gives 397.
        EXPECT_EQ(PagePicture().PixelWidth(), int(std::lround(c.wantW * 0.5 / 15)));
        EXPECT_EQ(PagePicture().PixelHeight(), int(std::lround(c.wantH * 0.5 / 15)));
    }
}

TEST_F(PageRenderRun, ACentreFooterOnA3AtZoomTwoIsDrawnAndTwoRendersAreTheSame) {
    Sheet& slot = Sheets[kPageSlot];
    slot.PaperSize = 8;
    slot.FooterNumber = 1;
    slot.FooterCenter = "\\{F{IPAGothic}\\{B{1}\\{I{0}ﾌｯﾀｰ \\{C";
    slot.CourseTitle = "下端";
    PreviewZoom = 2;
    // Recorded: the place is far beyond 16 bits.
    RecordingPageTarget recorded(kA3W * 2, kA3H * 2, 15);
    PagePictureDraw(recorded, 1, 0, "", kPageSlot);
    ASSERT_EQ(recorded.texts.size(), 1u);
    // 47622 - 1728 = 45894 twips. It is rounded because the centre place is.
    EXPECT_DOUBLE_EQ(recorded.texts[0].y, std::nearbyint(kA3H * 2 - 15 * 57.6 * 2));
    EXPECT_GT(recorded.texts[0].y, 32767);

    PaperViewSize();
    PictureBox& page = PagePicture();
    PagePictureDraw(page, 1, 0, "", kPageSlot);
    // 45894 / 15 gives row 3059; the footer hangs down from that line, so the search runs from
    // there to the page's last row.
    const int footerRow = int((kA3H * 2 - 15 * 57.6 * 2) / 15);
    EXPECT_TRUE(AnyOf(page, 0, footerRow, page.PixelWidth() - 1, page.PixelHeight() - 1, [](Color c) { return c == 0; }))
        << "black footer text below the footer line";
    // The starting size does not matter, since the copy takes the whole image. The page is then
    // drawn again on the same picture, where a font left bold or at twice its size would change
    // the pixels.
    PictureBox first(1, 1);
    Copy(page, first);
    PagePictureDraw(page, 1, 0, "", kPageSlot);
    EXPECT_TRUE(SamePixels(first, page)) << "the font does not compound between renders";
    EXPECT_FLOAT_EQ(page.FontSize, 9);
}

TEST_F(PageRenderRun, HeaderTextIsBlackUnderADarkTheme) {
    // The palette belongs to the whole application, so the old one is kept here and put back
    // straight after the drawing, before the checks.
    const QPalette kept = QApplication::palette();
    QPalette dark = kept;
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Window, Qt::black);
    QApplication::setPalette(dark);
    Sheet& slot = Sheets[kPageSlot];
    slot.HeaderNumber = 1;
    slot.HeaderLeft = "\\{F{No Such Face}\\{S{14}\\{B{0}\\{I{0}見出し";
    PagePicture().ForeColor = 0xFFFFFF;   // what a dark theme's window text would give
    PaperViewSize();
    PictureBox& page = PagePicture();
    PagePictureDraw(page, 1, 0, "", kPageSlot);
    QApplication::setPalette(kept);
    // Row 57. The header's lower edge stands on this line, so its text is looked for above it, in
    // the left half.
    const int headerLine = int(15 * 57.6 / 15);
    EXPECT_TRUE(AnyOf(page, 0, 0, page.PixelWidth() / 2, headerLine, [](Color c) { return c == 0; }))
        << "an unknown face falls back to a substitute and the text is black";
}

// The output argument is 0 to draw only, 1 to save to the path and 2 to copy to the clipboard.
// Both outputs must hold the page without bands and guides, while the picture itself ends up with
// them.
TEST_F(PageRenderRun, SavedAndCopiedPagesHoldNoHeaderFooterOrGuides) {
    StandardPicture(1);
    if (HasFatalFailure()) return;
    Sheet& slot = Sheets[kPageSlot];
    slot.HeaderNumber = 14;
    slot.FooterNumber = 21;
    PictureWindow().MarginBoxesVisible = true;
    PaperViewSize();
    PictureBox& page = PagePicture();
    const std::string path = FilePath("page.bmp");
    ASSERT_TRUE(PagePictureDraw(page, 1, 1, path, kPageSlot));
    PictureBox shown(1, 1);
    // The picture is drawn over twice more below, so what was shown after the save is copied now.
    Copy(page, shown);
    ASSERT_TRUE(PagePictureDraw(page, 1, 2, "", kPageSlot));
    const QImage clip = QGuiApplication::clipboard()->image();

    // The page as it stands before its header: the same render with bands and guides switched off.
    PictureWindow().MarginBoxesVisible = false;
    PictureWindow().tlbPaint.Buttons("Header").Value = 0;
    PictureWindow().tlbPaint.Buttons("Footer").Value = 0;
    PagePictureDraw(page, 1, 0, "", kPageSlot);
    // Without this difference the two comparisons below would prove nothing, since a page with no
    // bands would match as well.
    EXPECT_FALSE(SamePixels(shown, page)) << "the shown page had its bands and guides";
    const QImage saved(QString::fromStdString(path));
    ASSERT_FALSE(saved.isNull());
    // Both images are put into one format first, so that the comparison is about the pixels and
    // not about how the file or the clipboard stores them.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), page.ToImage());
    EXPECT_EQ(clip.convertToFormat(QImage::Format_RGB32), page.ToImage());
}

TEST_F(PageRenderRun, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    PaperViewSize();
    // A folder standing where the bitmap would go cannot be replaced.
    const std::string blocked = FilePath("blocked.bmp");
    std::filesystem::create_directory(blocked);
    // A folder with something in it cannot be replaced by a renamed file, and the content shows
    // afterwards that it was left alone.
    std::ofstream(blocked + "/inside") << "kept";
    EXPECT_FALSE(PagePictureDraw(PagePicture(), 1, 1, blocked, kPageSlot));
    EXPECT_FALSE(PageOutputError().empty());
    EXPECT_TRUE(std::filesystem::exists(blocked + "/inside"));

    // A read-only folder, where the user is not allowed to write (root is).
    const std::filesystem::path folder = FilePath("readonly");
    std::filesystem::create_directory(folder);
    const std::string old = (folder / "old.bmp").string();
    std::ofstream(old) << "old bitmap";
    // Without write permission on the folder no file can be made or replaced in it. The old bitmap
    // itself stays writable, so the failure expected below rests on the save needing a new file in
    // the folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permissions do not bind root, so a trial file tells whether the folder really refuses; if it
    // does not, the checks that depend on it are left out.
    const bool enforced = !std::ofstream((folder / "probe").string());
    if (enforced) {
        EXPECT_FALSE(PagePictureDraw(PagePicture(), 1, 1, old, kPageSlot));
        EXPECT_FALSE(PageOutputError().empty());
        EXPECT_EQ(ReadFileBytes(old).value_or(""), "old bitmap");
    }
    // Write permission comes back so that the same save can now succeed, and so that the folder
    // can be removed later.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_TRUE(PagePictureDraw(PagePicture(), 1, 1, old, kPageSlot)) << "a folder that takes the file";
    // A save that succeeds clears the message left by the failed one before it.
    EXPECT_TRUE(PageOutputError().empty());
}

// The printer's page is compared with a screen page in the print colours by extent and colours,
// then HeaderFooterPrint is checked on its own. The two text routines place their bands
// differently: here the header hangs below its line and the footer stands on top of its own, the
// reverse of HeaderFooterDraw.
TEST_F(PageRenderRun, ThePrinterBranchAndHeaderFooterPrint) {
    StandardPicture(6);
    if (HasFatalFailure()) return;
    // A print set told apart from the screen set.
    for (auto& group : PartsColor[1])
        for (Color& c : group) c ^= 0x010101;
    // The printer's page must not follow the preview's zoom. If it did, the extents below would be
    // twice what the screen's at zoom 1 lead to.
    PreviewZoom = 2;
    RecordingPageTarget printed(kA4W, kA4H, 2);
    PagePictureDraw(printed, 0, 0, "", kPageSlot);
    // The same page on screen at zoom 1 in the print colours: the printer's pixels are 2 twips.
    PreviewZoom = 1;
    ColorKeysSet(1);
    RecordingPageTarget screen(kA4W, kA4H, 15);
    PagePictureDraw(screen, 1, 0, "", kPageSlot);
    EXPECT_EQ(printed.clears, 0);
    ASSERT_FALSE(printed.PartCalls().empty());
    ASSERT_FALSE(screen.PartCalls().empty());
    // The same course, 7.5 times as many pixels each way (the column fills draw one line per
    // column, so the calls themselves differ), in the same colours.
    auto extent = [](const RecordingPageTarget& t) {
        double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
        std::set<Color> colours;
        for (const auto& c : t.PartCalls()) {
            x0 = std::min({x0, c.x1, c.x2});
            x1 = std::max({x1, c.x1, c.x2});
            y0 = std::min({y0, c.y1, c.y2});
            y1 = std::max({y1, c.y1, c.y2});
            colours.insert(c.color);
        }
        return std::tuple{x0, y0, x1, y1, colours};
    };
    const auto [px0, py0, px1, py1, pColours] = extent(printed);
    const auto [sx0, sy0, sx1, sy1, sColours] = extent(screen);
    // 15 twips against 2 makes the factor 7.5. The allowance of 8 printer pixels is about one
    // screen pixel, the most that rounding on the screen should cost.
    EXPECT_NEAR(px0, sx0 * 7.5, 8);
    EXPECT_NEAR(py0, sy0 * 7.5, 8);
    EXPECT_NEAR(px1, sx1 * 7.5, 8);
    EXPECT_NEAR(py1, sy1 * 7.5, 8);
    EXPECT_EQ(pColours, sColours);
    // Screen colours while "Color1" is pressed.
    ColorKeysSet(0);
    RecordingPageTarget screenColours(kA4W, kA4H, 15);
    PagePictureDraw(screenColours, 1, 0, "", kPageSlot);
    bool differs = false;
    // The two renders differ only in the colour keys, so their calls match one to one and can be
    // compared by index.
    for (size_t i = 0; i < screen.PartCalls().size(); ++i)
        differs = differs || screen.PartCalls()[i].color != screenColours.PartCalls()[i].color;
    EXPECT_TRUE(differs) << "the two colour sets differ";

    // HeaderFooterPrint, for the active sheet: the header's top edge on the header line, the
    // footer's lower edge on the footer line, the sheet's print scale and the caption's name.
    Sheet& sheet = Sheets[0];
    SheetNo = 0;
    sheet.PaperSize = 8;
    sheet.PrintOutScale = 1;
    sheet.BlankHeader = 10;
    sheet.BlankFooter = 12;
    // The course's name is the part of the caption inside the brackets, without the spaces around
    // it.
    sheet.Caption = "ｺｰｽ名 [ 印刷 ]";
    // A paper other than the sheet's, so that the last check can tell whether it was put back.
    Printer().SetPaperSize(5);
    RecordingPageTarget printer(kA3W, kA3H, 2);
    const std::string tmpl = "\\{F{IPAGothic}\\{S{10}\\{B{0}\\{I{0}\\{C";
    HeaderFooterPrint(tmpl, "H_Center", printer);
    HeaderFooterPrint(tmpl, "F_Left", printer);
    ASSERT_EQ(printer.texts.size(), 2u);
    EXPECT_EQ(printer.texts[0].text, " 印刷");
    EXPECT_DOUBLE_EQ(printer.texts[0].y, std::nearbyint(10 * 57.6));
    // 23811 - 691.2 - 200 = 22919.8: the line less the text's height, unrounded as for the other
    // left places.
    EXPECT_DOUBLE_EQ(printer.texts[1].y, kA3H - 12 * 57.6 - 200);
    EXPECT_EQ(Printer().PaperSize(), 5) << "the printer's paper is put back";
}

TEST_F(PageRenderRun, APagePrintedOnThePrinterObject) {
    StandardPicture(1);
    if (HasFatalFailure()) return;
    Sheet& slot = Sheets[kPageSlot];
    slot.HeaderNumber = 18;
    slot.FooterNumber = 17;
    const std::string pdf = FilePath("page.pdf");
    // The printer object is shared, so the output file is set back to empty at the end of the
    // test.
    Printer().SetOutputFile(pdf);
    {
        // The block ends the surface and its target before EndDoc closes the document; the file is
        // read only after that.
        PrinterPageSurface surface(Printer());
        ASSERT_TRUE(surface.Ready());
        PrinterPageTarget page(surface);
        EXPECT_EQ(page.WidthTwips(), kA4W);
        EXPECT_EQ(page.TwipsPerPixelX(), 2);
        surface.FontName = "IPAGothic";
        surface.FontSize = 12;
        EXPECT_GT(page.TextWidth("ｺｰｽ"), 0);
        EXPECT_GT(page.TextHeight("ｺｰｽ"), 0);
        PagePictureDraw(page, 0, 0, "", kPageSlot);
        // HeaderFooterPrint works from the active sheet and not from the page slot, so sheet 0 has
        // to be the current one.
        SheetNo = 0;
        HeaderFooterPrint("\\{F{IPAGothic}\\{S{10}\\{B{0}\\{I{0}\\{C", "H_Center", page);
        EXPECT_EQ(surface.FontName, "IPAGothic") << "the printer's font comes back";
    }
    EXPECT_TRUE(Printer().EndDoc());
    const auto bytes = ReadFileBytes(pdf);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 4), "%PDF");
    Printer().SetOutputFile("");
}

// Writes four pictures, each circuit on both papers, under names such as
// page_oval_a4_portrait.png. The only check on their content is that some of the course is there;
// the rest is for the eye.
TEST_F(PageRenderRun, StandardLayoutsOnA4PortraitAndA3LandscapeForAPerson) {
    std::filesystem::create_directories(korvan_test::OutputDir());
    struct Page {
        const char* name;
        int paper, orientation, header, footer, h, v;
        float printScale;
    };
    const Page pages[] = {{"a4_portrait", 9, 1, 17, 21, 1, 0, 0.6f}, {"a3_landscape", 8, 2, 15, 19, 1, 1, 1.0f}};
    for (int circuit : {1, 6}) {
        for (const Page& p : pages) {
            // Each round makes a new picture, so the history is emptied to start them alike.
            PictureHistoryModel().Clear();
            StandardPicture(circuit);
            if (HasFatalFailure()) return;
            // The settings follow StandardPicture, because making the picture is what fills the
            // page slot with the course.
            Sheet& slot = Sheets[kPageSlot];
            slot.PaperSize = p.paper;
            slot.PrinterOrientation = p.orientation;
            slot.HeaderNumber = p.header;
            slot.FooterNumber = p.footer;
            slot.PrintOutHPosition = p.h;
            slot.PrintOutVPosition = p.v;
            PrintScale = p.printScale;
            PreviewZoom = 1;
            PictureWindow().MarginBoxesVisible = true;
            // The A3 pages show the print colours and the A4 pages the screen colours, so both
            // sets can be looked at.
            ColorKeysSet(p.paper == 8 ? 1 : 0);
            PaperViewSize();
            PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot);
            const std::string file = korvan_test::OutputDir() + "/page_" + (circuit == 1 ? "oval_" : "jr_") + p.name + ".png";
            EXPECT_TRUE(PagePicture().ToImage().save(QString::fromStdString(file))) << file;
            // White paper, black text and the guides' colour are left out, so that none of them
            // can pass for the course.
            EXPECT_TRUE(AnyOf(PagePicture(), 0, 0, PagePicture().PixelWidth() - 1, PagePicture().PixelHeight() - 1,
                              [](Color c) { return c != 0xFFFFFF && c != 0 && c != 0x800000; }))
                << "the course is on the page";
        }
    }
}

}  // namespace
