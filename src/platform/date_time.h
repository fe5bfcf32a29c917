#pragma once
// The clock and the system's named date and time texts. Tests fix the clock, so that files and
// pages that hold the time can be compared whole.
#include <string>

// The present date and time as a day serial (days since 1899-12-30, the time as the fraction):
// the clock fixed by SetClockForTests, else the local time.
double ClockNow();
// Fixes the clock at a day serial; 0 returns to the local time.
void SetClockForTests(double serial);

// "Long Date" and "Long Time" of a day serial in the default locale, the time without a zone
// (in a Japanese locale "2026年12月26日土曜日" and "15時22分13秒").
std::string LongDateText(double serial);
std::string LongTimeText(double serial);
// The system's text for a date and time: the short date and the long time of the default
// locale, a blank between ("2026/12/26 15時22分13秒" in a Japanese locale).
std::string DateTimeText(double serial);
