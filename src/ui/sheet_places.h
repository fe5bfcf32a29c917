#pragma once
// Where sheet windows stand in the frame's area: the size a new sheet gets, and the cascade in
// which every sheet keeps that size, each offset from the one before by a title bar's height.
// Pixels of the area; plain computation, no Qt here.

struct SheetPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The size of a new sheet window at the top left of an area: three quarters of the area each
// way, at least 320 x 240 pixels, but never more than the area itself.
SheetPlace SheetNewSize(int areaWidth, int areaHeight);

// The place of window n (from 0) of a cascade of new-sheet-sized windows, each step pixels
// right of and below the one before; where the next would leave the area the cascade starts
// again at the top left.
SheetPlace SheetCascadePlace(int n, int areaWidth, int areaHeight, int step);

// The place of a new sheet window cascaded from the window before it (none: the top left);
// at the top left again when one step further would leave the area.
SheetPlace SheetPlaceAfter(const SheetPlace* previous, int areaWidth, int areaHeight, int step);
