// Margins of 0 to 32767 mm in the picture window's margin boxes: whichever box has the focus and
// whatever writes the boxes (showing them, a new picture, a history choice, a scroll, a zoom or
// print-scale step, the page setup's OK, leaving a box, a spin step), every value reaches the
// page whole and, from there, the picture data file and the saved document. Only what a person
// types into the box that has the focus is cut at its first sign that is not a number's.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <string>

#include "hand_input.h"
#include "option_dialog_fixture.h"
#include "page_form_fixture.h"
#include "picture/page_setup_tables.h"
#include "picture/picture_data.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "support/saved_course.h"
#include "ui/pageform.h"
#include "ui/picform.h"

namespace korvan_test {
namespace {

constexpr std::array<float, 4> kValues = {999, 1000, 1189, 32767};
constexpr int kNoBox = 4;

// The boxes as the table names them, each with its margin and the key of the files.
struct BoxDef {
    const char* name;
    PICFORM::MarginBox PICFORM::*box;
    float Sheet::*margin;
    const char* key;
};
const BoxDef kBoxes[4] = {{"top", &PICFORM::pctSpaceTop, &Sheet::BlankTop, "Blank Top"},
                          {"bottom", &PICFORM::pctSpaceUnder, &Sheet::BlankUnder, "Blank Under"},
                          {"left", &PICFORM::pctSpaceLeft, &Sheet::BlankLeft, "Blank Left"},
                          {"right", &PICFORM::pctSpaceRight, &Sheet::BlankRight, "Blank Right"}};

enum class Path { Show, NewPicture, History, Scroll, Zoom, PrintScale, PageSetupOk, Leave, Spin };
struct PathDef {
    Path path;
    const char* name;
    bool keepsFocus;   // the box focused before still has it afterwards
    bool newMargins;   // the path brings other margins than those shown before
};
const PathDef kPaths[] = {{Path::Show, "Space hides and shows", false, true},
                          {Path::NewPicture, "a new picture", true, true},
                          {Path::History, "a history choice", true, true},
                          {Path::Scroll, "a scroll", true, false},
                          {Path::Zoom, "a zoom step", true, false},
                          {Path::PrintScale, "a print-scale step", true, false},
                          {Path::PageSetupOk, "the page setup's OK", true, true},
                          {Path::Leave, "leaving the box", false, false},
                          {Path::Spin, "a spin step on every box", true, false}};

// Waits until the window is the active one, as after a person's click on it.
bool Activate(QWidget* window) {
    window->activateWindow();
    for (int k = 0; k < 50 && QApplication::activeWindow() != window; ++k)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ProcessEvents();
    return QApplication::activeWindow() == window;
}

// The value of a key in a file of course lines, "(no line)" when none has it.
std::string FileValue(const std::string& path, const std::string& key) {
    const auto lines = ReadTextLines(path);
    if (!lines) return "(not read)";
    for (const std::string& line : *lines)
        if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
    return "(no line)";
}

class MarginValuesTest : public OptionDialogTest {
protected:
    void SetUp() override {
        OptionDialogTest::SetUp();
        Reset();
        ViewBarVisible = ListBarVisible = PaintBarVisible = -1;
        ViewBarLeft = ViewBarTop = ListBarLeft = ListBarTop = PaintBarLeft = PaintBarTop = 0;
    }
    void TearDown() override {
        SetDialogScript([](QDialog& d) { d.close(); });
        if (PICFORM* f = PictureForm()) f->close();
        ProcessEvents();
        PictureHistoryModel().Clear();
        OptionDialogTest::TearDown();
    }
    static void Reset() {
        PictureHistoryModel().Clear();
        PictureWindowStateReset();
        PictureFileCount = 0;
    }
    // The picture command on the active sheet.
    PICFORM* Picture() {
        k->MenuClick("mnuPic");
        ProcessEvents();
        PICFORM* f = PictureForm();
        if (f) f->Timer1_Timer();
        return f;
    }
    // The picture data file of the picture the window shows.
    static std::string ShownFile() {
        const PictureHistory& history = PictureHistoryModel();
        return PictureFilePath(PictureDataFileName(PictureLinkNumber(history.Links()[size_t(history.Shown())])));
    }
};

// The margins of a row: the focused box (the top one when none is) holds the row's value, the
// others the other values of the list, so that every row shows all four.
std::array<float, 4> RowMargins(int focus, float value) {
    std::array<float, 4> m{};
    const int first = focus == kNoBox ? 0 : focus;
    const int at = int(std::find(kValues.begin(), kValues.end(), value) - kValues.begin());
    for (int b = 0; b < 4; ++b) m[size_t((first + b) % 4)] = kValues[size_t((at + b) % 4)];
    return m;
}

TEST_F(MarginValuesTest, EveryMarginReachesThePageThePictureFileAndTheDocumentWhole) {
    NewSheet(6);
    Lay(kJrStandardSet);
    Sheet& sheet = Sheets[size_t(SheetNo)];
    int row = 0;
    for (const PathDef& p : kPaths) {
        for (int focus = 0; focus <= kNoBox; ++focus, ++row) {
            // Each path with each box focused and with none; the focused box's value walks the
            // list from path to path.
            const float value = kValues[size_t(row % 4)];
            SCOPED_TRACE(testing::Message() << p.name << ", focus " << (focus == kNoBox ? "none" : kBoxes[focus].name)
                                            << ", " << value << " mm");
            Reset();
            // The paths that bring other margins into the boxes start from these, the row's
            // margins moved one box on, so that every box's text changes.
            const std::array<float, 4> margins = RowMargins(focus, value);
            const std::array<float, 4> before = p.newMargins ? std::array<float, 4>{margins[1], margins[2], margins[3], margins[0]}
                                                             : margins;
            auto sheetTakes = [&sheet](const std::array<float, 4>& m) {
                for (int b = 0; b < 4; ++b) sheet.*kBoxes[b].margin = m[size_t(b)];
            };
            // Of two pictures of the sheet the older one, with the margins of before, is shown;
            // the newer one holds the row's margins and gives them to the sheet at the close.
            sheetTakes(before);
            if (p.path == Path::History) {
                ASSERT_TRUE(Picture());
                sheetTakes(margins);
            }
            PICFORM* f = Picture();
            ASSERT_TRUE(f);
            if (p.path == Path::History) {
                f->mnuW[1]->trigger();
                ProcessEvents();
            }
            f->tbKeys["Space"]->trigger();
            ProcessEvents();
            ASSERT_TRUE(PictureWindow().MarginBoxesVisible);
            QLineEdit* focused = focus == kNoBox ? nullptr : (f->*kBoxes[focus].box).text;
            if (focused) {
                ASSERT_TRUE(FocusOn(focused));
                ProcessEvents();
                ASSERT_EQ(focused->text().toStdString(), CStr(before[size_t(focus)]));
            }

            std::array<float, 4> expected = margins;
            switch (p.path) {
            case Path::Show:
                // Hidden, the boxes keep what they showed while a new picture comes in.
                f->tbKeys["Space"]->trigger();
                ProcessEvents();
                sheetTakes(margins);
                ASSERT_TRUE(Activate(k));
                ASSERT_EQ(Picture(), f);
                f->tbKeys["Space"]->trigger();
                break;
            case Path::NewPicture:
                // The main window brought forward with the box still holding the focus.
                sheetTakes(margins);
                ASSERT_TRUE(Activate(k));
                ASSERT_EQ(Picture(), f);
                break;
            case Path::History:
                f->mnuW[0]->trigger();
                break;
            case Path::Scroll:
                ASSERT_FALSE(f->pctVS->isHidden());
                f->vsView->setValue(f->vsView->value() + 300);
                break;
            case Path::Zoom: f->tbKeys["ZoomIn"]->trigger(); break;
            case Path::PrintScale: f->tbKeys["ScaleIn"]->trigger(); break;
            case Path::PageSetupOk:
                SetDialogScript([&margins](QDialog& d) {
                    if (auto* page = dynamic_cast<PAGEFORM*>(&d)) {
                        Activate(page);
                        QLineEdit* boxes[4] = {page->txtTop, page->txtUnder, page->txtLeft, page->txtRight};
                        for (int b = 0; b < 4; ++b) boxes[b]->setText(QString::fromStdString(CStr(margins[size_t(b)])));
                        page->cmdOK->click();
                    }
                });
                f->tbKeys["Option"]->trigger();
                SetDialogScript([](QDialog& d) { d.close(); });
                break;
            case Path::Leave: ASSERT_TRUE(FocusOn(f->cobList)); break;
            case Path::Spin:
                for (const BoxDef& b : kBoxes) (f->*b.box).spin->triggerAction(QAbstractSlider::SliderSingleStepSub);
                for (float& m : expected) m = std::min(m + 1, 32767.0f);
                break;
            }
            ProcessEvents();
            ASSERT_TRUE(Activate(f));

            // The focused box shows the plain number, the others the formatted one; the page
            // holds every margin whole.
            for (int b = 0; b < 4; ++b) {
                SCOPED_TRACE(kBoxes[b].name);
                const PICFORM::MarginBox& box = f->*kBoxes[b].box;
                const bool editing = b == focus && p.keepsFocus;
                EXPECT_EQ(box.text->hasFocus(), editing);
                const double m = expected[size_t(b)];
                EXPECT_EQ(box.text->text().toStdString(), editing ? CStr(m) : NumberBoxText(m));
                EXPECT_EQ(box.spin->value(), -int(m));
                EXPECT_FLOAT_EQ(Sheets[kPageSlot].*kBoxes[b].margin, float(m));
            }
            // Closing writes the picture back and gives its margins to its sheet, which saves them.
            const std::string file = ShownFile();
            f->MenuClick("mnuClose");
            ProcessEvents();
            ASSERT_FALSE(PictureFormOpen());
            for (int b = 0; b < 4; ++b) {
                const std::string m = CStr(expected[size_t(b)]);
                EXPECT_EQ(FileValue(file, kBoxes[b].key), m) << kBoxes[b].key;
                EXPECT_EQ(SavedCourseValue(SheetNo, OutputDir() + "/margin_values.KVL", kBoxes[b].key), m) << kBoxes[b].key;
            }
        }
    }
}

// The page setup's millimetre boxes: a spin step while a box is typed in leaves the plain number
// in that box and the formatted one in any other, above 999 too; leaving the box and OK keep
// the numbers whole.
using PageSetupSpinSteps = PageFormTest;

TEST_F(PageSetupSpinSteps, KeepEveryNumberWholeWhileABoxIsTypedIn) {
    struct Box {
        QLineEdit* PAGEFORM::*txt;
        QScrollBar* PAGEFORM::*spn;
        const char* key;   // of the saved document
        int value;
        int step;          // +1 the upper arrow, -1 the lower one
    };
    struct Case {
        int tab;
        Box typedIn, other;
    };
    const Case cases[] = {
        {1, {&PAGEFORM::txtTop, &PAGEFORM::spnTop, "Blank Top", 1189, +1},
         {&PAGEFORM::txtUnder, &PAGEFORM::spnUnder, "Blank Under", 1000, +1}},
        {1, {&PAGEFORM::txtFooter, &PAGEFORM::spnFooter, "Blank Footer", 32767, -1},
         {&PAGEFORM::txtHeader, &PAGEFORM::spnHeader, "Blank Header", 999, +1}},
        {1, {&PAGEFORM::txtLeft, &PAGEFORM::spnLeft, "Blank Left", 1000, -1},
         {&PAGEFORM::txtRight, &PAGEFORM::spnright, "Blank Right", 32767, -1}},
        {0, {&PAGEFORM::txtWidth, &PAGEFORM::spnWidth, "Paper Width", 1000, +1},
         {&PAGEFORM::txtHeight, &PAGEFORM::spnHeight, "Paper Height", 1189, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedIn.key);
        Run(0, 0, [&](PAGEFORM& f) {
            f.cobPaperSize->setCurrentIndex(f.cobPaperSize->count() - 1);
            f.tabPaper->setCurrentIndex(c.tab);
            for (const Box* b : {&c.typedIn, &c.other}) (f.*b->txt)->setText(QString::number(b->value));
            QLineEdit* typedIn = f.*c.typedIn.txt;
            ASSERT_TRUE(Focus(typedIn));
            ASSERT_EQ(typedIn->text().toStdString(), CStr(double(c.typedIn.value)));
            for (const Box* b : {&c.typedIn, &c.other})
                (f.*b->spn)->triggerAction(b->step > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
            EXPECT_EQ(typedIn->text().toStdString(), CStr(double(c.typedIn.value + c.typedIn.step)));
            EXPECT_EQ((f.*c.other.txt)->text().toStdString(), NumberBoxText(c.other.value + c.other.step));
            PressKey(Qt::Key_Tab);
            EXPECT_EQ(typedIn->text().toStdString(), NumberBoxText(c.typedIn.value + c.typedIn.step));
            f.cmdOK->click();
        });
        for (const Box* b : {&c.typedIn, &c.other})
            EXPECT_EQ(SavedCourseValue(0, OutputDir() + "/page_setup_steps.KVL", b->key), CStr(double(b->value + b->step)))
                << b->key;
    }
}

}  // namespace
}  // namespace korvan_test
