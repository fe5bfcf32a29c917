// Any sequence of edits followed by as many undos gives back the first chain exactly.
#include "edit_fixture.h"

#include <random>

#include "catalogue/turning.h"
#include "editing/parts_place.h"

using namespace edit_test;

namespace {

// A part that may follow the last part: a random kind, turned to fit.
void ChooseFittingPart(std::mt19937& rng) {
    // Kind 4 is not drawn, and the change ring of circuit 6, used by half the seeds, has no shape
    // of that kind.
    static const int kinds[] = {1, 2, 3, 5, 6};
    const int kind = kinds[rng() % 5];
    // Kinds 2, 5 and 6 have a second form 40 higher, so kind 2 starts from 210 or 250. Kinds 1 and
    // 3 always start from 110 and 310.
    int base = kind * 100 + 10 + (kind == 2 || kind >= 5 ? static_cast<int>(rng() % 2) * 40 : 0);
    const auto codes = Codes();
    const int last = codes.empty() ? 0 : codes.back();
    // The base code is turned to fit the last part, or 0 if the chain is empty. A result of 0
    // means no turned code, and the base is used as it is. The tens digit is the direction: 220
    // gives 2.
    const int t = PartsCodeTurn(base, PartsTurnAngle(last, base));
    PlaceKind = kind;
    PlaceDirection = (t != 0 ? t : base) / 10 % 10;
}

void RandomRun(std::mt19937& rng) {
    const int n = ChainLength(Active().CourseParts);
    // An empty chain has to leave here, because the remainder by n = 0 below is undefined.
    if (n == 0) return;
    const int a = static_cast<int>(rng() % static_cast<unsigned>(n));
    // a is at most n - 1, so n - a is at least 1 and b stays within the chain: with n = 6 and a =
    // 4, b is 4 or 5.
    const int b = a + static_cast<int>(rng() % static_cast<unsigned>(n - a));
    Select(a, b);
}

}  // namespace

TEST_F(EditTest, RandomEditsUndoneGiveBackTheFirstChain) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        // The generator gives the same numbers for a seed on every platform, so the seed printed
        // with a failure is enough to repeat it. Odd seeds run on circuit 6, even ones on circuit
        // 1.
        std::mt19937 rng(seed);
        Fresh(seed % 2 ? 6 : 1);
        // A first chain of a few parts, with no undo level of its own.
        for (int i = 0; i < 6; ++i) {
            ChooseFittingPart(rng);
            PartsAdd(true);
        }
        // Without this the levels saved while building would remain after the last undo, and
        // UndoOn could not be false at the end.
        Active().UndoDepth = 0;
        const auto first = Records();

        std::vector<std::vector<std::string>> states;  // the chain before each saved level
        const int edits = 1 + static_cast<int>(rng() % 50);
        for (int e = 0; e < edits; ++e) {
            const auto before = Records();
            const int depth = Active().UndoDepth;
            const int n = static_cast<int>(before.size());
            // Some cases switch to Insert and leave it on, so each edit starts from Normal.
            SetMode("Normal");
            switch (rng() % 9) {
            case 0:
                ChooseFittingPart(rng);
                PartsEnter();
                break;
            case 1:
                SetMode("Insert");
                // The index runs from 0 to n + 1, so it can also point behind the last part. The
                // other edits stay below n.
                Active().InsertIndex = n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n + 2)) : 0;
                // This part is not fitted to its neighbours, so the insertion has to cope with
                // directions that do not match.
                PlaceKind = 1 + static_cast<int>(rng() % 3);
                PlaceDirection = 1 + static_cast<int>(rng() % 4);
                PartsEnter();
                break;
            case 2:
                RandomRun(rng);
                PartsDelete(false);
                break;
            case 3:
                RandomRun(rng);
                PartsDelete(true);
                break;
            case 4:
                RandomRun(rng);
                PartsCopy();
                break;
            case 5:
                if (rng() % 2) {
                    SetMode("Insert");
                    Active().InsertIndex = n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0;
                }
                PartsPaste();
                break;
            case 6:
                CourseTurn(45, 0);
                break;
            case 7:
                if (rng() % 2) {
                    SetMode("Insert");
                    Active().InsertIndex = n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0;
                }
                PartsChangeRight();
                break;
            default:
                if (rng() % 2) {
                    SetMode("Insert");
                    Active().InsertIndex = n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0;
                }
                PartsChangeLeft();
                break;
            }
            // An edit may save one level at most. If it saves one, the chain before it is noted;
            // if not, the chain must be unchanged, or no undo could bring it back.
            ASSERT_LE(Active().UndoDepth, depth + 1);
            if (Active().UndoDepth == depth + 1)
                states.push_back(before);
            else
                ASSERT_EQ(Records(), before) << "an edit that saved no level changed the chain";
        }
        // The levels are undone newest first, each giving the chain noted before its edit. With up
        // to 50 edits, that many levels must be held at once.
        for (auto it = states.rbegin(); it != states.rend(); ++it) {
            ASSERT_TRUE(UndoOn());
            UndoRestore();
            ASSERT_EQ(Records(), *it) << "seed " << seed;
        }
        EXPECT_EQ(Records(), first) << "seed " << seed;
        EXPECT_FALSE(UndoOn());
        EXPECT_FALSE(UndoMenuOn());
    }
}
