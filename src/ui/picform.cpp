/*
 * Runs the window that previews the page picture, with its menus, movable tool bars, scroll bars,
 * margin boxes and progress strip. Free functions load, show and close the form held in g_form.
 * Menu items and bar keys meet in MenuClick, tbView_ButtonClick and tlbPaint_ButtonClick, which
 * change the shared state of PictureWindow(), the sheet at kPageSlot or the zoom globals, and then
 * have the controls and the page follow. Layout is reckoned in twips and turned into pixels at the
 * widgets. ViewToolBarArrange has to run before PictureScrollLayout, because it sets the strip
 * height that the scroll layout starts from.
 */
#include "ui/picform.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "document/settings.h"
#include "document/trim.h"
#include "picture/page_render.h"
#include "picture/page_setup_tables.h"
#include "picture/picture_history.h"
#include "picture/picture_layout.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "platform/screen.h"
#include "platform/text_helpers.h"
#include "platform/textfile.h"
#include "ui/dialog_exec.h"
#include "ui/korvan.h"
#include "ui/option_dialog.h"
#include "ui/tool_images.h"
#include "ui/twips.h"

namespace {

// A QPointer, so it also falls to null when the window is destroyed without closeEvent, for
// instance together with its parent.
QPointer<PICFORM> g_form;

// The sheet behind the page picture, by reference: the margins and positions written through it go
// straight into Sheets, with no later commit.
Sheet& PageSlot() { return Sheets[static_cast<size_t>(kPageSlot)]; }

// Held to at least 1, because both values are used as divisors in the frame drawing and the
// minimum width.
int Tx() { return std::max(1, ScreenTwipsX); }
int Ty() { return std::max(1, ScreenTwipsY); }
// Twips to pixels for each axis on its own. At 15 twips a pixel, the designed form width of 7365
// gives 491 pixels.
int Px(double twips) { return TwipsToPixels(twips, Tx()); }
int Py(double twips) { return TwipsToPixels(twips, Ty()); }

// These sizes are in twips and need Px or Py before they go to a widget; PictureScrollLayout hands
// some of them on unconverted.
constexpr double kFormWidth = 7365, kFormHeight = 6405;
constexpr double kVsWidth = 255, kHsHeight = 255, kUnderBar = 330, kPrintNow = 495;
constexpr double kMarginBoxWidth = 1785, kMarginBoxHeight = 315;

// The key pictures of both bars, by key; "lt" is kept beside them though no key shows it.
std::map<std::string, QIcon>& ImageList() {
    // Made at the first call and kept until the program ends. It starts empty, which
    // ViewToolBarImageSet takes as the sign that the pictures are still to be drawn.
    static std::map<std::string, QIcon> images;
    return images;
}

// Takes the picture from the main window's images where one is shared, otherwise paints it on a
// clear 20 by 20 pixmap. A key with no branch of its own gets its name written out as text; "lt"
// ends there, since its small l misses the test for the position keys.
QIcon DrawnKey(const std::string& key) {
    // The keys the main window has too look the same here.
    if (key == "Save" || key == "Print" || key == "Copy" || key == "Help") return ToolImage(key);
    if (key == "End") return ToolImage("Exit");
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    auto text = [&](const QString& t, int size = 8) {
        QFont f("Sans");
        f.setPixelSize(size);
        f.setBold(true);
        p.setFont(f);
        p.drawText(pm.rect(), Qt::AlignCenter, t);
    };
    // Leaves the white brush set, so a branch that wants a coloured block on the page must set its
    // own brush after calling this.
    auto page = [&] {
        p.setBrush(Qt::white);
        p.drawRect(4, 2, 12, 16);
    };
    if (key == "Option") {
        page();
        p.drawLine(7, 6, 13, 6);
        p.drawLine(7, 10, 13, 10);
        p.drawLine(7, 14, 11, 14);
    } else if (key == "Space") {
        page();
        p.setPen(QPen(QColor(0, 0, 128), 1, Qt::DotLine));
        p.drawRect(6, 4, 8, 12);
    } else if (key == "ZoomIn" || key == "ZoomOut") {
        // Both zoom keys share the lens, the handle and the level stroke; the upright stroke is
        // added for ZoomIn alone and turns the minus into a plus.
        p.drawEllipse(3, 3, 11, 11);
        p.drawLine(12, 12, 18, 18);
        p.drawLine(6, 8, 11, 8);
        if (key == "ZoomIn") p.drawLine(8, 6, 8, 11);
    } else if (key == "ScaleIn" || key == "ScaleOut") {
        page();
        text(key == "ScaleIn" ? "+" : "-", 12);
    } else if (key == "Header" || key == "Footer") {
        page();
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(6, key == "Header" ? 4 : 13, 8, 3);
    } else if (key.size() == 2 && (key[0] == 'L' || key[0] == 'T')) {
        page();
        p.setBrush(QColor(200, 40, 40));
        // The digit shifts the red block across or down the page: L0, L1 and L2 put it at x 5, 8
        // and 11, T0, T1 and T2 at y 3, 8 and 13.
        const int n = key[1] - '0';
        if (key[0] == 'L') p.drawRect(5 + n * 3, 8, 4, 4);
        else p.drawRect(8, 3 + n * 5, 4, 4);
    } else if (key == "Color1" || key == "Color2") {
        p.setBrush(key == "Color1" ? QColor(0, 128, 128) : QColor(250, 250, 250));
        p.drawRect(3, 3, 14, 14);
        p.setBrush(key == "Color1" ? QColor(255, 255, 0) : QColor(60, 60, 60));
        p.drawEllipse(6, 6, 8, 8);
    } else {
        text(QString::fromStdString(key));
    }
    return QIcon(pm);
}

// One key of a bar. The key string serves as image key, action name and command name at once, and
// separator puts a dividing line after the key, not before it.
struct KeyDef {
    const char* key;
    const char* tip;
    bool separator;
};
// The order here is the order on the bar. Each key needs its branch in tbView_ButtonClick, which
// ignores a name it does not know.
const KeyDef kViewKeys[] = {{"Save", "画像の保存", false},     {"Print", "印刷", true},
                            {"Copy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ", true}, {"Option", "設定", false},
                            {"Space", "余白", true},           {"ZoomIn", "ﾌﾟﾚﾋﾞｭｰ拡大", false},
                            {"ZoomOut", "ﾌﾟﾚﾋﾞｭｰ縮小", true},  {"ScaleIn", "編集拡大", false},
                            {"ScaleOut", "編集縮小", true},    {"Help", "ﾍﾙﾌﾟ", true},
                            {"End", "閉じる", false}};
// These names are also the ones used with tlbPaint.Buttons in the shared state, so a name changed
// here must change there and in tlbPaint_ButtonClick too.
const KeyDef kPaintKeys[] = {{"Header", "ﾍｯﾀﾞの表示/非表示", false}, {"Footer", "ﾌｯﾀの表示/非表示", true},
                             {"L0", "ｺｰｽ印刷(水平位置) 左", false},  {"L1", "ｺｰｽ印刷(水平位置) 中央", false},
                             {"L2", "ｺｰｽ印刷(水平位置) 右", true},   {"T0", "ｺｰｽ印刷(垂直位置) 上", false},
                             {"T1", "ｺｰｽ印刷(垂直位置) 中央", false}, {"T2", "ｺｰｽ印刷(垂直位置) 下", true},
                             {"Color1", "画面用ｶﾗｰで描画", false},   {"Color2", "印刷用ｶﾗｰで描画", false}};

// Reads the shared state and not the tick of the action: the state is what counts, and ShowState
// copies it to the keys.
bool KeyPressed(const std::string& key) { return PictureWindow().tlbPaint.Buttons(key).Value != 0; }

// The strip and the bars draw the frame lines the arrangement hands them.
class FramedBox : public QWidget {
public:
    // The lines are asked for at each paint and not stored, so a frame follows the bars as they
    // stand; whoever moves a bar only has to call for a repaint.
    FramedBox(QWidget* parent, std::function<std::vector<ViewFrameLine>()> lines, uint32_t ground)
        : QWidget(parent), lines_(std::move(lines)) {
        SetGroundColor(*this, ground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const ViewFrameLine& l : lines_()) {
            // The colour has red in its lowest byte and blue in its third: 0x808000 comes apart
            // into red 0, green 128 and blue 128.
            const QColor c(l.color & 0xFF, (l.color >> 8) & 0xFF, (l.color >> 16) & 0xFF);
            p.setPen(QPen(c, 1));
            p.drawLine(QPointF(l.x1 / Tx(), l.y1 / Ty()), QPointF(l.x2 / Tx(), l.y2 / Ty()));
        }
    }

private:
    std::function<std::vector<ViewFrameLine>()> lines_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the main window and the page setup reach

PICFORM* PictureForm() { return g_form; }

// False as soon as closeEvent has cleared g_form, even though the widget itself is deleted a
// little later.
bool PictureFormOpen() { return g_form != nullptr; }

// Makes the window without showing it, and does nothing if there is one already. With the main
// window as parent, it is destroyed along with that window.
void PictureFormLoad() {
    if (!g_form) g_form = new PICFORM(KorvanExists() ? static_cast<QWidget*>(KorvanWindow()) : nullptr);
}

// Form_Activate is called outright because a window that is active already gets no activation
// event. If the event comes as well, the second run finds the page unchanged and does not ask for
// an unconditional drawing.
void PictureFormShow() {
    PictureFormLoad();
    g_form->show();
    g_form->raise();
    g_form->activateWindow();
    g_form->Form_Activate();
}

// The window deletes itself after closing, so a pointer got earlier from PictureForm() must not be
// used after this.
void PictureFormClose() {
    if (g_form) g_form->close();
}

// Reads PrintScale and PreviewZoom as they are now, so it has to be called after they change.
// Without a window it does nothing.
void PictureStatusShow() {
    if (g_form) g_form->stbInfo->setText(QString::fromStdString(PictureStatusText(PageSlot(), PrintScale, PreviewZoom)));
}

void ViewToolBarImageSet() {
    auto& images = ImageList();
    // The pictures are drawn once for the program's life; later calls only hand the stored ones to
    // the keys of the open window.
    if (images.empty()) {
        for (const KeyDef& k : kViewKeys) images[k.key] = DrawnKey(k.key);
        for (const KeyDef& k : kPaintKeys) images[k.key] = DrawnKey(k.key);
        images["lt"] = DrawnKey("lt");
    }
    if (!g_form) return;
    for (auto& [key, action] : g_form->tbKeys) action->setIcon(images[key]);
    for (auto& [key, action] : g_form->paintKeys) action->setIcon(images[key]);
}

// ---------------------------------------------------------------------------------------------
// Building

PICFORM::PICFORM(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName("PICFORM");
    // Closing deletes the object, which is why the handlers that capture it are taken back in
    // closeEvent and again in the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("画像操作");
    auto* body = new QWidget(this);
    body->setObjectName("PICFORM_body");
    SetGroundColor(*body, 0x808000);
    setCentralWidget(body);
    // The order matters: the margin boxes are stacked against pctPaper, which BuildBody makes, and
    // Form_Load comes last because it fills the menus, bars, lists and boxes that all the earlier
    // steps have made.
    BuildMenus();
    BuildBody();
    BuildBars();
    BuildMarginBoxes();
    // The strip spans the window, and a row holds at least one bar whole: the window is never
    // narrower than the widest bar with its frame.
    setMinimumWidth(int(std::ceil(double(ViewStripLeastWidth()) / Tx())));
    resize(Px(kFormWidth), Py(kFormHeight));
    StatusFontFit();
    Form_Load();
}

PICFORM::~PICFORM() {
    // The handlers hold a pointer to this window while the state lives on. They are cleared here
    // as well as in closeEvent, since a window deleted with its parent gets no closeEvent.
    PictureWindowState& state = PictureWindow();
    state.ChangedHandler = nullptr;
    state.ScrollLayoutHandler = nullptr;
    // Child widgets are deleted only in the base class destructor, after this body, so the view
    // still exists here and can be told to let go of the shared page picture.
    pctPaper->SetPicture(nullptr);
}

void PICFORM::StatusFontFit() {
    // Fitted once, in the panel at the window's designed width: the toolkit's face is wider than
    // the one the window was laid out for, and the status texts must stand whole at the size the
    // window opens with.
    stbInfo->setGeometry(0, 0, Px(kFormWidth), Py(kUnderBar));
    QStringList texts;
    for (const std::string& text : PictureStatusWidestTexts()) texts << QString::fromStdString(text);
    LabelFitFont(*stbInfo, texts);
}

void PICFORM::BuildMenus() {
    // Files each action in menus under its name and sends its click to MenuClick with that name.
    // The spelling must therefore agree in three places, even where it is uneven, as in
    // mnuFootershow.
    auto item = [this](QMenu* menu, const char* name, const char* caption, bool checkable = false) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        a->setCheckable(checkable);
        menus[name] = a;
        const std::string n = name;
        connect(a, &QAction::triggered, this, [this, n] { MenuClick(n); });
        return a;
    };
    // With no parent menu the new menu goes on the menu bar, otherwise it becomes a submenu, as
    // mnuToolBar does under mnuEdit.
    auto menu = [this](QMenu* parentMenu, const char* name, const char* caption) {
        QMenu* m = parentMenu ? parentMenu->addMenu(QString::fromUtf8(caption)) : menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        return m;
    };
    mnuFile = menu(nullptr, "mnuFile", "ﾌｧｲﾙ(&F)");
    item(mnuFile, "mnuPicSave", "画像の保存(&S)...");
    mnuFile->addSeparator();
    item(mnuFile, "mnuPage", "ﾍﾟｰｼﾞ設定(&U)...");
    item(mnuFile, "mnuPrint", "印刷(&P)...");
    mnuFile->addSeparator();
    item(mnuFile, "mnuClose", "閉じる(&C)");
    mnuEitor = menu(nullptr, "mnuEitor", "編集(&E)");
    item(mnuEitor, "mnuCopy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ(&C)");
    mnuView = menu(nullptr, "mnuView", "表示(&V)");
    item(mnuView, "mnuZoomIn", "ﾌﾟﾚﾋﾞｭｰ拡大(&I)");
    item(mnuView, "mnuZoomOut", "ﾌﾟﾚﾋﾞｭｰ縮小(&O)");
    item(mnuView, "mnuRedraw", "再描画");
    mnuView->addSeparator();
    item(mnuView, "mnuScaleIn", "編集拡大(&P)");
    item(mnuView, "mnuScaleOut", "編集縮小(&M)");
    mnuView->addSeparator();
    // Qt flips the tick of a checkable item by itself on a click; ShowState then sets it again
    // from the shared state, so the two cannot drift apart.
    item(mnuView, "mnuHeaderShow", "ﾍｯﾀﾞの表示/非表示", true);
    item(mnuView, "mnuFootershow", "ﾌｯﾀの表示/非表示", true);
    mnuView->addSeparator();
    item(mnuView, "mnuDisplayColor", "画面用ｶﾗｰで描画");
    item(mnuView, "mnuPrintColor", "印刷用ｶﾗｰで描画");
    mnuEdit = menu(nullptr, "mnuEdit", "設定(&O)");
    mnuToolBar = menu(mnuEdit, "mnuToolBar", "ﾂｰﾙﾊﾞｰの設定(&B)");
    item(mnuToolBar, "mnuViewBar", "ﾂｰﾙ ﾊﾞｰ (&T)", true);
    item(mnuToolBar, "mnuListBar", "ﾘｽﾄ ﾊﾞｰ (&L)", true);
    item(mnuToolBar, "mnuPaintBar", "ﾎﾟｼﾞｼｮﾝ ﾊﾞｰ (&P)", true);
    // Left empty here: ShowState fills it with one item for each history entry.
    mnuWinpdw = menu(nullptr, "mnuWinpdw", "ｳｨﾝﾄﾞｳ(&W)");
    mnuHelp = menu(nullptr, "mnuHelp", "ﾍﾙﾌﾟ(&H)");
    item(mnuHelp, "mnuHelpTopic", "ﾄﾋﾟｯｸの検索(&T)...");
}

void PICFORM::BuildBody() {
    QWidget* body = centralWidget();
    pctPaper = new PictureView(&PagePicture(), body);
    pctPaper->setObjectName("pctPaper");
    lstList = new QListWidget(body);
    lstList->setObjectName("lstList");
    lstList->setGeometry(0, -200, 100, 100);   // above the window's top edge, out of sight
    pctVS = new QWidget(body);
    pctVS->setObjectName("pctVS");
    vsView = new QScrollBar(Qt::Vertical, pctVS);
    vsView->setObjectName("vsView");
    // Scroll values are in twips, so at 15 twips a pixel one step moves the page 20 pixels and one
    // page step 80.
    vsView->setSingleStep(300);
    vsView->setPageStep(1200);
    // Both scroll bars start hidden; PictureScrollLayout shows them when its result says so.
    pctVS->hide();
    pctHS = new QWidget(body);
    pctHS->setObjectName("pctHS");
    hsView = new QScrollBar(Qt::Horizontal, pctHS);
    hsView->setObjectName("hsView");
    hsView->setSingleStep(300);
    hsView->setPageStep(1200);
    pctHS->hide();
    // valueChanged also fires when the layout sets the value, so ScrollChanged has to cope with
    // calls that no user made.
    connect(vsView, &QScrollBar::valueChanged, this, [this] { ScrollChanged(); });
    connect(hsView, &QScrollBar::valueChanged, this, [this] { ScrollChanged(); });
    pctUnderBar = new QWidget(body);
    pctUnderBar->setObjectName("pctUnderBar");
    SetGroundColor(*pctUnderBar, 0xC0C0C0);
    stbInfo = new QLabel(pctUnderBar);
    stbInfo->setObjectName("INFO");
    stbInfo->setFrameShape(QFrame::Panel);
    stbInfo->setFrameShadow(QFrame::Sunken);
    pctPrintNow = new QWidget(body);
    pctPrintNow->setObjectName("pctPrintNow");
    SetGroundColor(*pctPrintNow, 0xC0C0C0);
    cmdCancel = new QPushButton("Cancel", pctPrintNow);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(TwipsRect(60, 60, 1095, 375));
    // Only raises a flag. During long work the click can arrive only if events are let through, as
    // LetEventsRun does.
    connect(cmdCancel, &QPushButton::clicked, this, [] { PrintCancel = true; });
    prbAction = new QProgressBar(pctPrintNow);
    prbAction->setObjectName("prbAction");
    prbAction->setRange(0, 100);
    prbAction->setGeometry(TwipsRect(1245, 240, 3600, 195));
    lblAction = new QLabel(pctPrintNow);
    lblAction->setObjectName("lblAction");
    lblAction->setGeometry(TwipsRect(1245, 30, 1800, 195));
    lblWork = new QLabel(pctPrintNow);
    lblWork->setObjectName("lblWork");
    lblWork->setGeometry(TwipsRect(3105, 30, 1200, 195));
    lblCounter = new QLabel(pctPrintNow);
    lblCounter->setObjectName("lblCounter");
    lblCounter->setGeometry(TwipsRect(4950, 240, 1200, 195));
    pctPrintNow->hide();
    // Gathers resizes: resizeEvent marks the change and the next tick lays the window out, so
    // dragging the window's edge costs about two layouts a second at most.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void PICFORM::BuildBars() {
    QWidget* body = centralWidget();
    // The strip draws the lines marked onStrip, and each bar below draws those carrying its own
    // index. The lambda reads pctViewToolBarTemp at paint time, when the member has long been
    // assigned.
    pctViewToolBarTemp = new FramedBox(
        body,
        [this] {
            std::vector<ViewFrameLine> lines;
            for (const auto& l : ViewFrameLines(bars_, float(pctViewToolBarTemp->width() * Tx()), stripHeight_))
                if (l.onStrip) lines.push_back(l);
            return lines;
        },
        0xC0C0C0);
    pctViewToolBarTemp->setObjectName("pctViewToolBarTemp");
    pctViewToolBarTemp->installEventFilter(this);
    // Only the designed sizes are used here. A bar keeps its size for good, as ViewBarsApply moves
    // and shows the boxes but does not resize them.
    const ViewBars design = ViewBarsDesign();
    // design is captured by reference because this lambda runs only within BuildBars. The inner
    // one outlives the function, so it captures nothing but the form and the index.
    auto bar = [this, &design](int index, const char* name) {
        auto* box = new FramedBox(
            pctViewToolBarTemp,
            [this, index] {
                std::vector<ViewFrameLine> lines;
                for (const auto& l : ViewFrameLines(bars_, float(pctViewToolBarTemp->width() * Tx()), stripHeight_))
                    if (!l.onStrip && l.bar == index) lines.push_back(l);
                return lines;
            },
            0xC0C0C0);
        box->setObjectName(name);
        box->resize(Px(design[size_t(index)].Width), Py(design[size_t(index)].Height));
        box->installEventFilter(this);
        return box;
    };
    pctView = bar(kViewToolBar, "pctView");
    pctList = bar(kViewListBar, "pctList");
    pctPaint = bar(kViewPaintBar, "pctPaint");
    // Builds either bar from its key table and files the actions by key in the map given, which
    // ShowState, the groups and the icon loops go through later.
    auto toolBar = [this](QWidget* box, const char* name, int width, const KeyDef* keys, size_t count,
                          std::map<std::string, QAction*>& actions, bool paint) {
        auto* tb = new QToolBar(box);
        tb->setObjectName(name);
        tb->setMovable(false);
        tb->setFloatable(false);
        tb->setIconSize(QSize(15, 15));
        tb->setContentsMargins(0, 0, 0, 0);
        tb->setStyleSheet("QToolBar { spacing: 0px; padding: 0px; border: none; } QToolButton { padding: 1px; }");
        tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tb->setGeometry(TwipsRect(165, 0, width, 390));
        for (size_t i = 0; i < count; ++i) {
            QAction* a = tb->addAction(QString::fromUtf8(keys[i].key));
            a->setObjectName(keys[i].key);
            a->setToolTip(QString::fromUtf8(keys[i].tip));
            actions[keys[i].key] = a;
            const std::string key = keys[i].key;
            if (paint) {
                a->setCheckable(true);
                // Bound to triggered and not to toggled: ShowState sets the ticks with setChecked,
                // which emits toggled but not triggered, so showing the state does not run the
                // command again.
                connect(a, &QAction::triggered, this, [this, key] { tlbPaint_ButtonClick(key); });
            } else {
                connect(a, &QAction::triggered, this, [this, key] { tbView_ButtonClick(key); });
            }
            if (keys[i].separator) tb->addSeparator();
        }
        tb->installEventFilter(this);
        return tb;
    };
    tbView = toolBar(pctView, "tbView", 4680, kViewKeys, std::size(kViewKeys), tbKeys, false);
    tlbPaint = toolBar(pctPaint, "tlbPaint", 4020, kPaintKeys, std::size(kPaintKeys), paintKeys, true);
    // Action groups are exclusive by default, so one colour, one horizontal and one vertical key
    // is down at a time. Header and Footer belong to no group and switch independently.
    colorGroup = new QActionGroup(this);
    colorGroup->addAction(paintKeys["Color1"]);
    colorGroup->addAction(paintKeys["Color2"]);
    hGroup = new QActionGroup(this);
    vGroup = new QActionGroup(this);
    for (int i = 0; i <= 2; ++i) {
        hGroup->addAction(paintKeys["L" + std::to_string(i)]);
        vGroup->addAction(paintKeys["T" + std::to_string(i)]);
    }
    lblList = new QLabel("画像遍歴", pctList);
    lblList->setObjectName("lblList");
    lblList->setGeometry(TwipsRect(165, 105, 840, 195));
    lblList->installEventFilter(this);
    cobList = new QComboBox(pctList);
    cobList->setObjectName("cobList");
    cobList->setGeometry(TwipsRect(1005, 30, 5775, 300));
    // The flag keeps a refill of the list by ShowState from being taken for the user's choice.
    connect(cobList, &QComboBox::activated, this, [this](int k) {
        if (!showing_) PictureHistoryModel().Choose(k);
    });
    // A child of the window and not of the body, so eventFilter gives its place in window
    // coordinates, menu bar included.
    outline_ = new QRubberBand(QRubberBand::Rectangle, this);
    outline_->setObjectName("ViewBarOutline");
    outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline_->hide();
    ViewToolBarImageSet();
    // Needed although ViewToolBarImageSet has just run: g_form is assigned only after the
    // constructor returns, so that call fills the map but finds no open window whose keys it could
    // set.
    for (auto& [key, action] : tbKeys) action->setIcon(ImageList()[key]);
    for (auto& [key, action] : paintKeys) action->setIcon(ImageList()[key]);
}

void PICFORM::BuildMarginBoxes() {
    // The pointer to a Sheet member lets a single loop and a single set of handlers serve all four
    // margins.
    struct Def {
        MarginBox* box;
        const char *box_name, *label_name, *caption, *text_name, *spin_name;
        float Sheet::*margin;
    };
    const Def defs[] = {
        {&pctSpaceTop, "pctSpaceTop", "lblTop", "上余白", "txtTop", "spnTop", &Sheet::BlankTop},
        {&pctSpaceUnder, "pctSpaceUnder", "lblUnder", "下余白", "txtUnder", "spnUnder", &Sheet::BlankUnder},
        {&pctSpaceLeft, "pctSpaceLeft", "lblLeft", "左余白", "txtLeft", "spnLeft", &Sheet::BlankLeft},
        {&pctSpaceRight, "pctSpaceRight", "lblRight", "右余白", "txtRight", "spnRight", &Sheet::BlankRight},
    };
    for (const Def& d : defs) {
        MarginBox& b = *d.box;
        // Set before the signals are connected, since the handlers reach the sheet's margin
        // through it.
        b.margin = d.margin;
        b.box = new QWidget(centralWidget());
        b.box->setObjectName(d.box_name);
        SetGroundColor(*b.box, 0xFFFFFF);
        b.box->resize(Px(kMarginBoxWidth), Py(kMarginBoxHeight));
        b.label = FormLabel(b.box, d.caption, d.label_name, 30, 30, 540, 180, false, true);
        b.text = FormTextBox(b.box, d.text_name, 600, 30, 885, 270);
        b.text->setFrame(false);
        // The font is fitted to the text of the largest number the box takes, so it need not
        // change with the value.
        TextBoxFitFont(*b.text, QString::fromStdString(NumberBoxText(kNumberBoxMax)));
        b.spin = new QScrollBar(Qt::Vertical, b.box);
        b.spin->setObjectName(d.spin_name);
        b.spin->setGeometry(TwipsRect(1470, 0, 270, 270));
        // The value is minus the margin, because the upper arrow of a vertical scroll bar lowers
        // its value: going from -25 to -26 raises the margin from 25 to 26.
        b.spin->setRange(-32767, 0);
        b.box->hide();
        // The boxes lie on the page picture, just above it: the strip of bars, the scroll bars
        // and the bottom bars stay above them, as above the page, when the page scrolls under
        // them.
        b.box->stackUnder(pctPaper);
        pctPaper->stackUnder(b.box);
        auto* events = new BoxEvents(b.text);
        // The handlers keep this pointer and not d, since the table is gone when the function ends
        // while the boxes are members of the form.
        MarginBox* p = &b;
        events->GotFocus = [this, p] { MarginGotFocus(*p); };
        events->LostFocus = [this, p] { MarginLostFocus(*p); };
        // Enter stores the value without drawing; the page is drawn when the box loses the focus.
        events->EnterKey = [p] { PageSlot().*(p->margin) = MarginStored(TextValue(p->text->text().toStdString())); };
        // textChanged comes for typed and for program text alike, so each way of setting a box
        // ends up storing the margin; textEdited comes for typing alone.
        connect(b.text, &QLineEdit::textChanged, this, [this, p] { MarginChange(*p); });
        connect(b.text, &QLineEdit::textEdited, this, [this, p] { MarginEdited(*p); });
        connect(b.spin, &QScrollBar::valueChanged, this, [this, p](int v) { MarginTextSet(*p, -v); });
    }
}

// ---------------------------------------------------------------------------------------------
// Load, activation, resize, timer, unload

void PICFORM::Form_Load() {
    CentreOnScreen(*this);
    // Opens maximized or minimized when the main window is, and at its designed size otherwise.
    if (KorvanExists()) {
        const Qt::WindowStates main = KorvanWindow()->windowState();
        if (main & Qt::WindowMaximized) setWindowState(Qt::WindowMaximized);
        else if (main & Qt::WindowMinimized) setWindowState(Qt::WindowMinimized);
    }
    // The switches start off and the screen colours pressed at each load; the picture read in
    // presses the key of its own colour set afterwards.
    PictureWindowState& state = PictureWindow();
    state.tlbPaint.Buttons("Header").Value = 0;
    state.tlbPaint.Buttons("Footer").Value = 0;
    ColorKeysSet(ViewColor);
    state.MarginBoxesVisible = false;
    state.FirstLayout = true;
    // A history entry chosen shows its own values in the status text, not those of before.
    state.ChangedHandler = [this] {
        ShowState();
        PictureStatusShow();
    };
    state.ScrollLayoutHandler = [this] { PictureScrollLayout(); };
    // Writing the text also stores it: a changed text runs MarginChange, which reads it back into
    // the sheet.
    for (int i = 0; i < 4; ++i) MarginTextSet(*Boxes(i), PageSlot().*(Boxes(i)->margin));
    MarginControlsShow();
    // The bars where the settings hold them; a first run, whose settings hold no places, shows
    // them as designed.
    bars_ = ViewBarsDesign();
    // One place other than zero among the six is enough for the settings to count, and then
    // visibility and place of all three bars come from them.
    const bool noPlaces = ViewBarLeft == 0 && ViewBarTop == 0 && ListBarLeft == 0 && ListBarTop == 0 &&
                          PaintBarLeft == 0 && PaintBarTop == 0;
    if (!noPlaces) {
        const int visible[3] = {ViewBarVisible, ListBarVisible, PaintBarVisible};
        const int left[3] = {ViewBarLeft, ListBarLeft, PaintBarLeft};
        const int top[3] = {ViewBarTop, ListBarTop, PaintBarTop};
        for (int i = 0; i < 3; ++i) {
            bars_[size_t(i)].Visible = visible[i] != 0;
            bars_[size_t(i)].Left = float(left[i]);
            bars_[size_t(i)].Top = float(top[i]);
        }
    }
    // Places the bars but does not lay them in rows; that is done by ViewToolBarArrange from
    // Form_Activate and the timer.
    ViewBarsApply();
    ResizePending = false;
    PlaceAligned();
    ShowState();
}

// Runs on every activation, so each step must bear being repeated. The bars go first, because
// arranging them gives the strip height, and PaperViewSize goes before the scroll layout, which
// reads the pixel size of the picture.
void PICFORM::Form_Activate() {
    KeyFocusReturn = false;
    PictureLinkReset();
    ViewToolBarArrange();
    PositionButtonsSet();
    PaperViewSize();
    // The layout steps draw the page only when something it is drawn from changed since its
    // last drawing: the page setup's second drawing, and the first one when the page was drawn
    // by the command that brought the window up, find the page as it stands.
    PictureWindowState& state = PictureWindow();
    // Until the first layout is done this part is skipped. That layout comes from the block below
    // or from the timer, whose calls do not look at FirstLayout.
    if (!state.FirstLayout) {
        PictureScrollLayout();
        DrawPageWhenChanged();
    }
    if (PageSetupMode == 2) {
        PaperViewSize();
        PictureScrollLayout();
        DrawPageWhenChanged();
    }
    ShowState();
}

void PICFORM::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event comes on losing the activation as well; the second test lets only the gain
    // through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void PICFORM::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The strips must stick to the edges at once, while the dearer layout of bars and page waits
    // for the timer.
    PlaceAligned();
    ResizePending = true;
}

void PICFORM::Timer1_Timer() {
    // Most ticks end here. A newly shown window has been resized too, so its first scroll layout
    // usually comes from this timer.
    if (!ResizePending) return;
    // The bars' rows are laid again to the new width (and draw their frames), so a window made
    // narrower keeps them inside; the strip's height they give goes into the scroll layout.
    ViewToolBarArrange();
    PictureScrollLayout();
    stbInfo->resize(pctUnderBar->width(), pctUnderBar->height());
    DrawPageWhenChanged();   // a resize of the window leaves the page picture as it is
    ResizePending = false;
}

void PICFORM::closeEvent(QCloseEvent* event) {
    // Done first, while the handlers and g_form are still in place.
    PictureHistoryClose();
    KeyFocusReturn = true;
    if (KorvanExists()) {
        KorvanWindow()->show();
        KorvanWindow()->raise();
    }
    PictureWindowState& state = PictureWindow();
    // The object lives on until its deferred deletion, so the handlers are taken away now and no
    // change of state can reach a closed window.
    state.ChangedHandler = nullptr;
    state.ScrollLayoutHandler = nullptr;
    state.MarginBoxesVisible = false;
    // Cleared by hand, because the QPointer would go null only at the deletion; PictureFormLoad
    // can then make a new window at once.
    g_form = nullptr;
    event->accept();
}

// The controls that follow the window's size as aligned boxes: the strip at the top, the status
// strip and the progress strip at the bottom.
void PICFORM::PlaceAligned() {
    QWidget* body = centralWidget();
    const int w = body->width(), h = body->height();
    pctViewToolBarTemp->setGeometry(0, 0, w, Py(stripHeight_));
    // Places are counted up from the bottom edge, with the progress strip sitting on the status
    // strip. At 15 twips a pixel they are 22 and 33 pixels high, so a body 400 pixels high has
    // them at 378 and 345.
    pctUnderBar->setGeometry(0, h - Py(kUnderBar), w, Py(kUnderBar));
    stbInfo->setGeometry(0, 0, w, Py(kUnderBar));
    pctPrintNow->setGeometry(0, h - Py(kUnderBar) - Py(kPrintNow), w, Py(kPrintNow));
}

// The room in twips inside the central widget, so the menu bar is not counted. The strips lie
// within it and are passed separately to the scroll layout.
double PICFORM::InnerWidth() const { return double(centralWidget()->width()) * Tx(); }
double PICFORM::InnerHeight() const { return double(centralWidget()->height()) * Ty(); }

// ---------------------------------------------------------------------------------------------
// The page picture

void PICFORM::DrawPage() {
    pctPaper->resize(PagePicture().PixelWidth(), PagePicture().PixelHeight());
    // Draws whether or not anything has changed. The third argument picks the target: 0 here for
    // the window, 1 with a file name in PictureSave, 2 for the clipboard in MenuClick.
    PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot);
}

// The sparing partner of DrawPage: it leaves the decision to draw to PagePictureRefresh, and
// serves callers that may have changed nothing on the page.
void PICFORM::DrawPageWhenChanged() {
    pctPaper->resize(PagePicture().PixelWidth(), PagePicture().PixelHeight());
    PagePictureRefresh();
}

// Collects the sizes in twips, lets PictureScrollLayoutCompute work out the places, then applies
// them to the widgets. The page's present position goes in as well, so a new layout can start from
// where the page was scrolled to.
void PICFORM::PictureScrollLayout() {
    PictureWindowState& state = PictureWindow();
    PictureScrollIn in;
    in.innerWidth = InnerWidth();
    in.innerHeight = InnerHeight();
    in.outerWidth = double(frameGeometry().width()) * Tx();
    in.strip = stripHeight_;
    in.pageWidth = double(PagePicture().PixelWidth()) * Tx();
    in.pageHeight = double(PagePicture().PixelHeight()) * Ty();
    in.vsWidth = kVsWidth;
    in.hsHeight = kHsHeight;
    in.underBar = kUnderBar;
    in.statusBar = kUnderBar;
    in.printNow = kPrintNow;
    // isHidden tells of the strip alone, whereas isVisible would also be false while the window
    // itself is not shown.
    in.printNowVisible = !pctPrintNow->isHidden();
    in.firstLayout = state.FirstLayout;
    in.pageLeft = double(pctPaper->x()) * Tx();
    in.pageTop = double(pctPaper->y()) * Ty();
    const PictureScrollOut out = PictureScrollLayoutCompute(in);
    pctPaper->resize(PagePicture().PixelWidth(), PagePicture().PixelHeight());
    auto apply = [](QWidget* box, QScrollBar* bar, const PictureScrollBar& s, bool vertical) {
        box->setVisible(s.shown);
        if (s.shown) {
            box->setGeometry(Px(s.left), Py(s.top), Px(s.width), Py(s.height));
            if (vertical) bar->setGeometry(0, 0, Px(s.width), Py(s.barLength));
            else bar->setGeometry(0, 0, Px(s.barLength), Py(s.height));
        }
        // The range goes before the value, because a scroll bar cuts a value to the range it has
        // at that moment. A bar that is not shown still gets its range when a value is to be set.
        if (s.shown || s.valueSet) bar->setRange(s.minimum, s.maximum);
        if (s.valueSet) bar->setValue(s.value);
    };
    apply(pctHS, hsView, out.hs, false);
    apply(pctVS, vsView, out.vs, true);
    // Cleared only after both bars are set: until then ScrollChanged returns at once, and the
    // bars' first values do not move the page.
    if (out.firstLayoutDone) state.FirstLayout = false;
    // Comes after the bars, whose signals may have moved the page meanwhile, so the computed place
    // is the one that holds.
    pctPaper->move(Px(out.pageLeft), Py(out.pageTop));
    // The boxes are siblings of the page and not its children, so they do not move with it and
    // must be placed again.
    if (state.MarginBoxesVisible) MarginBoxesShow(true);
}

void PICFORM::PaperCenter() {
    // Before the first layout there is no place to correct; the layout to come will set it.
    if (PictureWindow().FirstLayout) return;
    PictureScrollLayout();
}

void PICFORM::ScrollChanged() {
    if (PictureWindow().FirstLayout) return;
    // sender() names the bar that moved, and only its axis changes. The page goes against the bar:
    // at 15 twips a pixel, a value of 1500 puts its top at -100 pixels.
    if (sender() == vsView) pctPaper->move(pctPaper->x(), Py(-vsView->value()));
    if (sender() == hsView) pctPaper->move(Px(-hsView->value()), pctPaper->y());
    if (PictureWindow().MarginBoxesVisible) MarginBoxesShow(true);
}

// Direction 0 enlarges and 1 reduces, as the menu items pass them. The picture is sized before the
// layout that reads its size, and drawn after both.
void PICFORM::PreviewZoomStep(int direction) {
    PreviewZoom = PictureScaleStep(PreviewZoom, direction);
    PictureStatusShow();
    PaperViewSize();
    if (!PictureWindow().FirstLayout) PictureScrollLayout();
    DrawPage();
    if (PictureWindow().MarginBoxesVisible) MarginBoxesShow(true);
}

// Changes PrintScale alone, so it draws the page again without PaperViewSize or a new scroll
// layout. The directions are those of PreviewZoomStep.
void PICFORM::PrintScaleStep(int direction) {
    PrintScale = PictureScaleStep(PrintScale, direction);
    PictureStatusShow();
    DrawPage();
    if (PictureWindow().MarginBoxesVisible) MarginBoxesShow(true);
}

void PICFORM::PositionButtonsSet() {
    // Goes from the sheet to the keys, the opposite way to tlbPaint_ButtonClick: L keys show the
    // horizontal position, T keys the vertical one.
    PositionKeysSet("L", PageSlot().PrintOutHPosition);
    PositionKeysSet("T", PageSlot().PrintOutVPosition);
    ShowState();
}

void PICFORM::PictureSave() {
    FileDialogRequest request;
    request.filter = "ﾋﾞｯﾄﾏｯﾌﾟ (*.BMP *.bmp)";
    request.save = true;
    std::string chosen = FileDialog(request);
    // A blank name ends the command without a message.
    if (Trim(chosen).empty()) return;
    // The default extension, as the dialog adds it to a bare name. A name with no file part (a
    // folder's name ending in "/") has nothing to add it to: it would make a hidden ".BMP".
    const std::string name = FileNameOnly(chosen);
    if (name.empty()) {
        MsgBox("ﾋﾞｯﾄﾏｯﾌﾟ ﾌｧｲﾙ " + chosen + " を保存できません｡\rﾌｧｲﾙ名が有りません｡", MsgButtons::OK,
               MsgIcon::Exclamation);
        return;
    }
    // Only the file part is searched, so a dot in a folder's name does not count. "map" becomes
    // "map.BMP", while "map.v2" stays as it is. This precedes the test for an existing file, which
    // must look at the final name.
    if (name.find('.') == std::string::npos) chosen += ".BMP";
    if (FileExists(chosen)) {
        const MsgAnswer answer = MsgBox(FileNameOnly(chosen) + "\rは､存在します｡\r上書きしますか?", MsgButtons::YesNo,
                                        MsgIcon::Question, kAppTitle);
        if (answer != MsgAnswer::Yes) return;
    }
    if (!PagePictureDraw(PagePicture(), 1, 1, chosen, kPageSlot))
        MsgBox("ﾋﾞｯﾄﾏｯﾌﾟ ﾌｧｲﾙ " + chosen + " を保存できません｡\r" + PageOutputError(), MsgButtons::OK,
               MsgIcon::Exclamation);
}

// Both the menu item and the bar key end here, so neither of them starts a print job.
void PrintStopNotice() {
    MsgBox("印刷機能は現在 バグが多発しているためその機能を停止しています。\rただ今、調整に努力しています。ご了承ください。",
           MsgButtons::OK, MsgIcon::Information, "機能停止のご案内");
}

// ---------------------------------------------------------------------------------------------
// Commands

void PICFORM::MenuClick(const std::string& name) {
    PictureWindowState& state = PictureWindow();
    // Names are compared whole, and one that matches nothing is ignored. Several commands pass on
    // to the bar handlers, and some of those pass back here, so each command has its work in one
    // place.
    if (name == "mnuPicSave") {
        PictureSave();
    } else if (name == "mnuPage") {
        tbView_ButtonClick("Option");
    } else if (name == "mnuPrint") {
        PrintStopNotice();
    } else if (name == "mnuClose") {
        close();
    } else if (name == "mnuCopy") {
        if (!PagePictureDraw(PagePicture(), 1, 2, "", kPageSlot))
            MsgBox("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰできません｡\r" + PageOutputError(), MsgButtons::OK, MsgIcon::Exclamation);
    } else if (name == "mnuZoomIn") {
        PreviewZoomStep(0);
    } else if (name == "mnuZoomOut") {
        PreviewZoomStep(1);
    } else if (name == "mnuRedraw") {
        DrawPage();
    } else if (name == "mnuScaleIn") {
        PrintScaleStep(0);
    } else if (name == "mnuScaleOut") {
        PrintScaleStep(1);
    } else if (name == "mnuHeaderShow" || name == "mnuFootershow") {
        // Flipped from the state, not sent to tlbPaint_ButtonClick as the colours are: that
        // handler reads the bar key's tick for these two, and a menu click has not moved that
        // tick.
        const std::string key = name == "mnuHeaderShow" ? "Header" : "Footer";
        state.tlbPaint.Buttons(key).Value = KeyPressed(key) ? 0 : 1;
        ShowState();
        DrawPage();
    } else if (name == "mnuDisplayColor" || name == "mnuPrintColor") {
        tlbPaint_ButtonClick(name == "mnuDisplayColor" ? "Color1" : "Color2");
    } else if (name == "mnuViewBar") {
        bars_[kViewToolBar].Visible = !bars_[kViewToolBar].Visible;
        ViewToolBarArrange();
    } else if (name == "mnuListBar") {
        // The list and position bars go through their own toggle functions, which get all the bars
        // and the present visibility. The arranging that follows also writes the outcome to the
        // settings.
        ViewListBarToggle(bars_, bars_[kViewListBar].Visible);
        ViewToolBarArrange();
    } else if (name == "mnuPaintBar") {
        ViewPaintBarToggle(bars_, bars_[kViewPaintBar].Visible);
        ViewToolBarArrange();
    } else if (name == "mnuHelpTopic") {
        HelpContentsOpen("KORVANTD.HLP");
    } else if (name.rfind("mnuW", 0) == 0) {
        // The number after the four letters is the history index: "mnuW12" chooses entry 12.
        // ShowState builds these names, so digits always follow.
        PictureHistoryModel().Choose(std::stoi(name.substr(4)));
    }
}

void PICFORM::tbView_ButtonClick(const std::string& key) {
    if (key == "Save") {
        PictureSave();
    } else if (key == "Print") {
        PrintStopNotice();
    } else if (key == "Copy") {
        MenuClick("mnuCopy");
    } else if (key == "Option") {
        PageSetupMode = 1;
        PageSheetNo = kPageSlot;
        PageFormShow();
    } else if (key == "Space") {
        // Hiding the boxes has drawn the page without its guides already; showing them asks for
        // the guides.
        MarginBoxesShow(pctSpaceTop.box->isHidden());
        DrawPageWhenChanged();
    } else if (key == "ZoomIn") {
        PreviewZoomStep(0);
    } else if (key == "ZoomOut") {
        PreviewZoomStep(1);
    } else if (key == "ScaleIn") {
        PrintScaleStep(0);
    } else if (key == "ScaleOut") {
        PrintScaleStep(1);
    } else if (key == "Help") {
        MenuClick("mnuHelpTopic");
    } else if (key == "End") {
        close();
    }
}

void PICFORM::tlbPaint_ButtonClick(const std::string& key) {
    PictureWindowState& state = PictureWindow();
    if (key == "Header" || key == "Footer") {
        // Qt has flipped the tick before this runs, so it already holds the new setting and is
        // simply copied.
        state.tlbPaint.Buttons(key).Value = paintKeys[key]->isChecked() ? 1 : 0;
    } else if (key == "Color1" || key == "Color2") {
        // Both are written, so exactly one is on. The name alone decides and not the tick, which
        // lets the menu items use this branch as well.
        state.tlbPaint.Buttons("Color1").Value = key == "Color1" ? 1 : 0;
        state.tlbPaint.Buttons("Color2").Value = key == "Color2" ? 1 : 0;
    } else if (key.size() == 2 && (key[0] == 'L' || key[0] == 'T')) {
        // The digit is the position itself: L2 presses that key and stores 2 as the sheet's
        // horizontal position, so key and sheet stay in step.
        const int value = key[1] - '0';
        PositionKeysSet(key[0] == 'L' ? "L" : "T", value);
        if (key[0] == 'L') PageSlot().PrintOutHPosition = value;
        else PageSlot().PrintOutVPosition = value;
    } else {
        // An unknown key changes nothing, so it also skips the drawing below.
        return;
    }
    ShowState();
    DrawPage();
}

// The keys, the switches' menu items, the history box, the link list and the Window menu as the
// state and the history model hold them.
void PICFORM::ShowState() {
    // Filling the controls can set off signals that lead back here; the flag stops a nested
    // refill.
    if (showing_) return;
    showing_ = true;
    for (auto& [key, action] : paintKeys) action->setChecked(KeyPressed(key));
    menus["mnuHeaderShow"]->setChecked(KeyPressed("Header"));
    menus["mnuFootershow"]->setChecked(KeyPressed("Footer"));
    const PictureHistory& history = PictureHistoryModel();
    cobList->clear();
    for (const std::string& t : history.Titles()) cobList->addItem(QString::fromStdString(t));
    cobList->setCurrentIndex(history.Current());
    lstList->clear();
    for (const std::string& l : history.Links()) lstList->addItem(QString::fromStdString(l));
    // Deleting an action also takes it out of the menu, so the list is built afresh each time. The
    // vector is emptied next, as its pointers are dead by then.
    for (QAction* a : mnuW) delete a;
    mnuW.clear();
    // An empty history still gives one item, a disabled placeholder; with three entries the items
    // are mnuW0 to mnuW2, all enabled.
    const int count = std::max(1, history.Count());
    for (int k = 0; k < count; ++k) {
        const std::string caption = history.Count() == 0 ? "(なし)" : history.MenuCaptions()[size_t(k)];
        QAction* a = mnuWinpdw->addAction(QString::fromStdString(caption));
        const std::string name = "mnuW" + std::to_string(k);
        a->setObjectName(QString::fromStdString(name));
        a->setCheckable(true);
        a->setChecked(k == history.MenuChecked());
        a->setEnabled(history.Count() > 0);
        connect(a, &QAction::triggered, this, [this, name] { MenuClick(name); });
        mnuW.push_back(a);
    }
    showing_ = false;
}

// ---------------------------------------------------------------------------------------------
// The floating bars

QWidget* PICFORM::BarBox(int bar) const {
    // Any index other than the first two gives the position bar, so callers must pass a valid one.
    if (bar == kViewToolBar) return pctView;
    if (bar == kViewListBar) return pctList;
    return pctPaint;
}

void PICFORM::ViewBarsApply() {
    // Carries bars_ to the widgets and never back. The boxes are children of the strip, so Left
    // and Top count from the strip's corner.
    for (int i = 0; i < 3; ++i) {
        const ViewBar& b = bars_[size_t(i)];
        QWidget* box = BarBox(i);
        box->move(Px(b.Left), Py(b.Top));
        box->setVisible(b.Visible);
    }
    menus["mnuViewBar"]->setChecked(bars_[kViewToolBar].Visible);
    menus["mnuListBar"]->setChecked(bars_[kViewListBar].Visible);
    menus["mnuPaintBar"]->setChecked(bars_[kViewPaintBar].Visible);
    pctViewToolBarTemp->setGeometry(0, 0, centralWidget()->width(), Py(stripHeight_));
}

// Every change to a bar while the window is in use ends here: the rows and the strip height are
// worked out, the settings take over the result, then the widgets follow.
void PICFORM::ViewToolBarArrange() {
    // The bars are laid in rows that fit the strip, which spans the window's width.
    ViewBarsArrange(bars_, stripHeight_, float(centralWidget()->width() * Tx()));
    const auto settings = ViewBarSettings(bars_);
    int* visible[3] = {&ViewBarVisible, &ListBarVisible, &PaintBarVisible};
    // The three arrays run in the order of the bar indexes; a shown bar is stored as -1 and a
    // hidden one as 0, and Form_Load takes any value but 0 as shown.
    int* left[3] = {&ViewBarLeft, &ListBarLeft, &PaintBarLeft};
    int* top[3] = {&ViewBarTop, &ListBarTop, &PaintBarTop};
    for (size_t i = 0; i < 3; ++i) {
        *visible[i] = settings[i].Visible ? -1 : 0;
        *left[i] = settings[i].Left;
        *top[i] = settings[i].Top;
    }
    ViewBarsApply();
    ViewToolFrameDraw();
}

void PICFORM::ViewToolFrameDraw() {
    // Only asks for repaints; each box works out its lines from bars_ when it paints, so this
    // comes after the bars have changed.
    pctViewToolBarTemp->update();
    for (int i = 0; i < 3; ++i) BarBox(i)->update();
}

void PICFORM::ViewBarDrop(int bar, float x, float y) {
    // Passes the pointer's place on the strip together with the point where the bar was grabbed,
    // both in twips; the arranging afterwards settles the final place.
    ViewBarMove(bars_, bar, x, y, BarGrabX, BarGrabY);
    ViewToolBarArrange();
}

void PICFORM::ViewBarDropOn(int bar, QWidget* receiver, const QPoint& at) {
    bool accepted = false;
    // Climbs from the widget under the pointer to its parents. A key on tbView is accepted through
    // the tool bar that holds it, but the history box stops the climb before its own bar is
    // reached, so a drop on it does nothing.
    for (QWidget* c = receiver; c && !accepted; c = c->parentWidget()) {
        if (c == pctViewToolBarTemp || c == pctView || c == pctList || c == pctPaint || c == tbView || c == tlbPaint ||
            c == lblList)
            accepted = true;
        if (c == cobList || c == centralWidget()) break;
    }
    if (!accepted) return;
    // Goes by way of global coordinates, because the receiver may be any widget in the window and
    // not only a child of the strip.
    const QPoint onStrip = pctViewToolBarTemp->mapFromGlobal(receiver->mapToGlobal(at));
    ViewBarDrop(bar, float(onStrip.x() * Tx()), float(onStrip.y() * Ty()));
}

bool PICFORM::eventFilter(QObject* watched, QEvent* event) {
    // While a bar is being dragged the filter sits on the whole application, so moves and the
    // release arrive here whichever widget they were meant for, and returning true keeps them from
    // it.
    if (dragBar_ >= 0) {
        if (event->type() == QEvent::MouseMove) {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint global = me->globalPosition().toPoint();
            outline_->move(mapFromGlobal(global) - grabInBar_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint global = me->globalPosition().toPoint();
            const int bar = dragBar_;
            // The drag is ended before the drop is worked out, so events caused by the arranging
            // are not taken as part of it.
            dragBar_ = -1;
            qApp->removeEventFilter(this);
            outline_->hide();
            QWidget* at = QApplication::widgetAt(global);
            // If no widget is reported under the pointer, the one that got the release stands in,
            // provided the pointer really lies within it.
            if (!at) {
                auto* w = qobject_cast<QWidget*>(watched);
                if (w && w->rect().contains(w->mapFromGlobal(global))) at = w;
            }
            // A release over another window leaves the bars where they were.
            if (at && at->window() == this) ViewBarDropOn(bar, at, at->mapFromGlobal(global));
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto* control = qobject_cast<QWidget*>(watched);
    // Stays -1 for the strip itself, which carries this filter too but cannot be dragged.
    int bar = -1;
    if (control == pctView || control == tbView) bar = kViewToolBar;
    else if (control == pctList || control == lblList) bar = kViewListBar;
    else if (control == pctPaint || control == tlbPaint) bar = kViewPaintBar;
    if (bar < 0) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint pos = me->position().toPoint();
    // A press on a key is the key's.
    for (QWidget* c = control->childAt(pos); c && c != control; c = c->parentWidget())
        if (qobject_cast<QAbstractButton*>(c)) return false;
    // The grab point is kept twice: here in twips for the drop, and in pixels in grabInBar_ for
    // moving the outline.
    BarGrabX = int(std::lround(double(pos.x()) * Tx()));
    BarGrabY = int(std::lround(double(pos.y()) * Ty()));
    QWidget* box = BarBox(bar);
    grabInBar_ = control->mapTo(box, pos);
    // The grab point is in the pressed control's own coordinates; a drop adds that control's
    // place in its bar back, so the bar lands under the pointer as it was grabbed.
    const QPoint inBar = control->mapTo(box, QPoint(0, 0));
    // At 15 twips a pixel, a press at x 10 in tbView, which sits 165 twips into its bar, gives 150
    // + 165 = 315, or 21 pixels from the bar's left edge, the same as grabInBar_.
    BarGrabX += inBar.x() * Tx();
    BarGrabY += inBar.y() * Ty();
    // From here on the filter treats events as a drag, until a button release sets this back to
    // -1.
    dragBar_ = bar;
    outline_->setGeometry(QRect(box->mapTo(this, QPoint(0, 0)), box->size()));
    outline_->raise();
    outline_->show();
    qApp->installEventFilter(this);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The margin boxes

PICFORM::MarginBox* PICFORM::Boxes(int i) {
    // The index must be 0 to 3. The order differs from the table in BuildMarginBoxes, so a box is
    // to be found by its margin member and not by its number.
    MarginBox* all[4] = {&pctSpaceLeft, &pctSpaceRight, &pctSpaceTop, &pctSpaceUnder};
    return all[i];
}

// Also called with true when the boxes are already shown, just to let them follow a moved page.
// Showing fills them from the sheet; hiding takes their numbers into the sheet and draws the page.
void PICFORM::MarginBoxesShow(bool visible) {
    const double L = double(pctPaper->x()) * Tx(), T = double(pctPaper->y()) * Ty();
    const double PW = double(pctPaper->width()) * Tx(), PH = double(pctPaper->height()) * Ty();
    const double topLeft = L + (PW - kMarginBoxWidth) / 2;
    pctSpaceTop.box->move(Px(topLeft), Py(T));
    pctSpaceUnder.box->move(Px(topLeft), Py(T + PH - kMarginBoxHeight));
    // The left box ends at half the page's height and the right one begins there. For a page 12000
    // twips high at the top edge, their tops are at 5685 and 6000.
    const double leftTop = T + PH / 2 - kMarginBoxHeight;
    pctSpaceLeft.box->move(Px(L), Py(leftTop));
    pctSpaceRight.box->move(Px(L + PW - kMarginBoxWidth), Py(leftTop + kMarginBoxHeight));
    for (int i = 0; i < 4; ++i) Boxes(i)->box->setVisible(visible);
    // Set before the DrawPage below, so the page is drawn with the flag already off when the boxes
    // are being hidden.
    PictureWindow().MarginBoxesVisible = visible;
    if (visible) {
        for (int i = 0; i < 4; ++i) MarginTextSet(*Boxes(i), PageSlot().*(Boxes(i)->margin));
    } else {
        for (int i = 0; i < 4; ++i) {
            MarginBox& b = *Boxes(i);
            PageSlot().*(b.margin) = MarginStored(TextValue(b.text->text().toStdString()));
        }
        DrawPage();
    }
}

void PICFORM::MarginControlsShow() {
    for (int i = 0; i < 4; ++i) {
        MarginBox& b = *Boxes(i);
        // A changed value writes the box's text through valueChanged; an unchanged one emits
        // nothing and leaves the text alone.
        b.spin->setValue(NumberBoxSpinValue(PageSlot().*(b.margin)));
    }
    PictureStatusShow();
}

void PICFORM::MarginGotFocus(MarginBox& b) {
    // Read before anything is written, because moving the spin button may already rewrite the
    // text.
    const double v = TextValue(b.text->text().toStdString());
    b.spin->setValue(NumberBoxSpinValue(v));
    // Follows the spin button, whose signal would put the full shown text back over the bare
    // number.
    b.text->setText(QString::fromStdString(NumberBoxBareText(v)));
    TextSelectAll(*b.text);
    MarginBoxFocus = &b;
}

void PICFORM::MarginChange(MarginBox& b) {
    const float held = MarginStored(TextValue(b.text->text().toStdString()));
    {
        // Without the block the spin button would answer through MarginTextSet and overwrite the
        // text being typed. It holds whole numbers, so an entry of 12.5 could not come back as it
        // was.
        const QSignalBlocker block(b.spin);
        b.spin->setValue(NumberBoxSpinValue(held));
    }
    // Stored at each change of the text, but not drawn; the page follows when the focus leaves the
    // box.
    PageSlot().*(b.margin) = held;
}

// Only what a person types into the box being typed in is cut at its first sign that is not a
// number's: a text the program writes ("1,189 mm") would lose its thousands there.
void PICFORM::MarginEdited(MarginBox& b) {
    if (MarginBoxFocus == &b) TextNumberCheck(*b.text);
}

void PICFORM::MarginTextSet(MarginBox& b, double millimetres) {
    // The form of the text depends on whether this box has the focus. A changed text also stores
    // the margin, by way of MarginChange.
    b.text->setText(QString::fromStdString(NumberBoxShownText(millimetres, MarginBoxFocus == &b)));
}

void PICFORM::MarginLostFocus(MarginBox& b) {
    // Cleared first, so that the text written at the end takes the form for a box without the
    // focus.
    MarginBoxFocus = nullptr;
    const float held = MarginStored(TextValue(b.text->text().toStdString()));
    PageSlot().*(b.margin) = held;
    DrawPage();
    // Writes back the value as stored, so the box shows what was really kept and not what was
    // typed.
    MarginTextSet(b, held);
}

// ---------------------------------------------------------------------------------------------
// The progress strip

void PICFORM::SetValue(float percent) {
    // The first report of progress brings the strip up by itself. Values are cut to 0 to 100 and
    // rounded: 49.6 shows 50 and 130 shows 100.
    pctPrintNow->show();
    prbAction->setValue(int(std::lround(std::clamp(percent, 0.0f, 100.0f))));
}

// Hides the progress strip only, not the window; the small hide() of the widget is the one that
// does that.
void PICFORM::Hide() { pctPrintNow->hide(); }

// Handles waiting events in the middle of the caller's work, so the strip repaints and a click on
// Cancel gets through. Other commands, closing included, can run inside this call as well, so the
// caller must expect changed state afterwards.
void PICFORM::LetEventsRun() { QCoreApplication::processEvents(); }
