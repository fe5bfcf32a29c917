#include "picture/page_render.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>

#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/date_time.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/picture_export.h"
#include "platform/print_target_qt.h"
#include "platform/printer.h"
#include "platform/printer_page.h"
#include "platform/screen.h"
#include "print/part_print.h"

namespace {

constexpr double kTwipsPerMillimetre = 57.6;

std::string g_outputError;

Sheet& Slot(int n) { return Sheets[static_cast<size_t>(n)]; }

// The tier digit of a record (character 5), 0 when it holds no digit.
int TierOf(const std::string& record) {
    if (record.size() < 5 || record[4] < '0' || record[4] > '9') return 0;
    return record[4] - '0';
}

// The number of records of the chain (at most records 0 to 1000).
int ChainCount(const Sheet& s) { return ChainLength(s.CourseParts); }

// The font of a surface with the four font fields of a picture box, and back.
template <typename Surface>
TemplateFont FontOf(const Surface& s) {
    return {s.FontName, s.FontSize, s.FontBold, s.FontItalic};
}
template <typename Surface>
void FontSet(Surface& s, const TemplateFont& font) {
    s.FontName = font.name;
    s.FontSize = font.size;
    s.FontBold = font.bold;
    s.FontItalic = font.italic;
}

bool Pressed(const char* key) { return PictureWindow().tlbPaint.Buttons(key).Value != 0; }

struct Band {
    int number;
    const std::string* templates[3];
    const char* places[3];
    const char* band;
};

void BandDraw(const Band& b, PageTarget& target, int slot, float m) {
    if (b.number == 0) return;
    static const char* const kPresetPlaces[3] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        const std::string tmpl = b.number == 1 ? *b.templates[i] : HeaderFooterPreset(b.number, kPresetPlaces[i], b.band);
        HeaderFooterDraw(tmpl, b.places[i], target, kPageMaskColor, slot, m);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The page picture's target

PageTarget::~PageTarget() = default;

PicturePageTarget::PicturePageTarget(PictureBox& picture)
    : picture_(picture), parts_(std::make_unique<PicturePrintTarget>(picture)) {}
PicturePageTarget::~PicturePageTarget() = default;

PrintTarget& PicturePageTarget::Parts() { return *parts_; }
double PicturePageTarget::TwipsPerPixelX() const { return ScreenTwipsX; }
double PicturePageTarget::TwipsPerPixelY() const { return ScreenTwipsY; }

namespace {
// A measure of the picture in its own twips, the unit its drawing methods take, whatever its
// scale mode.
template <typename Measure>
double InTwips(const PictureBox& picture, Measure measure) {
    auto& p = const_cast<PictureBox&>(picture);
    const int kept = p.ScaleMode;
    p.ScaleMode = vbTwips;
    const double value = measure(p);
    p.ScaleMode = kept;
    return value;
}
}  // namespace

double PicturePageTarget::WidthTwips() const {
    return InTwips(picture_, [](PictureBox& p) { return p.ScaleWidth(); });
}
double PicturePageTarget::HeightTwips() const {
    return InTwips(picture_, [](PictureBox& p) { return p.ScaleHeight(); });
}
void PicturePageTarget::Clear() {
    // The page's ground is white; a picture already on white is cleared once, not twice.
    constexpr Color kWhite = 0xFFFFFF;
    if (picture_.BackColor() != kWhite) picture_.SetBackColor(kWhite);
    picture_.Cls();
}

void PicturePageTarget::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    InTwips(picture_, [&](PictureBox& p) {
        p.Line(float(x1), float(y1), float(x2), float(y2), color, true, true);
        return 0.0;
    });
}

void PicturePageTarget::Line(double x1, double y1, double x2, double y2, Color color) {
    InTwips(picture_, [&](PictureBox& p) {
        p.Line(float(x1), float(y1), float(x2), float(y2), color);
        return 0.0;
    });
}

TemplateFont PicturePageTarget::Font() const { return FontOf(picture_); }
void PicturePageTarget::SetFont(const TemplateFont& font) { FontSet(picture_, font); }

double PicturePageTarget::TextWidth(const std::string& text) const {
    return InTwips(picture_, [&text](PictureBox& p) { return p.TextWidth(text); });
}
double PicturePageTarget::TextHeight(const std::string& text) const {
    return InTwips(picture_, [&text](PictureBox& p) { return p.TextHeight(text); });
}

void PicturePageTarget::Text(double x, double y, const std::string& text, Color color) {
    InTwips(picture_, [&](PictureBox& p) {
        const Color kept = p.ForeColor;
        p.ForeColor = color;
        p.CurrentX = float(x);
        p.CurrentY = float(y);
        p.Print(text);
        p.ForeColor = kept;
        return 0.0;
    });
}

// ---------------------------------------------------------------------------------------------
// The printer's page

PrintTarget& PrinterPageTarget::Parts() { return surface_.Parts(); }
double PrinterPageTarget::TwipsPerPixelX() const { return surface_.TwipsPerPixelX(); }
double PrinterPageTarget::TwipsPerPixelY() const { return surface_.TwipsPerPixelY(); }
double PrinterPageTarget::WidthTwips() const { return surface_.WidthTwips(); }
double PrinterPageTarget::HeightTwips() const { return surface_.HeightTwips(); }
void PrinterPageTarget::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    surface_.FilledBox(x1, y1, x2, y2, color);
}
void PrinterPageTarget::Line(double x1, double y1, double x2, double y2, Color color) {
    surface_.Line(x1, y1, x2, y2, color);
}
TemplateFont PrinterPageTarget::Font() const { return FontOf(surface_); }
void PrinterPageTarget::SetFont(const TemplateFont& font) { FontSet(surface_, font); }
double PrinterPageTarget::TextWidth(const std::string& text) const { return surface_.TextWidth(text); }
double PrinterPageTarget::TextHeight(const std::string& text) const { return surface_.TextHeight(text); }
void PrinterPageTarget::Text(double x, double y, const std::string& text, Color color) {
    surface_.Text(x, y, text, color);
}

// ---------------------------------------------------------------------------------------------
// Page geometry

void SlotPageTwips(const Sheet& slot, int& width, int& height) {
    if (slot.PaperSize == vbPRPSUser) {
        width = CLng(slot.PaperWidth * kTwipsPerMillimetre);
        height = CLng(slot.PaperHeight * kTwipsPerMillimetre);
    } else if (!PaperTwips(slot.PaperSize, width, height)) {
        PaperTwips(9, width, height);
    }
    if (slot.PrinterOrientation == vbPRORLandscape) std::swap(width, height);
}

double PageOrigin(int position, double blankNear, double blankFar, double pageMillimetres, double extent, double s) {
    const float printable = static_cast<float>((pageMillimetres - blankNear - blankFar) / 10);
    switch (position) {
    case 1: return blankNear / 10 + (printable - extent * s) / 2;
    case 2: return blankNear / 10 + printable - extent * s;
    default: return blankNear / 10;
    }
}

void PaperViewSize() {
    int w = 0, h = 0;
    SlotPageTwips(Slot(kPageSlot), w, h);
    const double zoom = PreviewZoom > 0 ? PreviewZoom : 1;
    const double px = std::max(1.0, std::round(w * zoom / std::max(1, ScreenTwipsX)));
    const double py = std::max(1.0, std::round(h * zoom / std::max(1, ScreenTwipsY)));
    PictureBox& picture = PagePicture();
    PictureWindowState& state = PictureWindow();
    const bool fits = px <= kPictureMaxSide && py <= kPictureMaxSide && px * py <= kPagePictureMaxPixels;
    if (fits && picture.Resize(static_cast<int>(px), static_cast<int>(py))) {
        state.PageTooLarge = false;
        return;
    }
    // Nothing is drawn on a page that cannot be had: its memory goes back at once.
    picture.Resize(1, 1);
    picture.Cls();
    if (state.PageTooLarge) return;
    state.PageTooLarge = true;
    MsgBox(kPageTooLargeText, MsgButtons::OK, MsgIcon::Exclamation);
}

// ---------------------------------------------------------------------------------------------
// What the page picture shows

namespace {

template <typename T>
void Put(std::string& out, const T& value) {
    // Bytes stand for the value only where the value is its bytes (no text or pointer inside).
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
void PutText(std::string& out, const std::string& text) {
    Put(out, text.size());
    out += text;
}
void PutFont(std::string& out, const TemplateFont& font) {
    PutText(out, font.name);
    Put(out, font.size);
    Put(out, font.bold);
    Put(out, font.italic);
}

// Everything a screen drawing of slot on picture is drawn from, as one text: the slot's course
// and page settings, the window's zoom, print scale, keys and margin boxes, the screen's twips,
// the part sizes and colours, the picture's size and font, the default band fonts and, while a
// band can show, the date and time its field codes give.
std::string ScreenPageFrom(const PictureBox& picture, int slot) {
    const Sheet& s = Slot(slot);
    std::string out;
    out.reserve(24 * kMaxParts + 1024);
    const int count = ChainCount(s);
    Put(out, count);
    for (int i = 0; i < count; ++i) PutText(out, s.CourseParts[static_cast<size_t>(i)]);
    for (float v : {s.CourseScale, s.CourseWidth, s.CourseHeight, s.BlankTop, s.BlankUnder, s.BlankLeft, s.BlankRight,
                    s.BlankHeader, s.BlankFooter, PrintScale, PreviewZoom})
        Put(out, v);
    for (int v : {s.PrintOutHPosition, s.PrintOutVPosition, s.HeaderNumber, s.FooterNumber, s.PaperSize, s.PaperWidth,
                  s.PaperHeight, s.PrinterOrientation, ScreenTwipsX, ScreenTwipsY, picture.PixelWidth(),
                  picture.PixelHeight()})
        Put(out, v);
    for (const std::string* t : {&s.HeaderLeft, &s.HeaderCenter, &s.HeaderRight, &s.FooterLeft, &s.FooterCenter,
                                 &s.FooterRight, &s.CourseTitle, &s.CourseMaker})
        PutText(out, *t);
    const bool header = Pressed("Header"), footer = Pressed("Footer");
    for (bool v : {Pressed("Color1"), header, footer, PictureWindow().MarginBoxesVisible}) Put(out, v);
    Put(out, PartsSize);
    Put(out, PartsColor);
    Put(out, picture.ForeColor);
    PutFont(out, FontOf(picture));
    PutFont(out, BandDefaultFont("H"));
    PutFont(out, BandDefaultFont("F"));
    if ((header && s.HeaderNumber != 0) || (footer && s.FooterNumber != 0)) {
        const double now = ClockNow();
        PutText(out, LongDateText(now));
        PutText(out, LongTimeText(now));
    }
    return out;
}

// The last screen drawing of slot 10 on the page picture: what it was drawn from, and the
// picture's count of changes right after it.
struct PageShown {
    bool drawn = false;
    std::string from;
    uint64_t changes = 0;
};
PageShown& Shown() {
    static PageShown shown;
    return shown;
}

}  // namespace

bool PagePictureShowsPage() {
    const PageShown& shown = Shown();
    PictureBox& page = PagePicture();
    return shown.drawn && shown.changes == page.ChangeCount() && shown.from == ScreenPageFrom(page, kPageSlot);
}

bool PagePictureRefresh() {
    if (PagePictureShowsPage()) return false;
    PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The render

const std::string& PageOutputError() { return g_outputError; }

bool PagePictureDraw(PictureBox& target, int screenFlag, int output, const std::string& path, int slot) {
    if (&target == &PagePicture() && PictureWindow().PageTooLarge) {
        g_outputError = output == 1 || output == 2 ? kPageTooLargeText : "";
        return g_outputError.empty();
    }
    // A drawing of the page the window shows is kept in mind with what it was drawn from (read
    // before the drawing: what changes while it lets events run is not in it).
    const bool shownPage = &target == &PagePicture() && screenFlag != 0 && slot == kPageSlot;
    std::string from;
    if (shownPage) {
        Shown().drawn = false;
        from = ScreenPageFrom(target, slot);
    }
    PicturePageTarget page(target);
    const bool ok = PagePictureDraw(page, screenFlag, output, path, slot);
    if (shownPage) Shown() = {true, std::move(from), target.ChangeCount()};
    return ok;
}

bool PagePictureDraw(PageTarget& target, int screenFlag, int output, const std::string& path, int slot) {
    g_outputError.clear();
    if (slot < 0 || slot >= kSheetSlots) return true;
    Hourglass busy;
    LetPendingEventsRun();
    const Sheet& sheet = Slot(slot);
    const bool screen = screenFlag != 0;
    // The page picture's view repaints once, for the whole page, before the events run again.
    auto* onPicture = dynamic_cast<PicturePageTarget*>(&target);
    std::optional<PictureBox::ChangesHeld> held;
    if (onPicture) held.emplace(onPicture->Picture());

    double s = double(PrintScale) * sheet.CourseScale;
    int pageW = 0, pageH = 0;
    SlotPageTwips(sheet, pageW, pageH);
    const double pw = pageW / kTwipsPerMillimetre, ph = pageH / kTwipsPerMillimetre;
    double x0 = PageOrigin(sheet.PrintOutHPosition, sheet.BlankLeft, sheet.BlankRight, pw, sheet.CourseWidth, s);
    double y0 = PageOrigin(sheet.PrintOutVPosition, sheet.BlankTop, sheet.BlankUnder, ph, sheet.CourseHeight, s);

    int colorSet = 1;
    const double z = screen ? PreviewZoom : 1;
    if (screen) {
        colorSet = Pressed("Color1") ? 0 : 1;
        target.Clear();
        s *= z;
        x0 *= z;
        y0 *= z;
    }

    // Every tier-0 part before any tier-1 part; within a tier the chain order puts one on top.
    const int count = ChainCount(sheet);
    int highest = 0;
    for (int i = 0; i < count; ++i) highest = std::max(highest, TierOf(sheet.CourseParts[static_cast<size_t>(i)]));
    {
        // On the page picture the column fills of the parts are written row by row.
        std::optional<PictureBox::ColumnsGathered> gathered;
        if (onPicture) gathered.emplace(onPicture->Picture());
        for (int t = 0; t <= highest; ++t) {
            for (int i = 0; i < count; ++i) {
                const std::string& record = sheet.CourseParts[static_cast<size_t>(i)];
                if (TierOf(record) != t) continue;
                PartPrintDraw(target.Parts(), screenFlag, record, float(x0), float(y0), float(s), colorSet);
            }
        }
    }

    // The masks stop one pixel short of their margin lines, so a part crossing a margin keeps
    // its pixels on the line itself.
    const double m = z;
    const double T = sheet.BlankTop * kTwipsPerMillimetre * m, U = sheet.BlankUnder * kTwipsPerMillimetre * m;
    const double L = sheet.BlankLeft * kTwipsPerMillimetre * m, R = sheet.BlankRight * kTwipsPerMillimetre * m;
    const double W = target.WidthTwips(), H = target.HeightTwips();
    const double px = screen ? ScreenTwipsX : PrinterTwipsX, py = screen ? ScreenTwipsY : PrinterTwipsY;
    target.FilledBox(0, 0, W, T - py, kPageMaskColor);
    target.FilledBox(0, 0, L - px, H, kPageMaskColor);
    target.FilledBox(0, H - U + py, W, H, kPageMaskColor);
    target.FilledBox(W - R + px, 0, W, H, kPageMaskColor);

    bool outputOk = true;
    if (output == 1 || output == 2) {
        // The picture window's page picture, as it stands now: parts and masks only.
        PictureBox& source = onPicture ? onPicture->Picture() : PagePicture();
        if (output == 1) {
            const TextFileResult saved = PictureBitmapSave(source, path);
            if (!saved.ok) {
                outputOk = false;
                g_outputError = saved.error;
            }
        } else if (!PictureClipboardSet(source)) {
            outputOk = false;
            g_outputError = "ｸﾘｯﾌﾟﾎﾞｰﾄﾞが使えません｡";
        }
    }

    const float mf = static_cast<float>(m);
    if (!screen || Pressed("Header")) {
        BandDraw({sheet.HeaderNumber, {&sheet.HeaderLeft, &sheet.HeaderCenter, &sheet.HeaderRight},
                  {"H_Left", "H_Center", "H_Right"}, "H"},
                 target, slot, mf);
    }
    if (!screen || Pressed("Footer")) {
        BandDraw({sheet.FooterNumber, {&sheet.FooterLeft, &sheet.FooterCenter, &sheet.FooterRight},
                  {"F_Left", "F_Center", "F_Right"}, "F"},
                 target, slot, mf);
    }

    if (screen && PictureWindow().MarginBoxesVisible) {
        target.Line(L, 0, L, H, kPageGuideColor);
        target.Line(W - R, 0, W - R, H, kPageGuideColor);
        target.Line(0, T, W, T, kPageGuideColor);
        target.Line(0, H - U, W, H - U, kPageGuideColor);
    }
    held.reset();
    LetPendingEventsRun();
    return outputOk;
}

// ---------------------------------------------------------------------------------------------
// Header and footer

namespace {

struct TextPlace {
    double x;
    double y;
    bool boxed;
};

// The place of a text of width tw and height th, or false for a place name that is none of the
// six. headerTop / footerBottom choose the printer variant's lines.
bool PlaceOf(const std::string& place, double tw, double th, double W, double H, double L, double R, double HD,
             double FD, bool printerLines, TextPlace& out) {
    const double headerY = printerLines ? HD : HD - th;
    const double footerY = printerLines ? H - FD - th : H - FD;
    const double centreX = L + (W - L - R - tw) / 2;
    const double rightX = W - R - tw;
    if (place == "H_Left") out = {L, headerY, false};
    else if (place == "H_Center") out = {centreX, headerY, true};
    else if (place == "H_Right") out = {rightX, headerY, true};
    else if (place == "F_Left") out = {L, footerY, false};
    else if (place == "F_Center") out = {centreX, footerY, true};
    else if (place == "F_Right") out = {rightX, footerY, true};
    else return false;
    if (out.boxed) {
        // Whole twips, kept in 32 bits: a tall page at a high zoom is far beyond 16 bits.
        out.x = CLng(out.x);
        out.y = CLng(out.y);
    }
    return true;
}

struct FontKeeper {
    PageTarget& target;
    TemplateFont kept;
    explicit FontKeeper(PageTarget& t) : target(t), kept(t.Font()) {}
    ~FontKeeper() { target.SetFont(kept); }
};

void TemplateDraw(const std::string& tmpl, const std::string& place, PageTarget& target, Color boxColor,
                  const Sheet& sheet, const std::string& course, float scale, double W, double H, bool printerLines) {
    if (tmpl.empty()) return;
    FontKeeper keeper(target);
    TemplateFont font = target.Font();
    const double now = ClockNow();
    const std::string text =
        TemplateShownText(tmpl, font, {LongDateText(now), LongTimeText(now), course, sheet.CourseMaker});
    const float scaled = font.size * scale;
    if (scaled > 0 && scaled <= kTemplateMaxFontSize) font.size = scaled;
    target.SetFont(font);
    const double tw = target.TextWidth(text), th = target.TextHeight(text);
    const double L = sheet.BlankLeft * kTwipsPerMillimetre * scale, R = sheet.BlankRight * kTwipsPerMillimetre * scale;
    const double HD = sheet.BlankHeader * kTwipsPerMillimetre * scale;
    const double FD = sheet.BlankFooter * kTwipsPerMillimetre * scale;
    TextPlace at{};
    if (!PlaceOf(place, tw, th, W, H, L, R, HD, FD, printerLines, at)) return;
    if (at.boxed) target.FilledBox(at.x, at.y, at.x + tw, at.y + th, boxColor);
    target.Text(at.x, at.y, text, kPageTextColor);
}

}  // namespace

void HeaderFooterDraw(const std::string& tmpl, const std::string& place, PageTarget& target, Color boxColor,
                      int slot, float scale) {
    if (slot < 0 || slot >= kSheetSlots) return;
    const Sheet& sheet = Slot(slot);
    TemplateDraw(tmpl, place, target, boxColor, sheet, sheet.CourseTitle, scale, target.WidthTwips(),
                 target.HeightTwips(), false);
}

void HeaderFooterPrint(const std::string& tmpl, const std::string& place, PageTarget& printerPage) {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return;
    const Sheet& sheet = Slot(SheetNo);
    PrinterObject& printer = Printer();
    const int keptPaper = printer.PaperSize();
    if (sheet.PaperSize == vbPRPSUser) {
        printer.SetWidth(CLng(sheet.PaperWidth * kTwipsPerMillimetre));
        printer.SetHeight(CLng(sheet.PaperHeight * kTwipsPerMillimetre));
    } else {
        printer.SetPaperSize(sheet.PaperSize);
    }
    int w = 0, h = 0;
    SlotPageTwips(sheet, w, h);
    TemplateDraw(tmpl, place, printerPage, kPageMaskColor, sheet, PictureCaptionName(sheet.Caption),
                 sheet.PrintOutScale, w, h, true);
    printer.SetPaperSize(keptPaper);
}
