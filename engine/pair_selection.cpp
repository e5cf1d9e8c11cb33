#include "engine/pair_selection.h"

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"

namespace {

const std::string& rowOf(int r) {
    static const std::string none;
    if (r < 0 || r >= static_cast<int>(TableauPiles.size()))
        return none;
    return TableauPiles[static_cast<size_t>(r)];
}

// Group k (from 0) of a row holds a card; a group past the row's end holds none.
bool groupHoldsCard(const std::string& row, int k) {
    return groupAt(row, 3 * k + 1) > 0;
}

} // namespace

bool fnIsPyramidCardFree(int card) {
    if (card < 1)
        return false;
    bool lowerEmpty = true;
    for (int r = tableauCount() - 1; r >= 0; --r) {
        const std::string& row = rowOf(r);
        for (int k = 0; k < groupCount(row); ++k) {
            if (groupAt(row, 3 * k + 1) != card)
                continue;
            if (lowerEmpty)
                return true;
            const std::string& below = rowOf(r + 1);
            return !groupHoldsCard(below, k) && !groupHoldsCard(below, k + 1);
        }
        if (lowerEmpty)
            lowerEmpty = fnIsAllEmptySlots(row);
    }
    return false;
}
