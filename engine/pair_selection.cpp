#include "engine/pair_selection.h"

#include "engine/cards.h"
#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/move_executor.h"
#include "engine/pile_store.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
#include "view/card_drawing.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/input_filter.h"

namespace {

const std::string& rowOf(int r) {
    static const std::string none;
    if (r < 0 || r >= static_cast<int>(TableauPiles.size()))
        return none;
    return TableauPiles[static_cast<size_t>(r)];
}

// Group k (from 0) of a row is an empty slot "000". A group past the end of a shorter row is
// not one: a malformed pyramid keeps its cards covered rather than freeing them.
bool groupIsEmptySlot(const std::string& row, int k) {
    return copyText(row, 3 * k + 1, 3) == "000";
}

} // namespace

bool fnIsPyramidCardFree(int card) {
    if (card < 1)
        return false;
    // Rows are walked from the last one up, and lowerEmpty stays true while no row passed so far
    // holds a card.
    bool lowerEmpty = true;
    for (int r = tableauCount() - 1; r >= 0; --r) {
        const std::string& row = rowOf(r);
        for (int k = 0; k < groupCount(row); ++k) {
            if (groupAt(row, 3 * k + 1) != card)
                continue;
            if (lowerEmpty)
                return true;
            const std::string& below = rowOf(r + 1);
            // The second card of a row (k = 1) lies under the second and third groups of the next
            // row, at characters 4 and 7.
            return groupIsEmptySlot(below, k) && groupIsEmptySlot(below, k + 1);
        }
        if (lowerEmpty)
            lowerEmpty = fnIsAllEmptySlots(row);
    }
    return false;
}

void fnSelectPairCard(int card, int left, int top, int right, int bottom) {
    const int kind = GameRules[44];
    if (kind == 33 || card < 1 || FoundationPiles.empty())
        return;
    std::string& selection = FoundationPiles[0];
    const bool deselected = fnFindCard(FoundationPiles, 0, card, 1);
    if (!deselected)
        selection += fnIntToDigits(card, 3);
    if (groupCount(selection) > 2) {
        fnMessageBeep(0);
        fnFindCard(FoundationPiles, 0, card, 1);
        return;
    }
    int sum = 0;
    for (int k = 0; k < groupCount(selection); ++k)
        sum += fnRankOf(static_cast<std::int16_t>(groupAt(selection, 3 * k + 1)));
    // Selected cards show inverted, on the window and in the table buffer alike.
    fnInvertCardRect(fnWindowCanvas(), true, left, top, right, bottom);
    fnInvertCardRect(TableBuffer, false, left, top, right, bottom);
    // Inverted back, a stock or waste top card has the background in all four corners; it
    // shows again as its pile draws it, in stack mode.
    const TPileCode source = fnPileOfCard(card);
    if (deselected && (source == kStockCode || source == kWasteCode)) {
        const int pile = source == kStockCode ? 0 : 1;
        drawSpecialPileTop(fnWindowCanvas(), pile);
        drawSpecialPileTop(TableBuffer, pile);
    } else if (deselected) {
        redrawUnmarkedTableauCard(card, left, top, right, bottom);
    }
    if ((kind == 3 && sum == 14) || (kind == 4 && sum == 13)) {
        platform::setInputFilterMode(platform::InputFilterMode::Swallow);
        fnPlaceCard(0, "Selezionate_Dest");
        if (fnGetGameFlag(kFlagGameWon))
            fnEndGame();
        platform::setInputFilterMode(platform::InputFilterMode::Normal);
    }
}
