#include "platform/text_helpers.h"

#include <cstdlib>
#include <vector>

namespace {

// The characters of a UTF-8 text. A byte that starts no valid sequence counts as one character
// of its own, so a damaged text never reads past its end.
std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t c = b;
        if (b >= 0xC0 && b < 0xE0) { extra = 1; c = b & 0x1F; }
        else if (b >= 0xE0 && b < 0xF0) { extra = 2; c = b & 0x0F; }
        else if (b >= 0xF0 && b < 0xF8) { extra = 3; c = b & 0x07; }
        else if (b >= 0x80) c = 0xFFFD;
        bool ok = i + extra < text.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (n & 0x3F);
        }
        if (!ok) { c = 0xFFFD; extra = 0; }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

}  // namespace

size_t TextCharacterCount(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool IsNumberCharacter(char32_t c) {
    return c == U'+' || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9');
}

void TextSelectAll(TextBoxState& box) {
    box.SelStart = 0;
    box.SelLength = static_cast<int>(Characters(box.Text).size());
}

bool TextNumberCheck(TextBoxState& box) {
    const auto chars = Characters(box.Text);
    std::string kept;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (IsNumberCharacter(chars[i])) {
            kept += static_cast<char>(chars[i]);
            continue;
        }
        box.Text = kept;
        // The failing character's 1-based position lies beyond the kept text; the box limits
        // it: the caret stands behind the text and nothing is selected.
        box.SelStart = static_cast<int>(kept.size());
        box.SelLength = 0;
        return true;
    }
    return false;
}

double TextValue(std::string_view text) {
    std::string kept;
    for (char32_t c : Characters(text))
        if (IsNumberCharacter(c)) kept += static_cast<char>(c);
    // Sign, digits, one point, digits; anything else ends the number.
    std::string number;
    size_t i = 0;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) number += kept[i++];
    bool digits = false;
    while (i < kept.size() && kept[i] >= '0' && kept[i] <= '9') { number += kept[i++]; digits = true; }
    if (i < kept.size() && kept[i] == '.') {
        number += kept[i++];
        while (i < kept.size() && kept[i] >= '0' && kept[i] <= '9') { number += kept[i++]; digits = true; }
    }
    if (!digits) return 0;
    // strtod reads in the C locale, whose decimal separator is the point.
    return std::strtod(number.c_str(), nullptr);
}
