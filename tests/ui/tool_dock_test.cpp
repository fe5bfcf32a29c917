// The floating bars of the main window in their dock: dragging with the mouse, the drop targets,
// the cancel rules, the frames and grips, the menu entries and the places kept in the settings.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRubberBand>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "catalogue/record.h"
#include "platform/controls.h"
#include "platform/screen.h"
#include "ui/chldform.h"
#include "ui/palette_bar.h"
#include "ui/tool_bars.h"
#include "ui/tool_dock.h"
#include "ui/tool_drag.h"
#include "ui_fixture.h"

namespace korvan_test {
namespace {

class ToolDockTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        BarsOverJrSheet();
    }
    // The screenshots for a person: the whole window and the dock enlarged three times.
    void Shot(const std::string& name) {
        ProcessEvents(20);
        const QImage window = k->grab().toImage();
        EXPECT_TRUE(window.save(QString::fromStdString(OutputDir() + "/" + name + ".png")));
        int right = 0;
        for (QWidget* bar : {static_cast<QWidget*>(k->pctMain), static_cast<QWidget*>(k->pctScale),
                             static_cast<QWidget*>(k->pctJoint), static_cast<QWidget*>(k->pctKey)})
            if (!bar->isHidden()) right = std::max(right, bar->x() + bar->width() + 8);
        const QRect dock(k->pctToolTop->mapTo(k, QPoint(0, 0)), QSize(right, k->pctToolTop->height() + 4));
        const QImage enlarged = window.copy(dock).scaled(dock.width() * 3, dock.height() * 3);
        EXPECT_TRUE(enlarged.save(QString::fromStdString(OutputDir() + "/" + name + "_dock.png")));
    }
};

// A mouse event as the window system gives it to a widget (and on to its parents when the
// widget does not take it).
void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonPress, pos, button);
}
void MoveTo(QWidget* w, QPoint pos) { Mouse(w, QEvent::MouseMove, pos); }
void Release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonRelease, pos, button);
}

struct Places {
    QPoint main, scale, joint, key;
    int dock;
    bool operator==(const Places&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Places& p) {
    auto pt = [&o](const char* n, QPoint q) { o << n << " " << q.x() << "," << q.y() << " "; };
    pt("main", p.main);
    pt("size", p.scale);
    pt("palette", p.joint);
    pt("key", p.key);
    return o << "dock " << p.dock;
}

// The bars' places (twips) as the window keeps them, and the dock's height (twips).
Places PlacesNow() {
    const KorvanState& s = Korvan();
    auto at = [](const BarPlace& b) { return QPoint(b.Left, b.Top); };
    return {at(s.pctMain), at(s.pctScale), at(s.pctJoint), at(s.pctKey),
            KorvanWindow()->pctToolTop->height() * ScreenTwipsY};
}

TEST_F(ToolDockTest, TheBarsStandAtTheirDesignPlacesInTheDock) {
    // The size bar and the key bar share a row; every bar stands where its place says.
    const Places p = PlacesNow();
    EXPECT_EQ(p.main, QPoint(30, 30));
    EXPECT_EQ(p.scale, QPoint(30, 465));
    EXPECT_EQ(p.key, QPoint(6075, 465));
    EXPECT_EQ(p.joint, QPoint(30, 900));
    EXPECT_EQ(p.dock, 1335);
    for (FloatingBar* bar : {k->pctMain, k->pctScale, k->pctJoint, k->pctKey}) {
        EXPECT_EQ(bar->parentWidget(), k->pctToolTop);
        EXPECT_EQ(bar->height(), 26) << bar->objectName().toStdString();
    }
    EXPECT_EQ(k->pctKey->pos(), QPoint(405, 31));
    EXPECT_EQ(k->pctToolTop->width(), k->width());
    // The edit-mode bar is compact: the palette bar at icon size 300 about 6825 twips wide.
    EXPECT_NEAR(Palette().tlbEditModeWidth, 1935, 200);
    EXPECT_EQ(k->pctJoint->width() * ScreenTwipsX, Palette().JointWidth);
    // The parts-count bar stays at the left edge below the dock.
    EXPECT_EQ(k->pctPartsCount->mapTo(k, QPoint(0, 0)).x(), 0);
    EXPECT_GE(k->pctPartsCount->mapTo(k, QPoint(0, 0)).y(), k->pctToolTop->mapTo(k, QPoint(0, k->pctToolTop->height())).y());
}

// A point of the dock (pixels) in the free dock below the palette bar's frame.
QPoint BelowThePaletteBar(KORVAN* k) { return QPoint(200, k->pctToolTop->height() - 1); }

TEST_F(ToolDockTest, APressAndReleaseOnABarsBackgroundChangesNoPlace) {
    const Places before = PlacesNow();
    struct Case {
        QWidget* bar;
        QPoint at;
    };
    // Each bar's free part: past its controls, and on the grip.
    const Case cases[] = {{k->pctMain, QPoint(k->pctMain->width() - 3, 10)}, {k->pctScale, QPoint(k->pctScale->width() - 2, 3)},
                          {k->pctKey, QPoint(k->pctKey->width() - 3, 12)}, {k->pctJoint, QPoint(4, 12)},
                          {k->pctMain, QPoint(4, 12)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar->objectName().toStdString());
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            Press(c.bar, c.at, button);
            EXPECT_EQ(ToolDragSource(), c.bar);
            EXPECT_TRUE(ToolDragOutline()->isVisible());
            EXPECT_EQ(ToolDragOutline()->size(), c.bar->size());
            EXPECT_EQ(k->GrabOffsetX, c.at.x() * 15);
            EXPECT_EQ(k->GrabOffsetY, c.at.y() * 15);
            Release(c.bar, c.at, button);
            EXPECT_EQ(ToolDragSource(), nullptr);
            EXPECT_FALSE(ToolDragOutline()->isVisible());
            EXPECT_EQ(PlacesNow(), before);
        }
    }
}

TEST_F(ToolDockTest, APressAndReleaseOnTheRoomWidthLabelMovesTheSizeBarByTheLabelsPlace) {
    // The size bar just above the palette bar's band: the label's place (1785, 90) added by the
    // drop takes its top into the palette bar's row, where it goes right after the palette bar.
    Korvan().pctScale.Top = 840;
    ToolDockSync(k);
    Press(k->lblRoomWidth, QPoint(5, 4));
    EXPECT_EQ(ToolDragSource(), k->pctScale);
    EXPECT_EQ(k->GrabOffsetX, 75);
    EXPECT_EQ(k->GrabOffsetY, 60);
    Release(k->lblRoomWidth, QPoint(5, 4));
    const Places p = PlacesNow();
    EXPECT_EQ(p.scale.y(), p.joint.y()) << p;
    EXPECT_EQ(p.scale.x(), p.joint.x() + k->pctJoint->width() * 15 + 45) << p;
    // Without the label's place it would have stood above the palette bar again.
    Korvan().pctScale.Top = 840;
    Korvan().pctScale.Left = 30;
    ToolBarArrange();
    EXPECT_LT(PlacesNow().scale.y(), PlacesNow().joint.y());
}

TEST_F(ToolDockTest, TheKeyBarDraggedBelowThePaletteBarMakesANewRow) {
    const QPoint grab(k->pctKey->width() - 4, 1);
    Press(k->pctKey, grab);
    MoveTo(k->pctToolTop, QPoint(300, 40));
    EXPECT_TRUE(ToolDragOutline()->isVisible());
    EXPECT_EQ(ToolDragOutline()->geometry().topLeft(),
              k->pctToolTop->mapTo(k, QPoint(300, 40)) - grab);
    MoveTo(k->pctToolTop, BelowThePaletteBar(k));
    Release(k->pctToolTop, BelowThePaletteBar(k));
    EXPECT_FALSE(ToolDragOutline()->isVisible());
    const Places p = PlacesNow();
    EXPECT_EQ(p.key, QPoint(30, 1335)) << p;
    EXPECT_EQ(p.scale, QPoint(30, 465)) << p;
    EXPECT_EQ(p.joint, QPoint(30, 900)) << p;
    EXPECT_EQ(p.dock, 1770);
    EXPECT_EQ(k->pctKey->pos(), QPoint(2, 89));
    // The sheets' area starts below the higher dock.
    ProcessEvents(20);
    EXPECT_GE(k->mdiArea->mapTo(k, QPoint(0, 0)).y(), k->pctToolTop->mapTo(k, QPoint(0, k->pctToolTop->height())).y());
    Shot("tool_bars_key_bar_below");
}

TEST_F(ToolDockTest, LeavingTheDockToTheRightOrBelowCancelsTheDrag) {
    const Places before = PlacesNow();
    struct Case {
        const char* name;
        QPoint outside;   // in the window, past the dock
    };
    const Case cases[] = {{"below", QPoint(300, 0)}, {"to the right", QPoint(0, 20)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(k->pctKey, QPoint(k->pctKey->width() - 4, 2));
        MoveTo(k->pctToolTop, BelowThePaletteBar(k));
        const QPoint dockEnd = k->pctToolTop->mapTo(k, QPoint(k->pctToolTop->width(), k->pctToolTop->height()));
        const QPoint out = c.outside.y() == 0 ? QPoint(c.outside.x(), dockEnd.y() + 5) : QPoint(dockEnd.x() + 5, dockEnd.y() - 20);
        MoveTo(k, out);
        EXPECT_EQ(ToolDragSource(), nullptr);
        EXPECT_FALSE(ToolDragOutline()->isVisible());
        // A release back over the dock no longer drops anything.
        Release(k->pctToolTop, BelowThePaletteBar(k));
        EXPECT_EQ(PlacesNow(), before);
    }
    // Leaving across the top edge (into the menu bar) goes on dragging.
    Press(k->pctKey, QPoint(3, 3));
    MoveTo(k->menuBar(), QPoint(20, 5));
    EXPECT_EQ(ToolDragSource(), k->pctKey);
    Release(k->menuBar(), QPoint(20, 5));
    EXPECT_EQ(PlacesNow(), before);
}

TEST_F(ToolDockTest, DraggingAcrossTheScaleBoxDropsAndArrangesAtEveryMove) {
    // The key bar first below the palette bar, in a row of its own.
    Press(k->pctKey, QPoint(k->pctKey->width() - 4, 1));
    Release(k->pctToolTop, BelowThePaletteBar(k));
    ASSERT_EQ(PlacesNow().key, QPoint(30, 1335));
    // Dragged over the scale box it is dropped there at once and sorted into the size bar's
    // row again, while the drag goes on.
    Press(k->pctKey, QPoint(3, 3));
    MoveTo(k->cobScale, QPoint(10, 4));
    EXPECT_EQ(ToolDragSource(), k->pctKey);
    EXPECT_EQ(PlacesNow().key, QPoint(6075, 465)) << PlacesNow();
    EXPECT_EQ(PlacesNow().dock, 1335);
    // Every move there drops again; the release over the box adds nothing.
    Korvan().pctKey.Top = 1335;
    MoveTo(k->cobScale, QPoint(12, 5));
    EXPECT_EQ(PlacesNow().key, QPoint(6075, 465));
    Release(k->cobScale, QPoint(12, 5));
    EXPECT_EQ(ToolDragSource(), nullptr);
    EXPECT_EQ(PlacesNow().key, QPoint(6075, 465));
}

TEST_F(ToolDockTest, ADropOutsideTheDockChangesNothing) {
    const Places before = PlacesNow();
    QWidget* sheet = SheetForms[0];
    ASSERT_NE(sheet, nullptr);
    const struct {
        const char* name;
        QWidget* target;
    } targets[] = {{"sheet window", sheet}, {"status bar", k->statusBar()}, {"parts-count bar", k->pctPartsCount}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.name);
        Press(k->pctKey, QPoint(3, 3));
        const QPoint at(t.target->width() / 2, t.target->height() / 2);
        MoveTo(t.target, at);
        Release(t.target, at);
        EXPECT_EQ(ToolDragSource(), nullptr);
        EXPECT_FALSE(ToolDragOutline()->isVisible());
        EXPECT_EQ(PlacesNow(), before);
    }
}

TEST_F(ToolDockTest, KeysBoxesAndPaletteButtonsStartNoDrag) {
    const Places before = PlacesNow();
    // The key box for the key "11" and the key bar's OK key: the key's command runs.
    k->txtKey->setText("11");
    QWidget* ok = k->tlbKey->widgetForAction(k->KeyBarKey("OK"));
    Press(ok, QPoint(5, 5));
    EXPECT_EQ(ToolDragSource(), nullptr);
    Release(ok, QPoint(5, 5));
    EXPECT_FALSE(RecordEmpty(Sheets[0].CourseParts[0]));
    // The main bar's Undo key takes the part away again.
    ProcessEvents();
    QWidget* undo = k->tlbMain->widgetForAction(k->MainKey("Undo"));
    ASSERT_TRUE(undo->isEnabled());
    Press(undo, QPoint(5, 5));
    EXPECT_EQ(ToolDragSource(), nullptr);
    Release(undo, QPoint(5, 5));
    EXPECT_TRUE(RecordEmpty(Sheets[0].CourseParts[0]));
    // A disabled key (Cut, with nothing selected), the combo boxes, a palette button and the
    // remove button, enabled or not, start no drag either.
    QWidget* cut = k->tlbMain->widgetForAction(k->MainKey("Cut"));
    ASSERT_FALSE(cut->isEnabled());
    PaletteBar* palette = nullptr;
    for (QWidget* c : k->pctJoint->findChildren<QWidget*>())
        if (!palette) palette = dynamic_cast<PaletteBar*>(c);
    ASSERT_NE(palette, nullptr);
    for (QWidget* w : {cut, static_cast<QWidget*>(k->cobScale), static_cast<QWidget*>(k->cobRoomWidth),
                       static_cast<QWidget*>(k->cobRoomHeight), static_cast<QWidget*>(palette->pnlPartsButton[0]),
                       static_cast<QWidget*>(palette->pnlReMove)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        for (bool enabled : {true, false}) {
            if (w != cut) w->setEnabled(enabled);
            Press(w, QPoint(3, 3), Qt::RightButton);
            EXPECT_EQ(ToolDragSource(), nullptr);
            Release(w, QPoint(3, 3), Qt::RightButton);
        }
        w->setEnabled(w != cut);
    }
    EXPECT_EQ(PlacesNow(), before);
    // The free part of a tool bar drags its bar; the key box drags the key bar and still takes
    // the focus.
    QAction* separator = nullptr;
    for (QAction* a : k->tlbMain->actions())
        if (!separator && a->isSeparator()) separator = a;
    ASSERT_NE(separator, nullptr);
    const QPoint free = k->tlbMain->widgetForAction(separator)->geometry().center();
    Press(k->tlbMain, free);
    EXPECT_EQ(ToolDragSource(), k->pctMain);
    Release(k->tlbMain, free);
    k->cobRoomWidth->setFocus();
    ProcessEvents();
    Press(k->txtKey, QPoint(4, 4));
    EXPECT_EQ(ToolDragSource(), k->pctKey);
    EXPECT_TRUE(k->txtKey->hasFocus());
    Release(k->txtKey, QPoint(4, 4));
    EXPECT_EQ(PlacesNow(), before);
    // A label drags the size bar, and the edit-mode tool bar's free part the palette bar.
    Press(k->lblScale, QPoint(2, 2));
    EXPECT_EQ(ToolDragSource(), k->pctScale);
    Release(k, QPoint(k->width() / 2, k->height() - 5));
    Press(k->tlbEditMode, QPoint(k->tlbEditMode->width() - 1, 2));
    EXPECT_EQ(ToolDragSource(), k->pctJoint);
    Release(k, QPoint(k->width() / 2, k->height() - 5));
    EXPECT_EQ(PlacesNow(), before);
}

// The colour of a pixel of the window as it shows (0x00BBGGRR).
Color PixelAt(const QImage& shot, QPoint p) {
    const QRgb c = shot.pixel(p);
    return Color(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

// The etched ring one and two pixels off a bar, and its grip, in a picture of the window.
void ExpectFrame(KORVAN* k, const QImage& shot, FloatingBar* bar) {
    SCOPED_TRACE(bar->objectName().toStdString());
    const QPoint o = bar->mapTo(k, QPoint(0, 0));
    const int w = bar->width();
    const int h = bar->height();
    constexpr Color grey = 0x808080, white = 0xFFFFFF;
    struct Probe {
        const char* line;
        QPoint at;
        Color colour;
    };
    for (int along : {w / 3, 2 * w / 3}) {
        const Probe probes[] = {{"top, outer", {along, -2}, grey},        {"top, inner", {along, -1}, white},
                                {"bottom, inner", {along, h + 1}, grey},  {"bottom, outer", {along, h + 2}, white}};
        for (const Probe& p : probes) EXPECT_EQ(PixelAt(shot, o + p.at), p.colour) << p.line;
    }
    for (int along : {h / 3, 2 * h / 3}) {
        const Probe probes[] = {{"left, outer", {-2, along}, grey},      {"left, inner", {-1, along}, white},
                                {"right, inner", {w + 1, along}, grey},  {"right, outer", {w + 2, along}, white}};
        for (const Probe& p : probes) EXPECT_EQ(PixelAt(shot, o + p.at), p.colour) << p.line;
    }
    // The grip: a raised strip 3 to 6 pixels (45 to 90 twips) in, 3 pixels clear of the edges.
    for (int y = 4; y < h - 3; y += 4) {
        EXPECT_EQ(PixelAt(shot, o + QPoint(3, y)), white) << "grip, left, " << y;
        EXPECT_EQ(PixelAt(shot, o + QPoint(6, y)), grey) << "grip, right, " << y;
    }
    EXPECT_EQ(PixelAt(shot, o + QPoint(5, 3)), white) << "grip, top";
    EXPECT_EQ(PixelAt(shot, o + QPoint(4, h - 3)), grey) << "grip, bottom";
    EXPECT_EQ(PixelAt(shot, o + QPoint(4, h / 2)), Color(0xC0C0C0)) << "grip, inside";
}

TEST_F(ToolDockTest, EveryShownBarHasItsRingsAndGripEvenAfterBeingCovered) {
    QImage shot = k->grab().toImage();
    // The dock's two top lines.
    const QPoint dock = k->pctToolTop->mapTo(k, QPoint(0, 0));
    EXPECT_EQ(PixelAt(shot, dock + QPoint(k->width() - 3, 0)), Color(0x808080));
    EXPECT_EQ(PixelAt(shot, dock + QPoint(k->width() - 3, 1)), Color(0xFFFFFF));
    for (FloatingBar* bar : {k->pctMain, k->pctScale, k->pctJoint, k->pctKey}) ExpectFrame(k, shot, bar);

    // Covered by another window and repainted, with the size bar and the key bar repainted on
    // their own: nothing of the frames or grips is lost.
    QWidget cover;
    cover.setGeometry(k->geometry());
    cover.show();
    ProcessEvents(20);
    cover.hide();
    for (QWidget* w : {static_cast<QWidget*>(k), static_cast<QWidget*>(k->pctScale), static_cast<QWidget*>(k->pctKey)})
        w->repaint();
    ProcessEvents(20);
    shot = k->grab().toImage();
    for (FloatingBar* bar : {k->pctMain, k->pctScale, k->pctJoint, k->pctKey}) ExpectFrame(k, shot, bar);

    // A wider window: the dock's lines run across its new width at once.
    k->resize(k->width() + 80, k->height());
    ProcessEvents(20);
    shot = k->grab().toImage();
    EXPECT_EQ(PixelAt(shot, dock + QPoint(k->width() - 3, 0)), Color(0x808080));
    EXPECT_EQ(PixelAt(shot, dock + QPoint(k->width() - 3, 1)), Color(0xFFFFFF));

    // A hidden bar leaves no frame behind.
    const QPoint keyAt = k->pctKey->mapTo(k, QPoint(0, 0));
    const int keyHeight = k->pctKey->height();
    ToolBarVisibleToggle("mnuKey");
    shot = k->grab().toImage();
    EXPECT_EQ(PixelAt(shot, keyAt + QPoint(40, -2)), Color(0xC0C0C0));
    const int keyWidth = k->pctKey->width();
    EXPECT_EQ(PixelAt(shot, keyAt + QPoint(keyWidth + 2, keyHeight / 2)), Color(0xC0C0C0));
}

TEST_F(ToolDockTest, MenuEntriesShowAndHideTheBars) {
    const Places design = PlacesNow();
    KorvanState& s = Korvan();
    // A click on a menu entry: its tick and its bar's shown state after it.
    auto toggle = [&s](const char* entry, QWidget* bar, bool shown) {
        ToolBarVisibleToggle(entry);
        EXPECT_EQ(s.Menu(entry).Checked, shown) << entry;
        EXPECT_EQ(bar->isHidden(), !shown) << entry;
    };
    // The size bar hidden: its place stays; the key bar, alone in its row, goes to its left end.
    toggle("mnuScaleBar", k->pctScale, false);
    EXPECT_FALSE(s.pctScale.Visible);
    Places p = PlacesNow();
    EXPECT_EQ(p.scale, design.scale);
    EXPECT_EQ(p.key, QPoint(30, 465)) << p;
    EXPECT_EQ(p.dock, 1335);
    Shot("tool_bars_size_bar_hidden");
    // Shown again: above the main bar's place, which moves up a row; the rows close up.
    toggle("mnuScaleBar", k->pctScale, true);
    p = PlacesNow();
    EXPECT_EQ(p.main, QPoint(30, 30)) << p;
    EXPECT_EQ(p.scale, QPoint(30, 465)) << p;
    EXPECT_EQ(p.key, QPoint(30, 900)) << p;
    EXPECT_EQ(p.joint, QPoint(30, 1335)) << p;

    // The main bar hidden and shown again comes back to 30, 30 in the design layout.
    ToolBarArrange();
    Korvan().pctKey = {true, 6075, 465, Korvan().pctKey.Height};
    Korvan().pctJoint.Top = 900;
    ToolDockSync(k);
    ToolBarArrange();
    ASSERT_EQ(PlacesNow(), design);
    toggle("mnuToolButton", k->pctMain, false);
    p = PlacesNow();
    EXPECT_EQ(p.scale, QPoint(30, 30)) << p;
    EXPECT_EQ(p.joint, QPoint(30, 465)) << p;
    EXPECT_EQ(p.dock, 900);
    toggle("mnuToolButton", k->pctMain, true);
    EXPECT_EQ(PlacesNow(), design);

    // The key bar: the tick decides; shown again it comes back at the place it had.
    toggle("mnuKey", k->pctKey, false);
    EXPECT_EQ(PlacesNow().key, design.key);
    toggle("mnuKey", k->pctKey, true);
    EXPECT_EQ(PlacesNow(), design);
    // The tick, not the bar's state, decides: a bar hidden behind the menu's back is shown by
    // the next click only after the tick has gone.
    k->pctKey->hide();
    toggle("mnuKey", k->pctKey, false);
    toggle("mnuKey", k->pctKey, true);

    // The parts-count entry shows and hides its bar and arranges nothing.
    Korvan().pctKey.Left = 9000;
    ToolDockSync(k);
    toggle("mnuPartsCount", k->pctPartsCount, false);
    EXPECT_EQ(PlacesNow().key.x(), 9000);
    toggle("mnuPartsCount", k->pctPartsCount, true);
    EXPECT_EQ(PlacesNow().key.x(), 9000);
    // The menu's own entries reach the same steps.
    k->MenuClick("mnuKey");
    EXPECT_FALSE(s.Menu("mnuKey").Checked);
    EXPECT_FALSE(k->MenuAction("mnuKey")->isChecked());
    EXPECT_TRUE(k->pctKey->isHidden());
}

TEST_F(ToolDockTest, PlacesFarOffTheDockAreBroughtBack) {
    KorvanState& s = Korvan();
    s.pctMain.Left = -32768;
    s.pctMain.Top = -32768;
    s.pctScale.Left = 32767;
    s.pctScale.Top = 32767;
    s.pctKey.Left = -500;
    s.pctKey.Top = 99999;
    ToolDockSync(k);
    k->Form_Activate();
    for (FloatingBar* bar : {k->pctMain, k->pctScale, k->pctJoint, k->pctKey}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_TRUE(k->pctToolTop->rect().contains(bar->geometry().adjusted(-2, -2, 2, 2)));
    }
    EXPECT_EQ(PlacesNow().main, QPoint(30, 30));
}

TEST_F(ToolDockTest, AWindowMadeNarrowerLaysTheBarsInRowsThatFitIt) {
    // 480 pixels hold the main bar and the palette bar but not the size bar and the key bar side
    // by side: the key bar goes on in a row of its own, the palette bar's row moves down.
    k->resize(480, k->height());
    ProcessEvents(20);
    k->Timer1_Timer();
    ProcessEvents();
    const Places p = PlacesNow();
    EXPECT_EQ(p.main, QPoint(30, 30)) << p;
    EXPECT_EQ(p.scale, QPoint(30, 465)) << p;
    EXPECT_EQ(p.key, QPoint(30, 900)) << p;
    EXPECT_EQ(p.joint, QPoint(30, 1335)) << p;
    EXPECT_EQ(p.dock, 1770);
    EXPECT_EQ(k->pctToolTop->width(), 480);
    for (FloatingBar* bar : {k->pctMain, k->pctScale, k->pctJoint, k->pctKey}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_TRUE(k->pctToolTop->rect().contains(bar->geometry().adjusted(-2, -2, 2, 2)));
    }
    Shot("tool_bars_narrow_window");
    // Made wide again, the window keeps the rows the bars now have, as after a drop.
    k->resize(1000, k->height());
    ProcessEvents(20);
    k->Timer1_Timer();
    EXPECT_EQ(PlacesNow(), p);
}

TEST_F(ToolDockTest, Screenshots) {
    Shot("tool_bars_design");
}

}  // namespace
}  // namespace korvan_test
