/*
 * Keeps a page's settings in twips and writes what is drawn through a QPainter to a PDF file. The
 * setters return false and keep the old value when a request is out of range or marked as refused.
 * The first Painter() call opens a document with the settings of that moment and later calls
 * return the same painter, so a changed paper or orientation counts from the next document. EndDoc
 * finishes the file; KillDoc closes it and removes it.
 */
#include "platform/printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <cmath>

// Integer division: a resolution that does not divide 1440 loses the fraction. TwipsPerPixelX and
// TwipsPerPixelY work from the constants, so assigning to these variables does not change what
// they return.
int PrinterTwipsX = 1440 / kPrinterDotsPerInch;
int PrinterTwipsY = 1440 / kPrinterDotsPerInch;

namespace {

constexpr int kTwipsPerInch = 1440;

// Inches per unit of a paper's own definition, so a size is converted once from what the paper
// is defined in (A4 in millimetres, Letter in inches) and rounds to the same twips everywhere.
double InchesPerUnit(QPageSize::Unit unit) {
    switch (unit) {
    case QPageSize::Millimeter: return 1.0 / 25.4;
    case QPageSize::Point: return 1.0 / 72.0;
    case QPageSize::Inch: return 1.0;
    case QPageSize::Pica: return 1.0 / 6.0;
    case QPageSize::Didot: return 0.375 / 25.4;     // 1 didot = 0.375 mm
    case QPageSize::Cicero: return 4.5 / 25.4;      // 12 didot
    }
    return 1.0 / 25.4;
}

// The paper of a Windows paper number. Qt knows every number from 1 to 41 but the folio (14,
// 8.5 x 13 inches), which is given here by its size.
QPageSize PaperPage(int paperNumber) {
    // A default QPageSize is not valid, and that is how PaperTwips, and SetPaperSize through it,
    // come to refuse the number.
    if (paperNumber < 1 || paperNumber > 41) return QPageSize();
    if (paperNumber == 14) return QPageSize(QSizeF(8.5, 13), QPageSize::Inch, QStringLiteral("Folio"), QPageSize::ExactMatch);
    return QPageSize(QPageSize::id(paperNumber));
}

QStringList FontFamilies() { return QFontDatabase::families(); }

QString DefaultFontFamily() {
    const QString gothic = QStringLiteral("IPAGothic");
    // The fallback is returned without asking whether it is installed.
    return QFontDatabase::hasFamily(gothic) ? gothic : QStringLiteral("IPAPGothic");
}

}  // namespace

// Gives the portrait size of a paper. For A4 (number 9), 210 mm / 25.4 * 1440 = 11905.5 rounds to
// 11906, and 297 mm gives 16838. An unknown number returns false and leaves width and height
// untouched.
bool PaperTwips(int paperNumber, int& width, int& height) {
    const QPageSize page = PaperPage(paperNumber);
    if (!page.isValid()) return false;
    const QSizeF size = page.definitionSize();
    const double inches = InchesPerUnit(page.definitionUnits());
    width = int(std::lround(size.width() * inches * kTwipsPerInch));
    height = int(std::lround(size.height() * inches * kTwipsPerInch));
    return width > 0 && height > 0;
}

PrinterObject::PrinterObject() {
    FontName = DefaultFontFamily().toStdString();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The process id in the name keeps two running copies of the program from writing to the same
    // file.
    outputFile_ = QDir(dir).filePath(QStringLiteral("korvantd-printer-%1.pdf").arg(QCoreApplication::applicationPid()))
                      .toStdString();
}

// A document still open is thrown away with its file; one already finished by EndDoc stays,
// because KillDoc does nothing without a painter.
PrinterObject::~PrinterObject() { KillDoc(); }

void PrinterObject::Reset() {
    // An open document is dropped first, while its file name is at hand; the counters are cleared
    // last, so this abort is not counted.
    KillDoc();
    orientation_ = vbPRORPortrait;
    paperSize_ = 9;
    userWidth_ = 12096;
    userHeight_ = 17107;
    quality_ = -4;
    ScaleMode = 1;
    RefusedPaperSizes.clear();
    RefusedQualities.clear();
    RefuseUserSize = false;
    RefuseOrientation = false;
    FontName = DefaultFontFamily().toStdString();
    FontSize = 12;
    FontBold = false;
    FontItalic = false;
    DocumentsEnded = 0;
    DocumentsAborted = 0;
}

bool PrinterObject::SetOrientation(int orientation) {
    if (RefuseOrientation || (orientation != vbPRORPortrait && orientation != vbPRORLandscape)) return false;
    orientation_ = orientation;
    return true;
}

bool PrinterObject::SetPaperSize(int paperNumber) {
    // The refusal list is looked at before anything else, so it can also refuse the user size.
    if (RefusedPaperSizes.count(paperNumber)) return false;
    if (paperNumber == vbPRPSUser) {
        if (RefuseUserSize) return false;
        paperSize_ = paperNumber;
        return true;
    }
    int w = 0, h = 0;
    // Only the check matters here, the sizes are discarded. It ensures that paperSize_ is either
    // the user size or a number PaperTwips can resolve, which Width, Height and Painter rely on
    // without testing.
    if (!PaperTwips(paperNumber, w, h)) return false;
    paperSize_ = paperNumber;
    return true;
}

int PrinterObject::Width() const {
    int w = userWidth_, h = userHeight_;
    if (paperSize_ != vbPRPSUser) PaperTwips(paperSize_, w, h);
    // Sizes are kept as the paper stands in portrait, and landscape swaps them on reading: A4 then
    // reports a width of 16838 and a height of 11906.
    return orientation_ == vbPRORLandscape ? h : w;
}

int PrinterObject::Height() const {
    int w = userWidth_, h = userHeight_;
    if (paperSize_ != vbPRPSUser) PaperTwips(paperSize_, w, h);
    return orientation_ == vbPRORLandscape ? w : h;
}

bool PrinterObject::SetWidth(int twips) {
    if (RefuseUserSize || RefusedPaperSizes.count(vbPRPSUser) || twips < 1) return false;
    userWidth_ = twips;
    // Setting one side turns the paper into the user size, so the other side comes from the stored
    // user value and not from the paper before. After Reset, SetWidth(10000) leaves a page of
    // 10000 x 17107, not one of A4's height.
    paperSize_ = vbPRPSUser;
    return true;
}

bool PrinterObject::SetHeight(int twips) {
    if (RefuseUserSize || RefusedPaperSizes.count(vbPRPSUser) || twips < 1) return false;
    userHeight_ = twips;
    paperSize_ = vbPRPSUser;
    return true;
}

bool PrinterObject::SetPrintQuality(int quality) {
    // Only the four negative levels from -4 to -1 are taken; a positive number, such as a
    // resolution, is refused.
    if (quality < -4 || quality > -1 || RefusedQualities.count(quality)) return false;
    quality_ = quality;
    return true;
}

int PrinterObject::TwipsPerPixelX() const { return kTwipsPerInch / kPrinterDotsPerInch; }
int PrinterObject::TwipsPerPixelY() const { return kTwipsPerInch / kPrinterDotsPerInch; }

int PrinterObject::FontCount() const { return int(FontFamilies().size()); }

std::string PrinterObject::Fonts(int index) const {
    // The list is fetched anew on each call, so an index from an earlier FontCount may have gone
    // out of range; it then gives an empty string.
    const QStringList families = FontFamilies();
    if (index < 0 || index >= families.size()) return {};
    return families.at(index).toStdString();
}

QPainter* PrinterObject::Painter() {
    if (painter_) return painter_.get();
    if (outputFile_.empty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(outputFile_));
    printer->setResolution(kPrinterDotsPerInch);
    printer->setFullPage(true);
    // The paper as it stands in portrait; the orientation turns it.
    int w = userWidth_, h = userHeight_;
    if (paperSize_ != vbPRPSUser) PaperTwips(paperSize_, w, h);
    const QPageSize page = paperSize_ == vbPRPSUser
                               ? QPageSize(QSizeF(double(w) / kTwipsPerInch, double(h) / kTwipsPerInch), QPageSize::Inch,
                                           QString(), QPageSize::ExactMatch)
                               : PaperPage(paperSize_);
    const QPageLayout layout(page, orientation_ == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0));
    printer->setPageLayout(layout);
    auto painter = std::make_unique<QPainter>();
    // The members are set only after begin succeeds. On failure both local objects go,
    // DocumentOpen stays false, and the next call tries again from the start.
    if (!painter->begin(printer.get())) return nullptr;
    printer_ = std::move(printer);
    painter_ = std::move(painter);
    return painter_.get();
}

bool PrinterObject::DocumentOpen() const { return painter_ != nullptr; }

bool PrinterObject::EndDoc() {
    if (!painter_) return false;
    // The painter must end before its printer is destroyed, since it draws on that device; ending
    // it also completes the PDF.
    painter_->end();
    painter_.reset();
    printer_.reset();
    ++DocumentsEnded;
    return true;
}

void PrinterObject::KillDoc() {
    if (!painter_) return;
    // The PDF engine cannot take a page back: the painter is closed and the file it wrote goes.
    printer_->abort();
    if (painter_->isActive()) painter_->end();
    painter_.reset();
    printer_.reset();
    QFile::remove(QString::fromStdString(outputFile_));
    ++DocumentsAborted;
}

PrinterObject& Printer() {
    // Built on the first call, and its constructor asks the font database, so the Qt application
    // object must exist by then.
    static PrinterObject printer;
    return printer;
}
