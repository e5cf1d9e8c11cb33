#pragma once
// Piles and the whole table drawn from the card primitives: the table with its deal animation,
// the stock group with its thickness, single piles and pile tops, erases and corner repairs.

#include "platform/surface.h"

#include <string>

// Where the cards of an animated deal fly from.
enum DealOrigin {
    doNone = 0,
    doStock = 1,
    doReserve1 = 2,
    doSecondWaste = 3,
    doFoundation1 = 4,
    doWaste = 5,
    doTableau1 = 6,
};

// Stack depth of a stock-group pile of n cards: 1 pixel per 7 cards, at most 15.
int fnStackDepth(int cards);

// The top card of a stock-group pile (0 stock, 1 waste, 2 second waste) as the table's drawing
// shows it at the pile's place: the face or the back in stack mode, its corners taking the
// background when it is the pile's only card. A card that lands there by a drop or a flight
// keeps the corners of what lay beneath; this gives it those of the pile.
void drawSpecialPileTop(platform::Bitmap& canvas, int specialPile);

// The marker of an emptied stock-group pile (0 stock, 1 waste, 2 second waste) at its base
// position: its stack edge goes back to depth 0 first, so the thickness and the top card of
// the cards it held are wiped.
void drawEmptySpecialPile(platform::Bitmap& canvas, int specialPile);

void fnDrawTable(platform::Bitmap& canvas, bool deal);
void fnDrawSpecialAndFoundations(platform::Bitmap& canvas, bool animate, int originX, int originY,
                                 int originKind);
void fnDrawPileCard(const std::string& prefix, const std::string& pile, int pileIndex, int k,
                    int originX, int originY, int pileX, int pileY, bool animate,
                    platform::Bitmap& canvas, bool originRepair);
void fnDrawStackEdge(platform::Bitmap& canvas, int specialPile, int pileLength, bool force,
                     bool alsoTableBuffer);
void fnDrawPileTop(const std::string& name, int pileIndex, platform::Bitmap& canvas);
void fnRedrawPile(const std::string& name, int originX, int originY, bool animate,
                  platform::Bitmap& canvas);
void fnErasePileRemainder(const std::string& newPile, const std::string& oldPile, int pileX,
                          const std::string& name, platform::Bitmap& canvas);
void fnBlitTableToWindow();

// The tableau piles whose cards reach into reserve r (from 0), drawn again into the table buffer
// after the reserve, as the table draws the tableau over the reserves; with repaint the window
// shows them.
void redrawTableauOverReserve(int r, bool repaint);

// A tableau card just taken out of a selection and inverted back: its top corners showed the
// background, as a selected card's do. A downward pile is drawn again, and a row layout (a
// pyramid, whose cards lie over those of the row above) the whole tableau in the table's order,
// so that they show what lies beneath them as the table's drawing gives it, with the cards
// still selected inverted; the card's rectangle then goes to the window.
void redrawUnmarkedTableauCard(int card, int left, int top, int right, int bottom);

void fnRestoreCornersOnWindow(int left, int top, int right, int bottom);
void fnRestoreTableauCorners(int pileIndex);
void fnRestorePeekedCard();
