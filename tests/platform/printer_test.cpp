// The printer object with no physical printer: paper sizes by their Windows numbers, the user
// size, orientation, quality, refusals, fonts, and a document that is printed into a PDF file
// or aborted.
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/printer.h"

namespace {

// GoogleTest builds a new fixture for each test, so the papers, refusals and document counts set
// in one test cannot reach the next.
class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { printer.Reset(); }
    PrinterObject printer;
};

struct PaperCase {
    int number;
    const char* name;
    int width, height;   // portrait twips
};

// Twips are 1440 to the inch: Letter is 8.5 x 11 inches, so 8.5 * 1440 = 12240 and 11 * 1440 =
// 15840.
TEST_F(PrinterTest, PageTwipsOfNamedPapersInBothOrientations) {
    const PaperCase cases[] = {
        {9, "A4", 11906, 16838},
        {1, "Letter", 12240, 15840},
        {8, "A3", 16838, 23811},
    };
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(printer.SetPaperSize(c.number));
        // Portrait is set on each pass because the pass before ended in landscape, which would
        // swap the expected sides.
        ASSERT_TRUE(printer.SetOrientation(vbPRORPortrait));
        EXPECT_EQ(printer.PaperSize(), c.number);
        EXPECT_EQ(printer.Width(), c.width);
        EXPECT_EQ(printer.Height(), c.height);
        ASSERT_TRUE(printer.SetOrientation(vbPRORLandscape));
        EXPECT_EQ(printer.Width(), c.height);
        EXPECT_EQ(printer.Height(), c.width);
    }
}

TEST_F(PrinterTest, EveryPaperNumberOneToFortyOneNamesAPaper) {
    for (int n = 1; n <= 41; ++n) {
        SCOPED_TRACE(n);
        int w = 0, h = 0;
        EXPECT_TRUE(PaperTwips(n, w, h));
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        EXPECT_TRUE(printer.SetPaperSize(n));
        // PaperTwips can be compared directly with the printer's width because nothing in this
        // loop turns the page out of portrait.
        EXPECT_EQ(printer.Width(), w);
    }
    // The refused numbers lie just outside both ends of the range and further up; 257 would pass
    // as paper 1 if it were cut to eight bits.
    for (int n : {0, -1, 42, 255, 257}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(printer.SetPaperSize(n));
        EXPECT_EQ(printer.PaperSize(), 41);   // a refused number leaves the last paper
    }
}

TEST_F(PrinterTest, UserSizeIsWidthAndLengthInTwipsAndTurnsWithTheOrientation) {
    // 210 x 297 mm at 57.6 twips a millimetre.
    ASSERT_TRUE(printer.SetPaperSize(vbPRPSUser));
    // The casts drop the fraction: 210 * 57.6 is 12096, and 297 * 57.6 = 17107.2 becomes 17107.
    ASSERT_TRUE(printer.SetWidth(int(210 * 57.6)));
    ASSERT_TRUE(printer.SetHeight(int(297 * 57.6)));
    EXPECT_EQ(printer.PaperSize(), vbPRPSUser);
    EXPECT_EQ(printer.Width(), 12096);
    EXPECT_EQ(printer.Height(), 17107);
    ASSERT_TRUE(printer.SetOrientation(vbPRORLandscape));
    EXPECT_EQ(printer.Width(), 17107);
    EXPECT_EQ(printer.Height(), 12096);
    // Zero and negative lengths are refused without disturbing the size already held, so the
    // landscape width is still 17107 afterwards.
    EXPECT_FALSE(printer.SetWidth(0));
    EXPECT_FALSE(printer.SetHeight(-5));
    EXPECT_EQ(printer.Width(), 17107);
}

TEST_F(PrinterTest, OrientationAndQualityTakeOnlyTheirValues) {
    EXPECT_FALSE(printer.SetOrientation(0));
    EXPECT_FALSE(printer.SetOrientation(3));
    EXPECT_EQ(printer.Orientation(), vbPRORPortrait);
    for (int q = -1; q >= -4; --q) {
        EXPECT_TRUE(printer.SetPrintQuality(q));
        EXPECT_EQ(printer.PrintQuality(), q);
    }
    // A positive number such as 300 is refused too; the quality stays at -4, the last one the loop
    // set.
    for (int q : {0, -5, 300}) EXPECT_FALSE(printer.SetPrintQuality(q)) << q;
    EXPECT_EQ(printer.PrintQuality(), -4);
    // Two twips per pixel is 1440 / 720 dots per inch, and it holds here with the quality at -4.
    EXPECT_EQ(printer.TwipsPerPixelX(), 2);
    EXPECT_EQ(printer.TwipsPerPixelY(), 2);
}

TEST_F(PrinterTest, ARefusingPrinterRefusesWhatItIsToldAndNothingElse) {
    // Both papers are ordinary numbers that the printer otherwise accepts, so only this list can
    // be the reason for the refusal.
    printer.RefusedPaperSizes = {5, 8};
    printer.RefusedQualities = {-2};
    ASSERT_TRUE(printer.SetPaperSize(9));
    EXPECT_FALSE(printer.SetPaperSize(8));
    EXPECT_FALSE(printer.SetPaperSize(5));
    EXPECT_TRUE(printer.SetPaperSize(1));
    EXPECT_EQ(printer.PaperSize(), 1);
    EXPECT_FALSE(printer.SetPrintQuality(-2));
    EXPECT_TRUE(printer.SetPrintQuality(-3));
    EXPECT_EQ(printer.PrintQuality(), -3);

    // One flag closes all three ways to a user size. The paper must still be 1 afterwards: a
    // refused width or height may not switch it to the user size.
    printer.RefuseUserSize = true;
    EXPECT_FALSE(printer.SetPaperSize(vbPRPSUser));
    EXPECT_FALSE(printer.SetWidth(12096));
    EXPECT_FALSE(printer.SetHeight(17107));
    EXPECT_EQ(printer.PaperSize(), 1);
    printer.RefuseOrientation = true;
    EXPECT_FALSE(printer.SetOrientation(vbPRORLandscape));
    EXPECT_EQ(printer.Orientation(), vbPRORPortrait);
}

TEST_F(PrinterTest, FontListHoldsTheCurrentJapaneseGothic) {
    EXPECT_EQ(printer.FontName, "IPAGothic");
    EXPECT_EQ(printer.FontSize, 12);
    ASSERT_GT(printer.FontCount(), 0);
    bool found = false;
    for (int i = 0; i < printer.FontCount(); ++i) found = found || printer.Fonts(i) == printer.FontName;
    EXPECT_TRUE(found);
    // An index just below or just past the list gives an empty name, so callers can probe without
    // a range check.
    EXPECT_EQ(printer.Fonts(-1), "");
    EXPECT_EQ(printer.Fonts(printer.FontCount()), "");
}

TEST_F(PrinterTest, AnEndedDocumentLeavesItsFileAndAnAbortedOneNone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    printer.SetOutputFile(path.toStdString());
    ASSERT_TRUE(printer.SetPaperSize(9));
    EXPECT_FALSE(printer.EndDoc());   // nothing begun

    // Asking for the painter is what begins the document, so the output file and paper are set
    // before this call.
    QPainter* p = printer.Painter();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(printer.DocumentOpen());
    // 720 dots per inch over the whole A4 sheet, margins none (Qt lays the paper out in whole
    // points, a few pixels off the millimetres).
    EXPECT_NEAR(p->device()->width(), 11906 / 2, 4);
    // At two twips per pixel the A4 height is 16838 / 2 = 8419 pixels, give or take 4.
    EXPECT_NEAR(p->device()->height(), 16838 / 2, 4);
    p->drawLine(0, 0, 100, 100);
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_GT(QFileInfo(path).size(), 0);
    EXPECT_EQ(printer.DocumentsEnded, 1);

    // The finished file is removed first, so that the existence check after KillDoc speaks of the
    // second document alone.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(printer.SetOrientation(vbPRORLandscape));
    // The painter is fetched again for the new document, whose page takes the landscape
    // orientation set just before.
    p = printer.Painter();
    ASSERT_NE(p, nullptr);
    EXPECT_GT(p->device()->width(), p->device()->height());
    p->drawLine(0, 0, 100, 100);
    printer.KillDoc();
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(printer.DocumentsAborted, 1);
}

TEST_F(PrinterTest, NoDocumentBeginsWithoutAWritableFile) {
    printer.SetOutputFile("");
    EXPECT_EQ(printer.Painter(), nullptr);
    // A missing folder is not created for the output: the caller gets a null painter and no
    // document is left open.
    printer.SetOutputFile("/nonexistent-folder/x/page.pdf");
    EXPECT_EQ(printer.Painter(), nullptr);
    EXPECT_FALSE(printer.DocumentOpen());
}

}  // namespace
