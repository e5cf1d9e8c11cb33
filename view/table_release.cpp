#include "view/table_release.h"

#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "view/background_painter.h"
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include <string>

namespace {

std::string lineOf(const StringList& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)]
                                                       : std::string();
}

std::string tableauName(int i) {
    return "Fila" + std::to_string(i + 1);
}

// The nearest earlier tableau pile whose cards may reach into the area pile i gave up.
int neighbourAbove(int i, bool vertical) {
    const int x = tableauXAt(i), y = tableauYAt(i);
    for (int j = i - 1; j >= 0; --j) {
        const int jx = tableauXAt(j), jy = tableauYAt(j);
        if (vertical ? jy < y && x <= jx && jx <= x + CardWidth
                     : jx <= x && jy <= y && y <= jy + CardHeight)
            return j;
    }
    return -1;
}

void redrawTableauSource(int i, const std::string& before) {
    const std::string name = tableauName(i);
    const int style = GameRules[3];
    if (style == fsRow) {
        fnCopyBackgroundTo(TableBuffer);
        fnDrawTable(TableBuffer, false);
        fnInvertSelectedCards(TableBuffer, false);
        return;
    }
    if (style == fsGrid || style == fsSpot)
        return;
    fnErasePileRemainder(lineOf(TableauPiles, i), before, tableauXAt(i), name, TableBuffer);
    fnDrawPileTop(name, i, TableBuffer);
    if (style == fsDown) {
        if (const int j = neighbourAbove(i, true); j >= 0)
            fnRedrawPile(tableauName(j), 0, 0, false, TableBuffer);
    } else if (style == fsRight || style == fsTightRight) {
        if (const int j = neighbourAbove(i, false); j >= 0) {
            fnRedrawPile(tableauName(j), 0, 0, false, TableBuffer);
            fnDrawPileTop(tableauName(j), j, fnWindowCanvas());
        }
    }
    if (fnGetSetting(Setting::Piles_TT) != "N") {
        const int x = tableauXAt(i);
        const int top = fnGetTableauY(i);
        const int bottom = fnGetPileBottom(name) + DragRect.height();
        fnRepaintRect({x - 2, top, x, bottom});
        fnRepaintRect({x + CardWidth, top, x + CardWidth + 2, bottom});
    }
}

void redrawReserveSource(int r, const std::string& before) {
    const std::string name = "Appogg" + std::to_string(r);
    const int x = MainGame->GetReserveX(r - 1);
    fnErasePileRemainder(lineOf(ReservePiles, r - 1), before, x, name, TableBuffer);
    if (GameRules[12] == -11) {
        fnRedrawPile(name, 0, 0, false, TableBuffer);
        fnBlitTableToWindow();
        return;
    }
    fnDrawPileTop(name, r - 1, TableBuffer);
    if (GameRules[5] != fsStacked)
        return;
    for (int b = 0; b < tableauCount(); ++b) {
        const int bx = tableauXAt(b);
        if (fnGetTableauY(b) < MainGame->GetReserveY(r - 1) && x <= bx && bx <= x + CardWidth) {
            fnRedrawPile(tableauName(b), 0, 0, false, TableBuffer);
            break;
        }
    }
}

} // namespace

void fnBackupPiles() {
    BackupPiles = {SpecialPiles, FoundationPiles, TableauPiles, ReservePiles};
}

void fnRestorePiles() {
    SpecialPiles = BackupPiles[pgSpecial];
    FoundationPiles = BackupPiles[pgFoundation];
    TableauPiles = BackupPiles[pgTableau];
    ReservePiles = BackupPiles[pgReserve];
}

void fnLiftCards(int card, bool single) {
    fnBackupPiles();
    fnLiftAndRedrawSource(card, single);
    fnRestorePiles();
}

void fnLiftAndRedrawSource(int card, bool single) {
    if (!MainGame)
        return;
    const TPileCode source = fnPileOfCard(card);
    const std::string tableauBefore = source > 0 ? lineOf(TableauPiles, source - 1) : "";
    const std::string reserveBefore =
        source <= -21 && source >= -28 ? lineOf(ReservePiles, -source - 21) : "";

    if (!single)
        fnCutRun(card);
    else if (GameRules[3] == fsRow && source != kStockCode && source != kWasteCode)
        fnTakeCardKeepSlot(card);
    else
        fnTakeCard(card);

    if (source > 0)
        redrawTableauSource(source - 1, tableauBefore);
    else if (source >= -16 && source <= -1)
        fnDrawPileTop("Dest" + std::to_string(-source), -source - 1, TableBuffer);
    else if (source >= -28 && source <= -21)
        redrawReserveSource(-source - 20, reserveBefore);
    else if (source == kWasteCode)
        fnDrawPileTop("Mazzo_Vis", 1, TableBuffer);
    else if (source == kStockCode)
        fnDrawPileTop("Mazzo", 0, TableBuffer);
}
