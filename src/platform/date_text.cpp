#include "platform/date_text.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

std::string LongDateTimeText(double serial) {
    // -657434 is 100-01-01, 2958465 is 9999-12-31.
    if (serial == 0 || !std::isfinite(serial) || serial < -657434 || serial >= 2958466) return {};
    // Before the epoch the whole days count back and the fraction still runs forward.
    double days = std::trunc(serial);
    long long seconds = std::llround(std::fabs(serial - days) * 86400);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
    const QLocale locale;
    return (locale.toString(date, QLocale::LongFormat) + " " + time.toString("hh:mm:ss")).toStdString();
}
