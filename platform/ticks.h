#pragma once
// Tick counts and waits.

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds from a monotonic clock, wrapping at 32 bits like the system tick counter.
std::uint32_t tickCount();

// Sleeps the thread for a short while without processing any event. Both show what was drawn
// on the window first.
void sleepMs(int ms);

// Lets the application process its pending events (input, paints, timers).
void processEvents();

// Test seams: replace the clock, the sleep or the event processing; an empty function restores
// the real one.
void setTickSource(std::function<std::uint32_t()> source);
void setSleepHook(std::function<void(int)> hook);
void setProcessEventsHook(std::function<void()> hook);

} // namespace platform
