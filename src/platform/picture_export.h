#pragma once
// A picture box's image out of the program: as a bitmap file (BMP) and on the clipboard.
#include <string>

#include "platform/textfile.h"

class PictureBox;

// Saves the picture as a BMP file through the file writer (WriteFileBytes): a failure leaves
// the old file whole and says why.
TextFileResult PictureBitmapSave(const PictureBox& picture, const std::string& path);
// Puts the picture on the clipboard as an image (what was there is replaced, not cleared first).
// False when there is no clipboard.
bool PictureClipboardSet(const PictureBox& picture);
