/*
 * Checks where the next part of a course is laid: its end digit, tier and position as they follow
 * from the part before it. A complete part is a record of 21 characters: five digits for circuit,
 * kind, direction, end and tier, then x and y in eight characters each. A test loads the global
 * size table, clears the shared chain with NewSheet, and then either writes a previous and a
 * pending record for PartsPlaceAfter to complete, or appends parts through Place. The expected
 * positions are formulas over the sizes, so they hold for whatever numbers the size file has.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "platform/textfile.h"
#include "support/part_sizes.h"
#include "test_support.h"

namespace {

// The ASSERT leaves only this helper, not the test that called it. The sizes stay loaded for the
// tests that follow, so a test that depends on them loads its own first.
void LoadSizes(const std::string& path) { ASSERT_GT(korvan_test::LoadPartSizes(path), 0u) << path; }

void LoadDistinctSizes() { LoadSizes(JoinPath(korvan_test::FixtureDir(), "distinct_sizes.psz")); }
void LoadShippedSizes() { LoadSizes(JoinPath(korvan_test::DataDir(), "KORVANTD.PSZ")); }

// The local sheet the placement rules work on: its chain and its circuit digit.
PartChain g_chain;
// The circuit as its digit in a record, 1 or 6. The size table counts differently: index 0 belongs
// to digit 1 and index 1 to digit 6.
int g_circuit = 6;

PartChain& Chain() { return g_chain; }

void NewSheet(int circuitDigit) {
    g_chain = PartChain{};
    g_circuit = circuitDigit;
}

// PartsAppend returns a negative number when it lays nothing, as on a full chain.
bool Place(int kind, int direction) { return PartsAppend(g_chain, g_circuit, kind, direction) >= 0; }

// The sizes of one circuit, in the terms the placement is told in.
struct Sizes {
    int c;
    // First index of the curve's inner radius in the size table: 7 for circuit digit 1 and 9 for
    // digit 6. The outer radius has index 1 in both.
    int K;
    double S(int i, int r) const { return PartSize(i, r, c); }
    // The share along x or y of a length lying at 45 degrees. A length of 34.5 gives the root of
    // 595.125, which is 24.3952.
    double D(int i, int r) const {
        const double s = PartSize(i, r, c);
        return std::sqrt(s * s / 2);
    }
    double SK() const { return S(K, 2); }
    double DK() const { return D(K, 2); }
};

// One expected step. A part code is kind, direction and end digit, so 281 is kind 2, direction 8,
// end 1. dx and dy are functions of the sizes, so that one row serves both circuits although their
// sizes and inner radius index differ.
struct Difference {
    int previous;
    int kind, direction;
    // Just the last digit enters the expected record; its kind and direction are taken from the
    // pair above.
    int written;
    std::function<double(const Sizes&)> dx, dy;
    int tier = 3;   // the previous part lies on tier 3
};

// Lays the previous part at (100, 200) on tier 3 and completes the pending record after it.
std::string PlaceAfter(int circuitDigit, int previous, int kind, int direction, int tier = 3) {
    NewSheet(circuitDigit);
    Chain()[0] = MakeRecord(circuitDigit, previous / 100, previous / 10 % 10, previous % 10, tier, 100, 200);
    // End digit and tier are 0 for the time being. PartsPlaceAfter works out both, and the
    // position, from the record before this one.
    Chain()[1] = std::string{static_cast<char>('0' + circuitDigit), static_cast<char>('0' + kind),
                             static_cast<char>('0' + direction), '0', '0'};
    PartsPlaceAfter(Chain(), 1);
    return Chain()[1];
}

void CheckDifferences(const std::vector<Difference>& rows) {
    LoadDistinctSizes();
    for (int circuitDigit : {1, 6}) {
        const Sizes z{circuitDigit == 6 ? 1 : 0, circuitDigit == 6 ? 9 : 7};
        for (const Difference& d : rows) {
            const std::string got = PlaceAfter(circuitDigit, d.previous, d.kind, d.direction);
            // Comparing whole records checks the end digit, the tier and the two decimals of x and
            // y in one go.
            const std::string want =
                MakeRecord(circuitDigit, d.kind, d.direction, d.written % 10, d.tier, static_cast<float>(100 + d.dx(z)),
                           static_cast<float>(200 + d.dy(z)));
            EXPECT_EQ(got, want) << "circuit " << circuitDigit << " after " << d.previous << " pair " << d.kind
                                 << "," << d.direction;
        }
    }
}

using Z = const Sizes&;

TEST(Placement, WorkedDifferencesAlongTheAxes) {
    // The first bent row reads: after 260 the pair 2,7 is written as 270, with x moved by the 45
    // degree share of the outer radius and y unchanged. Two rows name a tier of their own because
    // a bank comes before: 660 leads down from tier 3 to 2, and 651 leads up to 4.
    CheckDifferences({
        {110, 1, 1, 110, [](Z z) { return z.S(1, 1); }, [](Z) { return 0.0; }},
        {111, 1, 1, 111, [](Z z) { return -z.S(1, 1); }, [](Z) { return 0.0; }},
        {260, 2, 7, 270, [](Z z) { return z.D(1, 2); }, [](Z) { return 0.0; }},
        {260, 1, 1, 110, [](Z z) { return z.D(1, 2); }, [](Z z) { return z.SK(); }},
        {121, 2, 1, 211, [](Z z) { return -z.SK(); }, [](Z z) { return -z.D(1, 2); }},
        {550, 2, 7, 270, [](Z z) { return z.S(1, 5); }, [](Z z) { return z.S(0, 5) - z.SK(); }},
        {550, 5, 5, 550, [](Z z) { return z.S(1, 5); }, [](Z) { return 0.0; }},
        {560, 5, 6, 560, [](Z) { return 0.0; }, [](Z z) { return z.S(1, 5); }},
        {281, 5, 6, 561, [](Z z) { return z.SK() - z.S(0, 5); }, [](Z z) { return -z.S(1, 5); }},
        // Further pairs of the same rules.
        {121, 2, 4, 240, [](Z) { return 0.0; }, [](Z z) { return -z.D(1, 2); }},
        {511, 1, 1, 111, [](Z z) { return -z.S(1, 1); }, [](Z) { return 0.0; }},
        {521, 1, 2, 121, [](Z) { return 0.0; }, [](Z z) { return -z.S(1, 1); }},
        {221, 2, 6, 261, [](Z z) { return -z.D(1, 2); }, [](Z z) { return -z.S(1, 2) + z.S(2, 2); }},
        {271, 2, 6, 261, [](Z z) { return -z.D(1, 2); }, [](Z z) { return z.SK() - z.SK(); }},
        {410, 1, 1, 110, [](Z z) { return z.S(1, 3); }, [](Z) { return 0.0; }},
        {310, 4, 1, 410, [](Z z) { return z.S(1, 3); }, [](Z) { return 0.0; }},
        {311, 4, 1, 411, [](Z z) { return -z.S(1, 4); }, [](Z) { return 0.0; }},
        {111, 4, 1, 411, [](Z z) { return -z.S(1, 4); }, [](Z) { return 0.0; }},
        {420, 4, 2, 420, [](Z) { return 0.0; }, [](Z z) { return z.S(1, 3); }},
        {660, 6, 6, 660, [](Z) { return 0.0; }, [](Z z) { return z.S(1, 6); }, 2},
        {651, 6, 1, 611, [](Z z) { return -z.S(1, 6); }, [](Z) { return 0.0; }, 4},
        {551, 1, 1, 111, [](Z z) { return -z.S(1, 1); }, [](Z z) { return z.S(0, 5); }},
        {561, 2, 1, 211, [](Z z) { return z.S(0, 5) - z.SK(); }, [](Z z) { return -z.D(1, 2); }},
        {241, 2, 8, 280, [](Z z) { return -z.SK(); }, [](Z z) { return z.D(1, 2); }},
        {210, 5, 6, 560, [](Z z) { return z.SK() - z.S(0, 5); }, [](Z z) { return z.D(1, 2); }},
        {230, 2, 7, 270, [](Z z) { return z.D(1, 2); }, [](Z z) { return -z.SK(); }},
        {251, 2, 1, 211, [](Z z) { return -z.SK(); }, [](Z z) { return -z.D(1, 2); }},
    });
}

TEST(Placement, WorkedDifferencesAlongTheDiagonals) {
    // The end digit is the one whose entry heading equals the previous part's exit heading. By the
    // headings in heading_oracle.h, 140 leaves at 45; 280 would be entered at 270 but 281 at 45,
    // so the pair 2,8 is written as 281. Differences such as DK less DK are two radius terms that
    // cancel to zero.
    CheckDifferences({
        {140, 1, 4, 140, [](Z z) { return z.D(1, 1); }, [](Z z) { return -z.D(1, 1); }},
        {141, 1, 4, 141, [](Z z) { return -z.D(1, 1); }, [](Z z) { return z.D(1, 1); }},
        {130, 1, 3, 130, [](Z z) { return z.D(1, 1); }, [](Z z) { return z.D(1, 1); }},
        {131, 1, 3, 131, [](Z z) { return -z.D(1, 1); }, [](Z z) { return -z.D(1, 1); }},
        {140, 2, 8, 281, [](Z z) { return z.D(1, 1) - z.DK(); }, [](Z z) { return -z.DK(); }},
        {270, 2, 8, 281, [](Z) { return 0.0; }, [](Z) { return 0.0; }},
        {280, 2, 7, 271, [](Z) { return 0.0; }, [](Z) { return 0.0; }},
        {250, 2, 6, 260, [](Z z) { return z.S(1, 2) - z.D(1, 2); }, [](Z) { return 0.0; }},
        {220, 2, 1, 210, [](Z) { return 0.0; }, [](Z z) { return z.S(1, 2) - z.D(1, 2); }},
        {211, 2, 5, 251, [](Z z) { return z.DK() - z.S(1, 2) + z.D(1, 2); }, [](Z z) { return -z.DK(); }},
        {240, 6, 8, 680, [](Z z) { return z.S(1, 2) - z.D(1, 2); }, [](Z z) { return -z.D(1, 6); }},
        {540, 1, 4, 140, [](Z z) { return z.D(1, 5); }, [](Z z) { return -z.D(1, 1); }},
        {571, 1, 3, 131, [](Z z) { return -z.D(1, 1); }, [](Z z) { return -z.D(1, 1); }},
        // Further pairs, and the exceptions that take the inner radius as outer less width.
        {581, 1, 4, 141, [](Z z) { return -z.D(1, 1); }, [](Z z) { return z.D(1, 5); }},
        {131, 2, 5, 251, [](Z z) { return -z.S(1, 2) + z.D(1, 2); }, [](Z z) { return -z.D(1, 2) + z.D(2, 2); }},
        {431, 2, 5, 251, [](Z z) { return -z.S(1, 2) + z.D(1, 2); }, [](Z z) { return -z.D(1, 2) + z.D(2, 2); }},
        {571, 2, 5, 251, [](Z z) { return -z.S(1, 2) + z.D(1, 2); }, [](Z z) { return -z.D(1, 2) + z.D(2, 2); }},
        {671, 2, 5, 251, [](Z z) { return -z.S(1, 2) + z.D(1, 2); }, [](Z z) { return -z.D(1, 2) + z.D(2, 2); }, 4},
        {261, 2, 5, 251, [](Z z) { return -z.S(1, 2) + z.D(1, 2); }, [](Z z) { return z.DK() - z.DK(); }},
        {261, 2, 2, 221, [](Z z) { return -z.D(1, 2) + z.D(2, 2); }, [](Z z) { return -z.S(1, 2) + z.DK() + z.D(1, 2); }},
        {211, 2, 2, 221, [](Z z) { return z.DK() - z.DK(); }, [](Z z) { return -z.S(1, 2) + z.D(1, 2); }},
        {130, 1, 3, 130, [](Z z) { return z.D(1, 1); }, [](Z z) { return z.D(1, 1); }},
        {330, 3, 3, 330, [](Z z) { return z.D(1, 3); }, [](Z z) { return z.D(1, 3); }},
        {440, 4, 4, 440, [](Z z) { return z.D(1, 3); }, [](Z z) { return -z.D(1, 4); }},
        {441, 4, 4, 441, [](Z z) { return -z.D(1, 4); }, [](Z z) { return z.D(1, 3); }},
        {331, 4, 3, 431, [](Z z) { return -z.D(1, 4); }, [](Z z) { return -z.D(1, 4); }},
        {231, 1, 4, 141, [](Z z) { return -z.D(1, 1); }, [](Z z) { return z.S(1, 2) - z.D(1, 2); }},
        {641, 6, 8, 681, [](Z z) { return -z.D(1, 6); }, [](Z z) { return z.D(1, 6); }, 2},
        {630, 2, 6, 260, [](Z z) { return z.D(1, 6); }, [](Z z) { return z.D(1, 6) - z.DK(); }, 4},
    });
}

TEST(Placement, TheDiagonalComponentIsTakenInDoublePrecision) {
    // sqrt(34.5 x 34.5 / 2) = 24.3952: a rounded constant 0.707 would give 24.39.
    PartsSizeParse({"POS01 = 34.5", "PJS01 = 34.5"});
    EXPECT_EQ(PlaceAfter(1, 130, 1, 3), "11303" "00124.40" "00224.40");
    // The same length in the other circuit and from the origin, where the record shows the 45
    // degree share alone.
    NewSheet(6);
    Chain()[0] = MakeRecord(6, 1, 3, 0, 0, 0, 0);
    Chain()[1] = "61300";
    PartsPlaceAfter(Chain(), 1);
    EXPECT_EQ(Chain()[1], "61300" "00024.40" "00024.40");
}

TEST(Placement, PairsTheRuleDoesNotServeKeepTheAnchor) {
    LoadDistinctSizes();
    struct Case { int previous, kind, direction; const char* record; };
    // Neither end of these parts fits the course: 110 leaves at heading 0, while direction 2 of a
    // straight is entered at 270 or 90. The record then takes the previous part's end digit, tier
    // and position, so the pair 1,1 after 121 becomes 111 on tier 3 at 100, 200.
    const Case cases[] = {
        {110, 1, 2, "11203" "00100.00" "00200.00"},
        {121, 1, 1, "11113" "00100.00" "00200.00"},
        {140, 1, 3, "11303" "00100.00" "00200.00"},
        {141, 1, 3, "11313" "00100.00" "00200.00"},
        {111, 2, 2, "12213" "00100.00" "00200.00"},
        {230, 9, 9, "19903" "00100.00" "00200.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceAfter(1, c.previous, c.kind, c.direction), c.record) << c.previous;
    // A previous record that is none of the 72 codes calls no rule.
    NewSheet(1);
    // Kind 9 does not exist, so the pending record keeps its five digits and gets no position.
    Chain()[0] = "19900" "00100.00" "00200.00";
    Chain()[1] = "11100";
    PartsPlaceAfter(Chain(), 1);
    EXPECT_EQ(Chain()[1], "11100");
}

TEST(Placement, FirstPartsOfEachCircuit) {
    LoadShippedSizes();
    NewSheet(1);
    EXPECT_TRUE(Place(1, 1));
    EXPECT_EQ(Chain()[0], "11100" "00000.00" "00000.00");
    EXPECT_TRUE(Place(1, 1));
    EXPECT_EQ(Chain()[0], "11100" "00000.00" "00000.00");
    EXPECT_EQ(Chain()[1], "11100" "00048.00" "00000.00");
    NewSheet(6);
    EXPECT_TRUE(Place(2, 8));
    EXPECT_EQ(Chain()[0], "62800" "00000.00" "00000.00");
    // After a reversed straight the same pair is laid reversed, one straight to the left.
    NewSheet(6);
    // The shipped straight of circuit 6 is 54 long, so the next anchor lies at 100 - 54 = 46.
    Chain()[0] = "61110" "00100.00" "00000.00";
    EXPECT_TRUE(Place(1, 1));
    EXPECT_EQ(Chain()[1], "61110" "00046.00" "00000.00");
    EXPECT_EQ(Chain()[0], "61110" "00100.00" "00000.00");
}

// Tiers of the parts laid one after another on an empty sheet.
std::vector<int> TiersOf(const std::vector<std::pair<int, int>>& parts) {
    NewSheet(6);
    for (const auto& [kind, direction] : parts) EXPECT_TRUE(Place(kind, direction));
    // Read only after all parts are laid, because a later part can still raise the tiers of the
    // earlier ones.
    std::vector<int> tiers;
    for (int i = 0; i < ChainLength(Chain()); ++i) tiers.push_back(RecordTier(Chain()[static_cast<size_t>(i)]));
    return tiers;
}

TEST(Placement, TiersAreTheLevelsAtWhichTheCourseEntersEachPart) {
    LoadShippedSizes();
    // Climbing banks: each part lies one tier above the bank before it.
    EXPECT_EQ(TiersOf({{6, 1}, {6, 1}, {1, 1}}), (std::vector<int>{0, 1, 2}));
    // A descending bank right after a climbing bank on tier 2 lies on tier 3; the part after it
    // is back on tier 2.
    EXPECT_EQ(TiersOf({{6, 1}, {6, 1}, {6, 1}, {6, 5}, {1, 1}}), (std::vector<int>{0, 1, 2, 3, 2}));
    // A climbing bank after a descending one: down first, then up again.
    EXPECT_EQ(TiersOf({{6, 1}, {6, 1}, {6, 5}, {6, 1}, {1, 1}}), (std::vector<int>{0, 1, 2, 1, 2}));
    // A bank after any other part keeps its tier; a lane change keeps the tier too.
    EXPECT_EQ(TiersOf({{1, 1}, {6, 1}, {3, 1}, {6, 5}, {3, 1}}), (std::vector<int>{0, 0, 1, 1, 0}));
    // Laid reversed, a bank of directions 5-8 climbs.
    EXPECT_EQ(TiersOf({{1, 1}, {1, 1}, {2, 2}, {2, 1}, {2, 8}, {2, 7}, {6, 5}, {1, 1}}),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));
    // TiersOf leaves its parts in the shared chain, so the bank can be looked at here. The four
    // curves turn the course from heading 0 over 315, 270 and 225 to 180, and direction 5 is
    // entered at 180 only with end digit 1.
    EXPECT_EQ(RecordPartCode(Chain()[6]), 651);
}

TEST(Placement, TierAfterEachKindOfBank) {
    LoadDistinctSizes();
    struct Case { int previous, kind, direction, tier; };
    // Previous part on tier 2 (climbing banks 610, 640, 651, 681; descending 650, 680, 611, 641).
    const Case cases[] = {
        {610, 1, 1, 3}, {610, 6, 5, 3}, {610, 6, 1, 3}, {610, 1, 2, 3},
        {640, 1, 4, 3}, {640, 6, 8, 3}, {640, 6, 4, 3}, {640, 1, 1, 3},
        {651, 6, 1, 3}, {681, 6, 4, 3}, {630, 6, 7, 3}, {671, 6, 3, 3},
        {650, 1, 1, 1}, {650, 6, 1, 1}, {660, 6, 6, 1}, {611, 6, 5, 1},
        {621, 1, 2, 1}, {641, 6, 4, 1}, {680, 6, 8, 1}, {631, 1, 3, 1},
        // After a lane change (also of the Y axis) or a curve a bank keeps the tier.
        {320, 6, 6, 2}, {321, 6, 6, 2}, {420, 6, 2, 2}, {310, 6, 5, 2}, {220, 6, 3, 2},
    };
    // Only the previous part decides the tier: one more after a climbing bank, one less after a
    // descending one, the same after anything else. It does so even where the pair does not fit,
    // as with 1,2 after 610.
    for (const Case& c : cases)
        EXPECT_EQ(RecordTier(PlaceAfter(1, c.previous, c.kind, c.direction, 2)), c.tier)
            << c.previous << " " << c.kind << "," << c.direction;
}

TEST(Placement, TierLimits) {
    LoadShippedSizes();
    // Below tier 0 the whole earlier chain rises one tier.
    EXPECT_EQ(TiersOf({{6, 5}, {1, 1}}), (std::vector<int>{1, 0}));
    // The second bank would lie on tier -1, so the first two parts rise to 1 and it takes 0. The
    // last straight meets the same limit: the three parts before it rise to 2, 2 and 1, and it
    // takes 0.
    EXPECT_EQ(TiersOf({{1, 1}, {6, 5}, {6, 5}, {1, 1}}), (std::vector<int>{2, 2, 1, 0}));
    // Above tier 9 a part stays on tier 9.
    std::vector<std::pair<int, int>> climb(11, {6, 1});
    // Eleven climbing banks reach tier 9 with the tenth; the eleventh and this straight would go
    // higher and stay on 9.
    climb.push_back({1, 1});
    EXPECT_EQ(TiersOf(climb), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}));
    // Rising again from there: a part on tier 9 keeps it, records keep 21 characters.
    NewSheet(1);
    Chain()[0] = "16109" "00000.00" "00000.00";
    Chain()[1] = "16103" "00010.00" "00000.00";
    Chain()[2] = "1610";
    // Tier 9 has no digit above it and stays, 3 becomes 4, and the record of four characters has
    // no tier digit and is left alone.
    PartsTierUp(Chain(), 3);
    EXPECT_EQ(Chain()[0], "16109" "00000.00" "00000.00");
    EXPECT_EQ(Chain()[1], "16104" "00010.00" "00000.00");
    EXPECT_EQ(Chain()[2], "1610");
    // A count of zero or less raises nothing.
    PartsTierUp(Chain(), 0);
    PartsTierUp(Chain(), -3);
    EXPECT_EQ(Chain()[1], "16104" "00010.00" "00000.00");
}

TEST(Placement, AFullChainIsLeftAsItIs) {
    LoadShippedSizes();
    NewSheet(6);
    // The straight at index 1000 lies at 54 x 1000 = 54000.00, which still fits the eight
    // characters of x.
    for (int i = 0; i < kMaxParts; ++i) Chain()[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, 54.0f * i, 0);
    const PartChain before = Chain();
    // A refused part must not leave a pending record or raised tiers behind, so the whole chain is
    // compared.
    EXPECT_FALSE(Place(1, 1));
    EXPECT_EQ(Chain(), before);
    // One place left: the part goes in.
    Chain()[1000].clear();
    EXPECT_TRUE(Place(1, 1));
    EXPECT_EQ(Chain()[1000].size(), 21u);
}

TEST(Placement, RulesAndOffsets) {
    // Codes with the same geometry share one rule. Kind 4 uses the rules of kind 3, directions 5
    // to 8 of kind 6 those of 1 to 4, and directions 7 and 8 of kind 5 those of 3 and 4.
    // Directions 5 and 6 of kind 5 keep their own, and an unknown code gives 0.
    EXPECT_EQ(PlaceRule(410), 310);
    EXPECT_EQ(PlaceRule(441), 341);
    EXPECT_EQ(PlaceRule(650), 610);
    EXPECT_EQ(PlaceRule(681), 641);
    EXPECT_EQ(PlaceRule(570), 530);
    EXPECT_EQ(PlaceRule(581), 541);
    EXPECT_EQ(PlaceRule(550), 550);
    EXPECT_EQ(PlaceRule(561), 561);
    EXPECT_EQ(PlaceRule(280), 280);
    EXPECT_EQ(PlaceRule(999), 0);
    int rules = 0;
    // A code that maps to itself is a rule. Kinds 1, 3 and 6 have 8 each, kind 2 has 16 and kind 5
    // has 12, which makes 52; kind 4 has none.
    for (int code : AllPartCodes()) rules += PlaceRule(code) == code;
    EXPECT_EQ(rules, 52);
    LoadDistinctSizes();
    // Entry offset of a code = exit offset of its reverse, but for the loop lane change.
    for (int c = 0; c < 2; ++c) {
        for (int code : AllPartCodes()) {
            if (code / 100 == 4) continue;
            // The reverse of a part has the other end digit, so 110 pairs with 111.
            const int other = code % 10 == 0 ? code + 1 : code - 1;
            EXPECT_DOUBLE_EQ(PlaceEntryOffset(code, c).x, PlaceExitOffset(other, c).x) << code;
            EXPECT_DOUBLE_EQ(PlaceEntryOffset(code, c).y, PlaceExitOffset(other, c).y) << code;
        }
    }
    // Kind 4 is left out of the loop above because its two ends use different lengths: leaving 410
    // takes size 1 of row 3, entering 411 size 1 of row 4.
    EXPECT_DOUBLE_EQ(PlaceExitOffset(410, 0).x, PartSize(1, 3, 0));
    EXPECT_DOUBLE_EQ(PlaceEntryOffset(411, 0).x, PartSize(1, 4, 0));
    EXPECT_EQ(PlaceExitOffset(999, 0).x, 0.0);
    // A bank climbs in directions 1 to 4 with end digit 0 and in 5 to 8 with end digit 1. A part
    // that is no bank does not climb.
    EXPECT_TRUE(BankClimbs(610));
    EXPECT_TRUE(BankClimbs(651));
    EXPECT_FALSE(BankClimbs(650));
    EXPECT_FALSE(BankClimbs(611));
    EXPECT_FALSE(BankClimbs(110));
}

}  // namespace
