#include <gtest/gtest.h>

#include <memory>

#include "catalogue/names.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "sheet/sheets.h"
#include "support/parts_count_fixture.h"
#include "test_support.h"
#include "view/parts_list.h"

namespace {

// The ten rows of the parts-count bar as pictures of 80 x 18 pixels.
class PartsCount : public korvan_test::PartsCountFixture {
protected:
    void SetUp() override {
        PartsCountFixture::SetUp();
        for (auto& row : Korvan().pctPartsListText) {
            row = std::make_shared<PictureBox>(80, 18);
            row->FontSize = 9;
        }
    }
};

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
