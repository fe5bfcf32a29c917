#pragma once
// The printer as the program sees it: orientation, paper size by its Windows paper number, a
// user size in twips, print quality, twips per pixel, fonts, and a document that is begun by the
// first drawing and then ended (printed) or aborted. It works with no physical printer: its
// output is a QPrinter writing the page into a PDF file at 720 dots per inch, so one pixel is
// exactly 2 twips in both directions.
//
// Every assignment the printer may refuse returns false then and changes nothing; the callers
// trap that as they would a printer error. A printer can be told to refuse chosen paper numbers,
// the user size, chosen qualities or any orientation, so the steps that trap refusals can be
// tried on this machine.
#include <memory>
#include <set>
#include <string>
#include <vector>

class QPainter;
class QPrinter;

// The printer's twips per pixel, whole numbers, taken once at start.
extern int PrinterTwipsX;
extern int PrinterTwipsY;

inline constexpr int vbPRORPortrait = 1;
inline constexpr int vbPRORLandscape = 2;
inline constexpr int vbPRPSUser = 256;          // the paper number of a user size
inline constexpr int kPrinterDotsPerInch = 720;

class PrinterObject {
public:
    PrinterObject();
    ~PrinterObject();
    PrinterObject(const PrinterObject&) = delete;
    PrinterObject& operator=(const PrinterObject&) = delete;

    // Scale mode of the drawing calls (1 twips, 3 pixels); the drawing targets work in pixels.
    int ScaleMode = 1;

    // 1 portrait, 2 landscape; any other value is refused.
    int Orientation() const { return orientation_; }
    bool SetOrientation(int orientation);

    // The Windows paper number: 1 to 41 (through QPageSize) or 256, a user size. A number that
    // names no paper is refused.
    int PaperSize() const { return paperSize_; }
    bool SetPaperSize(int paperNumber);

    // The page in twips as it lies in the current orientation: the paper's size in inches x 1440,
    // rounded (A4 11906 x 16838, Letter 12240 x 15840), or the user size.
    int Width() const;
    int Height() const;
    // Sets the user size's width or length in twips (as the paper stands in portrait) and makes
    // the paper size 256. Refused for a value below 1 and when the user size is refused.
    bool SetWidth(int twips);
    bool SetHeight(int twips);

    // Print quality -1 (draft) to -4 (high); stored, it changes nothing in the output.
    int PrintQuality() const { return quality_; }
    bool SetPrintQuality(int quality);

    int TwipsPerPixelX() const;
    int TwipsPerPixelY() const;

    // The installed font families, and the printer's current font.
    int FontCount() const;
    std::string Fonts(int index) const;   // "" outside 0 .. FontCount() - 1
    std::string FontName;
    float FontSize = 12;
    bool FontBold = false;
    bool FontItalic = false;

    // The file the next document is written to (PDF).
    void SetOutputFile(const std::string& path) { outputFile_ = path; }
    const std::string& OutputFile() const { return outputFile_; }

    // The painter of the open document, in device pixels from the paper's top-left corner;
    // the first call begins the document with the current paper and orientation. nullptr when
    // the document cannot be begun (no output file, or the file cannot be written).
    QPainter* Painter();
    bool DocumentOpen() const;
    // Ends the document: the page is written to the output file. False when none was open.
    bool EndDoc();
    // Aborts the document: nothing of it is left in the output file.
    void KillDoc();

    // The refusals of a printer that does not take every setting (tests and probes).
    std::set<int> RefusedPaperSizes;
    std::set<int> RefusedQualities;
    bool RefuseUserSize = false;
    bool RefuseOrientation = false;
    // Puts every setting back to the printer's defaults (A4 portrait, quality -4, no refusals).
    void Reset();

    // Counters of what became of documents (tests).
    int DocumentsEnded = 0;
    int DocumentsAborted = 0;

private:
    int orientation_ = vbPRORPortrait;
    int paperSize_ = 9;
    int userWidth_ = 12096;    // 210 mm
    int userHeight_ = 17107;   // 297 mm
    int quality_ = -4;
    std::string outputFile_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

// The paper of a Windows paper number 1 to 41 in twips, portrait (width, length); false for a
// number that names no paper.
bool PaperTwips(int paperNumber, int& width, int& height);

// The program's printer.
PrinterObject& Printer();
