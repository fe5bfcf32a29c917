#pragma once
// Course documents of versions 1.00 to 1.12: one value per line in a fixed order, no keys.
// Version 1.00 (also the first-version "*.KVX") has no circuit line, a skipped line after the
// counts and part lines that start with a two-digit part code of its own, converted here into
// kinds and directions and placed again. Documents are never written in these layouts.
// The parsing is pure; OldCourseLoad and OldPartsConvert in course_file.h apply it.
// No Qt here.
#include <string>
#include <utility>
#include <vector>

#include "document/course_document.h"
#include "sheet/sheets.h"

// Lines before the part lines (header included) and the part lines of both layouts.
inline constexpr int kOldHeadLines = 53;
inline constexpr int kOldPrintQualityLine = 34;
inline constexpr size_t kOldMaxLines = 2000;

// Empty when the lines (header included) can be read as an older document, else the reason
// (too long a line, control characters, too many lines, or an end before the print-quality
// line, that is a document cut off within its values).
std::string OldCourseDocumentDamage(const std::vector<std::string>& lines);

// Reads the lines of an older document (header included) into sheet by the layout of
// versionText ("1.00" the first version). The part records are replaced by the 1001 part lines
// as they stand (those the file lacks become empty); a value that does not fit its field is
// not stored but reported. The extent lines are not read.
void OldCourseDocumentParse(const std::vector<std::string>& lines, const std::string& versionText,
                            Sheet& sheet, CourseReadReport& report);

// One converted first-version part: kind and direction digits (0 and 0 ends the course).
struct OldPart {
    int kind = 0;
    int direction = 0;
};
// The kind and direction of a first-version part code (0, 0 for a code outside the table).
OldPart OldPartFromCode(int code);
// The parts a first-version chain holds, in order up to the first code outside the table, and
// whether its first code is above 50 (the course enters its first part by the other joint).
std::vector<OldPart> OldPartsFromChain(const PartChain& chain, bool* firstReversed);
