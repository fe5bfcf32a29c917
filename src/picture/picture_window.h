#pragma once
// What the main window uses of the picture window and the page setup.
#include <string>

#include "picture/picture_data.h"

// The picture window's zoom, print scale and colour set (0 the screen colours).
extern float PreviewZoom;
extern float PrintScale;
extern int ViewColor;
// The page setup dialog's mode and the slot whose page settings it edits.
extern int PageSetupMode;
extern int PageSheetNo;

// The picture window's tool-bar images.
void ViewToolBarImageSet();
// Shows the picture window, modeless.
void PictureFormShow();
// Loads the picture window, not shown, when it is not loaded.
void PictureFormLoad();
// True while the picture window is open; its status text shown again from slot 10.
bool PictureFormOpen();
void PictureStatusShow();
// The page setup dialog and the default header/footer font dialog, modal.
void PageFormShow();
void HeaderFooterFontShow();
// The notice shown by the picture window's print commands: printing is switched off.
void PrintStopNotice();
