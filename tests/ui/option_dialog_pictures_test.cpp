// Pictures of the option dialogs for a person to look at; nothing here is compared with a
// stored picture.
#include <QComboBox>
#include <QPixmap>

#include <filesystem>

#include "option_dialog_fixture.h"
#include "ui/coloropt.h"
#include "ui/infoform.h"
#include "ui/partcunt.h"
#include "ui/small_option_forms.h"

namespace korvan_test {
namespace {

using OptionDialogPictures = OptionDialogTest;

// Each dialog is reached through its menu command, and the script set beforehand grabs it while it
// is up. The parts count is saved twice, on two different sheets, so it needs two names.
TEST_F(OptionDialogPictures, EveryDialogIsSavedAsAPicture) {
    NewSheet(6);
    Lay(kJrStandardSet);
    Sheets[SheetNo].CircuitCount[0] = 1;
    const std::filesystem::path folder = std::filesystem::path(OutputDir()) / "option_dialogs";
    std::filesystem::create_directories(folder);
    auto save = [&](QDialog& d, const std::string& name) {
        // Pending events run first so that the grab shows the dialog laid out and painted. A
        // failed ASSERT leaves just this lambda, so the pictures after it are still tried.
        ProcessEvents();
        const std::string path = (folder / (name + ".png")).string();
        ASSERT_TRUE(d.grab().save(QString::fromStdString(path))) << path;
        EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
    };
    const struct { const char* command; const char* name; } dialogs[] = {
        {"mnuCourse", "nameform"}, {"mnuRoom", "roomform"}, {"mnuRange", "rangeform"},
        {"mnuParts", "partcunt_jr"}, {"mnuInfo", "infoform"}};
    for (const auto& d : dialogs) {
        // The script refers to the loop's entry, so it has to run inside the command below, before
        // the loop moves on.
        SetDialogScript([&](QDialog& dialog) { save(dialog, d.name); });
        k->MenuClick(d.command);
    }
    SetDialogScript([&](QDialog& dialog) {
        auto* colours = dynamic_cast<COLOROPT*>(&dialog);
        ASSERT_TRUE(colours);
        // findText gives -1 for a text the list does not hold, which would leave no entry chosen,
        // so the text must match exactly.
        colours->cobParts->setCurrentIndex(colours->cobParts->findText(QString::fromUtf8("J_03 : 立体 (ｼﾞｭﾆｱ)")));
        save(dialog, "coloropt_jr");
        colours->cobParts->setCurrentIndex(colours->cobParts->findText(QString::fromUtf8("O_04 : ﾙｰﾌﾟ (ｵｰﾊﾞﾙ)")));
        save(dialog, "coloropt_oval");
    });
    k->MenuClick("mnuPartsColor");
    NewSheet(1);
    SetDialogScript([&](QDialog& dialog) { save(dialog, "partcunt_oval"); });
    k->MenuClick("mnuParts");
    // Replaces the script that refers to this test's locals before they go.
    SetDialogScript([](QDialog& d) { d.close(); });
}

}  // namespace
}  // namespace korvan_test
