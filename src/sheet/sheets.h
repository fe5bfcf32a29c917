#pragma once
// The sheet slots and their tables: one Sheet record per slot, 0 to 9 the sheets, 10 the
// course of the page picture. Every per-sheet value of the program is a field here, named as
// the table it stands for, and read at the active slot SheetNo.
// No Qt here.
#include <array>
#include <string>
#include <vector>

inline constexpr int kSheetSlots = 11;          // 0..9 sheets, 10 the page picture
inline constexpr int kPageSlot = 10;
inline constexpr int kMaxSheets = 10;
inline constexpr int kMaxParts = 1001;          // records 0..1000
inline constexpr int kUndoLevels = 50;
inline constexpr int kCategories = 10;

using PartChain = std::array<std::string, kMaxParts>;

struct Sheet {
    // Bookkeeping (slots 0..9).
    bool SheetUsed = false;
    bool SheetChanged = false;
    std::string FileName;
    std::string Caption;                        // the caption its window shows
    // Which sheet this is: every new sheet takes a new serial, so a later sheet in the same slot
    // is never taken for an earlier one (a picture's page settings go back only to its own).
    long long SheetSerial = 0;

    // The document.
    int CircuitType = 6;                        // 1 Oval, 6 Jr
    std::string CourseTitle;
    std::string CourseMaker;
    double MakingDate = 0;
    double RenewalDate = 0;
    float RoomWidth = 3.6f;                     // metres
    float RoomHeight = 2.7f;
    float CourseScale = 0.1f;
    std::array<int, 10> CircuitCount{};         // circuit sets owned, set 0..9
    std::array<int, kCategories> PartsCount{};  // extra parts owned per category
    PartChain CourseParts;

    // Page settings.
    int PrinterOrientation = 1;
    int PaperSize = 9;
    int PaperWidth = 210;
    int PaperHeight = 297;
    int PrintQuality = -4;
    std::array<int, 2> PrintOutPage{1, 1};
    float PrintOutScale = 1;
    float BlankTop = 20, BlankUnder = 20, BlankLeft = 15, BlankRight = 15;
    float BlankHeader = 15, BlankFooter = 15;
    int PrintOutHPosition = 0, PrintOutVPosition = 0;
    int HeaderNumber = 0, FooterNumber = 0;
    std::string HeaderLeft, HeaderCenter, HeaderRight, FooterLeft, FooterCenter, FooterRight;
    // The page setup's working copies of the six templates while it is open; the header and
    // footer editor edits them, the page setup's OK copies them back.
    std::string HeaderLeftTemp, HeaderCenterTemp, HeaderRightTemp, FooterLeftTemp, FooterCenterTemp,
        FooterRightTemp;

    // Measured by the course measurement.
    float CourseWidth = 0;                      // cm
    float CourseHeight = 0;
    bool CourseEnd = false;                     // the course closes on its start
    bool CourseClosed = false;                  // the last closure display found it closed
    // The running distance as the course information dialog shows it ("12.34 m ", empty for
    // none), written by every measurement of the sheet while its slot is in use.
    std::string RunningText;

    // Editing engine.
    std::vector<PartChain> UndoParts = std::vector<PartChain>(kUndoLevels);  // level 0 newest
    int UndoDepth = 0;                          // levels of UndoParts that hold a saved chain
    std::array<std::array<bool, kMaxParts>, 2> PartsSelect{};  // [flag][part]
    int PointX = -10, PointY = -10;             // last left click, whole cm
    int InsertIndex = 0;

    // Tiers of the view: the chosen tier (-1 none) and the highest tier of the course.
    int TierNo = -1;
    int TierMax = 0;
    // The tier tab shown (0 "標準", n the tab of tier digit n - 1) and the tab drawn first at
    // the strip's left end. TierNo follows ShowTier (ShowTier - 1) wherever ShowTier is set.
    int ShowTier = 0;
    int TierTabFirst = 0;
};

// The slots. Sheets[10] is the page picture.
extern std::array<Sheet, kSheetSlots> Sheets;
// The active slot.
extern int SheetNo;
// The four recent files (the file-name table's slots 11 to 14), newest first.
extern std::array<std::string, 4> RecentFileName;

// Program-wide values of the sheets.
extern int ActiveCircuit;            // circuit digit of new sheets and of the active sheet
extern int StartAction;

// A serial no sheet of this run has had yet.
long long NewSheetSerial();

// Number of parts in a chain: the records before the first one that is empty after trimming
// blanks (at most 1001).
int ChainLength(const PartChain& chain);
// A record is empty when it holds nothing but blanks.
bool RecordEmpty(const std::string& record);

// Puts every slot back to its state at program start (tests).
void ResetAllSheets();
