#include "ui/option_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "ui/dialog_exec.h"
#include "ui/korvan.h"
#include "platform/text_helpers.h"
#include "ui/twips.h"

OptionDialog::OptionDialog(const char* name, const char* caption, int widthTwips, int heightTwips, QWidget* parent)
    : QDialog(parent) {
    DialogFixedForm(*this, name, QString::fromUtf8(caption), widthTwips, heightTwips);
    CentreOnScreen(*this);
}

void OptionDialog::OkPlace(int left, int top, int width, int height) {
    cmdOK = FormButton(this, "OK", "cmdOK", TwipsRect(left, top, width, height));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (OkClick()) accept();
    });
}

void OptionDialog::OkCancelPlace(int okLeft, int okTop, int cancelLeft, int cancelTop, int width, int height) {
    OkPlace(okLeft, okTop, width, height);
    cmdCancel = FormButton(this, "Cancel", "cmdCancel", TwipsRect(cancelLeft, cancelTop, width, height));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void OptionDialog::done(int result) {
    QDialog::done(result);
    KeyFocusReturn = true;
}

QString LabelText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

QLabel* FormLabel(QWidget* parent, const std::string& caption, const char* name, int left, int top, int width,
                  int height, bool bordered, bool white) {
    auto* label = new QLabel(LabelText(caption), parent);
    if (name) label->setObjectName(name);
    label->setGeometry(TwipsRect(left, top, width, height));
    if (bordered) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (white) SetGroundColor(*label, 0xFFFFFF);
    return label;
}

QLineEdit* FormTextBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(TwipsRect(left, top, width, height));
    return box;
}

namespace {

// The font made smaller, half a point (or a pixel) at a time, until every text stands in the
// room that the control leaves for it at that font.
QFont FontFitting(QFont font, const QStringList& texts, const std::function<int(const QFontMetrics&)>& room) {
    const bool points = font.pointSizeF() > 0;
    auto size = [&] { return points ? font.pointSizeF() : double(font.pixelSize()); };
    auto fits = [&] {
        const QFontMetrics metrics(font);
        const int free = room(metrics);
        return std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return metrics.horizontalAdvance(t) <= free; });
    };
    while (!fits() && size() > 1) {
        if (points) font.setPointSizeF(font.pointSizeF() - 0.5);
        else font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

}  // namespace

void TextBoxFitFont(QLineEdit& box, const QString& widest) {
    // The edit's text area: its contents less the text margins, the frame and the edit's own
    // margin of 2 pixels a side; the caret behind the text takes one pixel more.
    const QMargins margins = box.textMargins();
    const int frame = box.hasFrame() ? 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const int room = box.contentsRect().width() - margins.left() - margins.right() - frame - 2 * 2 - 1;
    const QFont font = FontFitting(box.font(), {widest}, [room](const QFontMetrics&) { return room; });
    if (font != box.font()) box.setFont(font);
}

void LabelFitFont(QLabel& label, const QStringList& texts) {
    // The label's text area: its contents less its margin a side and the indent before the text;
    // a framed label with no indent set keeps half an x of its font from the frame.
    const int margin = label.margin();
    const QFont font = FontFitting(label.font(), texts, [&](const QFontMetrics& metrics) {
        int indent = label.indent();
        if (indent < 0) indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QChar('x')) / 2 - margin : 0;
        return label.contentsRect().width() - 2 * margin - std::max(0, indent);
    });
    if (font != label.font()) label.setFont(font);
}

void TypedComboBox(QComboBox& box) {
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    // The toolkit's completer would fill a typed 4 up to the first entry that begins with it
    // (4.5 m) and select the rest, so that the next key or Enter keeps a value nobody typed.
    box.setCompleter(nullptr);
}

void SetGroundColor(QWidget& widget, uint32_t color) {
    widget.setAutoFillBackground(true);
    QPalette pal = widget.palette();
    pal.setColor(QPalette::Window, QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                                          static_cast<int>((color >> 16) & 0xFF)));
    widget.setPalette(pal);
}

void TextSelectAll(QLineEdit& box) {
    // Deferred, so that the click that brought the focus does not undo the selection.
    QMetaObject::invokeMethod(&box, [b = &box] { b->selectAll(); }, Qt::QueuedConnection);
    box.selectAll();
}

void TextNumberCheck(QLineEdit& box) {
    TextBoxState state{box.text().toStdString(), box.cursorPosition(), 0};
    if (!TextNumberCheck(state)) return;
    box.setText(QString::fromStdString(state.Text));
    box.setCursorPosition(state.SelStart);
}

BoxEvents::BoxEvents(QWidget* box) : QObject(box) { box->installEventFilter(this); }

bool BoxEvents::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (GotFocus) GotFocus();
        break;
    case QEvent::FocusOut:
        // A message box or another window taking the focus for a moment is no leaving.
        if (LostFocus && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            LostFocus();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (EnterKey && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            EnterKey();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (MouseDown) MouseDown();
        break;
    default: break;
    }
    return false;
}
