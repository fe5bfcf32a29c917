// Page values and header/footer templates from documents made outside the program: what the
// readers take is what the page setup and the picture window's keys could have set.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/course_document.h"
#include "document/old_course_document.h"

namespace {

// Each row needs only a line and a check. The check is a plain function pointer, so a row's lambda
// can capture nothing and must judge from the sheet alone. The second text appears just in the
// failure message and may be empty.
struct PageCase {
    const char* line;
    const char* what;
    bool (*check)(const Sheet&);
};

// One hostile value per line, each held to its range, with what a sane value keeps.
const PageCase kPageCases[] = {
    {"Paper Width = 32767", "the widest user paper", [](const Sheet& s) { return s.PaperWidth == 1189; }},
    {"Paper Height = 32767", "the longest", [](const Sheet& s) { return s.PaperHeight == 1189; }},
    {"Paper Width = 0", "no width", [](const Sheet& s) { return s.PaperWidth == 1; }},
    {"Paper Height = -5", "a negative length", [](const Sheet& s) { return s.PaperHeight == 1; }},
    {"Paper Height = 1118", "E size's length, the longest of the list", [](const Sheet& s) { return s.PaperHeight == 1118; }},
    {"Paper Width = 1189", "A0's long side", [](const Sheet& s) { return s.PaperWidth == 1189; }},
    {"Print Out Scale = 72", "a print scale above 2", [](const Sheet& s) { return s.PrintOutScale == 2; }},
    {"Print Out Scale = 0", "no print scale", [](const Sheet& s) { return s.PrintOutScale == 0.1f; }},
    {"Print Out Scale = 0.7", "a print scale of the list", [](const Sheet& s) { return s.PrintOutScale == 0.7f; }},
    {"Blank Top = 1E30", "a margin beyond 32767 mm", [](const Sheet& s) { return s.BlankTop == 32767; }},
    {"Blank Under = -100", "a negative margin", [](const Sheet& s) { return s.BlankUnder == 0; }},
    {"Blank Left = 99999", "", [](const Sheet& s) { return s.BlankLeft == 32767; }},
    {"Blank Right = -1", "", [](const Sheet& s) { return s.BlankRight == 0; }},
    {"Blank Header = 40000", "", [](const Sheet& s) { return s.BlankHeader == 32767; }},
    {"Blank Footer = -0.5", "", [](const Sheet& s) { return s.BlankFooter == 0; }},
    {"Blank Top = 12.5", "a margin as typed", [](const Sheet& s) { return s.BlankTop == 12.5f; }},
    {"Print Out H Position = 7", "a place beyond the three, drawn as 0", [](const Sheet& s) { return s.PrintOutHPosition == 0; }},
    {"Print Out V Position = -1", "", [](const Sheet& s) { return s.PrintOutVPosition == 0; }},
    {"Print Out V Position = 2", "the bottom", [](const Sheet& s) { return s.PrintOutVPosition == 2; }},
};

// Both positions start at 1 so that a row expecting 0 proves something: for "Print Out H Position
// = 7" a reader that merely skipped the line would leave 1 and fail the check.
Sheet StartSheet() {
    Sheet s;
    s.PrintOutHPosition = 1;
    s.PrintOutVPosition = 1;
    return s;
}

TEST(PageValues, ACourseDocumentsPageValuesAreHeldToWhatThePageSetupSets) {
    for (const PageCase& c : kPageCases) {
        // A fresh sheet and report for each row, so a value held in one row can't make a later row
        // pass.
        Sheet s = StartSheet();
        CourseReadReport report;
        CourseLineApply(s, c.line, 2, report);
        EXPECT_TRUE(c.check(s)) << c.line << " (" << c.what << ")";
        // A value pulled into its range counts as read. The report lists what was left out, so it
        // has to stay empty even for 32767 or -5.
        EXPECT_TRUE(report.leftOut.empty()) << c.line;
    }
}

TEST(PageValues, TheHostilePageOfAWholeDocumentIsHeldWhateverTheOrderOfItsLines) {
    // The height comes before the paper size and the width after it. A reader that reset the
    // dimensions on meeting the size line would lose the height already read, and one that held
    // values only while the size was unset would let the width through.
    const std::vector<std::string> lines = {
        "Korvane Track Drafterix for Win 32 Ver.1.13", "Paper Height = 32767", "Paper Size = 256",
        "Paper Width = 32767",  "Print Out Scale = 1E30", "[ Course Data ]",
    };
    Sheet s;
    CourseReadReport report;
    CourseDocumentParse(lines, s, report);
    EXPECT_EQ(s.PaperSize, 256);
    // The input is the same 32767 that the table above expects to end as 1189, here compared with
    // the named bound. The scale of 1E30 likewise ends at the bound the table gives as 2.
    EXPECT_EQ(s.PaperWidth, kPaperMaxMillimetres);
    EXPECT_EQ(s.PaperHeight, kPaperMaxMillimetres);
    EXPECT_EQ(s.PrintOutScale, kPageScaleMax);
    EXPECT_TRUE(report.leftOut.empty());
}

// The positional layouts carry the same page values at fixed lines.
TEST(PageValues, AnOlderDocumentsPageValuesAreHeldToo) {
    std::vector<std::string> lines = {"Korvan Track Drafterix for Win 32 Ver.1.05", "Jr", "名前", "作者", "0", "0",
                                      "3.6", "2.7", "0.1"};
    for (int n = 0; n < 20; ++n) lines.push_back("0");
    for (const char* v : {"1", "256", "32767", "32767", "-4", "1", "1", "50", "99999", "-3", "15", "15", "15", "15",
                          "9", "-2", "0", "0", "", "", "", "", "", "", "16110000000.0000000.00"})
        lines.push_back(v);
    Sheet s;
    CourseReadReport report;
    OldCourseDocumentParse(lines, "1.05", s, report);
    EXPECT_EQ(s.PaperWidth, kPaperMaxMillimetres);
    EXPECT_EQ(s.PaperHeight, kPaperMaxMillimetres);
    EXPECT_EQ(s.PrintOutScale, kPageScaleMax);
    EXPECT_EQ(s.BlankTop, kMarginMaxMillimetres);
    EXPECT_EQ(s.BlankUnder, 0);
    EXPECT_EQ(s.PrintOutHPosition, 0);
    EXPECT_EQ(s.PrintOutVPosition, 0);
    // The record lands in the first slot only if the reader counted the lines before it correctly,
    // so this also guards the checks above against passing on a shifted layout.
    EXPECT_EQ(s.CourseParts[0], "16110000000.0000000.00");
}

// Repeats the whole text n times, so n is a count of characters only when the text is a single
// one. With the three-character "\\{D" the result has 3n characters, which is why the caller cuts
// it to length.
std::string Characters(size_t n, const char* c) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += c;
    return s;
}

// A template of as many characters as the bound allows reads back; one more is left out,
// reported, and the template before it kept. Counted in characters, not bytes.
TEST(TemplateBound, AHeaderOrFooterTemplateIsTakenUpToItsBound) {
    // The four leading codes take 14 + 7 + 6 + 6 = 33 characters, hence the 33 subtracted below.
    // Changing the font name or size here means changing that number too; the assertion that
    // follows stops the test if they disagree.
    const std::string longest = "\\{F{IPAGothic}\\{S{12}\\{B{0}\\{I{0}" +
                                Characters(kTemplateMaxCharacters - 33, "\\{D").substr(0, kTemplateMaxCharacters - 33);
    ASSERT_EQ(longest.size(), kTemplateMaxCharacters);
    const std::string wide = Characters(kTemplateMaxCharacters, "ｺ");   // 3 bytes each
    // One character beyond the bound, so together with the longest template it pins the limit
    // exactly: a comparison that is off by one fails on one of the two.
    const std::string tooLong = longest + "x";
    const std::string wideTooLong = wide + "ｺ";
    struct Case {
        std::string value;
        bool taken;
    };
    const Case cases[] = {{longest, true}, {wide, true}, {tooLong, false}, {wideTooLong, false},
                          {Characters(100000, "\\{D"), false}};
    for (const char* key : {"Header Left", "Header Center", "Header Right", "Footer Left", "Footer Center",
                            "Footer Right"}) {
        for (const Case& c : cases) {
            Sheet s;
            // The six templates start with the same text, so whichever key the loop is on, a
            // refused value must leave "before" behind.
            s.HeaderLeft = s.HeaderCenter = s.HeaderRight = s.FooterLeft = s.FooterCenter = s.FooterRight = "before";
            const std::string line = std::string(key) + " = " + c.value;
            CourseReadReport report;
            CourseLineApply(s, line, 50, report);
            // The result is looked up in the lines written back from the sheet, not in a field.
            // One check then serves the six keys, and a value that is stored but altered on the
            // way out also counts as not taken.
            const auto lines = CourseDocumentLines(s, 0, 0, {});
            const bool taken = std::find(lines.begin(), lines.end(), line) != lines.end();
            EXPECT_EQ(taken, c.taken) << key << " " << c.value.size() << " bytes";
            // A refusal adds exactly one entry, and a template that fits adds none.
            EXPECT_EQ(report.leftOut.size(), c.taken ? 0u : 1u) << key;
            if (!c.taken) {
                EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(key) + " = before"), lines.end());
            }
        }
    }
    // The longest template a document can hold is a line the document's checks let through.
    EXPECT_TRUE(CourseDocumentDamage({"Footer Center = " + Characters(kTemplateMaxCharacters, "\xF0\x9F\x98\x80"),
                                      "[ Course Data ]"},
                                     true)
                    .empty());
}

TEST(TemplateBound, AnOlderDocumentsTemplatesAreBoundToo) {
    std::vector<std::string> lines = {"Korvan Track Drafterix for Win 32 Ver.1.05", "Jr", "名前", "作者", "0", "0",
                                      "3.6", "2.7", "0.1"};
    for (int n = 0; n < 20; ++n) lines.push_back("0");
    for (const char* v : {"1", "9", "210", "297", "-4", "1", "1", "1", "20", "20", "15", "15", "15", "15", "0", "0",
                          "1", "1"})
        lines.push_back(v);
    // Built from one-byte characters, so it is a single character over the bound whether bytes or
    // characters are counted.
    const std::string tooLong = Characters(kTemplateMaxCharacters + 1, "a");
    for (const std::string& t : {std::string("hl"), tooLong, std::string("hr"), std::string("fl"), tooLong,
                                 Characters(kTemplateMaxCharacters, "b")})
        lines.push_back(t);
    Sheet s;
    // Set before the parse to show that a refused template leaves what the sheet held. The footer
    // centre gets no such text and so is expected to be empty.
    s.HeaderCenter = "kept";
    CourseReadReport report;
    OldCourseDocumentParse(lines, "1.05", s, report);
    EXPECT_EQ(s.HeaderLeft, "hl");
    EXPECT_EQ(s.HeaderCenter, "kept");
    EXPECT_EQ(s.FooterCenter, "");
    EXPECT_EQ(s.FooterRight.size(), kTemplateMaxCharacters);
    // Stops the test when the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(report.leftOut.size(), 2u);
    EXPECT_EQ(report.leftOut[0].rfind("49行目: aaa", 0), 0u);
}

}  // namespace
