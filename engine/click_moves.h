#pragma once
// The small automatic actions around moves: the first-move rule, the one fill after the first
// move, and turning face-down tableau cards face up.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Pile kinds of up to four drop candidates; -1 for none, 5 a foundation.
using DropKinds = std::array<std::int16_t, 4>;

// The first-move rule of GameRules[38]: before the first move of a deal a card may only go from
// a tableau pile to a foundation. A target name, when given, must name a foundation; the
// candidate kinds that are not foundations become -1.
bool fnCheckFirstMove(int card, const std::optional<std::string>& target, DropKinds& kinds);
// Once per deal, when GameRules[39] asks for it: fills the empty tableau piles from the stock.
void fnFillAfterFirstMove();
// Turns up the face-down top cards of the tableau when the player and the game allow it.
bool fnAutoFaceUp();
// Turns the top card of tableau pile tableauIndex face up, with an undo step, a short lift and
// its sound; (left, top) is the card's place.
void fnTurnCardFaceUp(int card, int left, int top, int tableauIndex);
