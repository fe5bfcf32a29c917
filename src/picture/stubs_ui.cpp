// Placeholders for the picture window, the page setup and the printer probes until they land.
#include "picture/picture_window.h"

int PageSetupMode = 0;
int PageSheetNo = 0;

void ViewToolBarImageSet() {}
void PictureFormShow() {}
bool PictureFormOpen() { return false; }
void PictureStatusShow() {}
