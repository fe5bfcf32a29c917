#pragma once
// The commands that open a course into a sheet: File > Open and the recent files. They open a
// new sheet or ask the save-before-closing question, so they stand above the documents.
#include <string>

// File > Open: the open dialog, a new sheet, the document read into it.
void CourseOpen();

// The recent-file command n (1..4): asks the save-before-closing question when the active
// sheet needs it, then reads the file into the active sheet. A file that has gone is reported
// and dropped from the list; the active sheet stays as it was.
void RecentFileOpen(int n);
