#pragma once
// The program steps of the start and the end that need no window: the program's folders, the
// clean-up of temporary files, the immediate end, and the opening course read and tiled for the
// splash window (ui/program_start.h shows the windows and draws it).
#include <functional>
#include <string>
#include <vector>

#include "picture/picture_data.h"
#include "platform/printer.h"   // PrinterTwipsX, PrinterTwipsY
#include "platform/temp_folder.h"
// The start dialog's open choice: the open dialog follows the start dialog.
extern bool StartOpenFlag;
// Another window was active; the main timer redraws the active sheet once the main window is
// active again.
extern bool ReactivateRedraw;
// How long the splash shows its banner (milliseconds; tests shorten it).
extern int SplashWaitMilliseconds;

inline constexpr const char* kProgramVersionText = "1.13";
// Name of the program's own executable, looked for in the program folder.
inline constexpr const char* kProgramExecutable = "korvantd";

// Deletes the temporary files this run wrote in its private folder, while that is still the
// folder it made (ProgramTempFilesDelete); makes the folder on the start's call.
void TempFileDelete();

// The folder the program is installed in (the executable's folder), where its data files are.
// Tests point it elsewhere.
std::string InstalledProgramFolder();
void SetInstalledProgramFolder(const std::string& folder);
// True when folder holds the program's own executable.
bool ProgramExecutableExists(const std::string& folder);

// Ends the program at once: no window is asked whether it may close. Tests install a handler
// that records the end instead.
void ProgramExit(int code);
void SetProgramExitHandler(std::function<void(int)> handler);

// The opening course as read from "Opening.KVL": the editing scale, the part records and the
// course extent (cm). Pure.
struct OpeningCourse {
    float scale = 0;
    std::vector<std::string> records;   // up to the first empty one
    float width = 0;
    float height = 0;
};
// Reads the lines of an opening course: a positional document of version 1.09 or later, or a
// document of the current keyed layout. False when it cannot be drawn (too old, too short, no
// scale, no extent): it is then skipped without a message.
bool OpeningCourseParse(const std::vector<std::string>& lines, OpeningCourse& course);

// One copy of the opening course in the tiling: the records moved into their cell.
struct OpeningTiling {
    float scale = 0;      // the scale the copies are drawn at
    int columns = 0;      // nx: copies 0..nx across
    int rows = 0;         // ny: copies 0..ny down
};
// The tiling of a course over a screen of the given size in twips. Pure.
OpeningTiling OpeningCourseTiling(const OpeningCourse& course, double screenWidthTwips,
                                  double screenHeightTwips);
// The record of part k of the copy in column j and row i.
std::string OpeningCourseRecord(const std::string& record, const OpeningCourse& course,
                                const OpeningTiling& tiling, int j, int i);
