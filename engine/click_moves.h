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

// A click on card, which lies on the pile named name within the given rectangle: when the card
// may move, the automatic search takes it (or its run, with allowRun) to the kinds of pile that
// the click's switches allow. A double click also swallows the next press. True when a move was
// made. isSingle is the press handler's and not looked at.
bool fnClickMoveCard(bool isDouble, bool isRight, bool isSingle, bool allowRun,
                     const std::string& name, int card, int left, int top, int right, int bottom);
// A right click on a card, when a right-click switch is on.
void fnRightClickMove(const std::string& name, int card, int left, int top, int right, int bottom);
// A double click at the last press position, when a double-click switch is on.
void fnDoubleClickMove(bool isDouble, bool allowRun);
// Fills the empty tableau piles by the gap-fill mode GameRules[22]; True when some tableau pile
// was empty. Nothing happens while no game is in progress.
bool fnFillTableauGaps();
// Moves card onto empty tableau pile tableauIndex as an automatic follow-up move that takes no
// undo step of its own, flying it from (fromX, fromY); source 0 the stock, 1 the waste, -1 a
// reserve.
void fnDealToEmptyTableau(int tableauIndex, int fromX, int fromY, int card, int source);
