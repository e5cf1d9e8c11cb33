#pragma once
// The tree icon names of the game categories, shared by the program and the generator that
// draws the icons into the resource library.

#include <array>

// Categories 2 to 18 in order.
inline constexpr std::array<const char*, 17> kCategoryIconNames = {
    "TREE5_CANFIELD_TYPE",    "TREE5_FORTYTHIEVES_TYPE",
    "TREE5_FREECELL_TYPE",    "TREE5_KLONDIKE_TYPE",
    "TREE5_PAIRING_TYPE",     "TREE5_SIMPLEGAMES_TYPE",
    "TREE5_SPIDER_TYPE",      "TREE5_1DECK_TYPE",
    "TREE5_2DECK_TYPE",       "TREE5_FAN_TYPE",
    "TREE5_BAKERSDOZEN_TYPE", "TREE5_ROW_TYPE",
    "TREE5_PUZZLE_TYPE",      "TREE5_ADDITION_TYPE",
    "TREE5_MEMORY_TYPE",      "TREE5_BELEAGUEREDCASTLE_TYPE",
    "TREE5_QUEENOFITALY_TYPE"};
inline constexpr int kFirstIconCategory = 2;
inline constexpr int kCustomizedGamesCategory = 800;
inline constexpr const char* kCustomizedGamesIconName = "TREE5_CUSTOMIZED_GAMES";
