/*
 * Shows each open sheet in a child window and keeps its rulers, scroll bars and tier strip fitted
 * to the course picture. Sheet notices open a window or renew its caption; activating a window
 * makes its slot the active one, and calls that take no slot then work on SheetNo, not on the
 * window's own number. Resizing and activation set LayoutPending, and Timer1 carries out the
 * layout and redraw later. Closing asks first, then Form_Unload frees the slot, while the pictures
 * belong to the slot and outlast the window.
 */
#include "ui/chldform.h"
#include "ui/sheet_places.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

#include "document/settings.h"
#include "app/sheet_life.h"
#include "sheet/sheets.h"
#include "sheet/sheet_notice.h"
#include "catalogue/colors.h"
#include "editing/command_state.h"
#include "editing/scale_list.h"
#include "editing/selection.h"
#include "editing/turn_change.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "ui/korvan.h"
#include "ui/palette.h"
#include "ui/twips.h"
#include "view/course_redraw.h"
#include "view/rulers.h"
#include "view/tier_tabs.h"
#include "platform/screen.h"
#include "view/sheet_view.h"

// Does not own the windows: each deletes itself on closing and takes its entry out in Form_Unload
// or, failing that, in its destructor.
std::array<CHLDFORM*, kSheetSlots> SheetForms{};

namespace {

// The windows answer the sheets' notices: a new sheet gets its window, a caption shows in it.
const int g_windowListener = SheetListen([](const SheetNotice& notice) {
    if (notice.slot < 0 || notice.slot >= kSheetSlots) return;
    if (notice.what == SheetChange::Opened) {
        SheetWindowOpen(notice.slot);
    } else if (notice.what == SheetChange::Caption) {
        if (CHLDFORM* form = SheetForms[static_cast<size_t>(notice.slot)]) form->CaptionRefresh();
    }
});

// Pixels to twips, the unit of all layout sums below; at 15 twips a pixel, 100 pixels give 1500.
double TwX(int px) { return static_cast<double>(px) * ScreenTwipsX; }
double TwY(int px) { return static_cast<double>(px) * ScreenTwipsY; }

// Narrower than the bounds of SheetForms: slot 10, the page picture, is refused, so it never gets
// a window here.
bool SlotOk(int slot) { return slot >= 0 && slot < kMaxSheets; }

// Draws the active slot, whichever window called it, and does nothing while that slot is free.
void RedrawActive() {
    if (SheetNo >= 0 && SheetNo < kMaxSheets && Sheets[static_cast<size_t>(SheetNo)].SheetUsed)
        CourseRedraw(CoursePicture(SheetNo), true);
}

constexpr int kBar = 285;      // scroll bar thickness, twips
constexpr int kTag = 375;      // tier strip height, twips

}  // namespace

CHLDFORM::CHLDFORM(int slot) {
    // Qt deletes the object once the close is accepted, so a pointer to the window must not be
    // kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString("CHLDFORM%1").arg(slot));
    area = new QWidget;
    area->setObjectName("area");
    area->setAutoFillBackground(true);
    setWidget(area);

    // Slot() reads the number back from this text, so the label must exist before CaptionRefresh
    // runs at the end of the constructor.
    lblNumber = new QLabel(QString::number(slot), area);
    lblNumber->setObjectName("lblNumber");
    lblNumber->hide();

    pctCourse = new PictureView(&CoursePicture(slot), area);
    pctCourse->setObjectName("pctCourse");
    pctWidth = new PictureView(&WidthRulerPicture(slot), area);
    pctWidth->setObjectName("pctWidth");
    pctHeight = new PictureView(&HeightRulerPicture(slot), area);
    pctHeight->setObjectName("pctHeight");
    pctCorner = new QFrame(area);
    pctCorner->setObjectName("pctCorner");
    pctCorner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pctCorner->setAutoFillBackground(true);
    hsCourse = new QScrollBar(Qt::Horizontal, area);
    hsCourse->setObjectName("hsCourse");
    vsCourse = new QScrollBar(Qt::Vertical, area);
    vsCourse->setObjectName("vsCourse");
    for (QScrollBar* bar : {hsCourse, vsCourse}) {
        // The bars count in twips, not pixels: at 15 twips a pixel one step is 20 pixels and one
        // page 80.
        bar->setSingleStep(300);
        bar->setPageStep(1200);
        bar->hide();
    }
    pctEnd = new QFrame(area);
    pctEnd->setObjectName("pctEnd");
    pctEnd->setAutoFillBackground(true);
    pctEnd->hide();
    pctTag = new PictureView(&TierTabPicture(slot), area);
    pctTag->setObjectName("pctTag");
    // Children of the strip, so their places are counted from its corner and they move and hide
    // with it.
    cmbLeft = new QPushButton(QString::fromUtf8("◀"), pctTag);
    cmbLeft->setObjectName("cmbLeft");
    cmbRight = new QPushButton(QString::fromUtf8("▶"), pctTag);
    cmbRight->setObjectName("cmbRight");
    for (QPushButton* b : {cmbLeft, cmbRight}) {
        b->setFlat(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }

    Place(pctCorner, 0, 0, 270, 270);
    Place(pctWidth, 270, 0, TwX(WidthRulerPicture(slot).PixelWidth()), 270);
    Place(pctHeight, 0, 270, 270, TwY(HeightRulerPicture(slot).PixelHeight()));
    Place(pctCourse, 300, 300, TwX(CoursePicture(slot).PixelWidth()), TwY(CoursePicture(slot).PixelHeight()));
    // The rulers and corner stand over the course picture as it scrolls under them.
    pctCourse->lower();
    pctWidth->raise();
    pctHeight->raise();
    pctCorner->raise();

    connect(hsCourse, &QScrollBar::valueChanged, this, [this] { hsCourse_Change(); });
    connect(vsCourse, &QScrollBar::valueChanged, this, [this] { vsCourse_Change(); });
    pctCourse->MouseDown = [this](int button, int, int x, int y) { pctCourse_MouseDown(button, x, y); };
    pctTag->MouseDown = [this](int button, int, int x, int) {
        if (button == vbLeftButton) pctTag_MouseDown(x);
    };
    connect(cmbLeft, &QPushButton::clicked, this, [this] { cmbLeft_Click(); });
    connect(cmbRight, &QPushButton::clicked, this, [this] { cmbRight_Click(); });

    Timer1 = new QTimer(this);
    // Timer1 looks twice a second for a pending layout; Timer2 repeats the layout every three
    // seconds without being asked.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(3000);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer1->start();
    Timer2->start();

    CaptionRefresh();
}

CHLDFORM::~CHLDFORM() {
    // The label can still be read here, because Qt deletes the child widgets only after this body
    // has run.
    const int slot = Slot();
    // The pictures live on with their slot; the views let go of them.
    for (PictureView* v : {pctCourse, pctWidth, pctHeight, pctTag}) v->SetPicture(nullptr);
    // Deletion comes later than the close, so a new window may already stand in this slot; only
    // the window's own entry is cleared.
    if (slot >= 0 && slot < kSheetSlots && SheetForms[static_cast<size_t>(slot)] == this)
        SheetForms[static_cast<size_t>(slot)] = nullptr;
}

// Gives -1 when the label holds no number, which the range checks of the callers then refuse.
int CHLDFORM::Slot() const {
    bool ok = false;
    const int slot = lblNumber->text().toInt(&ok);
    return ok ? slot : -1;
}

// Takes twips and sets pixels. Widths and heights stop at zero, since sums such as W - kBar turn
// negative in a very small window.
void CHLDFORM::Place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(TwipsToPixels(left, ScreenTwipsX), TwipsToPixels(top, ScreenTwipsY),
                   std::max(0, TwipsToPixels(width, ScreenTwipsX)), std::max(0, TwipsToPixels(height, ScreenTwipsY)));
}

void CHLDFORM::CaptionRefresh() {
    const int slot = Slot();
    if (slot < 0 || slot >= kSheetSlots) return;
    setWindowTitle(QString::fromStdString(Sheets[static_cast<size_t>(slot)].Caption));
}

// A new window takes over the state last noted in ChildWindowState: 2 maximised, 1 minimised,
// anything else normal.
void CHLDFORM::Form_Load() {
    if (ChildWindowState == 2) setWindowState(Qt::WindowMaximized);
    else if (ChildWindowState == 1) setWindowState(Qt::WindowMinimized);
}

void CHLDFORM::Form_Activate() {
    const int slot = Slot();
    if (!SlotOk(slot) || unloaded_) return;
    // Set before the calls below, which take no slot or redraw the active sheet.
    SheetNo = slot;
    Sheet& sheet = Sheets[static_cast<size_t>(slot)];
    ActiveCircuit = sheet.CircuitType;
    CoursePicture(slot).SetBackColor(SheetBackColor);
    PaletteRefresh();
    ScaleListSet();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The events just handled may have unloaded this window or made another slot active; going on
    // would set the commands for the wrong sheet.
    if (unloaded_ || SheetNo != slot) return;
    LayoutPending = true;
    CourseRedraw(CoursePicture(slot), true);
    SheetPanelCheck();
    // With no first part the course is empty, so the panel must not keep the text of the sheet
    // shown before.
    if (RecordEmpty(sheet.CourseParts[0])) {
        StatusPanel& end = Korvan().stbInfo.Panels("END");
        end.Bevel = 0;
        end.Text.clear();
    }
    // Switched off first and on again only if some part carries the first selection flag; the
    // search stops at the first one found.
    EditButtonOff();
    bool selected = false;
    for (int i = 0; i < kMaxParts && !selected; ++i) selected = sheet.PartsSelect[0][static_cast<size_t>(i)];
    if (selected) EditButtonOn();
    PasteButtonCheck();
    UndoButtonCheck();
    ControlsChanged();
    if (KorvanExists()) {
        KORVAN* k = KorvanWindow();
        if (k->pctKey->isVisible() && k->isVisible()) k->txtKey->setFocus();
    }
}

// Drops a layout still waiting, as Timer1 would redraw the active sheet and not this one. The next
// activation asks for it again.
void CHLDFORM::Form_Deactivate() { LayoutPending = false; }

bool CHLDFORM::Form_QueryUnload() {
    const int slot = Slot();
    if (!SlotOk(slot)) return false;
    // SheetCloseQuery is given no slot, so this window's slot is made active for the question and
    // the former one put back whatever the answer.
    const int kept = SheetNo;
    SheetNo = slot;
    const bool cancel = SheetCloseQuery(false);
    SheetNo = kept;
    return cancel;
}

void CHLDFORM::Form_Unload() {
    if (unloaded_) return;
    // Set before the work starts: close() below comes back through closeEvent, which must neither
    // ask again nor free the slot twice.
    unloaded_ = true;
    const int slot = Slot();
    if (SlotOk(slot)) {
        // A minimised window leaves the noted state alone, so the next sheet does not open
        // minimised because of it.
        if (!isMinimized()) ChildWindowState = isMaximized() ? 2 : 0;
        // Cleared before the slot is freed, so a Caption notice raised meanwhile no longer finds
        // this window.
        if (SheetForms[static_cast<size_t>(slot)] == this) SheetForms[static_cast<size_t>(slot)] = nullptr;
        SheetClose(slot);
    }
    SheetPanelCheck();
    ControlsChanged();
    close();
}

void CHLDFORM::closeEvent(QCloseEvent* event) {
    // A close by the user asks and unloads here; one begun by Form_Unload has done both and is
    // only let through.
    if (!unloaded_) {
        if (Form_QueryUnload()) {
            event->ignore();
            return;
        }
        Form_Unload();
    }
    event->accept();
    QMdiSubWindow::closeEvent(event);
}

void CHLDFORM::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    // The layout is left to Timer1, so the many resize events of one drag do not each bring a
    // layout and a redraw.
    LayoutPending = true;
    if (!isMinimized()) ChildWindowState = isMaximized() ? 2 : 0;
}

void CHLDFORM::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        LayoutPending = true;
        if (!isMinimized()) ChildWindowState = isMaximized() ? 2 : 0;
    }
}

void CHLDFORM::Timer1_Timer() {
    // The request stays pending while the window is minimised and is met on the first tick after
    // it is restored.
    if (!LayoutPending || isMinimized() || unloaded_) return;
    // The layout goes first because it gives the picture views their sizes and may scroll back to
    // zero.
    ScrollBarSeting();
    RedrawActive();
    LayoutPending = false;
}

// Runs for inactive windows too, and so picks up picture sizes that changed without a layout being
// asked for.
void CHLDFORM::Timer2_Timer() {
    if (!unloaded_) ScrollBarSeting();
}

// Works in twips from the inside of the window. The bars are settled first, because the width and
// the top of the tier strip depend on which of them show.
void CHLDFORM::ScrollBarSeting() {
    const int slot = Slot();
    if (!SlotOk(slot)) return;
    const double W = TwX(area->width());
    const double H = TwY(area->height());
    const double courseW = TwX(CoursePicture(slot).PixelWidth());
    const double courseH = TwY(CoursePicture(slot).PixelHeight());
    // The course picture and the rulers take the sizes the scale list gave them.
    pctCourse->resize(CoursePicture(slot).PixelWidth(), CoursePicture(slot).PixelHeight());
    pctWidth->resize(WidthRulerPicture(slot).PixelWidth(), WidthRulerPicture(slot).PixelHeight());
    pctHeight->resize(HeightRulerPicture(slot).PixelWidth(), HeightRulerPicture(slot).PixelHeight());

    if (courseW > W - 270 - kBar && W > 300) {
        Place(hsCourse, 0, H - kBar, W - kBar, kBar);
        // The range is the hidden part plus a margin of 600. With W 9000 and a course 12000 wide,
        // 8445 is free and the maximum is 4155; scrolled fully, the course ends at 270 - 4155 +
        // 12000 = 8115, which is 600 short of the vertical bar at 8715.
        hsCourse->setMaximum(static_cast<int>(std::lround(courseW - (W - 270 - kBar) + 600)));
        Place(pctEnd, W - kBar, H - kBar, kBar, kBar);
        hsCourse->show();
    } else {
        // If the bar stood elsewhere, this raises hsCourse_Change, which brings the course and its
        // ruler back to the left before the bar goes.
        hsCourse->setValue(0);
        hsCourse->hide();
    }
    if (courseH > H - 270 - kBar && H > 300) {
        Place(vsCourse, W - kBar, 0, kBar, H - kBar);
        // As for the width, with the strip's height added, so the lower end of the course can be
        // scrolled clear of the strip. With H 6000 and a course 8000 high the maximum is 8000 -
        // 5445 + 975 = 3530.
        vsCourse->setMaximum(static_cast<int>(std::lround(courseH - (H - 270 - kBar) + kTag + 600)));
        Place(pctEnd, W - kBar, H - kBar, kBar, kBar);
        vsCourse->show();
    } else {
        vsCourse->setValue(0);
        vsCourse->hide();
    }
    pctEnd->setVisible(hsCourse->isVisible() || vsCourse->isVisible());

    // Without a vertical bar the strip runs 30 twips past the right edge. isVisible is also false
    // while the window itself is not shown, so a layout made then counts no bars and a later one
    // puts it right.
    const double tagWidth = vsCourse->isVisible() ? W - kBar : W + 30;
    const double tagTop = hsCourse->isVisible() ? H - kBar - kTag : H - kTag;
    PictureBox& tag = TierTabPicture(slot);
    const int tagPx = std::max(1, TwipsToPixels(tagWidth, ScreenTwipsX));
    // Resized only when the size differs, as this runs every few seconds; one pixel is the least
    // in either direction.
    if (tag.PixelWidth() != tagPx || tag.PixelHeight() != std::max(1, TwipsToPixels(kTag, ScreenTwipsY)))
        tag.Resize(tagPx, std::max(1, TwipsToPixels(kTag, ScreenTwipsY)));
    Place(pctTag, 0, tagTop, tagWidth, kTag);
    // Raised over the rulers, which the constructor put on top of the course and which can reach
    // under the bars. The strip comes last and so lies uppermost.
    for (QWidget* w : {static_cast<QWidget*>(hsCourse), static_cast<QWidget*>(vsCourse),
                       static_cast<QWidget*>(pctEnd), static_cast<QWidget*>(pctTag)})
        w->raise();
    // TierTabDraw draws the active sheet's tabs, so other windows leave it out. It comes before
    // the buttons because they are placed by the state the drawing leaves.
    if (slot == SheetNo) TierTabDraw();
    TabButtonsRefresh();
}

void CHLDFORM::TabButtonsRefresh() {
    const int slot = Slot();
    if (!SlotOk(slot)) return;
    const TabButtonState& left = TierTabLeftButton(slot);
    const TabButtonState& right = TierTabRightButton(slot);
    Place(cmbLeft, left.Left, left.Top, left.Width, left.Height);
    Place(cmbRight, right.Left, right.Top, right.Width, right.Height);
    cmbLeft->setVisible(left.Visible);
    cmbRight->setVisible(right.Visible);
}

void CHLDFORM::hsCourse_Change() {
    const int v = hsCourse->value();
    // The course starts right of the 270 twip ruler: at value 1500 its left edge is at -1230
    // twips, or -82 pixels at 15 twips a pixel. The top ruler takes the same x to stay in line
    // with it.
    pctCourse->move(TwipsToPixels(270 - v, ScreenTwipsX), pctCourse->y());
    pctWidth->move(TwipsToPixels(270 - v, ScreenTwipsX), pctWidth->y());
    RedrawActive();
}

void CHLDFORM::vsCourse_Change() {
    const int v = vsCourse->value();
    // The same upward, with the side ruler keeping the y of the course.
    pctCourse->move(pctCourse->x(), TwipsToPixels(270 - v, ScreenTwipsY));
    pctHeight->move(pctHeight->x(), TwipsToPixels(270 - v, ScreenTwipsY));
    RedrawActive();
}

// In the Edit and Insert modes a left press only sets the point and does not mark the sheet as
// changed. In other modes it changes parts, and a right press does so in every mode.
void CHLDFORM::pctCourse_MouseDown(int button, int x, int y) {
    if (!SlotOk(SheetNo) || !Sheets[static_cast<size_t>(SheetNo)].SheetUsed) return;
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    auto& modes = Korvan().tlbEditMode;
    if (button == vbLeftButton) {
        if (modes.Buttons("Edit").Value == 1 || modes.Buttons("Insert").Value == 1) {
            const double tx = static_cast<double>(x) * ScreenTwipsX;
            const double ty = static_cast<double>(y) * ScreenTwipsY;
            const double scale = sheet.CourseScale;
            // Written this way round so that zero, negative and not-a-number scales all leave
            // before the division.
            if (!(scale > 0)) return;
            PointClick = true;
            // Twips to course centimetres, 576 twips to one on the picture. At 15 twips a pixel
            // and scale 0.1, x 192 is 2880 twips, 5 on the picture and 50 in the course.
            sheet.PointX = CLng(tx / 576 / scale);
            sheet.PointY = CLng(ty / 576 / scale);
            RedrawActive();
        } else {
            PartsChangeLeft();
            sheet.SheetChanged = true;
        }
    } else if (button == vbRightButton) {
        PartsChangeRight();
        sheet.SheetChanged = true;
    }
    ControlsChanged();
}

void CHLDFORM::pctTag_MouseDown(int x) {
    if (!SlotOk(SheetNo) || !Sheets[static_cast<size_t>(SheetNo)].SheetUsed) return;
    TierTabMouseDown(static_cast<float>(TwX(x)));
    // The buttons are placed at once, not at the next layout by a timer; the two button clicks
    // below do the same.
    TabButtonsRefresh();
}

void CHLDFORM::cmbLeft_Click() {
    if (!SlotOk(SheetNo)) return;
    TierTabLeftClick();
    TabButtonsRefresh();
}

void CHLDFORM::cmbRight_Click() {
    if (!SlotOk(SheetNo)) return;
    TierTabRightClick();
    TabButtonsRefresh();
}

void SheetWindowOpen(int slot) {
    if (!SlotOk(slot)) return;
    KORVAN* korvan = KorvanWindow();
    // A reference into the table, so the assignment further down fills the slot's entry.
    CHLDFORM*& window = SheetForms[static_cast<size_t>(slot)];
    // A slot keeps a single window: a second opening renews the caption and brings that window
    // forward.
    if (window) {
        window->CaptionRefresh();
        korvan->mdiArea->setActiveSubWindow(window);
        return;
    }
    // Inside the frame's area, cascaded from the sheet opened before (the top left when none).
    QMdiSubWindow* previous = nullptr;
    // The last one that fits wins, which is the newest normal window. Minimised and maximised ones
    // have no place worth cascading from.
    for (QMdiSubWindow* w : korvan->mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && !w->isMinimized() && !w->isMaximized()) previous = w;
    auto* form = new CHLDFORM(slot);
    // Entered before the window joins the frame, so notices raised from here on find it.
    window = form;
    korvan->SheetWindowAdd(form);
    const QSize area = korvan->mdiArea->viewport()->size();
    SheetPlace before;
    if (previous) before = {previous->x(), previous->y(), previous->width(), previous->height()};
    const SheetPlace place = SheetPlaceAfter(previous ? &before : nullptr, area.width(), area.height(),
                                             SheetTitleBarHeight(form));
    // The normal place is given before Form_Load may maximise the window, so that restoring it has
    // a size to return to.
    form->setGeometry(place.x, place.y, place.width, place.height);
    form->Form_Load();
    form->show();
    korvan->mdiArea->setActiveSubWindow(form);
}
