#pragma once
// The helpers every window with typed-in values shares: select the whole text on focus, cut a
// number box's text at the first character that cannot belong to a number, and read the value of
// the number characters of a text ("3.6 m" reads 3.6). No Qt here: a box is seen through its
// text, selection start and selection length, all counted in characters.
#include <string>
#include <string_view>

struct TextBoxState {
    std::string Text;     // UTF-8
    int SelStart = 0;     // characters
    int SelLength = 0;
};

// The number of characters of a UTF-8 text: its bytes that are not continuation bytes.
size_t TextCharacterCount(std::string_view text);

// "+", "-", "." and the digits; every other character (blanks, letters, the comma, full-width
// digits, every character beyond ASCII) is none.
bool IsNumberCharacter(char32_t c);

// Selection start 0, selection length the number of characters of the text.
void TextSelectAll(TextBoxState& box);

// Cuts the text at its first character that is not a number character (the number characters
// behind it go too) and puts the caret behind what is kept, with nothing selected. A text of
// number characters only is left alone. True when the text was rewritten.
bool TextNumberCheck(TextBoxState& box);

// The number formed by the number characters of the text, the others skipped: an optional sign,
// digits, at most one point with digits; reading stops at the first character that does not
// continue the number; 0 when there is none. The point is the decimal separator in every locale.
double TextValue(std::string_view text);
inline double TextValue(const TextBoxState& box) { return TextValue(box.Text); }
