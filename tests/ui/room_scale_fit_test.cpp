// The sheet always shows its whole course at the scale in use: a room made smaller and grown
// back, from the size bar's boxes, the room dialog or a document read, leaves the course drawn
// whole at once; the scale box and the scale menu always show the scale the course is drawn
// at, brought into the list on both sides; the room dialog opens with its first box selected;
// a room change draws the course once.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/course_file.h"
#include "editing/scale_list.h"
#include "hand_input.h"
#include "option_dialog_fixture.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/textfile.h"
#include "ui/small_option_forms.h"

namespace korvan_test {
namespace {

// The active sheet's course picture as it shows now.
std::vector<uint32_t> Shown() {
    const PictureBox& p = CoursePicture(SheetNo);
    return {p.Pixels(), p.Pixels() + size_t(p.PixelWidth()) * size_t(p.PixelHeight())};
}
// The picture as a redraw of the course makes it now.
std::vector<uint32_t> Fresh() {
    CourseRedraw(CoursePicture(SheetNo), true);
    return Shown();
}

// The focus on a box with its text selected, as a person takes a box to type over it; the main
// window may come back active late after a dialog on a busy machine.
void TakeBox(QWidget* box) {
    QElapsedTimer t;
    t.start();
    while (!FocusOn(box) && t.elapsed() < 5000) ProcessEvents(10);
    ASSERT_TRUE(box->hasFocus());
    if (auto* combo = qobject_cast<QComboBox*>(box)) combo->lineEdit()->selectAll();
}

// A room size typed into a box of the size bar and ended with Enter or Tab.
void RoomTypedInto(KORVAN* k, bool across, const std::string& text, Qt::Key end) {
    TakeBox(across ? k->cobRoomWidth : k->cobRoomHeight);
    TypeKeys(text);
    PressKey(end);
    ProcessEvents();
}

class RoomScaleFitTest : public OptionDialogTest {
protected:
    // A Jr sheet holding the standard layout, which runs past 1.0 m both ways.
    void StandardCourse() {
        NewSheet(6);
        Lay(kJrStandardSet);
        ProcessEvents();
        ASSERT_GT(InkBeyond(true, 1.0), 0);
        ASSERT_GT(InkBeyond(false, 1.0), 0);
    }
    // Pixels of the course drawn beyond this many metres of the room across (or down).
    static int InkBeyond(bool across, double metres) {
        const PictureBox& p = CoursePicture(SheetNo);
        const int from = int(metres * 57600 * Sheets[size_t(SheetNo)].CourseScale / 15);
        int ink = 0;
        for (int y = across ? 0 : from; y < p.PixelHeight(); ++y)
            for (int x = across ? from : 0; x < p.PixelWidth(); ++x)
                ink += p.Pixels()[size_t(y) * size_t(p.PixelWidth()) + size_t(x)] != p.BackColor();
        return ink;
    }
    void RoomTyped(bool across, const std::string& text, Qt::Key end) { RoomTypedInto(k, across, text, end); }
    // The scale entry ticked in the View menu, -1 for none, -2 for more than one.
    int TickedScale() const {
        int ticked = -1;
        for (int e = 0; e < kScaleEntries; ++e) {
            const QAction* a = k->MenuAction(ScaleMenuName(e));
            if (a && a->isChecked()) ticked = ticked == -1 ? e : -2;
        }
        return ticked;
    }
    // The scale in use as the person sees it: the box, the menu tick, the sheet and the picture.
    void ExpectScaleShown(const char* text, int entry) {
        const Sheet& s = Sheets[size_t(SheetNo)];
        EXPECT_EQ(k->cobScale->currentText().toStdString(), text);
        EXPECT_EQ(k->cobScale->currentIndex(), entry);
        EXPECT_EQ(TickedScale(), entry);
        EXPECT_EQ(s.CourseScale, ScaleList[size_t(entry)]);
        const PictureBox& p = CoursePicture(SheetNo);
        EXPECT_EQ(p.PixelWidth(), int(std::lround(s.RoomWidth * 57600.0 * double(s.CourseScale) / 15)));
        EXPECT_EQ(p.PixelHeight(), int(std::lround(s.RoomHeight * 57600.0 * double(s.CourseScale) / 15)));
        EXPECT_TRUE(Shown() == Fresh()) << "the course is not drawn at the scale shown";
    }
    void RoomDialog(const std::string& width, const std::string& height) {
        ASSERT_TRUE(Run<ROOMFORM>("mnuRoom", [&](ROOMFORM& d) {
            d.cobRoomWidth->setEditText(QString::fromStdString(width));
            d.cobRoomHeight->setEditText(QString::fromStdString(height));
            d.cmdOK->click();
        }));
        ProcessEvents();
    }
};

TEST_F(RoomScaleFitTest, ARoomGrownBackShowsTheWholeCourseAtOnceByEveryWayIn) {
    StandardCourse();
    const std::string document = programFolder + "/whole.KVL";
    ASSERT_TRUE(CourseWriteSheet(SheetNo, document));
    struct Way {
        const char* name;
        std::function<void(bool across, const char* grown)> grow;
    };
    const Way ways[] = {
        {"a choice from the list",
         [&](bool across, const char* grown) {
             QComboBox* box = across ? k->cobRoomWidth : k->cobRoomHeight;
             const int i = box->findText(grown);
             ASSERT_GE(i, 0);
             box->setCurrentIndex(i);
             emit box->activated(i);
             ProcessEvents();
         }},
        {"Enter", [&](bool across, const char* grown) { RoomTyped(across, grown, Qt::Key_Return); }},
        {"Tab", [&](bool across, const char* grown) { RoomTyped(across, grown, Qt::Key_Tab); }},
        {"a click elsewhere",
         [&](bool across, const char* grown) {
             TakeBox(across ? k->cobRoomWidth : k->cobRoomHeight);
             TypeKeys(grown);
             TakeBox(k->txtKey);
             ProcessEvents();
         }},
        {"the room dialog's OK",
         [&](bool across, const char* grown) {
             const Sheet& s = Sheets[size_t(SheetNo)];
             RoomDialog(across ? grown : Format(s.RoomWidth, "0.0") + " m",
                        across ? Format(s.RoomHeight, "0.0") + " m" : grown);
         }},
        {"a document read",
         [&](bool, const char*) {
             Sheets[size_t(SheetNo)].SheetChanged = false;
             RecentFileName[0] = document;
             k->MenuClick("mnuReLoad1");
             ProcessEvents();
         }},
    };
    for (const Way& way : ways) {
        for (const bool across : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (across ? ", room width" : ", room length"));
            const char* grown = across ? "3.6 m" : "2.7 m";
            const PictureBox& p = CoursePicture(SheetNo);
            const int fullW = p.PixelWidth(), fullH = p.PixelHeight();
            RoomTyped(across, "1", Qt::Key_Return);
            ASSERT_LT(across ? p.PixelWidth() : p.PixelHeight(), across ? fullW : fullH);
            way.grow(across, grown);
            ASSERT_EQ(p.PixelWidth(), fullW);
            ASSERT_EQ(p.PixelHeight(), fullH);
            EXPECT_GT(InkBeyond(across, 1.0), 0);
            EXPECT_TRUE(Shown() == Fresh()) << "the grown picture is not the course drawn whole";
        }
    }
}

TEST_F(RoomScaleFitTest, TheScaleInUseIsAlwaysShownAndTheCourseDrawnAtIt) {
    StandardCourse();
    ExpectScaleShown("1/20", 2);   // a new sheet's scale
    struct Room {
        const char* width;
        const char* length;
        const char* scale;
        int entry;
    };
    // From the room dialog, growing and shrinking: a scale too large for the new room becomes
    // the list's largest, one too small its smallest.
    const Room rooms[] = {
        {"100", "2.7", "1/180", 0},  {"3.6", "2.7", "1/100", 18}, {"27", "27", "1/100", 10},
        {"3.6", "2.7", "1/100", 18}, {"0.9", "0.9", "1/100", 18}, {"5.4", "3.6", "1/100", 18},
    };
    for (const Room& r : rooms) {
        SCOPED_TRACE(std::string(r.width) + " x " + r.length);
        RoomDialog(r.width, r.length);
        ExpectScaleShown(r.scale, r.entry);
    }
    // The same from the size bar, and the scale chosen in the menu then kept as the room grows.
    RoomTyped(true, "100", Qt::Key_Return);
    ExpectScaleShown("1/180", 0);
    k->mnuScale_Click(18);
    ProcessEvents();
    ExpectScaleShown("1/270", 18);
    RoomTyped(true, "3.6", Qt::Key_Tab);
    ExpectScaleShown("1/100", 18);
}

TEST_F(RoomScaleFitTest, ADocumentsScaleOutsideTheListForItsRoomIsShownAsTheOneInUse) {
    StandardCourse();
    const std::string path = programFolder + "/scale.KVL";
    ASSERT_TRUE(CourseWriteSheet(SheetNo, path));
    const auto saved = ReadTextLines(path);
    ASSERT_TRUE(saved.has_value());
    struct Doc {
        const char* width;
        const char* length;
        const char* scale;   // nullptr: the document has no scale line
        const char* shown;
        int entry;
    };
    // A scale outside the list, or matching no entry, becomes the list's largest as the
    // document is read; without a scale line the sheet's own is brought into the list.
    const Doc docs[] = {
        {"3.6", "2.7", "0.005", "1/10", 0},        {"100", "2.7", "0.1", "1/180", 0},
        {"3.6", "2.7", "0.03", "1/10", 0},         {"27", "27", "0.01", "1/100", 10},
        {"100", "2.7", nullptr, "1/180", 0},       {"3.6", "2.7", nullptr, "1/100", 18},
        {"3.6", "2.7", "0.0555556", "1/10", 0},    {"3.6", "2.7", " 5.000000E-02", "1/20", 2},
    };
    for (const Doc& d : docs) {
        SCOPED_TRACE(std::string(d.width) + " x " + d.length + " at " + (d.scale ? d.scale : "none"));
        std::vector<std::string> lines;
        for (const std::string& line : *saved) {
            if (line.rfind("Room Width = ", 0) == 0) lines.push_back(std::string("Room Width = ") + d.width);
            else if (line.rfind("Room Height = ", 0) == 0) lines.push_back(std::string("Room Height = ") + d.length);
            else if (line.rfind("Editing Scale = ", 0) == 0) {
                if (d.scale) lines.push_back(std::string("Editing Scale = ") + d.scale);
            } else lines.push_back(line);
        }
        ASSERT_TRUE(WriteTextLines(path, lines).ok);
        Sheets[size_t(SheetNo)].SheetChanged = false;
        RecentFileName[0] = path;
        k->MenuClick("mnuReLoad1");
        ProcessEvents();
        EXPECT_EQ(Format(Sheets[size_t(SheetNo)].RoomWidth, "0.0"), Format(float(std::stod(d.width)), "0.0"));
        ExpectScaleShown(d.shown, d.entry);
    }
}

TEST_F(RoomScaleFitTest, TheRoomDialogOpensWithItsFirstBoxSelectedWhole) {
    NewSheet(6);
    ASSERT_EQ(Korvan().cobRoomWidth.Text, "3.6 m");
    // Typed at once, as a newcomer does: 4, Tab, 1, Enter is a room of 4 x 1 m.
    ASSERT_TRUE(Run<ROOMFORM>("mnuRoom", [&](ROOMFORM& d) {
        QElapsedTimer t;
        t.start();
        while (!d.cobRoomWidth->hasFocus() && t.elapsed() < 5000) ProcessEvents(10);
        ASSERT_TRUE(d.cobRoomWidth->hasFocus());
        EXPECT_EQ(d.cobRoomWidth->lineEdit()->selectedText(), "3.6 m");
        TypeKeys("4");
        PressKey(Qt::Key_Tab);
        TypeKeys("1");
        PressKey(Qt::Key_Return);
    }));
    EXPECT_FLOAT_EQ(Sheets[0].RoomWidth, 4.0f);
    EXPECT_FLOAT_EQ(Sheets[0].RoomHeight, 1.0f);
    EXPECT_EQ(Korvan().cobRoomWidth.Text, "4.0 m");
    EXPECT_EQ(Korvan().cobRoomHeight.Text, "1.0 m");
}

// On a program started as a person starts it, so that the main timer knows its window: a room
// change draws the course once. The room's own fit draws it as the dialog's OK or the size
// bar's box takes the size, and the main window coming back active does not draw it again; a
// dialog that drew nothing still has the course drawn as the main window comes back.
class RoomRedrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartNewCourse(6);
        ASSERT_TRUE(KorvanExists());
        k = KorvanWindow();
        for (const auto& [kind, direction] : kJrStandardSet) {
            PlaceKind = kind;
            PlaceDirection = direction;
            ASSERT_TRUE(PartsPlace(false, true));
        }
        CourseRedraw(CoursePicture(SheetNo), true);
        MainWindowBack();
    }
    // The main window active again, as the window system makes it once a dialog has gone.
    void MainWindowBack() {
        QElapsedTimer t;
        t.start();
        while (!k->isActiveWindow() && t.elapsed() < 5000) {
            k->activateWindow();
            ProcessEvents(10);
        }
        ASSERT_TRUE(k->isActiveWindow());
    }
    // The room dialog, up for longer than a tick of the main timer as with a person at it, then
    // closed by the button.
    void RoomDialog(const char* width, bool ok) {
        bool shown = false;
        SetDialogScript([&](QDialog& d) {
            auto* room = dynamic_cast<ROOMFORM*>(&d);
            if (!room) {
                d.close();
                return;
            }
            shown = true;
            QElapsedTimer t;
            t.start();
            while (QApplication::activeWindow() != room && t.elapsed() < 5000) ProcessEvents(10);
            ASSERT_EQ(QApplication::activeWindow(), room);
            k->Timer1_Timer();
            room->cobRoomWidth->setEditText(width);
            (ok ? room->cmdOK : room->cmdCancel)->click();
        });
        k->MenuClick("mnuRoom");
        SetDialogScript([](QDialog& d) { d.close(); });
        ProcessEvents();
        ASSERT_TRUE(shown);
    }
    KORVAN* k = nullptr;
};

TEST_F(RoomRedrawTest, ARoomChangeDrawsTheCourseOnce) {
    struct Way {
        const char* name;
        bool fitDraws;   // the change itself draws the course; else only the coming back does
        std::function<void(const char* width)> change;
    };
    const Way ways[] = {
        {"the room dialog's OK", true, [&](const char* width) { RoomDialog(width, true); }},
        {"the room dialog's Cancel", false, [&](const char* width) { RoomDialog(width, false); }},
        {"the size bar's box", true, [&](const char* width) { RoomTypedInto(k, true, width, Qt::Key_Return); }},
    };
    const PictureBox& p = CoursePicture(SheetNo);
    for (const Way& way : ways) {
        for (const char* width : {"1.8 m", "3.6 m"}) {
            SCOPED_TRACE(std::string(way.name) + " to " + width);
            const uint64_t before = p.ChangeCount();
            way.change(width);
            MainWindowBack();
            const uint64_t changed = p.ChangeCount();
            EXPECT_EQ(changed > before, way.fitDraws);
            // Two ticks with the main window active again.
            k->Timer1_Timer();
            ProcessEvents();
            k->Timer1_Timer();
            if (way.fitDraws) {
                EXPECT_EQ(p.ChangeCount(), changed) << "the course drawn again as the main window came back";
            } else {
                EXPECT_GT(p.ChangeCount(), changed) << "the course not drawn as the main window came back";
            }
            EXPECT_TRUE(Shown() == Fresh()) << "the picture is not the course drawn whole";
        }
    }
}

}  // namespace
}  // namespace korvan_test
