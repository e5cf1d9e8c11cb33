#pragma once
// The won test by game kind and the score, which the move executor asks after each move.

#include <cstdint>

// Whether the current position wins the game, by the game kind GameRules[44].
bool fnIsGameWon();
// Recomputes the score from the table by the game kind, shows it in the score label and stores
// it in the setting Score; game kind 9 keeps no score.
void fnCalcScore();
// Adds 5 points per unit to the stored score under standard scoring and shows it.
void fnAddScore(std::int8_t units);
