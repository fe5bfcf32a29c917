// The values the page setup and the picture window share.
#include "picture/picture_window.h"

int PageSetupMode = 0;
int PageSheetNo = 0;
