#pragma once
// Tests of the default header and footer fonts: whether a name and a size can serve as a font.
// No Qt here.
#include <string>

// False for an empty name or one of blanks only; true when the font database knows the family
// (or the Windows face it stands for).
bool FontNameCheck(const std::string& name);
// True for a size above 0 and at most 2160 points.
bool FontSizeCheck(float size);

// The sizes the default-font dialog offers, in points.
inline constexpr int kDefaultFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72};
