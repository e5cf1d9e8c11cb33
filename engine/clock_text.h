#pragma once
// The play-time clock's text.

#include "engine/shared_state.h"

#include <string>

// The time of day of a point in time, as a fraction of a day.
TDateTime timeOfDay(TDateTime moment);

// The time from start to now, both times of day, as "h:nn:ss" with the given separator. When
// now is earlier than start, midnight has passed: the day is closed at 23:59:59, so the text
// is one second short of the true time.
std::string fnClockText(TDateTime start, TDateTime now, char separator);
// "0:00:00" with the given separator.
std::string zeroClockText(char separator);
