// Whole user paths through the main window and the engine together: a course laid, edited and
// undone; saved, closed, opened and reopened from the recent files; damaged inputs; many sheets
// closed in turn; a full chain. After every step the chain must stay joined (each part entered
// where, at the level and heading at which, the part before it is left) and the "END" panel must
// tell the truth about the course.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "document/course_file.h"
#include "document/settings.h"
#include "app/sheet_life.h"
#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "catalogue/placement.h"
#include "platform/textfile.h"
#include "catalogue/record.h"
#include "editing/append.h"
#include "editing/chain_edit.h"
#include "editing/scale_list.h"
#include "editing/undo.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "rules/closure.h"
#include "rules/joint_points.h"
#include "rules/measurement.h"
#include "ui/chldform.h"
#include "ui/edit_modes.h"
#include "ui/palette.h"
#include "view/course_redraw.h"
#include "hand_input.h"
#include "ui_fixture.h"
#include "platform/screen.h"
#include "platform/program_folders.h"
#include "sheet/sheet_caption.h"
#include "view/sheet_view.h"
#include "editing/parts_place.h"

namespace korvan_test {
namespace {

namespace fs = std::filesystem;

// Where the course enters (entry true) or leaves a record, and at which level.
struct Joint {
    bool known = false;
    double x = 0, y = 0;
    int level = 0;
};

Joint JointOf(const std::string& record, int circuitIndex, bool entry) {
    Joint j;
    const int code = RecordPartCode(record);
    ShapeJoint first, second;
    if (!JointOffsets(code / 10, circuitIndex, first, second)) return j;
    const bool useFirst = (code % 10 == 0) == entry;
    const ShapeJoint& o = useFirst ? first : second;
    j.known = true;
    j.x = RecordX(record) + o.dx;
    j.y = RecordY(record) + o.dy;
    j.level = RecordTier(record);
    if (!entry) j.level += ClimbingBank(code) ? 1 : DescendingBank(code) ? -1 : 0;
    return j;
}

// Empty when every part is entered at the heading, place and level at which the part before it
// is left; else what is wrong where.
std::string ChainBreak(const PartChain& chain) {
    const int n = ChainLength(chain);
    const int c = RecordCircuitDigit(chain[0]) == 6 ? 1 : 0;
    for (int i = 1; i < n; ++i) {
        const std::string& a = chain[static_cast<size_t>(i - 1)];
        const std::string& b = chain[static_cast<size_t>(i)];
        const std::string where = std::to_string(i - 1) + " " + a + " -> " + b;
        if (a.size() != 21 || b.size() != 21) return "record length at " + where;
        if (EntryHeading(RecordPartCode(b)) != ExitHeading(RecordPartCode(a))) return "heading at " + where;
        const Joint out = JointOf(a, c, false), in = JointOf(b, c, true);
        if (!out.known || !in.known) return "unknown code at " + where;
        if (std::fabs(out.x - in.x) > 0.02 || std::fabs(out.y - in.y) > 0.02) return "place at " + where;
        if (out.level != in.level) return "level at " + where;
    }
    for (int i = 0; i < n; ++i)
        if (chain[static_cast<size_t>(i)].find('-') != std::string::npos) return "minus sign in " + chain[static_cast<size_t>(i)];
    return {};
}

// What the "END" panel must show for a chain: "完成" when it closes on its start within the
// tolerance, the gap otherwise, nothing for no part.
std::string EndExpected(const PartChain& chain) {
    const int n = ChainLength(chain);
    if (n == 0) return "";
    const int c = RecordCircuitDigit(chain[0]) == 6 ? 1 : 0;
    const Joint start = JointOf(chain[0], c, true), end = JointOf(chain[static_cast<size_t>(n - 1)], c, false);
    const double gx = std::fabs(start.x - end.x), gy = std::fabs(start.y - end.y);
    if (n > 1 && gx < RangeX && gy < RangeY && CourseEndCheck(std::string_view(chain[0]).substr(1, 4), std::string_view(chain[static_cast<size_t>(n - 1)]).substr(1, 4)))
        return "完成";
    return Format(static_cast<float>(gx), "0.0") + ":" + Format(static_cast<float>(gy), "0.0");
}

class Integration : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        KorvanWindow()->FirstActivation = false;
        W()->resize(1000, 720);
        W()->show();
        ProcessEvents();
        folder = fs::path(OutputDir()) / "integration" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    KORVAN* W() { return KorvanWindow(); }
    Sheet& Active() { return Sheets[static_cast<size_t>(SheetNo)]; }
    PictureView* Course() { return SheetForms[static_cast<size_t>(SheetNo)]->pctCourse; }
    std::string End() { return Korvan().stbInfo.Panels("END").Text; }
    int OpenWindows() { return static_cast<int>(W()->mdiArea->subWindowList().size()); }

    // File > New with the circuit chosen in its dialog (1 Oval, 6 Jr).
    void NewSheet(int circuit) {
        SetDialogScript([circuit](QDialog& d) {
            if (d.objectName() != "CIRCUIT") {
                d.close();
                return;
            }
            d.findChild<QRadioButton*>(circuit == 1 ? "optCircuit1" : "optCircuit0")->click();
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        const int before = OpenWindows();
        W()->MenuClick("mnuNew");
        ProcessEvents();
        SetDialogScript([](QDialog& d) { d.close(); });
        ASSERT_EQ(OpenWindows(), before + 1);
        ASSERT_EQ(Active().CircuitType, circuit);
    }
    void Type(const std::string& text) { KeyEntry(*W(), text); }
    void ClickShape(int shape) {
        const int b = PaletteSlotOf(shape);
        if (b < 0) {
            ADD_FAILURE() << "shape " << shape << " not on the palette";
            return;
        }
        LeftClick(W()->findChild<PictureView*>(QString("pnlParts%1").arg(b)));
    }
    void ClickPart(int i) {
        LeftClick(Course(), PartMiddle(Active(), i));
        ProcessEvents();
    }
    // The chain is joined and the panel says what the course is; the step names the failure.
    void Check(const std::string& step) {
        ProcessEvents();
        const PartChain& chain = Active().CourseParts;
        EXPECT_EQ(ChainBreak(chain), "") << step;
        EXPECT_EQ(End(), EndExpected(chain)) << step;
        EXPECT_EQ(Korvan().Menu("mnuUndo").Enabled, Active().UndoDepth > 0) << step;
        EXPECT_EQ(Korvan().tlbMain.Buttons("Undo").Enabled, Active().UndoDepth > 0) << step;
        // The palette offers what may follow the part the next one goes after.
        const auto kinds = PaletteKind, directions = PaletteDirection;
        PaletteShow(InsertModeOn() ? Active().InsertIndex : -1);
        EXPECT_EQ(kinds, PaletteKind) << step;
        EXPECT_EQ(directions, PaletteDirection) << step;
    }
    std::vector<std::string> Records() {
        const auto& c = Active().CourseParts;
        return {c.begin(), c.begin() + ChainLength(c)};
    }
    void Mode(const char* m) { W()->MenuClick(std::string("mnuEdit") + m); }

    fs::path folder;
};

// A course laid by keys and palette, edited with every command, then undone to nothing.
TEST_F(Integration, LayEditAndUndoAllTheWayBackKeepTheChainJoined) {
    for (int circuit : {6, 1}) {
        SCOPED_TRACE(circuit);
        NewSheet(circuit);
        const auto& keys = circuit == 1 ? kOvalKeys : kJrKeys;
        std::vector<std::vector<std::string>> states{Records()};
        auto Step = [&](const std::string& name) {
            Check(name);
            if (Records() != states.back()) states.push_back(Records());
        };
        for (const auto& k : keys) {
            Type(k);
            Step("key " + k);
        }
        EXPECT_EQ(End(), "完成");
        // The last four taken away by the remove button and laid again from the palette.
        const auto laid = Records();
        for (int i = 0; i < 4; ++i) {
            LeftClick(W()->findChild<QWidget*>("pnlReMove"), {3, 3});
            Step("remove");
        }
        for (size_t i = laid.size() - 4; i < laid.size(); ++i) {
            ClickShape(RecordPartCode(laid[i]) / 10);
            Step("palette");
        }
        EXPECT_EQ(Records(), laid);
        // Insert a straight after part 2, then a climbing and a descending bank after it.
        Mode("Insert");
        ClickPart(2);
        Type("1");
        Step("insert straight");
        Type("61");
        Step("insert bank 1");
        Type("62");
        Step("insert bank 2");
        // Cut a run, paste it at the end, delete another.
        Mode("Edit");
        ClickPart(4);
        ClickPart(6);
        Check("selected");
        W()->MenuClick("mnuCut");
        Step("cut");
        Mode("Normal");
        W()->MenuClick("mnuPaste");
        Step("paste");
        Mode("Edit");
        ClickPart(1);
        W()->MenuClick("mnuDelete");
        Step("delete");
        Mode("Normal");
        // The part change, the turn of the whole course and the exchange of start and end.
        W()->tlbMain_ButtonClick("Change");
        Step("exchange");
        W()->MenuClick("mnuMark");
        W()->MenuClick("mnuTurn");
        Step("turn");
        W()->MenuClick("mnuMark");
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(W()->txtKey, &right);
        Step("part change");
        W()->tlbMain_ButtonClick("Change");
        Step("exchange back");
        // Undo all the way back: the same chains in the opposite order, to the empty sheet.
        int undos = 0;
        while (Active().UndoDepth > 0 && undos < 60) {
            W()->MenuClick("mnuUndo");
            ++undos;
            Check("undo " + std::to_string(undos));
            const size_t back = states.size() - 1 - std::min(states.size() - 1, static_cast<size_t>(undos));
            EXPECT_EQ(Records(), states[back]) << "undo " << undos;
        }
        EXPECT_EQ(static_cast<size_t>(undos), states.size() - 1);
        EXPECT_TRUE(Records().empty());
        EXPECT_FALSE(Korvan().Menu("mnuUndo").Enabled);
    }
}


// A course kept: saved, closed, opened again, changed and read back by the recent-file command.
TEST_F(Integration, SaveCloseOpenAndReopenByTheRecentFileCommand) {
    NewSheet(6);
    for (const auto& k : kJrKeys) Type(k);
    Type("61");
    Type("62");
    Sheet& s = Active();
    s.CourseTitle = "夜のコース";
    SheetCaptionSet(SheetNo, SheetCaptionOf(s.CourseTitle));
    s.CourseMaker = "山田";
    s.CircuitCount[0] = 2;
    s.CircuitCount[3] = 1;
    s.PartsCount[2] = 7;
    Korvan().cobRoomWidth.Text = "5.4 m";
    W()->cobRoom_Click(true);
    EXPECT_FLOAT_EQ(s.RoomWidth, 5.4f);
    const auto laid = Records();
    const std::string path = (folder / "night.KVL").string();
    {
        ScopedFileDialog files({path});
        W()->MenuClick("mnuNewSave");
    }
    ASSERT_TRUE(fs::exists(path));
    EXPECT_FALSE(Active().SheetChanged);
    EXPECT_EQ(RecentFileName[0], path);
    const int slot = SheetNo;
    {
        ScopedMsgAnswers answers({});
        W()->MenuClick("mnuClose");
        ProcessEvents();
        EXPECT_TRUE(MsgBoxHistory().empty()) << MsgBoxHistory()[0].text;
    }
    EXPECT_FALSE(Sheets[static_cast<size_t>(slot)].SheetUsed);
    EXPECT_EQ(OpenWindows(), 0);

    {
        ScopedFileDialog files({path});
        ScopedMsgAnswers answers({});
        W()->MenuClick("mnuOpen");
        ProcessEvents();
        EXPECT_TRUE(MsgBoxHistory().empty());
    }
    ASSERT_EQ(OpenWindows(), 1);
    EXPECT_EQ(Records(), laid);
    EXPECT_EQ(Active().CourseTitle, "夜のコース");
    EXPECT_EQ(Active().Caption, "ｺｰｽ名 [ 夜のコース ]");
    EXPECT_EQ(Active().CourseMaker, "山田");
    EXPECT_FLOAT_EQ(Active().RoomWidth, 5.4f);
    EXPECT_FLOAT_EQ(Active().RoomHeight, 2.7f);
    EXPECT_EQ(Korvan().cobRoomWidth.Text, "5.4 m");
    EXPECT_EQ(Active().CircuitCount[0], 2);
    EXPECT_EQ(Active().CircuitCount[3], 1);
    EXPECT_EQ(Active().PartsCount[2], 7);
    EXPECT_EQ(Active().FileName, path);
    EXPECT_FALSE(Active().SheetChanged);
    EXPECT_EQ(Active().UndoDepth, 0);
    ProcessEvents(1200);   // the sheet's timer draws the course it has read
    Check("opened");

    // Changed, then read back from the recent files with the question answered No.
    Mode("Edit");
    ClickPart(3);
    Mode("Normal");
    Type("1");
    Type("1");
    EXPECT_TRUE(Active().SheetChanged);
    EXPECT_EQ(Korvan().Menu("mnuReLoad1").Caption, "&1 " + path);
    EXPECT_TRUE(Korvan().Menu("mnuReLoad1").Visible);
    {
        ScopedMsgAnswers answers({MsgAnswer::No});
        W()->MenuClick("mnuReLoad1");
        ProcessEvents();
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(MsgBoxHistory()[0].buttons, MsgButtons::YesNoCancel);
    }
    EXPECT_EQ(Records(), laid);
    EXPECT_FALSE(Active().SheetChanged);
    ProcessEvents(1200);
    Check("reopened");
    // Nothing of the course before the reading is left to undo or to cut.
    EXPECT_EQ(Active().UndoDepth, 0);
    EXPECT_FALSE(Korvan().Menu("mnuUndo").Enabled);
    for (int i = 0; i < kMaxParts; ++i) EXPECT_FALSE(Active().PartsSelect[0][static_cast<size_t>(i)]) << i;
    W()->MenuClick("mnuUndo");
    EXPECT_EQ(Records(), laid);

    // Save through the menu writes the file again; the recent list keeps one entry for it.
    Type("1");
    W()->Timer1_Timer();
    EXPECT_TRUE(Korvan().Menu("mnuSave").Enabled);
    W()->MenuClick("mnuSave");
    EXPECT_FALSE(Active().SheetChanged);
    EXPECT_EQ(RecentFileName[0], path);
    EXPECT_TRUE(RecentFileName[1].empty());
}

// A first-version document is read only: Save, by the menu as by the tool key, asks for a new
// name, and the old file stays as it was.
TEST_F(Integration, SaveOfAFirstVersionDocumentAsksForANewName) {
    const fs::path kvx = folder / "old.KVX";
    fs::copy_file(fs::path(FixtureDir()) / "courses" / "v100_first.KVX", kvx);
    const std::string before = [&] { std::ifstream in(kvx, std::ios::binary); return std::string(std::istreambuf_iterator<char>(in), {}); }();
    {
        ScopedFileDialog files({kvx.string()});
        W()->MenuClick("mnuOpen");
        ProcessEvents();
    }
    ASSERT_EQ(OpenWindows(), 1);
    ASSERT_GT(ChainLength(Active().CourseParts), 0);
    W()->Timer1_Timer();
    const std::string renamed = (folder / "new.KVL").string();
    for (const char* how : {"menu", "key"}) {
        SCOPED_TRACE(how);
        ScopedFileDialog files({""});
        if (std::string(how) == "menu") W()->MenuClick("mnuSave");
        else W()->tlbMain_ButtonClick("Save");
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_TRUE(files.requests[0].save);
        std::ifstream in(kvx, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    }
    {
        ScopedFileDialog files({renamed});
        W()->MenuClick("mnuSave");
    }
    EXPECT_TRUE(fs::exists(renamed));
    EXPECT_EQ(Active().FileName, renamed);
}


std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Damaged documents, opened and read from the recent files: a message each time, the sheets as
// they were, the program still running.
TEST_F(Integration, DamagedDocumentsGiveAMessageAndLoseNothing) {
    NewSheet(1);
    for (const auto& k : kOvalKeys) Type(k);
    const std::string good = (folder / "good.KVL").string();
    {
        ScopedFileDialog files({good});
        W()->MenuClick("mnuNewSave");
    }
    const std::string whole = Slurp(good);
    ASSERT_GT(whole.size(), 100u);
    std::string garbage;
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"half.KVL", whole.substr(0, whole.size() / 2)},
        {"half_line.KVL", whole.substr(0, whole.size() - 9)},
        {"garbage.KVL", garbage},
        {"header_then_garbage.KVL", whole.substr(0, whole.find('\n') + 1) + garbage},
        {"empty.KVL", ""},
    };
    const int sheetsBefore = OpenWindows();
    const auto laid = Records();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder / c.name).string();
        Spit(path, c.bytes);
        // Open: a message; whatever sheet it leaves is empty, the course laid is untouched.
        {
            ScopedFileDialog files({path});
            ScopedMsgAnswers answers({});
            W()->MenuClick("mnuOpen");
            ProcessEvents();
            EXPECT_GE(MsgBoxHistory().size(), 1u);
            for (const auto& m : MsgBoxHistory()) EXPECT_EQ(m.buttons, MsgButtons::OK) << m.text;
        }
        if (OpenWindows() > sheetsBefore) {
            EXPECT_EQ(ChainLength(Active().CourseParts), 0);
            EXPECT_TRUE(SheetForms[static_cast<size_t>(SheetNo)]->close());
            ProcessEvents();
        }
        ASSERT_EQ(OpenWindows(), sheetsBefore);
        // Read from the recent files into the sheet of the course: the sheet stays as it was.
        W()->mdiArea->setActiveSubWindow(W()->mdiArea->subWindowList()[0]);
        ProcessEvents();
        RecentFileName[0] = path;
        RecentFileMenuSet();
        const std::string file = Active().FileName, title = Active().CourseTitle;
        {
            ScopedMsgAnswers answers({});
            W()->MenuClick("mnuReLoad1");
            ProcessEvents();
            EXPECT_GE(MsgBoxHistory().size(), 1u);
        }
        EXPECT_EQ(Records(), laid);
        EXPECT_EQ(Active().FileName, file);
        EXPECT_EQ(Active().CourseTitle, title);
        Check("after the damaged read");
    }
    EXPECT_EQ(Slurp(good), whole);
    EXPECT_TRUE(exits.empty());
}

// A program folder whose part-size file is there but holds no size: the program says so and
// ends rather than lay every part on top of the one before.
TEST_F(Integration, AnEmptyPartSizeFileIsReportedAtStart) {
    TearDown();
    UiTest::SetUp();
    Spit(fs::path(programFolder) / "KORVANTD.PSZ", "");
    PartsSizeParse({});
    int aborted = 0;
    static int* abortedAt = nullptr;
    abortedAt = &aborted;
    SetProgramAbortHandler([](int code) { *abortedAt = code; });
    StartNewCourse(1);
    EXPECT_EQ(aborted, 1);
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_NE(MsgBoxHistory()[0].text.find("KORVANTD.PSZ"), std::string::npos) << MsgBoxHistory()[0].text;
    EXPECT_FALSE(Sheets[0].SheetUsed);
    SetProgramAbortHandler([](int) {});
}

// Junk in the settings and colour files: the program starts, keeps its window on the screen at
// its least size, and lays a course that closes.
TEST_F(Integration, JunkSettingsAndColoursAreIgnored) {
    TearDown();
    UiTest::SetUp();
    const std::vector<std::string> junk[] = {
        {"Left = -50000", "Top = -7", "Width = -9000", "Height = 99999999999999", "Button Size = -300",
         "Child Windows State = 77", "RangeX = 0", "RangeY = -5", "Header Font Size = -1e400", "Main Window State = 1"},
        {"Left = 999999999", "Top = 2147483648", "Width = abc", "Height = 1e308", "Button Size = 1e12", "RangeX = x",
         "RangeY = 1e39", "Footer Font Size = nan", "Tool Bar Left = 1e20", "Parts Bar Visible = False"},
        {"Left", "= =", "", "Width =", "Height =", "RangeX =", "\x81\x82\xff garbage", "Parts Bar Top = -1e9"},
    };
    for (const auto& lines : junk) {
        SCOPED_TRACE(lines[0]);
        TearDown();
        UiTest::SetUp();
        fs::create_directories(SettingsDefaultFolder());
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        Spit(fs::path(SettingsDefaultFolder()) / "KORVANTD.INI", "Version Number = 1.13\r\n" + text);
        Spit(fs::path(programFolder) / "KORVANTD.COL",
             "C\r\nC11-1 = \r\nC00    = abc\r\nC11-9 = 12\r\nC99-2 = 255\r\nP \r\n\xff\xfe\r\nC11-2 = 99999999999999\r\n");
        StartNewCourse(1);
        ASSERT_TRUE(KorvanExists());
        ASSERT_TRUE(exits.empty());
        ASSERT_TRUE(Sheets[0].SheetUsed);
        ProcessEvents(600);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.intersects(W()->frameGeometry())) << W()->frameGeometry().x() << "," << W()->frameGeometry().y();
        EXPECT_GE(W()->width() * ScreenTwipsX, 6720);
        EXPECT_GE(W()->height() * ScreenTwipsY, 4500);
        EXPECT_EQ(SheetBackColor, 0xFFFFFFu);
        for (const auto& k : kOvalKeys) Type(k);
        Check("course laid");
        // What is written back reads again as a sound file.
        ASSERT_TRUE(SettingsSave());
        const auto back = ReadTextLines(SettingsFile);
        ASSERT_TRUE(back.has_value());
        for (const auto& l : *back) {
            EXPECT_EQ(l.find("nan"), std::string::npos) << l;
            EXPECT_EQ(l.find("inf"), std::string::npos) << l;
        }
    }
}


// Ten sheets of both circuits, closed one by one and all at once with the save question
// answered Yes, No and Cancel: a cancelled close keeps the sheet, a Yes saves the very sheet the
// question named, and the active sheet is always one that is open.
TEST_F(Integration, TenSheetsClosedInTurnWithEveryAnswer) {
    for (int i = 0; i < kMaxSheets; ++i) {
        NewSheet(i % 2 ? 1 : 6);
        ASSERT_EQ(SheetNo, i);
        for (int k = 0; k <= i % 3; ++k) Type("1");
        Check("sheet " + std::to_string(i));
    }
    {
        ScopedMsgAnswers answers({});
        SetDialogScript([](QDialog& d) {
            if (d.objectName() != "CIRCUIT") return;
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        W()->MenuClick("mnuNew");
        ProcessEvents();
        SetDialogScript([](QDialog& d) { d.close(); });
        ASSERT_EQ(MsgBoxHistory().size(), 1u);
        EXPECT_EQ(MsgBoxHistory()[0].text, "これ以上、作業シートは開けません。");
    }
    EXPECT_EQ(OpenWindows(), 10);
    std::vector<int> counts;
    for (int i = 0; i < kMaxSheets; ++i) counts.push_back(ChainLength(Sheets[static_cast<size_t>(i)].CourseParts));

    auto Activate = [&](int slot) {
        for (QMdiSubWindow* w : W()->mdiArea->subWindowList())
            if (W()->SheetFormOf(w) == SheetForms[static_cast<size_t>(slot)]) W()->mdiArea->setActiveSubWindow(w);
        ProcessEvents();
        ASSERT_EQ(SheetNo, slot);
    };
    auto CloseActive = [&](std::vector<MsgAnswer> replies, std::vector<std::string> files) {
        ScopedFileDialog dialogs(files);
        ScopedMsgAnswers answers(replies);
        W()->MenuClick("mnuClose");
        ProcessEvents();
        EXPECT_EQ(MsgBoxHistory().size(), replies.size());
    };
    auto ActiveIsOpen = [&](const std::string& step) {
        if (OpenWindows() == 0) return;
        ASSERT_TRUE(SheetNo >= 0 && SheetNo < kMaxSheets) << step;
        EXPECT_TRUE(Active().SheetUsed) << step;
        EXPECT_EQ(SheetForms[static_cast<size_t>(SheetNo)], W()->ActiveSheetForm()) << step;
    };

    // Cancel keeps sheet 3; No closes it unsaved.
    Activate(3);
    CloseActive({MsgAnswer::Cancel}, {});
    EXPECT_TRUE(Sheets[3].SheetUsed);
    EXPECT_EQ(OpenWindows(), 10);
    CloseActive({MsgAnswer::No}, {});
    EXPECT_FALSE(Sheets[3].SheetUsed);
    EXPECT_EQ(OpenWindows(), 9);
    ActiveIsOpen("after closing 3");
    // A part typed now goes to the sheet that is active, not to the freed slot.
    const int now = SheetNo;
    const int before = ChainLength(Active().CourseParts);
    Type("1");
    EXPECT_EQ(ChainLength(Sheets[static_cast<size_t>(now)].CourseParts), before + 1);
    EXPECT_EQ(ChainLength(Sheets[3].CourseParts), 0);
    counts[static_cast<size_t>(now)] += 1;

    // Yes with the save dialog cancelled keeps sheet 7; Yes with a name saves and closes it.
    Activate(7);
    const std::string seven = (folder / "seven.KVL").string();
    CloseActive({MsgAnswer::Yes}, {""});
    EXPECT_TRUE(Sheets[7].SheetUsed);
    CloseActive({MsgAnswer::Yes}, {seven});
    EXPECT_FALSE(Sheets[7].SheetUsed);
    ActiveIsOpen("after closing 7");
    ASSERT_TRUE(fs::exists(seven));
    EXPECT_EQ(Slurp(seven).find("\r\n[ Course Data ]"), Slurp(seven).find("[ Course Data ]") - 2);

    // The freed slots are used again from the lowest.
    NewSheet(6);
    EXPECT_EQ(SheetNo, 3);
    EXPECT_EQ(Active().Caption, "ｺｰｽ名 [ 無題 04 ]");
    EXPECT_EQ(ChainLength(Active().CourseParts), 0);
    EXPECT_EQ(Active().UndoDepth, 0);
    counts[3] = 0;

    // Exit: No, a Yes that saves sheet 1 (in the background, with its own room), then Cancel:
    // the program stays, with every sheet but none closed.
    Sheets[1].RoomWidth = 8.1f;
    const std::string one = (folder / "one.KVL").string();
    {
        ScopedFileDialog dialogs({one});
        ScopedMsgAnswers answers({MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Cancel});
        W()->MenuClick("mnuEnd");
        ProcessEvents();
        EXPECT_EQ(MsgBoxHistory().size(), 3u);
    }
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(OpenWindows(), 9);
    EXPECT_EQ(Sheets[1].FileName, one);
    EXPECT_FALSE(Sheets[1].SheetChanged);
    EXPECT_NE(Slurp(one).find("Room Width = 8.1"), std::string::npos) << Slurp(one);
    for (int i = 0; i < kMaxSheets; ++i)
        if (i != 7) {
            EXPECT_EQ(ChainLength(Sheets[static_cast<size_t>(i)].CourseParts), counts[static_cast<size_t>(i)]) << i;
        }
    ActiveIsOpen("after the cancelled exit");

    // Closing sheets from the last to the first with No, then the exit asks nothing more.
    for (int slot : {9, 8, 6, 5}) {
        Activate(slot);
        CloseActive({MsgAnswer::No}, {});
        EXPECT_FALSE(Sheets[static_cast<size_t>(slot)].SheetUsed) << slot;
        ActiveIsOpen("after closing " + std::to_string(slot));
    }
    {
        ScopedMsgAnswers answers(std::vector<MsgAnswer>(10, MsgAnswer::No));
        W()->MenuClick("mnuEnd");
        ProcessEvents();
    }
    EXPECT_EQ(exits, std::vector<int>{0});
}


// A full chain of 1001 parts: every edit that would make it longer is refused with a message and
// changes nothing; undo and a new append work; the course is drawn at the largest and the
// smallest scale; the turn and the exchange of the whole chain stay joined.
TEST_F(Integration, AFullChainRefusesMoreAndStillEditsAndDraws) {
    for (int circuit : {6, 1}) {
        SCOPED_TRACE(circuit);
        NewSheet(circuit);
        // 1000 parts laid by the placement: loops of the set course, then a long run of its
        // first straight, which follows a closed loop and itself.
        for (const auto& k : circuit == 6 ? kJrKeys : kOvalKeys) Type(k);
        const std::vector<std::string> set = Records();
        const size_t loops = 900 / set.size() * set.size();
        PartChain& chain = Active().CourseParts;
        for (size_t i = set.size(); i < 1000; ++i) {
            const std::string& r = set[i < loops ? i % set.size() : 0];
            PlaceKind = RecordKind(r);
            PlaceDirection = RecordDirection(r);
            ASSERT_TRUE(PartsPlace(false, false)) << i;
        }
        CourseDataCalc();
        ASSERT_EQ(ChainLength(chain), 1000);
        Type("1");
        ASSERT_EQ(ChainLength(chain), 1001);
        Check("1001 parts");
        const auto full = Records();
        const int depth = Active().UndoDepth;
        Active().SheetChanged = false;
        auto Refused = [&](const std::string& what, const std::function<void()>& edit) {
            ScopedMsgAnswers answers({});
            edit();
            ProcessEvents();
            ASSERT_EQ(MsgBoxHistory().size(), 1u) << what;
            EXPECT_EQ(MsgBoxHistory()[0].text, kChainFullMessage) << what;
            EXPECT_EQ(Records(), full) << what;
            EXPECT_EQ(Active().UndoDepth, depth) << what;
            EXPECT_FALSE(Active().SheetChanged) << what;
        };
        Refused("key", [&] { Type("1"); });
        Refused("palette", [&] { ClickShape(RecordPartCode(full.back()) / 10 == 11 ? 11 : PaletteKind[0] * 10 + PaletteDirection[0]); });
        Mode("Edit");
        ClickPart(1000);
        W()->MenuClick("mnuCopy");
        Mode("Normal");
        Refused("paste", [&] { W()->MenuClick("mnuPaste"); });
        Mode("Insert");
        ClickPart(500);
        Refused("insert", [&] { Type("1"); });
        Mode("Normal");

        // Undo takes the last part away; an append fills the chain again.
        W()->MenuClick("mnuUndo");
        EXPECT_EQ(ChainLength(chain), 1000);
        Check("undo");
        Type("1");
        EXPECT_EQ(Records(), full);
        Check("again");

        // Drawn at the largest and the smallest scale of the list.
        for (int entry : {0, kScaleEntries - 1, 0}) {
            W()->mnuScale_Click(entry);
            ProcessEvents();
            EXPECT_FLOAT_EQ(Active().CourseScale, ScaleList[static_cast<size_t>(entry)]);
            Check("scale " + std::to_string(entry));
        }
        // The whole chain turned and run the other way.
        W()->MenuClick("mnuMark");
        W()->MenuClick("mnuTurn");
        EXPECT_EQ(ChainLength(chain), 1001);
        Check("turn");
        W()->MenuClick("mnuMark");
        W()->tlbMain_ButtonClick("Change");
        Check("exchange");
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(W()->txtKey, &left);
        EXPECT_EQ(ChainLength(chain), 1001);
        Check("part change");
        ScopedMsgAnswers answers({MsgAnswer::No});
        W()->MenuClick("mnuClose");
        ProcessEvents();
    }
}


// Documents whose values are sound in form but not in sense: no room, a negative or huge room, a
// scale of 0, part records with junk in their fields, a bank climbing past tier 9. The program
// opens them, lays parts after them and draws them at every scale of the list.
TEST_F(Integration, OddValuesInADocumentAreDrawnAndEditedSafely) {
    const std::string head = "Korvane Track Drafterix for Win 32 Ver.1.13\r\n[ Basic Data ]\r\nCircuit Type = Jr\r\n";
    std::string banks;
    for (int i = 0; i < 12; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "Parts%04d = 661%01d000%03d.0000000.00\r\n", i, std::min(i, 9), 40 * i);
        banks += line;
    }
    const struct {
        const char* name;
        std::string basic;
        std::string parts;
    } cases[] = {
        {"no_room", "Room Width = 0\r\nRoom Height = 0\r\nEditing Scale = 0\r\n", "Parts0000 = 6110000000.0000000.00\r\n"},
        {"negative_room", "Room Width = -5\r\nRoom Height = -0.1\r\nEditing Scale = -1\r\n", "Parts0000 = 6110000000.0000000.00\r\n"},
        {"huge_room", "Room Width = 3000\r\nRoom Height = 99999\r\nEditing Scale = 100\r\n", "Parts0000 = 6110000000.0000000.00\r\n"},
        {"junk_records", "", "Parts0000 = 61100ABCDEFGH-.-.-.-.\r\nParts0001 = 6\r\nParts0002 = 699000000.00000000.00\r\n"},
        {"banks_past_tier_9", "", banks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder / (std::string(c.name) + ".KVL")).string();
        Spit(path, head + c.basic + "[ Course Data ]\r\n" + c.parts);
        {
            ScopedFileDialog files({path});
            ScopedMsgAnswers answers({});
            W()->MenuClick("mnuOpen");
            ProcessEvents(700);
        }
        ASSERT_GT(OpenWindows(), 0);
        EXPECT_GT(Active().CourseScale, 0.0f);
        EXPECT_TRUE(std::isfinite(Active().CourseScale));
        for (int entry : {0, kScaleEntries - 1}) {
            W()->mnuScale_Click(entry);
            ProcessEvents();
            // The picture stays within the sides the scale list is made for.
            EXPECT_LE(CoursePicture(SheetNo).PixelWidth() * ScreenTwipsX, 32767 + ScreenTwipsX) << entry;
            EXPECT_LE(CoursePicture(SheetNo).PixelHeight() * ScreenTwipsY, 32767 + ScreenTwipsY) << entry;
        }
        // Parts laid after whatever the document holds are laid by the rules.
        const int n = ChainLength(Active().CourseParts);
        Type("1");
        Type("1");
        EXPECT_LE(ChainLength(Active().CourseParts), n + 2);
        for (int i = 0; i < ChainLength(Active().CourseParts); ++i)
            EXPECT_LE(Active().CourseParts[static_cast<size_t>(i)].size(), 21u) << i;
        W()->MenuClick("mnuRePaint");
        ScopedMsgAnswers answers({MsgAnswer::No});
        W()->MenuClick("mnuClose");
        ProcessEvents();
    }
    EXPECT_TRUE(exits.empty());
}


// With every sheet closed, no command, key or palette click touches a freed slot; junk typed into
// the key box adds nothing on an open sheet either.
TEST_F(Integration, NothingHappensWithoutASheetOrWithJunkKeys) {
    NewSheet(6);
    for (const std::string junk : {"0", "7", "9", "99", "-1", "２１", "ａ", " ", "1 ", "29", "63", "\t"}) {
        SCOPED_TRACE(junk);
        const auto before = Records();
        ScopedMsgAnswers answers({});
        Type(junk);
        ProcessEvents();
        if (junk == "1 ") continue;   // a straight, with a trailing blank
        EXPECT_EQ(Records(), before);
    }
    Type("1");
    Type("21");
    Check("laid");
    {
        ScopedMsgAnswers answers({MsgAnswer::No});
        W()->MenuClick("mnuClose");
        ProcessEvents();
    }
    ASSERT_EQ(OpenWindows(), 0);
    const auto freed = Sheets[0].CourseParts;
    ScopedMsgAnswers answers(std::vector<MsgAnswer>(50, MsgAnswer::Cancel));
    for (const char* m : {"mnuUndo", "mnuCut", "mnuCopy", "mnuPaste", "mnuDelete", "mnuJointPoint", "mnuTurn", "mnuMark",
                          "mnuRePaint", "mnuSave", "mnuNewSave", "mnuClose", "mnuPic", "mnuReLoad1", "mnuEditEdit",
                          "mnuEditInsert", "mnuEditNormal"}) {
        SCOPED_TRACE(m);
        W()->MenuClick(m);
        ProcessEvents();
    }
    for (const char* key : {"Undo", "Cut", "Copy", "Paste", "Delete", "Change", "Save", "Pic", "Print", "View"}) {
        W()->tlbMain_ButtonClick(key);
        ProcessEvents();
    }
    Type("1");
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(W()->txtKey, &right);
    LeftClick(W()->findChild<QWidget*>("pnlReMove"), {3, 3});
    LeftClick(W()->findChild<PictureView*>("pnlParts0"), {3, 3});
    W()->Timer1_Timer();
    ProcessEvents();
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_FALSE(Sheets[0].SheetUsed);
    EXPECT_EQ(Sheets[0].CourseParts, freed);
    EXPECT_TRUE(exits.empty());
}


// The recent files carry over from one run to the next: saved, the program ended, started again,
// and the course read back by the recent-file command into the new run's sheet.
TEST_F(Integration, RecentFilesReopenInTheNextRun) {
    TearDown();
    UiTest::SetUp();
    auto start = [&](int circuit) {
        StartNewCourse(circuit);
        ASSERT_TRUE(KorvanExists());
        W()->resize(1000, 720);
        W()->show();
        ProcessEvents();
    };
    start(1);
    for (const auto& k : kOvalKeys) Type(k);
    const auto laid = Records();
    const std::string path = (folder / "kept.KVL").string();
    {
        ScopedFileDialog files({path});
        W()->MenuClick("mnuNewSave");
    }
    {
        ScopedMsgAnswers answers({});
        W()->MenuClick("mnuEnd");
        ProcessEvents();
        EXPECT_TRUE(MsgBoxHistory().empty());
    }
    ASSERT_EQ(exits, std::vector<int>{0});

    // The next run: everything in memory is gone but the files.
    KorvanDestroy();
    SplashUnload();
    ProcessEvents();
    ResetAllSheets();
    RangeX = RangeY = 0.5f;
    Korvan() = KorvanState{};
    RecentFileName = {};
    exits.clear();
    start(6);
    EXPECT_EQ(RecentFileName[0], path);
    EXPECT_TRUE(Korvan().Menu("mnuReLoad1").Visible);
    ASSERT_TRUE(Active().SheetUsed);
    EXPECT_EQ(Active().CircuitType, 6);
    W()->MenuClick("mnuReLoad1");
    ProcessEvents();
    EXPECT_EQ(Records(), laid);
    EXPECT_EQ(Active().CircuitType, 1);
    EXPECT_EQ(Active().FileName, path);
    Check("read back");
    EXPECT_EQ(End(), "完成");
    // The palette is the Oval one now: a straight typed follows the course.
    Type("1");
    Check("one more");
}

}  // namespace
}  // namespace korvan_test
