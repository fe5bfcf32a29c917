// The main window's page setup and default-font commands open their dialogs on the active
// sheet, and the close question then knows of page settings stored by OK.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "document/settings.h"
#include "picture/picture_window.h"
#include "support/default_fonts.h"
#include "ui/hfdeffon.h"
#include "ui/pageform.h"
#include "ui_fixture.h"

namespace korvan_test {
namespace {

class PageSetupCommands : public UiTest {
protected:
    void StartToNewCourse() {
        StartNewCourse();
        ASSERT_TRUE(KorvanExists());
        ASSERT_TRUE(Sheets[static_cast<size_t>(SheetNo)].SheetUsed);
    }
    DefaultFontsKeeper fonts_;
};

TEST_F(PageSetupCommands, ThePageSetupCommandEditsTheActiveSheetAndOkMarksItChanged) {
    StartToNewCourse();
    Sheet& s = Sheets[static_cast<size_t>(SheetNo)];
    // The change mark is taken off and the slot set to a number no sheet can have, so the checks
    // below cannot pass on values left from before.
    s.SheetChanged = false;
    PageSheetNo = -1;
    // Names are collected in opening order, so one comparison shows that the page setup came up
    // once and brought no other dialog.
    std::vector<std::string> opened;
    SetDialogScript([&](QDialog& d) {
        opened.push_back(d.objectName().toStdString());
        if (auto* f = dynamic_cast<PAGEFORM*>(&d)) {
            EXPECT_EQ(PageSetupMode, 0);
            EXPECT_EQ(PageSheetNo, SheetNo);
            EXPECT_FALSE(KeyFocusReturn);
            // The scale list climbs from 10 % in steps of 10, so entry 4 is 50 %, stored as 0.5.
            f->cobScale->setCurrentIndex(4);
            f->cmdOK->click();
        }
        // OK may have taken the dialog down already; if not, it is closed here.
        if (d.isVisible()) d.close();
    });
    KorvanWindow()->MenuClick("mnuPrintOutOption");
    EXPECT_EQ(opened, std::vector<std::string>{"PAGEFORM"});
    EXPECT_FLOAT_EQ(s.PrintOutScale, 0.5f);
    EXPECT_TRUE(s.SheetChanged);
    // The flag was false while the dialog was up, so the true found here was set by the time OK
    // had finished.
    EXPECT_TRUE(KeyFocusReturn);
    EXPECT_EQ(PageSetupMode, 2);
}

TEST_F(PageSetupCommands, TheDefaultFontCommandOpensTheDialogAndItsOkStores) {
    StartToNewCourse();
    SetDialogScript([](QDialog& d) {
        if (auto* f = dynamic_cast<HFDEFFON*>(&d)) {
            EXPECT_FALSE(KeyFocusReturn);
            // Written as free text, so 18 need not be an entry of the list.
            f->cobFontSize[0]->setEditText("18");
            f->cmdOK->click();
        }
        if (d.isVisible()) d.close();
    });
    KorvanWindow()->MenuClick("mnuH_F_Font");
    EXPECT_FLOAT_EQ(HeaderFontSize, 18);
    EXPECT_TRUE(KeyFocusReturn);
}

}  // namespace
}  // namespace korvan_test
