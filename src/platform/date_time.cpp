/*
 * Turns day serials into locale text and supplies the current time. The three text functions share
 * FromSerial, and both that show a time share LongTimeFormat.
 */
#include "platform/date_time.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "platform/numbers.h"

namespace {

double g_fixed = 0;

QDateTime FromSerial(double serial) {
    const QDate epoch(1899, 12, 30);
    // Rounding down keeps the fraction running forward before the epoch too: -1.25 is day -2 plus
    // 0.75, so 18:00 on 1899-12-28.
    const double days = std::floor(serial);
    long long seconds = std::llround((serial - days) * 86400.0);
    QDate date = epoch.addDays(static_cast<qint64>(days));
    // Rounding can reach a full day: 0.999999 gives 86400 seconds. QTime would wrap to midnight on
    // the same date, so the day is carried here.
    if (seconds >= 86400) {
        seconds -= 86400;
        date = date.addDays(1);
    }
    return QDateTime(date, QTime(0, 0).addSecs(static_cast<int>(seconds)));
}

std::string Std(const QString& text) { return text.toStdString(); }

// The locale's long time format without its time zone ("t" outside quotes): the system's Long
// Time names no zone.
QString LongTimeFormat() {
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        out += c;
    }
    // Removing the zone can leave a blank at the end.
    return out.trimmed();
}

}  // namespace

// A fixed time of 0 means the real clock.
double ClockNow() { return g_fixed != 0 ? g_fixed : DateSerialNow(); }

void SetClockForTests(double serial) { g_fixed = serial; }

std::string LongDateText(double serial) {
    return Std(QLocale().toString(FromSerial(serial).date(), QLocale::LongFormat));
}

std::string LongTimeText(double serial) {
    return Std(QLocale().toString(FromSerial(serial).time(), LongTimeFormat()));
}

std::string DateTimeText(double serial) {
    const QDateTime t = FromSerial(serial);
    return Std(QLocale().toString(t.date(), QLocale::ShortFormat) + " " +
               QLocale().toString(t.time(), LongTimeFormat()));
}
