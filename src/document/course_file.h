#pragma once
// Opening and saving course documents: the file steps around the pure reader and writer of
// course_document.h and old_course_document.h, with their dialogs, questions and messages.
//
// A document is always read aside into a copy of the active sheet and taken over only when it
// was read: a missing, damaged or foreign file, or a newer version the user declines, leaves
// the active sheet as it was.
#include <string>
#include <vector>

#include "platform/textfile.h"   // FileTarget

// A document as read from disk: its lines (UTF-8) and whether the last one had its line end.
struct DocumentText {
    std::vector<std::string> lines;
    bool endsWithLineEnd = true;
};
// Reads the file at path as a document's text, no message given. False when it cannot be read
// or is far larger than any document (tooLarge set); error says why. A file of the program's
// private folder (target) is read only as a regular file of that folder.
bool DocumentTextRead(const std::string& path, DocumentText& doc, std::string& error, bool& tooLarge,
                      FileTarget target = FileTarget::UserFile);

// Writes sheet slot as a version-1.13 document at path, with the sheet's own room size (the
// Saving notice first lets the layers above put into the sheet what their windows hold). On success the sheet's file
// name becomes path, the path heads the recent files, the sheet counts as unchanged and a
// first save sets its making date. A failed write says so and changes nothing (the old file
// stays whole). Nothing for a slot that is not in use. True when written.
bool CourseWriteSheet(int slot, const std::string& path);
// The same for the active sheet.
void CourseWrite(const std::string& path);

// Applies one line of a version-1.13 document (after the header) to the active sheet, with the
// window steps of its key (caption, room boxes and scale list, scale box).
void CourseLineRead(const std::string& line);

// Reads the document at path (any version) into the active sheet.
void CourseLoad(const std::string& path);
// Reads an older document (versions 1.00 to 1.12) at path into the active sheet.
void OldCourseLoad(const std::string& path);
// Replaces the first-version part codes of the active sheet's chain by placed part records;
// the finished course is redrawn.
void OldPartsConvert();
// Save: to the sheet's own file, or through Save As when it has none or is a first-version
// "*.KVX" document (read only). True when written.
bool CourseSave();
bool CourseSaveSheet(int slot);
// Save As: the save dialog, the overwrite question, the write. True when written.
bool CourseSaveAs();
bool CourseSaveAsSheet(int slot);

// True when the file name ends in "KVL" or "KVX", in any case.
bool CourseExtensionAccepted(const std::string& path);
// A file-dialog pattern that matches the ending in any case ("*.kvl *.kvL ... *.KVL"): the
// dialog itself compares names exactly on this platform.
std::string CaseFreePattern(const std::string& ending);
// The last three characters of the file's name in capitals (endings compare without case).
std::string CourseFileEnding(const std::string& path);
