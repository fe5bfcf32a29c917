// The version-1.13 reader and writer and the older layouts, on lines and sheet records alone.
#include <gtest/gtest.h>

#include "document/course_document.h"
#include "document/old_course_document.h"
#include "catalogue/record.h"

namespace {

// Values differ between neighbouring fields, and the texts hold Japanese characters, a backslash,
// an equal mix of empty and blank-edged strings, so a swapped or trimmed line shows up in the
// comparisons.
Sheet SampleSheet() {
    Sheet s;
    s.SheetUsed = true;
    s.CircuitType = 1;
    s.CourseTitle = "日本のコース～\\";
    s.CourseMaker = "作者 ＼";
    s.CourseScale = 0.05f;
    s.RoomWidth = 5.4f;
    s.RoomHeight = 3.6f;
    for (size_t n = 0; n < 10; ++n) {
        s.CircuitCount[n] = static_cast<int>(n);
        s.PartsCount[n] = static_cast<int>(20 + n);
    }
    s.PrinterOrientation = 2;
    s.PaperSize = 256;
    s.PaperWidth = 300;
    s.PaperHeight = 420;
    s.PrintQuality = -2;
    s.PrintOutPage = {2, 3};
    s.PrintOutScale = 0.75f;
    s.BlankTop = 10.5f;
    s.BlankUnder = 11;
    s.BlankLeft = 12.25f;
    s.BlankRight = 13;
    s.BlankHeader = 14;
    s.BlankFooter = 16;
    s.PrintOutHPosition = 1;
    s.PrintOutVPosition = 2;
    s.HeaderNumber = 1;
    s.FooterNumber = 21;
    s.HeaderLeft = "&F";
    s.HeaderCenter = "見出し";
    s.HeaderRight = "";
    s.FooterLeft = "C:\\~KVL";
    s.FooterCenter = " 中 ";
    s.FooterRight = "&P / &N";
    s.CourseWidth = 123.5f;
    s.CourseHeight = 67.25f;
    s.CourseParts[0] = MakeRecord(1, 1, 1, 0, 0, 0, 0);
    s.CourseParts[1] = MakeRecord(1, 2, 1, 0, 0, 40, 0);
    s.CourseParts[2] = MakeRecord(1, 1, 3, 0, 1, 80, -12.5f);
    return s;
}

// The document fields of a sheet, as one comparable text.
std::vector<std::string> Fields(const Sheet& s) {
    // Sheets are compared through the writer, so only what reaches the document counts. The dates
    // go in as making, then renewal.
    return CourseDocumentLines(s, s.RoomWidth, s.RoomHeight, {s.MakingDate, s.RenewalDate});
}

}  // namespace

TEST(CourseDocument, WriterGivesTheLinesOfTheFormat) {
    Sheet s = SampleSheet();
    auto lines = CourseDocumentLines(s, 5.4, 3.6, {45000.5, 0});
    // There are 57 lines up to and including the section line, then one for each of the three
    // records.
    ASSERT_EQ(lines.size(), 57u + 3u);
    EXPECT_EQ(lines[0], "Korvane Track Drafterix for Win 32 Ver.1.13");
    EXPECT_EQ(lines[2], "Circuit Type = Oval");
    EXPECT_EQ(lines[5], "Making Time And Date = 45000.5");
    EXPECT_EQ(lines[6], "Renewal Time And Date = 0");
    EXPECT_EQ(lines[7], "Room Width = 5.4");
    // The scale and the print pages have a blank on both sides of the number, while the widths
    // have none. The exact text is part of the format.
    EXPECT_EQ(lines[9], "Editing Scale =  0.05 ");
    EXPECT_EQ(lines[10], "Circuit Count 0 = 0");
    // The twenty count lines fill places 10 to 29, a circuit count and a parts count for each of
    // the ten numbers.
    EXPECT_EQ(lines[29], "Parts Count 9 = 29");
    EXPECT_EQ(lines[36], "Print Out Page 2 =  3 ");
    EXPECT_EQ(lines[37], "Print Out Scale = 0.75");
    EXPECT_EQ(lines[40], "Blank Left = 12.25");
    // An empty value keeps the blank after the equals sign, because the reader ignores a key that
    // is not followed by " = ".
    EXPECT_EQ(lines[50], "Header Right = ");
    EXPECT_EQ(lines[54], "Paper View Width = 123.5");
    EXPECT_EQ(lines[56], "[ Course Data ]");
    EXPECT_EQ(lines[59], "Parts0002 = 1130100080.00-0012.50");
    // Another circuit digit writes no circuit line; an empty course ends with the section line.
    s.CircuitType = 3;
    // With the circuit line gone the title moves up to place 2, and 57 fixed lines become 56.
    for (auto& r : s.CourseParts) r.clear();
    lines = CourseDocumentLines(s, 5.4, 3.6, {0, 0});
    EXPECT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[2], "Title = 日本のコース～\\");
    EXPECT_EQ(lines.back(), "[ Course Data ]");
}

TEST(CourseDocument, FullChainEndsWithPartLine1000AndStopsAtTheFirstBlankRecord) {
    Sheet s = SampleSheet();
    // The last index is kMaxParts - 1, which is 1000, so the part number still fits its four
    // digits.
    for (int i = 0; i < kMaxParts; ++i) s.CourseParts[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    auto lines = CourseDocumentLines(s, 1, 1, {});
    EXPECT_EQ(lines.back().substr(0, 12), "Parts1000 = ");
    // Blanks alone count as no record. The records after place 5 are still filled, yet none of
    // them is written, so a gap in the chain cuts off what follows it.
    s.CourseParts[5] = "   ";
    lines = CourseDocumentLines(s, 1, 1, {});
    EXPECT_EQ(lines.back().substr(0, 9), "Parts0004");
}

TEST(CourseDocument, FullChainDocumentIsSoundAndReadsBackWhole) {
    // The parts-count lines of the basic data are no part lines: a document of 1001 parts is
    // sound and gives back every record.
    Sheet s = SampleSheet();
    // X takes the place number, so each record is different and a lost, repeated or shifted one
    // would fail the comparison.
    for (int i = 0; i < kMaxParts; ++i) s.CourseParts[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, float(i), 0);
    auto lines = CourseDocumentLines(s, 1, 1, {});
    // An empty text means that no damage was found. The flag tells whether the last line had its
    // line end.
    ASSERT_EQ(CourseDocumentDamage(lines, true), "");
    Sheet read;
    CourseReadReport report;
    CourseDocumentParse(lines, read, report);
    EXPECT_EQ(read.CourseParts, s.CourseParts);
    EXPECT_TRUE(report.leftOut.empty());
}

TEST(CourseDocument, WrittenLinesReadBackIntoTheSameSheet) {
    Sheet original = SampleSheet();
    // The dates have nine decimals and are compared exactly below, so the writer must give enough
    // digits to restore the same double.
    original.MakingDate = 45000.123456789;
    original.RenewalDate = 45100.987654321;
    auto lines = Fields(original);
    Sheet read;
    // The sample has only three records. Reading must empty the other places too, or parts of an
    // earlier course would stay in the chain.
    read.CourseParts[7] = "stale record";
    CourseReadReport report;
    CourseDocumentParse(lines, read, report);
    EXPECT_TRUE(report.leftOut.empty());
    EXPECT_TRUE(report.titleRead && report.roomWidthRead && report.roomHeightRead && report.scaleRead);
    // Writing the read sheet again must give the same lines, which covers the fields not compared
    // one by one.
    EXPECT_EQ(Fields(read), lines);
    EXPECT_EQ(read.CourseParts[7], "");
    EXPECT_EQ(read.MakingDate, 45000.123456789);
    EXPECT_EQ(read.RenewalDate, 45100.987654321);
}

TEST(CourseDocument, LineReaderRules) {
    struct Case {
        const char* line;
        std::function<bool(const Sheet&)> check;
    };
    // A key and its value are parted by the first " = ", so a later one belongs to the value.
    // Numbers and the circuit name may have blanks around them, but record text keeps its own.
    // Whole numbers round halves to the even neighbour, 12.5 to 12 and 13.5 to 14. Any circuit
    // name other than the exact "Oval" gives circuit 6.
    const Case cases[] = {
        {"Circuit Type = Oval", [](const Sheet& s) { return s.CircuitType == 1; }},
        {"Circuit Type =  Oval  ", [](const Sheet& s) { return s.CircuitType == 1; }},
        {"Circuit Type = oval", [](const Sheet& s) { return s.CircuitType == 6; }},
        {"Circuit Type = Jr", [](const Sheet& s) { return s.CircuitType == 6; }},
        {"Title = ", [](const Sheet& s) { return s.CourseTitle.empty(); }},
        {"Title= no blank", [](const Sheet& s) { return s.CourseTitle == "old"; }},
        {"Title", [](const Sheet& s) { return s.CourseTitle == "old"; }},
        {"Header Right = x = y", [](const Sheet& s) { return s.HeaderRight == "x = y" && s.HeaderLeft == "old"; }},
        {"Paper Width = 12.5", [](const Sheet& s) { return s.PaperWidth == 12; }},
        {"Paper Width = 13.5", [](const Sheet& s) { return s.PaperWidth == 14; }},
        {"Paper Width = abc", [](const Sheet& s) { return s.PaperWidth == 1; }},   // 0, held to 1 mm
        {"Parts Count 3 = &H10", [](const Sheet& s) { return s.PartsCount[3] == 16; }},
        {"Print Out Page 2 =  3 ", [](const Sheet& s) { return s.PrintOutPage[1] == 3; }},
        {"Parts0005 =  padded record ", [](const Sheet& s) { return s.CourseParts[5] == " padded record "; }},
        {"Parts1000 = last", [](const Sheet& s) { return s.CourseParts[1000] == "last"; }},
        {"Parts000 = nine-character key", [](const Sheet& s) { return s.CourseParts[0] == "old"; }},
        {"Parts Count 0 = 40", [](const Sheet& s) { return s.PartsCount[0] == 40 && s.CourseParts[0] == "old"; }},
        {"Parts000x = not four digits", [](const Sheet& s) { return s.CourseParts[0] == "old"; }},
        {"Parts-001 = a sign is no digit", [](const Sheet& s) { return s.CourseParts[0] == "old"; }},
        {"", [](const Sheet& s) { return s.CourseTitle == "old"; }},
        {"=", [](const Sheet& s) { return s.CourseTitle == "old"; }},
    };
    for (const Case& c : cases) {
        Sheet s;
        // The fields start with known values, so a line that should be ignored can be told from
        // one that stored an empty text or a zero.
        s.CourseTitle = s.HeaderLeft = s.CourseParts[0] = "old";
        s.PaperWidth = 99;
        CourseReadReport report;
        CourseLineApply(s, c.line, 1, report);
        EXPECT_TRUE(c.check(s)) << c.line;
        // Lines with an unknown or malformed key are passed over silently; the report is for
        // values that had a place but did not fit.
        EXPECT_TRUE(report.leftOut.empty()) << c.line;
    }
}

TEST(CourseDocument, ValuesThatDoNotFitAreLeftOutAndReported) {
    Sheet s;
    s.PaperWidth = 210;
    s.CourseScale = 0.1f;
    CourseReadReport report;
    const std::vector<std::string> lines = {
        "Korvane Track Drafterix for Win 32 Ver.1.13",
        "Paper Width = 99999",
        "Circuit Count 2 = -40000",
        "Editing Scale = 1E300",
        "Parts1001 = " + MakeRecord(6, 1, 1, 0, 0, 0, 0),
        "Parts1999 = x",
        "Paper Height = 420",
        "Parts2000 = beyond every record",
        "Parts0000 = " + MakeRecord(6, 1, 1, 0, 0, 0, 0),
    };
    // A value that does not fit leaves its field as it was, and reading goes on: the paper height
    // and record 0 come after refused lines and are still stored. Part numbers from 1001 up have
    // no place in the chain.
    CourseDocumentParse(lines, s, report);
    EXPECT_EQ(s.PaperWidth, 210);
    EXPECT_EQ(s.CircuitCount[2], 0);
    EXPECT_EQ(s.CourseScale, 0.1f);
    // A refused scale counts as not read, so a caller can tell the kept 0.1 from one given by the
    // document.
    EXPECT_FALSE(report.scaleRead);
    EXPECT_EQ(s.PaperHeight, 420);
    EXPECT_EQ(s.CourseParts[0], MakeRecord(6, 1, 1, 0, 0, 0, 0));
    ASSERT_EQ(report.leftOut.size(), 6u);
    EXPECT_EQ(report.leftOut[0], "2行目: Paper Width = 99999");
    // Searching backwards from place 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(report.leftOut[3].rfind("5行目: Parts1001 = ", 0), 0u);
    std::string message = CourseLeftOutMessage(report);
    EXPECT_NE(message.find("Parts1999"), std::string::npos);
    EXPECT_TRUE(CourseLeftOutMessage(CourseReadReport{}).empty());
    // Six entries and ten more make sixteen. The message counts 11 further lines, so it spells out
    // five and stays short however many were refused.
    for (int i = 0; i < 10; ++i) report.leftOut.push_back("more");
    EXPECT_NE(CourseLeftOutMessage(report).find("ほか 11 行"), std::string::npos);
}

TEST(CourseDocument, HeadersAndVersions) {
    struct Case {
        const char* line;
        bool ok;
        const char* text;
        double version;
    };
    // Three spellings of the first word are accepted, but the match is case-sensitive and needs
    // the text up to "Ver.". Whatever follows is the version text, and it counts as 0 when it is
    // not a number.
    const Case cases[] = {
        {"Korvane Track Drafterix for Win 32 Ver.1.13", true, "1.13", 1.13},
        {"Korvane Track Drafterix for Win 32 Ver.1.20", true, "1.20", 1.2},
        {"Kor van Track Drafterix for Win 32 Ver.1.00", true, "1.00", 1.0},
        {"Korvan Track Drafterix for Win 32 Ver.1.05", true, "1.05", 1.05},
        {"Korvane Track Drafterix for Win 32 Ver.", true, "", 0},
        {"Korvane Track Drafterix for Win 32 Ver.x", true, "x", 0},
        {"korvane Track Drafterix for Win 32 Ver.1.13", false, "", 0},
        {"Korvane Track Drafterix", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string text;
        // Starting at -1 shows that the parser really stores 0 for a header without a usable
        // number.
        double version = -1;
        EXPECT_EQ(CourseHeaderParse(c.line, &text, &version), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(text, c.text);
            EXPECT_DOUBLE_EQ(version, c.version);
        }
    }
}

TEST(CourseDocument, DateRule) {
    // The first write sets the making date to the current time and leaves the renewal date 0. Once
    // a making date exists it is kept, and the current time becomes the renewal date.
    EXPECT_EQ(CourseWriteDates(0, "/a/b.KVL", 45000.5).making, 45000.5);
    EXPECT_EQ(CourseWriteDates(0, "/a/b.KVL", 45000.5).renewal, 0);
    // A document written under this name gets no making date, while the mixed-case ending on the
    // next line is treated like an ordinary name.
    EXPECT_EQ(CourseWriteDates(0, "/a/~KVL0001.TMPT", 45000.5).making, 0);
    EXPECT_EQ(CourseWriteDates(0, "/a/b.TMPt", 45000.5).making, 45000.5);
    EXPECT_EQ(CourseWriteDates(44000, "/a/b.KVL", 45000.5).making, 44000);
    EXPECT_EQ(CourseWriteDates(44000, "/a/b.KVL", 45000.5).renewal, 45000.5);
}

TEST(CourseDocument, DamagedDocumentsAreRecognised) {
    const std::string header = "Korvane Track Drafterix for Win 32 Ver.1.13";
    const std::string part = "Parts0000 = " + MakeRecord(6, 1, 1, 0, 0, 0, 0);
    std::vector<std::string> sound = {header, "[ Basic Data ]", "Title = a", "[ Course Data ]", part};
    EXPECT_EQ(CourseDocumentDamage(sound, true), "");
    EXPECT_EQ(CourseDocumentDamage(sound, false), "");   // a last line end may be missing
    // Truncated: the course data section is gone, or the last record is cut short.
    EXPECT_NE(CourseDocumentDamage({header, "[ Basic Data ]", "Title = a"}, true), "");
    std::vector<std::string> cut = sound;
    // The key and its separator take 12 characters, so 8 of the 21 record characters are left.
    // Without a line end this looks like a write that broke off.
    cut.back().resize(20);
    EXPECT_NE(CourseDocumentDamage(cut, false), "");
    EXPECT_EQ(CourseDocumentDamage(cut, true), "");       // a short record on a whole line is read
    // Binary garbage, an overlong line, too many part lines or lines.
    std::vector<std::string> binary = sound;
    // The length must be given, because a string built from the bare literal would end at the zero
    // character and hold only a sound title.
    binary[2] = std::string("Title = a\0b", 11);
    EXPECT_NE(CourseDocumentDamage(binary, true), "");
    std::vector<std::string> overlong = sound;
    overlong[2] = "Title = " + std::string(5000, 'x');
    EXPECT_NE(CourseDocumentDamage(overlong, true), "");
    // Part lines beyond the last record are no damage, however many (they are left out when
    // read); the ten "Parts Count" lines are no part lines.
    std::vector<std::string> many = {header, "[ Course Data ]"};
    // The numbers run from 1000 to 9999, so each key keeps four digits and only the first one has
    // a place in the chain.
    for (int i = 0; i < 9000; ++i) many.push_back("Parts" + std::to_string(1000 + i) + " = x");
    EXPECT_EQ(CourseDocumentDamage(many, true), "");
    Sheet full;
    for (int i = 0; i < kMaxParts; ++i) full.CourseParts[static_cast<size_t>(i)] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    const auto fullLines = CourseDocumentLines(full, 3.6, 2.7, {});
    EXPECT_EQ(CourseDocumentDamage(fullLines, true), "");
    std::vector<std::string> lines(kCourseMaxLines + 1, "Comment = x");
    lines.push_back("[ Course Data ]");
    EXPECT_NE(CourseDocumentDamage(lines, true), "");
}

TEST(OldCourseDocument, FirstVersionCodesConvert) {
    struct Case {
        int code;
        int kind;
        int direction;
    };
    // Codes 1 to 4 are kind 1, 5 to 12 kind 2, 13 to 16 kind 3 and 17 to 20 kind 4, and 51 to 70
    // repeat them. Thus 62 counts as 12, the eighth of kind 2. Anything else gives kind 0.
    const Case cases[] = {{1, 1, 1}, {4, 1, 4}, {5, 2, 1}, {12, 2, 8}, {13, 3, 1}, {16, 3, 4}, {17, 4, 1},
                          {20, 4, 4}, {51, 1, 1}, {62, 2, 8}, {70, 4, 4}, {0, 0, 0}, {21, 0, 0}, {50, 0, 0},
                          {71, 0, 0}, {99, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        OldPart p = OldPartFromCode(c.code);
        EXPECT_EQ(p.kind, c.kind) << c.code;
        EXPECT_EQ(p.direction, c.direction) << c.code;
    }
    PartChain chain;
    // The code is read from the front of the record, so the characters after 01 do not matter.
    // Code 30 is outside the table and ends the course, so the valid 02 behind it is not reached.
    chain[0] = "01xxxx";
    chain[1] = "05";
    chain[2] = "30";
    chain[3] = "02";
    // Set to true beforehand, so the check below shows that the function also writes false.
    bool reversed = true;
    auto parts = OldPartsFromChain(chain, &reversed);
    ASSERT_EQ(parts.size(), 2u);   // a code outside the table ends the course
    EXPECT_FALSE(reversed);
    EXPECT_EQ(parts[1].kind, 2);
    // Only the first code decides the reversed flag: 51 sets it, while 55 in second place is
    // simply shape 5, kind 2 and direction 1.
    chain[0] = "51";
    chain[1] = "55";   // above 50 elsewhere: the same shape
    parts = OldPartsFromChain(chain, &reversed);
    EXPECT_TRUE(reversed);
    EXPECT_EQ(parts[1].kind, 2);
    EXPECT_EQ(parts[1].direction, 1);
    EXPECT_TRUE(OldPartsFromChain(PartChain{}, &reversed).empty());
}

TEST(OldCourseDocument, PositionalLayoutsReadEveryValue) {
    // Version 1.01..1.12: the circuit line, then every value one per line.
    std::vector<std::string> lines = {"Korvan Track Drafterix for Win 32 Ver.1.05", "oval", "名前", "作者", "44000.5",
                                      "44001", "2.7", "1.8", "0.1"};
    // Counts alternate, circuit count then parts count for each number. With no keys in this
    // layout a value is known only by its place, so one line too many or too few shifts all that
    // follow.
    for (int n = 0; n < 10; ++n) {
        lines.push_back(std::to_string(n));
        lines.push_back(std::to_string(100 + n));
    }
    // The values run from the printer and paper settings through the pages, scale, blanks,
    // positions and the header and footer numbers to the six texts, with the first record last.
    // Neighbouring numbers mostly differ, so a shift by one shows.
    for (const char* v : {"2", "256", "250", "350", "-2", "1", "2", "0.75", "21", "22", "23", "24", "25", "26", "1",
                          "2", "3", "4", "hl", "hc", "hr", "fl", "fc", "fr", "16110000000.0000000.00"}) {
        lines.push_back(v);
    }
    Sheet s;
    // The older reader must empty the chain as well, although these lines hold a single record.
    s.CourseParts[500] = "stale";
    CourseReadReport report;
    OldCourseDocumentParse(lines, "1.05", s, report);
    EXPECT_EQ(s.CircuitType, 6);   // the comparison with "Oval" is exact
    EXPECT_EQ(s.CourseTitle, "名前");
    EXPECT_EQ(s.CourseMaker, "作者");
    EXPECT_EQ(s.MakingDate, 44000.5);
    EXPECT_EQ(s.RoomHeight, 1.8f);
    EXPECT_EQ(s.CircuitCount[9], 9);
    EXPECT_EQ(s.PartsCount[9], 109);
    EXPECT_EQ(s.PrinterOrientation, 2);
    EXPECT_EQ(s.PrintQuality, -2);
    EXPECT_EQ(s.PrintOutPage[1], 2);
    EXPECT_EQ(s.PrintOutScale, 0.75f);
    EXPECT_EQ(s.BlankFooter, 26);
    EXPECT_EQ(s.FooterNumber, 4);
    EXPECT_EQ(s.FooterRight, "fr");
    EXPECT_EQ(s.CourseParts[0], "16110000000.0000000.00");
    EXPECT_EQ(s.CourseParts[500], "");
    EXPECT_TRUE(report.leftOut.empty());

    // Version 1.00: no circuit line (always Oval) and one skipped line after the counts.
    std::vector<std::string> first(lines.begin(), lines.end());
    first.erase(first.begin() + 1);                 // no circuit line
    // The place is counted after the circuit line has been removed: eight lines and twenty counts
    // come first, so the skipped line has index 28.
    first.insert(first.begin() + 28, "skipped");    // line 29
    // Index 16 is eight lines plus four pairs of counts, the circuit count of number 4. The
    // refused line is reported as 17, counted from 1.
    first[16] = "70000";                            // a count that does not fit 16 bits
    Sheet t;
    // A value set beforehand shows that a count that does not fit leaves the field alone instead
    // of setting it to 0.
    t.CircuitCount[4] = 7;
    CourseReadReport r2;
    OldCourseDocumentParse(first, "1.00", t, r2);
    EXPECT_EQ(t.CircuitType, 1);
    EXPECT_EQ(t.CourseTitle, "名前");
    EXPECT_EQ(t.PartsCount[9], 109);
    EXPECT_EQ(t.PrinterOrientation, 2);
    EXPECT_EQ(t.FooterRight, "fr");
    EXPECT_EQ(t.CircuitCount[4], 7);   // not stored
    ASSERT_EQ(r2.leftOut.size(), 1u);
    EXPECT_EQ(r2.leftOut[0], "17行目: 70000");
}

TEST(OldCourseDocument, DamagedLayouts) {
    std::vector<std::string> lines(60, "1");
    lines[0] = "Korvan Track Drafterix for Win 32 Ver.1.05";
    EXPECT_EQ(OldCourseDocumentDamage(lines), "");
    lines.resize(20);   // ends before the print-quality line
    EXPECT_NE(OldCourseDocumentDamage(lines), "");
    // Growing from 20 to 33 lines adds thirteen empty ones. Empty values are no damage here, only
    // too few lines are.
    lines.resize(33);
    EXPECT_EQ(OldCourseDocumentDamage(lines), "");
    // The same 33 lines were accepted just before, so the control characters alone cause the
    // refusal.
    lines[5] = std::string("\x01\x02", 2);
    EXPECT_NE(OldCourseDocumentDamage(lines), "");
    std::vector<std::string> many(5000, "");
    EXPECT_NE(OldCourseDocumentDamage(many), "");
}
