#pragma once
// The 45-degree turn of a whole course and the part change, which steps one part through the
// parts that may stand in its place (right arrow key / right mouse button, left arrow key / left
// mouse button in Normal mode).

// Where in the change ring the last curve came from, so that repeated changes of a curve walk
// both curves in turn: 0, 1, 2, 5, 6 or 7. One value for the whole program, 0 at start.
extern int ChangeCycleState;

// Turns every part from index first on by angle (a multiple of 45; clockwise on the screen for
// a positive angle) and places them anew, the first part at the origin on tier 0.
void CourseTurn(int angle, int first);

// The part change of the last part, or in Insert mode of the part at the insertion point. A
// chain of one part is turned by 45 degrees instead (right: counter-clockwise, left: clockwise).
void PartsChangeRight();
void PartsChangeLeft();

// One step of the change ring on part index: the new kind and direction go into PlaceKind and
// PlaceDirection, the part is taken away and the new one appended in its place.
void PartsTypeChangeRight(int index);
void PartsTypeChangeLeft(int index);

// Re-places the parts behind the changed part at the insertion point.
void PartsArrangeAfterChange(bool screening);
