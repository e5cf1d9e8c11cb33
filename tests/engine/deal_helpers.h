#pragma once
// Checks of a deal for tests: the cards of a pile, whether the piles hold the deck once, and a
// fixed set of deal numbers.

#include "engine/cards.h"
#include "engine/deal_engine.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/text_utils.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace testdata {

inline std::vector<int> cardsOf(const std::string& pile) {
    std::vector<int> cards;
    for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3)
        cards.push_back(groupAt(pile, pos));
    return cards;
}

// Every card of the deck lies in exactly one pile or is out of the game; jokers lie once at most.
inline ::testing::AssertionResult holdsTheDeckOnce(const StringList& outOfGame) {
    std::map<int, int> count;
    for (const StringList* list : {&SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (const std::string& pile : *list)
            for (int card : cardsOf(pile))
                if (card != 0)
                    ++count[card];
    for (const std::string& line : outOfGame)
        ++count[strToIntDef(line, 0)];
    const int size = GameRules[284];
    const bool fullDeck = size == 52 || size == 104;
    int inDeck = 0;
    for (auto [card, n] : count) {
        if (n != 1)
            return ::testing::AssertionFailure() << "card " << card << " " << n << " times\n"
                                                 << dumpPiles();
        if (card > 104)
            continue;
        if (card < 1 || card > (fullDeck ? size : 52))
            return ::testing::AssertionFailure() << "card " << card << " is not in the deck";
        ++inDeck;
    }
    int expected = size >= 1 && (size <= 52 || size == 104) ? size : 0;
    if (inDeck != expected)
        return ::testing::AssertionFailure() << inDeck << " cards of " << expected << "\n"
                                             << dumpPiles();
    return ::testing::AssertionSuccess();
}

// A new deal of the loaded game with that deal number, as the new-game routine makes it;
// outOfGame receives the cards the deal left out.
inline void dealAgain(const std::string& number, StringList& outOfGame) {
    fnClearAllPiles();
    fnSaveRestorePileRules(true);
    fnSetSetting(Setting::DealNumber, number);
    outOfGame.clear();
    fnDealGame(&outOfGame);
}

// The same count deal numbers at every run, the extremes first.
inline std::vector<std::string> someDealNumbers(int count) {
    std::mt19937_64 numbers(8675309);
    std::vector<std::string> result = {"0000000000000", "9999999999999", "1234567890123"};
    while (static_cast<int>(result.size()) < count)
        result.push_back(
            fnRightString("000000000000" + std::to_string(numbers() % 10000000000000ULL), 13));
    return result;
}

} // namespace testdata
