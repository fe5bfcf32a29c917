#pragma once
// The palette of the main window: the parts that may follow a part of the active sheet.

// Shows on the palette the parts that may follow the part at index of the active chain (-1: the
// last part); for an empty chain the palette of an empty course.
void PaletteShow(int index);
