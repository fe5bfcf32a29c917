// The millimetre boxes of the page setup and of the picture window, typed into one key at a
// time: the box keeps the number typed (its spin bar follows it without writing it back), shows
// it formatted once the focus leaves, whole in its box, and the number is what is stored and
// saved.
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>

#include <string>
#include <vector>

#include "hand_input.h"
#include "option_dialog_fixture.h"
#include "page_form_fixture.h"
#include "picture/picture_state.h"
#include "support/saved_course.h"
#include "ui/picform.h"

namespace korvan_test {
namespace {

// The columns of a picture that hold ink (anything but the white ground), first and last; -1, -1
// when none does.
std::pair<int, int> InkColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// A text box as the window shows it holds the whole text: its ink is as wide as the text drawn
// alone in the box's font, and stands clear of the box's edges.
void ExpectWholeText(QLineEdit* box, const QString& text) {
    SCOPED_TRACE(box->objectName().toStdString());
    ASSERT_EQ(box->text(), text);
    const QImage shot = box->grab().toImage();
    const auto [first, last] = InkColumns(shot);
    QImage alone(QFontMetrics(box->font()).horizontalAdvance(text) + 8, shot.height(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter p(&alone);
        p.setFont(box->font());
        p.setPen(Qt::black);
        p.drawText(QRect(4, 0, alone.width() - 8, alone.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    const auto [aloneFirst, aloneLast] = InkColumns(alone);
    ASSERT_GE(first, 1);
    EXPECT_LE(last, shot.width() - 2);
    EXPECT_NEAR(last - first, aloneLast - aloneFirst, 1);
}

// Types the keys into the box that has the focus one at a time; after each the box holds what
// has been typed so far and its spin bar stands at minus that number.
void TypeNumber(QLineEdit* box, QScrollBar* spin, const std::string& keys) {
    for (size_t n = 1; n <= keys.size(); ++n) {
        TypeKeys(keys.substr(n - 1, 1));
        EXPECT_EQ(box->text().toStdString(), keys.substr(0, n));
        EXPECT_EQ(spin->value(), -std::stoi(keys.substr(0, n)));
    }
}

using PageSetupMillimetreBoxes = PageFormTest;

TEST_F(PageSetupMillimetreBoxes, EveryBoxKeepsTheNumberTypedKeyByKeyAndOkStoresIt) {
    struct Case {
        QLineEdit* PAGEFORM::*box;
        QScrollBar* PAGEFORM::*spin;
        int tab;
        const char* keys;
        const char* shown;   // once the focus has left
        const char* key;     // of the saved document
    };
    // A user paper of 1000 x 1189 mm, and margins up to the largest a box holds.
    const Case cases[] = {
        {&PAGEFORM::txtWidth, &PAGEFORM::spnWidth, 0, "1000", "1,000 mm", "Paper Width"},
        {&PAGEFORM::txtHeight, &PAGEFORM::spnHeight, 0, "1189", "1,189 mm", "Paper Height"},
        {&PAGEFORM::txtTop, &PAGEFORM::spnTop, 1, "32767", "32,767 mm", "Blank Top"},
        {&PAGEFORM::txtUnder, &PAGEFORM::spnUnder, 1, "1000", "1,000 mm", "Blank Under"},
        {&PAGEFORM::txtLeft, &PAGEFORM::spnLeft, 1, "4", "4 mm", "Blank Left"},
        {&PAGEFORM::txtRight, &PAGEFORM::spnright, 1, "0", "0 mm", "Blank Right"},
        {&PAGEFORM::txtHeader, &PAGEFORM::spnHeader, 1, "6", "6 mm", "Blank Header"},
        {&PAGEFORM::txtFooter, &PAGEFORM::spnFooter, 1, "12345", "12,345 mm", "Blank Footer"},
    };
    Run(0, 0, [&](PAGEFORM& f) {
        f.cobPaperSize->setCurrentIndex(f.cobPaperSize->count() - 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.keys);
            QLineEdit* box = f.*c.box;
            f.tabPaper->setCurrentIndex(c.tab);
            ASSERT_TRUE(Focus(box));
            TypeNumber(box, f.*c.spin, c.keys);
            // Leaving the box formats it.
            PressKey(Qt::Key_Tab);
            EXPECT_FALSE(box->hasFocus());
            EXPECT_EQ(box->text().toStdString(), c.shown);
            EXPECT_EQ((f.*c.spin)->value(), -std::stoi(c.keys));
        }
        ExpectWholeText(f.txtTop, "32,767 mm");
        f.cmdOK->click();
    });
    const Sheet& s = Sheets[0];
    EXPECT_EQ(s.PaperSize, 256);
    EXPECT_EQ(s.PaperWidth, 1000);
    EXPECT_EQ(s.PaperHeight, 1189);
    EXPECT_EQ(Printer().Width(), std::lround(1000 * 57.6));
    EXPECT_EQ(Printer().Height(), std::lround(1189 * 57.6));
    EXPECT_FLOAT_EQ(s.BlankTop, 32767);
    EXPECT_FLOAT_EQ(s.BlankUnder, 1000);
    EXPECT_FLOAT_EQ(s.BlankLeft, 4);
    EXPECT_FLOAT_EQ(s.BlankRight, 0);
    EXPECT_FLOAT_EQ(s.BlankHeader, 6);
    EXPECT_FLOAT_EQ(s.BlankFooter, 12345);
    for (const Case& c : cases)
        EXPECT_EQ(SavedCourseValue(0, OutputDir() + "/millimetre_boxes.KVL", c.key), c.keys) << c.key;
}

class PictureMarginBoxes : public OptionDialogTest {
protected:
    void TearDown() override {
        if (PICFORM* f = PictureForm()) f->close();
        ProcessEvents();
        OptionDialogTest::TearDown();
    }
    // The picture window of a sheet with the standard layout, its margin boxes shown.
    PICFORM* OpenWithBoxes() {
        NewSheet(6);
        Lay(kJrStandardSet);
        k->MenuClick("mnuPic");
        ProcessEvents();
        PICFORM* f = PictureForm();
        if (!f) return nullptr;
        f->Timer1_Timer();
        f->tbKeys["Space"]->trigger();
        ProcessEvents();
        return f;
    }
};

TEST_F(PictureMarginBoxes, EachBoxKeepsTheNumberTypedAndShowsItWhole) {
    PICFORM* f = OpenWithBoxes();
    ASSERT_TRUE(f);
    ASSERT_TRUE(PictureWindow().MarginBoxesVisible);
    struct Case {
        PICFORM::MarginBox PICFORM::*box;
        float Sheet::*margin;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {{&PICFORM::pctSpaceTop, &Sheet::BlankTop, "32767", "32,767 mm"},
                          {&PICFORM::pctSpaceUnder, &Sheet::BlankUnder, "1000", "1,000 mm"},
                          {&PICFORM::pctSpaceLeft, &Sheet::BlankLeft, "32767", "32,767 mm"},
                          {&PICFORM::pctSpaceRight, &Sheet::BlankRight, "12345", "12,345 mm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        PICFORM::MarginBox& b = f->*c.box;
        ASSERT_TRUE(FocusOn(b.text));
        ProcessEvents();
        TypeNumber(b.text, b.spin, c.keys);
        EXPECT_FLOAT_EQ(Sheets[kPageSlot].*c.margin, float(std::stoi(c.keys)));
        PressKey(Qt::Key_Tab);
        EXPECT_FALSE(b.text->hasFocus());
        EXPECT_FLOAT_EQ(Sheets[kPageSlot].*c.margin, float(std::stoi(c.keys)));
        ExpectWholeText(b.text, QString::fromUtf8(c.shown));
    }
}

TEST_F(PictureMarginBoxes, TheBoxesStayUnderTheBarsWhereverThePageScrolls) {
    PICFORM* f = OpenWithBoxes();
    ASSERT_TRUE(f);
    QWidget* body = f->centralWidget();
    // The window's own strips: the bars' strip at the top, the scroll bars, the status bar.
    auto strips = [f] {
        std::vector<QWidget*> out;
        for (QWidget* w : {f->pctViewToolBarTemp, f->pctVS, f->pctHS, f->pctUnderBar})
            if (!w->isHidden()) out.push_back(w);
        return out;
    };
    int covered = 0;   // the layouts in which a box lies across a strip
    for (const QSize size : {QSize(640, 480), QSize(900, 720)}) {
        f->resize(size);
        f->ResizePending = true;
        f->Timer1_Timer();
        for (const float zoom : {0.5f, 2.0f}) {
            PreviewZoom = zoom + 0.1f;
            f->MenuClick("mnuZoomOut");
            ASSERT_FLOAT_EQ(PreviewZoom, zoom);
            std::vector<int> tops = {f->vsView->minimum()};
            if (!f->pctVS->isHidden()) tops.insert(tops.end(), {0, f->vsView->maximum()});
            for (const int top : tops) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " zoom " << zoom << " top " << top);
                if (!f->pctVS->isHidden()) f->vsView->setValue(top);
                ProcessEvents();
                // Each strip looks the same with the boxes shown and hidden.
                std::vector<QImage> shown;
                for (QWidget* strip : strips()) {
                    for (const PICFORM::MarginBox* b : {&f->pctSpaceTop, &f->pctSpaceUnder, &f->pctSpaceLeft, &f->pctSpaceRight})
                        covered += b->box->geometry().intersects(strip->geometry());
                    shown.push_back(body->grab(strip->geometry()).toImage());
                }
                f->MarginBoxesShow(false);
                for (size_t n = 0; n < strips().size(); ++n)
                    EXPECT_EQ(shown[n], body->grab(strips()[n]->geometry()).toImage()) << strips()[n]->objectName().toStdString();
                f->MarginBoxesShow(true);
            }
        }
    }
    // The layouts tried do bring the boxes across the strips.
    EXPECT_GT(covered, 0);
}

}  // namespace
}  // namespace korvan_test
