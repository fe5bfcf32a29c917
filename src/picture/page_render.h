#pragma once
// The page render: one slot's course as it stands on a printed page, drawn in this order: the
// parts tier by tier at the page scale inside the margins, white masks over the margins (each
// one pixel short of its margin line), the bitmap or clipboard output, the header, the footer
// and, on screen, the margin guides. So a saved or copied page holds neither header, footer nor
// guides. The page is the slot's own: its paper, user size and orientation by the printer's
// paper rules, whatever a dialog last set on the printer.
#include <string>

#include "document/course_document.h"
#include "sheet/sheets.h"
#include "picture/header_footer_template.h"
#include "platform/gdi.h"

class PictureBox;
class PrintTarget;

// A surface the page is drawn on, in twips from its top-left corner (the parts themselves go to
// Parts() in its pixels): the page picture on screen, or the printer's page.
class PageTarget {
public:
    virtual ~PageTarget();
    virtual PrintTarget& Parts() = 0;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    virtual double WidthTwips() const = 0;
    virtual double HeightTwips() const = 0;
    // Clears to white.
    virtual void Clear() = 0;
    virtual void FilledBox(double x1, double y1, double x2, double y2, Color color) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
    // The font texts are drawn in; a family the target does not have falls back to its substitute.
    virtual TemplateFont Font() const = 0;
    virtual void SetFont(const TemplateFont& font) = 0;
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
    // The text with its top-left corner at (x, y), transparently over what lies beneath.
    virtual void Text(double x, double y, const std::string& text, Color color) = 0;
};

// The page picture's target: a picture box, drawn in twips with the screen's twips per pixel.
class PicturePageTarget : public PageTarget {
public:
    explicit PicturePageTarget(PictureBox& picture);
    ~PicturePageTarget() override;
    PrintTarget& Parts() override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    double WidthTwips() const override;
    double HeightTwips() const override;
    void Clear() override;
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    TemplateFont Font() const override;
    void SetFont(const TemplateFont& font) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void Text(double x, double y, const std::string& text, Color color) override;
    PictureBox& Picture() { return picture_; }

private:
    PictureBox& picture_;
    std::unique_ptr<PrintTarget> parts_;
};

class PrinterPageSurface;

// The printer's page as a page target: the open document of the printer object.
class PrinterPageTarget : public PageTarget {
public:
    explicit PrinterPageTarget(PrinterPageSurface& surface) : surface_(surface) {}
    PrintTarget& Parts() override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    double WidthTwips() const override;
    double HeightTwips() const override;
    void Clear() override {}
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    TemplateFont Font() const override;
    void SetFont(const TemplateFont& font) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void Text(double x, double y, const std::string& text, Color color) override;

private:
    PrinterPageSurface& surface_;
};

// Header and footer texts are black on the white page, whatever the desktop's theme.
inline constexpr Color kPageTextColor = 0x000000;
inline constexpr Color kPageMaskColor = 0xFFFFFF;
inline constexpr Color kPageGuideColor = 0x800000;

// The page of a slot in twips as it lies in its orientation: the paper's size by its number
// (A4 for a number that names no paper), or the user size at 57.6 twips per millimetre.
void SlotPageTwips(const Sheet& slot, int& width, int& height);

// Where the course's top-left corner lies on the page, in page centimetres, for position 0
// (left or top), 1 (centred) or 2 (right or bottom) of a course extent at page scale s.
double PageOrigin(int position, double blankNear, double blankFar, double pageMillimetres, double extent, double s);

// The page picture is given at most this many pixels (512 MiB at 4 bytes a pixel). The largest
// page the readers and the page setup let through, kPaperMaxMillimetres square, needs some 83
// million at the largest zoom on a screen of 15 twips a pixel; the largest paper of the list (E
// size) 57 million. Beyond it (the same page on a much denser screen) the page is not drawn.
inline constexpr double kPagePictureMaxPixels = 134217728.0;
static_assert(kPaperMaxMillimetres * 57.6 * kPageScaleMax / 15 * (kPaperMaxMillimetres * 57.6 * kPageScaleMax / 15) <
              kPagePictureMaxPixels);
inline constexpr const char* kPageTooLargeText =
    "ﾍﾟｰｼﾞが大きすぎるため､ 画像を表示できません｡\r表示拡縮を小さくするか､ 用紙ｻｲｽﾞを小さくしてください｡";

// Sizes the page picture to slot 10's page times PreviewZoom. A page beyond kPagePictureMaxPixels
// or kPictureMaxSide a side, or one whose pixels cannot be had, leaves the page picture a single
// pixel and marks the page too large (PictureWindowState::PageTooLarge), which the user is told
// when it becomes so; the page is then not drawn until it fits again.
void PaperViewSize();

// Draws the page of slot on the picture box (nothing on the page picture while its page is too
// large: an output then fails with kPageTooLargeText). screenFlag 1 for the screen (cleared, zoomed,
// colours by the "Color1" key, header and footer while their keys are pressed, guides while the
// margin boxes are shown), 0 for the printer's rules. output 1 saves the picture as a bitmap at
// path, 2 copies it to the clipboard, both before the header. False when the output failed (the
// page is drawn whole all the same); the caller tells the user.
bool PagePictureDraw(PictureBox& target, int screenFlag, int output, const std::string& path, int slot);
// The same on any page target (the printer's page has no output).
bool PagePictureDraw(PageTarget& target, int screenFlag, int output, const std::string& path, int slot);
// True when the page picture shows the page as a screen drawing of slot 10 would draw it now:
// it was drawn so, nothing it is drawn from changed since, and nothing else drew on it.
bool PagePictureShowsPage();
// Draws the page picture of slot 10 on screen (as PagePictureDraw(PagePicture(), 1, 0, "",
// kPageSlot)) unless it already shows that page; the picture window's layout steps draw
// through it. True when it drew.
bool PagePictureRefresh();
// The reason the last output failed ("" when it did not).
const std::string& PageOutputError();

// Draws one header or footer template at its place ("H_Left" ... "F_Right") of target, with a
// box of boxColor behind the centre and right places, for slot at scale (the zoom). Every call
// starts from the target's own font and gives it back, so nothing compounds between renders.
void HeaderFooterDraw(const std::string& tmpl, const std::string& place, PageTarget& target, Color boxColor,
                      int slot, float scale);
// The printer variant for the active sheet, which nothing reaches: the sheet's print scale and
// paper, the header's top edge on the header line, the footer's lower edge on the footer line;
// the printer's paper number is put back afterwards.
void HeaderFooterPrint(const std::string& tmpl, const std::string& place, PageTarget& printerPage);
