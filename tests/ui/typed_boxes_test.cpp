// What a person types into the program's editable combo boxes, one key at a time, is what the
// boxes keep: no entry of a box's list completes it; the box's own rules then read it, on
// leaving the box and on Enter, and the value goes into the sheet and the saved document.
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

#include "document/settings.h"
#include "hand_input.h"
#include "option_dialog_fixture.h"
#include "platform/printer.h"
#include "support/default_fonts.h"
#include "support/saved_course.h"
#include "ui/hfdeffon.h"
#include "ui/small_option_forms.h"

namespace korvan_test {
namespace {

class TypedBoxesTest : public OptionDialogTest {
protected:
    // The value of a keyed line of the active sheet as a save writes it.
    std::string SavedValue(const std::string& key) {
        return SavedCourseValue(SheetNo, programFolder + "/typed.KVL", key);
    }
    // Focus on the box with its text selected, as a person takes a box to type over it.
    static void TakeBox(QComboBox* box) {
        ASSERT_TRUE(FocusOn(box));
        box->lineEdit()->selectAll();
    }
};

TEST_F(TypedBoxesTest, TheRoomDialogKeepsWhatIsTypedRewritesABoxLeftAndTakesEnterAsOk) {
    struct Case {
        const char* keys;
        const char* shown;   // the box once left: the room rule's reading
        float metres;
        const char* saved;
    };
    // 4 is no 4.5 m and 0 no 0.9 m from the list: a typed size is read as typed.
    const Case cases[] = {{"4", "4.0 m", 4, "4"},    {"0", "1.0 m", 1, "1"},   {"6", "6.0 m", 6, "6"},
                          {"-3", "3.0 m", 3, "3"},   {"abc", "1.0 m", 1, "1"}, {"12.5", "12.5 m", 12.5f, "12.5"}};
    NewSheet(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        bool okByEnter = false;
        ASSERT_TRUE(Run<ROOMFORM>("mnuRoom", [&](ROOMFORM& d) {
            TakeBox(d.cobRoomWidth);
            TypeKeys(c.keys);
            EXPECT_EQ(d.cobRoomWidth->currentText().toStdString(), c.keys);
            // Tab leaves the box: it shows its reading at once, and the focus moves on.
            PressKey(Qt::Key_Tab);
            EXPECT_EQ(d.cobRoomWidth->currentText().toStdString(), c.shown);
            EXPECT_EQ(QApplication::focusWidget(), d.cobRoomHeight);
            d.cobRoomHeight->lineEdit()->selectAll();
            TypeKeys(c.keys);
            EXPECT_EQ(d.cobRoomHeight->currentText().toStdString(), c.keys);
            // The first Enter is OK's.
            PressKey(Qt::Key_Return);
            okByEnter = !d.isVisible() && d.result() == QDialog::Accepted;
        }));
        EXPECT_TRUE(okByEnter);
        EXPECT_FLOAT_EQ(Sheets[0].RoomWidth, c.metres);
        EXPECT_FLOAT_EQ(Sheets[0].RoomHeight, c.metres);
        EXPECT_EQ(Korvan().cobRoomWidth.Text, c.shown);
        EXPECT_EQ(Korvan().cobRoomHeight.Text, c.shown);
        EXPECT_EQ(SavedValue("Room Width"), c.saved);
        EXPECT_EQ(SavedValue("Room Height"), c.saved);
    }
    // A click on another box leaves the box as Tab does.
    ASSERT_TRUE(Run<ROOMFORM>("mnuRoom", [&](ROOMFORM& d) {
        TakeBox(d.cobRoomHeight);
        TypeKeys("-3");
        ASSERT_TRUE(FocusOn(d.cobRoomWidth));
        EXPECT_EQ(d.cobRoomHeight->currentText().toStdString(), "3.0 m");
        d.cmdCancel->click();
    }));
    EXPECT_FLOAT_EQ(Sheets[0].RoomHeight, 12.5f);
}

TEST_F(TypedBoxesTest, TheSizeBarsRoomBoxesKeepWhatIsTyped) {
    NewSheet(6);
    Sheets[0].SheetChanged = false;
    // 6 and Enter: a room 6 m wide, not the 6.3 m of the list.
    TakeBox(k->cobRoomWidth);
    TypeKeys("6");
    EXPECT_EQ(k->cobRoomWidth->currentText().toStdString(), "6");
    PressKey(Qt::Key_Return);
    EXPECT_FLOAT_EQ(Sheets[0].RoomWidth, 6);
    EXPECT_EQ(k->cobRoomWidth->currentText().toStdString(), "6.0 m");
    EXPECT_EQ(Korvan().cobScale.List.front(), "1/15");
    EXPECT_TRUE(Sheets[0].SheetChanged);
    // 4 and leaving the box: 4 m, not 4.5 m.
    TakeBox(k->cobRoomHeight);
    TypeKeys("4");
    EXPECT_EQ(k->cobRoomHeight->currentText().toStdString(), "4");
    PressKey(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), k->cobRoomHeight);
    EXPECT_FLOAT_EQ(Sheets[0].RoomHeight, 4);
    EXPECT_EQ(k->cobRoomHeight->currentText().toStdString(), "4.0 m");
    EXPECT_EQ(SavedValue("Room Width"), "6");
    EXPECT_EQ(SavedValue("Room Height"), "4");
}

TEST_F(TypedBoxesTest, TheDefaultFontBoxesKeepWhatIsTyped) {
    DefaultFontsKeeper keeper;
    SetFonts({"IPAPGothic", "IPAGothic", 10, 11, "False", "False", "False", "False"});
    ASSERT_GT(Printer().FontCount(), 0);
    // A name's first letter, which would complete to the printer's first font of that letter.
    std::string letter;
    for (int n = 0; n < Printer().FontCount() && letter.empty(); ++n)
        if (const std::string name = Printer().Fonts(n); name.size() > 1 && name[0] >= 'A' && name[0] <= 'Z')
            letter = name.substr(0, 1);
    ASSERT_FALSE(letter.empty());
    bool okByEnter = false;
    ASSERT_TRUE(Run<HFDEFFON>("mnuH_F_Font", [&](HFDEFFON& d) {
        struct Case {
            QComboBox* box;
            std::string keys;
        };
        // 1 would become 10 and 2 would become 20, a letter the first font that begins with it.
        const Case cases[] = {{d.cobFontSize[0], "1"}, {d.cobFontSize[1], "2"}, {d.cobFontName[0], letter},
                              {d.cobFontName[1], letter}};
        for (const Case& c : cases) {
            TakeBox(c.box);
            TypeKeys(c.keys);
            EXPECT_EQ(c.box->currentText().toStdString(), c.keys) << c.box->objectName().toStdString();
            PressKey(Qt::Key_Tab);
            EXPECT_EQ(c.box->currentText().toStdString(), c.keys) << c.box->objectName().toStdString();
        }
        ASSERT_TRUE(FocusOn(d.cobFontSize[1]));
        PressKey(Qt::Key_Return);
        okByEnter = !d.isVisible() && d.result() == QDialog::Accepted;
    }));
    EXPECT_TRUE(okByEnter);
    EXPECT_EQ(CurrentFonts(), (FontValues{letter, letter, 1, 2, "False", "False", "False", "False"}));
    const std::vector<std::string> lines = SettingsLines();
    for (const std::string& line : std::vector<std::string>{"Header Font Size = 1", "Footer Font Size = 2", "Header Font Name = " + letter,
                                    "Footer Font Name = " + letter})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

}  // namespace
}  // namespace korvan_test
