#pragma once
// Positions that the benchmarks lay out on the table of the running game: every pile emptied
// but the named ones, which get their cards bottom first, and the table drawn afresh, on the
// window too; and the point where a press takes a card.

#include "engine/pile_store.h"
#include "view/background_painter.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"

#include <QPoint>

#include <string>
#include <utility>
#include <vector>

namespace bench {

using Piles = std::vector<std::pair<std::string, std::vector<int>>>;

inline void layOut(const Piles& piles) {
    fnClearAllPiles();
    fnBuildCardTable();
    for (const auto& [name, cards] : piles)
        for (int card : cards)
            *pileByName(name) += fnIntToDigits(card, 3);
    fnCopyBackgroundTo(TableBuffer);
    fnDrawTable(TableBuffer, false);
    fnBlitTableToWindow();
}

// Near the top edge of the card with `above` cards over it on the named pile, in the middle.
inline QPoint cardPoint(const std::string& pile, int above) {
    const int index = pileNumberOf(pile) - 1;
    return {fnGetCardLeft(pile, index, above, false) + CardWidth / 2,
            fnGetCardTop(pile, index, above, false) + 8};
}

// King of spades down to the ace of spades in alternating colours, the hearts between.
inline std::vector<int> runOfThirteen() {
    std::vector<int> run;
    for (int rank = 13; rank >= 1; --rank)
        run.push_back(rank % 2 == 1 ? 39 + rank : rank);
    return run;
}

} // namespace bench
