#pragma once
// The palette of the main window: the parts that may follow a part of the active sheet, the
// remove button and the parts-count bar.

// Shows on the palette the parts that may follow the part at index of the active chain (-1: the
// last part); for an empty chain the palette of an empty course.
void PaletteShow(int index);
// Shows the palette and the parts list for the active sheet's circuit.
void PaletteRefresh();
// Sizes the parts-count bar and its scroll bar.
void PartsListLayout();
// Lays out the palette bar, its buttons and the list rows for PartsButtonSize.
void ButtonSizeLayout();
// Hides the palette when no sheet is open, else refreshes it.
void SheetPanelCheck();
