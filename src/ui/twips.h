#pragma once
// The forms give the places and sizes of their controls in twips; these turn them into pixels
// of the screen at its whole number of twips per pixel.
#include <QRect>

// Pixels of a length in twips at the given twips per pixel (a value below 1 counts as 1),
// rounded to the nearest pixel.
int TwipsToPixels(double twips, int twipsPerPixel);

// A control's place and size in twips as a rectangle in pixels of the screen.
QRect TwipsRect(int left, int top, int width, int height);
