/*
 * Checks how the time between two clock readings becomes hour, minute and second text with a
 * chosen separator, and that the date part is stripped before readings are compared.
 */
#include "engine/clock_text.h"

#include <gtest/gtest.h>

namespace {

TDateTime at(int hours, int minutes, int seconds) {
    // The divisor is a double, so whole seconds become a fraction of a day: 9:00:00 gives 32400 /
    // 86400 = 0.375.
    return (hours * 3600 + minutes * 60 + seconds) / 86400.0;
}

TEST(ClockText, ElapsedTimeAndTheDayClosedAtMidnight) {
    struct Case {
        TDateTime start;
        TDateTime now;
        const char* text;
    };
    const Case cases[] = {
        {at(10, 0, 0), at(11, 5, 30), "1:05:30"},
        {at(10, 0, 0), at(10, 0, 0), "0:00:00"},
        // After midnight the day ends at 23:59:59, one second short.
        {at(23, 59, 50), at(0, 0, 0), "0:00:09"},
        {at(23, 59, 50), at(0, 0, 5), "0:00:14"},
        {at(0, 0, 0), at(23, 59, 59), "23:59:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnClockText(c.start, c.now, ':'), c.text) << c.text;
    EXPECT_EQ(fnClockText(at(8, 0, 0), at(8, 1, 2), '.'), "0.01.02");
    EXPECT_EQ(zeroClockText('.'), "0.00.00");
}

TEST(ClockText, TimeOfDayDropsTheDate) {
    EXPECT_NEAR(timeOfDay(45000.25), 0.25, 1e-9);
    EXPECT_EQ(fnClockText(timeOfDay(45000.0 + at(9, 0, 0)), timeOfDay(45000.0 + at(9, 0, 1)), ':'),
              "0:00:01");
}

} // namespace
