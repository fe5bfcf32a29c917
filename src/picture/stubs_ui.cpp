// Placeholders for the picture window until it lands.
#include "picture/picture_window.h"

int PageSetupMode = 0;
int PageSheetNo = 0;

void ViewToolBarImageSet() {}
void PictureFormShow() {}
bool PictureFormOpen() { return false; }
void PictureStatusShow() {}
