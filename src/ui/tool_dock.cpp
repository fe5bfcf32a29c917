#include "ui/tool_dock.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QResizeEvent>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include "sheet/sheets.h"
#include "app/tool_bar_arrange.h"
#include "platform/controls.h"
#include "platform/screen.h"
#include "ui/korvan.h"
#include "ui/palette.h"
#include "ui/tool_bars.h"
#include "ui/tool_drag.h"

namespace {

constexpr Color kBarGrey = 0xC0C0C0;
constexpr Color kLineGrey = 0x808080;
constexpr Color kLineWhite = 0xFFFFFF;

int Tx() { return std::max(1, ScreenTwipsX); }
int Ty() { return std::max(1, ScreenTwipsY); }
int PxX(double twips) { return KORVAN::PxX(twips); }
int PxY(double twips) { return KORVAN::PxY(twips); }

void SurfaceInit(PictureBox& surface) {
    surface.ScaleMode = vbTwips;
    surface.AutoRedraw = true;
    surface.SetBackColor(kBarGrey);
}

// The design sizes of the bars (twips); a bar grows when its controls need more.
constexpr int kMainWidth = 6330;
constexpr int kScaleWidth = 6000;
constexpr int kKeyWidth = 2340;
constexpr int kBarHeight = 390;
// The edit-mode tool bar's design width on the palette bar: at icon size 300 the palette bar is
// 13 x 300 + 990 + 1935 = 6825 twips wide.
constexpr int kEditModeWidth = 1935;

// Where the window's bar places are kept, by bar number.
BarPlace& PlaceOf(int bar) {
    KorvanState& k = Korvan();
    switch (bar) {
    case kBarMain: return k.pctMain;
    case kBarScale: return k.pctScale;
    case kBarKey: return k.pctKey;
    default: return k.pctJoint;
    }
}

FloatingBar* BarOf(const KORVAN* w, int bar) {
    switch (bar) {
    case kBarMain: return w->pctMain;
    case kBarScale: return w->pctScale;
    case kBarKey: return w->pctKey;
    default: return w->pctJoint;
    }
}

// A control on a bar at its place of the design (twips), with its width in twips (0: its own).
void PlaceOn(QWidget* control, FloatingBar* bar, int left, int top, int width = 0, int height = 0) {
    control->setParent(bar);
    const QSize own = control->sizeHint();
    const int w = width > 0 ? PxX(width) : own.width();
    const int h = height > 0 ? PxY(height) : own.height();
    control->setGeometry(PxX(left), PxY(top), w, h);
    control->show();
}

// The palette bar follows the palette's layout (icon size): its size, the edit-mode tool bar's
// place, and the palette buttons' area at its left.
void JointBarFit(KORVAN* w) {
    if (!w || !w->pctJoint) return;
    const PaletteState& p = Palette();
    const int width = std::max(1, PxX(p.JointWidth));
    const int height = std::max(1, PxY(p.JointHeight));
    w->pctJoint->SetSize(width, height);
    if (w->pctJointArea) w->pctJointArea->move(0, 0);
    // The edit-mode tool bar as wide as the palette's layout gives it: its keys at its left, its
    // free part beyond them drags the bar.
    const QSize edit = w->tlbEditMode->sizeHint();
    w->tlbEditMode->setGeometry(PxX(p.tlbEditModeLeft), std::max(0, (height - edit.height()) / 2),
                                std::max(edit.width(), PxX(p.tlbEditModeWidth)), std::min(edit.height(), height));
    Korvan().pctJoint.Height = height * Ty();
}

void ToolBarCompact(QToolBar* bar) {
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setContentsMargins(0, 0, 0, 0);
    if (bar->layout()) {
        bar->layout()->setContentsMargins(0, 0, 0, 0);
        bar->layout()->setSpacing(0);
    }
    // No frame or handle of its own: the bar around it draws the frame.
    bar->setStyleSheet("QToolBar { border: 0px; padding: 0px; spacing: 0px; background: transparent; }"
                       "QToolButton { padding: 1px; margin: 0px; }");
}

// The width the rows of bars must fit (twips): the dock's, once the window is shown. Before, the
// window is still to be widened to its bars and held to the screen, so the rows fit the widest
// the window's inside may become there.
long DockWidthTwips(const KORVAN* w) {
    const int pixels = w->isVisible() ? w->pctToolTop->width() : ScreenArea().Width;
    return long(std::max(1, pixels)) * Tx();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

FloatingBar::FloatingBar(const char* name, QWidget* parent) : PictureView(nullptr, parent) {
    setObjectName(name);
    SurfaceInit(Surface);
    SetPicture(&Surface);
    // Any mouse button starts a drag here; no menu of the window's bars comes up.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

FloatingBar::~FloatingBar() { SetPicture(nullptr); }

void FloatingBar::SetSize(int widthPixels, int heightPixels) {
    widthPixels = std::max(1, widthPixels);
    heightPixels = std::max(1, heightPixels);
    if (Surface.PixelWidth() != widthPixels || Surface.PixelHeight() != heightPixels)
        Surface.Resize(widthPixels, heightPixels);
    if (size() != QSize(widthPixels, heightPixels)) setFixedSize(widthPixels, heightPixels);
}

ToolDock::ToolDock(QWidget* parent) : PictureView(nullptr, parent) {
    setObjectName("pctToolTop");
    SurfaceInit(Surface);
    SetPicture(&Surface);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMinimumWidth(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ToolDock::~ToolDock() { SetPicture(nullptr); }

void ToolDock::resizeEvent(QResizeEvent* event) {
    PictureView::resizeEvent(event);
    const QSize s = event->size();
    if (Surface.PixelWidth() != s.width() || Surface.PixelHeight() != s.height()) {
        Surface.Resize(std::max(1, s.width()), std::max(1, s.height()));
        // The lines run across the whole width again at once, not only at the next arrangement.
        ToolFrameDraw();
    }
}

// ---------------------------------------------------------------------------------------------

void ToolDockCreate(KORVAN* w) {
    // The dock stands in a holder of the window's top edge that has no frame, handle or menu of
    // its own, so that it spans the whole width above the parts-count bar and the sheets.
    auto* holder = new QToolBar(QString::fromUtf8("pctToolTop"), w);
    holder->setObjectName("pctToolTopHolder");
    holder->setMovable(false);
    holder->setFloatable(false);
    holder->setContextMenuPolicy(Qt::PreventContextMenu);
    holder->toggleViewAction()->setVisible(false);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->layout()->setContentsMargins(0, 0, 0, 0);
    holder->layout()->setSpacing(0);
    holder->setStyleSheet("QToolBar { border: 0px; padding: 0px; spacing: 0px; }");
    w->addToolBar(Qt::TopToolBarArea, holder);
    w->pctToolTop = new ToolDock(holder);
    holder->addWidget(w->pctToolTop);

    w->pctMain = new FloatingBar("pctMain", w->pctToolTop);
    w->pctScale = new FloatingBar("pctScale", w->pctToolTop);
    w->pctJoint = new FloatingBar("pctJoint", w->pctToolTop);
    w->pctKey = new FloatingBar("pctKey", w->pctToolTop);

    for (QToolBar* bar : {w->tlbMain, w->tlbEditMode, w->tlbKey}) ToolBarCompact(bar);
    w->tlbMain->setParent(w->pctMain);
    w->tlbKey->setParent(w->pctKey);
    w->tlbEditMode->setParent(w->pctJoint);
    w->pctJointArea->setParent(w->pctJoint);
    // The palette draws on its bar's own surface, so the grip at the bar's left end shows.
    w->pctJointArea->setAutoFillBackground(false);
    for (QWidget* child : w->pctJointArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setAutoFillBackground(false);
    for (QWidget* c : {static_cast<QWidget*>(w->tlbMain), static_cast<QWidget*>(w->tlbKey),
                       static_cast<QWidget*>(w->tlbEditMode), w->pctJointArea})
        c->show();

    // The palette bar follows every change of the palette's layout.
    auto before = Palette().Changed;
    QPointer<KORVAN> window = w;
    Palette().Changed = [before, window] {
        if (before) before();
        JointBarFit(window);
    };
    ToolDockFit(w);
    ToolDragInstall(w);
    ToolDockSync(w);
}

void ToolDockFit(KORVAN* w) {
    if (!w || !w->pctMain) return;
    KorvanState& k = Korvan();
    for (QToolBar* bar : {w->tlbMain, w->tlbEditMode, w->tlbKey}) bar->adjustSize();

    // Main bar: tlbMain at 165, 0.
    const QSize main = w->tlbMain->sizeHint();
    w->tlbMain->setGeometry(PxX(165), 0, main.width(), main.height());
    w->pctMain->SetSize(std::max(PxX(kMainWidth), PxX(165) + main.width() + PxX(60)),
                        std::max(PxY(kBarHeight), main.height()));
    k.tlbMainTop = 0;
    k.tlbMainHeight = main.height() * Ty();

    // Size bar: each label and box at its place, a box as wide as the room to the next label.
    const int boxHeight = std::min(PxY(kBarHeight - 60), std::max(1, w->cobScale->sizeHint().height()));
    PlaceOn(w->lblScale, w->pctScale, 165, 90, 585 - 165 - 15);
    PlaceOn(w->cobScale, w->pctScale, 585, 30, 1785 - 585 - 60, 0);
    PlaceOn(w->lblRoomWidth, w->pctScale, 1785, 90, 2565 - 1785 - 15);
    PlaceOn(w->cobRoomWidth, w->pctScale, 2565, 30, 3840 - 2565 - 60, 0);
    PlaceOn(w->lblRoomHeight, w->pctScale, 3840, 90, 4770 - 3840 - 15);
    PlaceOn(w->cobRoomHeight, w->pctScale, 4770, 30, kScaleWidth - 4770 - 60, 0);
    for (QComboBox* box : {w->cobScale, w->cobRoomWidth, w->cobRoomHeight}) {
        box->setMinimumSize(0, 0);
        box->resize(box->width(), boxHeight);
    }
    for (QLabel* label : {w->lblScale, w->lblRoomWidth, w->lblRoomHeight})
        label->resize(label->width(), std::min(label->sizeHint().height(), PxY(kBarHeight - 90)));
    w->pctScale->SetSize(PxX(kScaleWidth), PxY(kBarHeight));

    // Key bar: tlbKey at 165, 0, the key box at 1300, 60 (or after the keys when they need more).
    const QSize keys = w->tlbKey->sizeHint();
    w->tlbKey->setGeometry(PxX(165), 0, keys.width(), keys.height());
    const int boxLeft = std::max(PxX(1300), PxX(165) + keys.width() + 1);
    const int keyBoxHeight = std::min(PxY(kBarHeight - 120), std::max(1, w->txtKey->sizeHint().height()));
    w->txtKey->setParent(w->pctKey);
    w->txtKey->setGeometry(boxLeft, PxY(60), w->txtKey->width(), keyBoxHeight);
    w->txtKey->show();
    w->pctKey->SetSize(std::max(PxX(kKeyWidth), boxLeft + w->txtKey->width() + PxX(60)),
                       std::max(PxY(kBarHeight), keys.height()));

    // The palette bar: the edit-mode tool bar keeps its design width, and grows only when its
    // five keys need more.
    Palette().tlbEditModeWidth = std::max(kEditModeWidth, w->tlbEditMode->sizeHint().width() * Tx());
    k.pctMain.Height = w->pctMain->height() * Ty();
    k.pctScale.Height = w->pctScale->height() * Ty();
    k.pctKey.Height = w->pctKey->height() * Ty();
    // Sized now, not only at the first activation: the arrangements before it (the window
    // widened for its bars) sort every other bar against the palette bar, and an unsized one
    // would draw a bar stored below it into its row and push it out of the window.
    JointBarMeasure();
    JointBarFit(w);
}

int BarsLeastWindowWidth(const KORVAN* w) {
    if (!w || !w->pctToolTop) return 0;
    int widest = 0;
    for (int b = 0; b < kBarCount; ++b) {
        const FloatingBar* bar = BarOf(w, b);
        if (b == kBarJoint || !bar->isHidden()) widest = std::max(widest, bar->width());
    }
    // A row starts 2 pixels in, and a bar ends inside the dock with the 3 pixels its frame and
    // the gap after it take. The window is as much wider than its dock as it is now.
    return widest + 5 + std::max(0, w->width() - w->pctToolTop->width());
}

void ToolDockSync(KORVAN* w) {
    if (!w || !w->pctMain) return;
    for (int b = 0; b < kBarCount; ++b) {
        FloatingBar* bar = BarOf(w, b);
        const BarPlace& place = PlaceOf(b);
        bar->move(PxX(place.Left), PxY(place.Top));
        bar->setHidden(b != kBarJoint && !place.Visible);
    }
}

// ---------------------------------------------------------------------------------------------

void ToolBarArrange() {
    if (!KorvanExists()) return;
    KORVAN* w = KorvanWindow();
    if (!w->pctToolTop) return;
    const int tx = Tx();
    const int ty = Ty();
    // 1. Measure: the palette bar always, the others while shown.
    std::array<ToolBarBox, kBarCount> bars{};
    for (int b = 0; b < kBarCount; ++b) {
        const FloatingBar* bar = BarOf(w, b);
        const BarPlace& place = PlaceOf(b);
        bars[b] = {b == kBarJoint || !bar->isHidden(), place.Left, place.Top, long(bar->width()) * tx,
                   long(bar->height()) * ty};
    }
    // 2-8.
    const ToolBarLayout layout = ToolBarArrange(bars, tx, ty, DockWidthTwips(w));
    for (int b = 0; b < kBarCount; ++b) {
        if (!layout.Bars[b].Shown) continue;
        BarPlace& place = PlaceOf(b);
        place.Left = int(layout.Bars[b].Left);
        place.Top = int(layout.Bars[b].Top);
        BarOf(w, b)->move(PxX(place.Left), PxY(place.Top));
    }
    const int height = std::max(1, PxY(double(layout.DockHeight)));
    if (w->pctToolTop->height() != height || w->pctToolTop->minimumHeight() != height) {
        w->pctToolTop->setFixedHeight(height);
        // The window lays out the sheets' area below the dock's new height.
        if (QWidget* holder = w->pctToolTop->parentWidget()) holder->updateGeometry();
        if (w->layout()) w->layout()->activate();
    }
    ToolFrameDraw();
    // A bar grown past the window (larger icons, a bar shown again) widens it at the next tick.
    if (w->isVisible() && !w->isMinimized() && w->width() < BarsLeastWindowWidth(w)) w->ResizePending = true;
}

void ToolFrameDraw() {
    if (!KorvanExists()) return;
    KORVAN* w = KorvanWindow();
    if (!w->pctToolTop) return;
    const float tx = float(Tx());
    const float ty = float(Ty());
    PictureBox& dock = w->pctToolTop->Surface;
    // 1. The dock.
    dock.Cls();
    const float width = dock.ScaleWidth();
    dock.Line(0, 0, width, 0, kLineGrey);
    dock.Line(0, ty, width, ty, kLineWhite);
    // 2. Each shown bar: its etched ring in the dock and its grip.
    for (int b : {kBarMain, kBarScale, kBarJoint, kBarKey}) {
        FloatingBar* bar = BarOf(w, b);
        if (bar->isHidden()) continue;
        const BarPlace& place = PlaceOf(b);
        const float L = float(place.Left);
        const float T = float(place.Top);
        const float W = float(bar->width()) * tx;
        const float H = float(bar->height()) * ty;
        dock.Line(L - 2 * tx, T - 2 * ty, L + W + 2 * tx, T - 2 * ty, kLineGrey);
        dock.Line(L - tx, T - ty, L + W + tx, T - ty, kLineWhite);
        dock.Line(L - 2 * tx, T, L - 2 * tx, T + H + 2 * ty, kLineGrey);
        dock.Line(L - tx, T, L - tx, T + H + ty, kLineWhite);
        dock.Line(L - 2 * tx, T + H + 2 * ty, L + W + 2 * tx, T + H + 2 * ty, kLineWhite);
        dock.Line(L - tx, T + H + ty, L + W + tx, T + H + ty, kLineGrey);
        dock.Line(L + W + 2 * tx, T, L + W + 2 * tx, T + H + 2 * ty, kLineWhite);
        dock.Line(L + W + tx, T, L + W + tx, T + H + ty, kLineGrey);

        PictureBox& s = bar->Surface;
        s.Cls();
        s.Line(45, 45, 45, H - 45, kLineWhite);
        s.Line(90, 45, 90, H - 45, kLineGrey);
        s.Line(45, 45, 90, 45, kLineWhite);
        s.Line(45, H - 45, 90, H - 45, kLineGrey);
    }
}

// ---------------------------------------------------------------------------------------------

void KORVAN::ToolDrop(QWidget* source, float x, float y) {
    for (int b = 0; b < kBarCount; ++b) {
        if (source != BarOf(this, b)) continue;
        BarPlace& place = PlaceOf(b);
        place.Left = int(std::lround(double(x) - GrabOffsetX));
        place.Top = int(std::lround(double(y) - GrabOffsetY));
        BarOf(this, b)->move(PxX(place.Left), PxY(place.Top));
        ToolBarArrange();
        return;
    }
}

void ToolBarVisibleToggle(const std::string& menuName) {
    if (!KorvanExists()) return;
    KORVAN* w = KorvanWindow();
    KorvanState& k = Korvan();
    MenuEntry& entry = k.Menu(menuName);
    const int ty = Ty();
    // The bars as the menu steps see them: shown state, places, sizes.
    auto boxes = [w] {
        std::array<ToolBarBox, kBarCount> bars{};
        for (int b = 0; b < kBarCount; ++b) {
            const BarPlace& place = PlaceOf(b);
            bars[b] = {!BarOf(w, b)->isHidden(), place.Left, place.Top, long(BarOf(w, b)->width()) * Tx(),
                       long(BarOf(w, b)->height()) * Ty()};
        }
        return bars;
    };
    auto takeTops = [](const std::array<ToolBarBox, kBarCount>& bars) {
        for (int b = 0; b < kBarCount; ++b) PlaceOf(b).Top = int(bars[b].Top);
    };
    auto show = [w](int bar, bool shown) {
        PlaceOf(bar).Visible = shown;
        BarOf(w, bar)->setHidden(!shown);
    };
    if (menuName == "mnuToolButton" || menuName == "mnuScaleBar") {
        const int bar = menuName == "mnuToolButton" ? kBarMain : kBarScale;
        if (entry.Checked) {
            entry.Checked = false;
            show(bar, false);
        } else {
            entry.Checked = true;
            auto bars = boxes();
            if (bar == kBarMain) MainBarShowAgain(bars, ty);
            else ScaleBarShowAgain(bars, ty);
            takeTops(bars);
            show(bar, true);
        }
        ToolBarArrange();
    } else if (menuName == "mnuKey") {
        entry.Checked = !entry.Checked;
        show(kBarKey, entry.Checked);
        ToolBarArrange();
    } else if (menuName == "mnuPartsCount") {
        entry.Checked = !entry.Checked;
        w->pctPartsCount->setVisible(entry.Checked);
    } else {
        return;
    }
    w->ControlsRefresh();
}
