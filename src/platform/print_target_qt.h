#pragma once
// Print targets over the Qt surfaces: a picture box in pixel scale (the page picture, the blank
// form) and a QPainter (the printer's page). Both map fractional pixels as print_target.h says.
#include "platform/print_target.h"

class PictureBox;
class QPainter;

// Draws on a picture box in its pixels, whatever the picture's ScaleMode.
class PicturePrintTarget : public PrintTarget {
public:
    explicit PicturePrintTarget(PictureBox& picture) : picture_(picture) {}
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color) override;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Arc(double x, double y, double r, Color color, double start, double end) override;
    int PixelWidth() const override;
    int PixelHeight() const override;

private:
    PictureBox& picture_;
};

// Draws with a QPainter in its device pixels, 1-pixel lines, no antialiasing.
class PainterPrintTarget : public PrintTarget {
public:
    explicit PainterPrintTarget(QPainter& painter);
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color) override;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Arc(double x, double y, double r, Color color, double start, double end) override;
    int PixelWidth() const override;
    int PixelHeight() const override;

private:
    QPainter& painter_;
};
