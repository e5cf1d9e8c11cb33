/*
 * Turns moments, held as fractions of a day, into clock text by way of whole milliseconds.
 */
#include "engine/clock_text.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kMsPerDay = 86400000.0;

TDateTime clockTime(int hours, int minutes, int seconds) {
    return (hours * 3600 + minutes * 60 + seconds) / 86400.0;
}

} // namespace

TDateTime timeOfDay(TDateTime moment) {
    return moment - std::floor(moment);
}

std::string fnClockText(TDateTime start, TDateTime now, char separator) {
    // From 23:59:50 to 0:00:05 the two parts are 9 s and 5 s, so 14 s is shown.
    const TDateTime elapsed =
        now >= start ? now - start : (clockTime(23, 59, 59) - start) + (now - clockTime(0, 0, 0));
    // Whole milliseconds first, as the time is decoded, so that 0.9999 s does not show as 0.
    const long long ms = std::llround(std::fabs(elapsed) * kMsPerDay);
    const long long seconds = ms / 1000;
    char text[32];
    // The hours wrap at 24, and only minutes and seconds are padded: 3725 s gives 1:02:05.
    std::snprintf(text, sizeof text, "%lld%c%02lld%c%02lld", seconds / 3600 % 24, separator,
                  seconds / 60 % 60, separator, seconds % 60);
    return text;
}

std::string zeroClockText(char separator) {
    return std::string("0") + separator + "00" + separator + "00";
}
