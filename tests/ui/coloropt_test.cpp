/*
 * Drives the parts colour dialog through its menu entry and follows a colour through the places it
 * can stand in: the dialog's working copy, the colour table, the colour file and the sheets. A
 * typed colour stays in the working copy until OK or until a colour is picked; a picked one enters
 * the table at once; only OK writes the file and repaints the sheet's ground. Each test passes Run
 * a function that works the open dialog and closes it with Cancel or OK, and then checks what has
 * outlived the dialog.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <filesystem>
#include <fstream>

#include "document/settings.h"
#include "option_dialog_fixture.h"
#include "platform/picture.h"
#include "support/locked_folder.h"
#include "ui/coloropt.h"

namespace korvan_test {
namespace {

namespace fs = std::filesystem;

class ColorOptTest : public OptionDialogTest {
protected:
    // Packs the label's background with red in the lowest byte, the order of the colour table, so
    // the two compare directly: pure red gives 0x0000FF and pure blue 0xFF0000.
    static uint32_t Swatch(QLabel* label) {
        const QColor c = label->palette().color(QPalette::Window);
        return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
               (static_cast<uint32_t>(c.blue()) << 16);
    }
    static std::string Text(QLineEdit* box) { return box->text().toStdString(); }
    // Asks whether the widget would show within the dialog, so the answer depends on the hidden
    // state of the widget and its parents up to the dialog, not on the dialog being on screen.
    static bool Shown(COLOROPT& d, QWidget* w) { return w->isVisibleTo(&d); }
    // How many pixels of the sample have the colour.
    static int SamplePixels(COLOROPT& d, uint32_t color) {
        // Only exact matches count; a pixel blended from two colours belongs to neither.
        PictureBox& p = d.SamplePicture();
        const uint32_t* px = p.Pixels();
        int n = 0;
        for (int i = 0; i < p.PixelWidth() * p.PixelHeight(); ++i) n += px[i] == color;
        return n;
    }
    static void Choose(QComboBox* list, const char* entry) {
        // The whole entry must match. A missing one ends this helper but not the calling test,
        // which goes on with the old choice. Choosing the entry already current sends no change
        // signal.
        const int i = list->findText(QString::fromUtf8(entry));
        ASSERT_GE(i, 0) << entry;
        list->setCurrentIndex(i);
    }
    // Read as binary so that the CR LF line ends can be compared. A file that cannot be opened
    // gives an empty text, so callers must first make sure there is something in it.
    static std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static std::string ColorFile() { return (fs::path(SettingsDefaultFolder()) / "KORVANTD.COL").string(); }
};

TEST_F(ColorOptTest, OpensOnTheScreenSetAndTheJrStraight) {
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "ﾊﾟｰﾂ色の設定");
        EXPECT_EQ(d.cobType->currentText().toStdString(), "画面用");
        EXPECT_EQ(d.cobParts->currentText().toStdString(), "J_01 : ｽﾄﾚｰﾄ (ｼﾞｭﾆｱ)");
        EXPECT_EQ(d.cobParts->count(), 11);
        // In the entries used here the group is 60 plus the number for J and 10 plus the number
        // for O: J_01 gives 61, O_03 gives 13.
        EXPECT_EQ(d.ChosenGroup(), 61);
        EXPECT_TRUE(Shown(d, d.frmBack));
        EXPECT_FALSE(Shown(d, d.frmParts2));
        EXPECT_EQ(Text(d.txtBack), "&H00FFFFFF&");
        EXPECT_EQ(Text(d.txtBorder), "&H00000000&");
        EXPECT_EQ(Text(d.txtParts1), "&H00808080&");
        EXPECT_EQ(Swatch(d.lblParts1), 0x808080u);
        // The sample: the part in black and grey on the white ground.
        EXPECT_GT(SamplePixels(d, 0x000000), 0);
        EXPECT_GT(SamplePixels(d, 0x808080), 0);
        EXPECT_EQ(d.SamplePicture().Point(0, 0), 0xFFFFFFu);
        // All 32 bits go through the text form and back unchanged, the negative value included.
        EXPECT_EQ(d.HexText(-1), "&HFFFFFFFF&");
        EXPECT_EQ(d.HexLong(-1), -1);
        EXPECT_EQ(d.HexLong(0xFFFFFF), 0xFFFFFF);
        // The order makes the second colour's frame appear, vanish and appear again. Its box is
        // filled even while hidden, so the text is checked for the groups without a second colour
        // as well.
        struct Case { const char* entry; int group; bool parts2; const char* parts2Text; };
        const Case cases[] = {{"O_03 : 立体 (ｵｰﾊﾞﾙ)", 13, true, "&H008080FF&"},
                              {"O_05 : ｳｪｰﾌﾞ (ｵｰﾊﾞﾙ)", 15, false, "&H00808080&"},
                              {"O_04 : ﾙｰﾌﾟ (ｵｰﾊﾞﾙ)", 14, true, "&H00FF8080&"},
                              {"J_06 : ﾊﾞﾝｸ (ｼﾞｭﾆｱ)", 66, true, "&H00C0C0C0&"},
                              {"J_02 : ｶｰﾌﾞ (ｼﾞｭﾆｱ)", 62, false, "&H00808080&"}};
        for (const Case& c : cases) {
            Choose(d.cobParts, c.entry);
            EXPECT_EQ(d.ChosenGroup(), c.group) << c.entry;
            EXPECT_EQ(Shown(d, d.frmParts2), c.parts2) << c.entry;
            EXPECT_EQ(Text(d.txtParts2), c.parts2Text) << c.entry;
            EXPECT_GT(SamplePixels(d, 0x808080), 0) << c.entry;
        }
        // The print set hides the ground; the sample keeps the ground as its background.
        Choose(d.cobType, "印刷用");
        EXPECT_FALSE(Shown(d, d.frmBack));
        EXPECT_EQ(d.SamplePicture().Point(0, 0), 0xFFFFFFu);
        Choose(d.cobType, "画面用");
        EXPECT_TRUE(Shown(d, d.frmBack));
        Click(d.cmdCancel);
    }));
    EXPECT_TRUE(KeyFocusReturn);
}

TEST_F(ColorOptTest, TypedColoursGoToTheWorkingCopyAndWrongNumbersAreRefused) {
    // A copy from before the dialog opens, to show that typing and cancelling leave the whole
    // table as it was, not just the cell typed into.
    const PartColorTable table = PartsColor;
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [&](COLOROPT& d) {
        // An empty list still clears the message history and has each message answered by its
        // first button.
        ScopedMsgAnswers answers({});
        d.txtBorder->setText("255");
        Enter(d.txtBorder);
        EXPECT_TRUE(d.isVisible());   // Enter in a box is not OK
        EXPECT_EQ(Swatch(d.lblBorder), 0x0000FFu);
        EXPECT_EQ(Text(d.txtBorder), "&H000000FF&");
        // Cell 0 of the working copy is the border and cell 1 the first part colour. 255 is red,
        // as the lowest byte holds red.
        EXPECT_EQ(d.GetPartsColor(0), 255);
        // The sample keeps the colour table's border.
        EXPECT_EQ(SamplePixels(d, 0x0000FF), 0);
        EXPECT_GT(SamplePixels(d, 0x000000), 0);
        EXPECT_EQ(PartsColor, table);
        EXPECT_TRUE(MsgBoxHistory().empty());

        // Refused: the message, then the stored colour in decimal and the focus in the box.
        struct Case { const char* typed; const char* shown; };
        // Valid colours run from 0 to 16777215 (&HFFFFFF), so 16777216 is the first one too large.
        // Without a trailing "&", &H8080 is taken as a signed 16-bit number, 32896 - 65536 =
        // -32640, and leading zeros do not change that. &H80000005& is negative in 32 bits.
        const Case refused[] = {{"-1", "255"}, {"&H8080", "255"}, {"&H00008080", "255"}, {"16777216", "255"},
                                {"&H80000005&", "255"}};
        for (const Case& c : refused) {
            // Emptied for each text, so that the single message found belongs to this one; the
            // size is asserted because the next step takes the first element.
            ClearMsgBoxHistory();
            d.txtBorder->setText(c.typed);
            Focus(d.txtBorder, false);
            ASSERT_EQ(MsgBoxHistory().size(), 1u) << c.typed;
            const MsgBoxCall& call = MsgBoxHistory()[0];
            EXPECT_EQ(call.text, "指定された数値が不正です。入力し直してください。");
            EXPECT_EQ(call.buttons, MsgButtons::OK);
            EXPECT_EQ(call.icon, MsgIcon::None);
            EXPECT_EQ(call.title, kAppDefaultTitle);
            EXPECT_EQ(Text(d.txtBorder), c.shown) << c.typed;
            EXPECT_EQ(d.focusWidget(), d.txtBorder) << c.typed;
            EXPECT_EQ(d.GetPartsColor(0), 255) << c.typed;
        }
        // With the trailing "&" the four digits are a 32-bit value.
        ClearMsgBoxHistory();
        d.txtParts1->setText("&H8080&");
        Focus(d.txtParts1, false);
        EXPECT_TRUE(MsgBoxHistory().empty());
        EXPECT_EQ(Text(d.txtParts1), "&H00008080&");
        // A text without a number is black.
        d.txtParts1->setText("grün");
        Enter(d.txtParts1);
        EXPECT_EQ(d.GetPartsColor(1), 0);

        // The ground: a refused one comes back in the "&H…&" form; a valid one shows at once.
        d.txtBack->setText("-5");
        Focus(d.txtBack, false);
        EXPECT_EQ(Text(d.txtBack), "&H00FFFFFF&");
        EXPECT_EQ(d.focusWidget(), d.txtBack);
        // No trailing "&" is needed here: the value does not fit into 16 bits, so it stays
        // positive, and it is blue.
        d.txtBack->setText("&HFF0000");
        Enter(d.txtBack);
        EXPECT_EQ(d.TempBackColor, 0xFF0000);
        EXPECT_EQ(Swatch(d.lblBack), 0xFF0000u);
        EXPECT_EQ(d.SamplePicture().Point(0, 0), 0xFF0000u);
        // Each set and group keeps its own working cells.
        Choose(d.cobType, "印刷用");
        // The 255 was typed into the screen set, so the print set's border is still black.
        EXPECT_EQ(Text(d.txtBorder), "&H00000000&");
        Choose(d.cobType, "画面用");
        EXPECT_EQ(Text(d.txtBorder), "&H000000FF&");
        Click(d.cmdCancel);
    }));
    // After Cancel neither the table nor the ground has taken a typed value, and no file has been
    // made.
    EXPECT_EQ(PartsColor, table);
    EXPECT_EQ(SheetBackColor, 0xFFFFFFu);
    EXPECT_FALSE(fs::exists(ColorFile()));
}

TEST_F(ColorOptTest, APickedColourGoesIntoTheTableAtOnceButNotIntoTheFile) {
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) {
        // One answer for each click on a picker button below, in this order: cancel, green for the
        // second part colour, yellow for the ground.
        ScopedColorDialog picker({std::nullopt, 0x00FF00u, 0x00FFFFu});
        Choose(d.cobParts, "O_03 : 立体 (ｵｰﾊﾞﾙ)");
        // A typed colour rides along with the picked one.
        d.txtParts1->setText("&H00C0FFC0&");
        Enter(d.txtParts1);
        d.cmdParts2->click();   // cancelled: nothing changes
        // The typed first colour is not in the table yet either: a cancelled picker passes nothing
        // on. The next click, which is answered, takes both colours over.
        EXPECT_EQ(Parts2ColorGet(13, 0), 0x8080FFu);
        EXPECT_EQ(Parts1ColorGet(13, 0), 0x808080u);
        d.cmdParts2->click();
        ASSERT_EQ(picker.presets.size(), 2u);
        EXPECT_EQ(picker.presets[1], 0x8080FFu);
        EXPECT_EQ(Parts2ColorGet(13, 0), 0x00FF00u);
        EXPECT_EQ(Parts1ColorGet(13, 0), 0xC0FFC0u);
        // The second argument chooses the set, 0 for the screen and 1 for print; the print colour
        // must not follow the screen's.
        EXPECT_EQ(Parts2ColorGet(13, 1), 0x8080FFu);
        EXPECT_EQ(Text(d.txtParts2), "&H0000FF00&");
        EXPECT_EQ(d.focusWidget(), d.txtParts2);
        EXPECT_GT(SamplePixels(d, 0x00FF00), 0);
        EXPECT_GT(SamplePixels(d, 0xC0FFC0), 0);
        // The ground through its picker.
        d.cmdBacK->click();
        EXPECT_EQ(picker.presets[2], 0xFFFFFFu);
        EXPECT_EQ(SheetBackColor, 0x00FFFFu);
        EXPECT_EQ(Text(d.txtBack), "&H0000FFFF&");
        EXPECT_EQ(d.SamplePicture().Point(0, 0), 0x00FFFFu);
        Click(d.cmdCancel);
    }));
    // Cancel does not take back what a picker has already put into the table.
    EXPECT_EQ(Parts2ColorGet(13, 0), 0x00FF00u);
    EXPECT_EQ(SheetBackColor, 0x00FFFFu);
    EXPECT_FALSE(fs::exists(ColorFile()));
    // The next opening starts from the table.
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) {
        EXPECT_EQ(Text(d.txtBack), "&H0000FFFF&");
        Click(d.cmdCancel);
    }));
}

TEST_F(ColorOptTest, OkStoresWritesTheFileAndGivesTheSheetsTheGround) {
    NewSheet(6);
    Lay({{1, 1}});
    // OK without a change writes the 73 lines of the defaults.
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) { Click(d.cmdOK); }));
    const std::string defaults = FileBytes(ColorFile());
    ASSERT_EQ(std::count(defaults.begin(), defaults.end(), '\n'), 73);
    // The 18 characters are the whole first line with its CR LF; 16777215 is the white ground.
    EXPECT_EQ(defaults.substr(0, 18), "B00_0 = 16777215\r\n");
    // Keys carry C for the screen set or P for print, then the group and the cell, where 1 is the
    // border and 3 the second part colour. 8421631 is 0x8080FF, the colour the dialog shows for
    // group 13.
    EXPECT_NE(defaults.find("\r\nC13_3 = 8421631\r\nC14_1"), std::string::npos);
    EXPECT_NE(defaults.find("\r\nC14_3 = 16744576\r\n"), std::string::npos);
    EXPECT_TRUE(KeyFocusReturn);
    // And again, over a file changed by hand.
    { std::ofstream(ColorFile(), std::ios::binary) << "B00_0 = 0\r\n"; }
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) { Click(d.cmdOK); }));
    EXPECT_EQ(FileBytes(ColorFile()), defaults);

    // A print colour and the ground confirmed: written, then read by the next start's reader.
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) {
        Choose(d.cobType, "印刷用");
        d.txtBorder->setText("255");
        Enter(d.txtBorder);
        Choose(d.cobType, "画面用");
        // 12632256 is 0xC0C0C0, light grey.
        d.txtBack->setText("12632256");
        Enter(d.txtBack);
        Click(d.cmdOK);
    }));
    EXPECT_EQ(CoursePicture(0).BackColor(), 0xC0C0C0u);
    // A corner the course does not reach (a redraw by the main timer may have come since).
    PictureBox& course = CoursePicture(0);
    // Point takes the picture's own units, so the last pixel, at width - 1 and height - 1, is
    // converted first.
    EXPECT_EQ(course.Point(course.FromPixelsX(course.PixelWidth() - 1.0f), course.FromPixelsY(course.PixelHeight() - 1.0f)),
              0xC0C0C0u);
    const std::string written = FileBytes(ColorFile());
    EXPECT_NE(written.find("\r\nP61_1 = 255\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nC61_1 = 0\r\n"), std::string::npos);
    // Puts the defaults back into memory, so that the values checked below can only have come from
    // the file.
    ColorDefaultSet();
    ASSERT_TRUE(ColorFileLoad());
    EXPECT_EQ(BorderColorGet(61, 1), 255u);
    EXPECT_EQ(BorderColorGet(61, 0), 0u);
    EXPECT_EQ(SheetBackColor, 0xC0C0C0u);
}

TEST_F(ColorOptTest, AFileThatCannotBeWrittenSaysSoAndTheColoursStayForTheRun) {
    // The settings folder cannot be made: a file stands where it would be.
    const fs::path folder = SettingsDefaultFolder();
    // The order matters: the old folder goes first, its parent is made in case it is missing, and
    // only then can a plain file take the folder's name.
    fs::remove_all(folder);
    fs::create_directories(folder.parent_path());
    { std::ofstream(folder.string(), std::ios::binary) << "not a folder"; }
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) {
        ScopedMsgAnswers answers({});
        d.txtBorder->setText("255");
        Enter(d.txtBorder);
        Click(d.cmdOK);
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        // Only the start of the message is compared; the text after the carriage return is left
        // open.
        EXPECT_EQ(MsgBoxHistory()[0].text.rfind("ｶﾗｰ ﾌｧｲﾙ " + ColorFile() + " を保存できません｡\r", 0), 0u)
            << MsgBoxHistory()[0].text;
        EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(MsgBoxHistory()[0].title, kAppTitle);
    }));
    // The failed save does not undo the table, and the file standing in the folder's place keeps
    // its bytes.
    EXPECT_EQ(BorderColorGet(61, 0), 255u);
    EXPECT_EQ(FileBytes(folder.string()), "not a folder");
    // Clears the way, so that the settings folder can be made again.
    fs::remove(folder);
}

TEST_F(ColorOptTest, AReadOnlySettingsFolderKeepsTheOldFileWhole) {
    // A first save puts a complete file in place, against which the failed save is compared.
    ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) { Click(d.cmdOK); }));
    const std::string old = FileBytes(ColorFile());
    ASSERT_FALSE(old.empty());
    // Declared outside the block so that it outlives the lock: the folder is writable again before
    // the test decides whether to skip.
    bool blocked = false;
    {
        LockedFolder lock(SettingsDefaultFolder());
        blocked = lock.Blocked();
        if (blocked) {
            ASSERT_TRUE(Run<COLOROPT>("mnuPartsColor", [](COLOROPT& d) {
                ScopedMsgAnswers answers({});
                d.txtParts1->setText("255");
                Enter(d.txtParts1);
                Click(d.cmdOK);
                EXPECT_EQ(MsgBoxHistory().size(), 1u);
            }));
            // Compared while the folder is still locked, which takes away writing but not reading.
            EXPECT_EQ(FileBytes(ColorFile()), old);
            EXPECT_EQ(Parts1ColorGet(61, 0), 255u);
        }
    }
    if (!blocked) GTEST_SKIP() << "this machine lets the test write into a read-only folder";
}

}  // namespace
}  // namespace korvan_test
