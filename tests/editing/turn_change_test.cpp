// The 45-degree turn and the part change ring.
#include "edit_fixture.h"

#include "catalogue/turning.h"

using namespace edit_test;

using Codes_ = std::vector<int>;

// The expected codes come from turning each part by itself with PartsCodeTurn, so the test fails
// if the course turn treats a part differently because of its neighbours.
TEST_F(EditTest, TurnOfTheWholeCourseTurnsEveryPartClockwise) {
    Build({11, 22, 13, 63, 13});
    const auto codes = Codes();
    // Cleared after building, so that the flag seen below can only come from the turn.
    Active().SheetChanged = false;
    CourseTurn(45, 0);
    const auto turned = Codes();
    ASSERT_EQ(turned.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(turned[i], PartsCodeTurn(codes[i], 45)) << i;
    EXPECT_TRUE(Joined());
    EXPECT_TRUE(Active().SheetChanged);
    EXPECT_EQ(Active().UndoDepth, 1);
    EXPECT_TRUE(UndoOn());
    // Eight turns give every part its kind and direction back.
    for (int k = 1; k < 8; ++k) CourseTurn(45, 0);
    EXPECT_EQ(Codes(), codes);
}

// The tier of the first part is taken off every part: 2, 2, 3, 3 becomes 0, 0, 1, 1. The steps
// between the parts stay as they were.
TEST_F(EditTest, TurnPutsTheFirstPartOnTierZero) {
    Build({11, 61, 11, 11});
    Active().CourseParts[0][4] = '2';
    Active().CourseParts[1][4] = '2';
    Active().CourseParts[2][4] = '3';
    Active().CourseParts[3][4] = '3';
    CourseTurn(45, 0);
    const auto r = Records();
    EXPECT_EQ(RecordTier(r[0]), 0);
    EXPECT_EQ(RecordTier(r[1]), 0);
    EXPECT_EQ(RecordTier(r[2]), 1);
    EXPECT_EQ(RecordTier(r[3]), 1);
}

// Turning an empty chain still saves an undo level but does not mark the sheet as changed. For a
// lone straight, code 110 becomes 130 and the position stays at 0, 0.
TEST_F(EditTest, TurnOfOnePartAndOfAnEmptyChain) {
    CourseTurn(45, 0);
    EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(UndoOn());
    EXPECT_FALSE(Active().SheetChanged);
    Build({11});
    CourseTurn(45, 0);
    EXPECT_EQ(Records(), std::vector<std::string>{"61300" "00000.00" "00000.00"});
}

// Every slot of the chain is filled, so no empty record marks its end. The turn has to stop at
// kMaxParts by count and still reach the last part.
TEST_F(EditTest, TurnOfAFullChainStaysWithinTheChain) {
    Sheet& s = Active();
    for (int i = 0; i < kMaxParts; ++i)
        s.CourseParts[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, 34.5f * static_cast<float>(i), 0);
    CourseTurn(45, 0);
    const auto codes = Codes();
    ASSERT_EQ(codes.size(), static_cast<size_t>(kMaxParts));
    for (int c : codes) ASSERT_EQ(c, 130);
}

// With no part before it, a lone part keeps its kind and only turns: right gives direction 4, left
// gives direction 3, the same as a 45-degree course turn.
TEST_F(EditTest, LonePartTurnsByTheArrowKeys) {
    Build({11});
    PartsChangeRight();
    EXPECT_EQ(Records(), std::vector<std::string>{"61400" "00000.00" "00000.00"});
    Fresh();
    Build({11});
    PartsChangeLeft();
    EXPECT_EQ(Records(), std::vector<std::string>{"61300" "00000.00" "00000.00"});
    EXPECT_TRUE(Active().SheetChanged);
}

TEST_F(EditTest, ChangeOfAnEmptyChainOnlySavesALevel) {
    PartsChangeRight();
    EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(UndoOn());
    EXPECT_FALSE(Active().SheetChanged);
}

// Each step changes the last part, and its shape is compared with the next entry of the ring. The
// ring closes on 11, the shape it started from. Circuit 1 has the extra shape 41 between 51 and
// 31.
TEST_F(EditTest, ChangeRingWalksEveryKindOfPart) {
    struct Ring {
        int circuit;
        Codes_ right;
    };
    const Ring rings[] = {
        {1, {65, 61, 55, 51, 41, 31, 27, 22, 11}},
        {6, {65, 61, 55, 51, 31, 27, 22, 11}},
    };
    for (const auto& ring : rings) {
        Fresh(ring.circuit);
        // Two parts are needed, since a lone part would turn instead of changing its kind.
        Build({11, 11});
        Active().SheetChanged = false;
        for (int shape : ring.right) {
            PartsChangeRight();
            ASSERT_EQ(Shapes().size(), 2u);
            EXPECT_EQ(Shapes()[1], shape) << "circuit " << ring.circuit;
            EXPECT_TRUE(Joined());
        }
        EXPECT_TRUE(Active().SheetChanged);
        // The left steps walk the same ring the other way.
        Fresh(ring.circuit);
        Build({11, 11});
        // The last entry of the right ring is the starting shape 11, so the reversed list skips it
        // and gets it back at the end. For circuit 6 that gives 22, 27, 31, 51, 55, 61, 65, 11.
        Codes_ left(ring.right.rbegin() + 1, ring.right.rend());
        left.push_back(11);
        for (int shape : left) {
            PartsChangeLeft();
            EXPECT_EQ(Shapes()[1], shape) << "circuit " << ring.circuit;
        }
    }
}

// Each pass steps right, left and right again, which moves it one place on. Nine passes go past
// the eight shapes of the Jr ring, so the step across its end is covered too. Whole codes are
// compared, including the turn.
TEST_F(EditTest, LeftStepGivesBackWhatTheRightStepReplaced) {
    Build({11, 11});
    for (int k = 0; k < 9; ++k) {
        const auto before = Codes();
        PartsChangeRight();
        PartsChangeLeft();
        EXPECT_EQ(Codes(), before) << k;
        PartsChangeRight();
    }
}

// Part 0 stays 110, part 1 becomes the curve 220, and the two straights behind it are turned by 45
// degrees to 130 so that they still join. The insertion point stays on the changed part and no
// message is shown.
TEST_F(EditTest, ChangeInInsertModeReplacesTheRestBehindTheChangedPart) {
    Fresh(1);
    Build({11, 11, 11, 11});
    SetMode("Insert");
    Active().InsertIndex = 1;
    PartsChangeLeft();  // the straight becomes the clockwise curve
    EXPECT_EQ(Codes(), (Codes_{110, 220, 130, 130}));
    EXPECT_TRUE(Joined());
    EXPECT_EQ(Active().InsertIndex, 1);
    EXPECT_TRUE(Korvan().stbInfo.Panels("INFO").Text.empty());
}

// With a straight before it the same step left gives shape 22; here the curve stays at 210.
TEST_F(EditTest, ChangeOfTheFirstPartInInsertModeHasNoPartBeforeIt) {
    // Steps that fit the new part to the part before it: at index 0 there is none, so the code
    // is taken unturned and the parts behind follow it.
    for (bool right : {false, true}) {
        Fresh(6);
        Build({11, 11, 11});
        SetMode("Insert");
        Active().InsertIndex = 0;
        if (right) {
            Active().CourseParts[0] = "63100" "00000.00" "00000.00";  // a 3-D lane change
            // The lane change is written straight into the record, not reached by steps, so the
            // state of the cycle is set by hand to a known value.
            ChangeCycleState = 0;
            PartsChangeRight();  // the counter-clockwise curve 260
            EXPECT_EQ(Codes()[0], 260);
        } else {
            PartsChangeLeft();  // the clockwise curve 210
            EXPECT_EQ(Codes()[0], 210);
        }
        EXPECT_EQ(Codes().size(), 3u);
        EXPECT_TRUE(Joined());
    }
}
