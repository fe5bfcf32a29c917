/*
 * Checks a font name against blanks and the known families, and a size against finite bounds.
 */
#include "picture/default_fonts.h"

#include <cmath>

#include "platform/fonts.h"

bool FontNameCheck(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    return FontFamilyKnown(name);
}

bool FontSizeCheck(float size) { return std::isfinite(size) && size > 0 && size <= 2160; }
