/*
 * Checks the course information dialog against sheets built in the test: the texts, the parts
 * table and the running distance. A test creates a sheet, lays parts or sets fields on it, opens
 * the dialog by menu or key, and reads its labels from a script. The active sheet is the global
 * SheetNo, so it has to be right before the dialog opens. The default locale is Japanese during
 * each test and is put back afterwards.
 */
#include <QLabel>
#include <QLocale>
#include <QMdiArea>

#include "option_dialog_fixture.h"
#include "ui/chldform.h"
#include "ui/infoform.h"

namespace korvan_test {
namespace {

class InfoFormTest : public OptionDialogTest {
protected:
    void SetUp() override {
        OptionDialogTest::SetUp();
        saved_ = QLocale();
        // The default locale is shared by the whole program. It is fixed here so that the Japanese
        // dates expected below do not hang on the machine's setting.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    }
    void TearDown() override {
        QLocale::setDefault(saved_);
        OptionDialogTest::TearDown();
    }
    // The shown rows of the parts table: name, used, owned.
    static std::vector<std::vector<std::string>> Rows(INFOFORM& d) {
        std::vector<std::vector<std::string>> out;
        for (size_t i = 0; i < 10; ++i) {
            // isVisibleTo asks whether the label would show with the dialog, so the answer does
            // not depend on the dialog being on screen.
            const bool shown = d.lblTotalTitle[i]->isVisibleTo(&d);
            // The three labels of a row must be shown or hidden together, or the table would have
            // gaps.
            EXPECT_EQ(d.lblParts[i]->isVisibleTo(&d), shown);
            EXPECT_EQ(d.lblTotal[i]->isVisibleTo(&d), shown);
            if (shown)
                out.push_back({d.lblTotalTitle[i]->text().toStdString(), d.lblParts[i]->text().toStdString(),
                               d.lblTotal[i]->text().toStdString()});
        }
        return out;
    }
    static std::string Text(QLabel* label) { return label->text().toStdString(); }
    // Opens the dialog afresh for each call and takes the distance as shown for the sheet then
    // active.
    std::string DistanceShown() {
        std::string shown;
        EXPECT_TRUE(Run<INFOFORM>("mnuInfo", [&](INFOFORM& d) { shown = Text(d.lblRaning); }));
        return shown;
    }
    QLocale saved_;
};

TEST_F(InfoFormTest, ANewEmptySheet) {
    NewSheet(6);
    Korvan().cobRoomWidth.Text = "3.6 m";
    Korvan().cobRoomHeight.Text = "2.7 m";
    ASSERT_TRUE(Run<INFOFORM>("key:Info", [](INFOFORM& d) {
        EXPECT_EQ(Text(d.lblCourseName), "無題 01");
        EXPECT_EQ(Text(d.lblMaker), "");
        EXPECT_EQ(Text(d.lblAddDate), "");
        EXPECT_EQ(Text(d.lblUpDate), "");
        // 3.6 × 2.7 = 9.72, shown with one decimal.
        EXPECT_EQ(Text(d.lblRoom), "3.6 m × 2.7 m ＝ 9.7 ㎡");
        EXPECT_EQ(Text(d.lblScale), "1/20");
        EXPECT_EQ(Text(d.lblCircuitType), "ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ");
        EXPECT_EQ(Text(d.lblRaning), "");
        // No loop lane change on a Jr course; rows 6 to 9 never show.
        using R = std::vector<std::string>;
        // "XX" stands in the owned column where nothing is owned; the used column shows a plain 0
        // instead.
        EXPECT_EQ(Rows(d), (std::vector<R>{{"ｽﾄﾚｰﾄ", "0 ", "XX"},
                                           {"ｶｰﾌﾞ", "0 ", "XX"},
                                           {"立体 ﾚｰﾝﾁｪﾝｼﾞ", "0 ", "XX"},
                                           {"ｳｪｰﾌﾞ", "0 ", "XX"},
                                           {"ﾊﾞﾝｸ", "0 ", "XX"}}));
        // The pointer is null: this dialog has no Cancel button.
        EXPECT_FALSE(d.cmdCancel);
        d.cmdOK->click();
    }));
    EXPECT_TRUE(KeyFocusReturn);
    // Looking at the information must not mark the sheet as changed.
    EXPECT_FALSE(Sheets[0].SheetChanged);
}

TEST_F(InfoFormTest, ACourseWithItsDatesPartsAndOwnedCounts) {
    NewSheet(1);
    Lay(kOvalStandardSet);
    Sheet& s = Sheets[0];
    s.CourseMaker = "作者";
    // Whole days plus the time as a fraction of a day: 9:05:07 is 32707 of 86400 seconds. The
    // fraction is not exact in a double, yet the seconds must come out as 07.
    s.MakingDate = 35980 + (9 * 3600 + 5 * 60 + 7) / 86400.0;
    s.RenewalDate = 46382.75;
    // Owning one set counts its parts as owned, so the laid course shows 2, 8 and 1 in both
    // columns.
    s.CircuitCount[0] = 1;
    // Parts owned singly add to the sixth row, shown with a thousands separator although none is
    // used.
    s.PartsCount[5] = 1234;
    Korvan().cobRoomWidth.Text = "27.0 m";
    Korvan().cobRoomHeight.Text = "40 m";
    ASSERT_TRUE(Run<INFOFORM>("mnuInfo", [](INFOFORM& d) {
        EXPECT_EQ(Text(d.lblMaker), "作者");
        EXPECT_EQ(Text(d.lblAddDate), "1998年7月4日土曜日 09:05:07");
        EXPECT_EQ(Text(d.lblUpDate), "2026年12月26日土曜日 18:00:00");
        EXPECT_EQ(Text(d.lblRoom), "27.0 m × 40 m ＝ 1,080.0 ㎡");
        EXPECT_EQ(Text(d.lblCircuitType), "ｵｰﾊﾞﾙ ﾎｰﾑ ｻｰｷｯﾄ");
        EXPECT_EQ(Text(d.lblRaning), Sheets[0].RunningText);
        EXPECT_NE(Text(d.lblRaning), "");
        using R = std::vector<std::string>;
        EXPECT_EQ(Rows(d), (std::vector<R>{{"ｽﾄﾚｰﾄ", "2 ", "2 "},
                                           {"ｶｰﾌﾞ", "8 ", "8 "},
                                           {"立体 ﾚｰﾝﾁｪﾝｼﾞ", "1 ", "1 "},
                                           {"ﾙｰﾌﾟ ﾚｰﾝﾁｪﾝｼﾞ", "0 ", "XX"},
                                           {"ｳｪｰﾌﾞ", "0 ", "XX"},
                                           {"ﾊﾞﾝｸ", "0 ", "1,234 "}}));
    }));
}

TEST_F(InfoFormTest, EverySheetShowsItsOwnRunningDistance) {
    NewSheet(6);
    Lay({{1, 1}});
    const std::string first = Sheets[0].RunningText;
    NewSheet(1);
    Lay({{1, 1}, {1, 1}});
    const std::string second = Sheets[1].RunningText;
    // Equal distances would hide a mix-up of the two sheets.
    ASSERT_NE(first, second);
    EXPECT_EQ(second, "1.92 m ");
    EXPECT_EQ(DistanceShown(), second);
    // Opened again without an edit: the same text.
    EXPECT_EQ(DistanceShown(), second);
    // The first sheet active again, before any redraw has measured it: its own distance.
    SheetNo = 0;
    EXPECT_EQ(DistanceShown(), first);
    // Activated through its window.
    SheetNo = 1;
    // Here the change goes through the window, whose activation has to set SheetNo from 1 to 0 by
    // itself.
    k->mdiArea->setActiveSubWindow(SheetForms[0]);
    ProcessEvents();
    ASSERT_EQ(SheetNo, 0);
    EXPECT_EQ(DistanceShown(), first);
}

}  // namespace
}  // namespace korvan_test
