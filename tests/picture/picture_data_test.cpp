// The picture data file: its exact bytes, reading it back into slot 10 and the printer, and the
// reader's tolerance.
#include <gtest/gtest.h>

#include "catalogue/record.h"
#include "picture_fixture.h"
#include "platform/textfile.h"

namespace {

using korvan_test::kPictureClock;

Sheet FixedSheet() {
    Sheet s;
    s.SheetUsed = true;
    s.CircuitType = 6;
    // Half-width kana and the full-width ～ and ＼ are here to try the conversion to code page 932,
    // where such signs are easily mapped to a different character.
    s.CourseTitle = "ｵｰﾊﾞﾙ ～ テスト";
    s.CourseMaker = "作者＼";
    s.Caption = "ｺｰｽ名 [ ｵｰﾊﾞﾙ ～ テスト ]";
    s.RoomWidth = 3.6f;
    s.RoomHeight = 2.7f;
    s.CourseScale = 0.05f;
    // Index 4, for example, gets the counts 1 and 8, written as "Circuit Count 4 = 1" and "Parts
    // Count 4 = 8", so a writer that mixed up indexes or the two arrays would not match.
    for (size_t n = 0; n < 10; ++n) {
        s.CircuitCount[n] = static_cast<int>(n % 3);
        s.PartsCount[n] = static_cast<int>(n * 2);
    }
    s.PrinterOrientation = 2;
    s.PaperSize = 8;
    s.PaperWidth = 297;
    s.PaperHeight = 420;
    s.PrintQuality = -3;
    s.PrintOutPage = {1, 1};
    s.PrintOutScale = 0.5f;
    s.BlankTop = 20;
    s.BlankUnder = 22.5f;
    s.BlankLeft = 15;
    s.BlankRight = 30;
    s.BlankHeader = 12;
    s.BlankFooter = 10;
    s.PrintOutHPosition = 1;
    s.PrintOutVPosition = 2;
    s.HeaderNumber = 1;
    s.FooterNumber = 17;
    s.HeaderLeft = "\\{F{IPAGothic}\\{S{10.5}\\{B{1}\\{I{0}\\{C";
    s.HeaderCenter = "";
    s.HeaderRight = "\\{F{IPAGothic}\\{S{9}\\{B{0}\\{I{1}右 \\{D";
    s.FooterLeft = "";
    s.FooterCenter = "";
    s.FooterRight = "";
    s.CourseWidth = 123.5f;
    s.CourseHeight = 67.25f;
    s.CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    // The record text runs the first five numbers together and gives the last two as 00000.00, so
    // this one becomes 6210100040.0000012.50.
    s.CourseParts[1] = MakeRecord(6, 2, 1, 0, 1, 40, 12.5f);
    return s;
}

// Two number styles occur side by side: the editing scale and the second print page have a sign
// place, no zero before the point and a trailing blank, the other numbers are plain. An empty
// value still keeps the blank after the equals sign.
const char* const kExpected[] = {
    "Korvane Track Drafterix for Win 32 Ver.1.13",
    "[ Basic Data ]",
    "Circuit Type = Jr",
    "Title = ｵｰﾊﾞﾙ ～ テスト",
    "Manufacturer = 作者＼",
    "Making Time And Date = 46382.625",
    "Renewal Time And Date = 0",
    "Room Width = 3.6",
    "Room Height = 2.7",
    "Editing Scale =  .05 ",
    "Circuit Count 0 = 0", "Parts Count 0 = 0",
    "Circuit Count 1 = 1", "Parts Count 1 = 2",
    "Circuit Count 2 = 2", "Parts Count 2 = 4",
    "Circuit Count 3 = 0", "Parts Count 3 = 6",
    "Circuit Count 4 = 1", "Parts Count 4 = 8",
    "Circuit Count 5 = 2", "Parts Count 5 = 10",
    "Circuit Count 6 = 0", "Parts Count 6 = 12",
    "Circuit Count 7 = 1", "Parts Count 7 = 14",
    "Circuit Count 8 = 2", "Parts Count 8 = 16",
    "Circuit Count 9 = 0", "Parts Count 9 = 18",
    "Printer Orientation = 2",
    "Paper Size = 8",
    "Paper Width = 297",
    "Paper Height = 420",
    "Print Quality = -3",
    "Print Out Page 1 = 1",
    "Print Out Page 2 =  1 ",
    "Print Out Scale = 0.5",
    "Blank Top = 20",
    "Blank Under = 22.5",
    "Blank Left = 15",
    "Blank Right = 30",
    "Blank Header = 12",
    "Blank Footer = 10",
    "Print Out H Position = 1",
    "Print Out V Position = 2",
    "Header Number = 1",
    "Footer Number = 17",
    "Header Left = \\{F{IPAGothic}\\{S{10.5}\\{B{1}\\{I{0}\\{C",
    "Header Center = ",
    "Header Right = \\{F{IPAGothic}\\{S{9}\\{B{0}\\{I{1}右 \\{D",
    "Footer Left = ",
    "Footer Center = ",
    "Footer Right = ",
    "Paper View Width = 123.5",
    "Paper View Height = 67.25",
    "Display Scale = 1",
    "Print Scale = 0.5",
    "View Color = 0",
    "[ Course Data ]",
    "Parts0000 = 6110000000.0000000.00",
    "Parts0001 = 6210100040.0000012.50",
};

// Needed where a test touches the slots, the printer or the global view values: SetUp resets them,
// fixes the clock and sets the file count to 0.
class PictureDataFile : public korvan_test::PictureRun {};

TEST_F(PictureDataFile, WrittenByteForByteAndReadBackIntoSlot10) {
    Sheet& sheet = Sheets[3];
    sheet = FixedSheet();
    // The serial has to follow the assignment above, which replaces the whole sheet and would
    // overwrite it.
    sheet.SheetSerial = NewSheetSerial();
    SheetNo = 3;
    const std::string path = PictureNew(3);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path, FilePath("~KVL0001.TMP"));
    EXPECT_EQ(PictureFileCount, 1);

    std::string text;
    for (const char* line : kExpected) text += std::string(line) + "\r\n";
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    // Strings in memory are UTF-8 and the file is in code page 932, so the expected text is
    // converted before the bytes are compared. The last line ends in CR LF like the others.
    EXPECT_EQ(*bytes, Utf8ToCp932(text));
    const auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines);
    const std::vector<std::string> expected(std::begin(kExpected), std::end(kExpected));
    EXPECT_EQ(*lines, expected) << "line by line, to show where they differ";

    // Read back: the document's values, the new making date, the window's values, the printer.
    Sheets[kPageSlot] = Sheet{};
    // The file holds records 0 and 1 only, so nothing in it overwrites record 5. Zoom and print
    // scale start at 2 for a similar reason: the 1 and 0.5 checked later can then only come from
    // the file.
    Sheets[kPageSlot].CourseParts[5] = "stale record";
    PreviewZoom = 2;
    PrintScale = 2;
    ASSERT_TRUE(PictureDataLoad(path));
    const Sheet& slot = Sheets[kPageSlot];
    // Both sides get empty dates because the making dates differ by now: the source sheet was
    // given none, while the slot has read the clock's value from the file.
    EXPECT_EQ(CourseDocumentLines(slot, slot.RoomWidth, slot.RoomHeight, {}),
              CourseDocumentLines(sheet, sheet.RoomWidth, sheet.RoomHeight, {}));
    EXPECT_EQ(slot.CourseParts[5], "") << "the course is cleared before the file is read";
    EXPECT_DOUBLE_EQ(slot.MakingDate, 46382.625);
    EXPECT_EQ(slot.RenewalDate, 0);
    EXPECT_FLOAT_EQ(slot.CourseScale, 0.05f);
    EXPECT_FLOAT_EQ(PreviewZoom, 1);
    EXPECT_FLOAT_EQ(PrintScale, 0.5f);
    EXPECT_EQ(Printer().PaperSize(), 8);
    EXPECT_EQ(Printer().Orientation(), 2);
    EXPECT_EQ(Printer().PrintQuality(), -3);
    ToolBarState& keys = PictureWindow().tlbPaint;
    // Horizontal position 1 presses L1, vertical position 2 presses T2 and view color 0 presses
    // Color1. Keys of one group exclude each other, so L0 and L2 must add up to 0.
    EXPECT_EQ(keys.Buttons("L1").Value, 1);
    EXPECT_EQ(keys.Buttons("L0").Value + keys.Buttons("L2").Value, 0);
    EXPECT_EQ(keys.Buttons("T2").Value, 1);
    EXPECT_EQ(keys.Buttons("Color1").Value, 1);

    // Written again from slot 10, the making date is kept and the renewal date is now.
    ASSERT_TRUE(PictureDataWrite(path, kPageSlot, false));
    const auto again = ReadTextLines(path);
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)[5], "Making Time And Date = 46382.625");
    EXPECT_EQ((*again)[6], "Renewal Time And Date = 46382.625");
    EXPECT_EQ(PictureHistoryModel().Count(), 1) << "a rewrite makes no new entry";
}

TEST(PrintedNumber, SignPositionDigitsAndATrailingBlank) {
    // The first place is a minus or a blank, the zero before the point is dropped and a blank
    // follows: 0.05 gives " .05 " and -0.5 gives "-.5 ".
    const std::pair<double, const char*> cases[] = {
        {0.05, " .05 "}, {1, " 1 "}, {0, " 0 "}, {-0.5, "-.5 "}, {2.5, " 2.5 "}, {-3, "-3 "}, {0.1, " .1 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PrintedNumber(value), text) << value;
}

TEST(PictureDataLines, NoLineBreakReachesAValueAndTheDateRule) {
    Sheet s = FixedSheet();
    // CR LF counts as one break and becomes one blank, as does a lone CR or LF, even at the end. A
    // break left in a value would split it over two lines, and the reader takes one line at a
    // time.
    s.CourseTitle = "一行目\r\n二行目\n三\r";
    s.FooterCenter = "a\rb";
    s.MakingDate = 40000.25;
    const auto lines = PictureDataLines(s, PictureWriteDates(s.MakingDate, kPictureClock), {});
    EXPECT_EQ(lines[3], "Title = 一行目 二行目 三 ");
    EXPECT_EQ(lines[52], "Footer Center = a b");
    EXPECT_EQ(lines[5], "Making Time And Date = 40000.25");
    EXPECT_EQ(lines[6], "Renewal Time And Date = 46382.625");
    // The course document's writer keeps every value on its line the same way.
    const auto doc = CourseDocumentLines(s, 3.6, 2.7, {0, 0});
    EXPECT_EQ(doc[3], "Title = 一行目 二行目 三 ");
    for (const std::string& line : doc) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
}

TEST(PictureDataLines, NoCircuitLineForAnotherTypeAndAFullChain) {
    Sheet s = FixedSheet();
    s.CircuitType = 3;
    // The index goes into each record, so no two are alike and a shifted or lost one shows up in
    // the comparison. The last key is Parts1000, so kMaxParts is 1001 and the file has 1060 lines.
    for (size_t i = 0; i < kMaxParts; ++i) s.CourseParts[i] = MakeRecord(6, 1, 1, 0, 0, float(i), 0);
    const auto lines = PictureDataLines(s, {1, 0}, {});
    EXPECT_EQ(lines[2], "Title = ｵｰﾊﾞﾙ ～ テスト");
    EXPECT_EQ(lines.back().substr(0, 12), "Parts1000 = ");
    EXPECT_EQ(lines.size(), 59u + kMaxParts) << "the 60 lines less the circuit line, and the parts";

    Sheet read;
    read.CircuitType = 1;
    PictureSingles singles;
    CourseReadReport report;
    // Reading starts after the version line. The circuit type was set to 1, unlike the writer's 3,
    // to show that it is left alone.
    for (size_t i = 1; i < lines.size(); ++i) PictureLineApply(read, singles, lines[i], report);
    EXPECT_EQ(read.CircuitType, 1) << "no circuit line keeps the old value";
    EXPECT_EQ(read.CourseParts, s.CourseParts);
    EXPECT_TRUE(report.leftOut.empty());
}

struct LineCase {
    const char* line;
    const char* what;
};

TEST(PictureLineApply, ToleranceOfTheReader) {
    Sheet base;
    // Title and paper width get values of their own so that a wrongly accepted "Title=" or "Paper
    // Width = 99999" would be noticed.
    base.CourseTitle = "元";
    base.PaperWidth = 210;
    PictureSingles baseSingles{1, 1, 0};

    // Lines that change nothing at all.
    const char* const ignored[] = {
        "Unknown Key = 5", "no equals sign", "", "[ Basic Data ]", "[ Course Data ]", "Title= no blank before",
        "title = lower case", "Parts1999 = 61100000000.0000000.00", "Paper Width = 99999",
        "Parts12 = too short a key",
    };
    for (const char* line : ignored) {
        // Each line starts from fresh copies, so the effect of one cannot be hidden or undone by
        // another.
        Sheet s = base;
        PictureSingles singles = baseSingles;
        CourseReadReport report;
        PictureLineApply(s, singles, line, report);
        EXPECT_EQ(CourseDocumentLines(s, 0, 0, {}), CourseDocumentLines(base, 0, 0, {})) << line;
        EXPECT_EQ(s.CourseParts, base.CourseParts) << line;
        EXPECT_FLOAT_EQ(singles.zoom, 1) << line;
    }

    Sheet s = base;
    PictureSingles singles = baseSingles;
    CourseReadReport report;
    // 1000 is the highest record index, and the text after the equals sign is stored without a
    // check that it is a record. From here on the calls share one sheet, so later steps see
    // earlier values.
    PictureLineApply(s, singles, "Parts1000 = last record", report);
    EXPECT_EQ(s.CourseParts[1000], "last record");
    PictureLineApply(s, singles, "Parts0007 = 61100000000.0000000.00", report);
    EXPECT_EQ(s.CourseParts[7], "61100000000.0000000.00");
    PictureLineApply(s, singles, "Circuit Type = Foo", report);
    EXPECT_EQ(s.CircuitType, 6);
    PictureLineApply(s, singles, "Circuit Type =  Oval ", report);
    EXPECT_EQ(s.CircuitType, 1);
    PictureLineApply(s, singles, "Editing Scale =  .05 ", report);
    EXPECT_FLOAT_EQ(s.CourseScale, 0.05f);
    PictureLineApply(s, singles, "Print Out Page 2 =  0 ", report);
    EXPECT_EQ(s.PrintOutPage[1], 0);
    PictureLineApply(s, singles, "Header Number = 2.5", report);
    EXPECT_EQ(s.HeaderNumber, 2) << "halves to even";
    // An empty value after " = " is accepted and clears the title, unlike a line that lacks the
    // blank before the equals sign.
    PictureLineApply(s, singles, "Title = ", report);
    EXPECT_EQ(s.CourseTitle, "");
    PictureLineApply(s, singles, "Display Scale = 1.5", report);
    PictureLineApply(s, singles, "Print Scale = 0.3", report);
    PictureLineApply(s, singles, "View Color = 1", report);
    EXPECT_FLOAT_EQ(singles.zoom, 1.5f);
    EXPECT_FLOAT_EQ(singles.printScale, 0.3f);
    EXPECT_EQ(singles.viewColor, 1);
    PictureLineApply(s, singles, "Blank Top = abc", report);
    EXPECT_EQ(s.BlankTop, 0) << "a value that is no number reads as 0";

    const PicturePrinterAsk user = [&] {
        // The size must be 256, the user size, before the height line is applied, as that line
        // then asks for the user page to be given to the printer.
        s.PaperSize = 256;
        return PictureLineApply(s, singles, "Paper Height = 300", report);
    }();
    EXPECT_TRUE(user.userPage);
    EXPECT_FALSE(PictureLineApply(s, singles, "Paper Height = 99999", report).userPage)
        << "a height that does not fit is not given to the printer";
}

TEST_F(PictureDataFile, ThePrinterFollowsAndARefusedQualityIsIgnored) {
    Printer().RefusedQualities = {-2};
    const char* const lines[] = {"Printer Orientation = 2", "Paper Size = 256", "Paper Width = 210",
                                 "Paper Height = 297", "Print Quality = -2", "Print Out H Position = 2",
                                 "Print Out V Position = 7", "View Color = 3"};
    // These lines go through PictureDataLineRead, which acts on slot 10, the printer and the tool
    // bar, not on a sheet passed in. Their order matters: size 256 comes before the width and
    // height that belong to it.
    for (const char* line : lines) PictureDataLineRead(line);
    EXPECT_EQ(Printer().Orientation(), 2);
    EXPECT_EQ(Printer().PaperSize(), 256);
    // At 57.6 twips to the millimetre, 297 mm is 17107 and 210 mm is 12096; orientation 2 makes
    // the longer side the width.
    EXPECT_EQ(Printer().Width(), 17107) << "the user size turned by the orientation";
    EXPECT_EQ(Printer().Height(), 12096);
    EXPECT_EQ(Printer().PrintQuality(), -4);
    EXPECT_EQ(Sheets[kPageSlot].PrintQuality, -2) << "the slot keeps the refused quality";
    ToolBarState& keys = PictureWindow().tlbPaint;
    EXPECT_EQ(keys.Buttons("L2").Value, 1);
    EXPECT_EQ(keys.Buttons("T0").Value, 1) << "a position out of range leaves the keys";
    EXPECT_EQ(ViewColor, 3);
}

}  // namespace
