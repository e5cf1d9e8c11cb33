#pragma once
// The rule values of the current game, indexed by parameter number.

#include <array>
#include <cstdint>

inline constexpr int kGameRuleCount = 370;
extern std::array<std::int16_t, kGameRuleCount> GameRules;

// Pile counts of the current game, clamped to what the pile lists hold.
int tableauCount();    // GameRules[281], 0..28
int reserveCount();    // GameRules[282], 0..8
int foundationCount(); // GameRules[280], 0..16

// Loads the rule values of the given game from the game data file into GameRules.
bool fnLoadGameRules(int gameNumber);
