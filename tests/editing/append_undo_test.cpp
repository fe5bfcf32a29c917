// The append, the undo store and the command states.
#include "edit_fixture.h"

#include "editing/command_state.h"
#include "test_support.h"
#include "editing/parts_place.h"

using namespace edit_test;

namespace {

// A straight line of n straights of code 110, written directly (placement of 1001 parts one by
// one would only slow the test down).
void StraightLine(int n) {
    // Fills the first n records of the active sheet and leaves those beyond as they are, so n may
    // not exceed kMaxParts and a longer chain must be cleared first. It saves no undo state, which
    // the test of refused edits relies on when it expects a depth of 0.
    Sheet& s = Active();
    // Each part starts one part length after the one before, at 0, L, 2L and so on, so the parts
    // join end to end.
    const float L = PartSize(1, 1, CircuitIndex(s.CircuitType));
    for (int i = 0; i < n; ++i)
        s.CourseParts[static_cast<size_t>(i)] = MakeRecord(s.CircuitType, 1, 1, 0, 0, L * static_cast<float>(i), 0);
}

}  // namespace

TEST_F(EditTest, AppendToEmptyChainPutsThePartAtTheOrigin) {
    Fresh(1);
    PlaceKind = 1;
    PlaceDirection = 1;
    PartsAdd(true);
    EXPECT_EQ(Records(), std::vector<std::string>{"11100" "00000.00" "00000.00"});
    // Build adds to the chain already there. The new part becomes the second record and starts
    // where the first ends, at 30.00.
    Build({11});
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[1], "11100" "00030.00" "00000.00");
}

TEST_F(EditTest, UndoGivesBackEveryStateInOrderIncludingTheEmptyOne) {
    // Chain A; delete every part; append X; append Y. Three undos give X, the empty chain, A.
    Build({11, 11});
    const auto a = Records();
    Select(0, 1);
    PartsDelete(false);
    EXPECT_TRUE(Records().empty());
    PlaceKind = 1; PlaceDirection = 2;
    PartsEnter();
    const auto x = Records();
    PlaceKind = 1; PlaceDirection = 2;
    PartsEnter();
    ASSERT_EQ(Records().size(), 2u);

    UndoRestore();
    EXPECT_EQ(Records(), x);
    UndoRestore();
    EXPECT_TRUE(Records().empty());
    // An empty chain is a saved state like the others. Code that took emptiness for the end of the
    // store would switch undo off here and lose chain A.
    EXPECT_TRUE(UndoOn());
    UndoRestore();
    EXPECT_EQ(Records(), a);
    // The store is at its oldest level now: undo is off, and a further undo changes nothing.
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(UndoMenuOn());
    UndoRestore();
    EXPECT_EQ(Records(), a);
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(UndoMenuOn());
}

TEST_F(EditTest, UndoStoreKeepsTheFiftyNewestStates) {
    std::vector<std::vector<std::string>> states;
    for (int i = 0; i < 60; ++i) {
        // Taken before the append, so entry i is what undoing append i must give back.
        states.push_back(Records());
        PlaceKind = 1; PlaceDirection = 1;
        PartsEnter();
    }
    // Of the 60 states saved, the ten oldest are dropped, leaving 10 to 59.
    EXPECT_EQ(Active().UndoDepth, 50);
    for (int i = 59; i >= 10; --i) {
        UndoRestore();
        ASSERT_EQ(Records(), states[static_cast<size_t>(i)]) << i;
        // Undo stays on while an older state remains and goes off on reaching state 10, not one
        // step later.
        EXPECT_EQ(UndoOn(), i > 10);
        EXPECT_EQ(UndoMenuOn(), UndoOn());
    }
    UndoRestore();  // past the oldest level: nothing
    EXPECT_EQ(Records(), states[10]);
}

TEST_F(EditTest, UndoNeitherMarksChangedNorTouchesSelection) {
    Build({11, 11, 11});
    // Cleared after the chain is built, so a mark found at the end can only come from the undo
    // steps.
    Active().SheetChanged = false;
    UndoSave();
    // Selection and insert position are changed after the state is saved; an undo that stored and
    // restored them would put the earlier values back and fail.
    Select(1, 1);
    Active().InsertIndex = 2;
    UndoRestore();
    EXPECT_FALSE(Active().SheetChanged);
    EXPECT_TRUE(Active().PartsSelect[0][1]);
    EXPECT_EQ(Active().InsertIndex, 2);
}

TEST_F(EditTest, UndoLevelsBelongToTheirSheet) {
    Build({11});
    UndoSave();
    SheetNo = 1;
    Sheets[1].CircuitType = 6;
    // The command states are brought in line with the active sheet by this call, so it has to
    // follow each change of SheetNo.
    UndoButtonCheck();
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(UndoMenuOn());
    SheetNo = 0;
    UndoButtonCheck();
    EXPECT_TRUE(UndoOn());
    EXPECT_TRUE(UndoMenuOn());
}

TEST_F(EditTest, SlotUsedAgainStartsWithoutTheEarlierSheetsEditState) {
    Build({11, 11, 11});
    UndoSave();
    Select(1, 2);
    Active().InsertIndex = 2;
    Active().PointX = 5;
    // The reset takes the slot's number. It must clear the saved records as well as the depth, and
    // PointX goes back to -10, not 0.
    SheetEditReset(0);
    EXPECT_EQ(Active().UndoDepth, 0);
    EXPECT_TRUE(RecordEmpty(Active().UndoParts[0][0]));
    EXPECT_FALSE(Active().PartsSelect[0][1]);
    EXPECT_FALSE(Active().PartsSelect[1][2]);
    EXPECT_EQ(Active().InsertIndex, 0);
    EXPECT_EQ(Active().PointX, -10);
    UndoButtonCheck();
    EXPECT_FALSE(UndoOn());
}

TEST_F(EditTest, CommandStatesComeInPairs) {
    EditButtonOn();
    // The first entry gives the pair type, from which the braces after it are built.
    for (auto [key, menu] : {std::pair{"Cut", "mnuCut"}, {"Copy", "mnuCopy"}, {"Delete", "mnuDelete"}}) {
        EXPECT_TRUE(Korvan().tlbMain.Buttons(key).Enabled);
        EXPECT_TRUE(Korvan().Menu(menu).Enabled);
    }
    EditButtonOff();
    for (auto [key, menu] : {std::pair{"Cut", "mnuCut"}, {"Copy", "mnuCopy"}, {"Delete", "mnuDelete"}}) {
        EXPECT_FALSE(Korvan().tlbMain.Buttons(key).Enabled);
        EXPECT_FALSE(Korvan().Menu(menu).Enabled);
    }
}

TEST_F(EditTest, PasteStateFollowsTheClipboardOfTheSheetsCircuit) {
    Fresh(6);
    PartsClipboard[kClipboardSlot][0][0] = "11100";  // Oval clipboard only
    PasteButtonCheck();
    EXPECT_FALSE(Korvan().tlbMain.Buttons("Paste").Enabled);
    EXPECT_FALSE(Korvan().Menu("mnuPaste").Enabled);
    // A sheet of circuit 6 looks at the second clipboard. Filling it turns paste on, while the
    // entry already in the first made no difference.
    PartsClipboard[kClipboardSlot][1][0] = "61100";
    PasteButtonCheck();
    EXPECT_TRUE(Korvan().tlbMain.Buttons("Paste").Enabled);
    EXPECT_TRUE(Korvan().Menu("mnuPaste").Enabled);
}

TEST_F(EditTest, EditThatWouldPassTheLastRecordIsRefusedBeforeAnythingChanges) {
    int asked = 0;
    // The script counts the messages and checks their text, buttons and icon. It holds a reference
    // to the local counter, so it must not stay installed once the test ends.
    SetMsgBoxScript([&](const MsgBoxCall& call) {
        ++asked;
        EXPECT_EQ(call.text, kChainFullMessage);
        EXPECT_EQ(call.buttons, MsgButtons::OK);
        EXPECT_EQ(call.icon, MsgIcon::Exclamation);
        return MsgAnswer::OK;
    });
    StraightLine(kMaxParts);
    const auto before = Records();
    Active().SheetChanged = false;

    // Append and insert of one part into a full chain.
    for (const char* mode : {"Normal", "Insert"}) {
        // Both modes are tried because appending and inserting must each refuse a full chain, and
        // a refused insert must leave the insert position at 3.
        SetMode(mode);
        Active().InsertIndex = 3;
        PartsEnter();
        EXPECT_EQ(Records(), before) << mode;
        EXPECT_EQ(Active().InsertIndex, 3) << mode;
    }
    // A paste of two parts into a chain of 1000.
    Active().CourseParts[1000].clear();
    const auto shorter = Records();
    PartsClipboard[kClipboardSlot][1][0] = "61100";
    PartsClipboard[kClipboardSlot][1][1] = "61100";
    for (const char* mode : {"Normal", "Insert"}) {
        SetMode(mode);
        PartsPaste();
        EXPECT_EQ(Records(), shorter) << mode;
    }
    // Two refused entries and two refused pastes, with one message each.
    EXPECT_EQ(asked, 4);
    // The refusal has to come before the undo state is saved, or a refused edit would leave an
    // undo step that changes nothing.
    EXPECT_EQ(Active().UndoDepth, 0);
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(Active().SheetChanged);

    // One part still fits.
    PartsClipboard[kClipboardSlot][1][1].clear();
    SetMode("Normal");
    PartsPaste();
    // The chain of 1000 plus one part is exactly kMaxParts, so the limit itself is allowed, and
    // the message count stays at 4.
    EXPECT_EQ(Records().size(), static_cast<size_t>(kMaxParts));
    EXPECT_EQ(asked, 4);
    // Replaces the script before the counter it refers to goes out of scope.
    korvan_test::InstallTestDefaults();
}

TEST_F(EditTest, AppendToAFullChainChangesNothing) {
    StraightLine(kMaxParts);
    const auto before = Records();
    PlaceKind = 6; PlaceDirection = 1;
    // Calls the append directly, without the entry command used above, so the append must itself
    // stop at the last record and not write past it.
    PartsAdd(true);
    EXPECT_EQ(Records(), before);
}
