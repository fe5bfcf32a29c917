// The parts-count bar in the real main window: it fills the left edge from the top dock to the
// status bar after every resize, and every row shows its whole text at every icon size.
#include <QStatusBar>

#include <algorithm>
#include <cmath>

#include <QToolBar>

#include "document/settings.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "ui/palette.h"
#include "view/parts_list.h"
#include "ui_fixture.h"

namespace korvan_test {
namespace {

// The ink of a picture (what is not its ground) cut to its bounding box; a null image when the
// picture holds no ink. ink.x() tells where it starts.
QImage Ink(const QImage& picture, QRect* box = nullptr) {
    const QRgb ground = picture.pixel(0, 0);
    QRect r;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != ground) r |= QRect(x, y, 1, 1);
    if (box) *box = r;
    return r.isNull() ? QImage() : picture.copy(r);
}

// The text as it reads in the rows' font, drawn on a picture wide enough for anything, at the
// same fraction of a pixel as in the row (startTwips), so that its edges shade alike.
QImage ReferenceInk(const std::string& text, int height, float startTwips) {
    PictureBox wide(400, height);
    wide.SetBackColor(kPartsListGround);
    wide.ScaleMode = vbTwips;
    wide.CurrentX = 20.0f * ScreenTwipsX + std::fmod(std::max(0.0f, startTwips), static_cast<float>(ScreenTwipsX));
    wide.CurrentY = (wide.ScaleHeight() - wide.TextHeight(text)) / 2;
    wide.Print(text);
    return Ink(wide.ToImage());
}

class PartsCountBarTest : public MainWindowTest {
protected:
    void TearDown() override {
        PartsButtonSize = 300;
        MainWindowTest::TearDown();
    }
};

TEST_F(PartsCountBarTest, EveryRowShowsItsWholeTextAtEveryIconSize) {
    NewSheet(6);
    struct Case { int used; const char* text; };
    const Case cases[] = {{10, "010/ X"}, {40, "040/ X"}, {100, "100/ X"}, {1000, "1000/ X"}, {1001, "1001/ X"}};
    for (const int size : {300, 450, 600}) {
        PartsButtonSize = size;
        ButtonSizeLayout();
        ProcessEvents();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(size) + " " + c.text);
            PartsUseCount[0] = c.used;   // straights; none owned on a new sheet
            PartsListShow();
            const QImage row = Korvan().pctPartsListText[0]->ToImage();
            QRect box;
            const QImage ink = Ink(row, &box);
            ASSERT_FALSE(ink.isNull());
            EXPECT_GT(box.left(), 0);                    // nothing cut at the left
            EXPECT_LT(box.right(), row.width() - 1);     // nor at the right
            EXPECT_GT(box.top(), 0);
            EXPECT_LT(box.bottom(), row.height() - 1);
            PictureBox& picture = *Korvan().pctPartsListText[0];
            const int scaleMode = picture.ScaleMode;
            picture.ScaleMode = vbTwips;
            const float start = picture.ScaleWidth() - picture.TextWidth(PartsListRowText(c.used, 0).placeText) - 60;
            picture.ScaleMode = scaleMode;
            EXPECT_TRUE(ink == ReferenceInk(c.text, row.height(), start)) << "the row does not read " << c.text;
        }
    }
    ASSERT_NE(Korvan().pctPartsListText[0]->ToImage().save(QString::fromStdString(OutputDir() + "/parts_row_1001.png")), false);
}

TEST_F(PartsCountBarTest, TheBarFillsTheLeftEdgeAfterEveryResize) {
    NewSheet(1);
    // From a small first layout to larger and smaller windows: the bar always reaches from the
    // top dock to the status bar and shows every row that fits.
    for (const QSize size : {QSize(640, 480), QSize(1000, 900), QSize(900, 360), QSize(1100, 760)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        k->resize(size);
        ProcessEvents(30);
        const QRect bar = k->pctPartsCount->geometry();
        EXPECT_EQ(bar.bottom() + 1, k->statusBar()->y());
        EXPECT_EQ(bar.top(), k->centralWidget()->y());
        QWidget* area = k->pctPartsCountArea;
        EXPECT_GE(area->height(), bar.height() - 12);
        EXPECT_NEAR(Palette().PartsCountHeight, area->height() * ScreenTwipsY, ScreenTwipsY);
        // Six Oval rows of 390 twips need 2370: the scroll bar only when they do not fit.
        EXPECT_EQ(Palette().vsPartsList.Visible, Palette().PartsCountHeight < 6 * 390 + 30);
    }
}

}  // namespace
}  // namespace korvan_test
