// Opening and saving course documents through the file steps: whole files compared byte for
// byte, fixtures of every version, damaged files, failed writes and the recent-file list.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "document/course_document.h"
#include "document/course_file.h"
#include "document/settings.h"
#include "app/sheet_life.h"
#include "sheet/sheets.h"
#include "support/app_test_support.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "editing/scale_list.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "rules/measurement.h"
#include "support/part_sizes.h"
#include "app/course_open.h"
#include "app/startup.h"

using namespace app_test;

namespace {

// The program keeps its sheets, form, message history and recent-file list in globals, so a reset
// on both sides of a test keeps one test's state out of the next.
class CourseFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // A fatal failure here keeps the test body from running, so no test goes on with an empty
        // size table.
        ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 0u);
        ScaleListInit();
        dir = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { ResetProgram(); }

    // Looks SheetNo up anew at each call: after SheetNew it gives the new sheet, while a reference
    // kept from before still means the old slot.
    Sheet& Active() { return Sheets[static_cast<size_t>(SheetNo)]; }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // Copies a fixture into the test folder (so the test may change it).
    std::string Copy(const std::string& fixture) {
        fs::copy_file(Fixture(fixture), dir / fixture, fs::copy_options::overwrite_existing);
        return Path(fixture);
    }

    fs::path dir;
};

// The document values of the active sheet and what goes with them, to show that a failed read
// changed nothing.
std::vector<std::string> Snapshot() {
    const Sheet& s = Sheets[static_cast<size_t>(SheetNo)];
    auto lines = CourseDocumentLines(s, s.RoomWidth, s.RoomHeight, {s.MakingDate, s.RenewalDate});
    // The four lines from here on describe the sheet and its form, not the course. Comparisons
    // between two sheets cut them off with end() - 4, so that number must follow when a line is
    // added.
    lines.push_back("file " + s.FileName);
    lines.push_back("caption " + s.Caption);
    lines.push_back(std::string("changed ") + (s.SheetChanged ? "1" : "0"));
    lines.push_back("boxes " + Korvan().cobRoomWidth.Text + " " + Korvan().cobRoomHeight.Text);
    return lines;
}

// Every line gets a line end, the last one too, and the conversion to CP932 makes the result
// comparable with the raw bytes of a saved file.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += Utf8ToCp932(l) + "\r\n";
    return out;
}

// Builds the expected document of an untouched sheet in file order, up to the heading of the
// course part, after which part lines may be appended. Circuit line, title and making date are the
// values that differ between the callers. The odd spaces around some numbers belong to the format,
// because the result is compared byte for byte.
std::vector<std::string> NewSheetLines(const char* circuitLine, const std::string& title, double making) {
    std::vector<std::string> lines = {
        "Korvane Track Drafterix for Win 32 Ver.1.13",
        "[ Basic Data ]",
        circuitLine,
        "Title = " + title,
        "Manufacturer = ",
        "Making Time And Date = " + CourseDateText(making),
        "Renewal Time And Date = 0",
        "Room Width = 3.6",
        "Room Height = 2.7",
        "Editing Scale =  0.1 ",
    };
    for (int n = 0; n < 10; ++n) {
        lines.push_back("Circuit Count " + std::to_string(n) + " = 0");
        lines.push_back("Parts Count " + std::to_string(n) + " = 0");
    }
    for (const char* l : {"Printer Orientation = 1", "Paper Size = 9", "Paper Width = 210", "Paper Height = 297"}) {
        lines.push_back(l);
    }
    // Taken from slot 0 instead of a fixed number, so the sheet has to be there before the call.
    lines.push_back("Print Quality = " + std::to_string(Sheets[0].PrintQuality));
    for (const char* l : {"Print Out Page 1 = 1", "Print Out Page 2 =  1 ", "Print Out Scale = 1", "Blank Top = 20",
                          "Blank Under = 20", "Blank Left = 15", "Blank Right = 15", "Blank Header = 15",
                          "Blank Footer = 15", "Print Out H Position = 0", "Print Out V Position = 0",
                          "Header Number = 0", "Footer Number = 0", "Header Left = ", "Header Center = ",
                          "Header Right = ", "Footer Left = ", "Footer Center = ", "Footer Right = ",
                          "Paper View Width = 0", "Paper View Height = 0", "[ Course Data ]"}) {
        lines.push_back(l);
    }
    return lines;
}

}  // namespace

TEST_F(CourseFileTest, NewSheetOfEachCircuitSavesExactlyTheFormat) {
    for (int circuit : {6, 1}) {
        // Without the reset the second round would find slot 0 taken, while the title 無題 01 and
        // the print quality of Sheets[0] are expected in both.
        ResetProgram();
        ActiveCircuit = circuit;
        ASSERT_TRUE(SheetNew());
        const std::string path = Path(circuit == 1 ? "oval.KVL" : "jr.KVL");
        const double before = DateSerialNow();
        ASSERT_TRUE(CourseSaveSheet(SheetNo) == false);   // no file name: the save dialog, cancelled
        {
            korvan_test::ScopedFileDialog files({path});
            ASSERT_TRUE(CourseSave());
        }
        const double making = Active().MakingDate;
        // Dates count in days, so 1.0 / 86400 is one second of allowance below the time taken
        // before the save.
        EXPECT_GE(making, before - 1.0 / 86400);
        const std::string expected =
            Crlf(NewSheetLines(circuit == 1 ? "Circuit Type = Oval" : "Circuit Type = Jr", "無題 01", making));
        EXPECT_EQ(Slurp(path), expected);
        // The title's bytes are spelled out because Crlf uses the program's own Utf8ToCp932, and a
        // wrong conversion there would agree with itself.
        EXPECT_NE(Slurp(path).find("Title = \x96\xB3\x91\xE8 01\r\n"), std::string::npos);   // CP932 on disk
        EXPECT_EQ(Active().FileName, path);
        EXPECT_FALSE(Active().SheetChanged);
        EXPECT_EQ(RecentFileName[0], path);
    }
}

TEST_F(CourseFileTest, MakingDateIsSetOnceAndKeptByLaterSaves) {
    ASSERT_TRUE(SheetNew());
    const std::string path = Path("dates.KVL");
    CourseWrite(path);
    const double making = Active().MakingDate;
    ASSERT_NE(making, 0);
    CourseWrite(path);
    EXPECT_EQ(Active().MakingDate, making);
    auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[5], "Making Time And Date = " + CourseDateText(making));
    // The prefix "Renewal Time And Date = " is 24 characters long, so substr(24) leaves the number
    // for Val.
    EXPECT_GE(Val((*lines)[6].substr(24)), making);   // the renewal date is the later save's
    EXPECT_NE((*lines)[6], "Renewal Time And Date = 0");
}

// The strings mix characters that a CP932 conversion easily loses: ～, ①, the full-width ＼ beside
// the one-byte backslash, and half-width katakana of one byte each. They have to survive the way
// out to the file and back into another sheet.
TEST_F(CourseFileTest, JapaneseTitleAndMakerRoundTrip) {
    ASSERT_TRUE(SheetNew());
    Sheet& s = Active();
    s.CourseTitle = "日本一周～コース\\テスト ①";
    s.CourseMaker = "山田 太郎 ＼ ｶﾀｶﾅ";
    s.HeaderLeft = "ﾍｯﾀﾞｰ &F";
    s.CircuitCount[2] = 3;
    s.PaperSize = 256;
    s.BlankTop = 12.5f;
    s.CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    s.CourseParts[1] = MakeRecord(6, 2, 1, 0, 0, 40.5f, 0);
    CourseDataCalc();   // the palette refresh after a read measures the course: start from a measured one
    const std::string path = Path("日本語 名前.KVL");
    CourseWrite(path);
    const auto saved = Snapshot();
    ASSERT_TRUE(SheetNew());
    // The course is read into slot 1, so slot 0 still holds the original to compare with.
    ASSERT_EQ(SheetNo, 1);
    CourseLoad(path);
    EXPECT_TRUE(MsgBoxHistory().empty());
    EXPECT_EQ(Active().CourseTitle, "日本一周～コース\\テスト ①");
    EXPECT_EQ(Active().CourseMaker, "山田 太郎 ＼ ｶﾀｶﾅ");
    EXPECT_EQ(Active().Caption, "ｺｰｽ名 [ 日本一周～コース\\テスト ① ]");
    EXPECT_EQ(Active().MakingDate, Sheets[0].MakingDate);
    auto again = Snapshot();
    EXPECT_EQ(std::vector<std::string>(again.begin(), again.end() - 4),
              std::vector<std::string>(saved.begin(), saved.end() - 4));
}

TEST_F(CourseFileTest, HandWrittenCurrentDocumentOpensIntoTheSheet) {
    const std::string path = Copy("v113_handwritten.KVL");
    korvan_test::ScopedFileDialog files({path});
    // Set to the other circuit first, so the 1 expected below can come from the document alone.
    ActiveCircuit = 6;
    CourseOpen();
    ASSERT_TRUE(Active().SheetUsed);
    const Sheet& s = Active();
    EXPECT_TRUE(MsgBoxHistory().empty());
    EXPECT_EQ(s.CircuitType, 1);
    EXPECT_EQ(ActiveCircuit, 1);
    EXPECT_EQ(s.CourseTitle, "日本一周コース～テスト");
    EXPECT_EQ(s.CourseMaker, "山田 太郎 ＼ \\");
    EXPECT_EQ(s.Caption, "ｺｰｽ名 [ 日本一周コース～テスト ]");
    EXPECT_EQ(s.MakingDate, 45000.5);
    EXPECT_EQ(s.RenewalDate, 45001.25);
    // The f matters: the fields are single precision, and 5.4f is not equal to the double 5.4.
    EXPECT_EQ(s.RoomWidth, 5.4f);
    EXPECT_EQ(s.RoomHeight, 3.6f);
    EXPECT_EQ(Korvan().cobRoomWidth.Text, "5.4 m");
    EXPECT_EQ(Korvan().cobRoomHeight.Text, "3.6 m");
    EXPECT_EQ(s.CourseScale, 0.05f);
    EXPECT_EQ(s.CircuitCount[0], 2);
    EXPECT_EQ(s.CircuitCount[1], 1);
    EXPECT_EQ(s.PartsCount[3], 4);
    EXPECT_EQ(s.PaperSize, 256);
    EXPECT_EQ(s.PaperHeight, 400);
    EXPECT_EQ(s.PrintQuality, -3);
    EXPECT_EQ(s.PrintOutPage[1], 3);
    EXPECT_EQ(s.PrintOutScale, 0.5f);
    EXPECT_EQ(s.BlankTop, 10.5f);
    EXPECT_EQ(s.BlankFooter, 16);
    EXPECT_EQ(s.PrintOutVPosition, 2);
    EXPECT_EQ(s.FooterNumber, 21);
    EXPECT_EQ(s.HeaderLeft, "&F ページ");
    EXPECT_EQ(s.FooterLeft, "C:\\KORVAN\\~KVL");
    EXPECT_EQ(s.FooterRight, "～");
    // The parts as they stand; the palette refresh after the read measures the course, so its
    // extent and the anchors are the measurement's.
    EXPECT_EQ(ChainLength(s.CourseParts), 3);
    EXPECT_EQ(s.CourseParts[1].substr(0, 5), "12100");
    EXPECT_EQ(s.CourseParts[2].substr(0, 5), "11301");
    EXPECT_EQ(s.FileName, path);
    EXPECT_FALSE(s.SheetChanged);
    // Opening adds nothing to the recent files.
    EXPECT_EQ(RecentFileName[0], "");
}

// Two documents of the positional kind are expected to give the same sheet values, so one list of
// checks serves both, and the name printed with the first check tells which one failed.
TEST_F(CourseFileTest, PositionalDocumentsOpenIntoTheSheet) {
    for (const char* name : {"v105_positional.KVL", "v109_extent.Kvl"}) {
        ResetProgram();
        ASSERT_TRUE(SheetNew());
        // A value to be overwritten: if the read skipped this field, "old" would remain where 右 is
        // expected.
        Active().HeaderRight = "old";
        CourseLoad(Copy(name));
        const Sheet& s = Active();
        EXPECT_TRUE(MsgBoxHistory().empty()) << name;
        EXPECT_EQ(s.CircuitType, 6);
        EXPECT_EQ(s.CourseTitle, "ジュニアの周回");
        EXPECT_EQ(s.Caption, "ｺｰｽ名 [ ジュニアの周回 ]");
        EXPECT_EQ(s.CourseMaker, "佐藤");
        EXPECT_EQ(s.MakingDate, 44000.25);
        EXPECT_EQ(s.RoomWidth, 2.7f);
        EXPECT_EQ(Korvan().cobRoomHeight.Text, "1.8 m");
        EXPECT_EQ(s.CourseScale, 0.1f);
        EXPECT_EQ(s.CircuitCount[9], 9);
        EXPECT_EQ(s.PartsCount[9], 19);
        EXPECT_EQ(s.PrinterOrientation, 2);
        EXPECT_EQ(s.PaperWidth, 250);
        EXPECT_EQ(s.PrintQuality, -2);
        EXPECT_EQ(s.PrintOutScale, 0.75f);
        EXPECT_EQ(s.BlankFooter, 26);
        EXPECT_EQ(s.FooterNumber, 4);
        EXPECT_EQ(s.HeaderRight, "右");
        EXPECT_EQ(s.FooterRight, "&N");
        EXPECT_EQ(ChainLength(s.CourseParts), 3);
        EXPECT_EQ(RecordKind(s.CourseParts[1]), 2);
        EXPECT_NE(s.CourseWidth, 999.0f);   // the extent comes from the measurement
        EXPECT_FALSE(s.SheetChanged);
    }
}

// Follows a first-version file through reading, a cancelled save and a save under a new name, and
// then compares the old file with the bytes kept from before.
TEST_F(CourseFileTest, FirstVersionDocumentIsConvertedPlacedAndReadOnly) {
    const std::string path = Copy("v100_first.KVX");
    const std::string original = Slurp(path);
    ActiveCircuit = 6;
    ASSERT_TRUE(SheetNew());
    CourseLoad(path);
    const Sheet& s = Active();
    EXPECT_TRUE(MsgBoxHistory().empty());
    EXPECT_EQ(s.CircuitType, 1);
    EXPECT_EQ(s.CourseTitle, "最初の版");
    EXPECT_EQ(s.PrinterOrientation, 1);
    EXPECT_EQ(s.PaperSize, 9);
    // Codes 51, 5, 2, 13, 30, 2: the straight entered by its second joint, a curve, a straight
    // and a 3-D lane change; code 30 ends the course.
    ASSERT_EQ(ChainLength(s.CourseParts), 4);
    EXPECT_EQ(s.CourseParts[0].substr(0, 5), "11110");
    const int kinds[] = {1, 2, 1, 3}, directions[] = {1, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(RecordCircuitDigit(s.CourseParts[static_cast<size_t>(i)]), 1);
        EXPECT_EQ(RecordKind(s.CourseParts[static_cast<size_t>(i)]), kinds[i]) << i;
        EXPECT_EQ(RecordDirection(s.CourseParts[static_cast<size_t>(i)]), directions[i]) << i;
        EXPECT_EQ(s.CourseParts[static_cast<size_t>(i)].size(), 21u);
    }
    EXPECT_EQ(s.FileName, path);
    // Save asks for a new name rather than writing the current format over the old file.
    {
        // The empty answer stands for a cancelled dialog; the one request recorded shows that Save
        // did ask instead of writing to the name the sheet already has.
        korvan_test::ScopedFileDialog files({""});
        EXPECT_FALSE(CourseSave());
        EXPECT_EQ(files.requests.size(), 1u);
        EXPECT_TRUE(files.requests[0].save);
    }
    {
        // The answer has no ending, and the checks below expect the save to add .KVL to it.
        korvan_test::ScopedFileDialog files({Path("converted")});
        EXPECT_TRUE(CourseSave());
    }
    EXPECT_EQ(Slurp(path), original);
    EXPECT_EQ(Active().FileName, Path("converted.KVL"));
    EXPECT_TRUE(FileExists(Path("converted.KVL")));
}

TEST_F(CourseFileTest, HeaderVariantsAndExtensions) {
    ASSERT_TRUE(SheetNew());
    // Accepted extensions, compared without regard to case.
    for (const char* name : {"a.KVL", "a.KVl", "a.KvL", "a.Kvl", "a.kvl", "a.KVX", "a.kvx", "a.KVx"})
        EXPECT_TRUE(CourseExtensionAccepted(name)) << name;
    // The refused names have another ending, one cut short, no dot at all, or the ending on the
    // folder instead of the file.
    for (const char* name : {"a.txt", "a.KV", "KV", "/dir.KVL/a"}) EXPECT_FALSE(CourseExtensionAccepted(name)) << name;
    // A refused extension changes nothing, silently.
    const std::string wrong = Path("course.txt");
    // The content is a sound document, so the name is the one reason left to refuse it.
    fs::copy_file(Fixture("v113_handwritten.KVL"), wrong);
    Active().CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    const auto before = Snapshot();
    CourseLoad(wrong);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(MsgBoxHistory().empty());
    // A lower-case ending reads like an upper-case one.
    const std::string lower = Path("course.kvl");
    fs::copy_file(Fixture("v113_handwritten.KVL"), lower);
    CourseLoad(lower);
    EXPECT_EQ(Active().FileName, lower);
    EXPECT_NE(Snapshot(), before);
}

TEST_F(CourseFileTest, SaveOfALowerCaseFirstVersionNameAsksForANewName) {
    ASSERT_TRUE(SheetNew());
    const std::string old = Path("first.kvx");
    fs::copy_file(Fixture("v100_first.KVX"), old);
    const auto oldBytes = ReadFileBytes(old);
    // The name is put on the sheet without any read, so Save has to recognise the first-version
    // ending from the name, whatever its case.
    Active().FileName = old;
    Active().CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    korvan_test::ScopedFileDialog files({Path("converted.KVL")});
    EXPECT_TRUE(CourseSave());
    EXPECT_EQ(ReadFileBytes(old), oldBytes);
    EXPECT_TRUE(FileExists(Path("converted.KVL")));
}

// The boxes hold one text without a number and one empty text; in both cases the save falls back
// on the sheet's RoomWidth and RoomHeight instead of writing 0.
TEST_F(CourseFileTest, ARoomBoxHoldingNoRoomSavesTheSheetsOwnRoom) {
    ASSERT_TRUE(SheetNew());
    Active().RoomWidth = 5.4f;
    Active().RoomHeight = 4.5f;
    Korvan().cobRoomWidth.Text = "abc";
    Korvan().cobRoomHeight.Text = "";
    const std::string path = Path("room.KVL");
    ASSERT_TRUE(CourseWriteSheet(SheetNo, path));
    auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[7], "Room Width = 5.4");
    EXPECT_EQ((*lines)[8], "Room Height = 4.5");
}

TEST_F(CourseFileTest, NewerVersionAsksFirst) {
    ASSERT_TRUE(SheetNew());
    std::string text = Slurp(Fixture("v113_handwritten.KVL"));
    // Raises the version in place; 1.20 has as many characters as 1.13, so nothing after it moves.
    // The first find is the one in the program line, which makes the document newer than the
    // program's 1.13.
    text.replace(text.find("1.13"), 4, "1.20");
    const std::string path = Path("newer.KVL");
    Spit(path, text);
    Active().CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    const auto before = Snapshot();
    {
        korvan_test::ScopedMsgAnswers answers({MsgAnswer::No});
        CourseLoad(path);
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(MsgBoxHistory()[0].buttons, MsgButtons::YesNo);
        EXPECT_NE(MsgBoxHistory()[0].text.find("Ver.1.20 にて作られたものです。"), std::string::npos);
        EXPECT_NE(MsgBoxHistory()[0].text.find("Ver.1.13 の為、"), std::string::npos);
        EXPECT_EQ(Snapshot(), before);
    }
    {
        korvan_test::ScopedMsgAnswers answers({MsgAnswer::Yes});
        CourseLoad(path);
        EXPECT_EQ(Active().CourseTitle, "日本一周コース～テスト");
    }
}

// Each case is read into a sheet with a title, a part, a file name and the changed mark, so a
// half-done read would show in the snapshot whichever of these it touched. One exclamation message
// is expected per file.
TEST_F(CourseFileTest, DamagedDocumentsGiveAMessageAndChangeNothing) {
    const std::string good = Slurp(Fixture("v113_handwritten.KVL"));
    std::string many = "Korvane Track Drafterix for Win 32 Ver.1.13\r\n[ Course Data ]\r\n";
    // Far more lines than any course document holds (the guard against what is no document).
    for (int i = 0; i < static_cast<int>(kCourseMaxLines) + 10; ++i) many += "Parts" + Format(i % 1000, "0000") + " = 61100000000.0000000.00\r\n";
    std::string positionalCut = Slurp(Fixture("v105_positional.KVL")).substr(0, 120);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The explicit lengths 13 and 4 keep the zero bytes, at which a plain C string would end. The
    // current program line is 43 characters and a line end, 45 bytes, so the garbage at offset 45
    // sits at the start of the second line. The overlong case puts 100000 characters without a
    // line end at offset 100.
    const Case cases[] = {
        {"truncated.KVL", good.substr(0, good.size() / 2)},
        {"cut_record.KVL", good.substr(0, good.size() - 8)},
        {"positional_cut.KVL", positionalCut},
        {"garbage.KVL", std::string("\x00\xFF\x13\x88garbage\x00\x01", 13)},
        {"garbage_after_header.KVL", good.substr(0, 45) + std::string("\x00\x01\x02\x03", 4) + good.substr(45)},
        {"wrong_header.KVL", "Some Other Program Ver.1.13\r\n" + good.substr(good.find('\n') + 1)},
        {"empty.KVL", ""},
        {"many_parts.KVL", many},
        {"overlong.KVL", good.substr(0, 100) + std::string(100000, 'x') + "\r\n" + good.substr(100)},
    };
    for (const Case& c : cases) {
        ResetProgram();
        ASSERT_TRUE(SheetNew());
        Active().CourseTitle = "元のコース";
        Active().CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
        Active().FileName = "/somewhere/else.KVL";
        Active().SheetChanged = true;
        const auto before = Snapshot();
        const std::string path = Path(c.name);
        Spit(path, c.bytes);
        CourseLoad(path);
        EXPECT_EQ(Snapshot(), before) << c.name;
        ASSERT_EQ(MsgBoxHistory().size(), 1u) << c.name;
        EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(MsgBoxHistory()[0].title, kAppTitle);
    }
}

// A course file of 3 GB (sparse) is refused as too large on its size alone: nothing of it is
// read and the active sheet stays as it was.
TEST_F(CourseFileTest, AHugeFileIsRefusedOnItsSizeWithoutBeingRead) {
    ASSERT_TRUE(SheetNew());
    Active().CourseTitle = "元のコース";
    const auto before = Snapshot();
    const std::string path = Path("huge.KVL");
    // Sparse means the size is there without the disk space, so the test needs no 3 GB to run.
    ASSERT_TRUE(korvan_test::MakeSparseFile(path, 3ull << 30));
    const unsigned long long read = korvan_test::ProcessBytesRead();
    CourseLoad(path);
    // The counter covers the whole process, so other small reads are allowed for: up to 1 << 20
    // bytes, 1 MiB, against 3 GiB for the file.
    EXPECT_LT(korvan_test::ProcessBytesRead() - read, 1u << 20);
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find("ﾌｧｲﾙが大きすぎます"), std::string::npos) << MsgBoxHistory()[0].text;
    fs::remove(path);
}

TEST_F(CourseFileTest, OutOfRangeLinesAreLeftOutAndReported) {
    ASSERT_TRUE(SheetNew());
    std::string text = Slurp(Fixture("v113_handwritten.KVL"));
    // Both lines are well formed but name a record and a width beyond the range. They come after
    // the sound lines, so the part chain must stay at 3 and the width at 300, and the message has
    // to quote both.
    text += "Parts1500 = 11100000000.0000000.00\r\nPaper Width = 99999\r\n";
    const std::string path = Path("range.KVL");
    Spit(path, text);
    CourseLoad(path);
    EXPECT_EQ(Active().CourseTitle, "日本一周コース～テスト");
    EXPECT_EQ(Active().PaperWidth, 300);
    EXPECT_EQ(ChainLength(Active().CourseParts), 3);
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find("Parts1500"), std::string::npos);
    EXPECT_NE(MsgBoxHistory()[0].text.find("Paper Width = 99999"), std::string::npos);
}

// A full course and the first size the part-line count used to refuse (992 parts and the ten
// "Parts Count" lines) open again with every part, and without a message.
TEST_F(CourseFileTest, FullCoursesSavedByTheProgramOpenAgain) {
    // 992 parts and ten count lines make 1002 lines beginning with Parts, one more than the 1001
    // records from Parts0000 to Parts1000; a limit that counted them together would refuse the
    // file.
    for (const int parts : {992, kMaxParts}) {
        SCOPED_TRACE(parts);
        ResetProgram();
        ASSERT_TRUE(SheetNew());
        for (int i = 0; i < parts; ++i) {
            Active().CourseParts[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, 40.0f * static_cast<float>(i % 500), 0);
        }
        // Measures before the snapshot, since the read measures the course too and the anchors
        // could differ otherwise.
        CourseDataCalc();
        const std::string path = Path("full" + std::to_string(parts) + ".KVL");
        CourseWrite(path);
        const auto saved = Snapshot();
        ASSERT_TRUE(SheetNew());
        CourseLoad(path);
        EXPECT_TRUE(MsgBoxHistory().empty()) << (MsgBoxHistory().empty() ? "" : MsgBoxHistory()[0].text);
        EXPECT_EQ(ChainLength(Active().CourseParts), parts);
        const auto again = Snapshot();
        EXPECT_EQ(std::vector<std::string>(again.begin(), again.end() - 4),
                  std::vector<std::string>(saved.begin(), saved.end() - 4));
    }
}

// Part lines up to Parts1500: the course is read as far as it is sound (Parts0000 to Parts1000)
// and the user is told which lines were left out.
TEST_F(CourseFileTest, PartLinesBeyondTheLastRecordAreLeftOutAndTold) {
    ASSERT_TRUE(SheetNew());
    std::vector<std::string> lines = NewSheetLines("Circuit Type = Jr", "long", 45000);
    for (int i = 0; i <= 1500; ++i) {
        lines.push_back("Parts" + Format(i, "0000") + " = " + MakeRecord(6, 1, 1, 0, 0, 0, 0));
    }
    const std::string path = Path("long.KVL");
    Spit(path, Crlf(lines));
    CourseLoad(path);
    EXPECT_EQ(Active().CourseTitle, "long");
    EXPECT_EQ(ChainLength(Active().CourseParts), kMaxParts);
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    const std::string& told = MsgBoxHistory()[0].text;
    EXPECT_NE(told.find("Parts1001"), std::string::npos) << told;
    // Parts1001 to Parts1500 are 500 lines; the message quotes five and sums up the other 495.
    EXPECT_NE(told.find("ほか 495 行"), std::string::npos) << told;
    // The message must not use the words for a damaged file, because the course was read as far as
    // it goes.
    EXPECT_EQ(told.find("壊れて"), std::string::npos) << told;
}

// Gives the sheet a good save first and then changes it, so a failed save under another name could
// harm four things: the file name, the changed mark, the recent list and the first file's bytes.
TEST_F(CourseFileTest, FailedWritesSaySoAndChangeNothing) {
    ASSERT_TRUE(SheetNew());
    const std::string old = Path("old.KVL");
    CourseWrite(old);
    const std::string oldBytes = Slurp(old);
    Active().CourseTitle = "changed";
    Active().SheetChanged = true;
    const auto recent = RecentFileName;
    ClearMsgBoxHistory();
    // A folder that does not exist, and a parent that is a regular file.
    for (const std::string& target : {Path("missing/new.KVL"), old + "/new.KVL"}) {
        ClearMsgBoxHistory();
        // The second target uses the saved file itself as a folder, which the file system refuses
        // even to root.
        korvan_test::ScopedFileDialog files({target});
        EXPECT_FALSE(CourseSaveAs());
        ASSERT_EQ(MsgBoxHistory().size(), 1u) << target;
        EXPECT_NE(MsgBoxHistory()[0].text.find("を保存できません"), std::string::npos);
        EXPECT_EQ(Active().FileName, old);
        EXPECT_TRUE(Active().SheetChanged);
        EXPECT_EQ(RecentFileName, recent);
    }
    EXPECT_EQ(Slurp(old), oldBytes);
}

TEST_F(CourseFileTest, WriteIntoAReadOnlyFolderKeepsTheOldFile) {
    ASSERT_TRUE(SheetNew());
    const std::string old = Path("locked/old.KVL");
    fs::create_directories(dir / "locked");
    CourseWrite(old);
    const std::string oldBytes = Slurp(old);
    Active().CourseTitle = "changed";
    // Root writes into a folder without write bits; an immutable folder stops it too.
    std::error_code ec;
    // The error_code form does not throw, so a refusal here lets the test go on to its own check
    // of writability.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec, ec);
    int fd = open((dir / "locked").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    // The comma expression adds the immutable flag to those just read and then sets them. Either
    // call may fail, for want of rights or of support in the file system, and then immutable stays
    // false.
    bool immutable = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    const bool blocked = access((dir / "locked").c_str(), W_OK) != 0 || immutable;
    if (blocked) {
        ClearMsgBoxHistory();
        CourseWrite(old);
        EXPECT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(Slurp(old), oldBytes);
        EXPECT_NE(Active().FileName, "");
    }
    // The flag has to go first: an immutable folder refuses the change of permissions below, and
    // its content could not be deleted by a later run.
    if (immutable) {
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
    fs::permissions(dir / "locked", fs::perms::owner_all, ec);
    // Comes after the clean-up because GTEST_SKIP returns from the test.
    if (!blocked) GTEST_SKIP() << "this machine lets the test write into a read-only folder";
}

TEST_F(CourseFileTest, SaveAsAsksBeforeOverwriting) {
    ASSERT_TRUE(SheetNew());
    const std::string path = Path("exists.KVL");
    Spit(path, "keep me");
    {
        korvan_test::ScopedFileDialog files({path});
        korvan_test::ScopedMsgAnswers answers({MsgAnswer::No});
        EXPECT_FALSE(CourseSaveAs());
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(MsgBoxHistory()[0].text, "exists.KVL\rは､存在します｡\r上書きしますか?");
        EXPECT_EQ(MsgBoxHistory()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Question);
    }
    EXPECT_EQ(Slurp(path), "keep me");
    EXPECT_EQ(Active().FileName, "");
    {
        korvan_test::ScopedFileDialog files({path});
        EXPECT_TRUE(CourseSaveAs());   // the default answer is Yes
    }
    EXPECT_NE(Slurp(path), "keep me");
    // Save on a sheet with a file writes there without a dialog.
    korvan_test::ScopedFileDialog files({});
    EXPECT_TRUE(CourseSave());
    // An empty request list proves that Save wrote to the known name; a dialog would have been
    // recorded here.
    EXPECT_TRUE(files.requests.empty());
}

// The room boxes belong to the active sheet. Slot 0 is in the background, so its file must take
// 5.4 and 4.5 from its own fields, although the boxes show 9.0 m and 8.1 m, which go to slot 1.
TEST_F(CourseFileTest, BackgroundSheetIsSavedWithItsOwnRoomSize) {
    ASSERT_TRUE(SheetNew());
    Sheets[0].RoomWidth = 5.4f;
    Sheets[0].RoomHeight = 4.5f;
    ASSERT_TRUE(SheetNew());   // slot 1 is active; its room shows in the boxes
    Korvan().cobRoomWidth.Text = "9.0 m";
    Korvan().cobRoomHeight.Text = "8.1 m";
    const std::string background = Path("background.KVL");
    const std::string active = Path("active.KVL");
    ASSERT_TRUE(CourseWriteSheet(0, background));
    ASSERT_TRUE(CourseWriteSheet(1, active));
    auto b = ReadTextLines(background);
    auto a = ReadTextLines(active);
    ASSERT_TRUE(a && b);
    EXPECT_EQ((*b)[7], "Room Width = 5.4");
    EXPECT_EQ((*b)[8], "Room Height = 4.5");
    // The box text 9.0 m is read as a number and written as 9, without the zero or the unit.
    EXPECT_EQ((*a)[7], "Room Width = 9");
    EXPECT_EQ((*a)[8], "Room Height = 8.1");
    EXPECT_EQ(Sheets[0].FileName, background);
    EXPECT_EQ(SheetNo, 1);
    // A slot not in use writes nothing.
    EXPECT_FALSE(CourseWriteSheet(5, Path("unused.KVL")));
    EXPECT_FALSE(FileExists(Path("unused.KVL")));
}

// At the question slot 1 is active and the boxes show its 9.0 m, so the save of slot 0 would take
// the wrong width if it read them.
TEST_F(CourseFileTest, CloseQuestionsSaveEachSheetWithItsOwnRoom) {
    ASSERT_TRUE(SheetNew());
    Sheets[0].RoomWidth = 5.4f;
    Korvan().cobRoomWidth.Text = "5.4 m";   // the boxes show the active sheet's room
    CourseWrite(Path("zero.KVL"));
    // Marked after the write: the sheet then has a file name, so Yes saves without a dialog, and
    // has a change to ask about.
    Sheets[0].SheetChanged = true;
    ASSERT_TRUE(SheetNew());
    Korvan().cobRoomWidth.Text = "9.0 m";
    CourseWrite(Path("one.KVL"));
    Sheets[1].SheetChanged = true;
    ClearMsgBoxHistory();
    EXPECT_FALSE(SheetCloseQuery(true));   // Yes to both
    EXPECT_EQ(MsgBoxHistory().size(), 2u);
    EXPECT_EQ((*ReadTextLines(Path("zero.KVL")))[7], "Room Width = 5.4");
    EXPECT_EQ((*ReadTextLines(Path("one.KVL")))[7], "Room Width = 9");
    EXPECT_EQ(SheetNo, 1);
}

TEST_F(CourseFileTest, RecentListMovesAndTrims) {
    ASSERT_TRUE(SheetNew());
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) paths.push_back(Path("r" + std::to_string(i) + ".KVL"));
    for (const auto& p : paths) CourseWrite(p);
    // Five files written for four places: the newest stands first and paths[0] has dropped off the
    // end.
    EXPECT_EQ(RecentFileName, (std::array<std::string, 4>{paths[4], paths[3], paths[2], paths[1]}));
    // A path already third moves to the head; the ones before it move down one place.
    CourseWrite(paths[2]);
    EXPECT_EQ(RecentFileName, (std::array<std::string, 4>{paths[2], paths[4], paths[3], paths[1]}));
    CourseWrite(paths[2]);
    EXPECT_EQ(RecentFileName, (std::array<std::string, 4>{paths[2], paths[4], paths[3], paths[1]}));
    // A file that has gone drops out; the others close up in order.
    fs::remove(paths[4]);
    RecentFileMenuSet();
    EXPECT_EQ(RecentFileName, (std::array<std::string, 4>{paths[2], paths[3], paths[1], ""}));
    EXPECT_EQ(Korvan().Menu("mnuReLoad2").Caption, "&2 " + paths[3]);
    EXPECT_TRUE(Korvan().Menu("mnuReLoad3").Visible);
    // The emptied fourth place hides its menu item and leaves just the number in the caption.
    EXPECT_FALSE(Korvan().Menu("mnuReLoad4").Visible);
    EXPECT_EQ(Korvan().Menu("mnuReLoad4").Caption, "&4 ");
    // No sheet's own path changed along the way.
    EXPECT_EQ(Sheets[0].FileName, paths[2]);
    EXPECT_EQ(Sheets[1].FileName, "");
}

// Takes one changed sheet through four uses of the recent list (cancelled, damaged file, missing
// file, sound file) and then once more unchanged. The sheet may change at the fourth step and not
// before.
TEST_F(CourseFileTest, RecentFileCommandAsksFirstAndReadsAside) {
    const std::string good = Copy("v113_handwritten.KVL");
    const std::string damaged = Path("damaged.KVL");
    Spit(damaged, "Korvane Track Drafterix for Win 32 Ver.1.13\r\nTitle = half");
    const std::string gone = Path("gone.KVL");
    Spit(gone, "x");
    RecentFileName = {good, damaged, gone, ""};
    fs::remove(gone);
    ASSERT_TRUE(SheetNew());
    Active().CourseTitle = "作業中";
    Active().CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    Active().FileName = Path("work.KVL");
    Active().SheetChanged = true;
    const auto before = Snapshot();
    // Cancel in the question: nothing is read.
    {
        korvan_test::ScopedMsgAnswers answers({MsgAnswer::Cancel});
        RecentFileOpen(1);
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(MsgBoxHistory()[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_NE(MsgBoxHistory()[0].text.find("内容が変更されています。"), std::string::npos);
        EXPECT_EQ(Snapshot(), before);
    }
    // No: a damaged file and a file that has gone leave the sheet as it was.
    for (int n : {2, 3}) {
        // No means the changes are dropped without saving, after which the file is tried; the
        // reading has to succeed before the sheet is touched, or the snapshot would differ.
        korvan_test::ScopedMsgAnswers answers({MsgAnswer::No});
        RecentFileOpen(n);
        EXPECT_EQ(MsgBoxHistory().size(), 2u) << n;   // the question, then the failure
        EXPECT_EQ(Snapshot(), before) << n;
    }
    // The damaged file still exists and keeps its place; the missing one is taken out.
    EXPECT_EQ(RecentFileName, (std::array<std::string, 4>{good, damaged, "", ""}));
    // A sound file replaces the course in the same slot.
    {
        korvan_test::ScopedMsgAnswers answers({MsgAnswer::No});
        RecentFileOpen(1);
    }
    EXPECT_EQ(SheetNo, 0);
    EXPECT_EQ(Active().CourseTitle, "日本一周コース～テスト");
    EXPECT_EQ(Active().FileName, good);
    EXPECT_FALSE(Active().SheetChanged);
    // An unchanged sheet is not asked about.
    ClearMsgBoxHistory();
    RecentFileOpen(1);
    EXPECT_TRUE(MsgBoxHistory().empty());
}

TEST_F(CourseFileTest, OpenDialogCancelAndTenSheets) {
    // Cancel after the start dialog's open choice gives an empty Japan Cup Junior sheet.
    StartOpenFlag = true;
    // With the active circuit at 1, the 6 expected below shows that a cancelled start does not
    // follow ActiveCircuit.
    ActiveCircuit = 1;
    CourseOpen();
    EXPECT_TRUE(Sheets[0].SheetUsed);
    EXPECT_EQ(Sheets[0].CircuitType, 6);
    EXPECT_FALSE(StartOpenFlag);
    // A later cancel changes nothing.
    CourseOpen();
    EXPECT_FALSE(Sheets[1].SheetUsed);
    // With ten sheets open the file is not read.
    for (int i = 1; i < kMaxSheets; ++i) ASSERT_TRUE(SheetNew());
    const std::string path = Copy("v113_handwritten.KVL");
    korvan_test::ScopedFileDialog files({path});
    ClearMsgBoxHistory();
    CourseOpen();
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_EQ(MsgBoxHistory()[0].text, "これ以上、作業シートは開けません。");
    // Looks through all slots, so a read that landed in a sheet already in use would be found too.
    for (const auto& s : Sheets) EXPECT_NE(s.FileName, path);
}
