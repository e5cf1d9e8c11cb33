#pragma once
// The move executor: every change of the piles during play goes through fnPlaceCard. It takes
// the undo snapshot before the change, has the table view draw, animate and repaint the cards,
// plays the move's sound and keeps the won flag, the score and the move count.

#include "engine/text_utils.h"

#include <string>

// Carries out the move or command that target names: a pile ("Dest"n, "Dest_Autoplay"n,
// "Fila"n, "Appogg"d, "Waste", "Stock02") for card, or a stock or deal command (card ignored).
// True when it did something. Callers that drag or fly a card set up the drag image first; a
// drag image one card high moves one card, a taller one the run from card up.
bool fnPlaceCard(int card, const std::string& target);

// The working state of one executor call, shared with its command branches.
struct PlaceCardState {
    bool moved = false;
    // A tableau card was uncovered: the epilogue may turn the new top cards face up.
    bool exposed = false;
    // At entry the stock was empty and the waste held one card at most.
    bool entryOutline = false;
    // The lowest top y where a dealt card landed.
    int landingY = 0;
    StringList cards;
};

// Helpers of the executor and its command branches.
void takeUndoStep();
// The won flag from the won test of the game kind.
void updateWonFlag();
// The card rectangle at (x, y) grown by 15 pixels on every side, repainted on the window.
void repaintWidened(int x, int y);
// The corners of the card rectangle at (x, y) take the background again.
void repairCorners(int x, int y);
int specialPileX(int pile);
int specialPileY(int pile);
// Special pile 0 the stock, 1 the waste, 2 the second waste; an empty line when it is missing.
std::string& specialPileLine(int pile);
