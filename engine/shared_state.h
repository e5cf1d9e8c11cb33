#pragma once
// Small shared tables of the running game: flags, clock times, counters and the pile jitter.

#include <array>
#include <cstdint>

// Flag numbers in use.
enum GameFlag {
    kFlagGameInProgress = 2,
    kFlagClockRunning = 3,
    kFlagFirstActivation = 4,
    kFlagSwallowPress = 5,
    kFlagWinAnimation = 6,
    kFlagGameWon = 8,
    kFlagStopAutoplay = 9,
};

// A point in time as days since 1899-12-30 with the time of day as the fraction.
using TDateTime = double;
TDateTime fnNow();

inline constexpr int kGameFlagCount = 16;
inline constexpr int kJitterPatterns = 7;
inline constexpr int kJitterEntries = 14;

extern std::array<std::uint8_t, kGameFlagCount> GameFlags;
extern std::array<TDateTime, 3> GameTimes;
extern std::array<std::int32_t, 4> GameCounters;
// Patterns 1..7 live at rows 0..6.
extern std::array<std::array<std::int16_t, kJitterEntries>, kJitterPatterns> PileJitter;

void fnSetGameFlag(int i, std::uint8_t v);
std::uint8_t fnGetGameFlag(int i);
void fnSetGameTime(int i, TDateTime t);
TDateTime fnGetGameTime(int i);
void fnSetCounter(int i, std::int32_t v);
std::int32_t fnGetCounter(int i);
void fnSetPileJitter(int pattern, int index, std::int16_t v);
std::int16_t fnGetPileJitter(int pattern, int index, std::int16_t defaultValue);
void fnShufflePileJitter(int pattern);
void fnShuffleAllPileJitter();
