#pragma once
// The page setup dialog run by script on a slot, with the printer and its probe tables set by
// the test and everything put back afterwards.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/settings.h"
#include "hand_input.h"
#include "picture/picture_window.h"
#include "picture/printer_probe.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "sheet/sheets.h"
#include "support/default_fonts.h"
#include "test_support.h"
#include "ui/dialog_exec.h"
#include "ui/hdeditfr.h"
#include "ui/korvan.h"
#include "ui/pageform.h"

namespace korvan_test {

inline std::vector<std::string> Items(const QComboBox* box) {
    std::vector<std::string> out;
    for (int k = 0; k < box->count(); ++k) out.push_back(box->itemText(k).toStdString());
    return out;
}

inline void Events() {
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

// Gives a control the keyboard focus, through the window system as a click would.
inline bool Focus(QWidget* w) {
    const bool focused = FocusOn(w);
    Events();
    return focused;
}

class PageFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllSheets();
        Printer().Reset();
        paper_ = PaperSizeEnable;
        quality_ = PrintQualityEnable;
        PaperSizeEnable.fill(true);
        PaperSizeEnable[0] = false;
        PrintQualityEnable = {false, true, true, true, true};
        SetFonts({"ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック", 12, 12, "False", "False", "False", "False"});
        InstallDialogDefaults();
        SetDialogScript([](QDialog& d) { d.close(); });
        PageSetupMode = 0;
        PageSheetNo = 0;
        PrintScale = 1;
        KeyFocusReturn = false;
        Sheets[0].SheetUsed = true;
    }
    void TearDown() override {
        SetDialogScript([](QDialog& d) { d.close(); });
        InstallDialogDefaults();
        PaperSizeEnable = paper_;
        PrintQualityEnable = quality_;
        ResetAllSheets();
        Printer().Reset();
        PageSetupMode = 0;
        PageSheetNo = 0;
    }
    // Opens the dialog for a slot in a mode, the script acting on it and on the editor when the
    // dialog opens that.
    void Run(int slot, int mode, std::function<void(PAGEFORM&)> page, std::function<void(HDEDITFR&)> editor = {}) {
        PageSheetNo = slot;
        PageSetupMode = mode;
        SetDialogScript([page, editor](QDialog& d) {
            if (auto* f = dynamic_cast<PAGEFORM*>(&d)) {
                page(*f);
            } else if (auto* e = dynamic_cast<HDEDITFR*>(&d)) {
                if (editor) editor(*e);
            }
            if (d.isVisible()) d.close();
        });
        PageFormShow();
    }
    // Offers only these paper numbers (256 for the user size).
    static void OfferPapers(const std::vector<int>& ids) {
        PaperSizeEnable.fill(false);
        for (int id : ids) PaperSizeEnable[static_cast<size_t>(id == vbPRPSUser ? 42 : id)] = true;
    }

    std::array<bool, 43> paper_{};
    std::array<bool, 5> quality_{};
    DefaultFontsKeeper fonts_;
};

}  // namespace korvan_test
