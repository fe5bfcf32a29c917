#pragma once
// The picture history of the run: every picture made, newest first, as one model of three
// parallel lists, index for index: the titles (the history box cobList), the link entries (the
// hidden link list lstList) and the Window menu's captions (mnuW), with the current entry (the
// history box's choice, the checked menu item) and the entry shown in slot 10. The picture
// window binds its controls to this model; the model lives for the whole run, so a picture made
// while the window is open, or closed, joins the same lists and no entry is ever lost.
//
// A link entry is "0001:3:True": the picture number, the slot of the sheet it was made from and
// whether its page settings go back to that sheet. Beside the lists the model keeps, per entry,
// which sheet that was (its serial), so settings go back only to the sheet itself, never to a
// later sheet in the same slot.
#include <string>
#include <vector>

#include "sheet/sheets.h"

class PictureHistory {
public:
    const std::vector<std::string>& Titles() const { return titles_; }
    const std::vector<std::string>& Links() const { return links_; }
    const std::vector<std::string>& MenuCaptions() const { return captions_; }
    int Count() const { return static_cast<int>(titles_.size()); }
    // The history box's current entry and the checked Window menu item (-1 none).
    int Current() const { return current_; }
    int MenuChecked() const { return checked_; }
    // The entry whose data file slot 10 was read from (-1 none).
    int Shown() const { return shown_; }
    // The serial of the sheet entry k was made from (0 unknown).
    long long SheetSerialOf(int k) const;

    // Enters a picture as entry 0, the others moving one place down; its menu item is the new
    // item 0. The current entry is not changed here.
    void AddNewest(const std::string& title, const std::string& link, long long sheetSerial);
    // Makes entry k current and runs PictureHistorySelect (the history box's Click).
    void Choose(int k);
    // Sets the current entry and the checked item without showing it.
    void SetCurrent(int k);
    void SetChecked(int k) { checked_ = k; }
    void SetShown(int k) { shown_ = k; }
    void SetLink(int k, const std::string& link);
    // Empties the history (tests; a run starts empty).
    void Clear();

private:
    std::vector<std::string> titles_;
    std::vector<std::string> links_;
    std::vector<std::string> captions_;
    std::vector<long long> serials_;
    int current_ = -1;
    int checked_ = -1;
    int shown_ = -1;
};

PictureHistory& PictureHistoryModel();

// A link entry: the picture number "0000", ":", the slot, ":", "True" or "False".
std::string PictureLinkEntry(int number, int slot, bool linked);
// Characters 1 to 4 of a link entry (the picture number), the slot of character 6 (-1 when it
// holds no digit) and whether it is linked (character 8 on, trimmed, starts "T").
std::string PictureLinkNumber(const std::string& link);
int PictureLinkSlot(const std::string& link);
bool PictureLinkLinked(const std::string& link);

// The course name a sheet window's caption shows between "ｺｰｽ名 [ " and " ]".
std::string PictureCaptionName(const std::string& caption);
// A history title: the course name the sheet's caption shows ("ｺｰｽ名 [ " name " ]"), a blank
// and the date and time the picture was made.
std::string PictureTitle(const std::string& caption, double when);

// Copies the 24 page settings from one slot to another (the course, its names, dates, room,
// editing scale, extent and the print scale stay). True when any copied value differed.
bool PageSettingsCopy(const Sheet& from, Sheet& to);

// The history box's current entry becomes the picture shown: the picture shown before is first
// written back to its own data file (no sheet is touched), then the entry's file is read into
// slot 10, the page picture sized and drawn. A file that cannot be read back (gone or damaged)
// is reported and leaves the history on the picture shown, slot 10 as it was.
void PictureHistorySelect();
// Writes slot 10 back to the data file of the entry shown, when there is one (its message
// shown when that fails). False only when the write failed.
bool PictureShownSaveBack();
// The link rule, at every activation of the picture window: per sheet in use only its newest
// linked entry stays linked; entries of a slot not in use, or of an earlier sheet of the slot,
// become "False".
void PictureLinkReset();
// Rewrites the data file of picture number from slot 10 and, when link entry index is linked
// and its sheet is still the one the picture was made from, copies slot 10's page settings to
// that sheet, marking it changed when a value differed. Nothing when number is empty. False
// when the data file could not be written (its message shown; nothing copied).
bool PictureDataSaveBack(const std::string& number, int sheet, int index);
// The history steps of the picture window's close: the title list and the link list written
// (a failure gives a message), then the entry shown saved back (none when none is shown). The window itself sets
// KeyFocusReturn, shows the main window and unloads.
void PictureHistoryClose();
// The lines of the title list and the link list files.
std::vector<std::string> PictureTitleListLines();
std::vector<std::string> PictureLinkListLines();
