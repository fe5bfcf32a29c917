// Placeholder for the closure display until its real body lands (rules/closure.cpp): the course
// redraw calls it by name. Delete this file in the commit that adds it.
#include "rules/closure.h"

#include "app/sheets.h"
#include "platform/picture.h"

void CourseEndShow() { CoursePicture(SheetNo).ScaleMode = vbPixels; }
