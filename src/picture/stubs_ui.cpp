// Placeholders for the picture window, the page setup and the printer probes until they land
// (picture/*.cpp). Delete this file in the commit that adds them.
#include "picture/picture_window.h"
#include "picture/printer_probe.h"

float PreviewZoom = 1;
float PrintScale = 1;
int ViewColor = 0;
int PageSetupMode = 0;
int PageSheetNo = 0;

void PictureDataWrite(const std::string&, int, bool) {}
void PictureDataLoad(const std::string&) {}
void ViewToolBarImageSet() {}
void PictureFormShow() {}
bool PictureFormOpen() { return false; }
void PictureStatusShow() {}
std::array<bool, 43> PaperSizeEnable = [] {
    std::array<bool, 43> a{};
    a.fill(true);
    a[0] = false;
    return a;
}();
std::array<bool, 5> PrintQualityEnable{false, true, true, true, true};
void PaperSizeCheck() {}
void PrintQualityCheck() {}
