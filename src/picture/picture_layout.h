#pragma once
// What the picture window computes without being a window: its status text with the paper
// names, the zoom and print-scale steps, the scroll-bar layout and the centring of the page
// picture, and the margin boxes' texts and range. No Qt here.
#include <string>
#include <vector>

#include "sheet/sheets.h"

// The name of a printer paper code in the status text ("" for a code not in the table).
std::string PaperSizeName(int code);
// "用紙ｻｲｽﾞ : A4  用紙方向 : 縦  編集拡縮 : 1/10  印刷拡縮 : 100 %  表示拡縮 : 100 %".
std::string PictureStatusText(const Sheet& slot, float printScale, float zoom);
// The status texts of every paper name (and of none), each with the widest rest: both paper
// directions, the smallest editing scale any room is offered, both scales at their top. The
// widest of them is the widest text the status panel is given.
std::vector<std::string> PictureStatusWidestTexts();

// One step of 0.1 up (direction 0) or down (1), held within 0.1 to 2.
float PictureScaleStep(float value, int direction);

// The scroll-bar layout of the page picture, all in twips of the window.
struct PictureScrollIn {
    double innerWidth = 0, innerHeight = 0, outerWidth = 0;   // W, H and the window's outer width
    double strip = 0;                                         // S, the bars' strip
    double pageWidth = 0, pageHeight = 0;
    double vsWidth = 255, hsHeight = 255;                     // the scroll bars' fixed sizes
    double underBar = 330;                                    // the status strip
    double statusBar = 330;                                   // the status bar itself
    double printNow = 495;
    bool printNowVisible = false;
    bool firstLayout = true;
    double pageLeft = 0, pageTop = 0;                         // where the page picture stands
};

struct PictureScrollBar {
    bool shown = false;
    int minimum = 0, maximum = 0;
    double left = 0, top = 0, width = 0, height = 0;   // the bar's box
    double barLength = 0;                              // the scroll bar inside it
    bool valueSet = false;                             // the first layout sets the value
    int value = 0;
};

struct PictureScrollOut {
    PictureScrollBar hs, vs;
    double pageLeft = 0, pageTop = 0;
    bool firstLayoutDone = false;   // the page was placed for the first time
};

// Shows, hides and sizes the scroll bars; centres the page along an axis without a bar, or
// places it the first time (120 twips in from the left, 120 below the strip).
PictureScrollOut PictureScrollLayoutCompute(const PictureScrollIn& in);

