// The picture window on the shown main window: what the picture command makes and opens, the
// zoom, print scale and scroll layout, the position, colour and header keys, the history, the
// bitmap save, the leaving of the program, the bars and the margin boxes.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QRubberBand>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <filesystem>
#include <fstream>

#include "document/settings.h"
#include "option_dialog_fixture.h"
#include "picture/picture_data.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "support/locked_folder.h"
#include "ui/picform.h"
#include "ui/twips.h"
#include "text_ink.h"

namespace korvan_test {
namespace {

class PicFormTest : public OptionDialogTest {
protected:
    void SetUp() override {
        OptionDialogTest::SetUp();
        PictureHistoryModel().Clear();
        PictureWindowStateReset();
        PictureFileCount = 0;
        ViewBarVisible = ListBarVisible = PaintBarVisible = -1;
        ViewBarLeft = ViewBarTop = ListBarLeft = ListBarTop = PaintBarLeft = PaintBarTop = 0;
    }
    void TearDown() override {
        SetMsgBoxScript(nullptr);
        InstallDialogDefaults();
        if (PICFORM* f = PictureForm()) f->close();
        ProcessEvents();
        PictureHistoryModel().Clear();
        OptionDialogTest::TearDown();
    }
    // A new Jr sheet with the standard layout of one set, and the picture command on it.
    PICFORM* Open() {
        if (!Sheets[static_cast<size_t>(SheetNo)].SheetUsed) {
            NewSheet(6);
            Lay(kJrStandardSet);
        }
        k->MenuClick("mnuPic");
        ProcessEvents();
        PICFORM* f = PictureForm();
        if (f) f->Timer1_Timer();
        return f;
    }
    // The same on a sheet whose header and footer are one of the presets.
    PICFORM* OpenWithPreset(int preset) {
        NewSheet(6);
        Lay(kJrStandardSet);
        Sheets[static_cast<size_t>(SheetNo)].HeaderNumber = preset;
        Sheets[static_cast<size_t>(SheetNo)].FooterNumber = preset;
        return Open();
    }
    static Sheet& Page() { return Sheets[static_cast<size_t>(kPageSlot)]; }
    static QImage PageImage() { return PagePicture().ToImage(); }
    static int Tw() { return std::max(1, ScreenTwipsX); }
    // Marks the page picture so that a later draw shows.
    static void Blacken() {
        PictureBox& p = PagePicture();
        const int mode = p.ScaleMode;
        p.ScaleMode = vbPixels;
        p.Line(0, 0, float(p.PixelWidth()), float(p.PixelHeight()), 0, true, true);
        p.ScaleMode = mode;
    }
    static bool Redrawn() { return PageImage().pixelColor(0, 0) == QColor(Qt::white); }
    static bool Pressed(const std::string& key) { return PictureWindow().tlbPaint.Buttons(key).Value != 0; }
};

TEST_F(PicFormTest, ThePictureCommandMakesNumberedFilesAndOpensOnTheSheetsValues) {
    NewSheet(6);
    Lay(kJrStandardSet);
    Sheets[static_cast<size_t>(SheetNo)].PrintOutScale = 0.7f;
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ProgramTempFolder()) / "~KVL0001.TMP"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle().toStdString(), "画像操作");
    EXPECT_FLOAT_EQ(PreviewZoom, 1);
    EXPECT_FLOAT_EQ(PrintScale, 0.7f);
    EXPECT_TRUE(f->paintKeys["Color1"]->isChecked());
    EXPECT_FALSE(f->paintKeys["Color2"]->isChecked());
    EXPECT_FALSE(f->paintKeys["Header"]->isChecked());
    EXPECT_FALSE(f->paintKeys["Footer"]->isChecked());
    EXPECT_FALSE(f->menus["mnuHeaderShow"]->isChecked());
    EXPECT_FALSE(KeyFocusReturn);
    EXPECT_EQ(f->stbInfo->text().toStdString(),
              "用紙ｻｲｽﾞ : A4  用紙方向 : 縦  編集拡縮 : 1/20  印刷拡縮 : 70 %  表示拡縮 : 100 %");
    // The page holds the course: something else than white inside the margins.
    const QImage page = PageImage();
    int inked = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2) inked += page.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(inked, 50);
    // A second command while the window is open makes the next file and joins the history.
    EXPECT_EQ(Open(), f);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ProgramTempFolder()) / "~KVL0002.TMP"));
    EXPECT_EQ(f->cobList->count(), 2);
    EXPECT_EQ(f->mnuW.size(), 2u);
    // A page-setup change of the editing scale and paper shows in the status text.
    Page().CourseScale = 0;
    Page().PaperSize = 300;
    PictureStatusShow();
    EXPECT_EQ(f->stbInfo->text().toStdString().substr(0, 40), std::string("用紙ｻｲｽﾞ :   用紙方向 : 縦  編集拡縮 : 1/1").substr(0, 40));
    EXPECT_NE(f->stbInfo->text().toStdString().find("  編集拡縮 : 1/1  "), std::string::npos);
}

TEST_F(PicFormTest, ZoomAndPrintScaleStepWithinTheirRangeAndRedrawEveryTime) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    struct Case {
        const char* command;
        float* value;
        float from, to;
    };
    const Case cases[] = {{"mnuZoomIn", &PreviewZoom, 2, 2},     {"mnuZoomOut", &PreviewZoom, 0.1f, 0.1f},
                          {"mnuZoomIn", &PreviewZoom, 1, 1.1f},  {"mnuScaleIn", &PrintScale, 2, 2},
                          {"mnuScaleOut", &PrintScale, 0.1f, 0.1f}, {"mnuScaleOut", &PrintScale, 1, 0.9f}};
    for (const Case& c : cases) {
        *c.value = c.from;
        Blacken();
        f->MenuClick(c.command);
        EXPECT_FLOAT_EQ(*c.value, c.to) << c.command << " " << c.from;
        EXPECT_TRUE(Redrawn()) << c.command;
    }
    // The keys run the same steps.
    PreviewZoom = 1;
    f->tbKeys["ZoomOut"]->trigger();
    EXPECT_FLOAT_EQ(PreviewZoom, 0.9f);
    EXPECT_NE(f->stbInfo->text().toStdString().find("表示拡縮 : 90 %"), std::string::npos);
    const int width = PagePicture().PixelWidth();
    f->tbKeys["ZoomIn"]->trigger();
    EXPECT_GT(PagePicture().PixelWidth(), width);
}

TEST_F(PicFormTest, TheFirstLayoutPlacesThePageAndScrollingMovesItWithTheMarginBoxes) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    const int strip = int(std::lround(f->StripHeight()));
    EXPECT_EQ(f->pctPaper->x(), 120 / Tw());
    EXPECT_EQ(f->pctPaper->y(), (strip + 120) / Tw());
    EXPECT_FALSE(f->pctVS->isHidden());
    EXPECT_FALSE(f->pctHS->isHidden());
    EXPECT_EQ(f->vsView->value(), f->vsView->minimum());
    EXPECT_EQ(f->hsView->value(), f->hsView->minimum());
    EXPECT_EQ(f->vsView->minimum(), -(strip + 120));
    f->tbKeys["Space"]->trigger();
    ASSERT_TRUE(f->pctSpaceTop.box->isVisible());
    f->vsView->setValue(3000);
    f->hsView->setValue(1500);
    EXPECT_EQ(f->pctPaper->y(), -3000 / Tw());
    EXPECT_EQ(f->pctPaper->x(), -1500 / Tw());
    EXPECT_EQ(f->pctSpaceTop.box->y(), f->pctPaper->y());
    EXPECT_EQ(f->pctSpaceLeft.box->x(), f->pctPaper->x());
    // A page smaller than the window: no bars, centred.
    f->tbKeys["Space"]->trigger();
    PreviewZoom = 0.2f;
    f->MenuClick("mnuZoomOut");
    EXPECT_TRUE(f->pctVS->isHidden());
    EXPECT_TRUE(f->pctHS->isHidden());
    const double outer = double(f->frameGeometry().width()) * Tw();
    EXPECT_NEAR(f->pctPaper->x(), (outer - f->pctPaper->width() * Tw()) / 2 / Tw(), 1);
    const double below = std::round(f->InnerHeight() - strip - 330);
    EXPECT_NEAR(f->pctPaper->y(), (strip + (below - f->pctPaper->height() * Tw()) / 2) / Tw(), 1);
}

TEST_F(PicFormTest, HeaderPositionAndColourKeysKeepTheirMenusInStepAndChangeThePage) {
    PICFORM* f = OpenWithPreset(2);
    ASSERT_TRUE(f);
    auto inkAbove = [](double twips) {
        const QImage page = PageImage();
        const int rows = int(twips / Tw() * PreviewZoom);
        int inked = 0;
        for (int y = 0; y < std::min(rows, page.height()); ++y)
            for (int x = 0; x < page.width(); ++x) inked += page.pixelColor(x, y) != QColor(Qt::white);
        return inked;
    };
    const double headerBand = Page().BlankTop * 56.7;
    EXPECT_EQ(inkAbove(headerBand), 0);
    f->MenuClick("mnuHeaderShow");
    EXPECT_TRUE(f->paintKeys["Header"]->isChecked());
    EXPECT_TRUE(Pressed("Header"));
    EXPECT_GT(inkAbove(headerBand), 0);
    f->paintKeys["Header"]->trigger();   // the key flips itself and the item follows
    EXPECT_FALSE(f->menus["mnuHeaderShow"]->isChecked());
    EXPECT_FALSE(Pressed("Header"));
    EXPECT_EQ(inkAbove(headerBand), 0);
    f->paintKeys["Footer"]->trigger();
    EXPECT_TRUE(f->menus["mnuFootershow"]->isChecked());
    // Position keys: the slot's position and the course's place on the page.
    const QImage left = PageImage();
    f->paintKeys["L2"]->trigger();
    EXPECT_EQ(Page().PrintOutHPosition, 2);
    EXPECT_TRUE(f->paintKeys["L2"]->isChecked());
    EXPECT_FALSE(f->paintKeys["L0"]->isChecked());
    EXPECT_NE(PageImage(), left);
    f->paintKeys["T1"]->trigger();
    EXPECT_EQ(Page().PrintOutVPosition, 1);
    // Colour keys: the page's colours but not the colour set the picture was read with.
    for (auto& group : PartsColor[1]) group[1] = 0x0000FF;
    f->MenuClick("mnuRedraw");
    const QImage screen = PageImage();
    f->MenuClick("mnuPrintColor");
    EXPECT_TRUE(f->paintKeys["Color2"]->isChecked());
    EXPECT_FALSE(f->paintKeys["Color1"]->isChecked());
    EXPECT_EQ(ViewColor, 0);
    EXPECT_NE(PageImage(), screen);
    f->paintKeys["Color1"]->trigger();
    EXPECT_TRUE(Pressed("Color1"));
    EXPECT_EQ(PageImage(), screen);
}

TEST_F(PicFormTest, TwoPicturesInTheHistoryShowTheirOwnPagesStatusAndMargins) {
    NewSheet(6);
    Lay(kJrStandardSet);
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    sheet.PrintOutScale = 1;
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    sheet.PrintOutScale = 0.5f;
    sheet.PrinterOrientation = 2;
    ASSERT_EQ(Open(), f);
    ASSERT_EQ(PictureHistoryModel().Count(), 2);
    // Entry 0 is the newest (landscape, 50 %); entry 1 the first picture.
    struct Step {
        const char* how;
        int entry;
        const char* status;
        int orientation;
    };
    const Step steps[] = {{"box", 1, "印刷拡縮 : 100 %", 1}, {"menu", 0, "印刷拡縮 : 50 %", 2},
                          {"menu", 1, "印刷拡縮 : 100 %", 1}, {"box", 0, "印刷拡縮 : 50 %", 2}};
    for (const Step& s : steps) {
        if (std::string(s.how) == "box") emit f->cobList->activated(s.entry);
        else f->mnuW[size_t(s.entry)]->trigger();
        ProcessEvents();
        EXPECT_EQ(PictureHistoryModel().Current(), s.entry) << s.how << s.entry;
        EXPECT_EQ(Page().PrinterOrientation, s.orientation) << s.how << s.entry;
        EXPECT_TRUE(f->mnuW[size_t(s.entry)]->isChecked());
        EXPECT_FALSE(f->mnuW[size_t(1 - s.entry)]->isChecked());
        EXPECT_EQ(f->cobList->currentIndex(), s.entry);
        EXPECT_NE(f->stbInfo->text().toStdString().find(s.status), std::string::npos) << f->stbInfo->text().toStdString();
        EXPECT_EQ(PagePicture().PixelWidth() > PagePicture().PixelHeight(), s.orientation == 2) << s.how << s.entry;
    }
    // A margin edited in the newest picture is still there after the other one was shown.
    f->tbKeys["Space"]->trigger();
    Focus(f->pctSpaceTop.text, true);
    f->pctSpaceTop.text->setText("33");
    Focus(f->pctSpaceTop.text, false);
    EXPECT_FLOAT_EQ(Page().BlankTop, 33);
    emit f->cobList->activated(1);
    EXPECT_FLOAT_EQ(Page().BlankTop, 20);
    emit f->cobList->activated(0);
    EXPECT_FLOAT_EQ(Page().BlankTop, 33);
    // Closing writes both lists and the current picture back.
    f->MenuClick("mnuClose");
    ProcessEvents();
    EXPECT_FALSE(PictureFormOpen());
    EXPECT_TRUE(KeyFocusReturn);
    const std::filesystem::path folder = ProgramTempFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "~KVL0000.TMP"));
    EXPECT_TRUE(std::filesystem::exists(folder / "~KVL_000.TMP"));
    std::ifstream in(folder / "~KVL0002.TMP");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("33"), std::string::npos);
    // The linked picture gave its margins to its sheet.
    EXPECT_FLOAT_EQ(sheet.BlankTop, 33);
}

// A temporary-file cleaner deletes a picture's file while the window is open: choosing it in
// the box or the Window menu says so and leaves the window on the picture shown, and the close
// gives that picture's margins to its own sheet only.
TEST_F(PicFormTest, APictureWhoseFileIsGoneIsReportedAndTheWindowStaysOnThePictureShown) {
    NewSheet(6);
    Lay(kJrStandardSet);
    const int first = SheetNo;
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    NewSheet(6);
    Lay(kJrStandardSet);
    const int second = SheetNo;
    ASSERT_EQ(Open(), f);
    f->tbKeys["Space"]->trigger();
    Focus(f->pctSpaceTop.text, true);
    f->pctSpaceTop.text->setText("33");
    Focus(f->pctSpaceTop.text, false);
    const std::filesystem::path gone = std::filesystem::path(ProgramTempFolder()) / "~KVL0001.TMP";
    std::filesystem::remove(gone);
    for (const char* how : {"box", "menu"}) {
        ClearMsgBoxHistory();
        if (std::string(how) == "box") emit f->cobList->activated(1);
        else f->mnuW[1]->trigger();
        ProcessEvents();
        ASSERT_EQ(MsgBoxHistory().size(), 1u) << how;
        EXPECT_NE(MsgBoxHistory()[0].text.find("~KVL0001.TMP"), std::string::npos) << how;
        EXPECT_EQ(f->cobList->currentIndex(), 0) << how;
        EXPECT_TRUE(f->mnuW[0]->isChecked()) << how;
        EXPECT_FALSE(f->mnuW[1]->isChecked()) << how;
        EXPECT_FLOAT_EQ(Page().BlankTop, 33) << how;
    }
    f->MenuClick("mnuClose");
    ProcessEvents();
    EXPECT_FALSE(std::filesystem::exists(gone)) << "nothing is written into the other picture's file";
    EXPECT_FLOAT_EQ(Sheets[static_cast<size_t>(second)].BlankTop, 33);
    EXPECT_FLOAT_EQ(Sheets[static_cast<size_t>(first)].BlankTop, 20);
}

TEST_F(PicFormTest, SaveWritesThePageAsksBeforeReplacingAndSaysWhenItFails) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    f->MenuClick("mnuHeaderShow");
    const std::filesystem::path folder = std::filesystem::path(programFolder) / "pictures";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "page.bmp").string();
    {
        ScopedFileDialog dialog({path});
        ClearMsgBoxHistory();
        f->tbKeys["Save"]->trigger();
        ASSERT_EQ(dialog.requests.size(), 1u);
        EXPECT_TRUE(dialog.requests[0].save);
        EXPECT_NE(dialog.requests[0].filter.find("ﾋﾞｯﾄﾏｯﾌﾟ (*.BMP"), std::string::npos);
        EXPECT_TRUE(MsgBoxHistory().empty());
    }
    QImage saved(QString::fromStdString(path));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), PageImage().size());
    // The saved page has no header: its band above the top margin is white.
    int inked = 0;
    for (int y = 0; y < int(Page().BlankTop * 56.7 / Tw()) - 2; ++y)
        for (int x = 0; x < saved.width(); ++x) inked += saved.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_EQ(inked, 0);
    // A bare name gets the bitmap ending.
    {
        ScopedFileDialog dialog({(folder / "bare").string()});
        f->MenuClick("mnuPicSave");
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "bare.BMP"));
    // A folder's name has no file part: it is refused, and no hidden ".BMP" is made in it.
    {
        const std::filesystem::path empty = std::filesystem::path(programFolder) / "no_file_part";
        std::filesystem::create_directories(empty);
        const std::string chosen = empty.string() + "/";
        ScopedFileDialog dialog({chosen});
        ClearMsgBoxHistory();
        f->MenuClick("mnuPicSave");
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(MsgBoxHistory()[0].text, "ﾋﾞｯﾄﾏｯﾌﾟ ﾌｧｲﾙ " + chosen + " を保存できません｡\rﾌｧｲﾙ名が有りません｡");
        EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(std::filesystem::is_empty(empty));
    }
    // An existing file: No keeps it, Yes replaces it.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        std::ofstream(path, std::ios::binary) << "old";
        ScopedFileDialog dialog({path});
        ScopedMsgAnswers answers({answer});
        ClearMsgBoxHistory();
        f->MenuClick("mnuPicSave");
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        const MsgBoxCall& q = MsgBoxHistory()[0];
        EXPECT_EQ(q.text, "page.bmp\rは､存在します｡\r上書きしますか?");
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        EXPECT_EQ(q.icon, MsgIcon::Question);
        EXPECT_EQ(q.title, "Korvane Track Drafterix for Win32");
        EXPECT_EQ(std::filesystem::file_size(path) == 3, answer == MsgAnswer::No);
    }
    // Cancel ends quietly.
    {
        ScopedFileDialog dialog({""});
        ClearMsgBoxHistory();
        f->MenuClick("mnuPicSave");
        EXPECT_TRUE(MsgBoxHistory().empty());
    }
    // A folder that takes no file: the failure is told and the old file stays whole.
    std::ofstream(path, std::ios::binary) << "old";
    {
        LockedFolder locked(folder);
        if (!locked.Blocked()) GTEST_SKIP() << "this machine writes into a read-only folder";
        ScopedFileDialog dialog({path});
        ScopedMsgAnswers answers({MsgAnswer::Yes, MsgAnswer::OK});
        ClearMsgBoxHistory();
        f->MenuClick("mnuPicSave");
        ASSERT_EQ(MsgBoxHistory().size(), 2u);
        EXPECT_NE(MsgBoxHistory()[1].text.find("を保存できません｡"), std::string::npos);
        EXPECT_EQ(MsgBoxHistory()[1].icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(std::filesystem::file_size(path), 3u);
}

TEST_F(PicFormTest, CopyPutsTheSavedPageOnTheClipboardAndPrintOnlyShowsTheNotice) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    f->MenuClick("mnuCopy");
    const QImage clip = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(clip.isNull());
    EXPECT_EQ(clip.size(), PageImage().size());
    for (const char* how : {"menu", "key"}) {
        ClearMsgBoxHistory();
        if (std::string(how) == "menu") f->MenuClick("mnuPrint");
        else f->tbKeys["Print"]->trigger();
        ASSERT_EQ(MsgBoxHistory().size(), 1u) << how;
        const MsgBoxCall& n = MsgBoxHistory()[0];
        EXPECT_EQ(n.text, "印刷機能は現在 バグが多発しているためその機能を停止しています。\r"
                          "ただ今、調整に努力しています。ご了承ください。");
        EXPECT_EQ(n.buttons, MsgButtons::OK);
        EXPECT_EQ(n.icon, MsgIcon::Information);
        EXPECT_EQ(n.title, "機能停止のご案内");
    }
}

TEST_F(PicFormTest, LeavingTheProgramRunsTheWindowsCloseStepsBeforeTheCloseQuestion) {
    NewSheet(6);
    Lay(kJrStandardSet);
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    // By the exit command and by the main window's close box; Cancel in the question keeps both.
    const std::pair<const char*, float> ways[] = {{"mnuEnd", 27}, {"close box", 31}};
    for (const auto& [way, margin] : ways) {
        sheet.SheetChanged = false;
        PICFORM* f = Open();
        ASSERT_TRUE(f) << way;
        f->tbKeys["Space"]->trigger();
        Focus(f->pctSpaceLeft.text, true);
        f->pctSpaceLeft.text->setText(QString::number(double(margin)));
        Focus(f->pctSpaceLeft.text, false);
        std::vector<std::string> asked;
        const float expected = margin;
        SetMsgBoxScript([&](const MsgBoxCall& call) {
            asked.push_back(call.text);
            // The sheet already holds the picture's margin when it is asked about.
            EXPECT_FLOAT_EQ(sheet.BlankLeft, expected);
            return MsgAnswer::Cancel;
        });
        if (std::string(way) == "mnuEnd") k->MenuClick("mnuEnd");
        else k->close();
        ProcessEvents();
        SetMsgBoxScript(nullptr);
        EXPECT_FALSE(PictureFormOpen()) << way;
        EXPECT_FALSE(asked.empty()) << way;
        EXPECT_TRUE(exits.empty()) << way;
        EXPECT_TRUE(k->isVisible()) << way;
        EXPECT_TRUE(sheet.SheetUsed) << way;
        EXPECT_TRUE(sheet.SheetChanged) << way;
        EXPECT_FLOAT_EQ(sheet.BlankLeft, margin) << way;
    }
}

TEST_F(PicFormTest, PageSetupByMenuAndKeyEditsThePictureAndTheNextActivationDrawsIt) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    for (const char* how : {"mnuPage", "Option"}) {
        PageSetupMode = 0;
        std::vector<std::pair<int, int>> seen;
        SetDialogScript([&](QDialog& d) {
            seen.push_back({PageSetupMode, PageSheetNo});
            d.close();
        });
        if (std::string(how) == "mnuPage") f->MenuClick(how);
        else f->tbKeys[how]->trigger();
        SetDialogScript([](QDialog& d) { d.close(); });
        ASSERT_EQ(seen.size(), 1u) << how;
        EXPECT_EQ(seen[0], (std::pair<int, int>{1, kPageSlot})) << how;
        EXPECT_EQ(PageSetupMode, 2) << how;
        // Every activation from now on lays the page out and draws it again.
        Page().PrinterOrientation = 2;
        Blacken();
        f->Form_Activate();
        EXPECT_TRUE(Redrawn()) << how;
        EXPECT_GT(PagePicture().PixelWidth(), PagePicture().PixelHeight()) << how;
        Page().PrinterOrientation = 1;
        f->Form_Activate();
    }
}

TEST_F(PicFormTest, TheBarsStartAsDesignedMoveByDragAndComeBackThroughTheSettings) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    // No places in the settings: the three bars as designed.
    const ViewBars design = ViewBarsDesign();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f->Bars()[size_t(i)].Visible) << i;
        EXPECT_FLOAT_EQ(f->Bars()[size_t(i)].Top, design[size_t(i)].Top) << i;
        EXPECT_FALSE(f->BarBox(i)->isHidden()) << i;
    }
    EXPECT_FLOAT_EQ(f->StripHeight(), 1365);
    EXPECT_TRUE(f->menus["mnuListBar"]->isChecked());
    // A drop on the page picture leaves the bar where it was.
    const ViewBars before = f->Bars();
    f->BarGrabX = 300;
    f->BarGrabY = 100;
    f->ViewBarDropOn(kViewListBar, f->pctPaper, QPoint(5, 5));
    EXPECT_FLOAT_EQ(f->Bars()[kViewListBar].Left, before[kViewListBar].Left);
    EXPECT_FLOAT_EQ(f->Bars()[kViewListBar].Top, before[kViewListBar].Top);
    // Two bars have room in one row only in a window wider than designed.
    f->resize(12500 / Tw(), f->height());
    ProcessEvents();
    f->Timer1_Timer();
    EXPECT_FLOAT_EQ(f->StripHeight(), 1365);
    // The list bar dropped beside the tool bar in row 0, the position bar moving up a row.
    f->ViewBarDropOn(kViewListBar, f->pctViewToolBarTemp, QPoint(5000 / Tw() + 20, 30 / Tw() + 7));
    EXPECT_FLOAT_EQ(f->Bars()[kViewListBar].Top, 30);
    EXPECT_FLOAT_EQ(f->StripHeight(), 930);
    EXPECT_EQ(f->pctViewToolBarTemp->height(), 930 / Tw());
    EXPECT_EQ(ListBarTop, 30);
    // Hidden by the menu, shown again one row below the position bar.
    f->MenuClick("mnuListBar");
    EXPECT_TRUE(f->BarBox(kViewListBar)->isHidden());
    EXPECT_EQ(ListBarVisible, 0);
    f->MenuClick("mnuListBar");
    EXPECT_FLOAT_EQ(f->Bars()[kViewListBar].Top, 900);
    // A drag by the mouse: press on the list bar's label, release over the strip's top row.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(f->lblList->mapToGlobal(QPoint(3, 3))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->lblList, &press);
    EXPECT_TRUE(f->findChild<QRubberBand*>("ViewBarOutline")->isVisible());
    const QPoint target = f->pctViewToolBarTemp->mapToGlobal(QPoint(5100 / Tw(), 10));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(f->pctViewToolBarTemp->mapFromGlobal(target)),
                        QPointF(target), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->pctViewToolBarTemp, &release);
    EXPECT_FALSE(f->findChild<QRubberBand*>("ViewBarOutline")->isVisible());
    EXPECT_FLOAT_EQ(f->Bars()[kViewListBar].Top, 30);
    // The places come back at the next window through the settings values and file.
    const std::array<int, 3> stored = {ListBarLeft, ListBarTop, ListBarVisible};
    f->MenuClick("mnuClose");
    ProcessEvents();
    const std::vector<std::string> lines = SettingsLines();
    ListBarLeft = ListBarTop = 0;
    SettingsParse(lines);
    EXPECT_EQ((std::array<int, 3>{ListBarLeft, ListBarTop, ListBarVisible}), stored);
    // The next window opens at the designed width: the list bar comes back to its row, its
    // left held where it ends inside the narrower strip, and is written back where it stands.
    PICFORM* again = Open();
    ASSERT_TRUE(again);
    const float held = std::min(float(stored[0]), float(again->centralWidget()->width() * Tw() - 6855 - 45));
    EXPECT_FLOAT_EQ(again->Bars()[kViewListBar].Top, 30);
    EXPECT_FLOAT_EQ(again->Bars()[kViewListBar].Left, held);
    EXPECT_EQ(ListBarLeft, int(held));
}

TEST_F(PicFormTest, MarginBoxesReadTypedNumbersFollowTheirSpinBarsAndHoldTheRange) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    f->tbKeys["Space"]->trigger();
    ASSERT_TRUE(PictureWindow().MarginBoxesVisible);
    EXPECT_EQ(f->pctSpaceTop.text->text().toStdString(), "20 mm");
    EXPECT_EQ(f->pctSpaceLeft.text->text().toStdString(), "15 mm");
    QLineEdit* top = f->pctSpaceTop.text;
    struct Case {
        const char* typed;
        bool focused;   // put into the box by the person (in one edit, as a paste), or shown in it by code
        float margin;
        const char* shown;
    };
    const Case cases[] = {{"12a", true, 12, "12 mm"}, {"1,234 mm", false, 1234, "1,234 mm"},
                          {"1,234", true, 1, "1 mm"},  {"-5", true, 0, "0 mm"},
                          {"40000", true, 32767, "32,767 mm"}};
    for (const Case& c : cases) {
        if (c.focused) {
            Focus(top, true);
            top->insert(QString::fromUtf8(c.typed));   // over the text the focus selected
        } else {
            top->setText(QString::fromUtf8(c.typed));
            Focus(top, true);
        }
        EXPECT_FLOAT_EQ(Page().BlankTop, c.margin) << c.typed;
        Focus(top, false);
        EXPECT_FLOAT_EQ(Page().BlankTop, c.margin) << c.typed;
        EXPECT_EQ(top->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(f->pctSpaceTop.spin->value(), -int(c.margin)) << c.typed;
    }
    // The spin bar's upper arrow: one more millimetre, the page not drawn yet.
    Focus(top, true);
    top->setText("20");
    Focus(top, false);
    Blacken();
    f->pctSpaceTop.spin->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(top->text().toStdString(), "21 mm");
    EXPECT_FLOAT_EQ(Page().BlankTop, 21);
    EXPECT_FALSE(Redrawn());
    // Hiding the boxes draws the page without the guides.
    f->tbKeys["Space"]->trigger();
    EXPECT_TRUE(f->pctSpaceTop.box->isHidden());
    EXPECT_TRUE(Redrawn());
    const QImage hidden = PageImage();
    const QColor guide(0x00, 0x00, 0x80);
    int guides = 0;
    for (int x = 0; x < hidden.width(); ++x) guides += hidden.pixelColor(x, int(21 * 56.7 / Tw())) == guide;
    EXPECT_EQ(guides, 0);
}

TEST_F(PicFormTest, AResizeIsLaidOutByTheTimerAndTheProgressStripLiftsTheScrollBar) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Timer1->interval(), 500);
    EXPECT_TRUE(f->Timer1->isActive());
    f->resize(f->width() + 60, f->height() + 40);
    EXPECT_TRUE(f->ResizePending);
    f->Timer1_Timer();
    EXPECT_FALSE(f->ResizePending);
    EXPECT_EQ(f->stbInfo->width(), f->pctUnderBar->width());
    EXPECT_EQ(f->pctViewToolBarTemp->width(), f->centralWidget()->width());
    // The print job's progress: the strip shows, the horizontal bar stands above it at the next
    // layout, Cancel asks the job to stop, and the strip hides again.
    ASSERT_TRUE(f->pctPrintNow->isHidden());
    const int hsTop = f->pctHS->y();
    PrintCancel = false;
    PrintProgress& progress = *f;
    progress.SetValue(40);
    EXPECT_FALSE(f->pctPrintNow->isHidden());
    EXPECT_EQ(f->prbAction->value(), 40);
    f->PictureScrollLayout();
    EXPECT_EQ(f->pctHS->y(), hsTop - 495 / Tw());
    f->cmdCancel->click();
    EXPECT_TRUE(PrintCancel);
    PrintCancel = false;
    progress.Hide();
    EXPECT_TRUE(f->pctPrintNow->isHidden());
}

TEST_F(PicFormTest, ThePictureCommandDrawsThePageOnceAndTheLayoutStepsOnlyWhenItChanged) {
    // The page picture counts its changes: a drawing of the page makes as many as its
    // primitives. The first command (the window loaded, shown, laid out by its timer) makes
    // fewer than two drawings' worth.
    NewSheet(6);
    Lay(kJrStandardSet);
    Sheets[static_cast<size_t>(SheetNo)].HeaderNumber = 17;   // shown only while the key is pressed
    const uint64_t before = PagePicture().ChangeCount();
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    const uint64_t command = PagePicture().ChangeCount() - before;
    const uint64_t start = PagePicture().ChangeCount();
    f->DrawPage();
    const uint64_t drawing = PagePicture().ChangeCount() - start;
    ASSERT_GT(drawing, 100u);
    EXPECT_LT(command, 2 * drawing) << "one drawing of the page";

    // A mark put in the pixels directly (not a change of the picture) stays while nothing the
    // page is drawn from changes: activations and the timer after a resize leave the page.
    auto mark = [] { PagePicture().Pixels()[0] = 0x123456; };
    auto marked = [] { return PagePicture().Pixels()[0] == 0x123456; };
    mark();
    f->Form_Activate();
    f->resize(f->width() + 30, f->height() + 20);
    f->Timer1_Timer();
    PageSetupMode = 2;
    f->Form_Activate();
    EXPECT_TRUE(marked());
    // A setting changed under the window (as the page setup dialog does) is drawn at the next
    // activation, once for both of its layout steps.
    Page().PrintOutHPosition = 1;
    const uint64_t activated = PagePicture().ChangeCount();
    f->Form_Activate();
    EXPECT_FALSE(marked());
    EXPECT_LT(PagePicture().ChangeCount() - activated, 2 * drawing);
    PageSetupMode = 0;
    // A command draws whether or not anything changed.
    mark();
    f->MenuClick("mnuRedraw");
    EXPECT_FALSE(marked());
    // The margin boxes' key: showing them draws the guides, hiding them draws the page once.
    mark();
    f->tbKeys["Space"]->trigger();
    EXPECT_FALSE(marked());
    const uint64_t hiding = PagePicture().ChangeCount();
    f->tbKeys["Space"]->trigger();
    EXPECT_LT(PagePicture().ChangeCount() - hiding, 2 * drawing);
    EXPECT_FALSE(PictureWindow().MarginBoxesVisible);
}

TEST_F(PicFormTest, TheStatusTextShowsWholeAtTheWindowsDefaultSize) {
    PICFORM* f = Open();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->size(), TwipsRect(0, 0, 7365, 6405).size());
    const std::filesystem::path folder = std::filesystem::path(OutputDir()) / "picform";
    std::filesystem::create_directories(folder);
    // The text the window opens with, then the widest papers with the smallest scale any room
    // is offered and both scales at their top.
    struct Case {
        int paper, orientation;
        float scale, print, zoom;
    };
    const float print = PrintScale, zoom = PreviewZoom;
    const Case cases[] = {{Page().PaperSize, Page().PrinterOrientation, Page().CourseScale, print, zoom},
                          {41, 2, 1.0f / 295, 2, 2}, {38, 1, 1.0f / 295, 2, 2}, {36, 2, 1.0f / 100, 0.1f, 2},
                          {256, 2, 1.0f / 5, 1, 1}};
    int n = 0;
    for (const Case& c : cases) {
        Page().PaperSize = c.paper;
        Page().PrinterOrientation = c.orientation;
        Page().CourseScale = c.scale;
        PrintScale = c.print;
        PreviewZoom = c.zoom;
        PictureStatusShow();
        ProcessEvents();
        QLabel& panel = *f->stbInfo;
        const std::string at = panel.text().toStdString();
        ASSERT_EQ(panel.parentWidget()->geometry().bottom(), f->centralWidget()->height() - 1) << at;
        ASSERT_EQ(panel.width(), f->centralWidget()->width()) << at;
        panel.grab().save(QString::fromStdString((folder / ("status" + std::to_string(++n) + ".png")).string()));
        const QRect ink = ControlTextInk(panel);
        const QRect alone = TextInkAlone(panel.text(), panel.font());
        EXPECT_TRUE(panel.contentsRect().contains(ink)) << at;
        EXPECT_GE(ink.width(), alone.width() - 1) << at;
        EXPECT_GE(ink.height(), alone.height() - 1) << at;
    }
    f->grab().save(QString::fromStdString((folder / "default_size.png").string()));
    PrintScale = print;
    PreviewZoom = zoom;
}

TEST_F(PicFormTest, PicturesOfTheWindowAreSavedForAPersonToLookAt) {
    PICFORM* f = OpenWithPreset(3);
    ASSERT_TRUE(f);
    const std::filesystem::path folder = std::filesystem::path(OutputDir()) / "picform";
    std::filesystem::create_directories(folder);
    auto save = [&](const char* name) {
        ProcessEvents();
        const std::string path = (folder / (std::string(name) + ".png")).string();
        ASSERT_TRUE(f->grab().save(QString::fromStdString(path))) << path;
    };
    f->resize(900, 720);
    f->Timer1_Timer();
    f->ResizePending = true;
    f->Timer1_Timer();
    save("zoom1");
    f->MenuClick("mnuHeaderShow");
    f->MenuClick("mnuFootershow");
    save("header_footer");
    f->tbKeys["Space"]->trigger();
    save("margin_boxes");
    f->tbKeys["Space"]->trigger();
    PreviewZoom = 1.9f;
    f->MenuClick("mnuZoomIn");
    save("zoom2");
    f->MenuClick("mnuPaintBar");
    f->BarGrabX = 200;
    f->BarGrabY = 100;
    f->ViewBarDrop(kViewListBar, 5200, 130);
    save("bars_rearranged");
}

}  // namespace
}  // namespace korvan_test
