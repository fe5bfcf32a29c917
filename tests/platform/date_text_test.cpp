#include <QLocale>
#include <gtest/gtest.h>

#include "platform/date_text.h"

namespace {

// The long date of the Japanese locale, whatever the machine's own.
class DateTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    }
    void TearDown() override { QLocale::setDefault(saved_); }
    QLocale saved_;
};

TEST_F(DateTextTest, ASerialShowsTheLongDateAndTheTime) {
    struct Case { double serial; const char* text; };
    const Case cases[] = {
        {0, ""},
        {46382.75, "2026年12月26日土曜日 18:00:00"},
        {35980 + (9 * 3600 + 5 * 60 + 7) / 86400.0, "1998年7月4日土曜日 09:05:07"},
        // Half a second before midnight rounds into the next day.
        {35980 + 86399.6 / 86400.0, "1998年7月5日日曜日 00:00:00"},
        // Before the epoch the whole days count back and the time still runs forward.
        {-1.25, "1899年12月29日金曜日 06:00:00"},
        {1e300, ""},
        {-1e300, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LongDateTimeText(c.serial), c.text) << c.serial;
}

}  // namespace
