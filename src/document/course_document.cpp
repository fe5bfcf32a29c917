/*
 * Turns a Sheet into the lines of a course document and back. Writing is one fixed pass: header,
 * "key = value" lines of basic data, then the part records. Reading takes one line at a time: part
 * keys go straight to the record table, other keys to a rule table whose entries convert, check
 * and store the value. Refused values are gathered in the CourseReadReport passed along with the
 * sheet. CourseDocumentParse checks neither the header nor damage, so a caller that wants those
 * checks makes them before it hands over a sheet.
 */
#include "document/course_document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include "document/trim.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace {

std::string IntText(int v) { return std::to_string(v); }
}  // namespace

// A line break inside a value would split it into two lines of the document, so each break becomes
// one blank. CR LF counts as one break: "A\r\nB" gives "A B".
std::string OneLineValue(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += ' ';
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Keeps CStr's text when Val reads the same double back from it. Otherwise it tries 16 and then 17
// significant digits; 17 are enough to tell any two doubles apart, so the date survives a write
// and a read unchanged.
std::string CourseDateText(double v) {
    std::string text = CStr(v);
    for (int digits = 16; digits <= 17 && Val(text) != v; ++digits) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        text = buf;
    }
    return text;
}

namespace {
// The print-style number: a blank (or the minus sign), the number, a trailing blank.
std::string PrintStyle(float v) { return Str(v) + " "; }

using Apply = std::function<bool(Sheet&, const std::string&, CourseReadReport&)>;

// The report flag a rule raises once it has stored its value (none when null).
using ReadFlag = bool CourseReadReport::*;

// Called after the store, so a refused value leaves the flag as it was.
void Raise(CourseReadReport& r, ReadFlag flag) {
    if (flag) r.*flag = true;
}

// Integer field: stored only when the number fits 16 bits.
Apply IntField(int Sheet::*field, ReadFlag flag = nullptr) {
    // The rule holds a pointer to member, not a sheet, so one table of rules serves whatever sheet
    // is passed in.
    return [field, flag](Sheet& s, const std::string& v, CourseReadReport& r) {
        int n = 0;
        // Leaving before the assignment keeps the sheet's earlier value; the false makes
        // CourseLineApply report the line.
        if (!CourseInt16(v, n)) return false;
        s.*field = n;
        Raise(r, flag);
        return true;
    };
}
// One entry of an integer table, stored only when the number fits 16 bits.
template <size_t N>
Apply IntEntry(std::array<int, N> Sheet::*table, size_t entry) {
    // The entry number is not checked here; it comes from the loops in MakeKeyRules, which must
    // stay within the tables.
    return [table, entry](Sheet& s, const std::string& v, CourseReadReport&) {
        int n = 0;
        if (!CourseInt16(v, n)) return false;
        (s.*table)[entry] = n;
        return true;
    };
}
Apply FloatField(float Sheet::*field, ReadFlag flag = nullptr) {
    return [field, flag](Sheet& s, const std::string& v, CourseReadReport& r) {
        float f = 0;
        if (!CourseSingle(v, f)) return false;
        s.*field = f;
        Raise(r, flag);
        return true;
    };
}
Apply TextField(std::string Sheet::*field) {
    return [field](Sheet& s, const std::string& v, CourseReadReport&) {
        s.*field = v;
        return true;
    };
}
// A header or footer template, stored only up to its length bound.
Apply TemplateField(std::string Sheet::*field) {
    return [field](Sheet& s, const std::string& v, CourseReadReport&) {
        // The bound counts characters, not bytes. A template over it is refused whole, not cut,
        // and the earlier one stays.
        if (TextCharacterCount(v) > kTemplateMaxCharacters) return false;
        s.*field = v;
        return true;
    };
}
// A page value: the field's own rule, then held to its range.
template <typename T>
Apply Held(Apply read, T Sheet::*field, T (*hold)(T)) {
    // The field given here must be the one that read stores into, because hold works on what read
    // has just left there. A value out of range is adjusted without a report: a paper width of 0
    // becomes 1, while 40000 fails the 16-bit test and is reported.
    return [read = std::move(read), field, hold](Sheet& s, const std::string& v, CourseReadReport& r) {
        if (!read(s, v, r)) return false;
        s.*field = hold(s.*field);
        return true;
    };
}

// The trailing blank belongs to the key because CourseLineApply cuts the line right at '=': "Title
// = x" gives "Title ".
struct KeyRule {
    std::string key;   // with its trailing blank
    Apply apply;
};

// Keys are compared whole, so the order of the rules does not matter. Each key must match the text
// CourseDocumentLines writes before '='; a new field needs a change in both places.
std::vector<KeyRule> MakeKeyRules() {
    std::vector<KeyRule> rules;
    rules.push_back({"Circuit Type ", [](Sheet& s, const std::string& v, CourseReadReport&) {
                         // Any text other than "Oval", an empty one included, gives 6.
                         s.CircuitType = Trim(v) == "Oval" ? 1 : 6;
                         return true;
                     }});
    rules.push_back({"Title ", [](Sheet& s, const std::string& v, CourseReadReport& r) {
                         s.CourseTitle = v;
                         // Raised for an empty title too: it tells that the line was there, not
                         // that it held text.
                         r.titleRead = true;
                         return true;
                     }});
    rules.push_back({"Manufacturer ", TextField(&Sheet::CourseMaker)});
    rules.push_back({"Making Time And Date ", [](Sheet& s, const std::string& v, CourseReadReport&) {
                         s.MakingDate = Val(v);
                         return true;
                     }});
    rules.push_back({"Renewal Time And Date ", [](Sheet& s, const std::string& v, CourseReadReport&) {
                         s.RenewalDate = Val(v);
                         return true;
                     }});
    rules.push_back({"Room Width ", FloatField(&Sheet::RoomWidth, &CourseReadReport::roomWidthRead)});
    rules.push_back({"Room Height ", FloatField(&Sheet::RoomHeight, &CourseReadReport::roomHeightRead)});
    rules.push_back({"Editing Scale ", FloatField(&Sheet::CourseScale, &CourseReadReport::scaleRead)});
    for (size_t n = 0; n < 10; ++n) {
        rules.push_back({"Circuit Count " + std::to_string(n) + " ", IntEntry(&Sheet::CircuitCount, n)});
        rules.push_back({"Parts Count " + std::to_string(n) + " ", IntEntry(&Sheet::PartsCount, n)});
    }
    // The printer fields share one flag, so printerRead means that at least one of them was
    // stored, not that all were.
    auto printer = [](int Sheet::*field) { return IntField(field, &CourseReadReport::printerRead); };
    rules.push_back({"Printer Orientation ", printer(&Sheet::PrinterOrientation)});
    rules.push_back({"Paper Size ", printer(&Sheet::PaperSize)});
    rules.push_back({"Paper Width ", Held(printer(&Sheet::PaperWidth), &Sheet::PaperWidth, PaperLengthHeld)});
    rules.push_back({"Paper Height ", Held(printer(&Sheet::PaperHeight), &Sheet::PaperHeight, PaperLengthHeld)});
    rules.push_back({"Print Quality ", printer(&Sheet::PrintQuality)});
    // Pages are numbered 1 and 2 in the text but are entries 0 and 1 of the table.
    for (size_t page = 0; page < 2; ++page)
        rules.push_back({"Print Out Page " + std::to_string(page + 1) + " ", IntEntry(&Sheet::PrintOutPage, page)});
    rules.push_back({"Print Out Scale ", Held(FloatField(&Sheet::PrintOutScale), &Sheet::PrintOutScale, PageScaleHeld)});
    const std::pair<const char*, float Sheet::*> margins[] = {
        {"Blank Top ", &Sheet::BlankTop},       {"Blank Under ", &Sheet::BlankUnder},
        {"Blank Left ", &Sheet::BlankLeft},     {"Blank Right ", &Sheet::BlankRight},
        {"Blank Header ", &Sheet::BlankHeader}, {"Blank Footer ", &Sheet::BlankFooter},
    };
    for (const auto& [key, field] : margins) rules.push_back({key, Held(FloatField(field), field, MarginHeld)});
    rules.push_back({"Print Out H Position ",
                     Held(IntField(&Sheet::PrintOutHPosition), &Sheet::PrintOutHPosition, PagePositionHeld)});
    rules.push_back({"Print Out V Position ",
                     Held(IntField(&Sheet::PrintOutVPosition), &Sheet::PrintOutVPosition, PagePositionHeld)});
    rules.push_back({"Header Number ", IntField(&Sheet::HeaderNumber)});
    rules.push_back({"Footer Number ", IntField(&Sheet::FooterNumber)});
    rules.push_back({"Header Left ", TemplateField(&Sheet::HeaderLeft)});
    rules.push_back({"Header Center ", TemplateField(&Sheet::HeaderCenter)});
    rules.push_back({"Header Right ", TemplateField(&Sheet::HeaderRight)});
    rules.push_back({"Footer Left ", TemplateField(&Sheet::FooterLeft)});
    rules.push_back({"Footer Center ", TemplateField(&Sheet::FooterCenter)});
    rules.push_back({"Footer Right ", TemplateField(&Sheet::FooterRight)});
    rules.push_back({"Paper View Width ", FloatField(&Sheet::CourseWidth)});
    rules.push_back({"Paper View Height ", FloatField(&Sheet::CourseHeight)});
    return rules;
}

// Built on the first call and kept for the rest of the run, so the reference stays valid.
const std::vector<KeyRule>& KeyRules() {
    static const std::vector<KeyRule> rules = MakeKeyRules();
    return rules;
}

std::string Shorten(const std::string& line) {
    // Cut at a character boundary so that the message stays valid UTF-8.
    const size_t limit = 60;
    if (line.size() <= limit) return line;
    // A UTF-8 continuation byte has the form 10xxxxxx. If a three-byte character begins at byte
    // 59, the cut moves back from 60 to 59 and the whole character is dropped.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return line.substr(0, cut) + "...";
}

void LeaveOut(CourseReadReport& report, int lineNumber, const std::string& line) {
    report.leftOut.push_back(std::to_string(lineNumber) + "行目: " + Shorten(line));
}

}  // namespace

int PaperLengthHeld(int millimetres) { return std::clamp(millimetres, 1, kPaperMaxMillimetres); }

float MarginHeld(float millimetres) { return std::clamp(millimetres, 0.0f, kMarginMaxMillimetres); }

float PageScaleHeld(float scale) {
    if (scale > kPageScaleMax) return kPageScaleMax;
    if (scale < kPageScaleMin) return kPageScaleMin;
    return scale;
}

// A position is one of three choices, not a size, so a wrong one falls back to 0 and not to the
// nearest end: 7 gives 0, not 2.
int PagePositionHeld(int position) { return position >= 0 && position <= 2 ? position : 0; }

// Applies the limits the reading rules use to a sheet whose values came by another way. A second
// call changes nothing. A new limited field belongs both here and in MakeKeyRules.
void PageValuesHold(Sheet& s) {
    s.PaperWidth = PaperLengthHeld(s.PaperWidth);
    s.PaperHeight = PaperLengthHeld(s.PaperHeight);
    s.PrintOutScale = PageScaleHeld(s.PrintOutScale);
    for (float* margin : {&s.BlankTop, &s.BlankUnder, &s.BlankLeft, &s.BlankRight, &s.BlankHeader, &s.BlankFooter})
        *margin = MarginHeld(*margin);
    s.PrintOutHPosition = PagePositionHeld(s.PrintOutHPosition);
    s.PrintOutVPosition = PagePositionHeld(s.PrintOutVPosition);
}

// Accepts exactly "Parts", four digits and a blank: "Parts0012 " gives 12. "Parts Count 0 " fails
// on its length and so reaches the rule table. The result can be as high as 9999, so the caller
// must still compare it with kMaxParts.
int CoursePartKeyIndex(const std::string& key) {
    if (key.size() != 10 || key.compare(0, 5, "Parts") != 0 || key[9] != ' ') return -1;
    int index = 0;
    for (size_t i = 5; i < 9; ++i) {
        if (key[i] < '0' || key[i] > '9') return -1;
        index = index * 10 + (key[i] - '0');
    }
    return index;
}

// Rounds before it tests the range: "2.5" gives 2, "3.5" gives 4, and "32767.5" becomes 32768 and
// is refused. The negated test refuses NaN as well. On failure out is untouched.
bool CourseInt16(const std::string& value, int& out) {
    double v = RoundHalfEven(Val(value));
    if (!(v >= -32768.0 && v <= 32767.0)) return false;
    out = static_cast<int>(v);
    return true;
}

// The range is tested as a double because converting a double beyond the range of float is
// undefined. NaN fails the test too.
bool CourseSingle(const std::string& value, float& out) {
    double v = Val(value);
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(v);
    return true;
}

// Either output may be null, and neither is written when no header matches. A line shorter than a
// header simply compares unequal.
bool CourseHeaderParse(const std::string& line, std::string* versionText, double* version) {
    size_t column = 0;
    if (line.compare(0, 39, kCourseHeader) == 0 || line.compare(0, 39, kCourseHeaderOld1) == 0) {
        column = 39;
    } else if (line.compare(0, 38, kCourseHeaderOld2) == 0) {
        column = 38;
    } else {
        return false;
    }
    // A match guarantees at least column characters, so substr cannot throw; a bare header gives
    // an empty version text.
    std::string text = line.substr(column);
    if (versionText) *versionText = text;
    if (version) *version = Val(text);
    return true;
}

CourseDates CourseWriteDates(double makingDate, const std::string& path, double now) {
    // A course that already has a making date keeps it, and the present time becomes its renewal
    // date.
    if (makingDate != 0) return {makingDate, now};
    // Looks at the last character alone, and a small 't' does not count. Such a path leaves an
    // undated course undated; any other gets now as its making date and no renewal date.
    if (!path.empty() && path.back() == 'T') return {0, 0};
    return {now, 0};
}

// Room size and dates come from the arguments; the sheet's own RoomWidth, RoomHeight, MakingDate
// and RenewalDate are not consulted. The other values are written as the sheet holds them, without
// applying the page limits.
std::vector<std::string> CourseDocumentLines(const Sheet& s, double roomWidth, double roomHeight,
                                             const CourseDates& dates) {
    std::vector<std::string> out;
    // At most 57 lines precede the parts, so the list does not have to grow while it is filled.
    out.reserve(60 + kMaxParts);
    out.push_back(std::string(kCourseHeader) + Format(kCourseVersion, "##0.00"));
    out.push_back("[ Basic Data ]");
    // Any other circuit type writes no line, and a reader then keeps the type its sheet already
    // has.
    if (s.CircuitType == 1) out.push_back("Circuit Type = Oval");
    else if (s.CircuitType == 6) out.push_back("Circuit Type = Jr");
    out.push_back("Title = " + OneLineValue(s.CourseTitle));
    out.push_back("Manufacturer = " + OneLineValue(s.CourseMaker));
    out.push_back("Making Time And Date = " + CourseDateText(dates.making));
    out.push_back("Renewal Time And Date = " + CourseDateText(dates.renewal));
    out.push_back("Room Width = " + CStr(roomWidth));
    out.push_back("Room Height = " + CStr(roomHeight));
    out.push_back("Editing Scale = " + PrintStyle(s.CourseScale));
    for (int n = 0; n < 10; ++n) {
        out.push_back("Circuit Count " + Format(n, "0") + " = " + IntText(s.CircuitCount[static_cast<size_t>(n)]));
        out.push_back("Parts Count " + Format(n, "0") + " = " + IntText(s.PartsCount[static_cast<size_t>(n)]));
    }
    out.push_back("Printer Orientation = " + IntText(s.PrinterOrientation));
    out.push_back("Paper Size = " + IntText(s.PaperSize));
    out.push_back("Paper Width = " + IntText(s.PaperWidth));
    out.push_back("Paper Height = " + IntText(s.PaperHeight));
    out.push_back("Print Quality = " + IntText(s.PrintQuality));
    out.push_back("Print Out Page 1 = " + IntText(s.PrintOutPage[0]));
    // Has blanks around the number, unlike page 1; both forms read back alike because Val skips
    // leading blanks.
    out.push_back("Print Out Page 2 = " + PrintStyle(static_cast<float>(s.PrintOutPage[1])));
    out.push_back("Print Out Scale = " + CStr(s.PrintOutScale));
    out.push_back("Blank Top = " + CStr(s.BlankTop));
    out.push_back("Blank Under = " + CStr(s.BlankUnder));
    out.push_back("Blank Left = " + CStr(s.BlankLeft));
    out.push_back("Blank Right = " + CStr(s.BlankRight));
    out.push_back("Blank Header = " + CStr(s.BlankHeader));
    out.push_back("Blank Footer = " + CStr(s.BlankFooter));
    out.push_back("Print Out H Position = " + IntText(s.PrintOutHPosition));
    out.push_back("Print Out V Position = " + IntText(s.PrintOutVPosition));
    out.push_back("Header Number = " + IntText(s.HeaderNumber));
    out.push_back("Footer Number = " + IntText(s.FooterNumber));
    out.push_back("Header Left = " + OneLineValue(s.HeaderLeft));
    out.push_back("Header Center = " + OneLineValue(s.HeaderCenter));
    out.push_back("Header Right = " + OneLineValue(s.HeaderRight));
    out.push_back("Footer Left = " + OneLineValue(s.FooterLeft));
    out.push_back("Footer Center = " + OneLineValue(s.FooterCenter));
    out.push_back("Footer Right = " + OneLineValue(s.FooterRight));
    out.push_back("Paper View Width = " + CStr(s.CourseWidth));
    out.push_back("Paper View Height = " + CStr(s.CourseHeight));
    out.push_back("[ Course Data ]");
    for (int i = 0; i < kMaxParts; ++i) {
        const std::string& record = s.CourseParts[static_cast<size_t>(i)];
        // The first empty record ends the chain, so records after a gap would not be written.
        if (RecordEmpty(record)) break;
        out.push_back("Parts" + Format(i, "0000") + " = " + OneLineValue(record));
    }
    return out;
}

// Splits at the first '=', so a value may itself contain '='. The value starts two characters
// after the key, past '=' and one blank: in "Title = Oval" the key has 6 characters and the value
// begins at offset 8. A line without '=' is all key and has an empty value.
void CourseLineApply(Sheet& sheet, const std::string& line, int lineNumber, CourseReadReport& report) {
    size_t eq = line.find('=');
    std::string key = eq == std::string::npos ? line : line.substr(0, eq);
    std::string value = key.size() + 2 <= line.size() ? line.substr(key.size() + 2) : std::string();
    if (const int index = CoursePartKeyIndex(key); index >= 0) {
        if (index < kMaxParts) {
            // The record is stored as read, without a look at its digits; if an index occurs
            // twice, the later line wins.
            sheet.CourseParts[static_cast<size_t>(index)] = value;
        } else {
            LeaveOut(report, lineNumber, line);
        }
        return;
    }
    // A line that matches no rule is passed over without a report. The section titles in brackets
    // take this way.
    for (const KeyRule& rule : KeyRules()) {
        if (rule.key == key) {
            if (!rule.apply(sheet, value, report)) LeaveOut(report, lineNumber, line);
            return;
        }
    }
}

// Returns the message for the first damage found, or an empty text. It reads the lines alone and
// changes no sheet.
std::string CourseDocumentDamage(const std::vector<std::string>& lines, bool endsWithLineEnd) {
    if (lines.size() > kCourseMaxLines) return "行数が多すぎます｡";
    bool courseData = false;
    for (const std::string& line : lines) {
        if (line.size() > kCourseMaxLineBytes) return "長すぎる行が有ります｡";
        for (char c : line) {
            // The unsigned value lets bytes from 0x80 up, which UTF-8 text needs, pass the test;
            // where char is signed they would be negative and count as control characters.
            unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20 && c != '\t') return "文字ではないﾃﾞｰﾀが含まれています｡";
        }
        if (line == "[ Course Data ]") courseData = true;
    }
    // The title of the course data follows all the basic data, so a document without it has no
    // part section to read.
    if (!courseData) return "ｺｰｽﾃﾞｰﾀが有りません｡ ﾌｧｲﾙが途中で切れています｡";
    // Without a final line end the last line may have been cut in the middle. A part line shows
    // this by a value under 21 characters: "Parts0003 = 11100" has 5.
    if (!endsWithLineEnd && !lines.empty()) {
        const std::string& last = lines.back();
        size_t eq = last.find('=');
        std::string key = eq == std::string::npos ? last : last.substr(0, eq);
        if (CoursePartKeyIndex(key) >= 0) {
            // The same split as in CourseLineApply; the two must change together.
            std::string value = key.size() + 2 <= last.size() ? last.substr(key.size() + 2) : std::string();
            if (value.size() < static_cast<size_t>(21)) return "ﾌｧｲﾙが途中で切れています｡";
        }
    }
    return {};
}

void CourseDocumentParse(const std::vector<std::string>& lines, Sheet& sheet, CourseReadReport& report) {
    // The document lists just the parts in use, so records of an earlier, longer chain would
    // otherwise remain behind the new ones. Other fields are not reset: a key absent from the
    // document leaves the sheet's value.
    for (auto& record : sheet.CourseParts) record.clear();
    for (size_t i = 1; i < lines.size(); ++i) CourseLineApply(sheet, lines[i], static_cast<int>(i + 1), report);
}

std::string CourseLeftOutMessage(const CourseReadReport& report) {
    if (report.leftOut.empty()) return {};
    std::string text = "次の行は値が範囲外のため読み込みませんでした｡";
    const size_t shown = 5;
    for (size_t i = 0; i < report.leftOut.size() && i < shown; ++i) text += "\r" + report.leftOut[i];
    // Beyond five lines just the number of the rest is given: with 7 left out, five are listed and
    // the last row says 2.
    if (report.leftOut.size() > shown) {
        text += "\rほか " + std::to_string(report.leftOut.size() - shown) + " 行";
    }
    return text;
}
