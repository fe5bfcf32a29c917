#pragma once
// What the view keeps for every sheet slot, and its answer to the sheets' change notice: a
// changed chain redraws the course (with the closure display and the parts-count rows), a
// changed room or scale sizes the course picture and the rulers anew, and the palette follows
// the chain. The palette is a window of ui; it gives the view its two steps here, so that the
// view never calls a window itself.
#include <functional>

class PictureBox;

// The course picture of a slot: the picture box its sheet window shows. It exists whether or
// not a window does, so the engine can draw with no window (tests, the page picture).
PictureBox& CoursePicture(int slot);

// Sizes the active sheet's course picture for its room and scale (no side beyond 32767 twips)
// and the rulers beside it, and draws the rulers.
void CourseViewSize();

// Notes that the course picture of the active sheet is being drawn whole, at the sheet's scale
// and the picture's present size (the course redraw's first step).
void CourseDrawnNote(const PictureBox& picture);
// True when the slot's course picture was last drawn whole at the sheet's present scale and
// at the picture's present size: a room or scale step that leaves both as they were needs no
// redraw, one that changes either leaves the picture cut or blank until it is drawn again.
bool CourseDrawnAsSized(int slot);

// The palette's steps: show(index) refills it for the part the next part would follow (-1 the
// last part), refresh() renews every part picture for the active sheet's circuit. Either may be
// empty (no palette, as in the tests of the lower layers).
void SetPaletteSteps(std::function<void(int)> show, std::function<void()> refresh);
void PaletteShowHook(int index);
void PaletteRefreshHook();
