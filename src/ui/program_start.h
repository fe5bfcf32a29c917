#pragma once
// The start procedure and the way out of the program, which open and close the windows, and the
// opening course drawn on the splash window.
#include <string>
#include <vector>

class PictureBox;

void Main();
// The orderly way out: the close questions, the settings file, the temporary files, the end.
// Returns only when a close question was cancelled.
void ProgramEnd();
// Draws the opening course "Opening.KVL" of the program folder, tiled, on the splash window.
void OpeningCourseDraw();
// The same on a surface from the lines of an opening course: read, tiled over the surface and
// drawn; nothing when the lines hold no course that can be drawn.
void OpeningCourseDrawOn(const std::vector<std::string>& lines, PictureBox& surface);
