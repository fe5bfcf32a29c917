/*
 * Turns a button key into an icon in two stages: a short table maps some keys to the current
 * application style's standard icons, and each remaining key is painted by hand on a small pixmap.
 * The painter's pen, brush and font carry over from one step to the next within a picture, so the
 * order of the calls decides what covers what. No picture is cached; a call for a hand-drawn key
 * paints it again.
 */
#include "ui/tool_images.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <map>

namespace {

// A small drawn button face: a symbol or a short text.
QIcon Drawn(const std::string& key) {
    // All coordinates below are pixels of this 20 by 20 square. A new pixmap's content is
    // undefined, so it is cleared to transparent before painting.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(30, 30, 30);
    // No brush is set at this point, so shapes stay hollow outlines until a branch picks a brush.
    p.setPen(QPen(ink, 1.5));
    // Centres the text on the whole face in the current pen colour; the size is in pixels, so
    // screen resolution does not change the fit.
    auto text = [&](const QString& t, int size = 9) {
        QFont f("Sans");
        f.setPixelSize(size);
        f.setBold(true);
        p.setFont(f);
        p.drawText(pm.rect(), Qt::AlignCenter, t);
    };
    if (key == "Pic") {
        p.setBrush(QColor(120, 180, 240));
        p.drawRect(3, 4, 14, 12);
        p.setBrush(QColor(60, 140, 60));
        p.drawPolygon(QPolygon({QPoint(4, 15), QPoint(9, 9), QPoint(16, 15)}));
    } else if (key == "Print" || key == "View") {
        p.setBrush(Qt::white);
        p.drawRect(5, 3, 10, 8);
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(2, 10, 16, 7);
        // The preview face reuses the printer and adds a lens, left unfilled so that the printer
        // shows through it.
        if (key == "View") {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(10, 8, 7, 7);
            p.drawLine(16, 15, 19, 18);
        }
    } else if (key == "Undo") {
        // Arc angles are sixteenths of a degree, negative being clockwise: from 90 degrees (top)
        // by -250 to -160, just below the left end.
        p.drawArc(4, 5, 12, 10, 90 * 16, -250 * 16);
        p.drawLine(4, 6, 9, 4);
        p.drawLine(4, 6, 7, 10);
    } else if (key == "Cut") {
        p.drawEllipse(3, 12, 5, 5);
        p.drawEllipse(12, 12, 5, 5);
        p.drawLine(7, 12, 14, 2);
        p.drawLine(13, 12, 6, 2);
    } else if (key == "Copy") {
        p.setBrush(Qt::white);
        p.drawRect(3, 3, 9, 11);
        // Drawn second, so its white fill hides the overlapped corner of the first sheet.
        p.drawRect(8, 7, 9, 11);
    } else if (key == "Paste") {
        p.setBrush(QColor(200, 160, 90));
        p.drawRect(3, 4, 12, 14);
        p.setBrush(Qt::white);
        p.drawRect(8, 8, 9, 10);
    } else if (key == "Delete") {
        p.setPen(QPen(QColor(200, 0, 0), 2.5));
        p.drawLine(5, 5, 15, 15);
        p.drawLine(15, 5, 5, 15);
    } else if (key == "Change") {
        p.drawLine(3, 7, 17, 7);
        p.drawLine(13, 3, 17, 7);
        p.drawLine(3, 13, 17, 13);
        p.drawLine(3, 13, 7, 17);
    } else if (key == "Course") {
        text("Aa", 10);
    } else if (key == "Parts") {
        text("123", 8);
    } else if (key == "Info") {
        text("i", 14);
    } else if (key == "Normal") {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(5, 2), QPoint(5, 16), QPoint(9, 12), QPoint(12, 18), QPoint(14, 17), QPoint(11, 11), QPoint(16, 11)}));
    } else if (key == "Edit") {
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawRect(3, 3, 14, 14);
        // Back to a solid pen, or the bar inside the frame would be dashed too.
        p.setPen(QPen(ink, 1.5));
        p.drawLine(7, 10, 13, 10);
    } else if (key == "Insert") {
        p.setPen(QPen(QColor(0, 0, 200), 2));
        p.drawLine(10, 3, 10, 17);
        p.drawLine(6, 13, 10, 17);
        p.drawLine(14, 13, 10, 17);
    } else if (key == "Clear") {
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawRect(2, 2, 16, 16);
        p.setPen(QPen(ink, 1.5));
        text("A", 11);
    } else if (key == "Turn") {
        // Runs counter-clockwise from the right end (16, 10) to the bottom; both arrowhead strokes
        // meet at that starting point.
        p.drawArc(4, 4, 12, 12, 0, 270 * 16);
        p.drawLine(16, 10, 13, 7);
        p.drawLine(16, 10, 18, 6);
    } else if (key == "BS") {
        p.drawLine(4, 10, 16, 10);
        p.drawLine(4, 10, 8, 6);
        p.drawLine(4, 10, 8, 14);
    } else if (key == "Cancel") {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawEllipse(4, 4, 12, 12);
        p.drawLine(7, 13, 13, 7);
    } else if (key == "OK") {
        p.setPen(QPen(QColor(0, 140, 0), 2.5));
        p.drawLine(4, 10, 8, 15);
        p.drawLine(8, 15, 16, 4);
    } else if (key == "Font") {
        text("A", 14);
    } else if (key == "Date") {
        p.setBrush(Qt::white);
        p.drawRect(3, 4, 14, 13);
        p.setBrush(QColor(200, 60, 60));
        p.drawRect(3, 4, 14, 4);
    } else if (key == "Time") {
        p.setBrush(Qt::white);
        p.drawEllipse(3, 3, 14, 14);
        p.drawLine(10, 10, 10, 5);
        p.drawLine(10, 10, 14, 10);
    } else if (key == "CourseName") {
        p.setPen(QPen(QColor(0, 120, 0), 2));
        p.drawRoundedRect(3, 6, 14, 9, 4, 4);
    } else if (key == "Maker") {
        p.setBrush(QColor(120, 120, 200));
        p.drawEllipse(7, 3, 6, 6);
        p.drawRoundedRect(4, 11, 12, 7, 3, 3);
    } else {
        // An unlisted key shows its first two characters, "Zoom" as "Zo"; an empty key leaves the
        // face blank.
        text(QString::fromStdString(key.substr(0, 2)));
    }
    return QIcon(pm);
}

}  // namespace

QIcon ToolImage(const std::string& key) {
    QStyle* style = QApplication::style();
    static const std::map<std::string, QStyle::StandardPixmap> standard = {
        {"New", QStyle::SP_FileIcon}, {"Open", QStyle::SP_DialogOpenButton},
        {"Save", QStyle::SP_DialogSaveButton}, {"Help", QStyle::SP_DialogHelpButton},
        {"Exit", QStyle::SP_DialogCloseButton},
    };
    // Without a style these keys reach Drawn, which has no branch for them, so "Save" would appear
    // as "Sa".
    if (style) {
        auto it = standard.find(key);
        if (it != standard.end()) return style->standardIcon(it->second);
    }
    return Drawn(key);
}
