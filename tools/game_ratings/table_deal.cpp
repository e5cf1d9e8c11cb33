/*
 * Turns the engine's pile strings into lists of card codes and hands such a deal to the player or
 * solver that the loaded rule values select.
 */
#include "tools/game_ratings/table_deal.h"

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"

#include <string>

namespace ratings {

namespace {

Pile cardsOf(const std::string& pile) {
    // Positions count from 1, three characters a card: a string of seven gives cards at 1 and 4,
    // and the leftover character is dropped.
    Pile cards;
    for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3)
        cards.push_back(groupAt(pile, pos));
    return cards;
}

} // namespace

Deal dealOfTable() {
    Deal deal;
    for (int i = 0; i < tableauCount(); ++i)
        deal.tableau.push_back(cardsOf(TableauPiles[static_cast<size_t>(i)]));
    deal.stock = cardsOf(SpecialPiles[0]);
    deal.waste2 = cardsOf(SpecialPiles[2]);
    return deal;
}

Outcome playLoadedGame(const Deal& deal, bool search) {
    switch (GameRules[44]) {
    case 34:
        return playSlidingSquare(deal);
    case 2:
        return playGolf(deal, search);
    case 4:
        return playPyramid(deal, search);
    default:
        return GameRules[282] > 0 ? playFreeCell(deal, GameRules[282]) : playKlondike(deal);
    }
}

} // namespace ratings
