#pragma once
// The part icons of the palette, the parts-count bar and the icon size dialog: one part drawn
// with the course routines, scaled to fill the icon square (PartsButtonSize twips) less a
// margin, and placed by its kind and direction; and the remove button's picture.
class PictureBox;

// Clears the picture and draws the part of the icon code (circuit x 100 + kind x 10 +
// direction) in the screen colours of its group.
void PartIconDraw(PictureBox& picture, int code);

// The scale at which the part of the code spans PartsButtonSize - 60 twips; 0 for a code not
// in the tables and for a part whose extent is 0 (a kind the circuit lacks).
float PartIconScale(int code);
// The part's anchor (cm) within the icon at that scale; 0 for a code not in the tables and for
// a scale of 0.
float PartIconOffsetX(int code, float scale);
float PartIconOffsetY(int code, float scale);

// Paints the remove button's picture (Korvan().pctRemove) for the active sheet's circuit: two
// straights, the second set apart from the first, and a red arrow.
void RemoveIconDraw();
