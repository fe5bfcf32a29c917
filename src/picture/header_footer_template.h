#pragma once
// Header and footer templates: the text of one place of a page's header or footer band, a font
// prefix of four codes ("\{F{name}", "\{S{size}", "\{B{1|0}", "\{I{1|0}") and a body in which
// the field codes "\{D", "\{T", "\{C" and "\{M" stand for the date, the time, the course name
// and the maker. Reading, writing and the twenty presets are pure functions over a text and a
// font, so the page render, the page-setup preview and the header/footer editor share them.
// No Qt here.
#include <functional>
#include <string>
#include <string_view>

// The font a template is read against: the target's font before the template, changed by its
// font codes as they are met.
struct TemplateFont {
    std::string name;
    float size = 0;          // points
    bool bold = false;
    bool italic = false;
    bool operator==(const TemplateFont&) const = default;
};

// Sizes a font target cannot take are left out (the size stays as it was): 0 or less, and sizes
// beyond this many points.
inline constexpr float kTemplateMaxFontSize = 2000;

// Reads a template by the reading rules: font codes change font in the order they stand (so the
// font in force at the end is the font of the whole text), a field code adds field(letter)
// ('D', 'T', 'C' or 'M') to the text, every other character is text. A "\" that opens no code
// is text. A code value without its "}" runs to the end of the template. Returns the text.
std::string TemplateRead(std::string_view tmpl, TemplateFont& font,
                         const std::function<std::string(char)>& field);

// The values the field codes stand for when a page is drawn.
struct TemplateFields {
    std::string date;        // the "Long Date" text
    std::string time;        // the "Long Time" text
    std::string course;      // CourseTitle of the slot drawn
    std::string maker;       // CourseMaker of the slot drawn
};
// The text a template shows on a page: each field code gives a blank and its value.
std::string TemplateShownText(std::string_view tmpl, TemplateFont& font, const TemplateFields& fields);

// The font prefix of a template: the four font codes of font, the size in its shortest decimal
// form; a "}" in the name is left out, so the name cannot end its code early.
std::string TemplateFontPrefix(const TemplateFont& font);

// The placeholders of the field codes in the editor's boxes.
inline constexpr const char* kPlaceholderDate = "\\{日付}\\";
inline constexpr const char* kPlaceholderTime = "\\{時刻}\\";
inline constexpr const char* kPlaceholderCourse = "\\{ｺｰｽ名}\\";
inline constexpr const char* kPlaceholderMaker = "\\{作成者名}\\";

// The template of an edit box's text written in the box's font: empty for an empty text, else
// the font prefix and the body, placeholders turned into field codes (the placeholder's two
// closing characters consumed unseen, as far as the text goes) and every line break (CR LF, CR
// or LF) turned into one blank, since a template is kept as the value of one line of a file.
std::string Text2Data(std::string_view text, const TemplateFont& font);
// The length in characters of the template Text2Data makes of a box's text in font. The editor
// takes no edit that makes it longer than kTemplateMaxCharacters (nor longer than it was).
size_t TemplateLength(std::string_view text, const TemplateFont& font);
// The editable text of a template: the field codes become placeholders, the font codes are
// applied to font (the box's font). An empty template gives the empty text and leaves font.
std::string Data2Text(std::string_view tmpl, TemplateFont& font);

// The default font of a band ("H" the header, "F" the footer) from the settings: name, size and
// "True" bold or italic.
TemplateFont BandDefaultFont(std::string_view band);
// The template preset number (2 to 21) puts at place ("Left", "Center" or "Right") of band,
// prefixed with bandFont; the empty text where the preset leaves the place empty, for another
// place name and for every number outside 2 to 21.
std::string HeaderFooterPreset(int number, std::string_view place, const TemplateFont& bandFont);
// The same with the band's default font from the settings, built anew at every call so that a
// change of the default fonts shows at the next drawing.
std::string HeaderFooterPreset(int number, std::string_view place, std::string_view band);

// The page-setup list's entry for a header or footer number 0 to 21 ("(なし)", "ﾕｰｻﾞｰ定義",
// "日付,  ,  " ...); empty outside.
std::string HeaderFooterPresetCaption(int number);
