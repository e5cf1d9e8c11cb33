#pragma once
// Around a drag: the release of a mouse button on the table, which drops the dragged cards or
// sends them back and then runs the automatic follow-ups; the lift, which redraws the table
// buffer as if a card, or the run from it, were already off its pile while the pile lists stay
// as they are; and the return of a drag that ends without a move.

#include <string>

// The release of any mouse button on the table: finishes a pending press of the empty stock,
// drops the dragged cards or glides them back, covers a peeked card again, then fills tableau
// gaps and, while autoplay is on, plays to the foundations until nothing moves.
void fnTableMouseUp();

// Redraws the source pile in the table buffer without the card (single) or without the run from
// the card up; the pile lists are unchanged afterwards.
void fnLiftCards(int card, bool single);
// Copies the four pile lists to BackupPiles, and back.
void fnBackupPiles();
void fnRestorePiles();
// Takes the card or run out of the pile lists and redraws what changed in the table buffer; the
// lists stay changed.
void fnLiftAndRedrawSource(int card, bool single);

// Sends the dragged card or run back to the pile that holds it.
void fnReturnDraggedCard(int card);
// When pile (the text of the pile named name, index from 0) holds the card: glides the drag
// image back to the card's place there, draws it there and returns true. (x, y) is the place of
// the pile's top card.
bool fnAnimateCardsToPile(int card, const std::string& pile, const std::string& name, int pileIndex,
                          int y, int x);
