// Key entry, the edit modes, select all or none, and the exchange of start and end.
#include <gtest/gtest.h>

#include "palette_fixture.h"

using namespace palette_test;

namespace {

// An Oval course of two straights of code 110: the palette shows 11, 22, 27, 31, 41, 51, 55,
// 61 and 65.
void OvalAfterStraight() {
    Fresh(1);
    Type("1");
    Type("1");
    // A part code is its shape number times ten plus a last digit, so 110 is shape 11. The
    // assertion fails out of this helper only; a test that calls it runs on.
    ASSERT_EQ(Codes(), (std::vector<int>{110, 110}));
    ASSERT_EQ(PaletteShapes(), (std::vector<int>{11, 22, 27, 31, 41, 51, 55, 61, 65}));
}

}  // namespace

TEST_F(PaletteTest, KeyEntryOfEveryKindAfterAStraight) {
    struct Case {
        const char* text;
        int shape;   // 0: nothing placed
    };
    // After a straight, kinds 1 and 3 ignore the second character ("1x" gives 11, "39" gives 31)
    // and a lone "2" counts as "22". Kinds 5 and 6 need a 1 or 2 behind them, so "5" or "6" alone
    // places nothing. The full-width characters at the end must not pass for their ASCII forms.
    const Case cases[] = {
        {"1", 11},  {"1x", 11}, {"11", 11}, {"21", 22}, {"22", 27}, {"2", 27}, {"23", 0}, {"2x", 0},
        {"3", 31},  {"39", 31}, {"4", 41},  {"51", 51}, {"52", 55}, {"5", 0},  {"53", 0}, {"61", 61},
        {"62", 65}, {"6", 0},   {"0", 0},   {"7", 0},   {"a", 0},   {" ", 0},  {"ａ", 0}, {"１", 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own course, since a part placed by the case before would change the
        // palette that the entry is read against.
        OvalAfterStraight();
        const int depth = Active().UndoDepth;
        // Laying the two straights has already marked the sheet as changed; cleared here, the flag
        // shows the effect of this entry alone.
        Active().SheetChanged = false;
        Type(c.text);
        // Enter empties the box and disables OK whether or not the entry placed a part.
        EXPECT_TRUE(Korvan().txtKey.Text.empty()) << c.text;
        EXPECT_FALSE(Korvan().tlbKey.Buttons("OK").Enabled) << c.text;
        if (c.shape == 0) {
            EXPECT_EQ(Codes().size(), 2u) << c.text;
            EXPECT_EQ(Active().UndoDepth, depth) << c.text;
            EXPECT_FALSE(Active().SheetChanged) << c.text;
        } else {
            ASSERT_EQ(Codes().size(), 3u) << c.text;
            EXPECT_EQ(Shapes()[2], c.shape) << c.text;
            EXPECT_EQ(Active().UndoDepth, depth + 1) << c.text;
            EXPECT_TRUE(Active().SheetChanged) << c.text;
        }
    }
}

TEST_F(PaletteTest, KeyEntryCurvesTurnBySenseAfterAnyHeading) {
    // "21" turns clockwise on screen (exit heading 45 less), "22" counter-clockwise.
    Fresh(6);
    Type("1");
    // Eight turns of 45 degrees make a full circle, so the key is tried after every heading.
    // Adding 315 is the same as taking off 45 without going below zero: 0 becomes 315.
    for (int i = 0; i < 8; ++i) {
        const int before = ExitHeading(Codes().back());
        Type("21");
        EXPECT_EQ(ExitHeading(Codes().back()), (before + 315) % 360) << i;
    }
    for (int i = 0; i < 8; ++i) {
        const int before = ExitHeading(Codes().back());
        // Even rounds type "2" and odd rounds "22"; both must turn the same way from any heading.
        Type(i % 2 ? "22" : "2");
        EXPECT_EQ(ExitHeading(Codes().back()), (before + 45) % 360) << i;
    }
}

TEST_F(PaletteTest, KeyEntryOnAnEmptySheetTakesTheFirstPalette) {
    // With no part to follow, the second figure has no say: even "22" and "29" give 210.
    for (const char* text : {"21", "22", "2", "29"}) {
        Fresh(6);
        Type(text);
        EXPECT_EQ(Codes(), (std::vector<int>{210})) << text;
    }
    // Unlike after a straight, a lone "5" or "6" is enough here, and an odd second figure such as
    // the 9 in "59" does no harm.
    for (const char* text : {"5", "59", "6", "63"}) {
        Fresh(1);
        Type(text);
        EXPECT_EQ(Codes().size(), 1u) << text;
        EXPECT_EQ(Codes()[0], text[0] == '5' ? 510 : 610) << text;
    }
    // Jr has no loop lane change.
    Fresh(6);
    Type("4");
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Active().UndoDepth, 0);
    Fresh(1);
    Type("4");
    EXPECT_EQ(Codes(), (std::vector<int>{410}));
    // Enter on an empty box places nothing.
    Fresh(1);
    Type("");
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Active().UndoDepth, 0);
}

TEST_F(PaletteTest, KeyEntryInInsertModeGoesInAfterTheInsertionPoint) {
    Fresh(1);
    for (int i = 0; i < 3; ++i) Type("1");
    SetMode("Insert");
    // The index counts from 0, so new parts go in behind the first straight. It is set directly
    // here, so the palette has to be shown for that part before a key is read.
    Active().InsertIndex = 0;
    PaletteShow(Active().InsertIndex);
    Type("21");
    // The parts behind the new curve turn with it, which makes the two 110 straights 130. The
    // insertion point moves on to the curve, so the next entry follows it.
    EXPECT_EQ(Codes(), (std::vector<int>{110, 220, 130, 130}));
    EXPECT_EQ(Active().InsertIndex, 1);
    // The curve key reads the part at the insertion point, not the last part (the redraw's
    // closure display has shown the palette for it).
    PaletteShow(Active().InsertIndex);
    Type("22");
    // The opposite curve cancels the first turn, so the straights behind it are 110 again. Behind
    // 220 the key "22" gives shape 26, where behind a straight it gives 27: the key stands for a
    // sense of turning, not for a fixed shape.
    EXPECT_EQ(Codes(), (std::vector<int>{110, 220, 260, 110, 110}));
}

TEST_F(PaletteTest, KeyBarBackSpaceCancelAndOk) {
    Fresh(1);
    Type("1");
    Type("1");
    KeyBoxTextSet("21");
    EXPECT_TRUE(Korvan().tlbKey.Buttons("OK").Enabled);
    tlbKey_ButtonClick("BS");
    EXPECT_EQ(Korvan().txtKey.Text, "2");
    EXPECT_EQ(Korvan().txtKey.SelStart, 1);
    tlbKey_ButtonClick("BS");
    EXPECT_EQ(Korvan().txtKey.Text, "");
    EXPECT_FALSE(Korvan().tlbKey.Buttons("OK").Enabled);
    EXPECT_EQ(Codes().size(), 2u);
    tlbKey_ButtonClick("BS");   // an empty box: the last part goes
    EXPECT_EQ(Codes().size(), 1u);
    KeyBoxTextSet(" ");
    // True means that the key was used up here; false, as below with "3" in the box, leaves it to
    // the box.
    EXPECT_TRUE(txtKey_KeyDown(8));   // blanks only: the back-space removes a part
    EXPECT_TRUE(Codes().empty());
    KeyBoxTextSet("3");
    EXPECT_FALSE(txtKey_KeyDown(8));  // the box itself takes the back-space
    tlbKey_ButtonClick("Cancel");
    EXPECT_EQ(Korvan().txtKey.Text, "");
    // The box keeps two characters at most. Of "34" only the 3 counts, so OK lays 310.
    KeyBoxTextSet("345");
    EXPECT_EQ(Korvan().txtKey.Text, "34");
    tlbKey_ButtonClick("OK");
    EXPECT_EQ(Codes(), (std::vector<int>{310}));
    EXPECT_EQ(Korvan().txtKey.Text, "");
}

TEST_F(PaletteTest, ArrowKeysChangeTheLastPartAndMarkTheSheet) {
    Fresh(1);
    Type("1");
    Type("1");
    Active().SheetChanged = false;
    // The two keys step through the palette's shapes in opposite directions and wrap round: from
    // 11, the first, to 65, the last, and back again.
    EXPECT_TRUE(txtKey_KeyDown(39));
    EXPECT_EQ(Shapes()[1], 65);
    EXPECT_TRUE(Active().SheetChanged);
    EXPECT_TRUE(txtKey_KeyDown(37));
    EXPECT_EQ(Shapes()[1], 11);
    // Each arrow step is an undo level of its own, so one undo goes back to 65 and not to the 11
    // from before both steps.
    UndoRestore();
    EXPECT_EQ(Shapes()[1], 65);
    EXPECT_FALSE(txtKey_KeyDown(65));
}

TEST_F(PaletteTest, ModesSetThePanelTheTurnKeyTheTicksAndThePointer) {
    Fresh(1);
    Type("1");
    Type("1");
    KorvanState& k = Korvan();
    // Any value other than -10 will do; it lets the reset made by the mode change show. It is set
    // again before the next change for the same reason.
    Active().PointX = Active().PointY = 20;
    tlbEditMode_ButtonClick("Insert");
    EXPECT_EQ(k.stbInfo.Panels("INS").Text, "INS");
    EXPECT_EQ(Active().PointX, -10);
    EXPECT_TRUE(k.Menu("mnuEditInsert").Checked);
    EXPECT_FALSE(k.Menu("mnuEditNormal").Checked);
    EXPECT_EQ(k.MousePointer, kPointerCustom);
    EXPECT_FALSE(k.tlbEditMode.Buttons("Turn").Enabled);

    Active().PointX = Active().PointY = 20;
    // The mode is changed from the menu this time, and the toolbar buttons must follow just as the
    // menu ticks followed the toolbar.
    EditModeMenuClick("Normal");
    EXPECT_EQ(k.stbInfo.Panels("INS").Text, "");
    EXPECT_EQ(Active().PointX, -10);
    EXPECT_EQ(k.tlbEditMode.Buttons("Normal").Value, 1);
    EXPECT_EQ(k.tlbEditMode.Buttons("Insert").Value, 0);
    EXPECT_EQ(k.MousePointer, kPointerDefault);
    EXPECT_TRUE(k.Menu("mnuEditNormal").Checked);

    tlbEditMode_ButtonClick("Edit");
    EXPECT_EQ(EditModeNow(), "Edit");
    EXPECT_FALSE(k.tlbEditMode.Buttons("Turn").Enabled);   // nothing selected
    EXPECT_FALSE(k.Menu("mnuTurn").Enabled);
    EXPECT_TRUE(k.Menu("mnuEditEdit").Checked);

    // Select all, then the turn; select none.
    tlbEditMode_ButtonClick("Clear");
    // With nothing selected, this button selects every part, which in turn enables the turn
    // commands.
    EXPECT_TRUE(Active().PartsSelect[0][0] && Active().PartsSelect[0][1]);
    EXPECT_TRUE(k.tlbEditMode.Buttons("Turn").Enabled);
    EXPECT_TRUE(k.Menu("mnuTurn").Enabled);
    Active().SheetChanged = false;
    tlbEditMode_ButtonClick("Turn");
    EXPECT_EQ(Codes(), (std::vector<int>{130, 130}));
    EXPECT_TRUE(Active().SheetChanged);
    // One part stays selected, and the selection outlasts the change to Insert mode. Had it been
    // lost, the button would select both parts instead of clearing them.
    Active().PartsSelect[0][1] = false;
    EditModeMenuClick("Insert");
    tlbEditMode_ButtonClick("Clear");   // some part selected: none afterwards, Edit mode
    EXPECT_EQ(EditModeNow(), "Edit");
    EXPECT_FALSE(Active().PartsSelect[0][0] || Active().PartsSelect[0][1]);
    EXPECT_FALSE(Active().PartsSelect[1][0] || Active().PartsSelect[1][1]);
    EXPECT_FALSE(k.tlbEditMode.Buttons("Turn").Enabled);
}

TEST_F(PaletteTest, ExchangeReversesTheChainFlipsEveryEndAndCanBeUndone) {
    Fresh(1);
    // A record is a three-digit part code, one digit for the end, one more digit and two
    // eight-character numbers, written as separate literals that the compiler joins.
    Active().CourseParts[0] = "11002" "00012.00" "00034.00";
    Active().CourseParts[1] = "12103" "00056.00" "00078.00";
    JointPointChange();
    // The order is reversed and the fourth character swaps 0 and 1, so 12103 becomes 12113 and
    // comes first. The code, the fifth digit and both numbers stay with their part.
    EXPECT_EQ(Records(), (std::vector<std::string>{"12113" "00056.00" "00078.00", "11012" "00012.00" "00034.00"}));
    EXPECT_TRUE(Active().SheetChanged);
    EXPECT_EQ(Active().UndoDepth, 1);
    EXPECT_TRUE(Korvan().tlbMain.Buttons("Undo").Enabled);
    UndoRestore();
    EXPECT_EQ(Records(), (std::vector<std::string>{"11002" "00012.00" "00034.00", "12103" "00056.00" "00078.00"}));
    // Twice gives the course back.
    JointPointChange();
    JointPointChange();
    EXPECT_EQ(Records(), (std::vector<std::string>{"11002" "00012.00" "00034.00", "12103" "00056.00" "00078.00"}));
    // No part: nothing changes, no undo level.
    Fresh(6);
    JointPointChange();
    EXPECT_EQ(Active().UndoDepth, 0);
    EXPECT_FALSE(Active().SheetChanged);
}

TEST_F(PaletteTest, ExchangeOfALaidCourseRunsItTheOtherWay) {
    Fresh(6);
    for (const auto& key : kJrKeys) Type(key);
    const auto before = Records();
    JointPointChange();
    const auto after = Records();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // The new part i is the old one counted from the other end: i = 0 pairs with the last.
        const std::string& old = before[before.size() - 1 - i];
        EXPECT_EQ(after[i].substr(0, 3), old.substr(0, 3));
        EXPECT_EQ(after[i][3], old[3] == '0' ? '1' : '0');
        EXPECT_EQ(after[i].substr(4), old.substr(4));
        // Every part now enters where the part before it leaves.
        if (i > 0) {
            // Flipping a part swaps its entry and exit, so the headings must still meet at every
            // joint once the order is reversed. The first part has none before it to compare with.
            EXPECT_EQ(EntryHeading(RecordPartCode(after[i])), ExitHeading(RecordPartCode(after[i - 1]))) << i;
        }
    }
    // The palette follows the new last part.
    EXPECT_EQ(PaletteShapes().size(), 8u);
}
