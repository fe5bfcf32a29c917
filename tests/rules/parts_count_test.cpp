/*
 * Checks how many parts of each category a sheet owns, from its number of sets plus extra parts,
 * and how used and owned counts become a parts list row with its warning flag.
 */
#include <gtest/gtest.h>

#include "sheet/sheets.h"
#include "catalogue/names.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "support/parts_count_fixture.h"

namespace {

using PartsCount = korvan_test::PartsCountFixture;

TEST_F(PartsCount, OwnedFromSetsAndExtraParts) {
    S().CircuitType = 1;
    S().CircuitCount[0] = 1;
    S().CircuitCount[1] = 1;
    S().PartsCount[4] = 3;
    // The 3 at index 4 comes from the extra parts alone; the rest comes from the two sets.
    const int64_t expected[10] = {6, 16, 1, 1, 3, 0, 0, 0, 0, 0};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PartsOwnCount(k), expected[k]) << k;

    S().CircuitType = 6;
    S().CircuitCount = {2};
    S().PartsCount = {};
    // Two Jr sets, so one brings 2, 8, 1, 0 and 1.
    const int64_t jr[10] = {4, 16, 2, 0, 2, 0, 0, 0, 0, 0};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PartsOwnCount(k), jr[k]) << k;

    // Another circuit type owns nothing; a category outside the table neither.
    S().CircuitType = 3;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PartsOwnCount(k), 0);
    // Back to a known circuit, so the zeros below come from the category.
    S().CircuitType = 6;
    EXPECT_EQ(PartsOwnCount(-1), 0);
    EXPECT_EQ(PartsOwnCount(10), 0);
}

TEST_F(PartsCount, LargeCountsDoNotOverflow) {
    S().CircuitType = 1;
    S().CircuitCount[0] = 32767;
    S().CircuitCount[1] = 32767;
    S().PartsCount[1] = 32767;
    // 17 * 32767 = 557039, far beyond 16 bits.
    EXPECT_EQ(PartsOwnCount(1), 32767 + 16 * 32767);
    EXPECT_EQ(PartsListRowText(5, PartsOwnCount(1)).text, "005/557039");
}

TEST_F(PartsCount, RowTexts) {
    struct Case { int64_t used, owned; const char* text; const char* place; bool warning; };
    // The warning starts when used reaches a positive owned count, so 8 of 8 warns and 7 of 8 does
    // not. Zero or less owned shows X without a warning, while placeText keeps the number. Three
    // digits are a minimum width.
    const Case cases[] = {
        {3, 2, "003/002", "003/002", true},
        {8, 8, "008/008", "008/008", true},
        {7, 8, "007/008", "007/008", false},
        {0, 0, "000/ X", "000/000", false},
        {12, 0, "012/ X", "012/000", false},
        {1000, 2, "1000/002", "1000/002", true},
        {4, -3, "004/ X", "004/-003", false},
    };
    for (const auto& c : cases) {
        const PartsListRow row = PartsListRowText(c.used, c.owned);
        EXPECT_EQ(row.text, c.text);
        EXPECT_EQ(row.placeText, c.place);
        EXPECT_EQ(row.warning, c.warning) << c.text;
    }
}

}  // namespace
