// Placeholder for the course redraw until its real body lands (view/course_redraw.cpp): the
// placement calls it by name after measuring. Delete this file in the commit that adds it.
#include "view/course_redraw.h"

void CourseRedraw(PictureBox&, bool) {}
