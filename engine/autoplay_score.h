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

// Autoplay: while the Autoplay item is ticked and enabled and a game is in progress, moves every
// card that a foundation takes there, in cycles (the reserves until nothing moves, the waste's
// top card once, then the tableau; with reserves in the game the tableau pass stops after its
// first card), until a cycle moves nothing. finish asks first. True when some cycle moved a card.
bool fnAutoPlay(bool finish);
// One pass over the reserves, the waste's top card, one pass over the tableau; each True when a
// card moved. idle becomes False when one did; stopped becomes True once the game has ended.
bool fnAutoPlayReserves(bool& idle, bool& stopped, bool stopAfterFirst);
bool fnAutoPlayWaste(bool& idle, bool& stopped);
bool fnAutoPlayTableau(bool& idle, bool& stopped, bool stopAfterFirst);

// The question that the finish command asks before it plays.
inline constexpr const char* kFinishQuestion = "Play all the cards that can go to the foundations?";
