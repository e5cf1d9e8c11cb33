#pragma once
// Where a moving card or run may go: the drop rule of each pile kind, the ranking of the piles
// that a dragged image touches, the drop handling that tries the best of them, and the
// automatic search that the click moves and autoplay use.
//
// A single card is moving when DragHeight equals CardHeight; otherwise a run is. During a drag
// the moving cards still lie in their pile, which TMainGame.DragRunTop marks.

#include "engine/text_utils.h"

#include <array>
#include <cstdint>
#include <string>

using int16 = std::int16_t;

// May the moving card go onto the pile named "Dest"n, "Fila"n or "Appogg"n? Any other name:
// False.
bool fnCanDrop(int card, const std::string& name);
// The foundation rule for line index of list, the tableau rule for line index of list.
bool fnCanDropOnFoundation(const StringList& list, int index, int card);
bool fnCanDropOnTableau(const StringList& list, int index, int card);
// Every adjacent pair of the run from card upward obeys tableau pile tableauIndex's rule
// (GameRules[2] 1 or 10); True for any other GameRules[2].
bool fnIsRunValid(int card, int tableauIndex);
// The run from card may move as a whole under GameRules[11]; its top card (0 for no run) goes
// to TMainGame.DragRunTop whatever the answer.
bool fnCanMoveRun(int card, bool ontoEmpty);

// A pile that a drop may go to: kind is a TPileKind (2 waste, 4 tableau, 5 foundation,
// 6 reserve) or -1 for none; index counts within the kind's list from 0.
struct DropCandidate {
    int16 kind = -1;
    int16 index = -1;
};
using DropCandidates = std::array<DropCandidate, 4>;

// The height step at which the drop tests sample a tall drag image against a pile of the given
// height: 50 pixels, but never more than the pile is high, so that no pile is missed.
int dropSampleStep(int pileHeight);

// Up to four piles touched by the rectangle, the largest overlap first (on equal overlap the
// higher kind, then the higher index); the rest are kind -1. True when one was found.
bool fnFindDropTargets(int16 left, int16 top, int16 right, int16 bottom,
                       DropCandidates& candidates);

// The drop handling: kind -1 ranks the piles that the rectangle touches and tries the best four
// in turn; any other kind tries that one pile. redraw lifts the card off its pile and builds the
// drag image first, animate flies it there; automatic marks a foundation move as autoplay's.
// True when a move was made.
bool fnDropCard(int card, int left, int top, int right, int bottom, bool redraw, bool animate,
                bool automatic, int16 kind, int16 index);
// One candidate: the touch test, the drop rule, the optional lift and flight, the move.
bool fnTryDropOnPile(int card, int left, int top, int right, int bottom, bool redraw, bool animate,
                     bool automatic, int16 kind, int16 index);
// The automatic search of the click moves and autoplay: the card (or with single False the run
// from this tableau card) is offered to the foundations, then to the tableau piles that hold
// cards, the empty ones, the reserves and the waste, each as if dropped there. The rectangle is
// the card's own, its bottom taken from the height of what moves; a card below 1 or face down
// moves nothing. True when a move was made.
bool fnFindAndMoveCard(int card, int left, int top, int right, int bottom, bool toFoundations,
                       bool toReserves, bool toTableaus, bool automatic, bool single);
