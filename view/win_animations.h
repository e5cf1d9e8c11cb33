#pragma once
// The animations that cover the table after a won game: card faces fly until the time is over or
// a click or key clears the running flag (GameFlags 6). They draw straight on the window and into
// the table buffer and save nothing; the caller repaints the table afterwards.

#include <cstdint>
#include <span>
#include <string>

// Runs the named animation for seconds (clamped to 0..3600); with an empty name, the name and the
// time come from the settings file. "(Random)" picks one of the six; any other name draws nothing.
void fnPlayWinningAnimation(const std::string& name, int seconds);

// Each runs below the toolbar bottom top until duration milliseconds have passed since the tick
// count start, or until the running flag is cleared.
void fnAnimateFestoons(int top, std::uint32_t start, std::uint32_t duration);
void fnAnimateLines(int top, std::uint32_t start, std::uint32_t duration);
void fnAnimateCircles(int top, std::uint32_t start, std::uint32_t duration);

// Fills xs and ys (up to highestIndex, and no further than they reach) with every fourth point of
// the outline of a circle of the given radius, clockwise from its top, relative to the top-left
// corner of its bounding square. Entries past the last point are left as they are.
void fnTraceCirclePoints(int radius, int highestIndex, std::span<std::int16_t> xs,
                         std::span<std::int16_t> ys);
