#pragma once
// Turning a part code by multiples of 45 degrees, and the angle that makes one part fit after
// another. Turning lowers both headings of a code by the angle (clockwise on the screen) and
// keeps the part's kind, its turning sense (curves) and its shape family (waves and banks).
// No Qt here.

// The code of the part turned by angle (0, 45, ..., 315); 0 when the code is none of the 72
// part codes or the angle none of the eight (angles are not reduced: 360, -45 and 30 give 0).
int PartsCodeTurn(int code, int angle);

// The angle (0 to 315) by which a part of nextCode must be turned so that it enters at the
// exit heading of previousCode: (entry heading of next - exit heading of previous) mod 360.
// 0 when either code is none of the 72 part codes (an empty record before the junction gives
// previous code 0, and the run is not turned).
int PartsTurnAngle(int previousCode, int nextCode);
