// The widgets of the palette bar and the parts-count bar follow the palette's state and hand
// the mouse to its handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <memory>

#include "platform/picture_view.h"
#include "ui/palette_bar.h"
#include "palette_fixture.h"

using namespace palette_test;

namespace {

// Delivers one mouse event straight to the widget. sendEvent is synchronous, so the handlers have
// run by the time this returns and the palette can be checked on the next line. button is the one
// that caused the event and held is the set still down after it, so a plain move passes NoButton
// for both.
void Send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(3, 3);
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The release names the left button as its cause but no longer lists it as held, which is how Qt
// reports a real release.
void LeftClick(QWidget* w) {
    Send(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

// The member order matters: bars is built from the two areas, so they have to be declared first.
// The destructor body runs before the members are destroyed, so Changed is cleared while the
// widgets still exist. Left set, it could call into deleted widgets when a later test changes the
// palette.
struct Bars {
    std::unique_ptr<QWidget> jointArea = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> countArea = std::make_unique<QWidget>();
    PaletteBars bars = PaletteBarsAttach(jointArea.get(), countArea.get());
    ~Bars() { Palette().Changed = nullptr; }
};

}  // namespace

TEST_F(PaletteTest, PaletteBarShowsTheButtonsOfThePalette) {
    Fresh(1);
    Bars b;
    ButtonSizeLayout();
    PaletteBar* bar = b.bars.joint;
    // Palette sizes are in twips and widget sizes in pixels, 15 twips to a pixel: 4905 / 15 = 327
    // wide and 390 / 15 = 26 high.
    EXPECT_EQ(bar->width(), 4905 / 15);
    EXPECT_EQ(bar->height(), 390 / 15);
    EXPECT_EQ(b.jointArea->width(), 4905 / 15);
    EXPECT_EQ(bar->pnlReMove->geometry(), QRect(11, 2, 24, 24));
    for (int i = 0; i < kPaletteSlots; ++i) {
        PalettePanel* panel = bar->pnlPartsButton[static_cast<size_t>(i)];
        // Button 1, for example, starts at (585 + 360) / 15 = 63 pixels, 24 after button 0 at 39.
        EXPECT_EQ(panel->geometry(), QRect((585 + 360 * i) / 15, 2, 24, 24)) << i;
        // An empty course on circuit 1 fills six buttons; once a straight is laid, nine are
        // filled.
        EXPECT_EQ(panel->isVisibleTo(bar), i < 6) << i;
        EXPECT_EQ(bar->pnlParts[static_cast<size_t>(i)]->Picture(), &Palette().pnlParts[static_cast<size_t>(i)]);
        EXPECT_EQ(bar->pnlParts[static_cast<size_t>(i)]->geometry(), QRect(2, 2, 20, 20));
    }
    // A click on a button's picture lays its part; the buttons follow the new palette.
    LeftClick(bar->pnlParts[0]);
    EXPECT_EQ(Codes(), (std::vector<int>{110}));
    for (int i = 0; i < kPaletteSlots; ++i) EXPECT_EQ(bar->pnlPartsButton[static_cast<size_t>(i)]->isVisibleTo(bar), i < 9) << i;
    // A click on the panel's edge as well.
    LeftClick(bar->pnlPartsButton[0]);
    EXPECT_EQ(Codes(), (std::vector<int>{110, 110}));
    // The remove button.
    LeftClick(bar->pctRemove);
    EXPECT_EQ(Codes(), (std::vector<int>{110}));
    LeftClick(bar->pnlReMove);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(PaletteTest, PaletteBarLooksFollowTheMouse) {
    Fresh(6);
    Bars b;
    PaletteBar* bar = b.bars.joint;
    Send(bar->pnlParts[1], QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bar->pnlPartsButton[1]->Bevel(), kBevelRaised);
    // No release follows, so the inset look has to be cleared by the move over the remove button
    // alone.
    Send(bar->pnlParts[1], QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(bar->pnlPartsButton[1]->Bevel(), kBevelInset);
    Send(bar->pnlReMove, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bar->pnlPartsButton[1]->Bevel(), kBevelFlat);
    EXPECT_EQ(bar->pnlReMove->Bevel(), kBevelRaised);
    Send(bar, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bar->pnlReMove->Bevel(), kBevelFlat);
    // With no sheet open the remove button is disabled and the buttons hidden.
    Active().SheetUsed = false;
    // SheetUsed is only a flag; this call carries its new value to the palette and so to the
    // widgets.
    SheetPanelCheck();
    EXPECT_FALSE(bar->pnlReMove->isEnabled());
    for (auto* panel : bar->pnlPartsButton) EXPECT_FALSE(panel->isVisibleTo(bar));
}

TEST_F(PaletteTest, PartsCountBarShowsTheRowsAndScrolls) {
    Fresh(6);
    Bars b;
    PartsCountBar* bar = b.bars.count;
    PartsButtonSize = 600;
    Palette().PartsCountHeight = 6000;
    ButtonSizeLayout();
    for (int r = 0; r < kPartsListRows; ++r) {
        // Circuit 6 hides row 3 but closes no gap: the geometry is checked for hidden rows too,
        // with row r at 30 + 690 * r twips.
        const bool shown = r < 6 && r != 3;
        EXPECT_EQ(bar->pctPartsList[static_cast<size_t>(r)]->isVisibleTo(bar), shown) << r;
        EXPECT_EQ(bar->pctPartsListText[static_cast<size_t>(r)]->isVisibleTo(bar), shown) << r;
        EXPECT_EQ(bar->pctPartsList[static_cast<size_t>(r)]->geometry(), QRect(2, (30 + 690 * r) / 15, 44, 44)) << r;
        EXPECT_EQ(bar->pctPartsListText[static_cast<size_t>(r)]->geometry().left(), 720 / 15) << r;
    }
    EXPECT_FALSE(bar->vsPartsList->isVisibleTo(bar));
    // A shorter bar: the scroll bar shows and moves the rows.
    b.countArea->resize(200, 3000 / 15);
    b.countArea->show();
    // Qt holds back the resize event of a hidden widget until it is shown, so the area is shown
    // and pending events are run before the bar's height is read.
    QApplication::processEvents();
    // An ASSERT, because the scroll figures below hold only for a bar of exactly 3000 twips.
    ASSERT_EQ(bar->height(), 3000 / 15);
    EXPECT_EQ(Palette().PartsCountHeight, 3000);
    EXPECT_TRUE(bar->vsPartsList->isVisibleTo(bar));
    // Six rows need 30 + 6 * 690 = 4170 twips. The missing 1170 give 1170 / 720 = 1 in whole
    // numbers, plus 1, so the maximum is 2.
    EXPECT_EQ(bar->vsPartsList->maximum(), (4170 - 3000) / 720 + 1);
    bar->vsPartsList->setValue(1);
    EXPECT_EQ(Palette().vsPartsList.Value, 1);
    // One step scrolls by one row: row 1 goes from 720 to 30 twips, which is 2 pixels.
    EXPECT_EQ(bar->pctPartsList[1]->geometry().top(), 2);
    // The text rows are as wide as their widest count needs, 720 twips at least.
    const int textWidth = Palette().pctPartsListTextPlace[0].Width;
    EXPECT_GE(textWidth, 720);
    EXPECT_EQ(b.countArea->minimumWidth(), (660 + textWidth + 285 + 120) / 15);
}
