#pragma once
// The course document of the current version 1.13: a header line, then keyed lines
// ("Key = value") under "[ Basic Data ]" and the part lines under "[ Course Data ]".
// The writer makes the lines of a sheet and the reader applies lines to a sheet record; both
// are pure, so that they are tested and fuzzed on lines alone. Reading into the active sheet
// with its window side effects, and the file steps, are in course_file.h.
// No Qt here.
#include <string>
#include <vector>

#include "sheet/sheets.h"

inline constexpr const char* kCourseHeader = "Korvane Track Drafterix for Win 32 Ver.";    // 39
inline constexpr const char* kCourseHeaderOld1 = "Kor van Track Drafterix for Win 32 Ver.";  // 39
inline constexpr const char* kCourseHeaderOld2 = "Korvan Track Drafterix for Win 32 Ver.";   // 38
inline constexpr double kCourseVersion = 1.13;
inline constexpr const char* kCourseVersionText = "1.13";

// Limits past which a file is taken as damaged rather than as a document at all: a full course
// with every key is some 1070 lines of at most a few hundred bytes, far below them. Part lines
// beyond the last record are no damage (they are left out and reported), so the line bound sits
// far above a full course plus every part key up to Parts9999.
inline constexpr size_t kCourseMaxLineBytes = 4096;
inline constexpr size_t kCourseMaxLines = 20000;
inline constexpr size_t kCourseMaxFileBytes = 4u << 20;

// The page values a reader takes, held to what the page setup and the picture window's keys can
// set, so that no file asks for a page the page picture cannot be drawn at.
//
// A paper is at most 1189 mm a side, the long side of A0, the largest paper of the ISO series,
// which is above every paper of the page setup's list (the largest, E size, is 864 x 1118 mm).
// At the largest zoom (2) on a screen of 15 twips a pixel a page of 1189 x 1189 mm is a page
// picture of 9131 x 9131 pixels, some 83 million, within what the picture side allocates for
// a page (see page_render.h); 32767 mm would be 34 times as much and never drawable.
inline constexpr int kPaperMaxMillimetres = 1189;
// A margin 0 to 32767 mm, as the millimetre boxes take it.
inline constexpr float kMarginMaxMillimetres = 32767;
// The zoom and the print scale: 0.1 to 2, as their keys step them.
inline constexpr float kPageScaleMin = 0.1f;
inline constexpr float kPageScaleMax = 2;
// A paper's width or length, 1 to kPaperMaxMillimetres.
int PaperLengthHeld(int millimetres);
// A margin, 0 to kMarginMaxMillimetres.
float MarginHeld(float millimetres);
// A zoom or print scale: above 2 it is 2, below the single-precision 0.1 it is 0.1.
float PageScaleHeld(float scale);
// A course position across or down: 0, 1 or 2; any other value is drawn as 0 and becomes 0.
int PagePositionHeld(int position);
// Holds every page value of a sheet (paper width and length, print scale, margins, positions).
void PageValuesHold(Sheet& sheet);

// A header or footer template holds at most this many characters. A place of a band shows one
// line of a few dozen characters; 1000 leaves room for anything a person types, and the longest
// template (1000 characters of at most 4 bytes, behind the longest key "Footer Center = ") still
// fits a document line of kCourseMaxLineBytes, so every template the editor makes reads back.
// Longer templates, which only a made-up file holds, cost a redraw seconds of text layout.
inline constexpr size_t kTemplateMaxCharacters = 1000;
static_assert(kTemplateMaxCharacters * 4 + sizeof("Footer Center = ") - 1 <= kCourseMaxLineBytes);

// The record index of a part-line key ("Parts" and four digits, with its trailing blank, as in
// "Parts0012 "), or -1 when the key is no part key ("Parts Count 3 " is none). Indices above
// 1000 are returned as they stand: the caller leaves such lines out.
int CoursePartKeyIndex(const std::string& key);

// Recognises the header of line 1: true for one of the three header texts; *versionText gets
// the text after it, *version its number.
bool CourseHeaderParse(const std::string& line, std::string* versionText, double* version);

// The dates a save writes, by the date rule: a making date already set is kept and the renewal
// date is now; a first save writes now as the making date and "0" as the renewal date; a path
// ending in an upper-case "T" (a temporary picture data file) gets "0" for both while no making
// date is set.
struct CourseDates {
    double making = 0;
    double renewal = 0;
};
CourseDates CourseWriteDates(double makingDate, const std::string& path, double now);

// A day serial as the documents write it: the shortest number text that reads back as the same
// double ("45000.5", "0").
std::string CourseDateText(double serial);

// A text value as a keyed line holds it: every line break (CR LF, CR or LF) becomes one blank,
// so no value can end its line early and turn the rest into a line of its own.
std::string OneLineValue(const std::string& text);

// The lines of a version-1.13 document of the sheet (without line ends). The room size is
// passed in: the main window's boxes for the active sheet, the sheet's own size for any other.
std::vector<std::string> CourseDocumentLines(const Sheet& sheet, double roomWidth, double roomHeight,
                                             const CourseDates& dates);

// What reading lines did besides storing values: the window-side steps the caller still has to
// take, and the lines left out because their value does not fit.
struct CourseReadReport {
    bool titleRead = false;        // the caption follows the course name
    bool roomWidthRead = false;    // the room boxes and the scale list follow the room
    bool roomHeightRead = false;
    bool scaleRead = false;        // the scale is to be fitted into the scale list
    bool printerRead = false;      // orientation, paper size or quality were read
    std::vector<std::string> leftOut;   // "line N: text" of each line not stored
};

// Applies one line of a version-1.13 document (any line after the header) to sheet. lineNumber
// (from 1) only names the line in the report. A part line numbered above 1000 and a number
// that does not fit its field are not stored but reported.
void CourseLineApply(Sheet& sheet, const std::string& line, int lineNumber, CourseReadReport& report);

// Checks the lines of a whole document of the current version before anything is applied: an
// empty text when it can be read, else the reason it is taken as damaged (too long a line,
// control characters, too many lines, the course data section missing or a part
// line cut short at the end of a file that lacks its last line end).
std::string CourseDocumentDamage(const std::vector<std::string>& lines, bool endsWithLineEnd);

// Reads the lines of a whole version-1.13 document (header included) into sheet: the part
// records are emptied first, then every line after the header applied. The caller has checked
// the header and the damage.
void CourseDocumentParse(const std::vector<std::string>& lines, Sheet& sheet, CourseReadReport& report);

// The message that tells the user which lines were left out; empty when none were.
std::string CourseLeftOutMessage(const CourseReadReport& report);

// Number reading of a value as the documents take it (Val); integer fields of 16 bits take it
// rounded half to even. False when the number does not fit the field.
bool CourseInt16(const std::string& value, int& out);
bool CourseSingle(const std::string& value, float& out);
