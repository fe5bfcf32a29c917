#pragma once
// The selection mark and the insertion arrows: small pictures stamped pixel by pixel onto the
// sheet's course picture, white left out, after every redraw in Edit or Insert mode.
#include <array>
#include <string>

#include "platform/picture.h"

// The mark pictures of the hidden form PARTFORM: 10 by 10 pixels each on white.
// pctArrow(n) points right, up, left, down, up-right, up-left, down-left, down-right for n = 0..7;
// pctS_Red is the red selection mark.
struct PartFormMarks {
    std::array<PictureBox, 8> pctArrow;
    PictureBox pctS_Red;
};
PartFormMarks& PARTFORM();

// The file names of the mark pictures in the program folder.
inline constexpr const char* kSelectMarkFile = "SelectMark.png";
std::string ArrowMarkFile(int n);   // "Arrow0.png" .. "Arrow7.png"

// Loads the mark pictures from the program folder; a picture whose file is missing or unreadable
// is built in code with the same pixels. Runs once by itself before the first stamp; call it
// again after the program folder changes.
void MarkPicturesLoad();
// The built-in picture of a mark: n 0..7 the arrows, 8 the selection mark.
QImage MarkPictureBuiltIn(int n);

// Copies a mark onto target with its top-left pixel at (left, top), leaving out pure white and
// whatever falls outside the target.
void MarkStamp(PictureBox& target, const PictureBox& mark, int left, int top);

// The pixel place of a point (x, y) in cm with an offset in twips on the active sheet's course
// picture: rnd((x x 576 x scale + ox) / twips per pixel), the same for y.
int MarkPixelX(double x, double ox);
int MarkPixelY(double y, double oy);

// Stamps the selection mark on every selected part and sets Turn (in Edit mode) and Cut, Copy,
// Delete from the selection.
void SelectMarkDraw();

// Stamps the arrow on the part at the insertion point, at the joint where the course leaves it,
// pointing the way it leaves.
void InsertMarkDraw();

// Where the marks of record go, in cm and twips, for tests and for the stamps: false when the
// record has no mark place (a code none of the 72, or a draw code none of the 36).
struct MarkPlace {
    double X = 0, Y = 0;     // cm
    double OffsetX = 0, OffsetY = 0;  // twips
    int Arrow = 0;           // arrow picture for the insertion mark
};
bool SelectMarkPlace(const std::string& record, MarkPlace& place);
bool InsertMarkPlace(const std::string& record, MarkPlace& place);
