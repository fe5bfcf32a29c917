// The page setup dialog: what it opens on, what OK stores (and what Cancel does not), the
// number boxes, the page sketch and the header/footer tab.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

#include "page_form_fixture.h"
#include "picture/printer_probe.h"
#include "platform/common_dialogs.h"
#include "platform/picture_view.h"
#include "platform/screen.h"
#include "ui/twips.h"

namespace korvan_test {
namespace {

using PageFormLoad = PageFormTest;
using PageFormOk = PageFormTest;
using PageFormBoxes = PageFormTest;
using PageFormSketch = PageFormTest;
using PageFormBands = PageFormTest;

// Each case sets the probe tables and slot 0, opens the dialog in mode 0, checks the controls and
// cancels. The setup has to come before the opening, because the dialog fills its lists and boxes
// from those values as it loads.
TEST_F(PageFormLoad, OffersWhatTheProbesFoundAndOpensOnTheStoredValues) {
    struct Case {
        const char* what;
        std::function<void()> setup;   // probes and slot 0
        std::function<void(PAGEFORM&)> check;
    };
    const std::vector<Case> cases = {
        {"a printer that takes papers 9 and 11 only",
         [] {
             // The printer is made to refuse the numbers 1 to 41 except 9 and 11, and the user
             // size too. PaperSizeCheck then has to find this out by itself, where other cases
             // write the table directly through OfferPapers.
             for (int n = 1; n <= 41; ++n)
                 if (n != 9 && n != 11) Printer().RefusedPaperSizes.insert(n);
             Printer().RefuseUserSize = true;
             PaperSizeCheck();
         },
         [](PAGEFORM& f) {
             EXPECT_EQ(Items(f.cobPaperSize), (std::vector<std::string>{"A4 (210 x 297 mm)", "A5 (148 x 210 mm)"}));
             // The list starts with an unused 0, so entry k of the combo box is paper
             // PaperSizeList[k + 1]: entry 0 is paper 9, entry 1 is paper 11.
             EXPECT_EQ(f.PaperSizeList, (std::vector<int>{0, 9, 11}));
             EXPECT_EQ(f.cobPaperSize->currentIndex(), 0);
             EXPECT_TRUE(f.pctWidth->isHidden());
             EXPECT_TRUE(f.lblPaperHeight->isHidden());
         }},
        {"papers 1 to 20 and the user size",
         [] {
             // Twenty papers and the user size make 21 entries. The user size comes last, at index
             // 20, although its number is given first here, and choosing it brings out the width
             // and height boxes.
             std::vector<int> ids{256};
             for (int n = 1; n <= 20; ++n) ids.push_back(n);
             OfferPapers(ids);
             Sheets[0].PaperSize = 256;
         },
         [](PAGEFORM& f) {
             ASSERT_EQ(f.cobPaperSize->count(), 21);
             EXPECT_EQ(f.cobPaperSize->itemText(19).toStdString(), "封筒 #10 (4.125 x 9.5 ｲﾝﾁ)");
             EXPECT_EQ(f.cobPaperSize->itemText(20).toStdString(), "ユーザー定義のサイズ");
             EXPECT_EQ(f.cobPaperSize->currentIndex(), 20);
             EXPECT_FALSE(f.pctWidth->isHidden());
             EXPECT_FALSE(f.lblPaperHeight->isHidden());
         }},
        {"quality -2 opens on 低品位, orientation portrait",
         [] {
             // Qualities are the negative numbers -1 to -4, listed in that order, so with none
             // refused -2 stands at entry 1 and -4 at entry 3.
             Sheets[0].PrintQuality = -2;
             Sheets[0].PrinterOrientation = 1;
         },
         [](PAGEFORM& f) {
             EXPECT_EQ(Items(f.cobQuality), (std::vector<std::string>{"簡易印刷", "低品位", "中品位", "高品位"}));
             EXPECT_EQ(f.cobQuality->currentText().toStdString(), "低品位");
             EXPECT_TRUE(f.optPage[0]->isChecked());
         }},
        {"quality -4 opens on 高品位, landscape",
         [] {
             Sheets[0].PrintQuality = -4;
             Sheets[0].PrinterOrientation = 2;
         },
         [](PAGEFORM& f) {
             EXPECT_EQ(f.cobQuality->currentText().toStdString(), "高品位");
             EXPECT_TRUE(f.optPage[1]->isChecked());
         }},
        {"a quality the printer refused: no entry",
         [] {
             // The last flag stands for quality -4. With it off the list ends at -3, and the
             // stored -4 leaves the box with no choice instead of falling back on a neighbour.
             PrintQualityEnable = {false, true, true, true, false};
             Sheets[0].PrintQuality = -4;
         },
         [](PAGEFORM& f) {
             EXPECT_EQ(Items(f.cobQuality), (std::vector<std::string>{"簡易印刷", "低品位", "中品位"}));
             EXPECT_EQ(f.cobQuality->currentIndex(), -1);
         }},
        {"scale 0.5", [] { Sheets[0].PrintOutScale = 0.5f; },
         [](PAGEFORM& f) {
             // Twenty entries in steps of 10 %: entry n shows (n + 1) * 10 %, so a stored 0.5
             // opens on entry 4. Scales beyond either end open on the end entry, as the two cases
             // after this one show.
             ASSERT_EQ(f.cobScale->count(), 20);
             EXPECT_EQ(f.cobScale->itemText(0).toStdString(), "10 %");
             EXPECT_EQ(f.cobScale->itemText(19).toStdString(), "200 %");
             EXPECT_EQ(f.cobScale->currentText().toStdString(), "50 %");
         }},
        {"scales the list cannot show open on the nearest entry",
         [] { Sheets[0].PrintOutScale = 7.5f; },
         [](PAGEFORM& f) { EXPECT_EQ(f.cobScale->currentText().toStdString(), "200 %"); }},
        {"a scale of 0", [] { Sheets[0].PrintOutScale = 0; },
         [](PAGEFORM& f) { EXPECT_EQ(f.cobScale->currentText().toStdString(), "10 %"); }},
        {"margins in whole millimetres, halves to even",
         [] {
             Sheet& s = Sheets[0];
             s.BlankTop = 20;
             // Covers rounding down, the thousands comma and halves: 1234.4 shows as 1,234, 12.5
             // goes to the even 12 and 13.5 to the even 14.
             s.BlankUnder = 1234.4f;
             s.BlankLeft = 12.5f;
             s.BlankRight = 13.5f;
             s.BlankHeader = 0;
             s.BlankFooter = 15;
             s.PaperWidth = 210;
             s.PaperHeight = 297;
         },
         [](PAGEFORM& f) {
             EXPECT_EQ(f.txtTop->text().toStdString(), "20 mm");
             EXPECT_EQ(f.txtUnder->text().toStdString(), "1,234 mm");
             EXPECT_EQ(f.txtLeft->text().toStdString(), "12 mm");
             EXPECT_EQ(f.txtRight->text().toStdString(), "14 mm");
             EXPECT_EQ(f.txtHeader->text().toStdString(), "0 mm");
             EXPECT_EQ(f.txtFooter->text().toStdString(), "15 mm");
             // A spin bar holds minus the number in its box, so its range runs from -32767 to 0
             // and a margin of 12 stands at -12.
             EXPECT_EQ(f.spnLeft->value(), -12);
             EXPECT_EQ(f.spnright->value(), -14);
             EXPECT_EQ(f.txtWidth->text().toStdString(), "210 mm");
             EXPECT_EQ(f.spnHeight->value(), -297);
             EXPECT_EQ(f.spnTop->minimum(), -32767);
             EXPECT_EQ(f.spnTop->maximum(), 0);
         }},
        {"pages, places and the header and footer numbers",
         [] {
             Sheet& s = Sheets[0];
             s.PrintOutPage = {0, 1};
             s.PrintOutHPosition = 2;
             s.PrintOutVPosition = 1;
             s.HeaderNumber = 1;
             s.FooterNumber = 17;
         },
         [](PAGEFORM& f) {
             EXPECT_FALSE(f.chkPage[0]->isChecked());
             EXPECT_TRUE(f.chkPage[1]->isChecked());
             EXPECT_TRUE(f.optHposition[2]->isChecked());
             EXPECT_TRUE(f.optVposition[1]->isChecked());
             // Horizontal place 2 puts the sample at 990 twips and vertical place 1 at 810; place
             // 0 is 555 both ways.
             EXPECT_EQ(f.SampleLeftTwips, 990);
             EXPECT_EQ(f.SampleTopTwips, 810);
             // The entries run from 0 (none) to 21. Number 1 shows the edit key beside its box,
             // while a ready-made entry such as 17 keeps it hidden.
             EXPECT_EQ(f.cobHeader->count(), 22);
             EXPECT_EQ(f.cobHeader->itemText(0).toStdString(), "(なし)");
             EXPECT_EQ(f.cobFooter->itemText(21).toStdString(), "ｺｰｽ名,  ,作成者");
             EXPECT_EQ(f.cobHeader->currentIndex(), 1);
             EXPECT_FALSE(f.cmdHeader->isHidden());
             EXPECT_EQ(f.cobFooter->currentIndex(), 17);
             EXPECT_TRUE(f.cmdFooter->isHidden());
         }},
        {"stored values the controls cannot take",
         [] {
             Sheet& s = Sheets[0];
             // Each kind of control has its own way out: an unknown place falls back to option 0,
             // a header number past 21 leaves no entry chosen, and margins are held to 0 and
             // 32,767.
             s.PrintOutHPosition = 7;
             s.PrintOutVPosition = -1;
             s.HeaderNumber = 40;
             s.BlankTop = -5;
             s.BlankUnder = 99999;
         },
         [](PAGEFORM& f) {
             EXPECT_TRUE(f.optHposition[0]->isChecked());
             EXPECT_TRUE(f.optVposition[0]->isChecked());
             EXPECT_EQ(f.cobHeader->currentIndex(), -1);
             EXPECT_EQ(f.txtTop->text().toStdString(), "0 mm");
             EXPECT_EQ(f.txtUnder->text().toStdString(), "32,767 mm");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once. TearDown must come first, because SetUp
        // saves the probe tables as the ones to put back; run twice in a row, it would save the
        // test's own tables in place of the originals. The framework's last TearDown ends the
        // final case.
        TearDown();
        SetUp();
        c.setup();
        // The checks sit inside the script, so a dialog that never opened would fail none of them;
        // the flag catches that.
        bool ran = false;
        Run(0, 0, [&](PAGEFORM& f) {
            ran = true;
            EXPECT_EQ(f.windowTitle().toStdString(), "ﾍﾟｰｼﾞ設定");
            EXPECT_EQ(f.tabPaper->count(), 3);
            EXPECT_EQ(f.tabPaper->tabText(0).toStdString(), "ﾍﾟｰｼﾞ");
            EXPECT_EQ(f.tabPaper->tabText(1).toStdString(), "余白");
            EXPECT_EQ(f.tabPaper->tabText(2).toStdString(), "ﾍｯﾀﾞｰ/ﾌｯﾀｰ");
            c.check(f);
            f.cmdCancel->click();
        });
        EXPECT_TRUE(ran);
        // The dialog leaves mode 2 behind when it closes, whether by OK, by Cancel or by the close
        // box.
        EXPECT_EQ(PageSetupMode, 2);
    }
}

// Each case opens the dialog for its slot and mode, edits some controls and clicks OK. The slot
// and the printer are read after Run has returned, when the storing is done.
TEST_F(PageFormOk, StoresEveryValueIntoTheSlotAndThePrinter) {
    struct Case {
        const char* what;
        int slot;
        int mode;
        std::function<void()> setup;
        std::function<void(PAGEFORM&)> edit;
        std::function<void(const Sheet&)> check;
    };
    const std::vector<Case> cases = {
        {"A5 of papers 9 and 11", 0, 0, [] { OfferPapers({9, 11}); },
         [](PAGEFORM& f) {
             f.optPage[0]->setChecked(true);
             f.cobPaperSize->setCurrentIndex(1);
         },
         [](const Sheet& s) {
             // Entry 1 of the two papers offered is paper 11. The stored size is worked out from
             // the page's twips at 57.6 to the millimetre, so it differs from the 148 x 210 in the
             // paper's name: 148 mm is about 8,391 twips, and 8,391 / 57.6 gives 146.
             EXPECT_EQ(s.PaperSize, 11);
             EXPECT_EQ(s.PaperWidth, 146);
             EXPECT_EQ(s.PaperHeight, 207);
             EXPECT_EQ(s.PrinterOrientation, 1);
             EXPECT_EQ(Printer().PaperSize(), 11);
             EXPECT_EQ(Printer().Orientation(), 1);
         }},
        {"A4 portrait stores the page twips / 57.6", 0, 0, [] { Sheets[0].PrinterOrientation = 1; },
         [](PAGEFORM& f) { f.cobPaperSize->setCurrentIndex(8); },
         [](const Sheet& s) {
             // With papers 1 to 41 on offer, entry 8 is paper 9. A side of 210 mm is about 11,906
             // twips, which divided by 57.6 is 206.7 and is stored as 207; 297 mm becomes 292 in
             // the same way.
             EXPECT_EQ(s.PaperSize, 9);
             EXPECT_EQ(s.PaperWidth, 207);
             EXPECT_EQ(s.PaperHeight, 292);
         }},
        {"A4 landscape", 0, 0, [] {}, [](PAGEFORM& f) { f.optPage[1]->setChecked(true); },
         [](const Sheet& s) {
             // Landscape stores the sides exchanged: 292 wide and 207 high, against 207 by 292 for
             // the same paper upright.
             EXPECT_EQ(s.PrinterOrientation, 2);
             EXPECT_EQ(s.PaperWidth, 292);
             EXPECT_EQ(s.PaperHeight, 207);
             EXPECT_EQ(Printer().Orientation(), 2);
         }},
        {"a user size typed", 0, 0, [] {},
         [](PAGEFORM& f) {
             // The user size is the last entry, and its boxes come out as soon as it is chosen.
             // The 100.5 written below is settled to the even 100, from which the printer's width
             // is 100 * 57.6 = 5,760 twips.
             f.cobPaperSize->setCurrentIndex(f.cobPaperSize->count() - 1);
             EXPECT_FALSE(f.pctWidth->isHidden());
             f.txtWidth->setText("100.5");
             f.txtHeight->setText("250");
         },
         [](const Sheet& s) {
             EXPECT_EQ(s.PaperSize, 256);
             EXPECT_EQ(s.PaperWidth, 100);
             EXPECT_EQ(s.PaperHeight, 250);
             EXPECT_EQ(Printer().PaperSize(), 256);
             EXPECT_EQ(Printer().Width(), std::lround(100 * 57.6));
         }},
        {"user sizes held within 1 to 1189 mm", 0, 0, [] {},
         [](PAGEFORM& f) {
             f.cobPaperSize->setCurrentIndex(f.cobPaperSize->count() - 1);
             // Paper sides are held more tightly than margins: 0 is raised to 1 and 99999 cut to
             // 1189, where a margin may be 0 and goes up to 32,767.
             f.txtWidth->setText("0");
             f.txtHeight->setText("99999");
         },
         [](const Sheet& s) {
             EXPECT_EQ(s.PaperWidth, 1);
             EXPECT_EQ(s.PaperHeight, 1189);
         }},
        {"no paper chosen keeps the stored paper and the printer's", 0, 0,
         [] {
             // Paper 8 is not among those offered, so the box opens with no choice. OK then has no
             // paper to store and leaves both the slot's paper and the printer's 5 as they were,
             // which is why the two are set to different numbers.
             OfferPapers({9, 11});
             Sheets[0].PaperSize = 8;
             Sheets[0].PaperWidth = 297;
             Sheets[0].PaperHeight = 420;
             Printer().SetPaperSize(5);
         },
         [](PAGEFORM& f) { EXPECT_EQ(f.cobPaperSize->currentIndex(), -1); },
         [](const Sheet& s) {
             EXPECT_EQ(s.PaperSize, 8);
             EXPECT_EQ(s.PaperWidth, 297);
             EXPECT_EQ(s.PaperHeight, 420);
             EXPECT_EQ(Printer().PaperSize(), 5);
         }},
        {"200 % in mode 0", 0, 0, [] {}, [](PAGEFORM& f) { f.cobScale->setCurrentIndex(19); },
         [](const Sheet& s) {
             // The mode decides where the scale goes. Mode 0 stores it in the sheet and leaves
             // PrintScale at 1; mode 1, in the next case, sets PrintScale and leaves the sheet's
             // own scale at 1.
             EXPECT_FLOAT_EQ(s.PrintOutScale, 2);
             EXPECT_FLOAT_EQ(PrintScale, 1);
         }},
        {"200 % in mode 1", 10, 1, [] {}, [](PAGEFORM& f) { f.cobScale->setCurrentIndex(19); },
         [](const Sheet& s) {
             EXPECT_FLOAT_EQ(s.PrintOutScale, 1);
             EXPECT_FLOAT_EQ(PrintScale, 2);
         }},
        {"quality, pages, places, numbers", 0, 0, [] {},
         [](PAGEFORM& f) {
             // Entry 0 is quality -1. The tick taken off the first page leaves {0, 1}, as the
             // second was on from the start.
             f.cobQuality->setCurrentIndex(0);
             f.chkPage[0]->setChecked(false);
             f.optHposition[1]->setChecked(true);
             f.optVposition[2]->setChecked(true);
             f.cobHeader->setCurrentIndex(14);
             f.cobFooter->setCurrentIndex(1);
         },
         [](const Sheet& s) {
             EXPECT_EQ(s.PrintQuality, -1);
             EXPECT_EQ(Printer().PrintQuality(), -1);
             EXPECT_EQ(s.PrintOutPage, (std::array<int, 2>{0, 1}));
             EXPECT_EQ(s.PrintOutHPosition, 1);
             EXPECT_EQ(s.PrintOutVPosition, 2);
             EXPECT_EQ(s.HeaderNumber, 14);
             EXPECT_EQ(s.FooterNumber, 1);
         }},
        {"a quality the printer refuses is stored, the printer keeps its own", 0, 0,
         [] { Printer().RefusedQualities = {-3}; },
         [](PAGEFORM& f) { f.cobQuality->setCurrentIndex(2); },
         [](const Sheet& s) {
             // The sheet records the wish (entry 2 is quality -3) even though the printer turns it
             // down and stays at the -4 it has after a reset.
             EXPECT_EQ(s.PrintQuality, -3);
             EXPECT_EQ(Printer().PrintQuality(), -4);
         }},
        {"margins as opened and as typed", 0, 0,
         [] {
             // These two are not touched in the dialog, yet 12.5 comes back as 12 and 13.5 as 14:
             // OK stores the whole numbers held by the boxes, not the fractions the sheet had
             // before.
             Sheets[0].BlankLeft = 12.5f;
             Sheets[0].BlankRight = 13.5f;
         },
         [](PAGEFORM& f) {
             f.txtTop->setText("40000");
             f.txtUnder->setText("-3");
             // Written by code, a number is settled to whole millimetres by its spin bar.
             f.txtHeader->setText("7.25");
         },
         [](const Sheet& s) {
             EXPECT_FLOAT_EQ(s.BlankLeft, 12);
             EXPECT_FLOAT_EQ(s.BlankRight, 14);
             EXPECT_FLOAT_EQ(s.BlankTop, 32767);
             EXPECT_FLOAT_EQ(s.BlankUnder, 0);
             EXPECT_FLOAT_EQ(s.BlankHeader, 7);
             EXPECT_FLOAT_EQ(s.BlankFooter, 15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.setup();
        Run(c.slot, c.mode, [&](PAGEFORM& f) {
            c.edit(f);
            f.cmdOK->click();
        });
        c.check(Sheets[static_cast<size_t>(c.slot)]);
        EXPECT_EQ(PageSetupMode, 2);
    }
}

TEST_F(PageFormOk, ASheetIsMarkedChangedAndGetsTheKeyFocusBackTheSlotOfThePictureNot) {
    // Slots 0 and 3 are opened in mode 0, and slot 10, the picture's, in mode 1. Both flags are
    // cleared before each run, so a true afterwards comes from that run.
    for (int slot : {0, 3, 10}) {
        Sheets[static_cast<size_t>(slot)].SheetChanged = false;
        KeyFocusReturn = false;
        Run(slot, slot == 10 ? 1 : 0, [](PAGEFORM& f) { f.cmdOK->click(); });
        EXPECT_EQ(Sheets[static_cast<size_t>(slot)].SheetChanged, slot < 10) << slot;
        EXPECT_EQ(KeyFocusReturn, slot < 10) << slot;
        EXPECT_EQ(PageSetupMode, 2);
    }
}

TEST_F(PageFormOk, CancelAndTheCloseBoxStoreNothingAndTheNextLoadShowsTheStoredTemplates) {
    Sheet& s = Sheets[0];
    s.HeaderNumber = 1;
    s.HeaderLeft = "\\{F{IPAGothic}\\{S{10}\\{B{0}\\{I{0}stored";
    // The printer is given a paper other than the sheet's 9, so a dialog that wrote to the printer
    // on its way out would show up in the checks.
    Printer().SetPaperSize(11);
    for (bool closeBox : {false, true}) {
        // A full copy of the sheet is taken before the edits, so that each way of leaving is
        // compared with the state just before its own run.
        const Sheet before = s;
        KeyFocusReturn = false;
        Run(0, 0, [closeBox](PAGEFORM& f) {
            f.optPage[0]->setChecked(true);
            f.cobPaperSize->setCurrentIndex(0);
            f.cobQuality->setCurrentIndex(0);
            f.cobScale->setCurrentIndex(3);
            f.txtTop->setText("99");
            f.cobHeader->setCurrentIndex(5);
            // Stands in for an edit of the working copy, which is kept apart from HeaderLeft:
            // leaving without OK has to spare the stored template.
            Sheets[0].HeaderLeftTemp = "edited";
            if (closeBox) {
                f.close();
            } else {
                f.cmdCancel->click();
            }
        });
        EXPECT_EQ(PageSetupMode, 2);
        EXPECT_FALSE(KeyFocusReturn);
        EXPECT_EQ(s.PrinterOrientation, before.PrinterOrientation);
        EXPECT_EQ(s.PaperSize, before.PaperSize);
        EXPECT_EQ(s.PrintQuality, before.PrintQuality);
        EXPECT_EQ(s.PrintOutScale, before.PrintOutScale);
        EXPECT_EQ(s.BlankTop, before.BlankTop);
        EXPECT_EQ(s.HeaderNumber, 1);
        EXPECT_EQ(s.HeaderLeft, before.HeaderLeft);
        EXPECT_FALSE(s.SheetChanged);
        EXPECT_EQ(Printer().PaperSize(), 11);
        EXPECT_EQ(Printer().Orientation(), 1);
        EXPECT_EQ(Printer().PrintQuality(), -4);
        // The working copies keep the edit until the next load refills them.
        EXPECT_EQ(s.HeaderLeftTemp, "edited");
    }
    Run(0, 0, [&](PAGEFORM& f) {
        EXPECT_EQ(s.HeaderLeftTemp, s.HeaderLeft);
        f.cmdCancel->click();
    });
}

TEST_F(PageFormBoxes, TextAndSpinFollowEachOtherAndTheFocusShowsTheBareNumber) {
    Run(0, 0, [](PAGEFORM& f) {
        // The margins tab must be in front, or its boxes would be hidden and could not take the
        // focus later on.
        f.tabPaper->setCurrentIndex(1);
        // Follows the spin bar to the text: -1234 is written as 1,234 with its unit.
        f.spnLeft->setValue(-1234);
        EXPECT_EQ(f.txtLeft->text().toStdString(), "1,234 mm");
        // Without the focus a text is settled by the spin bar at once.
        f.txtLeft->setText("56.5");
        EXPECT_EQ(f.spnLeft->value(), -56);
        EXPECT_EQ(f.txtLeft->text().toStdString(), "56 mm");
        ASSERT_TRUE(Focus(f.txtLeft));
        EXPECT_EQ(f.NumberBoxEditing, f.txtLeft);
        EXPECT_EQ(f.txtLeft->text().toStdString(), "56");
        Events();
        EXPECT_EQ(f.txtLeft->selectedText().toStdString(), "56");
        // Typed with the focus (each in one edit over the whole text, as a paste), a fraction
        // stays while the rounded number is the spin's.
        auto typeOver = [&f](const char* text) {
            f.txtLeft->selectAll();
            f.txtLeft->insert(text);
        };
        typeOver("56.5");
        EXPECT_EQ(f.txtLeft->text().toStdString(), "56.5");
        // While editing, typing is cut at the first character that cannot be in a number.
        typeOver("2x");
        // The text is cut before the x, and the 2 that is left reaches the spin bar as -2.
        EXPECT_EQ(f.txtLeft->text().toStdString(), "2");
        EXPECT_EQ(f.spnLeft->value(), -2);
        // While the box has the focus its text may exceed the limit: 40000 stays as typed and the
        // spin bar stops at -32767. The held value replaces the text once the focus moves to the
        // next box.
        typeOver("40000");
        EXPECT_EQ(f.txtLeft->text().toStdString(), "40000");
        EXPECT_EQ(f.spnLeft->value(), -32767);
        ASSERT_TRUE(Focus(f.txtRight));
        EXPECT_EQ(f.NumberBoxEditing, f.txtRight);
        EXPECT_EQ(f.txtLeft->text().toStdString(), "32,767 mm");
        // This box has the focus, so the fraction is not settled until the focus leaves; 1.5 then
        // goes to the even 2.
        f.txtRight->setText("1.5");
        ASSERT_TRUE(Focus(f.txtTop));
        EXPECT_EQ(f.txtRight->text().toStdString(), "2 mm");
        f.cmdCancel->click();
    });
}

TEST_F(PageFormSketch, TheFocusedMarginsLineIsBlackWithItsDotsAndTheSketchStaysFixed) {
    Run(0, 0, [](PAGEFORM& f) {
        PictureBox& p = f.BlankPicture();
        // The points below are in twips, so they mean nothing under another scale mode.
        ASSERT_EQ(p.ScaleMode, vbTwips);
        // Opened with no line marked: every margin line grey on the white page.
        EXPECT_EQ(p.Point(900, 540), 0xC0C0C0u);
        EXPECT_EQ(p.Point(540, 1200), 0xC0C0C0u);
        EXPECT_EQ(p.Point(270, 540), 0xC0C0C0u);
        EXPECT_EQ(p.Point(1000, 2115), 0u);   // the shadow
        f.tabPaper->setCurrentIndex(1);
        ASSERT_TRUE(Focus(f.txtTop));
        // The top margin's line lies at height 540, with its dots at 270 and 1830 across. All
        // three points turn black, while the line at 420 stays grey, so just one margin is marked.
        EXPECT_EQ(p.Point(900, 540), 0u);
        EXPECT_EQ(p.Point(270, 540), 0u);
        EXPECT_EQ(p.Point(1830, 540), 0u);
        EXPECT_EQ(p.Point(900, 420), 0xC0C0C0u);
        EXPECT_TRUE(f.BlankLineShown[2]);
        // The same box again repaints nothing: a mark made on the sketch stays.
        p.PSet(1200, 1200, 0x0000FF);
        // The focus goes to a key and back, so the box really gains it anew; the spot survives
        // because its line is already the marked one.
        ASSERT_TRUE(Focus(f.cmdOK));
        ASSERT_TRUE(Focus(f.txtTop));
        EXPECT_EQ(p.Point(1200, 1200), 0x0000FFu);
        // The paper boxes leave the sketch alone.
        f.tabPaper->setCurrentIndex(0);
        ASSERT_TRUE(Focus(f.txtWidth));
        EXPECT_EQ(p.Point(1200, 1200), 0x0000FFu);
        f.tabPaper->setCurrentIndex(1);
        ASSERT_TRUE(Focus(f.txtLeft));
        // Another margin means a repaint: the spot is white again, the left line at 540 across is
        // black with its dots at 270 and 2130, and the top line is back to grey.
        EXPECT_EQ(p.Point(1200, 1200), 0xFFFFFFu);
        EXPECT_EQ(p.Point(540, 1200), 0u);
        EXPECT_EQ(p.Point(540, 270), 0u);
        EXPECT_EQ(p.Point(540, 2130), 0u);
        EXPECT_EQ(p.Point(900, 540), 0xC0C0C0u);
        EXPECT_FALSE(f.BlankLineShown[2]);
        EXPECT_TRUE(f.BlankLineShown[0]);
        // A value typed does not move the lines.
        f.txtLeft->setText("80");
        // The sketch is a fixed drawing and not to scale, so a left margin of 80 keeps its line at
        // 540.
        EXPECT_EQ(p.Point(540, 1200), 0u);
        f.cmdCancel->click();
    });
}

TEST_F(PageFormSketch, ThePositionOptionsPlaceTheSample) {
    struct Case { int h, v, left, top; };
    Run(0, 0, [](PAGEFORM& f) {
        EXPECT_EQ(f.SampleLeftTwips, 555);
        EXPECT_EQ(f.SampleTopTwips, 555);
        // The three cases take in each place once both ways: 555, 772 and 990 twips across, 555,
        // 810 and 1065 down. The sample's widget must then stand at the same spot in pixels.
        for (const Case& c : {Case{1, 2, 772, 1065}, Case{2, 0, 990, 555}, Case{0, 1, 555, 810}}) {
            f.optHposition[c.h]->click();
            f.optVposition[c.v]->click();
            EXPECT_EQ(f.SampleLeftTwips, c.left);
            EXPECT_EQ(f.SampleTopTwips, c.top);
            EXPECT_EQ(f.pctPrintTest->pos(),
                      QPoint(TwipsToPixels(c.left, ScreenTwipsX), TwipsToPixels(c.top, ScreenTwipsY)));
        }
        f.cmdCancel->click();
    });
}

TEST_F(PageFormBands, TheUserEntryShowsItsEditKeyAndTheLabelAsksTheTimerForARepaint) {
    Sheet& s = Sheets[0];
    s.HeaderNumber = 3;
    // With number 0 the footer band starts empty although a template is stored, so the later
    // repaint from that template can be told by a change of picture.
    s.FooterNumber = 0;
    s.FooterCenter = "\\{F{ＭＳ Ｐゴシック}\\{S{20}\\{B{1}\\{I{0}FOOTER";
    Run(0, 0, [](PAGEFORM& f) {
        f.HeaderFooterPaint2cobListIndex();
        const QImage header = f.HeaderPicture().ToImage();
        const QImage emptyFooter = f.FooterPicture().ToImage();
        // Choosing the user entry brings out its edit key but leaves the band as it was; a
        // ready-made entry, chosen next, repaints at once and hides the key.
        f.cobHeader->setCurrentIndex(1);
        EXPECT_FALSE(f.cmdHeader->isHidden());
        EXPECT_EQ(f.cmdHeader->text().toStdString(), "ﾍｯﾀﾞｰの編集");
        EXPECT_EQ(f.HeaderPicture().ToImage(), header);
        f.cobHeader->setCurrentIndex(2);
        EXPECT_TRUE(f.cmdHeader->isHidden());
        EXPECT_NE(f.HeaderPicture().ToImage(), header);
        // The label carries a request to the timer. Codes that ask for nothing leave both the band
        // and the label alone, including a text that is no number. The handler is called directly,
        // so the test need not wait for the 500 ms interval.
        for (const char* code : {"0", "3", " x"}) {
            f.lblHeaderFooterSetOk->setText(code);
            f.Timer1_Timer();
            EXPECT_EQ(f.FooterPicture().ToImage(), emptyFooter) << code;
            EXPECT_EQ(f.lblHeaderFooterSetOk->text().toStdString(), code);
        }
        // Code 2 asks for the footer, and the blanks around it do no harm. Once the band is
        // painted the label goes back to 0, so the next tick does not paint it again.
        f.lblHeaderFooterSetOk->setText(" 2 ");
        f.Timer1_Timer();
        EXPECT_NE(f.FooterPicture().ToImage(), emptyFooter);
        EXPECT_EQ(f.lblHeaderFooterSetOk->text().toStdString(), "0");
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 500);
        f.cmdCancel->click();
    });
}

TEST_F(PageFormOk, ThePrinterKeyOpensThePrintSetupAndChangesNothing) {
    int opened = 0;
    SetPrintSetupDialogScript([&] {
        ++opened;
        // The script changes the printer's paper as a person might, to show that neither the open
        // dialog's list and choice nor the sheet's paper follows it.
        Printer().SetPaperSize(8);
        return true;
    });
    Run(0, 0, [](PAGEFORM& f) {
        const int entries = f.cobPaperSize->count();
        const int chosen = f.cobPaperSize->currentIndex();
        f.cmdPrinter->click();
        EXPECT_EQ(f.cobPaperSize->count(), entries);
        EXPECT_EQ(f.cobPaperSize->currentIndex(), chosen);
        f.cmdCancel->click();
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Sheets[0].PaperSize, 9);
}

}  // namespace
}  // namespace korvan_test
