#pragma once
// The course the on-sheet cases measure, as a user's largest course would be: the closed Oval
// standard layout lapped over itself part after part, so that every part lies on the sheet and
// every pixel of the track is drawn once per lap. The sheet is a new sheet's room (3.6 m by
// 2.7 m), which holds the layout, at the scale the program picks for that room, in Normal mode.
class PictureBox;

// Sets the pending part (PlaceKind, PlaceDirection) to the i-th part of the on-sheet course.
void OnSheetChoosePart(int i);

// A fresh sheet 0 holding the first n parts of the on-sheet course, drawn once; its course
// picture.
PictureBox& OnSheetCourse(int n);

// The parts of the active sheet's chain whose box lies wholly inside its room.
int PartsInsideSheet();

// Sets the edit mode buttons of the tool bar: "Normal", "Edit" or "Insert".
void SetEditMode(const char* mode);
