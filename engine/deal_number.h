#pragma once
// The 13-digit deal number and the deck order it stands for: the same number always gives the
// same deck, so a deal is told by its number alone.

#include "engine/text_utils.h"

#include <string>

// Draws a new deal number and stores it in the setting DealNumber.
void fnNewDealNumber();
// Clears deck and fills it with the deck order of the current DealNumber for GameRules[284]
// cards, one three-digit card code per line. Any deck size other than 1..52 or 104 shows a
// box and leaves the deck empty.
void fnGameNumberCardsArray(StringList& deck);
// A free slot ("000") of deck: upward from from to the end when up, else downward to 0; when
// that finds none, the first free slot from 0 upward; -1 when there is none.
int fnFindFreeSlot(const StringList& deck, int from, bool up);
