/*
 * Gives the program its clock, its blocking wait and its event processing, each replaceable by a
 * hook. Both sleepMs and processEvents first show what was drawn and only then ask for the hook,
 * so a hook replaces the wait or the events but not the showing. The hooks are held in
 * function-local statics, made on first use and not guarded by a lock.
 */
#include "platform/ticks.h"

#include "platform/canvas_widget.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>
#include <utility>

namespace platform {

namespace {

std::function<std::uint32_t()>& tickSource() {
    static std::function<std::uint32_t()> source;
    return source;
}

std::function<void(int)>& sleepHook() {
    static std::function<void(int)> hook;
    return hook;
}

std::function<void()>& processEventsHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

// The value is only good for differences: from 4294967290 to 5 the unsigned subtraction gives 11.
std::uint32_t tickCount() {
    if (tickSource())
        return tickSource()();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // Keep the low 32 bits only: callers take unsigned differences, so a wrap is harmless.
    return static_cast<std::uint32_t>(ms);
}

void sleepMs(int ms) {
    // What was drawn shows before the wait.
    showAllDrawnAreas();
    // The hook gets ms as given, zero and negative values included; the real sleep skips those.
    if (sleepHook()) {
        sleepHook()(ms);
        return;
    }
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void processEvents() {
    showAllDrawnAreas();
    if (processEventsHook()) {
        processEventsHook()();
        return;
    }
    // Without an application object there are no events to process.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void setTickSource(std::function<std::uint32_t()> source) {
    tickSource() = std::move(source);
}
void setSleepHook(std::function<void(int)> hook) {
    sleepHook() = std::move(hook);
}
void setProcessEventsHook(std::function<void()> hook) {
    processEventsHook() = std::move(hook);
}

} // namespace platform
