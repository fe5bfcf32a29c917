/*
 * Turns the plain twips state of Palette() into child widgets and passes the mouse back to the
 * handlers of ui/palette.h. PaletteBarsAttach builds the two bars and hooks their Sync methods to
 * Palette().Changed. From then on a mouse event reaches a handler through a panel or picture view,
 * the handler works on the state, and Changed makes the bars copy that state into widgets again.
 * Sync compares before it sets, so repeated calls with the same state cost little. Data also flows
 * back from the window: a resize of the parts-count bar writes its height into the state.
 */
#include "ui/palette_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "platform/picture_view.h"
#include "platform/screen.h"

// The divisor is held at 1 or more, so a screen that reports zero cannot cause a division by zero.
// At 15 twips per pixel, 285 twips give 19 pixels.
int PaletteTwipsToPixelsX(int twips) {
    return int(std::lround(twips / std::max(1.0f, ScreenTwipsPerPixelX())));
}
int PaletteTwipsToPixelsY(int twips) {
    return int(std::lround(twips / std::max(1.0f, ScreenTwipsPerPixelY())));
}

namespace {

// Width and height are at least one pixel even for a zero size; hiding a control is left to its
// Visible flag.
QRect PixelRect(const PanelPlace& p) {
    return {PaletteTwipsToPixelsX(p.Left), PaletteTwipsToPixelsY(p.Top), std::max(1, PaletteTwipsToPixelsX(p.Width)),
            std::max(1, PaletteTwipsToPixelsY(p.Height))};
}

void Place(QWidget* w, const QRect& r) {
    if (w->geometry() != r) w->setGeometry(r);
}

void Show(QWidget* w, bool visible) {
    // isVisibleTo ignores whether the parent itself is on screen. With isVisible every child of a
    // bar not yet shown would count as hidden, and a panel due to be hidden would be skipped.
    if (w->isVisibleTo(w->parentWidget()) != visible) w->setVisible(visible);
}

// The picture inside a panel: 30 twips in from its corner, at the picture's own size.
void PlaceInside(PictureView* view, PictureBox& picture) {
    if (view->Picture() != &picture) view->SetPicture(&picture);
    Place(view, QRect(PaletteTwipsToPixelsX(30), PaletteTwipsToPixelsY(30), picture.PixelWidth(), picture.PixelHeight()));
}

const QColor kGrey(0xC0, 0xC0, 0xC0);

// The bars and their buttons fill their ground with the button face grey.
void FillGrey(QWidget& w) {
    // Without this flag Qt does not fill a child widget's ground from its own palette, and the
    // grey set below would not be painted.
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, kGrey);
    w.setPalette(pal);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

PalettePanel::PalettePanel(QWidget* parent) : QFrame(parent) {
    // Without tracking, Qt reports moves only while a button is held, and Move could not follow a
    // pointer that merely passes over.
    setMouseTracking(true);
    FillGrey(*this);
    // bevel_ starts at -1, which is no bevel, so this first call passes the equality test in
    // SetBevel.
    SetBevel(kBevelFlat);
}

void PalettePanel::SetBevel(int bevel) {
    if (bevel == bevel_) return;
    bevel_ = bevel;
    update();
}

// Raised takes light from the top left, and any other bevel that is not flat swaps the two
// colours. The bottom and right lines come last and so own the shared corners. A panel 40 pixels
// wide has its right line at x = 39, the last column inside it.
void PalettePanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (bevel_ == kBevelFlat) return;
    QPainter p(this);
    const QColor light(0xFF, 0xFF, 0xFF), dark(0x80, 0x80, 0x80);
    const QColor& topLeft = bevel_ == kBevelRaised ? light : dark;
    const QColor& bottomRight = bevel_ == kBevelRaised ? dark : light;
    const int r = width() - 1, b = height() - 1;
    p.setPen(topLeft);
    p.drawLine(0, 0, r, 0);
    p.drawLine(0, 0, 0, b);
    p.setPen(bottomRight);
    p.drawLine(0, b, r, b);
    p.drawLine(r, 0, r, b);
}

void PalettePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    if (Down) Down();
}

void PalettePanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The widget that took the press also gets the release, even when the pointer has left it, so
    // the position must be tested. Dragging off before letting go calls Up but not Click.
    const bool inside = rect().contains(event->position().toPoint());
    const bool click = pressed_ && inside;
    pressed_ = false;
    // Up runs before Click, so the button's look is settled before the click's action starts.
    // pressed_ is already cleared by then and does not depend on what the callbacks do.
    if (Up) Up();
    if (click && Click) Click();
}

void PalettePanel::mouseMoveEvent(QMouseEvent*) {
    if (Move) Move();
}

// ---------------------------------------------------------------------------------------------

PaletteBar::PaletteBar(QWidget* parent) : QWidget(parent) {
    setObjectName("pctJointBar");
    setMouseTracking(true);
    FillGrey(*this);

    // The picture view lies on top of its panel and takes the mouse there, so both get the same
    // four handlers and the button reacts alike on its picture and on its rim. The handlers are
    // captured by value because the parameters are gone when the events arrive.
    auto wire = [](PalettePanel* panel, PictureView* view, std::function<void()> down, std::function<void()> up,
                   std::function<void()> move, std::function<void()> click) {
        panel->Down = down;
        panel->Up = up;
        panel->Move = move;
        panel->Click = click;
        view->setMouseTracking(true);
        // The view passes on the button number, so the left-button test that PalettePanel does for
        // itself is made here.
        view->MouseDown = [down](int button, int, int, int) {
            if (button == vbLeftButton) down();
        };
        view->MouseUp = [up](int button, int, int, int) {
            if (button == vbLeftButton) up();
        };
        view->MouseMove = [move](int, int, int, int) { move(); };
        view->Click = click;
    };

    pnlReMove = new PalettePanel(this);
    pnlReMove->setObjectName("pnlReMove");
    pnlReMove->setToolTip(QString::fromUtf8("ﾊﾟｰﾂ削除"));
    pctRemove = new PictureView(nullptr, pnlReMove);
    pctRemove->setObjectName("pctRemove");
    wire(pnlReMove, pctRemove, [] { pnlReMoveDown(); }, [] { pnlReMoveUp(); }, [] { pnlReMoveMove(); },
         [] { pnlReMoveClick(); });

    // Each lambda copies b, so every button keeps its own slot index after the loop has ended.
    for (int b = 0; b < kPaletteSlots; ++b) {
        auto* panel = new PalettePanel(this);
        panel->setObjectName(QString("pnlPartsButton%1").arg(b));
        auto* view = new PictureView(nullptr, panel);
        view->setObjectName(QString("pnlParts%1").arg(b));
        wire(panel, view, [b] { pnlPartsDown(b); }, [b] { pnlPartsUp(b); }, [b] { pnlPartsMove(b); },
             [b] { pnlPartsClick(b); });
        pnlPartsButton[static_cast<size_t>(b)] = panel;
        pnlParts[static_cast<size_t>(b)] = view;
    }
    // The first fill is done here, since Changed may not yet lead to this bar.
    Sync();
}

void PaletteBar::Sync() {
    const PaletteState& s = Palette();
    // The bar holds the buttons up to the edit-mode tool bar, which follows it in the tool bar.
    const QSize size(std::max(1, PaletteTwipsToPixelsX(s.tlbEditModeLeft)), std::max(1, PaletteTwipsToPixelsY(s.JointHeight)));
    // A fixed size is a minimum and a maximum that are equal, so both are compared. The
    // surrounding area gets the same size, or its layout could leave a gap around the bar.
    if (minimumSize() != size || maximumSize() != size) setFixedSize(size);
    if (QWidget* area = parentWidget(); area && (area->minimumSize() != size || area->maximumSize() != size))
        area->setFixedSize(size);

    Place(pnlReMove, PixelRect(s.pnlReMove));
    pnlReMove->SetBevel(s.pnlReMove.BevelOuter);
    if (pnlReMove->isEnabled() != s.pnlReMove.Enabled) pnlReMove->setEnabled(s.pnlReMove.Enabled);
    PlaceInside(pctRemove, RemovePicture());

    for (int b = 0; b < kPaletteSlots; ++b) {
        const PanelPlace& place = s.pnlPartsButton[static_cast<size_t>(b)];
        PalettePanel* panel = pnlPartsButton[static_cast<size_t>(b)];
        Place(panel, PixelRect(place));
        panel->SetBevel(place.BevelOuter);
        Show(panel, place.Visible);
        // The picture is fetched through Palette() again because s is const and the view needs a
        // PictureBox it may change.
        PlaceInside(pnlParts[static_cast<size_t>(b)], Palette().pnlParts[static_cast<size_t>(b)]);
    }
}

void PaletteBar::mouseMoveEvent(QMouseEvent*) { pctJointMouseMove(); }

// ---------------------------------------------------------------------------------------------

PartsCountBar::PartsCountBar(QWidget* parent) : QWidget(parent) {
    setObjectName("pctPartsCountBar");
    FillGrey(*this);
    for (int r = 0; r < kPartsListRows; ++r) {
        auto* icon = new PictureView(nullptr, this);
        icon->setObjectName(QString("pctPartsList%1").arg(r));
        auto* text = new PictureView(nullptr, this);
        text->setObjectName(QString("pctPartsListText%1").arg(r));
        icon->hide();
        text->hide();
        pctPartsList[static_cast<size_t>(r)] = icon;
        pctPartsListText[static_cast<size_t>(r)] = text;
    }
    vsPartsList = new QScrollBar(Qt::Vertical, this);
    vsPartsList->setObjectName("vsPartsList");
    vsPartsList->hide();
    // Sync moves the scroll bar too, and Qt reports that just like a move by the user. The flag
    // keeps such moves from going back into the state as input.
    connect(vsPartsList, &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncing_) vsPartsListChange(value);
    });
    Sync();
}

void PartsCountBar::Sync() {
    syncing_ = true;
    const PaletteState& s = Palette();
    const KorvanState& k = Korvan();
    // Only a minimum width is set; the height belongs to the window and comes in through
    // resizeEvent.
    const int width = std::max(1, PaletteTwipsToPixelsX(s.PartsCountWidth));
    if (minimumWidth() != width) setMinimumWidth(width);
    if (QWidget* area = parentWidget(); area && area->minimumWidth() != width) area->setMinimumWidth(width);
    for (int r = 0; r < kPartsListRows; ++r) {
        PictureView* icon = pctPartsList[static_cast<size_t>(r)];
        PictureView* text = pctPartsListText[static_cast<size_t>(r)];
        PictureBox& iconPicture = Palette().pctPartsList[static_cast<size_t>(r)];
        PictureBox& textPicture = PartsListTextPicture(r);
        if (icon->Picture() != &iconPicture) icon->SetPicture(&iconPicture);
        if (text->Picture() != &textPicture) text->SetPicture(&textPicture);
        const PanelPlace& ip = s.pctPartsListPlace[static_cast<size_t>(r)];
        const PanelPlace& tp = s.pctPartsListTextPlace[static_cast<size_t>(r)];
        Place(icon, PixelRect(ip));
        Place(text, PixelRect(tp));
        Show(icon, ip.Visible);
        // A count row needs two consents: its place must be visible, and so must the row's flag in
        // Korvan().
        Show(text, tp.Visible && k.pctPartsListVisible[static_cast<size_t>(r)]);
    }
    const ScrollBarPlace& sb = s.vsPartsList;
    Place(vsPartsList, QRect(PaletteTwipsToPixelsX(sb.Left), PaletteTwipsToPixelsY(sb.Top),
                             std::max(1, PaletteTwipsToPixelsX(sb.Width)), std::max(1, PaletteTwipsToPixelsY(sb.Height))));
    // The range goes before the value, because setValue clamps to the current range: a value of 5
    // set while the maximum is still 3 would end up as 3.
    if (vsPartsList->maximum() != sb.Max) vsPartsList->setRange(0, std::max(0, sb.Max));
    if (vsPartsList->value() != sb.Value) vsPartsList->setValue(sb.Value);
    Show(vsPartsList, sb.Visible);
    syncing_ = false;
}

void PartsCountBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The reverse of PaletteTwipsToPixelsY with the same floor on the factor: 300 pixels at 15
    // twips each give 4500.
    const int twips = int(std::lround(height() * std::max(1.0f, ScreenTwipsPerPixelY())));
    // A resize that changes just the width ends here, without a new layout. The height is stored
    // before PartsListLayout because the layout is worked out from it.
    if (Palette().PartsCountHeight != twips) {
        Palette().PartsCountHeight = twips;
        PartsListLayout();
    }
}

// ---------------------------------------------------------------------------------------------

PaletteBars PaletteBarsAttach(QWidget* jointArea, QWidget* partsCountArea) {
    // A null area leaves its bar null in the result. Each bar is a child of its area, which
    // deletes it, so the caller must not.
    PaletteBars bars;
    if (jointArea) {
        bars.joint = new PaletteBar(jointArea);
        auto* layout = new QVBoxLayout(jointArea);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bars.joint);
    }
    if (partsCountArea) {
        bars.count = new PartsCountBar(partsCountArea);
        auto* layout = new QVBoxLayout(partsCountArea);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bars.count);
    }
    // Palette() can outlive the window. A QPointer turns null when Qt deletes its bar, and the
    // callback then skips that bar instead of using a dangling pointer.
    QPointer<PaletteBar> joint = bars.joint;
    QPointer<PartsCountBar> count = bars.count;
    // This replaces any callback set before, so after a second attach the earlier bars no longer
    // follow the state.
    Palette().Changed = [joint, count] {
        if (joint) joint->Sync();
        if (count) count->Sync();
    };
    return bars;
}
