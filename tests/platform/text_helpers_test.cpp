#include <gtest/gtest.h>

#include "platform/text_helpers.h"

namespace {

struct NumberCase {
    const char* text;
    const char* checked;   // the text after TextNumberCheck
    int caret;             // selection start after it (characters)
    double value;          // TextValue of the original text
};

TEST(TextHelpers, NumberCheckAndValueFollowTheTable) {
    const NumberCase cases[] = {
        {"", "", 0, 0},
        {"3.6 m", "3.6", 3, 3.6},
        {"1.2.3", "1.2.3", 0, 1.2},
        {"12ab34", "12", 2, 1234},
        {"1e3", "1", 1, 13},
        {"1,5", "1", 1, 15},
        {"12 34", "12", 2, 1234},
        {"5-3", "5-3", 0, 5},
        {"-", "-", 0, 0},
        {".", ".", 0, 0},
        {".5", ".5", 0, 0.5},
        {"-2.5cm", "-2.5", 4, -2.5},
        {"１２３", "", 0, 0},          // full-width digits are no number characters
        {" 5", "", 0, 5},
        {"+7", "+7", 0, 7},
        {"ｰ3", "", 0, 3},              // half-width katakana fails too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextBoxState box{c.text, 0, 0};
        const bool changed = TextNumberCheck(box);
        EXPECT_EQ(box.Text, c.checked);
        EXPECT_EQ(changed, std::string(c.text) != c.checked);
        if (changed) {
            EXPECT_EQ(box.SelStart, c.caret);
            EXPECT_EQ(box.SelLength, 0);
        }
        // A second check of a filtered text writes nothing.
        EXPECT_FALSE(TextNumberCheck(box));
        EXPECT_DOUBLE_EQ(TextValue(c.text), c.value);
    }
}

TEST(TextHelpers, SelectAllCountsCharactersNotBytes) {
    TextBoxState box{"", 3, 2};
    TextSelectAll(box);
    EXPECT_EQ(box.SelStart, 0);
    EXPECT_EQ(box.SelLength, 0);
    box.Text = "無題 01";
    TextSelectAll(box);
    EXPECT_EQ(box.SelLength, 5);
    // A damaged text never reads past its end.
    box.Text = std::string("\xE7\x84", 2);
    TextSelectAll(box);
    EXPECT_EQ(box.SelLength, 2);   // each stray byte counts as one character
    EXPECT_EQ(TextValue(box.Text), 0);
}

}  // namespace
