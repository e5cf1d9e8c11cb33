#pragma once
// The pair-removal games: a click selects a card, and a selection whose ranks reach the game's
// total leaves the table at once. The selection is foundation line 0, the selected cards' codes
// in click order. Kind 4 plays on a pyramid: tableau line r is row r with r + 1 groups, and an
// empty slot "000" keeps the place of a card that has gone.

// Whether a pyramid card is uncovered: both groups below it in the next row are empty slots
// (or lie past that row's end), or every row below it is empty.
bool fnIsPyramidCardFree(int card);
