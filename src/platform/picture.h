#pragma once
// A picture box: a retained image with the drawing methods the program's Parts use. The image
// always keeps what was drawn (with AutoRedraw on or off), so nothing vanishes when a window is
// covered; a PictureView widget shows it. Coordinates are in the picture's ScaleMode: twips
// (converted with the screen's twips per pixel) or pixels.
#include <QFont>
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "platform/gdi.h"

inline constexpr int vbTwips = 1;
inline constexpr int vbPixels = 3;
inline constexpr int vbFSSolid = 0;
inline constexpr int vbFSTransparent = 1;
// The largest side of a picture, in pixels: a larger size asked for is held to it.
inline constexpr int kPictureMaxSide = 32767;

class PictureBox {
public:
    PictureBox(int widthPixels = 1, int heightPixels = 1);
    ~PictureBox();
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    // Size in pixels; resizing keeps the pixels that still fit and fills the rest with BackColor.
    // False when the pixels of the new size cannot be had: the picture stays as it was.
    bool Resize(int widthPixels, int heightPixels);
    int PixelWidth() const;
    int PixelHeight() const;
    // Size in the current ScaleMode (ScaleWidth / ScaleHeight).
    float ScaleWidth() const;
    float ScaleHeight() const;

    int ScaleMode = vbPixels;
    bool AutoRedraw = true;
    Color ForeColor = 0;
    int FillStyle = vbFSTransparent;
    Color FillColor = 0;
    int DrawWidth = 1;
    float CurrentX = 0;
    float CurrentY = 0;
    bool Visible = true;
    bool Enabled = true;

    Color BackColor() const { return backColor_; }
    // Setting the background clears the whole picture to it: what was drawn before is gone.
    void SetBackColor(Color c);

    // Font used by Print and TextWidth/TextHeight.
    std::string FontName = "ＭＳ Ｐゴシック";
    float FontSize = 9;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QFont CurrentFont() const;

    // Clears to BackColor; CurrentX = CurrentY = 0.
    void Cls();
    // Line (x1,y1)-(x2,y2) in colour; box draws the rectangle, filled a filled rectangle.
    // The end point is drawn too (unlike LineTo of a device context), and CurrentX/Y move to
    // (x2,y2), so the next Line or Print starts where this one ended.
    void Line(float x1, float y1, float x2, float y2, Color color, bool box = false, bool filled = false);
    void Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, ForeColor); }
    // The same line between two whole pixels, whatever the scale mode; CurrentX and CurrentY
    // move to its end in pixels (as Line in pixels with whole ends does).
    void PixelLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Color color);
    void PSet(float x, float y, Color color);
    // Colour at (x, y), or -1 (as 0xFFFFFFFF) outside the picture.
    Color Point(float x, float y) const;
    // Circle or arc of the given radius; start/end angles in radians (counter-clockwise),
    // both 0 for a whole circle.
    void Circle(float x, float y, float radius, Color color, double start = 0, double end = 0);
    // Writes text at CurrentX/CurrentY in ForeColor with the current font (transparent
    // background); afterwards CurrentX is back at its value before, CurrentY one line lower.
    void Print(const std::string& text);
    float TextWidth(const std::string& text) const;
    float TextHeight(const std::string& text) const;

    // Device context over the picture's pixels (the same buffer every method draws on).
    HDC hDC();

    // Copies the pixels into a QImage (format RGB32); a null image when the copy's memory cannot
    // be had.
    QImage ToImage() const;
    // The same of the rectangle of w x h pixels from (x, y), cut to the picture (a null image
    // when nothing of it lies on the picture): a view paints only what is exposed.
    QImage ToImage(int x, int y, int w, int h) const;
    // Replaces the pixels with an image (scaled to nothing: the picture takes the image's size).
    void SetImage(const QImage& image);
    // Raw pixels, 0x00BBGGRR, row after row.
    uint32_t* Pixels();
    const uint32_t* Pixels() const;

    // Called after every change of the pixels (a widget showing the picture repaints).
    std::function<void()> Changed;
    // Reports a change made through hDC() (whose calls do not report themselves).
    void Refresh();
    // While a gathering is alive, the picture's lines along a column that run side by side in
    // one colour (the column fills of the print side) are gathered and drawn row by row: when a
    // line of another colour or place or any other drawing comes, at every look at the pixels,
    // and when the last gathering goes. The pixels are those of drawing them one by one.
    class ColumnsGathered {
    public:
        explicit ColumnsGathered(PictureBox& picture);
        ~ColumnsGathered();
        ColumnsGathered(const ColumnsGathered&) = delete;
        ColumnsGathered& operator=(const ColumnsGathered&) = delete;

    private:
        PictureBox& picture_;
    };

    // The number of changes of the pixels so far (every change counts, held or not): a picture
    // whose count has not moved still holds what was drawn on it.
    uint64_t ChangeCount() const { return changes_; }

    // Called when the picture goes, so a widget showing it lets go of it.
    std::function<void()> Destroyed;

    // While a hold is alive the picture's changes are not reported one by one; when the last
    // hold goes, they are reported once (a drawing of many primitives repaints its view once).
    class ChangesHeld {
    public:
        explicit ChangesHeld(PictureBox& picture);
        ~ChangesHeld();
        ChangesHeld(const ChangesHeld&) = delete;
        ChangesHeld& operator=(const ChangesHeld&) = delete;

    private:
        PictureBox& picture_;
    };

    // Unit conversion of the current ScaleMode to pixels and back.
    float ToPixelsX(float v) const;
    float ToPixelsY(float v) const;
    float FromPixelsX(float px) const;
    float FromPixelsY(float px) const;

private:
    void Touch();
    // The pixels of a line (not a box) between whole pixels, both ends included.
    void DrawLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Color color);
    struct Impl;
    std::unique_ptr<Impl> d_;
    Color backColor_ = 0xFFFFFF;
    uint64_t changes_ = 0;
    int held_ = 0;
    bool heldChange_ = false;
};

// Colours of the picture layer into Qt and back.
QColor ToQColor(Color c);
Color FromQColor(const QColor& c);
