// The header and footer editor on the page setup's working copies.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolBar>

#include "page_form_fixture.h"
#include "document/course_document.h"
#include "platform/common_dialogs.h"
#include "platform/text_helpers.h"

namespace korvan_test {
namespace {

using EditorTest = PageFormTest;

// The two defaults differ in name, size, bold and italic, so a box that took the other band's font
// fails the comparison whichever field is looked at.
const TemplateFont kFooterDefault{"IPAGothic", 9, false, true};
const TemplateFont kHeaderDefault{"IPAPGothic", 11, true, false};

// Drives the editor directly on a sheet slot. OK writes to the slot's Temp fields, so the tests
// prepare those fields, act on the boxes through a script, and compare the fields once the editor
// has closed.
class HeaderFooterEditor : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Names and sizes go header first, then footer. The four flags are header bold, header
        // italic, footer bold, footer italic, as the texts "True" and "False".
        SetFonts({kHeaderDefault.name, kFooterDefault.name, kHeaderDefault.size, kFooterDefault.size, "True",
                  "False", "False", "True"});
    }
    // Opens the editor for a band of slot with a script; the label hears the report.
    void Edit(int slot, bool header, std::function<void(HDEDITFR&)> script) {
        // The slot reaches the editor through this global and not through the call below, so it
        // has to be set before the editor opens.
        PageSheetNo = slot;
        // The lambda holds its own copy of script and so does not depend on this function's
        // argument.
        SetDialogScript([script](QDialog& d) {
            if (auto* e = dynamic_cast<HDEDITFR*>(&d)) script(*e);
            // A script can end with the editor still open, for instance when an ASSERT returns
            // early. Closing it here keeps the show call from waiting on it.
            if (d.isVisible()) d.close();
        });
        // The caption is the only argument that differs between the bands. The label is passed
        // along to be set on OK: "1" for a header, "2" for a footer.
        HeaderFooterEditShow(header ? "ﾍｯﾀﾞｰの編集" : "ﾌｯﾀｰの編集", &report);
    }
    // Finds the toolbar action by its object name, not by its Japanese tool tip. A failed ASSERT
    // returns from Press alone, so the calling script carries on with its next step.
    static void Press(HDEDITFR& e, const char* key) {
        auto* action = e.ToolbarHF->findChild<QAction*>(key);
        ASSERT_NE(action, nullptr) << key;
        action->trigger();
    }
    // Starts at "0", which is also what it must still show after an edit that was not confirmed.
    QLabel report{"0"};
};

TEST_F(HeaderFooterEditor, EmptyTemplatesOpenInTheBandsDefaultFontAndStayEmpty) {
    Edit(0, false, [](HDEDITFR& e) {
        EXPECT_EQ(e.windowTitle().toStdString(), "ﾌｯﾀｰの編集");
        for (QPlainTextEdit* box : {e.txtLeft, e.txtCenter, e.txtRight}) {
            EXPECT_TRUE(box->toPlainText().isEmpty());
            EXPECT_EQ(e.BoxFont(box), kFooterDefault);
            EXPECT_TRUE(box->font().italic());
        }
        // Collects object name and tool tip in toolbar order. The other tests press the keys by
        // these object names, so renaming one breaks them too.
        std::vector<std::string> tips;
        for (QAction* a : e.ToolbarHF->actions())
            if (!a->isSeparator()) tips.push_back(a->objectName().toStdString() + " " + a->toolTip().toStdString());
        EXPECT_EQ(tips, (std::vector<std::string>{"Font ﾌｫﾝﾄ", "Date 日付", "Time 時刻", "CourseName ｺｰｽ名",
                                                  "Maker 作成者名", "Exit 閉じる"}));
        e.cmdOK->click();
    });
    // An empty box stores an empty template, not a lone font prefix, although the box itself had
    // the band's font.
    const Sheet& s = Sheets[0];
    EXPECT_EQ(s.FooterLeftTemp, "");
    EXPECT_EQ(s.FooterCenterTemp, "");
    EXPECT_EQ(s.FooterRightTemp, "");
    EXPECT_EQ(report.text().toStdString(), "2");
}

TEST_F(HeaderFooterEditor, AStoredTemplateShowsItsPlaceholderAndComesBackUnchanged) {
    // Differs from the header default in name, size and bold, so the left box can only show it by
    // reading the template's prefix.
    const TemplateFont own{"IPAMincho", 10.5f, false, false};
    const std::string maker = TemplateFontPrefix(own) + "by \\{M";
    const std::string both = TemplateFontPrefix(kHeaderDefault) + "\\{C  \\{D";
    Sheets[0].HeaderLeftTemp = maker;
    Sheets[0].HeaderRightTemp = both;
    Edit(0, true, [&](HDEDITFR& e) {
        EXPECT_EQ(e.txtLeft->toPlainText().toStdString(), "by \\{作成者名}\\");
        EXPECT_EQ(e.BoxFont(e.txtLeft), own);
        EXPECT_EQ(e.txtRight->toPlainText().toStdString(), "\\{ｺｰｽ名}\\  \\{日付}\\");
        // The centre template is empty and carries no prefix, so its box falls back to the band's
        // default while its neighbour on the left keeps its own font.
        EXPECT_EQ(e.BoxFont(e.txtCenter), kHeaderDefault);
        e.cmdOK->click();
    });
    EXPECT_EQ(Sheets[0].HeaderLeftTemp, maker);
    EXPECT_EQ(Sheets[0].HeaderCenterTemp, "");
    EXPECT_EQ(Sheets[0].HeaderRightTemp, both);
    EXPECT_EQ(report.text().toStdString(), "1");
    // The stored templates themselves are the page setup's to write.
    EXPECT_EQ(Sheets[0].HeaderLeft, "");
}

TEST_F(HeaderFooterEditor, PlaceholderKeysInsertAtTheCaretAndKeepTheSelection) {
    Edit(0, false, [](HDEDITFR& e) {
        // Before any box had the focus the keys act on the left box.
        Press(e, "Time");
        EXPECT_EQ(e.txtLeft->toPlainText().toStdString(), "\\{時刻}\\");
        e.txtCenter->setPlainText("abcd");
        ASSERT_TRUE(Focus(e.txtCenter));
        EXPECT_EQ(e.FocusBoxIndex, 1);
        // QPlainTextEdit puts the caret at 0 after setPlainText, so 4 means that it stands at the
        // end of "abcd" once the box has the focus.
        EXPECT_EQ(e.txtCenter->textCursor().position(), 4);
        QTextCursor c = e.txtCenter->textCursor();
        // Anchor at 1 and caret at 3 select "bc".
        c.setPosition(1);
        c.setPosition(3, QTextCursor::KeepAnchor);
        e.txtCenter->setTextCursor(c);
        Press(e, "Date");
        // The placeholder goes in at the start of the selection, position 1, and "bc" is kept
        // instead of being replaced.
        EXPECT_EQ(e.txtCenter->toPlainText().toStdString(), "a\\{日付}\\bcd");
        // The caret then stands at the end of the whole text, not behind the placeholder, which is
        // why the next two keys append after "bcd".
        EXPECT_EQ(e.txtCenter->textCursor().position(), e.txtCenter->toPlainText().size());
        Press(e, "CourseName");
        Press(e, "Maker");
        // Exit neither adds text nor closes the editor, as the next two checks show.
        Press(e, "Exit");
        EXPECT_EQ(e.txtCenter->toPlainText().toStdString(), "a\\{日付}\\bcd\\{ｺｰｽ名}\\\\{作成者名}\\");
        EXPECT_TRUE(e.isVisible());
        // A typed line break would start a new line in a file: it becomes a blank.
        e.txtRight->setPlainText("one\ntwo");
        e.cmdOK->click();
    });
    const std::string prefix = TemplateFontPrefix(kFooterDefault);
    EXPECT_EQ(Sheets[0].FooterLeftTemp, prefix + "\\{T");
    EXPECT_EQ(Sheets[0].FooterCenterTemp, prefix + "a\\{Dbcd\\{C\\{M");
    EXPECT_EQ(Sheets[0].FooterRightTemp, prefix + "one two");
}

TEST_F(HeaderFooterEditor, AFontChosenForTheCentreBoxIsStoredInTheCentreOnly) {
    std::vector<FontChoice> presets;
    // Stands in for the font dialog: it records the font offered on opening, replaces it, and
    // returns true for OK.
    SetFontDialogScript([&](FontChoice& f) {
        presets.push_back(f);
        f = {"IPAMincho", 16, true, true};
        return true;
    });
    Edit(0, true, [](HDEDITFR& e) {
        // All three boxes need text, because an empty box stores no prefix and a font wrongly
        // spread to its neighbours would go unseen.
        for (QPlainTextEdit* box : {e.txtLeft, e.txtCenter, e.txtRight}) box->setPlainText("x");
        ASSERT_TRUE(Focus(e.txtCenter));
        Press(e, "Font");
        EXPECT_EQ(e.BoxFont(e.txtCenter), (TemplateFont{"IPAMincho", 16, true, true}));
        // The focus has to come back to the box, or the next key press could act on another one.
        EXPECT_TRUE(e.txtCenter->hasFocus());
        e.cmdOK->click();
    });
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].name, kHeaderDefault.name);
    EXPECT_EQ(presets[0].size, kHeaderDefault.size);
    EXPECT_TRUE(presets[0].bold);
    EXPECT_EQ(Sheets[0].HeaderLeftTemp, TemplateFontPrefix(kHeaderDefault) + "x");
    EXPECT_EQ(Sheets[0].HeaderCenterTemp, TemplateFontPrefix({"IPAMincho", 16, true, true}) + "x");
    EXPECT_EQ(Sheets[0].HeaderRightTemp, TemplateFontPrefix(kHeaderDefault) + "x");

    // A cancelled font dialog leaves the box's font.
    SetFontDialogScript([](FontChoice& f) {
        f = {"IPAMincho", 30, false, false};
        // False means cancelled. The choice was overwritten first, so the editor must go by the
        // return value and not by the changed font.
        return false;
    });
    Edit(0, true, [](HDEDITFR& e) {
        const TemplateFont before = e.BoxFont(e.txtLeft);
        Press(e, "Font");
        EXPECT_EQ(e.BoxFont(e.txtLeft), before);
        e.cmdCancel->click();
    });
}

TEST_F(HeaderFooterEditor, CancelStoresNothingAndLeavesTheLabel) {
    Sheets[0].FooterLeftTemp = TemplateFontPrefix(kFooterDefault) + "kept";
    // Cancel and the close box are separate ways out and both must discard the text.
    for (bool closeBox : {false, true}) {
        Edit(0, false, [closeBox](HDEDITFR& e) {
            e.txtLeft->setPlainText("changed");
            if (closeBox) {
                e.close();
            } else {
                e.cmdCancel->click();
            }
        });
        EXPECT_EQ(Sheets[0].FooterLeftTemp, TemplateFontPrefix(kFooterDefault) + "kept");
        EXPECT_EQ(report.text().toStdString(), "0");
    }
}

TEST_F(HeaderFooterEditor, OpenedFromThePicturesPageSetupItEditsSlotTensCopiesAndTheTimerShowsThem) {
    Sheet& pic = Sheets[kPageSlot];
    pic.FooterNumber = 1;
    pic.FooterRight = TemplateFontPrefix(kFooterDefault) + "old";
    // Sheet 0 gets a different footer text, so an editor opened on the wrong slot would show
    // "sheet" instead of "old".
    Sheets[0].FooterRight = TemplateFontPrefix(kFooterDefault) + "sheet";
    Run(kPageSlot, 1,
        [](PAGEFORM& f) {
            // Paints once so that the picture kept for comparison is a finished one.
            f.HeaderFooterPaint2cobListIndex();
            const QImage before = f.FooterPicture().ToImage();
            ASSERT_FALSE(f.cmdFooter->isHidden());
            f.cmdFooter->click();
            EXPECT_EQ(f.lblHeaderFooterSetOk->text().toStdString(), "2");
            // OK in the editor only sets the label. The preview stays as it was until the timer
            // handler sees the label's value.
            EXPECT_EQ(f.FooterPicture().ToImage(), before);
            // Called directly, so the test does not wait for the timer. It repaints and puts the
            // label back to "0".
            f.Timer1_Timer();
            EXPECT_EQ(f.lblHeaderFooterSetOk->text().toStdString(), "0");
            EXPECT_NE(f.FooterPicture().ToImage(), before);
            // The page setup's own OK is what carries the working copy into FooterRight.
            f.cmdOK->click();
        },
        [](HDEDITFR& e) {
            EXPECT_EQ(e.txtRight->toPlainText().toStdString(), "old");
            e.txtRight->setPlainText("new text");
            e.cmdOK->click();
        });
    EXPECT_EQ(pic.FooterRight, TemplateFontPrefix(kFooterDefault) + "new text");
    EXPECT_EQ(Sheets[0].FooterRight, TemplateFontPrefix(kFooterDefault) + "sheet");
    EXPECT_EQ(Sheets[0].FooterRightTemp, "");
}

// A box takes no edit that would make its template longer than a template may be, typed,
// pasted or by a placeholder key; what it holds at the bound reads back from a document whole.
TEST_F(HeaderFooterEditor, ABoxTakesNoMoreThanATemplateHolds) {
    // The bound covers the whole template, so the font prefix takes its share and the box gets
    // what is left.
    const int room = int(kTemplateMaxCharacters - TemplateFontPrefix(kHeaderDefault).size());
    const QString full(room, QChar(0x30B3));   // "コ": characters count, not their 3 bytes
    Edit(0, true, [&](HDEDITFR& e) {
        QPlainTextEdit* box = e.txtLeft;
        box->setPlainText(full);
        EXPECT_EQ(box->toPlainText(), full) << "up to the bound";
        ASSERT_TRUE(Focus(box));
        box->insertPlainText("y");
        EXPECT_EQ(box->toPlainText(), full) << "a character typed beyond it is not taken";
        // A text that is too long is refused whole, not cut to fit: the old content stays.
        box->setPlainText(QString::fromStdString(std::string(20000, 'z')));
        EXPECT_EQ(box->toPlainText(), full) << "nor a long text pasted";
        Press(e, "Date");
        EXPECT_EQ(box->toPlainText(), full) << "nor a placeholder";
        // Shorter is always taken; a placeholder counts as its field code of three.
        QTextCursor c = box->textCursor();
        c.movePosition(QTextCursor::End);
        c.deletePreviousChar();
        box->setTextCursor(c);
        EXPECT_EQ(box->toPlainText().size(), room - 1);
        // With one character free the date is refused, since its code \{D needs three.
        Press(e, "Date");
        EXPECT_EQ(box->toPlainText().size(), room - 1);
        c = box->textCursor();
        c.movePosition(QTextCursor::End);
        c.deletePreviousChar();
        c.deletePreviousChar();
        box->setTextCursor(c);
        // Two more deletions leave three free, just enough for the code. The box then shows more
        // than room characters, because the displayed placeholder is longer than what is counted.
        Press(e, "Date");
        EXPECT_EQ(box->toPlainText(), full.left(room - 3) + QString::fromUtf8(kPlaceholderDate));
        e.cmdOK->click();
    });
    const std::string stored = Sheets[0].HeaderLeftTemp;
    EXPECT_EQ(TextCharacterCount(stored), kTemplateMaxCharacters);
    Sheet written;
    written.HeaderLeft = stored;
    const auto lines = CourseDocumentLines(written, 3.6, 2.7, {});
    EXPECT_TRUE(CourseDocumentDamage(lines, true).empty());
    Sheet read;
    // Hides the fixture's label of the same name for the rest of the test.
    CourseReadReport report;
    CourseDocumentParse(lines, read, report);
    EXPECT_EQ(read.HeaderLeft, stored);
    EXPECT_TRUE(report.leftOut.empty());
}

}  // namespace
}  // namespace korvan_test
