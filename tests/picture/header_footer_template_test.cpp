// Header and footer templates: reading, the editor's two conversions and the presets.
#include <gtest/gtest.h>

#include "document/settings.h"
#include "picture/header_footer_template.h"

namespace {

// The font in force before a template is read. A case that expects it back unchanged says that no
// font code took effect.
const TemplateFont kStart{"IPAGothic", 9, false, false};

// The order is date, time, course name and maker, drawn by the codes D, T, C and M.
TemplateFields Fields() { return {"2026年12月26日", "15:22:13", "ｵｰﾊﾞﾙ", "作者"}; }

// Builds the four font codes in the order name, size, bold, italic. The size is passed as text so
// that a test states exactly how it is written, such as 10.5 or 12.
std::string Prefix(const std::string& name, const std::string& size, bool bold, bool italic) {
    return "\\{F{" + name + "}\\{S{" + size + "}\\{B{" + (bold ? "1" : "0") + "}\\{I{" + (italic ? "1" : "0") + "}";
}

// Holds the default header and footer fonts of the settings and puts them back.
class DefaultFonts : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are globals shared with other tests. TearDown reads this list by index, so
        // the order here and there must stay the same.
        saved_ = {HeaderFontName, FooterFontName, HeaderFontBold, HeaderFontItalic, FooterFontBold, FooterFontItalic};
        savedSizes_ = {HeaderFontSize, FooterFontSize};
    }
    void TearDown() override {
        HeaderFontName = saved_[0];
        FooterFontName = saved_[1];
        HeaderFontBold = saved_[2];
        HeaderFontItalic = saved_[3];
        FooterFontBold = saved_[4];
        FooterFontItalic = saved_[5];
        HeaderFontSize = savedSizes_[0];
        FooterFontSize = savedSizes_[1];
    }
    // Sets header and footer alike; a test that needs them to differ changes single settings
    // afterwards. Bold and italic are held as the texts True and False.
    void SetDefaults(const std::string& name, float size, const std::string& bold, const std::string& italic) {
        HeaderFontName = FooterFontName = name;
        HeaderFontSize = FooterFontSize = size;
        HeaderFontBold = FooterFontBold = bold;
        HeaderFontItalic = FooterFontItalic = italic;
    }
private:
    std::vector<std::string> saved_;
    std::vector<float> savedSizes_;
};

struct ReadCase {
    const char* name;
    const char* tmpl;
    const char* shown;        // the text drawn on a page
    TemplateFont font;        // the font in force at the end
};

// A field code draws a blank before its value, so two blanks typed between date and time show as
// three. Font codes draw nothing and apply to the whole text wherever they stand, the last one
// winning. A code without its closing brace takes everything up to the end, while a malformed code
// stays in the text as it was typed.
TEST(TemplateRead, CodesTextsAndFontsAsTheReadingRulesSay) {
    const ReadCase cases[] = {
        {"prefix and plain body", "\\{F{Foo}\\{S{12}\\{B{1}\\{I{0}abc", "abc", {"Foo", 12, true, false}},
        {"fields add a blank and their value", "\\{D\\{T\\{C\\{M", " 2026年12月26日 15:22:13 ｵｰﾊﾞﾙ 作者", kStart},
        {"three blanks between two fields", "\\{D  \\{T", " 2026年12月26日   15:22:13", kStart},
        {"a bold value of 2 is no code", "\\{B{2}x", "\\{B{2}x", kStart},
        {"italic value other than 1 or 0", "\\{I{yes}", "\\{I{yes}", kStart},
        {"lower-case letters make no code", "\\{d\\{f{Foo}\\{b{1}", "\\{d\\{f{Foo}\\{b{1}", kStart},
        {"\\{S without {", "\\{S12}x", "\\{S12}x", kStart},
        {"another letter after \\{", "\\{X\\{日", "\\{X\\{日", kStart},
        {"a backslash not followed by {", "a\\b\\\\{D", "a\\b\\ 2026年12月26日", kStart},
        {"a font code in the middle sets the whole text", "ab\\{F{Bar}\\{I{1}cd", "abcd", {"Bar", 9, false, true}},
        {"later codes win", "\\{S{10}\\{B{1}x\\{S{14.5}\\{B{0}", "x", {"IPAGothic", 14.5f, false, false}},
        {"a code without its } takes the rest", "ab\\{F{Foo}\\{S{11", "ab", {"Foo", 11, false, false}},
        {"a name without its } swallows the body", "\\{F{Foo bar baz", "", {"Foo bar baz", 9, false, false}},
        {"bold without its } still a value of 1", "x\\{B{1", "x", {"IPAGothic", 9, true, false}},
        {"size 0 leaves the size", "\\{S{0}x", "x", kStart},
        {"negative size leaves the size", "\\{S{-12}x", "x", kStart},
        {"a size that is no number leaves the size", "\\{S{big}x", "x", kStart},
        {"a size beyond any font leaves the size", "\\{S{99999}x", "x", kStart},
        {"a size with a fraction", "\\{S{10.5}x", "x", {"IPAGothic", 10.5f, false, false}},
        {"an empty name leaves the name", "\\{F{}x", "x", kStart},
        {"cut short: a lone backslash", "ab\\", "ab\\", kStart},
        {"cut short: \\{", "ab\\{", "ab\\{", kStart},
        {"cut short: \\{F", "ab\\{F", "ab\\{F", kStart},
        {"cut short: \\{F{", "ab\\{F{", "ab", kStart},
        {"a field code at the very end", "x\\{M", "x 作者", kStart},
        {"a line break is text to the reader", "a\nb", "a\nb", kStart},
    };
    for (const ReadCase& c : cases) {
        // The font is both input and result, so each case starts again from kStart.
        TemplateFont font = kStart;
        EXPECT_EQ(TemplateShownText(c.tmpl, font, Fields()), c.shown) << c.name;
        EXPECT_EQ(font, c.font) << c.name;
    }
}

// The text ends in the first two bytes of a three-byte character, and the font name holds a byte
// that is never valid in UTF-8. Both must come through unchanged, and the name, lacking its brace,
// ends with the string.
TEST(TemplateRead, InvalidBytesAreTextAndNothingIsReadPastTheEnd) {
    const std::string broken = std::string("a\xE6\x97") + "\\{F{x\xFF";
    TemplateFont font = kStart;
    EXPECT_EQ(TemplateShownText(broken, font, Fields()), "a\xE6\x97");
    EXPECT_EQ(font.name, "x\xFF");
}

struct WriteCase {
    const char* name;
    const char* text;
    TemplateFont font;
    std::string tmpl;
};

// An empty box gives no template at all, not even the font codes, but a box of blanks gets them.
// Behind a placeholder's word two characters are dropped whatever they are, or fewer at the end of
// the text: xy goes and the exclamation mark stays. CR LF counts as one line break and gives one
// blank. A closing brace inside a font name would end the name early when read, so it is left out.
TEST(Text2Data, BoxTextsBecomeTemplates) {
    const TemplateFont gothic{"IPAGothic", 12, false, false};
    const std::string p = Prefix("IPAGothic", "12", false, false);
    const WriteCase cases[] = {
        {"an empty box gives the empty text", "", {"Bold", 30, true, true}, ""},
        {"only blanks", "   ", gothic, p + "   "},
        {"the four placeholders", "\\{日付}\\ \\{時刻}\\-\\{ｺｰｽ名}\\/\\{作成者名}\\", gothic,
         p + "\\{D \\{T-\\{C/\\{M"},
        {"a field code typed by hand", "\\{D and \\{C", gothic, p + "\\{D and \\{C"},
        {"closing characters changed", "\\{日付xy!", gothic, p + "\\{D!"},
        {"a date placeholder cut short at the end", "x\\{日付}", gothic, p + "x\\{D"},
        {"a course placeholder cut short at the end", "\\{ｺｰｽ名", gothic, p + "\\{C"},
        {"an unknown word stays", "\\{名前}\\", gothic, p + "\\{名前}\\"},
        {"line breaks become one blank each", "a\r\nb\nc\rd\r\n", gothic, p + "a b c d "},
        {"bold and italic", "x", {"IPAMincho", 10.5f, true, true}, Prefix("IPAMincho", "10.5", true, true) + "x"},
        {"a } in the font name is left out", "x", {"Fo}o}", 9, false, false}, Prefix("Foo", "9", false, false) + "x"},
    };
    for (const WriteCase& c : cases) EXPECT_EQ(Text2Data(c.text, c.font), c.tmpl) << c.name;
}

// The other direction: font codes go into the box's font and not into its text, and field codes
// become the placeholder words. Each placeholder ends in a backslash and the next one starts with
// one, so date and time side by side show two in a row.
TEST(Data2Text, PlaceholdersAndTheBoxFont) {
    TemplateFont box = kStart;
    EXPECT_EQ(Data2Text("", box), "");
    EXPECT_EQ(box, kStart) << "an empty template leaves the box's font";

    EXPECT_EQ(Data2Text(Prefix("IPAMincho", "14", true, false) + "\\{C (\\{M) \\{D\\{T", box),
              "\\{ｺｰｽ名}\\ (\\{作成者名}\\) \\{日付}\\\\{時刻}\\");
    EXPECT_EQ(box, (TemplateFont{"IPAMincho", 14, true, false}));
}

// A template turned into box text and back must come out the same, byte for byte. This holds for
// templates that start with all four font codes in the written order, which is why each one here
// begins with Prefix or comes from a preset. The third template checks that text which only looks
// like a code survives as text.
TEST_F(DefaultFonts, EditingGivesEveryTemplateBack) {
    std::vector<std::string> templates = {
        Prefix("IPAGothic", "12", false, false) + "見出し",
        Prefix("IPAPMincho", "10.5", true, true) + "  \\{C  \\{M  ",
        Prefix("IPAGothic", "9", false, true) + "a\\b\\{X\\{B{2}\\{d}",
        Prefix("IPAGothic", "8", true, false) + "   ",
        Prefix("Some Face", "72", false, false) + "\\{D \\{T",
    };
    // Two sets of default fonts, so that the presets carry both a whole and a fractional size, and
    // bold and italic each on and off.
    for (const auto& [name, size, bold, italic] :
         {std::tuple{"IPAGothic", 12.0f, "True", "False"}, std::tuple{"IPAMincho", 10.5f, "False", "True"}}) {
        SetDefaults(name, size, bold, italic);
        for (int number = 2; number <= 21; ++number) {
            for (const char* place : {"Left", "Center", "Right"}) {
                for (const char* band : {"H", "F"}) {
                    std::string t = HeaderFooterPreset(number, place, band);
                    if (!t.empty()) templates.push_back(t);
                }
            }
        }
    }
    for (const std::string& t : templates) {
        // The box starts with another font than most templates name, so the font written back has
        // to come from the template.
        TemplateFont box = kStart;
        const std::string text = Data2Text(t, box);
        EXPECT_EQ(Text2Data(text, box), t);
    }
}

TEST_F(DefaultFonts, PresetsFollowTheTableAndTheDefaultFonts) {
    SetDefaults("IPAGothic", 10.5f, "False", "False");
    // The header now differs from the footer in name and weight, so a preset that took its font
    // from the wrong band would fail.
    HeaderFontName = "IPAPMincho";
    HeaderFontBold = "True";
    FooterFontItalic = "False";
    const std::string h = Prefix("IPAPMincho", "10.5", true, false);
    EXPECT_EQ(HeaderFooterPreset(17, "Left", "H"), h + "\\{D");
    EXPECT_EQ(HeaderFooterPreset(17, "Center", "H"), "");
    EXPECT_EQ(HeaderFooterPreset(17, "Right", "H"), h + "\\{T");
    EXPECT_EQ(HeaderFooterPreset(15, "Center", "F"), Prefix("IPAGothic", "10.5", false, false) + "\\{D  \\{T");
    EXPECT_EQ(HeaderFooterPreset(21, "Right", "F"), Prefix("IPAGothic", "10.5", false, false) + "\\{M");
    // Numbers 0 and 1 have captions but no template, and numbers outside the table give the empty
    // text too.
    for (int number : {-1, 0, 1, 22, 100}) {
        for (const char* place : {"Left", "Center", "Right"})
            EXPECT_EQ(HeaderFooterPreset(number, place, "H"), "") << number << place;
    }
    EXPECT_EQ(HeaderFooterPreset(2, "left", "H"), "") << "place names compare exactly";

    // Every preset header is drawn bold, no preset footer italic; each fills one or two places.
    for (int number = 2; number <= 21; ++number) {
        int filled = 0;
        for (const char* place : {"Left", "Center", "Right"}) {
            for (const char* band : {"H", "F"}) {
                const std::string t = HeaderFooterPreset(number, place, band);
                if (t.empty()) continue;
                ++filled;
                TemplateFont font = kStart;
                const std::string shown = TemplateShownText(t, font, Fields());
                // The weight comes from the settings made above, bold for the header and not for
                // the footer; the preset has none of its own.
                EXPECT_EQ(font.bold, std::string(band) == "H") << number << place << band;
                EXPECT_FALSE(font.italic) << number << place << band;
                // The blank is the one that a field code puts before its value, so each preset
                // must start with a field.
                EXPECT_EQ(shown.substr(0, 1), " ") << "a drawn preset begins with a blank";
            }
        }
        // The count runs over both bands. Most presets fill one place in the header and the same
        // number in the footer, which makes 2; numbers 17 and 21 fill left and right in both,
        // which makes 4.
        EXPECT_EQ(filled, number == 17 || number == 21 ? 4 : 2) << number;
    }
    // A change of the default fonts shows at the next call.
    HeaderFontSize = 20;
    // A whole size is written without a decimal part, as 20.
    EXPECT_EQ(HeaderFooterPreset(2, "Left", "H"), Prefix("IPAPMincho", "20", true, false) + "\\{D");
}

// The captions cover 0 to 21, two more than the presets with a template. In 17 and 21 the gap
// between the commas stands for the empty centre.
TEST(HeaderFooterPresetCaption, EntriesSitAtTheirNumbers) {
    EXPECT_EQ(HeaderFooterPresetCaption(0), "(なし)");
    EXPECT_EQ(HeaderFooterPresetCaption(1), "ﾕｰｻﾞｰ定義");
    EXPECT_EQ(HeaderFooterPresetCaption(17), "日付,  ,時刻");
    EXPECT_EQ(HeaderFooterPresetCaption(21), "ｺｰｽ名,  ,作成者");
    EXPECT_EQ(HeaderFooterPresetCaption(22), "");
    EXPECT_EQ(HeaderFooterPresetCaption(-1), "");
}

}  // namespace
