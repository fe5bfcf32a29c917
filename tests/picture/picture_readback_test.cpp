// Picture data files that cannot be read back: deleted or damaged while the picture window is
// open (a temporary-file cleaner does this). Choosing such a picture tells the user and leaves
// the history on the picture shown; every write-back then goes to the picture shown, from its
// own values, and page settings only to its own sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "picture_fixture.h"
#include "platform/textfile.h"

namespace {

namespace fs = std::filesystem;

struct Spoil {
    const char* what;
    std::function<void(const std::string& path)> spoil;
};

// A file of a picture, no longer as the program wrote it.
const Spoil kSpoils[] = {
    {"deleted", [](const std::string& p) { fs::remove(p); }},
    {"emptied", [](const std::string& p) { WriteFileBytes(p, ""); }},
    {"cut before its course data",
     [](const std::string& p) {
         const auto bytes = ReadFileBytes(p);
         WriteFileBytes(p, bytes->substr(0, bytes->find("Blank Left")));
     }},
    {"cut inside its last part line",
     [](const std::string& p) {
         const auto bytes = ReadFileBytes(p);
         WriteFileBytes(p, bytes->substr(0, bytes->size() - 6));
     }},
    {"binary noise", [](const std::string& p) { WriteFileBytes(p, std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10)); }},
    {"another header", [](const std::string& p) { WriteFileBytes(p, "Unknown Program 2.0\r\n[ Course Data ]\r\n"); }},
    {"far too large", [](const std::string& p) { ASSERT_TRUE(korvan_test::MakeSparseFile(p, 64ull << 20)); }},
    {"a folder in its place",
     [](const std::string& p) {
         fs::remove(p);
         fs::create_directory(p);
     }},
};

class PictureReadBack : public korvan_test::PictureRun {
protected:
    // Sheet A in slot 0 makes picture 0001, sheet B in slot 1 picture 0002, which is shown.
    void TwoPictures() {
        Sheet& a = OpenSheet(0, "A");
        a.BlankLeft = 11;
        a.CourseParts[0] = "61100000000.0000000.00";
        Sheet& b = OpenSheet(1, "B");
        b.BlankLeft = 22;
        SheetNo = 0;
        ASSERT_FALSE(PictureNew(0).empty());
        SheetNo = 1;
        ASSERT_FALSE(PictureNew(1).empty());
        PictureLinkReset();
        ASSERT_EQ(PictureHistoryModel().Shown(), 0);
    }
    static std::string Value(const std::string& path, const std::string& key) {
        const auto lines = ReadTextLines(path);
        if (!lines) return "(none)";
        for (const std::string& line : *lines)
            if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
        return "(no line)";
    }
};

TEST_F(PictureReadBack, APictureThatCannotBeReadIsReportedAndTheOneShownStaysAndGoesBackToItsOwnFileAndSheet) {
    for (const Spoil& s : kSpoils) {
        SCOPED_TRACE(s.what);
        TearDown();
        SetUp();
        TwoPictures();
        const std::string fileA = FilePath("~KVL0001.TMP");
        const std::string fileB = FilePath("~KVL0002.TMP");

        // Picture B edited in the window, then A's file spoilt behind the window's back.
        Sheet& slot = Sheets[kPageSlot];
        slot.BlankLeft = 33;
        PreviewZoom = 1.5f;
        PositionKeysSet("L", 2);
        slot.PrintOutHPosition = 2;
        s.spoil(fileA);
        const auto spoilt = ReadFileBytes(fileA);
        ClearMsgBoxHistory();

        PictureHistory& h = PictureHistoryModel();
        h.Choose(1);
        EXPECT_EQ(MsgBoxHistory().size(), 1u);
        if (!MsgBoxHistory().empty()) {
            EXPECT_NE(MsgBoxHistory()[0].text.find("~KVL0001.TMP"), std::string::npos) << MsgBoxHistory()[0].text;
            EXPECT_NE(MsgBoxHistory()[0].text.find("読み込めません"), std::string::npos);
        }
        EXPECT_EQ(h.Current(), 0) << "the history box stays on the picture shown";
        EXPECT_EQ(h.MenuChecked(), 0);
        EXPECT_EQ(h.Shown(), 0);
        EXPECT_EQ(slot.BlankLeft, 33) << "slot 10 keeps the values of the picture shown";
        EXPECT_EQ(slot.CourseTitle, "B");
        EXPECT_EQ(slot.CourseParts[0], "");
        EXPECT_FLOAT_EQ(PreviewZoom, 1.5f);
        EXPECT_EQ(PictureWindow().tlbPaint.Buttons("L2").Value, 1);

        // The window closes: B's file and sheet B get B's edits; A's file and sheet A are left.
        PictureLinkReset();
        PictureHistoryClose();
        EXPECT_EQ(Value(fileB, "Blank Left"), "33");
        EXPECT_EQ(Value(fileB, "Display Scale"), "1.5");
        EXPECT_EQ(ReadFileBytes(fileA), spoilt) << "A's file is not written with B's picture";
        EXPECT_EQ(Sheets[1].BlankLeft, 33);
        EXPECT_EQ(Sheets[1].PrintOutHPosition, 2);
        EXPECT_TRUE(Sheets[1].SheetChanged);
        EXPECT_EQ(Sheets[0].BlankLeft, 11) << "sheet A gets nothing of B";
        EXPECT_FALSE(Sheets[0].SheetChanged);
        EXPECT_EQ(MsgBoxHistory().size(), 1u);
    }
}

TEST_F(PictureReadBack, AfterAFailedChoiceTheOtherPicturesStillSwitchAndARepairedFileReadsAgain) {
    TwoPictures();
    const std::string fileA = FilePath("~KVL0001.TMP");
    const auto good = ReadFileBytes(fileA);
    ASSERT_TRUE(good);
    fs::remove(fileA);
    PictureHistory& h = PictureHistoryModel();
    h.Choose(1);
    EXPECT_EQ(h.Shown(), 0);
    EXPECT_EQ(h.Current(), 0);
    // The file comes back (the cleaner was wrong): choosing it now shows it.
    WriteFileBytes(fileA, *good);
    h.Choose(1);
    EXPECT_EQ(h.Shown(), 1);
    EXPECT_EQ(h.Current(), 1);
    EXPECT_EQ(Sheets[kPageSlot].BlankLeft, 11);
    EXPECT_EQ(Sheets[kPageSlot].CourseParts[0], "61100000000.0000000.00");
    Sheets[kPageSlot].BlankLeft = 44;
    PictureLinkReset();
    PictureHistoryClose();
    EXPECT_EQ(Sheets[0].BlankLeft, 44);
    EXPECT_EQ(Sheets[1].BlankLeft, 22);
}

// The printer and the single values follow a picture only when it has been read whole.
TEST_F(PictureReadBack, ADamagedFileChangesNeitherThePrinterNorTheWindowsValues) {
    TwoPictures();
    const std::string fileA = FilePath("~KVL0001.TMP");
    const int paper = Printer().PaperSize();
    const float zoom = PreviewZoom;
    // A file that sets the printer and the zoom in its first lines and breaks off before its
    // course data: nothing of it is taken.
    WriteTextLines(fileA, {"Korvane Track Drafterix for Win 32 Ver.1.13", "Paper Size = 8", "Printer Orientation = 2",
                           "Display Scale = 0.5", "Blank Left = 99"});
    EXPECT_FALSE(PictureDataLoad(fileA));
    EXPECT_EQ(Printer().PaperSize(), paper);
    EXPECT_EQ(Printer().Orientation(), 1);
    EXPECT_FLOAT_EQ(PreviewZoom, zoom);
    EXPECT_EQ(Sheets[kPageSlot].BlankLeft, 22);
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find("ﾌｧｲﾙが途中で切れています"), std::string::npos) << MsgBoxHistory()[0].text;
}

}  // namespace
