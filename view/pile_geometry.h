#pragma once
// Card positions in the piles and the reverse: the pile and card under a point of the table.
// Every y returned is on screen (the scroll offset subtracted); x values never scroll.

#include "engine/main_game.h"

#include <string>

// Fan styles of GameRules[3] (tableau), [4] (foundations) and [5] (reserves).
enum TFanStyle : int {
    fsDown = 1,        // fanned downwards by face
    fsRight = 2,       // fanned to the right by face
    fsStacked = 3,     // every card on the pile's spot; a press takes the top card
    fsRow = 4,         // a row of whole cards, RowGap apart (pyramids and grids)
    fsReserveDown = 5, // fanned downwards by ReserveStep
    fsTightRight = 6,  // fanned to the right by the narrow style-six steps
    fsShifted = 7,     // every card one face-up step below the pile's spot
    fsGrid = 8,
    fsSpot = 9,
};

// Pile names: "Fila"n, "Dest"n, "Appogg"n (n from 1); "Mazzo", "Mazzo_Vis" and "Mazzo_Waste"
// answer with their pile's place; any other name with 0.

// y of the card of the named pile with `above` cards above it; with ownStep, the y just
// below that card's fan step (where the next card goes).
int fnGetCardTop(const std::string& name, int pileIndex, int above, bool ownStep);
// x of that card; the pile index chooses the untidy-pile offsets of tableau piles.
int fnGetCardLeft(const std::string& name, int pileIndex, int above, bool ownStep);
// y just below the last card of a tableau, foundation or reserve pile.
int fnGetPileBottom(const std::string& name);
bool fnIsCardFaceDown(int card);
// TableauY[i] less the scroll offset; an index outside the table reads as absent.
int fnGetTableauY(int i);

// The card of one tableau ("Fila") or reserve ("Appogg") pile under the point, 0 for none,
// with its left and top. top is 0 after a miss; left keeps its value then.
int fnGetCardAt(const std::string& group, const std::string& pile, int pileIndex, int x, int y,
                int& left, int& top);
// The pile under the point ("" for none) with its card and hit rectangle. A point inside a
// tableau or reserve pile's band but on none of its cards sets the card to 0; a point outside
// every band leaves the card as it was. A miss clears the rectangle.
std::string fnGetPileAt(int x, int y, int& card, int& left, int& top, int& right, int& bottom,
                        std::string& name);
// Where the card lies: any card of a stock-group pile or of a row (style 4), otherwise only
// a pile's top card. False and a zero rectangle when it is not found.
bool fnGetCardRect(int card, int& left, int& top, int& right, int& bottom);
