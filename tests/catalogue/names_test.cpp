/*
 * Checks the names of the part categories in each circuit and the number of parts that each set
 * brings. PartsNameSet fills the names before they are asked for, and an index outside the tables
 * gives an empty name or a count of 0.
 */
#include <gtest/gtest.h>

#include "catalogue/names.h"

namespace {

TEST(PartNames, NamesPerCircuit) {
    PartsNameSet();
    const char* oval[] = {"ｽﾄﾚｰﾄ", "ｶｰﾌﾞ", "立体 ﾚｰﾝﾁｪﾝｼﾞ", "ﾙｰﾌﾟ ﾚｰﾝﾁｪﾝｼﾞ", "ｳｪｰﾌﾞ", "ﾊﾞﾝｸ"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(PartsNameOf(k, 0), oval[k]);
        EXPECT_EQ(PartsNameOf(k, 1), k == 3 ? "" : oval[k]) << k;
    }
    for (int k = 6; k < 10; ++k) {
        EXPECT_EQ(PartsNameOf(k, 0), "");
        EXPECT_EQ(PartsNameOf(k, 1), "");
    }
    EXPECT_EQ(PartsNameOf(-1, 0), "");
    EXPECT_EQ(PartsNameOf(10, 1), "");
    EXPECT_EQ(PartsNameOf(0, 2), "");
}

TEST(PartNames, SetContents) {
    PartsNameSet();
    // Owned parts of a few set combinations, summed per category.
    auto owned = [](int circuit, std::array<int, 10> sets) {
        // Adds up each set's parts times the number of sets owned; a short list is filled up with
        // zeros. For circuit 0 and {1, 1}, category 0 gives 2 + 4 = 6 and category 1 gives 8 + 8 =
        // 16.
        std::array<int, 10> total{};
        for (int k = 0; k < 10; ++k)
            for (int s = 0; s < 10; ++s) total[k] += sets[s] * SetPartsCountOf(k, s, circuit);
        return total;
    };
    EXPECT_EQ(owned(1, {2}), (std::array<int, 10>{4, 16, 2, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(owned(0, {1, 1}), (std::array<int, 10>{6, 16, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(owned(0, {1}), (std::array<int, 10>{2, 8, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(owned(0, {0, 1}), (std::array<int, 10>{4, 8, 0, 1, 0, 0, 0, 0, 0, 0}));
    // Sets without contents.
    EXPECT_EQ(owned(0, {0, 0, 5, 5, 5, 5, 5, 5, 5, 5}), (std::array<int, 10>{}));
    EXPECT_EQ(owned(1, {0, 5, 5, 5, 5, 5, 5, 5, 5, 5}), (std::array<int, 10>{}));
    EXPECT_EQ(SetPartsCountOf(0, 10, 0), 0);
    EXPECT_EQ(SetPartsCountOf(0, 0, 2), 0);
}

}  // namespace
