// The palette over the joint rules, its buttons and their looks, the remove button, the layout
// by icon size and the parts-count bar.
#include <gtest/gtest.h>

#include "rules/joint_rules.h"
#include "rules/measurement.h"
#include "palette_fixture.h"

using namespace palette_test;

namespace {

// What the joint rules admit after a head, in kind and direction order.
std::vector<int> Admitted(int head) {
    std::vector<int> out;
    // Kinds 2, 5 and 6 are tried in eight directions and the others in four, so kind 1 gives 11 to
    // 14 and kind 2 gives 21 to 28. The loop order is part of the result, since callers compare
    // whole vectors with the palette's button order.
    for (int k = 1; k <= 6; ++k)
        for (int d = 1; d <= ((k == 2 || k == 5 || k == 6) ? 8 : 4); ++d)
            if (JointCheck(head, k * 10 + d)) out.push_back(k * 10 + d);
    return out;
}

// Checks the rules that hold for the buttons after any PaletteShow: kind and direction are both
// set or both 0, only filled buttons are visible, an empty one has a picture of a single colour,
// and the filled ones stand together from button 0.
void ExpectSlotsConsistent() {
    for (int b = 0; b < kPaletteSlots; ++b) {
        const bool filled = PaletteKind[static_cast<size_t>(b)] != 0;
        EXPECT_EQ(Palette().pnlPartsButton[static_cast<size_t>(b)].Visible, filled) << "button " << b;
        EXPECT_EQ(filled, PaletteDirection[static_cast<size_t>(b)] != 0) << "button " << b;
        if (!filled) {
            EXPECT_TRUE(Blank(Palette().pnlParts[static_cast<size_t>(b)])) << "picture " << b;
        }
        // Looking at the left neighbour is enough: if each filled button has a filled one before
        // it, no gap can exist anywhere. Button 0 has no neighbour to look at.
        if (b > 0 && filled) {
            EXPECT_NE(PaletteKind[static_cast<size_t>(b - 1)], 0) << "gap before " << b;
        }
    }
}

}  // namespace

TEST_F(PaletteTest, EmptyCourseShowsOneButtonPerKindOfTheCircuit) {
    Fresh(1);
    // With -1 the palette follows the end of the chain. Here there is no part yet, so each kind
    // appears once, in direction 1; circuit 6 does not offer kind 4.
    PaletteShow(-1);
    EXPECT_EQ(PaletteShapes(), (std::vector<int>{11, 21, 31, 41, 51, 61}));
    ExpectSlotsConsistent();
    Fresh(6);
    PaletteShow(-1);
    EXPECT_EQ(PaletteShapes(), (std::vector<int>{11, 21, 31, 51, 61}));
    ExpectSlotsConsistent();
}

TEST_F(PaletteTest, PaletteHoldsExactlyWhatTheJointRulesAdmitAfterEveryPartCode) {
    for (int circuit : {1, 6}) {
        Fresh(circuit);
        for (int code : AllPartCodes()) {
            for (int tier : {0, 9}) {
                // The digits of a code are kind, direction and end: 220 splits into 2, 2 and 0.
                const int kind = code / 100, dir = code / 10 % 10, end = code % 10;
                Active().CourseParts = {};
                // The record is written directly into a cleared chain, so every code can be tried
                // as the only and last part, whether or not the palette would offer it on an empty
                // course.
                Active().CourseParts[0] = MakeRecord(circuit, kind, dir, end, tier, 0, 0);
                PaletteShow(-1);
                const int head = RecordHead(Active().CourseParts[0]);
                EXPECT_EQ(PaletteShapes(), Admitted(head)) << "after " << code;
                // The fixed count catches the case where the palette and the joint rules go wrong
                // in the same way, for instance when both come out empty.
                EXPECT_EQ(PaletteShapes().size(), circuit == 1 ? 9u : 8u) << "after " << code;
                ExpectSlotsConsistent();
            }
        }
    }
}

TEST_F(PaletteTest, PaletteFollowsThePartAtTheGivenIndex) {
    Fresh(1);
    Click(11);            // 110, leaves at 0
    Click(22);            // a curve, leaves at 315
    PaletteShow(0);
    EXPECT_EQ(PaletteShapes(), Admitted(RecordHead(Active().CourseParts[0])));
    PaletteShow(1);
    EXPECT_EQ(PaletteShapes(), Admitted(RecordHead(Active().CourseParts[1])));
    // Without this difference the two checks above would also pass for a palette that ignored its
    // index.
    EXPECT_NE(Admitted(RecordHead(Active().CourseParts[0])), Admitted(RecordHead(Active().CourseParts[1])));
    // An index past the chain (an insertion point from a longer course) offers nothing.
    PaletteShow(500);
    EXPECT_TRUE(PaletteShapes().empty());
    ExpectSlotsConsistent();
    // 500 points at an unused record, while 5000 lies far beyond the chain; both have to end in an
    // empty palette.
    PaletteShow(5000);
    EXPECT_TRUE(PaletteShapes().empty());
}

TEST_F(PaletteTest, PaletteClickAppendsOrInsertsWithOneUndoLevelAndTheChangedMark) {
    Fresh(1);
    Click(11);
    Click(11);
    Click(11);
    EXPECT_EQ(Codes(), (std::vector<int>{110, 110, 110}));
    // Each click saves one undo level, so three clicks give a depth of 3.
    EXPECT_EQ(Active().UndoDepth, 3);
    EXPECT_TRUE(Active().SheetChanged);
    // The palette follows the new last part.
    EXPECT_EQ(PaletteShapes(), Admitted(RecordHead(Active().CourseParts[2])));

    // Insert mode: after the insertion point, the rest turned to follow.
    Active().SheetChanged = false;
    SetMode("Insert");
    Active().InsertIndex = 0;
    // Click searches the buttons currently shown, so the palette has to be set to the insertion
    // point before the curve is looked up.
    PaletteShow(0);
    Click(22);
    // The curve goes in behind part 0, and the two straights after it change from direction 1 to
    // direction 3 to stay joined. The insertion point moves on to the new part, so a further
    // insertion would follow the curve.
    EXPECT_EQ(Codes(), (std::vector<int>{110, 220, 130, 130}));
    EXPECT_EQ(Active().InsertIndex, 1);
    EXPECT_EQ(Active().UndoDepth, 4);
    EXPECT_TRUE(Active().SheetChanged);
    // The insertion and the turning share one undo level: a single restore removes the curve and
    // gives the straights their old direction back.
    UndoRestore();
    EXPECT_EQ(Codes(), (std::vector<int>{110, 110, 110}));

    // A button that shows no part places nothing.
    SetMode("Normal");
    PaletteShow(-1);
    const int depth = Active().UndoDepth;
    // pnlPartsClick takes a button number, not a shape as Click does. Only buttons 0 to 8 are
    // filled after a straight on circuit 1, so 11 shows no part, and -1 and 12 are off either end
    // of the row.
    pnlPartsClick(11);
    pnlPartsClick(-1);
    pnlPartsClick(12);
    EXPECT_EQ(Codes().size(), 3u);
    EXPECT_EQ(Active().UndoDepth, depth);
}

TEST_F(PaletteTest, NoSheetOpenTheButtonsDoNothing) {
    Fresh(1);
    PaletteShow(-1);
    // SheetPanelCheck is deliberately not called, so button 0 still holds a part. The click can
    // only be stopped by the handler's own look at SheetUsed.
    Active().SheetUsed = false;
    pnlPartsClick(0);
    pnlReMoveClick();
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Active().UndoDepth, 0);
    EXPECT_FALSE(Active().SheetChanged);
}

TEST_F(PaletteTest, RemoveTakesTheLastPartInEveryMode) {
    Fresh(1);
    for (int i = 0; i < 4; ++i) Click(11);
    Active().SheetChanged = false;
    SetMode("Edit");
    // A selected part in Edit mode, and further down an insertion point at 0 in Insert mode, must
    // not change what the remove button does: one part goes each time.
    Active().PartsSelect[0][1] = true;
    pnlReMoveClick();
    EXPECT_EQ(Codes().size(), 3u);
    EXPECT_TRUE(Active().SheetChanged);
    // Four clicks and one removal, each with its own undo level.
    EXPECT_EQ(Active().UndoDepth, 5);
    SetMode("Insert");
    Active().InsertIndex = 0;
    pnlReMoveClick();
    EXPECT_EQ(Codes().size(), 2u);
    // The palette shows what may follow the new last part.
    EXPECT_EQ(PaletteShapes(), Admitted(RecordHead(Active().CourseParts[1])));
    UndoRestore();
    EXPECT_EQ(Codes().size(), 3u);
}

TEST_F(PaletteTest, RemoveOnAnEmptyCourseChangesNothing) {
    Fresh(6);
    pnlReMoveClick();
    // Nothing was removed, so no undo level may be saved; otherwise Undo would be enabled for a
    // step that changes nothing.
    EXPECT_EQ(Active().UndoDepth, 0);
    EXPECT_FALSE(Active().SheetChanged);
    EXPECT_FALSE(Korvan().tlbMain.Buttons("Undo").Enabled);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(PaletteTest, RemoveOnAFullChainTakesPartOneThousand) {
    Fresh(6);
    // All kMaxParts records are filled, so no empty record marks the end of the chain and the
    // removal has to find the last part by the limit. Index 1000 is emptied, which leaves 1000
    // parts.
    for (int i = 0; i < kMaxParts; ++i) Active().CourseParts[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    pnlReMoveClick();
    EXPECT_EQ(ChainLength(Active().CourseParts), 1000);
    EXPECT_TRUE(Active().CourseParts[1000].empty());
}

TEST_F(PaletteTest, ButtonLooksFollowTheMouse) {
    PaletteState& p = Palette();
    int changes = 0;
    // The test swaps in a counter for Changed and keeps the old callback to put back at the end.
    const auto before = p.Changed;
    p.Changed = [&] { ++changes; };
    pnlPartsMove(2);
    EXPECT_EQ(p.pnlPartsButton[2].BevelOuter, kBevelRaised);
    const int after = changes;
    pnlPartsMove(2);   // nothing differs: nothing is written
    EXPECT_EQ(changes, after);
    pnlPartsDown(2);
    EXPECT_EQ(p.pnlPartsButton[2].BevelOuter, kBevelInset);
    // A release leaves the button flat, not raised; it takes another move to raise it again.
    pnlPartsUp(2);
    EXPECT_EQ(p.pnlPartsButton[2].BevelOuter, kBevelFlat);
    pnlPartsMove(2);
    pnlReMoveMove();
    EXPECT_EQ(p.pnlPartsButton[2].BevelOuter, kBevelFlat);
    EXPECT_EQ(p.pnlReMove.BevelOuter, kBevelRaised);
    pnlReMoveDown();
    EXPECT_EQ(p.pnlReMove.BevelOuter, kBevelInset);
    pnlReMoveUp();
    EXPECT_EQ(p.pnlReMove.BevelOuter, kBevelFlat);
    pnlReMoveMove();
    // The remove button and the part buttons share one raised look: moving onto one flattens the
    // other, in both directions.
    pnlPartsMove(5);
    EXPECT_EQ(p.pnlReMove.BevelOuter, kBevelFlat);
    EXPECT_EQ(p.pnlPartsButton[5].BevelOuter, kBevelRaised);
    pctJointMouseMove();
    for (const auto& b : p.pnlPartsButton) EXPECT_EQ(b.BevelOuter, kBevelFlat);
    EXPECT_EQ(p.pnlReMove.BevelOuter, kBevelFlat);
    // The counter lambda refers to a local variable, so it must not stay in the palette after this
    // test returns.
    p.Changed = before;
}

TEST_F(PaletteTest, ButtonSizeLayoutPlacesBarsButtonsAndRows) {
    struct Case { int size, firstButton, step, editBar, barHeight, rowStep, textLeft; };
    // The figures follow from the icon size in twips: step is size + 60, the first button is at
    // size + 285, and the edit bar comes after twelve steps, as in 585 + 12 * 360 = 4905 and 885 +
    // 12 * 660 = 8805.
    for (const Case& c : {Case{300, 585, 360, 4905, 390, 390, 420}, Case{600, 885, 660, 8805, 690, 690, 720}}) {
        PartsButtonSize = c.size;
        ButtonSizeLayout();
        const PaletteState& p = Palette();
        EXPECT_EQ(p.JointHeight, c.barHeight);
        // With the width of 1920 set by Fresh, size 300 gives 13 * 300 + 990 + 1920 = 6810.
        EXPECT_EQ(p.JointWidth, 13 * c.size + 990 + p.tlbEditModeWidth);
        EXPECT_EQ(p.pnlReMove.Width, c.size + 60);
        EXPECT_EQ(RemovePicture().PixelWidth(), c.size / 15);
        for (int b = 0; b < kPaletteSlots; ++b) {
            EXPECT_EQ(p.pnlPartsButton[static_cast<size_t>(b)].Left, c.firstButton + c.step * b);
            EXPECT_EQ(p.pnlPartsButton[static_cast<size_t>(b)].Width, c.size + 60);
            EXPECT_EQ(p.pnlParts[static_cast<size_t>(b)].PixelWidth(), c.size / 15);
        }
        EXPECT_EQ(p.tlbEditModeLeft, c.editBar);
        for (int r = 0; r < kPartsListRows; ++r) {
            EXPECT_EQ(p.pctPartsListPlace[static_cast<size_t>(r)].Top, 30 + c.rowStep * r);
            EXPECT_EQ(p.pctPartsListTextPlace[static_cast<size_t>(r)].Top, 30 + c.rowStep * r);
            EXPECT_EQ(p.pctPartsListTextPlace[static_cast<size_t>(r)].Left, c.textLeft);
            EXPECT_EQ(p.pctPartsList[static_cast<size_t>(r)].PixelWidth(), (c.size + 60) / 15);
        }
    }
}

TEST_F(PaletteTest, PartsListScrollsWhenTheRowsDoNotFit) {
    PartsButtonSize = 600;
    PaletteState& p = Palette();
    p.PartsCountHeight = 6000;
    ButtonSizeLayout();
    EXPECT_FALSE(p.vsPartsList.Visible);
    // The text rows are as wide as their widest count needs, 720 twips at least.
    const int textWidth = p.pctPartsListTextPlace[0].Width;
    EXPECT_GE(textWidth, 720);
    EXPECT_EQ(p.PartsCountWidth, 660 + textWidth + 90);
    // Six rows of 690 need 4170 twips.
    p.PartsCountHeight = 3000;
    PartsListLayout();
    EXPECT_TRUE(p.vsPartsList.Visible);
    // 1170 twips are missing; 1170 / 720 is 1 in whole numbers, and one more step makes 2.
    EXPECT_EQ(p.vsPartsList.Max, (4170 - 3000) / 720 + 1);
    EXPECT_EQ(p.vsPartsList.Value, 0);
    EXPECT_EQ(p.vsPartsList.Height, 2970);
    EXPECT_EQ(p.vsPartsList.Left, 660 + textWidth + 90);
    // Once shown, the scroll bar adds its own width and a margin of 30 to the width without it.
    EXPECT_EQ(p.PartsCountWidth, 660 + textWidth + 90 + p.vsPartsList.Width + 30);
    vsPartsListChange(1);
    // One step moves all rows up by 690: row 0 from 30 to -660, row 1 from 720 to 30 and row 2
    // from 1410 to 720.
    EXPECT_EQ(p.pctPartsListPlace[0].Top, -660);
    EXPECT_EQ(p.pctPartsListPlace[1].Top, 30);
    EXPECT_EQ(p.pctPartsListTextPlace[2].Top, 720);
    // 4170 is exactly what six rows need, so this is the smallest height without a scroll bar.
    p.PartsCountHeight = 4170;
    PartsListLayout();
    EXPECT_FALSE(p.vsPartsList.Visible);
}

TEST_F(PaletteTest, ListRowsFollowTheCircuit) {
    Fresh(1);
    PaletteRefresh();
    for (int r = 0; r < kPartsListRows; ++r) {
        EXPECT_EQ(Palette().pctPartsListPlace[static_cast<size_t>(r)].Visible, r < 6) << r;
        // The visibility is kept in two places, the palette's row layout and Korvan(), and both
        // have to agree.
        EXPECT_EQ(Korvan().pctPartsListVisible[static_cast<size_t>(r)], r < 6) << r;
        if (r >= 6) {
            EXPECT_TRUE(Blank(Palette().pctPartsList[static_cast<size_t>(r)])) << r;
        }
    }
    Fresh(6);
    PaletteRefresh();
    for (int r = 0; r < kPartsListRows; ++r) {
        const bool shown = r < 6 && r != 3;
        EXPECT_EQ(Palette().pctPartsListPlace[static_cast<size_t>(r)].Visible, shown) << r;
        EXPECT_EQ(Palette().pctPartsListTextPlace[static_cast<size_t>(r)].Visible, shown) << r;
        if (!shown) {
            EXPECT_TRUE(Blank(Palette().pctPartsList[static_cast<size_t>(r)])) << r;
        }
    }
    // Row 3 keeps its place on Jr: six rows are laid out.
    Palette().PartsCountHeight = 6 * 390 + 29;
    // Six rows of 390 need 2370 twips and the bar has 2369, one too few. If the hidden row were
    // left out, 1980 would do and no scroll bar would show.
    PartsListLayout();
    EXPECT_TRUE(Palette().vsPartsList.Visible);
    // No circuit yet: icons and layout stay as they are.
    ActiveCircuit = 0;
    Palette().PartsCountHeight = 6000;
    PaletteRefresh();
    // At 6000 twips a new layout would hide the scroll bar, so finding it still visible shows that
    // the refresh left the layout alone.
    EXPECT_TRUE(Palette().vsPartsList.Visible);
}

TEST_F(PaletteTest, ClosingTheLastSheetHidesThePaletteButKeepsTheList) {
    Fresh(1);
    Click(11);
    Click(11);
    PaletteRefresh();
    // A pixel is kept from the list while the two straights are counted, to compare with the list
    // after the sheet is closed.
    const uint32_t counted = PartsListTextPicture(0).Pixels()[0];
    Active().SheetUsed = false;
    SheetPanelCheck();
    for (const auto& b : Palette().pnlPartsButton) EXPECT_FALSE(b.Visible);
    EXPECT_FALSE(Palette().pnlReMove.Enabled);
    EXPECT_TRUE(Korvan().pctPartsListVisible[0]);
    EXPECT_EQ(PartsListTextPicture(0).Pixels()[0], counted);
    Active().SheetUsed = true;
    SheetPanelCheck();
    EXPECT_TRUE(Palette().pnlReMove.Enabled);
    // Nine buttons, not the six of an empty course: the two straights are still in the sheet and
    // the palette follows the last of them again.
    EXPECT_EQ(PaletteShapes().size(), 9u);
}
