// The picture history on the headless model: entries, the link rule, switching, saving back, the
// list files, and the pictures that cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "picture_fixture.h"
#include "platform/controls.h"
#include "platform/textfile.h"

namespace {

// Makes pictures of open sheets, switches between them and closes the history, then checks the
// lists, the sheets and the files left behind. A sheet's settings travel from its slot into slot
// 10, are edited there, go to the picture's own file on a switch or a close, and reach the sheet
// again only on a close while the picture is linked. Links are settled by PictureLinkReset, so
// tests that depend on them call it before the close. Messages, clock and temporary folder are
// shared by the whole process, and the fixture resets them around each test.
class PictureHistoryRun : public korvan_test::PictureRun {
protected:
    // Sets SheetNo to the same slot before the call, so the current sheet and the one pictured
    // agree. An empty result means no picture was made.
    std::string Picture(int slot) {
        SheetNo = slot;
        return PictureNew(slot);
    }
    const std::vector<std::string>& Links() { return PictureHistoryModel().Links(); }
};

TEST_F(PictureHistoryRun, NewPicturesGoOnTopOfThreeParallelListsAndAreShown) {
    OpenSheet(0, "ｵｰﾊﾞﾙ");
    OpenSheet(4, "ｼﾞｭﾆｱ");
    // A value unlike the other sheet's, so slot 10 shows below which sheet it was filled from.
    Sheets[4].BlankLeft = 44;
    ASSERT_FALSE(Picture(0).empty());
    ASSERT_FALSE(Picture(4).empty());
    const PictureHistory& h = PictureHistoryModel();
    // Begins with the space that separates name and time in a title.
    const std::string when = " " + DateTimeText(korvan_test::kPictureClock);
    EXPECT_EQ(h.Titles(), (std::vector<std::string>{"ｼﾞｭﾆｱ" + when, "ｵｰﾊﾞﾙ" + when}));
    EXPECT_EQ(h.MenuCaptions(), h.Titles());
    // An entry is the four-digit file number, the sheet's slot and the link flag. The second
    // picture, made from slot 4, is "0002:4:True" and stands at index 0.
    EXPECT_EQ(h.Links(), (std::vector<std::string>{"0002:4:True", "0001:0:True"}));
    EXPECT_EQ(h.Current(), 0);
    EXPECT_EQ(h.MenuChecked(), 0);
    EXPECT_EQ(h.Shown(), 0);
    EXPECT_EQ(Sheets[kPageSlot].BlankLeft, 44) << "the new picture is in slot 10";
    EXPECT_EQ(when, " 2026/12/26 15時00分00秒");
    EXPECT_EQ(LongDateText(korvan_test::kPictureClock), "2026年12月26日土曜日");
}

TEST_F(PictureHistoryRun, TheLinkRuleLeavesOneLinkedPicturePerOpenSheet) {
    OpenSheet(0, "A");
    OpenSheet(1, "B");
    Picture(0);   // 0001
    Picture(1);   // 0002
    Picture(0);   // 0003
    Picture(0);   // 0004
    PictureLinkReset();
    // Of 0001, 0003 and 0004, all from slot 0, only the newest stays linked; 0002 is the only one
    // from slot 1 and keeps its link.
    EXPECT_EQ(Links(), (std::vector<std::string>{"0004:0:True", "0003:0:False", "0002:1:True", "0001:0:False"}));
    // Closing on the older picture rewrites its file and copies nothing to the sheet.
    Sheets[kPageSlot].BlankTop = 99;
    // Index 3 is the oldest entry, 0001. The switch puts the 99 away with 0004, so the 98 set next
    // belongs to 0001 alone.
    PictureHistoryModel().Choose(3);
    Sheets[kPageSlot].BlankTop = 98;
    PictureHistoryClose();
    // 20 is the value the sheet had from the start: neither 99 nor 98 arrived, as 0001 is
    // unlinked.
    EXPECT_EQ(Sheets[0].BlankTop, 20);
    const auto lines = ReadTextLines(FilePath("~KVL0001.TMP"));
    ASSERT_TRUE(lines);
    // Index 38 ties the setting to the 39th line of the file, so a line added or moved before it
    // fails here.
    EXPECT_EQ((*lines)[38], "Blank Top = 98");
}

TEST_F(PictureHistoryRun, APictureOfAClosedSheetStaysUnlinkedAlsoWhenAnotherTakesItsSlot) {
    OpenSheet(2, "閉じる");
    Picture(2);
    CloseSheet(2);
    PictureLinkReset();
    EXPECT_EQ(Links()[0], "0001:2:False");

    // A picture made, its sheet closed, a new sheet in the same slot before the next activation.
    EXPECT_TRUE(Picture(2).empty()) << "a closed sheet makes no picture";
    // The refused attempt adds no entry and uses up no number: the next picture is 0002.
    EXPECT_EQ(PictureHistoryModel().Count(), 1);
    OpenSheet(2, "前の");
    Picture(2);
    CloseSheet(2);
    // The slot number is the same as before, but OpenSheet gives a new serial, which is what tells
    // this sheet from the closed one.
    Sheet& newcomer = OpenSheet(2, "新しい");
    newcomer.BlankLeft = 15;
    Sheets[kPageSlot].BlankLeft = 77;
    // PictureLinkReset has not run since the sheets changed places, so the close cannot rely on
    // the links having been settled first.
    PictureHistoryClose();   // on entry 0, the picture of the closed sheet
    EXPECT_EQ(newcomer.BlankLeft, 15) << "its settings never go to the new sheet";
    EXPECT_FALSE(newcomer.SheetChanged);
    PictureLinkReset();
    EXPECT_EQ(Links(), (std::vector<std::string>{"0002:2:False", "0001:2:False"}));
}

TEST_F(PictureHistoryRun, APictureMadeAfterACloseKeepsEveryEarlierEntry) {
    OpenSheet(0, "A");
    Picture(0);
    Picture(0);
    PictureHistoryClose();
    const auto titles = ReadTextLines(FilePath(kPictureTitleListName));
    const auto links = ReadTextLines(FilePath(kPictureLinkListName));
    ASSERT_TRUE(titles && links);
    EXPECT_EQ(*titles, PictureHistoryModel().Titles());
    EXPECT_EQ(*links, PictureHistoryModel().Links());
    Picture(0);
    Picture(0);
    EXPECT_EQ(PictureHistoryModel().Count(), 4);
    EXPECT_EQ(Links()[0], "0004:0:True");
    // Still True although newer pictures of slot 0 exist: neither making a picture nor closing
    // settles the links, only PictureLinkReset does.
    EXPECT_EQ(Links()[3], "0001:0:True");
}

TEST_F(PictureHistoryRun, SwitchingEntriesKeepsTheEditsOfEach) {
    OpenSheet(0, "A");
    OpenSheet(1, "B");
    Picture(0);
    Picture(1);
    PictureHistory& h = PictureHistoryModel();
    Sheets[kPageSlot].BlankLeft = 33;   // edited in B
    PreviewZoom = 1.5f;
    // B was made last and is entry 0, so 1 is A. A still has the 15 and the zoom of 1 it was made
    // with, while B's 33 and 1.5 go to B's file.
    h.Choose(1);
    EXPECT_EQ(Sheets[kPageSlot].BlankLeft, 15);
    EXPECT_FLOAT_EQ(PreviewZoom, 1);
    Sheets[kPageSlot].BlankRight = 44;   // edited in A
    h.Choose(0);
    EXPECT_EQ(Sheets[kPageSlot].BlankLeft, 33);
    EXPECT_FLOAT_EQ(PreviewZoom, 1.5f);
    h.Choose(1);
    EXPECT_EQ(Sheets[kPageSlot].BlankRight, 44);
    EXPECT_EQ(h.MenuChecked(), 1);
    EXPECT_EQ(Sheets[0].BlankRight, 15) << "a switch copies nothing to a sheet";
    // A new picture keeps the edits of the one shown before it.
    Sheets[kPageSlot].BlankTop = 11;
    Picture(1);
    // The new picture took index 0 and pushed A from 1 to 2.
    h.Choose(2);
    EXPECT_EQ(Sheets[kPageSlot].BlankTop, 11);
}

TEST_F(PictureHistoryRun, SaveBackCopiesTheTwentyFourPageSettingsAndMarksAChange) {
    Sheet& sheet = OpenSheet(5, "元");
    sheet.CourseScale = 0.1f;
    Picture(5);
    // The 24 page settings, each a value of its own.
    auto pageSettings = [](Sheet& t) {
        t.PrinterOrientation = 2;
        t.PaperSize = 256;
        t.PaperWidth = 300;
        t.PaperHeight = 400;
        t.PrintQuality = -1;
        t.PrintOutPage = {0, 0};
        t.PrintOutScale = 1.5f;
        t.BlankTop = 1;
        t.BlankUnder = 2;
        t.BlankLeft = 3;
        t.BlankRight = 4;
        t.BlankHeader = 5;
        t.BlankFooter = 6;
        t.PrintOutHPosition = 2;
        t.PrintOutVPosition = 1;
        t.HeaderNumber = 1;
        t.FooterNumber = 9;
        t.HeaderLeft = "hl";
        t.HeaderCenter = "hc";
        t.HeaderRight = "hr";
        t.FooterLeft = "fl";
        t.FooterCenter = "fc";
        t.FooterRight = "fr";
    };
    Sheet& slot = Sheets[kPageSlot];
    pageSettings(slot);
    // Values that stay with the picture.
    slot.CourseTitle = "別名";
    slot.CourseMaker = "別人";
    slot.CourseScale = 0.2f;
    slot.RoomWidth = 9;
    slot.CourseWidth = 999;
    slot.CourseParts[0] = "61100000000.0000000.00";
    PrintScale = 0.7f;

    // Copied before the close and given the same settings, so comparing whole documents also
    // catches a value that should have stayed with the picture, such as the title or the scale of
    // 0.2.
    Sheet expected = sheet;
    pageSettings(expected);

    PictureLinkReset();
    PictureHistoryClose();
    EXPECT_EQ(CourseDocumentLines(sheet, 0, 0, {}), CourseDocumentLines(expected, 0, 0, {}));
    // The parts are compared on their own, since slot 10 was given one that the sheet must not
    // receive.
    EXPECT_EQ(sheet.CourseParts, expected.CourseParts);
    EXPECT_TRUE(sheet.SheetChanged);

    // Nothing differs the second time: the sheet is not marked.
    sheet.SheetChanged = false;
    PictureHistoryClose();
    EXPECT_FALSE(sheet.SheetChanged);
    // One value differing is enough.
    slot.FooterRight = "changed";
    PictureHistoryClose();
    EXPECT_TRUE(sheet.SheetChanged);
    EXPECT_EQ(sheet.FooterRight, "changed");
    EXPECT_TRUE(PictureDataSaveBack("", 5, 0)) << "no number: nothing happens";
}

TEST_F(PictureHistoryRun, PicturesThatCannotBeMadeSayWhyAndChangeNothing) {
    OpenSheet(0, "A");
    ASSERT_FALSE(Picture(0).empty());
    const Sheet slotBefore = Sheets[kPageSlot];

    // The 10000th picture of a run.
    PictureFileCount = 9999;
    PreviewZoom = 1.7f;
    EXPECT_TRUE(Picture(0).empty());
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find("9999"), std::string::npos);
    EXPECT_EQ(PictureFileCount, 9999);
    EXPECT_EQ(PictureHistoryModel().Count(), 1);
    EXPECT_FLOAT_EQ(PreviewZoom, 1.7f);
    EXPECT_FALSE(std::filesystem::exists(FilePath("~KVL10000.TMP")));

    // A file that cannot be written: a folder stands where the file would go.
    ClearMsgBoxHistory();
    // Makes 0002 the next number, the name the folder is about to occupy.
    PictureFileCount = 1;
    std::filesystem::create_directory(FilePath("~KVL0002.TMP"));
    Sheets[0].BlankLeft = 50;
    EXPECT_TRUE(Picture(0).empty());
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find("~KVL0002.TMP"), std::string::npos);
    // The count goes up only for a picture that was written, so the failed number stays free.
    EXPECT_EQ(PictureFileCount, 1);
    EXPECT_EQ(PictureHistoryModel().Count(), 1);
    EXPECT_EQ(PictureHistoryModel().Current(), 0);
    EXPECT_FLOAT_EQ(PreviewZoom, 1.7f);
    EXPECT_EQ(Sheets[kPageSlot].BlankLeft, slotBefore.BlankLeft);
    EXPECT_FALSE(Sheets[0].SheetChanged);

    // A list file that cannot be written says so; the picture is still saved back.
    ClearMsgBoxHistory();
    std::filesystem::create_directory(FilePath(kPictureLinkListName));
    PictureHistoryClose();
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find(kPictureLinkListName), std::string::npos);
    // The two lists are written independently: a blocked link list does not keep the title list
    // from being written.
    EXPECT_TRUE(std::filesystem::exists(FilePath(kPictureTitleListName)));
}

// No temporary folder can be made: after the one notice of that, the picture command and the
// close each name the file they could not write, or say that there is no folder for it, never
// an empty name.
TEST_F(PictureHistoryRun, WithoutATemporaryFolderTheMessagesSayWhyWithoutAnEmptyName) {
    OpenSheet(0, "A");
    ProgramTempFolderRemove();
    ProgramTempFolderReset();
    // An empty path stands for a folder that could not be made. The old folder is removed and
    // forgotten first, so the next use has to ask this maker.
    SetTempFolderMaker([](const std::string&) { return std::string(); });
    ClearMsgBoxHistory();
    EXPECT_TRUE(Picture(0).empty());
    PictureHistoryClose();
    SetTempFolderMaker(nullptr);
    ProgramTempFolderReset();
    // The first two messages come from the picture command, the last two from the close. The close
    // names no picture data file, because no picture was made that it could write.
    const std::vector<std::string> expected = {
        "一時ﾌｧｲﾙを作成できません｡\r一時ﾌｧｲﾙを使う機能は使えません｡",
        "画像ﾃﾞｰﾀ ﾌｧｲﾙを書き込めません｡\r一時ﾌｫﾙﾀﾞｰが有りません｡",
        std::string("画像の履歴 ﾌｧｲﾙ ") + kPictureTitleListName + " を書き込めません｡\r一時ﾌｫﾙﾀﾞｰが有りません｡",
        std::string("画像の履歴 ﾌｧｲﾙ ") + kPictureLinkListName + " を書き込めません｡\r一時ﾌｫﾙﾀﾞｰが有りません｡",
    };
    std::vector<std::string> told;
    for (const auto& box : MsgBoxHistory()) told.push_back(box.text);
    EXPECT_EQ(told, expected);
    EXPECT_EQ(PictureFileCount, 0);
    EXPECT_EQ(PictureHistoryModel().Count(), 0);
}

TEST_F(PictureHistoryRun, TheInfoPanelSaysAPictureIsBeingMadeAndGetsItsTextBack) {
    OpenSheet(0, "A");
    Korvan().stbInfo.Panels("INFO").Text = "前の文字";
    std::vector<std::string> shown;
    // The busy text is there only while PictureNew runs, so it is collected at each change of the
    // controls. The handler refers to a local vector and must be taken off before the test
    // returns.
    SetControlsChangedHandler([&shown] { shown.push_back(Korvan().stbInfo.Panels("INFO").Text); });
    Picture(0);
    SetControlsChangedHandler(nullptr);
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(kPictureBusyText)), shown.end());
    EXPECT_EQ(Korvan().stbInfo.Panels("INFO").Text, "前の文字");
    EXPECT_EQ(std::string(kPictureBusyText), "画像データ処理中 ... ");
}

TEST(PictureTitle, TheCourseNameBetweenTheCaptionsBrackets) {
    // This test has no fixture, so it sets the locale itself and puts the C locale back at the
    // end.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const double t = 46382.625;
    EXPECT_EQ(PictureTitle("ｺｰｽ名 [ ｵｰﾊﾞﾙ ]", t), "ｵｰﾊﾞﾙ " + DateTimeText(t));
    EXPECT_EQ(PictureTitle("ｺｰｽ名 [  ]", t), " " + DateTimeText(t));
    // A caption without brackets gives an empty name, not an error, and the title keeps its
    // leading space.
    EXPECT_EQ(PictureTitle("short", t), " " + DateTimeText(t));
    QLocale::setDefault(QLocale::c());
}

TEST(PictureLinkEntry, ItsCharactersAsTheListFileHoldsThem) {
    EXPECT_EQ(PictureLinkEntry(12, 3, true), "0012:3:True");
    EXPECT_EQ(PictureLinkEntry(9999, 0, false), "9999:0:False");
    EXPECT_EQ(PictureLinkNumber("0012:3:True"), "0012");
    EXPECT_EQ(PictureLinkSlot("0012:3:True"), 3);
    // A slot that is no digit and an entry too short to have one both give -1, which can't be
    // mistaken for slot 0.
    EXPECT_EQ(PictureLinkSlot("0012:x:True"), -1);
    EXPECT_EQ(PictureLinkSlot("001"), -1);
    // A space before the word is accepted; a missing word counts as not linked.
    EXPECT_TRUE(PictureLinkLinked("0012:3: True"));
    EXPECT_FALSE(PictureLinkLinked("0012:3:False"));
    EXPECT_FALSE(PictureLinkLinked("0012:3:"));
}

}  // namespace
