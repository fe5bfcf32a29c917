#pragma once
// What the main window uses of the picture window and the page setup.
#include <string>

// The picture window's zoom, print scale and colour set (0 the screen colours).
extern float PreviewZoom;
extern float PrintScale;
extern int ViewColor;
// The page setup dialog's mode and the slot whose page settings it edits.
extern int PageSetupMode;
extern int PageSheetNo;

// Writes the sheet of a slot as a picture data file at path (a new history entry when asked).
void PictureDataWrite(const std::string& path, int slot, bool newEntry);
// Empties the page picture's slot and reads the picture data file into it.
void PictureDataLoad(const std::string& path);
// The picture window's tool-bar images.
void ViewToolBarImageSet();
// Shows the picture window, modeless.
void PictureFormShow();
// True while the picture window is open; its status text shown again from slot 10.
bool PictureFormOpen();
void PictureStatusShow();
// The page setup dialog and the default header/footer font dialog, modal.
void PageFormShow();
void HeaderFooterFontShow();
