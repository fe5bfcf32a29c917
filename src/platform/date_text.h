#pragma once
// A day serial (days since 1899-12-30, the fraction the time of day) as the system writes a
// date and time for a person: its long date form in the current locale, a blank, hh:mm:ss.
#include <string>

// Empty for 0 (no date) and for a serial outside the years 100 to 9999.
std::string LongDateTimeText(double serial);
