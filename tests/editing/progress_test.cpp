// The progress display of the long edits and the command states each command leaves.
#include "edit_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include "editing/command_state.h"
#include "editing/parts_place.h"

using namespace edit_test;

namespace {

// Counts the custom events that reach it.
class EventCounter : public QWidget {
public:
    int customs = 0;
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) ++customs;
        return QWidget::event(e);
    }
};

struct Shown {
    std::vector<std::string> texts;
    bool hourglass = false;
};

// Records every text of the panel "INFO" and whether the hourglass was up meanwhile.
Shown Watch(const std::function<void()>& command) {
    Shown shown;
    SetControlsChangedHandler([&] {
        const std::string& t = Korvan().stbInfo.Panels("INFO").Text;
        if (!t.empty() && (shown.texts.empty() || shown.texts.back() != t)) shown.texts.push_back(t);
        if (!t.empty() && QGuiApplication::overrideCursor()) shown.hourglass = true;
    });
    command();
    SetControlsChangedHandler({});
    return shown;
}

}  // namespace

TEST_F(EditTest, LongEditsShowTheirProgressAndEndWithAnEmptyPanel) {
    struct Case {
        const char* name;
        std::function<void()> command;
        const char* text;
    };
    const Case cases[] = {
        {"insert", [] { SetMode("Insert"); Active().InsertIndex = 0; PlaceKind = 1; PlaceDirection = 1;
                        PartsInsert(true); }, "ﾊﾟｰﾂを挿入し配置を整理中..."},
        {"delete", [] { Select(1, 1); PartsDelete(false); }, "ただいま 削除 処理中..."},
        {"cut", [] { Select(1, 1); PartsDelete(true); }, "ただいま カット 処理中..."},
        {"paste", [] { PartsClipboard[kClipboardSlot][1][0] = "61100"; PartsPaste(); }, "ﾍﾟｰｽﾄ処理中..."},
        {"turn", [] { CourseTurn(45, 0); }, "ただいま45°回転中..."},
        {"change", [] { SetMode("Insert"); Active().InsertIndex = 1; PartsChangeLeft(); }, "ﾊﾟｰﾂを変更し配置を整理中..."},
    };
    for (const auto& c : cases) {
        Fresh();
        Build({11, 11, 11});
        const Shown shown = Watch(c.command);
        EXPECT_EQ(shown.texts, std::vector<std::string>{c.text}) << c.name;
        EXPECT_TRUE(shown.hourglass) << c.name;
        EXPECT_TRUE(Korvan().stbInfo.Panels("INFO").Text.empty()) << c.name;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.name;
    }
}

TEST_F(EditTest, InsertLetsPendingEventsRunOnce) {
    // Events waiting when the insert starts run while its progress text shows (user input is
    // held back by the window system's queue, which the insert leaves alone).
    Build({11, 11, 11});
    EventCounter widget;
    QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
    SetMode("Insert");
    Active().InsertIndex = 0;
    PlaceKind = 1;
    PlaceDirection = 1;
    PartsInsert(true);
    EXPECT_EQ(widget.customs, 1);
}

TEST_F(EditTest, CommandStatesAfterEachCommand) {
    auto paste = [] { return Korvan().tlbMain.Buttons("Paste").Enabled; };
    auto pasteMenu = [] { return Korvan().Menu("mnuPaste").Enabled; };
    // Append and insert refresh Paste from the clipboard of the sheet's circuit.
    PartsClipboard[kClipboardSlot][1][0] = "61100";
    Build({11});
    EXPECT_TRUE(paste());
    EXPECT_TRUE(pasteMenu());
    PartsClipboard[kClipboardSlot][1][0].clear();
    SetMode("Insert");
    PlaceKind = 1; PlaceDirection = 1;
    PartsEnter();
    EXPECT_FALSE(paste());
    EXPECT_FALSE(pasteMenu());
    // Every edit that saves a level enables Undo, key and menu entry alike.
    struct Case {
        const char* name;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"append", [] { SetMode("Normal"); PlaceKind = 1; PlaceDirection = 1; PartsEnter(); }},
        {"insert", [] { SetMode("Insert"); PlaceKind = 1; PlaceDirection = 1; PartsEnter(); }},
        {"delete", [] { Select(0, 0); PartsDelete(false); }},
        {"cut", [] { Select(0, 0); PartsDelete(true); }},
        {"paste", [] { PartsClipboard[kClipboardSlot][1][0] = "61100"; PartsPaste(); }},
        {"turn", [] { CourseTurn(45, 0); }},
        {"change right", [] { PartsChangeRight(); }},
        {"change left", [] { PartsChangeLeft(); }},
    };
    for (const auto& c : cases) {
        Fresh();
        Build({11, 11});
        Active().SheetChanged = false;
        CommandEnable("Undo", "mnuUndo", false);
        c.command();
        EXPECT_TRUE(UndoOn()) << c.name;
        EXPECT_TRUE(UndoMenuOn()) << c.name;
        EXPECT_TRUE(Active().SheetChanged) << c.name;
        EXPECT_EQ(Active().UndoDepth, 1) << c.name;
        UndoRestore();
        EXPECT_FALSE(UndoOn()) << c.name;
        EXPECT_FALSE(UndoMenuOn()) << c.name;
        EXPECT_EQ(Codes(), (std::vector<int>{110, 110})) << c.name;
    }
    // Copy saves nothing and marks nothing changed.
    Fresh();
    Build({11, 11});
    Select(0, 1);
    PartsCopy();
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(Active().SheetChanged);
}
