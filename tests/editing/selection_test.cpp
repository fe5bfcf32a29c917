// Hit test, selection runs and the insertion point.
#include "edit_fixture.h"

#include <cmath>
#include <set>

using namespace edit_test;

namespace {

// Six Jr straights in a row along X (34.5 cm each, 24 cm wide).
void Row() {
    // The x given to each record is 34.5 times its index, so part 2 covers 69 to 103.5. Neighbours
    // share an edge with no gap, which the shared edge test relies on.
    Sheet& s = Active();
    for (int i = 0; i < 6; ++i)
        s.CourseParts[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, 34.5f * static_cast<float>(i), 0);
}

// Half of 34.5 is 17.25, and the cast cuts the fraction off: part 1 gives 51, well inside its span
// from 34.5 to 69.
int CentreX(int part) { return static_cast<int>(34.5 * part + 17); }

// PointClick marks the point as a new click. SelectRangeSet clears it, so each further click in a
// test has to come through here again.
void Click(int x, int y) {
    Active().PointX = x;
    Active().PointY = y;
    PointClick = true;
}

// 12 is half the 24 cm width of the row.
void ClickPart(int part) { Click(CentreX(part), 12); }

// Row 0 of PartsSelect holds the selected parts, row 1 the parts behind them. The scan covers all
// kMaxParts slots, so a flag left set beyond the end of the chain shows up as well.
std::set<int> Flagged(int flag) {
    std::set<int> out;
    for (int i = 0; i < kMaxParts; ++i)
        if (Active().PartsSelect[static_cast<size_t>(flag)][static_cast<size_t>(i)]) out.insert(i);
    return out;
}

}  // namespace

// The clicks of a case build on each other. In {1, 4, 1} the first click selects part 1, the
// second extends the run to 1..4, and the third hits the run's first part and leaves 2..4.
TEST_F(EditTest, SelectionIsAlwaysOneRunWithThePartsBehindItFlagged) {
    struct Case {
        const char* name;
        std::vector<int> clicks;   // parts clicked in turn (-1: beside the course)
        std::set<int> selected;
    };
    const Case cases[] = {
        {"one part", {2}, {2}},
        {"extends the run to the clicked part", {1, 4}, {1, 2, 3, 4}},
        {"extends it backward too", {4, 1}, {1, 2, 3, 4}},
        {"inside the run changes nothing", {1, 4, 2}, {1, 2, 3, 4}},
        {"first part shortens the run", {1, 4, 1}, {2, 3, 4}},
        {"last part shortens the run", {1, 4, 4}, {1, 2, 3}},
        {"only part empties the selection", {3, 3}, {}},
        {"beside the course changes nothing", {1, -1}, {1}},
    };
    for (const auto& c : cases) {
        Fresh();
        Row();
        for (int part : c.clicks) {
            // The row ends at x = 207 and y = 24, so 500, 200 lies clear of every part.
            if (part < 0)
                Click(500, 200);
            else
                ClickPart(part);
            SelectRangeSet();
            EXPECT_FALSE(PointClick);
        }
        EXPECT_EQ(Flagged(0), c.selected) << c.name;
        // The expected second row is worked out from the end of the run: with 1..3 selected it is
        // 4 and 5. An empty selection has no parts behind it, so nothing may be flagged then.
        std::set<int> after;
        if (!c.selected.empty())
            for (int i = *c.selected.rbegin() + 1; i < 6; ++i) after.insert(i);
        EXPECT_EQ(Flagged(1), after) << c.name;
    }
}

// The point stays on part 2 after the first call. If the second call took it for a click, it would
// hit the only selected part and empty the selection.
TEST_F(EditTest, RedrawWithoutAClickTogglesNothing) {
    Row();
    ClickPart(2);
    SelectRangeSet();
    SelectRangeSet();  // the same point again, but no click
    EXPECT_EQ(Flagged(0), (std::set<int>{2}));
    // 4 differs from part 2 under the old point, so an insertion point set without a click would
    // show.
    Active().InsertIndex = 4;
    SetMode("Insert");
    InsertPointSet();
    EXPECT_EQ(Active().InsertIndex, 4);
}

// Only parts 1 and 4 are moved to tier 1. A click on part 2, still on tier 0, selects nothing, but
// the run from 1 to 4 takes in parts 2 and 3 all the same: the tier limits what a click hits, not
// what the run spans.
TEST_F(EditTest, OnlyPartsOfTheChosenTierAreHit) {
    Row();
    Active().CourseParts[1][4] = '1';
    Active().CourseParts[4][4] = '1';
    Active().TierNo = 1;
    ClickPart(2);
    SelectRangeSet();
    EXPECT_TRUE(Flagged(0).empty());
    ClickPart(1);
    SelectRangeSet();
    ClickPart(4);
    SelectRangeSet();
    EXPECT_EQ(Flagged(0), (std::set<int>{1, 2, 3, 4}));
}

// Both edges of a hit box count as inside. The selection therefore takes both parts at x = 69,
// while the insertion point takes the lower index, 1.
TEST_F(EditTest, SharedEdgeHitsBothParts) {
    Row();
    Click(69, 12);  // parts 1 and 2 touch at x = 69
    SelectRangeSet();
    EXPECT_EQ(Flagged(0), (std::set<int>{1, 2}));
    // The click is raised anew because SelectRangeSet has used up the first one.
    Click(69, 12);
    InsertPointSet();
    EXPECT_EQ(Active().InsertIndex, 1);
}

TEST_F(EditTest, InsertionPointIsTheFirstPartUnderTheClickOrTheLastPart) {
    Row();
    ClickPart(3);
    InsertPointSet();
    EXPECT_EQ(Active().InsertIndex, 3);
    EXPECT_EQ(Flagged(1), (std::set<int>{4, 5}));
    Click(500, 200);
    InsertPointSet();
    EXPECT_EQ(Active().InsertIndex, 5);
    // On an empty chain the index falls back to 0, and the 3 set beforehand proves that it was
    // written.
    Fresh();
    Active().InsertIndex = 3;
    Click(5, 5);
    InsertPointSet();
    EXPECT_EQ(Active().InsertIndex, 0);
}

// Active() follows SheetNo, so the second half works on sheet 1 and must leave the index of sheet
// 0 at 3.
TEST_F(EditTest, InsertionPointIsKeptPerSheet) {
    Row();
    ClickPart(3);
    InsertPointSet();
    SheetNo = 1;
    Row();
    ClickPart(1);
    InsertPointSet();
    EXPECT_EQ(Sheets[0].InsertIndex, 3);
    EXPECT_EQ(Sheets[1].InsertIndex, 1);
}

TEST_F(EditTest, CurveHitBoxUsesTheInnerEdgeOfItsCircuit) {
    // Code 21: the box starts inner radius / sqrt 2 right of X. Jr inner edge is entry 9 (36 cm,
    // 25.46 cm), Oval entry 7 (24 cm, 16.97 cm).
    struct Case {
        int circuit;
        int x;
        bool hit;
    };
    // For Jr the left edge at 25.46 lies between x = 25 and 26, and the right edge at 60 still
    // counts as a hit. For Oval the left edge at 16.97 lies between 16 and 17.
    const Case cases[] = {{6, 25, false}, {6, 26, true}, {6, 60, true}, {6, 61, false},
                          {1, 16, false}, {1, 17, true}, {1, 40, true}};
    for (const auto& c : cases) {
        Fresh(c.circuit);
        Active().CourseParts[0] = MakeRecord(c.circuit, 2, 1, 0, 0, 0, 0);
        Active().PointX = c.x;
        Active().PointY = 5;
        EXPECT_EQ(PartsHitCheck(0), c.hit) << c.circuit << " x " << c.x;
    }
}

TEST_F(EditTest, HitBoxesOfEveryDrawCode) {
    // Each box holds its own anchor corner region and ends where the table says.
    struct Case {
        int drawCode;
        float right, bottom;  // from an anchor at 100, 100 (Jr sizes)
        float left = 0, top = 0;
    };
    // A 34.5 by 24 straight turned by 45 degrees needs a square box of 24.40 + 16.97 = 41.37 a
    // side. For the curves, a is 60 / sqrt 2 = 42.43 and ri is 36 / sqrt 2 = 25.46.
    const float d1 = std::sqrt(34.5f * 34.5f / 2) + std::sqrt(24.0f * 24.0f / 2);
    const float a = std::sqrt(60.0f * 60.0f / 2);
    const float ri = std::sqrt(36.0f * 36.0f / 2);
    const Case cases[] = {
        {11, 34.5f, 24}, {12, 24, 34.5f}, {13, d1, d1}, {31, 69, 25}, {32, 25, 69},
        {51, 35, 26}, {56, 26, 35}, {61, 36, 22}, {66, 22, 36},
        {21, 60, a, ri, 0}, {22, a, 60 - ri}, {24, 60 - ri, a}, {27, a, 60, 0, ri},
    };
    for (const auto& c : cases) {
        Fresh(6);
        // The two digits are split into kind and direction: 27 becomes kind 2, direction 7.
        Active().CourseParts[0] = MakeRecord(6, c.drawCode / 10, c.drawCode % 10, 0, 0, 100, 100);
        HitBox box;
        ASSERT_TRUE(PartsHitBox(0, box)) << c.drawCode;
        EXPECT_NEAR(box.Left, 100 + c.left, 1e-3) << c.drawCode;
        EXPECT_NEAR(box.Top, 100 + c.top, 1e-3) << c.drawCode;
        EXPECT_NEAR(box.Right, 100 + c.right, 1e-3) << c.drawCode;
        EXPECT_NEAR(box.Bottom, 100 + c.bottom, 1e-3) << c.drawCode;
    }
    // A record of kind 9 has no box, and the hit check must then answer no instead of using an
    // unset box.
    Active().CourseParts[0] = "69900" "00000.00" "00000.00";
    HitBox box;
    EXPECT_FALSE(PartsHitBox(0, box));
    EXPECT_FALSE(PartsHitCheck(0));
}

// With no part there is none left unselected, so the empty chain counts as fully selected. A
// single cleared flag in the middle of the chain is enough to turn the answer.
TEST_F(EditTest, AllSelectedCheck) {
    EXPECT_TRUE(PartsAllSelectCheck());  // empty chain
    Row();
    Select(0, 5);
    EXPECT_TRUE(PartsAllSelectCheck());
    Active().PartsSelect[0][3] = false;
    EXPECT_FALSE(PartsAllSelectCheck());
}
