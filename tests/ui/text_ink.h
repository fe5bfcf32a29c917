#pragma once
// Whether a control shows its text whole: the ink of the text in a grab of the control, set
// against the same text drawn alone in the control's font. A text the control cuts has less
// ink than the text alone.
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

namespace korvan_test {

// The box around the pixels in which two grabs of the same size differ.
inline QRect ImageDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int row = 0; row < x.height() && row < y.height(); ++row)
        for (int col = 0; col < x.width() && col < y.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row)) box |= QRect(col, row, 1, 1);
    return box;
}

// The ink of a control's text (a label's, a button's), in the control's own pixels: where its
// grab with the text differs from its grab with no text. The text is put back.
template <class Control>
QRect ControlTextInk(Control& control) {
    const QString text = control.text();
    const QImage with = control.grab().toImage();
    control.setText(QString());
    const QImage without = control.grab().toImage();
    control.setText(text);
    return ImageDifference(with, without);
}

// The ink of a text drawn alone in a font, black on white, with room all round.
inline QRect TextInkAlone(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(20, 20 + metrics.ascent(), text);
    }
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return ImageDifference(image, white);
}

}  // namespace korvan_test
