#pragma once
// The current deal of the engine's piles for the players, and the player of the loaded game.

#include "tools/game_ratings/players.h"

namespace ratings {

// The tableau, stock and second waste as the engine dealt them.
Deal dealOfTable();

// The player of the game that the loaded rule values describe; with search, Golf's and
// Pyramid's full-knowledge searches run too.
Outcome playLoadedGame(const Deal& deal, bool search);

} // namespace ratings
