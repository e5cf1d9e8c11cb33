#pragma once
// The pair-removal games: a click selects a card, and a selection whose ranks reach the game's
// total leaves the table at once. The selection is foundation line 0, the selected cards' codes
// in click order. Kind 4 plays on a pyramid: tableau line r is row r with r + 1 groups, and an
// empty slot "000" keeps the place of a card that has gone.

// Whether a pyramid card is uncovered: both groups below it in the next row are empty slots, or
// every row below it holds only empty slots. A group past the end of a shorter next row counts
// as occupied.
bool fnIsPyramidCardFree(int card);

// A click on a card of a pair-removal game (rectangle: the card's on the table): selects it or,
// when it is selected, deselects it. A third card beeps and changes nothing. A selection whose
// ranks add up to 14 (kind 3) or 13 (kind 4) leaves the table at once, and a removal that wins
// ends the game. In game kind 33 a press changes nothing.
void fnSelectPairCard(int card, int left, int top, int right, int bottom);
