// Insert, delete, cut, copy and paste on small chains.
#include "edit_fixture.h"

#include "platform/controls.h"
#include "editing/parts_place.h"

using namespace edit_test;

using Codes_ = std::vector<int>;

// The new part lands directly behind InsertIndex: with the index at 2 the curve becomes part 3.
// The two straights that followed are turned from 110 to 130, because a 220 is entered in
// direction 1 and left in direction 3.
TEST_F(EditTest, InsertingACurveTurnsTheStraightsBehindIt) {
    Fresh(1);
    Build({11, 11, 11, 11, 11});
    SetMode("Insert");
    Active().InsertIndex = 2;
    PlaceKind = 2; PlaceDirection = 2;
    PartsInsert(true);
    EXPECT_EQ(Codes(), (Codes_{110, 110, 110, 220, 130, 130}));
    EXPECT_TRUE(Joined());
    // The insertion point moves onto the new part, so a further insert would follow the curve.
    EXPECT_EQ(Active().InsertIndex, 3);
    // The held straights run on down-right from the curve's end, one after another.
    const auto r = Records();
    EXPECT_LT(RecordX(r[4]), RecordX(r[5]));
    EXPECT_LT(RecordY(r[4]), RecordY(r[5]));
    // The progress text shown while the insert runs must be gone once it returns.
    EXPECT_TRUE(Korvan().stbInfo.Panels("INFO").Text.empty());
}

TEST_F(EditTest, InsertingAStraightIntoStraightsTurnsNothing) {
    Fresh(1);
    Build({11, 11, 11});
    SetMode("Insert");
    Active().InsertIndex = 0;
    PlaceKind = 1; PlaceDirection = 1;
    PartsInsert(true);
    EXPECT_EQ(Codes(), (Codes_{110, 110, 110, 110}));
    const auto r = Records();
    // LoadSizes makes an Oval straight 30 long, so the four parts must start at 0, 30, 60 and 90,
    // without gap or overlap.
    for (size_t i = 0; i < r.size(); ++i) EXPECT_FLOAT_EQ(RecordX(r[i]), 30.0f * static_cast<float>(i));
    EXPECT_EQ(Active().InsertIndex, 1);
}

TEST_F(EditTest, InsertIntoEmptyChainAndPastTheEnd) {
    SetMode("Insert");
    PlaceKind = 1; PlaceDirection = 2;
    PartsInsert(true);
    EXPECT_EQ(Codes(), (Codes_{120}));
    EXPECT_EQ(Active().InsertIndex, 1);
    // The insertion point lies past the end: the part is appended.
    Active().InsertIndex = 7;
    PlaceKind = 1; PlaceDirection = 2;
    PartsInsert(true);
    EXPECT_EQ(Codes(), (Codes_{120, 120}));
    // The index goes up by one from where it stood, 7 to 8; it is not pulled back to the two-part
    // chain.
    EXPECT_EQ(Active().InsertIndex, 8);
}

TEST_F(EditTest, InsertedBankRaisesThePartsBehindIt) {
    Build({11, 11, 11});
    SetMode("Insert");
    Active().InsertIndex = 0;
    PlaceKind = 6; PlaceDirection = 1;  // climbing bank
    PartsInsert(true);
    const auto r = Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(RecordTier(r[0]), 0);
    // The part directly behind the bank is already one tier up, and the last part keeps that tier,
    // so the rise carries through the whole remainder.
    EXPECT_EQ(RecordTier(r[2]), 1);
    EXPECT_EQ(RecordTier(r[3]), 1);
}

// One run to delete, as zero-based indexes with both ends included, and the part codes that must
// remain.
struct DeleteCase {
    const char* name;
    int first, last;
    Codes_ expected;
};

TEST_F(EditTest, DeleteClosesTheChainBehindTheRun) {
    const DeleteCase cases[] = {
        {"middle", 1, 2, {110, 220, 130}},
        {"to the end", 2, 4, {110, 110}},
        {"from the first part", 0, 1, {110, 220, 130}},
        {"whole chain", 0, 4, {}},
    };
    for (const auto& c : cases) {
        // Each case needs its own fresh sheet: the undo depth of 1 expected below counts this
        // delete alone, as Build leaves the depth at 0.
        Fresh(6);
        Build({11, 11, 11, 22, 13});
        ASSERT_EQ(Codes(), (Codes_{110, 110, 110, 220, 130}));
        Active().SheetChanged = false;
        Select(c.first, c.last);
        PartsDelete(false);
        EXPECT_EQ(Codes(), c.expected) << c.name;
        EXPECT_TRUE(Joined()) << c.name;
        EXPECT_TRUE(Active().SheetChanged) << c.name;
        EXPECT_EQ(Active().PointX, -10) << c.name;
        EXPECT_EQ(Active().UndoDepth, 1) << c.name;
        // Row 0 of PartsSelect flags the selected parts, row 1 those behind them; only row 0 is
        // checked. ASSERT ends the test at the first flag left set instead of reporting one
        // failure per slot.
        for (int i = 0; i < kMaxParts; ++i) ASSERT_FALSE(Active().PartsSelect[0][static_cast<size_t>(i)]) << c.name;
        // With the whole chain deleted there are no records, and the minima would stay at 1e9.
        if (!c.expected.empty()) {
            // The course is measured: its box starts at the origin.
            float minX = 1e9f, minY = 1e9f;
            for (const auto& rec : Records()) {
                minX = std::min(minX, RecordX(rec));
                minY = std::min(minY, RecordY(rec));
            }
            EXPECT_FLOAT_EQ(minX, 0) << c.name;
            EXPECT_FLOAT_EQ(minY, 0) << c.name;
        }
    }
}

TEST_F(EditTest, DeleteFromTheFirstPartKeepsHeadingsAndStartsAtTheOrigin) {
    Build({11, 22, 13, 13});
    Select(0, 0);
    PartsDelete(false);
    const auto r = Records();
    ASSERT_EQ(Codes(), (Codes_{220, 130, 130}));
    // The prefix reads circuit 6, code 220, tier 0: the curve now leads the chain without being
    // turned.
    EXPECT_EQ(r[0].substr(0, 5), "62200");
}

TEST_F(EditTest, CutThenPasteAtTheEndJoinsTheRunAgain) {
    Build({11, 11, 22, 13, 13});
    Select(0, 1);
    PartsDelete(true);
    EXPECT_EQ(Codes(), (Codes_{220, 130, 130}));
    // The middle index of the clipboard is the circuit column, 0 for Oval and 1 for Jr. The cut
    // run is stored from entry 0 on, with an empty record behind it.
    EXPECT_EQ(PartsClipboard[kClipboardSlot][1][0], "61100");
    EXPECT_EQ(PartsClipboard[kClipboardSlot][1][1], "61100");
    EXPECT_TRUE(RecordEmpty(PartsClipboard[kClipboardSlot][1][2]));
    // Cleared after the cut so that the flag checked below can only come from the paste.
    Active().SheetChanged = false;
    PartsPaste();
    // The clipboard still holds 110 twice; the paste turns both to 130 to follow the last part's
    // heading.
    EXPECT_EQ(Codes(), (Codes_{220, 130, 130, 130, 130}));
    EXPECT_TRUE(Joined());
    EXPECT_TRUE(Active().SheetChanged);
}

TEST_F(EditTest, ClipboardsAreKeptPerCircuit) {
    Fresh(1);
    Build({11, 11});
    Select(0, 1);
    PartsCopy();
    EXPECT_EQ(PartsClipboard[kClipboardSlot][0][0], "11100");
    // A Jr sheet does not see the Oval clipboard: the paste changes nothing at all.
    SheetNo = 1;
    Sheets[1].CircuitType = 6;
    // ActiveCircuit is set along with the sheet's own CircuitType, so that both name the Jr
    // circuit before parts are built.
    ActiveCircuit = 6;
    Build({11});
    const auto before = Records();
    Sheets[1].SheetChanged = false;
    PartsPaste();
    // Comparing whole records rather than codes also catches a part that moved without turning.
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(Sheets[1].UndoDepth, 0);
    EXPECT_FALSE(Sheets[1].SheetChanged);
}

TEST_F(EditTest, CopyNeitherChangesTheChainNorSavesALevel) {
    Build({11, 22, 13});
    Select(1, 2);
    const auto before = Records();
    PartsCopy();
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(Active().UndoDepth, 0);
    // Parts 1 and 2 of the chain become entries 0 and 1 of the clipboard, with their codes as they
    // stood.
    EXPECT_EQ(PartsClipboard[kClipboardSlot][1][0], "62200");
    EXPECT_EQ(PartsClipboard[kClipboardSlot][1][1], "61300");
}

TEST_F(EditTest, PasteIntoAnEmptyChainKeepsTheHeadings) {
    // A reversed straight first: the run keeps its heading from the origin on and stays joined.
    PartsClipboard[kClipboardSlot][1][0] = "61110";
    PartsClipboard[kClipboardSlot][1][1] = "62310";
    PartsPaste();
    // With no part in front to join, codes 111 and 231 come through unturned.
    EXPECT_EQ(Codes(), (Codes_{111, 231}));
    EXPECT_TRUE(Joined());
    EXPECT_EQ(RecordTier(Records()[0]), 0);
}

TEST_F(EditTest, PasteInInsertModeGoesAfterTheInsertionPoint) {
    Build({11, 11, 11});
    PartsClipboard[kClipboardSlot][1][0] = "62200";
    SetMode("Insert");
    Active().InsertIndex = 0;
    PartsPaste();
    EXPECT_EQ(Codes(), (Codes_{110, 220, 130, 130}));
    EXPECT_TRUE(Joined());
    // Unlike an insert, a paste leaves the insertion point where it was.
    EXPECT_EQ(Active().InsertIndex, 0);
    // An insertion point left past the end of this chain pastes at the end, joined.
    Active().InsertIndex = 40;
    PartsPaste();
    // The clipboard's 220 is turned to 210 here, since it now follows a 130 instead of a 110.
    EXPECT_EQ(Codes(), (Codes_{110, 220, 130, 130, 210}));
    EXPECT_TRUE(Joined());
}

TEST_F(EditTest, PasteWithAnEmptyClipboardChangesNothing) {
    Build({11, 11});
    SetMode("Insert");
    Active().InsertIndex = 0;
    Active().SheetChanged = false;
    const auto before = Records();
    PartsPaste();
    EXPECT_EQ(Records(), before);
    // No undo level may be saved for a paste that has nothing to place, or Undo would offer a step
    // without effect.
    EXPECT_EQ(Active().UndoDepth, 0);
    EXPECT_FALSE(Active().SheetChanged);
}

TEST_F(EditTest, DeleteWithNothingSelectedChangesNothing) {
    Build({11, 11});
    Active().SheetChanged = false;
    // Select is not called before this, so no part is flagged and the delete must return without
    // saving a level.
    PartsDelete(false);
    EXPECT_EQ(Codes(), (Codes_{110, 110}));
    EXPECT_EQ(Active().UndoDepth, 0);
    EXPECT_FALSE(Active().SheetChanged);
}
