// The default header and footer font dialog and the repair of the eight font settings.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/settings.h"
#include "picture/default_fonts.h"
#include "support/default_fonts.h"
#include "platform/common_dialogs.h"
#include "platform/printer.h"
#include "test_support.h"
#include "ui/dialog_exec.h"
#include "ui/hfdeffon.h"
#include "ui/korvan.h"

namespace korvan_test {
namespace {

// Gives each test known font settings and a script that stands in for the user. The settings are
// globals, so the tests compare them as a whole before and after the dialog.
class DefaultFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Header and footer differ in every value, and within each row bold and italic differ too.
        // A swapped row or a swapped pair of ticks therefore shows.
        SetFonts({"IPAPGothic", "IPAGothic", 10, 11, "False", "True", "True", "False"});
        InstallDialogDefaults();
        // A dialog that a test opens without a script of its own closes at once instead of waiting
        // for input.
        SetDialogScript([](QDialog& d) { d.close(); });
    }
    void TearDown() override {
        // Drops the test's script, whose captured locals no longer exist once the test body has
        // ended.
        SetDialogScript([](QDialog& d) { d.close(); });
        InstallDialogDefaults();
    }
    // Opens the dialog from the menu's show function with a script acting on it.
    void RunDialog(std::function<void(HFDEFFON&)> script) {
        SetDialogScript([script](QDialog& d) {
            // The script has to close the dialog itself, by OK, Cancel or close; only other
            // dialogs are closed here.
            if (auto* f = dynamic_cast<HFDEFFON*>(&d)) script(*f);
            else d.close();
        });
        HeaderFooterFontShow();
    }
    // As a member it exists before SetUp changes the settings and is destroyed after TearDown, so
    // it encloses the whole test.
    DefaultFontsKeeper keeper_;
};

TEST_F(DefaultFontTest, OpensOnTheSettingsWithTheFontsAndTheFifteenSizes) {
    std::vector<std::string> expected;
    // Builds the expected list from the printer's fonts in their order, leaving out names that
    // begin with "@", which Windows uses for faces turned for vertical writing.
    for (int k = 0; k < Printer().FontCount(); ++k)
        if (Printer().Fonts(k).substr(0, 1) != "@") expected.push_back(Printer().Fonts(k));
    // With no fonts at all, two empty lists would compare equal and the test would prove nothing.
    ASSERT_FALSE(expected.empty());
    RunDialog([&](HFDEFFON& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "ﾍｯﾀﾞｰ/ﾌｯﾀｰのﾃﾞﾌｫﾙﾄ ﾌｫﾝﾄ");
        for (int row = 0; row < 2; ++row) {
            std::vector<std::string> names;
            for (int k = 0; k < f.cobFontName[row]->count(); ++k) {
                names.push_back(f.cobFontName[row]->itemText(k).toStdString());
                EXPECT_NE(names.back().substr(0, 1), "@");
            }
            // Compares order as well as content, for the header row 0 and the footer row 1.
            EXPECT_EQ(names, expected) << row;
            std::vector<std::string> sizes;
            for (int k = 0; k < f.cobFontSize[row]->count(); ++k)
                sizes.push_back(f.cobFontSize[row]->itemText(k).toStdString());
            EXPECT_EQ(sizes, (std::vector<std::string>{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22",
                                                       "24", "28", "36", "48", "72"}));
        }
        EXPECT_EQ(f.cobFontName[0]->currentText().toStdString(), "IPAPGothic");
        EXPECT_EQ(f.cobFontName[1]->currentText().toStdString(), "IPAGothic");
        EXPECT_EQ(f.cobFontSize[0]->currentText().toStdString(), "10");
        EXPECT_EQ(f.cobFontSize[1]->currentText().toStdString(), "11");
        EXPECT_FALSE(f.chkBold[0]->isChecked());
        EXPECT_TRUE(f.chkItalic[0]->isChecked());
        EXPECT_TRUE(f.chkBold[1]->isChecked());
        EXPECT_FALSE(f.chkItalic[1]->isChecked());
        f.cmdCancel->click();
    });
}

TEST_F(DefaultFontTest, ALetterTypedIntoASizeBoxCutsTheTextBeforeIt) {
    RunDialog([](HFDEFFON& f) {
        QLineEdit* edit = f.cobFontSize[1]->lineEdit();
        edit->clear();
        edit->insert("10.5");
        edit->insert("p");
        // The letter goes, and what stood before it stays.
        EXPECT_EQ(edit->text().toStdString(), "10.5");
        // The cut drops the rest as well as the letter: "2x4" leaves "2", not "24". As setText
        // sends no key events, the rule must hang on the text's change and not on the keyboard.
        edit->setText("2x4");
        EXPECT_EQ(edit->text().toStdString(), "2");
        // The caret stands behind what is left, so typing can go on from there.
        EXPECT_EQ(edit->cursorPosition(), 1);
        f.cmdCancel->click();
    });
}

TEST_F(DefaultFontTest, OkStoresTheTextsAsTyped) {
    // One edit made in the open dialog and the settings expected after OK.
    struct Case {
        const char* what;
        std::function<void(HFDEFFON&)> edit;
        FontValues expected;
    };
    const std::vector<Case> cases = {
        {"no change", [](HFDEFFON&) {}, {"IPAPGothic", "IPAGothic", 10, 11, "False", "True", "True", "False"}},
        {"empty size boxes store 0",
         [](HFDEFFON& f) {
             // An empty text is stored as 0, with no message and no refusal. FontSizeCheck calls 0
             // unusable, so the repair will later turn it into 12.
             f.cobFontSize[0]->setEditText("");
             f.cobFontSize[1]->setEditText("");
         },
         {"IPAPGothic", "IPAGothic", 0, 0, "False", "True", "True", "False"}},
        {"both bold boxes ticked, italics swapped",
         [](HFDEFFON& f) {
             f.chkBold[0]->setChecked(true);
             f.chkBold[1]->setChecked(true);
             f.chkItalic[0]->setChecked(false);
             f.chkItalic[1]->setChecked(true);
         },
         {"IPAPGothic", "IPAGothic", 10, 11, "True", "False", "True", "True"}},
        {"an unknown name and a chosen size are kept as typed",
         [](HFDEFFON& f) {
             // The name is not checked against the list. OK stores it, and it is
             // HeaderFooterFontCheck that clears it later.
             f.cobFontName[0]->setEditText("No Such Face");
             // Index 14 is the last of the fifteen sizes, 72.
             f.cobFontSize[1]->setCurrentIndex(14);
             // A size that is not in the list is kept with its fraction.
             f.cobFontSize[0]->setEditText("10.5");
         },
         {"No Such Face", "IPAGothic", 10.5f, 72, "False", "True", "True", "False"}},
    };
    for (const Case& c : cases) {
        // The OK of the last case changed the settings, so each case starts again from the same
        // values.
        SetFonts({"IPAPGothic", "IPAGothic", 10, 11, "False", "True", "True", "False"});
        // Cleared first, so that a true afterwards can only have been set during this run of the
        // dialog.
        KeyFocusReturn = false;
        RunDialog([&](HFDEFFON& f) {
            c.edit(f);
            f.cmdOK->click();
        });
        EXPECT_EQ(CurrentFonts(), c.expected) << c.what;
        EXPECT_TRUE(KeyFocusReturn) << c.what;
    }
}

TEST_F(DefaultFontTest, CancelAndTheCloseBoxStoreNothing) {
    const FontValues before = CurrentFonts();
    for (bool closeBox : {false, true}) {
        KeyFocusReturn = false;
        RunDialog([closeBox](HFDEFFON& f) {
            for (int row = 0; row < 2; ++row) {
                f.cobFontName[row]->setEditText("Other");
                f.cobFontSize[row]->setEditText("33");
                // Flips each tick and, with the texts above, changes all eight values, so that any
                // one stored by mistake makes the comparison fail.
                f.chkBold[row]->setChecked(!f.chkBold[row]->isChecked());
                f.chkItalic[row]->setChecked(!f.chkItalic[row]->isChecked());
            }
            if (closeBox) {
                f.close();
            } else {
                f.cmdCancel->click();
            }
        });
        EXPECT_EQ(CurrentFonts(), before);
        // The flag is set when the dialog is left without OK too.
        EXPECT_TRUE(KeyFocusReturn);
    }
}

TEST_F(DefaultFontTest, TheFontDialogFillsItsRowAndItsCancelLeavesTheRow) {
    std::vector<FontChoice> presets;
    // Records what the font dialog is offered, then answers with a font that differs from the
    // footer's in name, size and italic.
    SetFontDialogScript([&](FontChoice& font) {
        presets.push_back(font);
        font = {"IPAMincho", 14.5f, true, true};
        return true;
    });
    RunDialog([](HFDEFFON& f) {
        // Button 1 belongs to the footer row; the header's name, checked below, must not move.
        f.cmdDialog[1]->click();
        EXPECT_EQ(f.cobFontName[1]->currentText().toStdString(), "IPAMincho");
        // A size outside the list of fifteen is entered as text.
        EXPECT_EQ(f.cobFontSize[1]->currentText().toStdString(), "14.5");
        EXPECT_TRUE(f.chkBold[1]->isChecked());
        EXPECT_TRUE(f.chkItalic[1]->isChecked());
        EXPECT_EQ(f.cobFontName[0]->currentText().toStdString(), "IPAPGothic");
        f.cmdOK->click();
    });
    ASSERT_EQ(presets.size(), 1u);
    // The font dialog starts from what the row holds, here the footer settings: IPAGothic, 11,
    // bold, not italic.
    EXPECT_EQ(presets[0].name, "IPAGothic");
    EXPECT_EQ(presets[0].size, 11);
    EXPECT_TRUE(presets[0].bold);
    EXPECT_FALSE(presets[0].italic);
    // Only the footer's name, size and italic have changed. Its bold was set already.
    EXPECT_EQ(CurrentFonts(), (FontValues{"IPAPGothic", "IPAMincho", 10, 14.5f, "False", "True", "True", "True"}));

    SetFontDialogScript([](FontChoice& font) {
        font = {"IPAMincho", 20, false, false};
        // False means cancelled, and the row must keep its values even though the choice was
        // overwritten.
        return false;
    });
    RunDialog([](HFDEFFON& f) {
        f.cmdDialog[0]->click();
        EXPECT_EQ(f.cobFontName[0]->currentText().toStdString(), "IPAPGothic");
        EXPECT_EQ(f.cobFontSize[0]->currentText().toStdString(), "10");
        f.cmdCancel->click();
    });
}

TEST(FontChecks, NamesAndSizesThatCanServe) {
    struct NameCase { const char* name; bool usable; };
    // Blanks around a name do not matter, but a name of nothing but blanks is as bad as an empty
    // one.
    for (const NameCase& c : {NameCase{"", false}, {"   ", false}, {"IPAPGothic", true}, {" IPAGothic ", true},
                              {"ＭＳ Ｐゴシック", true}, {"No Such Face 123", false}})
        EXPECT_EQ(FontNameCheck(c.name), c.usable) << c.name;
    struct SizeCase { float size; bool usable; };
    // Usable sizes lie above 0 and up to 2160 inclusive. NaN needs its own case, since every
    // ordered comparison with it is false and a test for "too small or too large" alone would let
    // it pass.
    for (const SizeCase& c : {SizeCase{0, false}, {-1, false}, {0.5f, true}, {12, true}, {2160, true},
                              {2160.5f, false}, {std::numeric_limits<float>::quiet_NaN(), false}})
        EXPECT_EQ(FontSizeCheck(c.size), c.usable) << c.size;
}

TEST_F(DefaultFontTest, TheRepairClearsBadNamesAndSaysSoAndMendsSizesQuietly) {
    // Settings before and after the repair, and whether the user is told.
    struct Case {
        const char* what;
        FontValues before;
        FontValues after;
        bool message;
    };
    // A bad name is cleared and leads to the message; a bad size becomes 12. In the third case the
    // header name turns into "" and the footer size 0 into 12, with the message due to the name.
    // Sizes of -3 and 3000 both become 12 and nothing is shown.
    const std::vector<Case> cases = {
        {"all usable", {"IPAPGothic", "IPAGothic", 10, 11, "True", "False", "False", "True"},
         {"IPAPGothic", "IPAGothic", 10, 11, "True", "False", "False", "True"}, false},
        {"blank footer name", {"IPAPGothic", "  ", 10, 11, "False", "False", "False", "False"},
         {"IPAPGothic", "", 10, 11, "False", "False", "False", "False"}, true},
        {"unknown header name, bad footer size", {"No Such Face 123", "IPAGothic", 10, 0, "False", "False", "False", "False"},
         {"", "IPAGothic", 10, 12, "False", "False", "False", "False"}, true},
        {"bad sizes alone", {"IPAPGothic", "IPAGothic", -3, 3000, "False", "False", "False", "False"},
         {"IPAPGothic", "IPAGothic", 12, 12, "False", "False", "False", "False"}, false},
    };
    for (const Case& c : cases) {
        SetFonts(c.before);
        // The history runs on from case to case; cleared here, it counts only this case's message.
        ClearMsgBoxHistory();
        std::vector<std::string> opened;
        SetDialogScript([&](QDialog& d) {
            // Each dialog that reaches the script is noted, so an unexpected one shows as well as
            // a missing one.
            opened.push_back(d.objectName().toStdString());
            // The dialog opens on the repaired values.
            if (auto* f = dynamic_cast<HFDEFFON*>(&d)) {
                EXPECT_EQ(f->cobFontName[1]->currentText().toStdString(), c.after.fName) << c.what;
            }
            // Closes without OK, so the values compared below are those written by the repair and
            // not by the dialog.
            d.close();
        });
        HeaderFooterFontCheck();
        EXPECT_EQ(CurrentFonts(), c.after) << c.what;
        if (c.message) {
            // ASSERT and not EXPECT, because the next line takes the first entry and there must be
            // one.
            ASSERT_EQ(MsgBoxHistory().size(), 1u) << c.what;
            const MsgBoxCall& call = MsgBoxHistory()[0];
            EXPECT_EQ(call.text, "ﾍｯﾀﾞｰ/ﾌｯﾀｰのﾃﾞﾌｫﾙﾄ ﾌｫﾝﾄに ｴﾗｰ があります｡\rﾌｫﾝﾄを指定してください｡");
            EXPECT_EQ(call.buttons, MsgButtons::OK);
            EXPECT_EQ(call.icon, MsgIcon::Exclamation);
            EXPECT_EQ(call.title, kAppTitle);
            // After the message the font dialog opens once, so that the user can choose a new
            // name.
            EXPECT_EQ(opened, std::vector<std::string>{"HFDEFFON"}) << c.what;
        } else {
            EXPECT_TRUE(MsgBoxHistory().empty()) << c.what;
            EXPECT_TRUE(opened.empty()) << c.what;
        }
    }
}

}  // namespace
}  // namespace korvan_test
