// The page setup's header and footer previews, as pixels.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "page_form_fixture.h"
#include "picture/header_footer_template.h"
#include "platform/date_time.h"

namespace korvan_test {
namespace {

using HeaderFooterPreview = PageFormTest;

// The rows and columns of a preview's white page that hold text: every pixel inside the page's
// edge lines that is not white.
struct Ink {
    // The edges start outside any picture, so the first ink pixel sets all four. With count 0 they
    // mean nothing, and a test that reads them has to check the count first.
    int count = 0;
    int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
};
// Scans inside the page's edge lines, turning drawing units into pixels at 15 a pixel. Columns run
// from 150 / 15 + 1 = 11 to 6135 / 15 - 1 = 408. A header starts at row 11 and runs to the
// picture's last row; a footer starts at row 0 and ends at 810 / 15 - 1 = 53.
Ink InkOf(const QImage& image, bool header = true) {
    Ink ink;
    const int left = 150 / 15 + 1, right = 6135 / 15 - 1;
    const int top = header ? 150 / 15 + 1 : 0;
    const int bottom = header ? image.height() - 1 : 810 / 15 - 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // The mask drops the alpha byte, so white counts as white whatever its alpha.
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            ++ink.count;
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

// Texts with this prefix bring their own font, so the default font settings play no part in how
// they are drawn.
const std::string kPrefix = TemplateFontPrefix({"IPAPGothic", 14, false, false});

TEST_F(HeaderFooterPreview, EmptyPagesAndNumberZeroDrawNoText) {
    Sheets[0].HeaderNumber = 0;
    Sheets[0].FooterNumber = 0;
    Run(0, 0, [](PAGEFORM& f) {
        f.HeaderFooterPaint2cobListIndex();
        PictureBox& h = f.HeaderPicture();
        PictureBox& ft = f.FooterPicture();
        EXPECT_EQ(InkOf(h.ToImage()).count, 0);
        EXPECT_EQ(InkOf(ft.ToImage(), false).count, 0);
        // Grey ground, black shadow, white page with its top, left and right edges.
        EXPECT_EQ(h.Point(60, 60), 0xC0C0C0u);
        // The edges at 150 and 6135 and the shadow at 6150 are black, so InkOf has to stay one
        // pixel inside them or it would count them as text.
        EXPECT_EQ(h.Point(3000, 150), 0u);
        EXPECT_EQ(h.Point(150, 600), 0u);
        EXPECT_EQ(h.Point(6135, 600), 0u);
        EXPECT_EQ(h.Point(6150, 600), 0u);
        EXPECT_EQ(h.Point(3000, 600), 0xFFFFFFu);
        // The footer page is open at the top and has its bottom edge at 810, the mirror of the
        // header page.
        EXPECT_EQ(ft.Point(3000, 810), 0u);
        EXPECT_EQ(ft.Point(3000, 900), 0xC0C0C0u);
        EXPECT_EQ(ft.Point(3000, 400), 0xFFFFFFu);
        f.cmdCancel->click();
    });
}

TEST_F(HeaderFooterPreview, OpeningShowsTheStoredUserTextsAndNumberOneShowsTheWorkingCopies) {
    Sheet& s = Sheets[0];
    s.HeaderNumber = 1;
    s.HeaderRight = kPrefix + "stored right";
    s.FooterNumber = 1;
    Run(0, 0, [&](PAGEFORM& f) {
        // Lets pending events run, so that the picture is the one the form makes on opening,
        // without a repaint asked for by the test.
        Events();
        EXPECT_GT(InkOf(f.HeaderPicture().ToImage()).count, 0);
        // Number 1 with three empty user texts draws nothing.
        EXPECT_EQ(InkOf(f.FooterPicture().ToImage(), false).count, 0);
        // The working copies, whatever the stored templates say.
        s.HeaderRightTemp.clear();
        s.FooterLeftTemp = kPrefix + "copy";
        // HeaderRight still holds "stored right", so an empty header here means that the paint
        // reads the working copies alone.
        f.HeaderFooterPaint2cobListIndex();
        EXPECT_EQ(InkOf(f.HeaderPicture().ToImage()).count, 0);
        EXPECT_GT(InkOf(f.FooterPicture().ToImage(), false).count, 0);
        f.cmdCancel->click();
    });
}

TEST_F(HeaderFooterPreview, RepaintsGiveTheSamePictureAlsoWithoutASizeCode) {
    Sheet& s = Sheets[0];
    s.HeaderNumber = 1;
    // Such a text sets no size of its own. A size left behind by the centre text of the last paint
    // would change how it looks on the next one.
    s.HeaderLeft = "plain words";          // no font code at all
    s.HeaderCenter = kPrefix + "centre";
    s.FooterNumber = 16;
    // The footer shows the time: a fixed clock keeps a second from passing between repaints.
    SetClockForTests(46382.5);
    Run(0, 0, [](PAGEFORM& f) {
        f.HeaderFooterPaint2cobListIndex();
        const QImage h = f.HeaderPicture().ToImage();
        const QImage ft = f.FooterPicture().ToImage();
        EXPECT_GT(InkOf(h).count, 0);
        EXPECT_GT(InkOf(ft, false).count, 0);
        // Several repaints, so that a drift from one to the next has a chance to show.
        for (int k = 0; k < 3; ++k) f.HeaderFooterPaint2cobListIndex();
        EXPECT_EQ(f.HeaderPicture().ToImage(), h);
        EXPECT_EQ(f.FooterPicture().ToImage(), ft);
        f.cmdCancel->click();
    });
    // The clock setting outlives the test, so it is put back before the next one runs.
    SetClockForTests(0);
}

TEST_F(HeaderFooterPreview, ADateCodeInTheMiddleGivesTheTextABlankAndTheLongDate) {
    SetClockForTests(46382.5);   // 2026-12-26 noon
    const std::string date = LongDateText(46382.5);
    Run(0, 0, [&](PAGEFORM& f) {
        // Each text is drawn on a freshly painted page; otherwise the second would lie on top of
        // the first and the pictures could not be compared.
        f.pctHeaderPaint();
        // The place is a text: H or F for the band, then the position in it.
        f.HeaderFooterTextShow(kPrefix + "ab\\{D", "H_Left", f.HeaderPicture());
        const QImage coded = f.HeaderPicture().ToImage();
        f.pctHeaderPaint();
        // The same result written out by hand: "ab\{D" must look like "ab", a blank and the date,
        // pixel for pixel.
        f.HeaderFooterTextShow(kPrefix + "ab " + date, "H_Left", f.HeaderPicture());
        EXPECT_EQ(f.HeaderPicture().ToImage(), coded);
        // An unknown place draws nothing.
        f.pctHeaderPaint();
        f.HeaderFooterTextShow(kPrefix + "ab", "H_Middle", f.HeaderPicture());
        EXPECT_EQ(InkOf(f.HeaderPicture().ToImage()).count, 0);
        f.cmdCancel->click();
    });
    SetClockForTests(0);
}

TEST_F(HeaderFooterPreview, TextsStandOnTheirLinesAndATallHeaderMovesUp) {
    Sheets[0].PrinterOrientation = 1;   // A4 portrait: r = 5985 / 11906
    Run(0, 0, [](PAGEFORM& f) {
        // The page is 5985 units wide on screen (6135 - 150), whatever the paper. For A4 portrait
        // that gives r of about 0.5027.
        const double r = 5985.0 / 11906.0;
        // About 434 units. The header line below lies at about 150 + 434 = 584.
        const double left = 15 * 57.6 * r;
        const double headerLine = 150 + 15 * 57.6 * r;
        f.pctHeaderPaint();
        f.HeaderFooterTextShow(kPrefix + "Hg", "H_Left", f.HeaderPicture());
        Ink ink = InkOf(f.HeaderPicture().ToImage());
        ASSERT_GT(ink.count, 0);
        // Ink is measured in pixels and turned back into units. One pixel is allowed on the near
        // side for rounding, and 60 units on the far side, since a glyph need not begin right at
        // its origin.
        EXPECT_GE(ink.left * 15, left - 15);
        EXPECT_LE(ink.left * 15, left + 60);
        EXPECT_GE(ink.top * 15, headerLine - 15);
        // A right text ends on the right margin.
        f.pctHeaderPaint();
        f.HeaderFooterTextShow(kPrefix + "Hg", "H_Right", f.HeaderPicture());
        ink = InkOf(f.HeaderPicture().ToImage());
        EXPECT_LE(ink.right * 15, 5985 - left + 15);
        // With the line above this puts the last ink between about 5461 and 5566 units.
        EXPECT_GE(ink.right * 15, 5985 - left - 90);
        // A text too tall for the box starts at 300.
        f.pctHeaderPaint();
        f.HeaderFooterTextShow(TemplateFontPrefix({"IPAPGothic", 80, false, false}) + "Hg", "H_Left",
                               f.HeaderPicture());
        ink = InkOf(f.HeaderPicture().ToImage());
        ASSERT_GT(ink.count, 0);
        EXPECT_GE(ink.top * 15, 300);
        // Together with the check above, the tall text begins between 300 and about 569, above the
        // line that the small text kept to.
        EXPECT_LT(ink.top * 15, headerLine - 15);
        // A footer text's bottom stands on the footer line.
        f.pctFooterPaint();
        f.HeaderFooterTextShow(kPrefix + "Hg", "F_Center", f.FooterPicture());
        ink = InkOf(f.FooterPicture().ToImage(), false);
        ASSERT_GT(ink.count, 0);
        // The footer line is measured up from the page's bottom edge: 810 - 434 + 15, so no ink
        // below about 391.
        EXPECT_LE(ink.bottom * 15, 810 - 15 * 57.6 * r + 15);
        f.cmdCancel->click();
    });
}

TEST_F(HeaderFooterPreview, TheScaleComesFromTheChosenPaperAndOrientationAndLeavesThePrinterAlone) {
    Sheets[0].HeaderNumber = 2;
    // Gives the printer a size that matches neither A3 setting used below, so a preview that set
    // the printer's paper to measure it would be noticed at the end.
    Printer().SetPaperSize(vbPRPSUser);
    Printer().SetWidth(5000);
    Printer().SetHeight(7000);
    Run(0, 0, [](PAGEFORM& f) {
        f.optPage[0]->setChecked(true);
        f.cobPaperSize->setCurrentIndex(7);   // A3
        f.HeaderFooterPaint2cobListIndex();
        const QImage a3 = f.HeaderPicture().ToImage();
        f.optPage[1]->setChecked(true);
        f.HeaderFooterPaint2cobListIndex();
        const QImage a3Landscape = f.HeaderPicture().ToImage();
        EXPECT_NE(a3, a3Landscape);
        // The page keeps its width on screen, so wider paper means a smaller scale. A margin of
        // 864 units comes to about 307 on A3 portrait (16838 wide) and about 217 in landscape
        // (23811), which moves the text to the left.
        EXPECT_GT(InkOf(a3).left, InkOf(a3Landscape).left);
        f.optPage[0]->setChecked(true);
        f.HeaderFooterPaint2cobListIndex();
        // Back in portrait the picture must be identical, so nothing of the landscape scale may
        // remain.
        EXPECT_EQ(f.HeaderPicture().ToImage(), a3);
        f.cmdCancel->click();
    });
    EXPECT_EQ(Printer().PaperSize(), vbPRPSUser);
    EXPECT_EQ(Printer().Width(), 5000);
    EXPECT_EQ(Printer().Height(), 7000);
}

TEST_F(HeaderFooterPreview, AUserSizeIsMeasuredFromTheStoredWidthUntilOk) {
    Sheet& s = Sheets[0];
    s.PaperSize = 256;
    s.PaperWidth = 100;
    s.PaperHeight = 100;
    s.PrinterOrientation = 1;
    s.HeaderNumber = 8;
    s.CourseTitle = "Oval";
    Run(0, 0, [](PAGEFORM& f) {
        f.HeaderFooterPaint2cobListIndex();
        const QImage stored = f.HeaderPicture().ToImage();
        f.txtWidth->setText("400");
        f.HeaderFooterPaint2cobListIndex();
        // The typed 400 is not used yet: the scale still comes from the stored 100, and the
        // picture stays the same.
        EXPECT_EQ(f.HeaderPicture().ToImage(), stored);
        f.cmdOK->click();
    });
    EXPECT_EQ(s.PaperWidth, 400);
    // Opened again, the form starts from the stored 400 and must still draw its header.
    Run(0, 0, [](PAGEFORM& f) {
        f.HeaderFooterPaint2cobListIndex();
        EXPECT_GT(InkOf(f.HeaderPicture().ToImage()).count, 0);
        f.cmdCancel->click();
    });
}

TEST_F(HeaderFooterPreview, PresetsAreBuiltAnewFromTheDefaultFontsAtEveryRepaint) {
    Sheets[0].HeaderNumber = 9;
    Sheets[0].CourseTitle = "Course";
    Run(0, 0, [](PAGEFORM& f) {
        f.HeaderFooterPaint2cobListIndex();
        const QImage before = f.HeaderPicture().ToImage();
        // The defaults change while the form is open. A preset built once on opening would keep
        // the old font.
        HeaderFontSize = 30;
        HeaderFontBold = "True";
        f.HeaderFooterPaint2cobListIndex();
        const Ink big = InkOf(f.HeaderPicture().ToImage());
        EXPECT_GT(big.count, InkOf(before).count);
        HeaderFontSize = 12;
        HeaderFontBold = "False";
        f.HeaderFooterPaint2cobListIndex();
        // The picture must equal the first one, so 12 and "False" have to be the values the test
        // began with. They also undo the change for what follows.
        EXPECT_EQ(f.HeaderPicture().ToImage(), before);
        f.cmdCancel->click();
    });
}

TEST_F(HeaderFooterPreview, PresetsShowInDefaultFontsThatCannotServe) {
    struct Case { const char* name; float size; };
    Sheets[0].HeaderNumber = 3;
    Sheets[0].FooterNumber = 12;
    Sheets[0].CourseMaker = "Maker";
    // An unknown name, a size of zero, and an empty name with a negative size: each must still
    // give visible text in both bands, not an empty preview.
    for (const Case& c : {Case{"No Such Face 123", 12}, Case{"IPAPGothic", 0}, Case{"", -4}}) {
        HeaderFontName = FooterFontName = c.name;
        HeaderFontSize = FooterFontSize = c.size;
        Run(0, 0, [&](PAGEFORM& f) {
            f.HeaderFooterPaint2cobListIndex();
            EXPECT_GT(InkOf(f.HeaderPicture().ToImage()).count, 0) << c.name << " " << c.size;
            EXPECT_GT(InkOf(f.FooterPicture().ToImage(), false).count, 0) << c.name << " " << c.size;
            f.cmdCancel->click();
        });
    }
}

}  // namespace
}  // namespace korvan_test
