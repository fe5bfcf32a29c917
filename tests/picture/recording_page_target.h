#pragma once
// A page target that records what the render asks of it: the parts' primitives, the masks, the
// guides and the texts with their fonts. Its texts measure 100 twips per point per character
// across and 20 twips per point down, so places can be worked out by hand.
#include <string>
#include <vector>

#include "picture/page_render.h"
#include "platform/print_target.h"

namespace korvan_test {

class RecordingPageTarget : public PageTarget {
public:
    struct Box {
        double x1, y1, x2, y2;
        Color color;
    };
    struct TextCall {
        double x, y;
        std::string text;
        Color color;
        TemplateFont font;
    };

    RecordingPageTarget(double widthTwips, double heightTwips, double twipsPerPixel)
        : w_(widthTwips), h_(heightTwips), tp_(twipsPerPixel),
          parts_(int(widthTwips / twipsPerPixel), int(heightTwips / twipsPerPixel)) {}

    PrintTarget& Parts() override { return parts_; }
    double TwipsPerPixelX() const override { return tp_; }
    double TwipsPerPixelY() const override { return tp_; }
    double WidthTwips() const override { return w_; }
    double HeightTwips() const override { return h_; }
    void Clear() override { ++clears; }
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override {
        boxes.push_back({x1, y1, x2, y2, color});
    }
    void Line(double x1, double y1, double x2, double y2, Color color) override {
        lines.push_back({x1, y1, x2, y2, color});
    }
    TemplateFont Font() const override { return font; }
    void SetFont(const TemplateFont& f) override { font = f; }
    double TextWidth(const std::string& text) const override { return 100.0 * font.size * Chars(text); }
    double TextHeight(const std::string&) const override { return 20.0 * font.size; }
    void Text(double x, double y, const std::string& text, Color color) override {
        texts.push_back({x, y, text, color, font});
    }

    const std::vector<RecordingPrintTarget::Call>& PartCalls() const { return parts_.calls; }

    TemplateFont font{"IPAGothic", 10, false, false};
    int clears = 0;
    std::vector<Box> boxes;
    std::vector<Box> lines;
    std::vector<TextCall> texts;

private:
    static double Chars(const std::string& text) {
        double n = 0;
        for (unsigned char c : text) n += (c & 0xC0) != 0x80;
        return n;
    }
    double w_, h_, tp_;
    RecordingPrintTarget parts_;
};

}  // namespace korvan_test
