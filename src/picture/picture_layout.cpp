/*
 * Computes the picture window's texts and geometry without touching a window. Both status
 * functions go through StatusText, so the texts measured for the panel's width have the same
 * format as the live one. The scroll layout keeps nothing between calls: it works from its input
 * struct alone, so the page position and the first-layout flag have to be carried from one result
 * into the next input.
 */
#include "picture/picture_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "document/course_document.h"
#include "editing/scale_list.h"
#include "platform/numbers.h"

std::string PaperSizeName(int code) {
    static const char* const names[] = {
        "Letter", "Letter Small", "Tabloid", "Leisure", "Regal", "Statement", "Executive", "A3", "A4",
        "A4 Small", "A5", "B4", "B5", "ﾌｫﾘｵ", "ｸｫｰﾄ", "10 x 14 ｲﾝﾁ", "11 x 17 ｲﾝﾁ", "Note", "封筒 #9",
        "封筒 #10", "封筒 #11", "封筒 #12", "封筒 #14", "C Size Sheet", "D Size Sheet", "E Size Sheet",
        "封筒 DL", "封筒 C5", "封筒 C3", "封筒 C4", "封筒 C6", "封筒 C65", "封筒 B4", "封筒 B5", "封筒 B6",
        "封筒 (110 x 230 mm)", "封筒 Monarch", "封筒 (3.625 x 6.5 ｲﾝﾁ)", "U.S. ｽﾀﾝﾀﾞｰﾄﾞﾌｧﾝﾌｫｰﾙﾄﾞ",
        "ﾄﾞｲﾂ ｽﾀﾝﾀﾞｰﾄﾞﾌｧﾝﾌｫｰﾙﾄﾞ", "ﾄﾞｲﾂ ﾘｰｶﾞﾙﾞﾌｧﾝﾌｫｰﾙﾄﾞ"};
    // Codes count from 1 and the table from 0: code 9 reads names[8], "A4". The upper bound must
    // match the table's 41 entries.
    if (code >= 1 && code <= 41) return names[code - 1];
    if (code == 256) return "ﾕｰｻﾞｰ定義";
    return "";
}

namespace {

std::string StatusText(int paper, int orientation, float courseScale, float printScale, float zoom) {
    std::string text = "用紙ｻｲｽﾞ : " + PaperSizeName(paper);
    if (orientation == 1) text += "  用紙方向 : 縦";
    if (orientation == 2) text += "  用紙方向 : 横";
    // A scale of 0 has no reciprocal, so it is shown as 1/1 instead of being divided.
    if (courseScale == 0) {
        text += "  編集拡縮 : 1/1";
    } else {
        // The scale is a fraction and the text shows its denominator: 0.1 becomes 1/10.
        text += "  編集拡縮 : 1/" + CStr(static_cast<float>(1 / courseScale));
    }
    text += "  印刷拡縮 : " + Format(printScale, "##0 %");
    text += "  表示拡縮 : " + Format(zoom, "##0 %");
    return text;
}

}  // namespace

std::string PictureStatusText(const Sheet& slot, float printScale, float zoom) {
    return StatusText(slot.PaperSize, slot.PrinterOrientation, slot.CourseScale, printScale, zoom);
}

std::vector<std::string> PictureStatusWidestTexts() {
    // The largest room is offered the list from 1/(5 x 41) on.
    const int largestDenominator = 5 * (ScaleListFirstK(INT_MAX, INT_MAX) + kScaleEntries - 1);
    const float smallest = static_cast<float>(1.0 / largestDenominator);
    const float top = 2;   // the print and display scales go up to 200 %
    std::vector<std::string> texts;
    for (int paper = 0; paper <= 256; ++paper) {
        // Codes 42 to 255 have no name and would only repeat the text of code 0, which stays in as
        // the nameless case. That leaves 43 codes in two directions, 86 texts.
        if (paper > 41 && paper < 256) continue;
        for (int orientation : {1, 2}) texts.push_back(StatusText(paper, orientation, smallest, top, top));
    }
    return texts;
}

float PictureScaleStep(float value, int direction) {
    // Any direction other than 0 steps down. The sum is made in double and narrowed once, before
    // the limits are applied.
    const double stepped = static_cast<double>(value) + (direction == 0 ? 0.1 : -0.1);
    return PageScaleHeld(static_cast<float>(stepped));
}

PictureScrollOut PictureScrollLayoutCompute(const PictureScrollIn& in) {
    PictureScrollOut out;
    out.pageLeft = in.pageLeft;
    out.pageTop = in.pageTop;
    const double W = in.innerWidth, H = in.innerHeight, S = in.strip;
    // The ranges include the other bar's thickness even when that bar is hidden. With a page 12000
    // wide, W 9000 and vsWidth 255, the maximum is 12000 - 9000 + 255 + 240 = 3495. Both minimums
    // are the negated first page position, 120 across and S + 120 down.
    const int hsMax = static_cast<int>(std::lround(in.pageWidth - W + in.vsWidth + 240));
    const int vsMin = static_cast<int>(std::lround(-(S + 120)));
    const int vsMax = static_cast<int>(std::lround(in.pageHeight - H + in.hsHeight + in.underBar + 240));
    // Each test takes off the other bar's thickness whether or not that bar is shown, so neither
    // decision depends on the other. With W 9000 and vsWidth 255, a page 8900 wide already gets
    // the horizontal bar.
    out.hs.shown = in.pageWidth > W - in.vsWidth;
    if (out.hs.shown) {
        out.hs.minimum = -120;
        out.hs.maximum = hsMax;
    }
    out.vs.shown = in.pageHeight > H - in.hsHeight;
    if (out.vs.shown) {
        out.vs.minimum = vsMin;
        out.vs.maximum = vsMax;
    }
    const double printNow = in.printNowVisible ? in.printNow : 0;
    if (out.hs.shown) {
        out.hs.width = W;
        out.hs.height = in.hsHeight;
        // The box spans the full width, but the bar inside it stops short of the vertical bar when
        // both are shown.
        out.hs.barLength = W - (out.vs.shown ? in.vsWidth : 0);
        out.hs.left = 0;
        out.hs.top = H - in.hsHeight - in.statusBar - printNow;
    }
    if (out.vs.shown) {
        out.vs.height = H - S - in.statusBar - (out.hs.shown ? in.hsHeight : 0) - printNow;
        out.vs.width = in.vsWidth;
        out.vs.barLength = out.vs.height;
        out.vs.left = W - in.vsWidth;
        out.vs.top = S;
    }
    if (!in.firstLayout) {
        if (!out.vs.shown) {
            // Centres the page between the strip and the lower status strip. With H 8000, S 400
            // and underBar 330, A is 7270, and a page 5000 high gets its top at 400 + 1135 = 1535.
            // An axis that has a bar keeps the position passed in.
            const double A = std::round(H - S - in.underBar);
            out.pageTop = S + (A - in.pageHeight) / 2;
        }
        if (!out.hs.shown) out.pageLeft = (in.outerWidth - in.pageWidth) / 2;
        return out;
    }
    // The first layout sets both bars whether shown or not, at their minimum.
    out.hs.minimum = -120;
    out.hs.maximum = hsMax;
    out.hs.valueSet = true;
    out.hs.value = -120;
    out.vs.minimum = vsMin;
    out.vs.maximum = vsMax;
    out.vs.valueSet = true;
    out.vs.value = vsMin;
    out.pageLeft = 120;
    out.pageTop = S + 120;
    out.firstLayoutDone = true;
    return out;
}

