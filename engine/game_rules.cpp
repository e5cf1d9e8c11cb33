#include "engine/game_rules.h"

#include <algorithm>

std::array<std::int16_t, kGameRuleCount> GameRules{};

int tableauCount() {
    return std::clamp<int>(GameRules[281], 0, 28);
}
int reserveCount() {
    return std::clamp<int>(GameRules[282], 0, 8);
}
int foundationCount() {
    return std::clamp<int>(GameRules[280], 0, 16);
}
