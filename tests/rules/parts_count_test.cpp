#include <gtest/gtest.h>

#include <memory>

#include "sheet/sheets.h"
#include "catalogue/names.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "test_support.h"

namespace {

class PartsCount : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllSheets();
        PartsNameSet();
        PartsUseCount = {};
        for (auto& row : Korvan().pctPartsListText) {
            row = std::make_shared<PictureBox>(80, 18);
            row->FontSize = 9;
        }
    }
    Sheet& S() { return Sheets[0]; }
};

TEST_F(PartsCount, OwnedFromSetsAndExtraParts) {
    S().CircuitType = 1;
    S().CircuitCount[0] = 1;
    S().CircuitCount[1] = 1;
    S().PartsCount[4] = 3;
    const int64_t expected[10] = {6, 16, 1, 1, 3, 0, 0, 0, 0, 0};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PartsOwnCount(k), expected[k]) << k;

    S().CircuitType = 6;
    S().CircuitCount = {2};
    S().PartsCount = {};
    const int64_t jr[10] = {4, 16, 2, 0, 2, 0, 0, 0, 0, 0};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PartsOwnCount(k), jr[k]) << k;

    // Another circuit type owns nothing; a category outside the table neither.
    S().CircuitType = 3;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PartsOwnCount(k), 0);
    S().CircuitType = 6;
    EXPECT_EQ(PartsOwnCount(-1), 0);
    EXPECT_EQ(PartsOwnCount(10), 0);
}

TEST_F(PartsCount, LargeCountsDoNotOverflow) {
    S().CircuitType = 1;
    S().CircuitCount[0] = 32767;
    S().CircuitCount[1] = 32767;
    S().PartsCount[1] = 32767;
    EXPECT_EQ(PartsOwnCount(1), 32767 + 16 * 32767);
    EXPECT_EQ(PartsListRowText(5, PartsOwnCount(1)).text, "005/557039");
}

TEST_F(PartsCount, RowTexts) {
    struct Case { int64_t used, owned; const char* text; const char* place; bool warning; };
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

// Columns of a row that hold ink (not the ground colour).
std::pair<int, int> InkColumns(const PictureBox& p, Color ground) {
    int first = -1, last = -1;
    for (int x = 0; x < p.PixelWidth(); ++x)
        for (int y = 0; y < p.PixelHeight(); ++y)
            if (p.Point(float(x), float(y)) != ground) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(PartsCount, RowsDrawnOnTheirGround) {
    S().CircuitType = 1;
    S().CircuitCount[0] = 1;   // 2 straights, 8 curves, one 3-D lane change
    PartsUseCount[0] = 3;
    PartsUseCount[1] = 7;
    PartsUseCount[2] = 1;
    PartsListShow();
    auto& rows = Korvan().pctPartsListText;
    EXPECT_EQ(rows[0]->Point(1, 1), kPartsListWarning);   // 003/002
    EXPECT_EQ(rows[1]->Point(1, 1), kPartsListGround);    // 007/008
    EXPECT_EQ(rows[2]->Point(1, 1), kPartsListWarning);   // 001/001
    EXPECT_EQ(rows[4]->Point(1, 1), kPartsListGround);    // 000/ X
    for (int k = 0; k < 10; ++k) {
        const Color ground = rows[k]->Point(0, 0);
        const auto [first, last] = InkColumns(*rows[k], ground);
        ASSERT_GE(first, 0) << "row " << k << " has no text";
        // Right-aligned 60 twips (4 pixels) from the edge, as far as the glyphs reach; the rows
        // with nothing owned end short of it.
        EXPECT_LE(last, rows[k]->PixelWidth() - 4) << k;
        if (k <= 2) {
            EXPECT_GE(last, rows[k]->PixelWidth() - 9) << k;
        }
    }
    // "000/ X" is placed where "000/000" would stand: it starts at the same column.
    const auto withOwned = InkColumns(*rows[1], kPartsListGround);
    const auto withoutOwned = InkColumns(*rows[4], kPartsListGround);
    EXPECT_NEAR(withoutOwned.first, withOwned.first, 1);
    rows[0]->ToImage().save(QString::fromStdString(korvan_test::OutputDir() + "/parts_row_warning.png"));
    rows[4]->ToImage().save(QString::fromStdString(korvan_test::OutputDir() + "/parts_row_none.png"));
    // A missing row picture is passed over.
    rows[3].reset();
    PartsListShow();
}

}  // namespace
