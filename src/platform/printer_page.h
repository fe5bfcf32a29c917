#pragma once
// The printer's page as a surface in twips: filled boxes, lines and texts on the open document of
// the printer object, and a print target for the parts in its pixels. The page render's printer
// branch and the header and footer print draw through it. No Qt in this header.
#include <memory>
#include <string>

#include "platform/gdi.h"

class PrinterObject;
class PrintTarget;

class PrinterPageSurface {
public:
    explicit PrinterPageSurface(PrinterObject& printer);
    ~PrinterPageSurface();
    PrinterPageSurface(const PrinterPageSurface&) = delete;
    PrinterPageSurface& operator=(const PrinterPageSurface&) = delete;

    // False when the printer's document cannot be begun: nothing is drawn then.
    bool Ready() const;
    PrintTarget& Parts();
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;
    double WidthTwips() const;
    double HeightTwips() const;
    void FilledBox(double x1, double y1, double x2, double y2, Color color);
    void Line(double x1, double y1, double x2, double y2, Color color);

    // The font of the texts (a family the printer does not have falls back to a substitute).
    std::string FontName;
    float FontSize = 12;
    bool FontBold = false;
    bool FontItalic = false;
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;
    // The text with its top-left corner at (x, y) twips.
    void Text(double x, double y, const std::string& text, Color color);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
