// Pictures of the page setup's three tabs, the header/footer editor and the default-font dialog,
// saved under the build folder for a person to look at.
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>

#include "page_form_fixture.h"
#include "ui/hfdeffon.h"

namespace korvan_test {
namespace {

using PageSetupScreens = PageFormTest;

// Pending events run first so that the grab shows the present state. The folder is made if need
// be, and one that exists is no error. A failed save is reported with its path and the test goes
// on.
void Save(QWidget& w, const std::string& name) {
    Events();
    const std::string path = OutputDir() + "/" + name;
    std::filesystem::create_directories(OutputDir());
    EXPECT_TRUE(w.grab().save(QString::fromStdString(path), "PNG")) << path;
}

TEST_F(PageSetupScreens, SavesTheDialogsAsPictures) {
    Sheet& s = Sheets[0];
    s.CourseTitle = "ｵｰﾊﾞﾙ 3 ﾚｰﾝ";
    s.CourseMaker = "Korvane";
    s.PrinterOrientation = 1;
    s.HeaderNumber = 14;
    // Entry 1 is the one that shows the edit key, which the script clicks below to reach the
    // editor.
    s.FooterNumber = 1;
    s.FooterLeft = TemplateFontPrefix({"IPAPGothic", 12, true, false}) + "Page \\{C";
    s.FooterRight = TemplateFontPrefix({"IPAMincho", 14, false, true}) + "by\\{M";
    s.BlankLeft = 12.5f;
    Run(0, 0,
        [](PAGEFORM& f) {
            f.HeaderFooterPaint2cobListIndex();
            const char* names[3] = {"page_setup_page.png", "page_setup_margins.png", "page_setup_header_footer.png"};
            for (int k = 0; k < 3; ++k) {
                f.tabPaper->setCurrentIndex(k);
                // Shows the margins tab as it looks during editing. The tab has to be in front
                // first, as a hidden box cannot take the focus.
                if (k == 1) {
                    ASSERT_TRUE(Focus(f.txtHeader));
                }
                Save(f, names[k]);
            }
            // The editor this opens is handed by Run to the second script, which cancels it; the
            // page setup is then cancelled as well.
            f.cmdFooter->click();
            f.cmdCancel->click();
        },
        [](HDEDITFR& e) {
            e.txtLeft->setPlainText(QString::fromUtf8("\\{日付}\\"));
            e.txtCenter->setPlainText(QString::fromUtf8("Page \\{ｺｰｽ名}\\"));
            e.txtRight->setPlainText(QString::fromUtf8("by\\{作成者名}\\ \\{時刻}\\"));
            Save(e, "header_footer_editor.png");
            e.cmdCancel->click();
        });
    // Run's script acts on the page setup and the editor alone, so the font dialog needs its own.
    SetDialogScript([](QDialog& d) {
        Save(d, "default_fonts.png");
        d.close();
    });
    HeaderFooterFontShow();
    // A script that never ran would report nothing, so the pictures are looked for by name.
    for (const char* name : {"page_setup_page.png", "page_setup_margins.png", "page_setup_header_footer.png",
                             "header_footer_editor.png", "default_fonts.png"})
        EXPECT_TRUE(std::filesystem::exists(OutputDir() + "/" + name)) << name;
}

}  // namespace
}  // namespace korvan_test
