#pragma once
// The eight default header and footer font settings as one value, and a keeper that puts them
// back when a test ends.
#include <string>

#include "document/settings.h"

namespace korvan_test {

struct FontValues {
    std::string hName, fName;
    float hSize = 0, fSize = 0;
    std::string hBold, hItalic, fBold, fItalic;
    bool operator==(const FontValues&) const = default;
};

inline FontValues CurrentFonts() {
    return {HeaderFontName, FooterFontName, HeaderFontSize, FooterFontSize,
            HeaderFontBold, HeaderFontItalic, FooterFontBold, FooterFontItalic};
}

inline void SetFonts(const FontValues& v) {
    HeaderFontName = v.hName;
    FooterFontName = v.fName;
    HeaderFontSize = v.hSize;
    FooterFontSize = v.fSize;
    HeaderFontBold = v.hBold;
    HeaderFontItalic = v.hItalic;
    FooterFontBold = v.fBold;
    FooterFontItalic = v.fItalic;
}

class DefaultFontsKeeper {
public:
    DefaultFontsKeeper() : saved_(CurrentFonts()) {}
    ~DefaultFontsKeeper() { SetFonts(saved_); }
    DefaultFontsKeeper(const DefaultFontsKeeper&) = delete;
    DefaultFontsKeeper& operator=(const DefaultFontsKeeper&) = delete;

private:
    FontValues saved_;
};

}  // namespace korvan_test
