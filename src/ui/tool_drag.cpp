#include "ui/tool_drag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <map>

#include "sheet/sheets.h"
#include "platform/controls.h"
#include "platform/screen.h"
#include "ui/korvan.h"
#include "ui/palette_bar.h"
#include "ui/tool_dock.h"

namespace {

int Tx() { return std::max(1, ScreenTwipsX); }
int Ty() { return std::max(1, ScreenTwipsY); }

const BarPlace& PlaceOf(const KORVAN* w, const QWidget* bar) {
    const KorvanState& k = Korvan();
    if (bar == w->pctMain) return k.pctMain;
    if (bar == w->pctScale) return k.pctScale;
    if (bar == w->pctKey) return k.pctKey;
    return k.pctJoint;
}

QPoint Floor(const QPointF& p) { return QPoint(int(std::floor(p.x())), int(std::floor(p.y()))); }

class ToolDragger : public QObject {
public:
    explicit ToolDragger(KORVAN* window) : QObject(window), w(window) {
        outline = new QRubberBand(QRubberBand::Rectangle, window);
        outline->setObjectName("ToolDragOutline");
        outline->setAttribute(Qt::WA_TransparentForMouseEvents);
        outline->hide();
        // The pressed control and the bar it drags.
        starts = {{w->pctMain, w->pctMain},       {w->tlbMain, w->pctMain},     {w->pctScale, w->pctScale},
                  {w->lblScale, w->pctScale},     {w->lblRoomWidth, w->pctScale}, {w->lblRoomHeight, w->pctScale},
                  {w->pctKey, w->pctKey},         {w->tlbKey, w->pctKey},       {w->txtKey, w->pctKey},
                  {w->pctJoint, w->pctJoint},     {w->tlbEditMode, w->pctJoint}};
        for (const auto& [control, bar] : starts) control->installEventFilter(this);
    }

    QPointer<KORVAN> w;
    QPointer<QWidget> source;
    QRubberBand* outline = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (source) return Dragging(watched, e);
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        auto it = starts.find(watched);
        if (it == starts.end()) return false;
        auto* control = static_cast<QWidget*>(watched);
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint pos = Floor(me->position());
        if (!StartsDrag(control, pos)) return false;
        Begin(control, it->second, pos);
        if (control != w->txtKey) return true;
        // The key box still takes the focus, and the caret from its own press.
        w->txtKey->setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    // A press on a key, a combo box, a palette button or the remove button is theirs, whether
    // they take it or (disabled) pass it on to the bar.
    bool StartsDrag(QWidget* control, const QPoint& pos) const {
        if (control == w->txtKey) return true;
        for (QWidget* c = control->childAt(pos); c && c != control; c = c->parentWidget()) {
            if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || dynamic_cast<PalettePanel*>(c) ||
                qobject_cast<QLineEdit*>(c))
                return false;
        }
        return true;
    }

    void Begin(QWidget* control, QWidget* bar, const QPoint& pos) {
        w->GrabOffsetX = int(std::lround(double(pos.x()) * Tx()));
        w->GrabOffsetY = int(std::lround(double(pos.y()) * Ty()));
        source = bar;
        grabInBar = control->mapTo(bar, pos);
        inDock = true;
        outline->setGeometry(QRect(bar->mapTo(w, QPoint(0, 0)), bar->size()));
        outline->raise();
        outline->show();
        qApp->installEventFilter(this);
    }

    void End() {
        qApp->removeEventFilter(this);
        source = nullptr;
        outline->hide();
    }

    // The control the pointer is over, for a drop: the dock, a bar or one of the bars' controls.
    // The point comes back in dock twips as the drop events give it (for the tool bars and the
    // key box their own place in the bar is not added). False when the pointer is over anything
    // else: a sheet window, the status bar, the parts-count bar, another window.
    bool DropPoint(const QPoint& global, QWidget* receiver, float& x, float& y, bool& overScale) const {
        overScale = false;
        QWidget* at = QApplication::widgetAt(global);
        if (!at && receiver && receiver->rect().contains(receiver->mapFromGlobal(global))) at = receiver;
        for (QWidget* c = at; c; c = c->isWindow() ? nullptr : c->parentWidget()) {
            QWidget* bar = nullptr;
            if (c == w->tlbMain) bar = w->pctMain;
            else if (c == w->tlbKey || c == w->txtKey) bar = w->pctKey;
            else if (c == w->tlbEditMode) bar = w->pctJoint;
            else if (c == w->cobScale) overScale = true;
            else if (dynamic_cast<FloatingBar*>(c)) bar = c;
            if (bar) {
                // In the bar: the point in the bar plus the bar's place, which counts the places of
                // the labels, boxes and buttons on the way; a tool bar or the key box gives its
                // own point plus its bar's place only.
                const QPoint local = c->mapFromGlobal(global);
                const BarPlace& place = PlaceOf(w, bar);
                x = float(local.x() * Tx() + place.Left);
                y = float(local.y() * Ty() + place.Top);
                return true;
            }
            if (c == w->pctToolTop) {
                const QPoint local = c->mapFromGlobal(global);
                x = float(local.x() * Tx());
                y = float(local.y() * Ty());
                return true;
            }
        }
        return false;
    }

    bool Dragging(QObject* watched, QEvent* e) {
        const QEvent::Type type = e->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
        // Each event once, as a widget receives it (not again for the window it came through).
        if (!watched->isWidgetType()) return false;
        if (!w) {
            End();
            return false;
        }
        const QPoint global = Floor(static_cast<QMouseEvent*>(e)->globalPosition());
        auto* receiver = static_cast<QWidget*>(watched);
        QPointer<QWidget> bar = source;
        float x = 0, y = 0;
        bool overScale = false;
        if (type == QEvent::MouseMove) {
            outline->setGeometry(QRect(w->mapFromGlobal(global) - grabInBar, bar->size()));
            // Leaving the dock across its right or bottom edge cancels the drag.
            const QPoint d = w->pctToolTop->mapFromGlobal(global);
            const bool inside = w->pctToolTop->rect().contains(d);
            if (inDock && !inside && (d.x() >= w->pctToolTop->width() || d.y() >= w->pctToolTop->height())) {
                End();
                return true;
            }
            inDock = inside;
            // Over the scale box the bar is dropped at every move, and the drag goes on.
            if (DropPoint(global, receiver, x, y, overScale) && overScale) w->ToolDrop(bar, x, y);
            return true;
        }
        const bool target = DropPoint(global, receiver, x, y, overScale);
        End();
        // The scale box takes no drop: its moves dropped the bar already.
        if (target && !overScale && bar) w->ToolDrop(bar, x, y);
        return true;
    }

    std::map<QObject*, QWidget*> starts;
    QPoint grabInBar;
    bool inDock = false;
};

QPointer<ToolDragger> g_dragger;

}  // namespace

void ToolDragInstall(KORVAN* window) { g_dragger = new ToolDragger(window); }

QWidget* ToolDragSource() { return g_dragger ? g_dragger->source.data() : nullptr; }

QRubberBand* ToolDragOutline() { return g_dragger ? g_dragger->outline : nullptr; }
