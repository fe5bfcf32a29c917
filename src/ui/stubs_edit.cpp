// Placeholder for the palette until the main window's palette lands (ui/palette.cpp): the editing
// commands call it by name after each edit. Delete this file in the commit that adds it.
#include "ui/palette.h"

void PaletteShow(int) {}
