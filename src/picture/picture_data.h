#pragma once
// The picture data file: one sheet slot with its page settings and course, written as the
// course document's keyed lines with three lines of the picture window's own (zoom, print scale,
// colour set), and read back into slot 10, the page picture. Each file is "~KVL" + the picture
// number in four digits + ".TMP" in the private temporary folder of the running program. The
// lines are made and applied by pure functions; the file steps are thin.
#include <string>
#include <vector>

#include "document/course_document.h"
#include "sheet/sheets.h"

// Number of the last picture data file written in this run (0 at start).
extern int PictureFileCount;
// Four digits hold the picture number: no run makes more pictures than this.
inline constexpr int kPictureMaxNumber = 9999;

inline constexpr const char* kPictureTitleListName = "~KVL0000.TMP";
inline constexpr const char* kPictureLinkListName = "~KVL_000.TMP";
inline constexpr const char* kPictureBusyText = "画像データ処理中 ... ";

// "~KVL" + number (four characters) + ".TMP".
std::string PictureDataFileName(const std::string& number);
// A file of this picture side in the private temporary folder; empty when there is no folder.
std::string PictureFilePath(const std::string& fileName);
// The reason a picture file can be neither written nor read without that folder.
inline constexpr const char* kNoTempFolderText = "一時ﾌｫﾙﾀﾞｰが有りません｡";

// The single values of the picture window a picture data file holds.
struct PictureSingles {
    float zoom = 1;          // PreviewZoom
    float printScale = 1;    // PrintScale
    int viewColor = 0;       // ViewColor
};

// The picture's date rule: a making date already set is kept and the renewal date is now; a
// slot without one gets now as its making date and "0" as its renewal date.
CourseDates PictureWriteDates(double makingDate, double now);

// A number as the line-printing statement writes it: a blank for zero and positive values or
// "-", the digits with no 0 before the point of a value between -1 and 1, one trailing blank
// (" .05 ", " 1 ", "-.5 ").
std::string PrintedNumber(double value);

// The lines of the picture data file of sheet (line ends not included).
std::vector<std::string> PictureDataLines(const Sheet& sheet, const CourseDates& dates, const PictureSingles& singles);

// What a line asks of the printer besides the values it stores.
struct PicturePrinterAsk {
    bool orientation = false;   // "Printer Orientation": the printer takes the slot's orientation
    bool paperSize = false;     // "Paper Size": the printer takes the slot's paper size
    bool userPage = false;      // "Paper Height" while the paper is the user size 256
    bool quality = false;       // "Print Quality": the printer takes it, a refusal ignored
};

// Applies one line of a picture data file to slot and singles, as the course document's reader
// does (a part line numbered above 1000 or a number that does not fit its field is left out and
// reported), with the three picture keys. Pure.
PicturePrinterAsk PictureLineApply(Sheet& slot, PictureSingles& singles, const std::string& line,
                                   CourseReadReport& report);

// Writes slot as the picture data file at path; with newEntry the file becomes the newest
// entry of the picture history and is shown (the "INFO" panel says so meanwhile). A file that
// cannot be written gives a message and changes nothing else. True when written.
bool PictureDataWrite(const std::string& path, int slot, bool newEntry);
// Empties slot 10's course and reads the picture data file at path into slot 10, the picture
// window's single values and the printer; then sizes the page picture and sets the colour keys.
// The file is read aside and taken over only when it can be read whole: one that is gone, too
// large, not of the format or damaged (as a course document is judged), or no regular file of
// the private folder (a link, which is not followed, a FIFO, a folder) is reported, and slot 10,
// the single values and the printer stay as they were. False then. Needs no window.
bool PictureDataLoad(const std::string& path);
// Applies one line to slot 10, the single values and the printer, then sets the position keys.
void PictureDataLineRead(const std::string& line);

// The main window's picture command up to showing the window: a new picture number, the
// picture window's single values for the sheet, the file written and entered at the top of
// the history. The 10000th picture of a run, and a file that cannot be written, give a message
// and change nothing (the counter included). The path of the new file, or empty. A new file
// that cannot be read back stays in the history, but the picture shown before stays shown, with
// its own single values.
std::string PictureNew(int slot);
