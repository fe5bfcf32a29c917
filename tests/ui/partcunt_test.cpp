/*
 * Drives the parts-count dialog through its own widgets and compares what it shows with its
 * working arrays and with the stored sheet. A test makes a sheet, opens the dialog with Run and
 * does its checks in the callback while the dialog is up. Typed text and spin steps go into
 * TempCircuitCount and TempPartsCount, and the totals are worked out from both. Sheets[SheetNo]
 * takes the new counts on OK, so the tests read it after Run has returned.
 */
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "rules/parts_count.h"
#include "option_dialog_fixture.h"
#include "ui/partcunt.h"

namespace korvan_test {
namespace {

class PartCountTest : public OptionDialogTest {
protected:
    // isVisibleTo asks whether a label would show if the dialog did, so the result does not depend
    // on the window being on screen. Hidden rows are skipped and the rest keep their array order.
    static std::vector<std::string> Shown(PARTCUNT& d, const std::array<QLabel*, PARTCUNT::kRows>& labels) {
        std::vector<std::string> out;
        for (QLabel* l : labels)
            if (l->isVisibleTo(&d)) out.push_back(l->text().toStdString());
        return out;
    }
    static std::vector<std::string> Totals(PARTCUNT& d) {
        std::vector<std::string> out;
        for (QLabel* l : d.lblTotal) out.push_back(l->text().toStdString());
        return out;
    }
};

TEST_F(PartCountTest, RowsAndScrollBarsFollowTheCircuit) {
    NewSheet(6);
    ASSERT_TRUE(Run<PARTCUNT>("key:Parts", [](PARTCUNT& d) {
        EXPECT_EQ(d.lblCircuitType->text().toStdString(), "ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ");
        EXPECT_EQ(Shown(d, d.lblCircuit), (std::vector<std::string>{"ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ"}));
        EXPECT_EQ(Shown(d, d.lblParts),
                  (std::vector<std::string>{"ｽﾄﾚｰﾄ", "ｶｰﾌﾞ", "立体 ﾚｰﾝ ﾁｪﾝｼﾞ", "ｳｪｰﾌﾞ", "ﾊﾞﾝｸ"}));
        // PartsRowIndex maps a row to its parts category. This sheet has no category 3, so row 3
        // shows category 4 and row 4 shows category 5.
        EXPECT_EQ(d.PartsRowIndex, (std::array<int, 5>{0, 1, 2, 4, 5}));
        EXPECT_FALSE(d.vsParts->isVisibleTo(&d));
        EXPECT_FALSE(d.vsCircuit->isVisibleTo(&d));
        EXPECT_FALSE(d.spnCircuit[1]->isVisibleTo(&d));
        EXPECT_EQ(d.lblTotalTitle[2]->text().toStdString(), "立体 ﾚｰﾝﾁｪﾝｼﾞ");
        EXPECT_EQ(d.lblTotalTitle[3]->text().toStdString(), "");
        EXPECT_EQ(d.lblTotalTitle[6]->text().toStdString(), "");
        EXPECT_EQ(Totals(d), std::vector<std::string>(10, "0"));
    }));
    NewSheet(1);
    // Set before the dialog opens, since the boxes are filled from the sheet: row 2 must then read
    // 3.
    Sheets[SheetNo].PartsCount[2] = 3;
    ASSERT_TRUE(Run<PARTCUNT>("mnuParts", [](PARTCUNT& d) {
        EXPECT_EQ(d.lblCircuitType->text().toStdString(), "ｵｰﾊﾞﾙ ﾎｰﾑ ｻｰｷｯﾄ");
        EXPECT_EQ(Shown(d, d.lblCircuit), (std::vector<std::string>{"立体 ﾚｰﾝﾁｪﾝｼﾞ ﾀｲﾌﾟ", "ﾙｰﾌﾟ ﾚｰﾝﾁｪﾝｼﾞ ﾀｲﾌﾟ"}));
        EXPECT_EQ(Shown(d, d.lblParts), (std::vector<std::string>{"ｽﾄﾚｰﾄ", "ｶｰﾌﾞ", "立体 ﾚｰﾝ ﾁｪﾝｼﾞ",
                                                                  "ﾙｰﾌﾟ ﾚｰﾝ ﾁｪﾝｼﾞ", "ｳｪｰﾌﾞ"}));
        EXPECT_EQ(d.txtParts[2]->text().toStdString(), "3");
        EXPECT_EQ(d.txtParts[0]->text().toStdString(), "0");
        // A failed ASSERT leaves only this lambda; the test goes on after Run.
        ASSERT_TRUE(d.vsParts->isVisibleTo(&d));
        // Six categories on five rows leave one step of scrolling.
        EXPECT_EQ(d.vsParts->maximum(), 1);
        // One row down: curve to bank, each row with its own category's count.
        d.vsParts->setValue(1);
        EXPECT_EQ(Shown(d, d.lblParts), (std::vector<std::string>{"ｶｰﾌﾞ", "立体 ﾚｰﾝ ﾁｪﾝｼﾞ", "ﾙｰﾌﾟ ﾚｰﾝ ﾁｪﾝｼﾞ",
                                                                  "ｳｪｰﾌﾞ", "ﾊﾞﾝｸ"}));
        // Row 1 now stands for category 2, so the 3 moves up from box 2 to box 1, while
        // TempPartsCount stays indexed by category and does not shift.
        EXPECT_EQ(d.txtParts[1]->text().toStdString(), "3");
        EXPECT_EQ(d.TempPartsCount[2], 3);
        EXPECT_EQ(d.TempPartsCount[1], 0);
        EXPECT_EQ(d.lblTotal[2]->text().toStdString(), "3");
        EXPECT_EQ(d.lblTotalTitle[3]->text().toStdString(), "ﾙｰﾌﾟ ﾚｰﾝﾁｪﾝｼﾞ");
    }));
}

TEST_F(PartCountTest, TypedCountsAreReadHeldInRangeAndTotalled) {
    NewSheet(1);
    struct Case { const char* typed; const char* kept; int count; };
    // The text left in the box and the count taken from it may differ. Halves round to the even
    // number (2.5 gives 2, 3.5 gives 4), the count is held to 0..32767 while the text stays as
    // typed, and text is cut at the first character that does not belong, so 1e9 becomes 1.
    const Case cases[] = {{"2.5", "2.5", 2}, {"3.5", "3.5", 4}, {"1a", "1", 1}, {"99999", "99999", 32767},
                          {"-5", "-5", 0},   {"", "", 0},        {"1e9", "1", 1}};
    ASSERT_TRUE(Run<PARTCUNT>("mnuParts", [&](PARTCUNT& d) {
        d.txtCircuit[0]->setText("1");
        d.txtParts[0]->setText("3");
        // One set of circuit 0 brings 2 straights, 8 curves and 1 of category 2; the 3 extra
        // straights make the first total 5.
        EXPECT_EQ(Totals(d), (std::vector<std::string>{"5", "8", "1", "0", "0", "0", "0", "0", "0", "0"}));
        for (const Case& c : cases) {
            d.txtParts[0]->setText(c.typed);
            EXPECT_EQ(d.txtParts[0]->text().toStdString(), c.kept) << c.typed;
            EXPECT_EQ(d.TempPartsCount[0], c.count) << c.typed;
            // The spin bar holds the negated count, because a scroll bar's upper arrow lowers its
            // value and here it must raise the count.
            EXPECT_EQ(d.spnParts[0]->value(), -c.count) << c.typed;
            // The 2 comes from the one set of circuit 0 entered before the loop.
            EXPECT_EQ(d.lblTotal[0]->text().toStdString(), std::to_string(2 + c.count)) << c.typed;
            d.txtCircuit[1]->setText(c.typed);
            EXPECT_EQ(d.TempCircuitCount[1], c.count) << c.typed;
            EXPECT_EQ(d.lblTotal[3]->text().toStdString(), std::to_string(c.count)) << c.typed;
            // Back to zero, or the four straights in each set of circuit 1 would enter the next
            // case's first total.
            d.txtCircuit[1]->setText("0");
        }
        // 32767 loop sets and 32767 extra straights: the total is exact.
        d.txtCircuit[1]->setText("99999");
        d.txtParts[0]->setText("99999");
        // 2 + 131068 + 32767 = 163837, far above the 32767 limit of a single count, so totals must
        // not be clamped or kept in 16 bits.
        EXPECT_EQ(d.lblTotal[0]->text().toStdString(), std::to_string(2 + 4 * 32767 + 32767));
        Click(d.cmdOK);
    }));
    EXPECT_EQ(Sheets[SheetNo].CircuitCount[1], 32767);
    EXPECT_EQ(Sheets[SheetNo].PartsCount[0], 32767);
    // The same sum again, now worked out from the stored sheet instead of the dialog.
    EXPECT_EQ(PartsOwnCount(0), 2 + 4 * 32767 + 32767);
}

TEST_F(PartCountTest, SpinButtonsStepWithinTheirRange) {
    NewSheet(6);
    ASSERT_TRUE(Run<PARTCUNT>("mnuParts", [](PARTCUNT& d) {
        QScrollBar* spin = d.spnParts[1];
        // The upper arrow adds one, the lower takes one away; 0 and 32767 are the ends.
        spin->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(d.txtParts[1]->text().toStdString(), "1");
        EXPECT_EQ(d.TempPartsCount[1], 1);
        spin->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The first step goes from 1 to 0; this second one must stay at 0.
        spin->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(d.txtParts[1]->text().toStdString(), "0");
        d.txtParts[1]->setText("32767");
        spin->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(d.txtParts[1]->text().toStdString(), "32767");
        // A circuit spin starts from the typed count when it takes the focus, however large.
        d.txtCircuit[0]->setText("99999");
        Focus(d.spnCircuit[0], true);
        EXPECT_EQ(d.spnCircuit[0]->value(), -32767);
        d.txtCircuit[0]->setText("7");
        // Taking the focus loads the typed 7 as -7, so the step below reaches -8 and the box reads
        // 8.
        Focus(d.spnCircuit[0], true);
        d.spnCircuit[0]->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(d.txtCircuit[0]->text().toStdString(), "8");
        EXPECT_EQ(d.TempCircuitCount[0], 8);
        Click(d.cmdCancel);
    }));
    // The 8 and the 32767 reached in the dialog are dropped by Cancel.
    EXPECT_EQ(Sheets[SheetNo].CircuitCount[0], 0);
    EXPECT_EQ(Sheets[SheetNo].PartsCount[1], 0);
}

TEST_F(PartCountTest, OkStoresMarksChangedAndRefreshesTheCountBarCancelStoresNothing) {
    NewSheet(6);
    Lay({{1, 1}});
    // Cleared so that a true value later can only come from the dialog.
    Sheets[SheetNo].SheetChanged = false;
    const QImage before = Korvan().pctPartsListText[0]->ToImage();
    ASSERT_TRUE(Run<PARTCUNT>("mnuParts", [](PARTCUNT& d) {
        d.txtParts[0]->setText("4");
        Click(d.cmdCancel);
    }));
    EXPECT_EQ(Sheets[SheetNo].PartsCount[0], 0);
    EXPECT_FALSE(Sheets[SheetNo].SheetChanged);
    EXPECT_EQ(Korvan().pctPartsListText[0]->ToImage(), before);
    // OK without a change still marks the sheet changed.
    ASSERT_TRUE(Run<PARTCUNT>("mnuParts", [](PARTCUNT& d) { Click(d.cmdOK); }));
    EXPECT_TRUE(Sheets[SheetNo].SheetChanged);
    EXPECT_EQ(Korvan().pctPartsListText[0]->ToImage(), before);
    ASSERT_TRUE(Run<PARTCUNT>("mnuParts", [](PARTCUNT& d) {
        d.txtCircuit[0]->setText("1");
        Click(d.cmdOK);
    }));
    EXPECT_EQ(Sheets[SheetNo].CircuitCount[0], 1);
    EXPECT_EQ(PartsOwnCount(0), 2);
    // The set adds two owned straights, so the first row of the count bar must be drawn anew
    // without any further command.
    EXPECT_NE(Korvan().pctPartsListText[0]->ToImage(), before);
    EXPECT_TRUE(KeyFocusReturn);
}

}  // namespace
}  // namespace korvan_test
