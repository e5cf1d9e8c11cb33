/*
 * Holds the running game's small tables and guards access to them by index, so a bad index cannot
 * reach other memory. It also supplies the clock value in days and fills the jitter patterns with
 * small random steps whose running sum stays between -2 and 2.
 */
#include "engine/shared_state.h"

#include "platform/random.h"

#include <chrono>
#include <ctime>

// The tables start zeroed, so an entry not yet set reads the same as an index out of range.
std::array<std::uint8_t, kGameFlagCount> GameFlags{};
std::array<TDateTime, 3> GameTimes{};
std::array<std::int32_t, 4> GameCounters{};
std::array<std::array<std::int16_t, kJitterEntries>, kJitterPatterns> PileJitter{};

namespace {

// Out-of-range indexes read 0 and write nothing rather than touching other memory.
template <typename Array> bool inRange(const Array& a, int i) {
    return i >= 0 && i < static_cast<int>(a.size());
}

} // namespace

TDateTime fnNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset from UTC is added so that the day fraction follows local time. At 06:00 local on
    // 1970-01-01 this gives 21600 seconds, hence 25569.25.
    double seconds = duration<double>(now.time_since_epoch()).count() + local.tm_gmtoff;
    return seconds / 86400.0 + 25569.0; // 1970-01-01 is day 25569
}

void fnSetGameFlag(int i, std::uint8_t v) {
    if (inRange(GameFlags, i))
        GameFlags[static_cast<size_t>(i)] = v;
}

std::uint8_t fnGetGameFlag(int i) {
    return inRange(GameFlags, i) ? GameFlags[static_cast<size_t>(i)] : 0;
}

void fnSetGameTime(int i, TDateTime t) {
    if (inRange(GameTimes, i))
        GameTimes[static_cast<size_t>(i)] = t;
}

TDateTime fnGetGameTime(int i) {
    return inRange(GameTimes, i) ? GameTimes[static_cast<size_t>(i)] : 0;
}

void fnSetCounter(int i, std::int32_t v) {
    if (inRange(GameCounters, i))
        GameCounters[static_cast<size_t>(i)] = v;
}

std::int32_t fnGetCounter(int i) {
    return inRange(GameCounters, i) ? GameCounters[static_cast<size_t>(i)] : 0;
}

void fnSetPileJitter(int pattern, int index, std::int16_t v) {
    if (pattern < 1 || pattern > kJitterPatterns || index < 0 || index >= kJitterEntries)
        return;
    // Patterns count from 1 but indexes from 0, so pattern 1 is stored in row 0.
    PileJitter[static_cast<size_t>(pattern - 1)][static_cast<size_t>(index)] = v;
}

std::int16_t fnGetPileJitter(int pattern, int index, std::int16_t defaultValue) {
    if (pattern < 1 || pattern > kJitterPatterns || index < 0 || index >= kJitterEntries)
        return defaultValue;
    return PileJitter[static_cast<size_t>(pattern - 1)][static_cast<size_t>(index)];
}

void fnShufflePileJitter(int pattern) {
    fnSetPileJitter(pattern, 0, 0);
    int sum = 0;
    // This draw is not stored; it only decides which steps are allowed first.
    int prev = platform::randomInt(4);
    for (int i = 1; i <= 12; ++i) {
        int c = platform::randomInt(4);
        // A 3 stands for the step -1. It cannot be drawn twice running, and 1 or 2 survives only
        // directly after a 3; otherwise the step becomes 0.
        if (prev == 3 && c == 3)
            c = 0;
        else if (prev <= 2 && (c == 1 || c == 2))
            c = 0;
        prev = c;
        int d = c == 3 ? -1 : c;
        sum += d;
        // With the sum at 1, a step of 2 would give 3, so the step becomes 0 and the sum stays 1.
        // At the other end, -2 with a step of -1 becomes a step of 1 and a sum of -1.
        if (sum > 2) {
            d -= 2;
            sum -= 2;
        } else if (sum < -2) {
            d += 2;
            sum += 2;
        }
        fnSetPileJitter(pattern, i, static_cast<std::int16_t>(d));
    }
}

void fnShuffleAllPileJitter() {
    for (int pattern = 1; pattern <= kJitterPatterns; ++pattern)
        fnShufflePileJitter(pattern);
}
