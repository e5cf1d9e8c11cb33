/*
 * Carries out a move or command that a text target names, keeping the pile lists, the window and
 * the table buffer in step. fnPlaceCard checks that play is possible, dispatch picks a handler
 * from the start of the target, and epilogue does the work that follows whichever handler ran. A
 * PlaceCardState passes through all of them: handlers set moved and exposed, and epilogue reads
 * them to decide on scoring, turning cards face up and recording the position. Each pile handler
 * takes the undo step before it touches a list, so that the snapshot still holds the old position.
 */
#include "engine/move_executor.h"

#include "engine/autoplay_score.h"
#include "engine/cards.h"
#include "engine/click_moves.h"
#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_hooks.h"
#include "engine/pile_store.h"
#include "engine/placement_rules.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/stock_commands.h"
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/sound_effects.h"
#include "view/table_window.h"

namespace {

// The handlers index the pile lists directly, so this has to hold before any of them runs.
bool pileListsReady() {
    return SpecialPiles.size() >= kSpecialPileCount &&
           FoundationPiles.size() >= kFoundationPileCount &&
           TableauPiles.size() >= kTableauPileCount && ReservePiles.size() >= kReservePileCount;
}

// A card that some pile holds, so that taking it cannot lose it.
bool isCardOnTable(int card) {
    return card >= 1 && card <= kCardCount && fnTakeCardFrom(card, 0) != pkNone;
}

// The pile number that characters pos and pos + 1 of target spell, 0 when they spell none.
int numberAt(const std::string& target, int pos) {
    // Positions count from 1, so "Fila12" read from 5 gives 12. The 0 for unreadable digits fails
    // the lower bound in dispatch, and such a target moves nothing.
    return strToIntDef(copyText(target, pos, 2), 0);
}

// Takes the card from whichever pile holds it; true when that was a tableau pile.
bool tookFromTableau(int card) {
    return fnTakeCard(card) == pkTableau;
}

void dropDragImageAt(int x, int y) {
    fnMoveDragImage(x, y, true, true);
}

void moveToFoundation(PlaceCardState& state, int card, int foundation, bool automatic) {
    const std::string name = "Dest" + std::to_string(foundation);
    takeUndoStep();
    // The call must stay left of the ||. With the operands swapped, an exposed that is already
    // true would skip the call, and the card would stay in its old pile as well as enter the new
    // one.
    state.exposed = tookFromTableau(card) || state.exposed;
    fnAddCard(FoundationPiles, foundation - 1, card, "1");
    const int x = fnGetCardLeft(name, foundation - 1, 0, false);
    const int y = fnGetCardTop(name, foundation - 1, 0, false);
    dropDragImageAt(x, y);
    repairCorners(x, y);
    updateWonFlag();
    state.moved = true;
    if (automatic)
        fnPlaySound("Autoplay.wav", isSettingOn(Setting::Sounds_Autoplay));
    else
        fnPlaySound("Foundation.wav", isSettingOn(Setting::Sounds_Foundation));
}

// Puts the run from card up onto tableau pile index; run holds its cards bottom first.
void addRun(const StringList& run, int index, const std::string& name, int x, int y0) {
    // Any value but "N" counts as on, an empty one included.
    const bool animated = fnGetSetting(Setting::Cards_Animate) != "N";
    const bool untidy = fnGetSetting(Setting::Piles_TT) != "N";
    // When cards are drawn one by one below, the drag image has to be dropped before them, so that
    // they end up on top of it. In the other unanimated case nothing is drawn in the loop, and the
    // image is dropped after it.
    if (!animated && untidy)
        dropDragImageAt(x, y0);
    int lastTop = y0;
    for (const std::string& code : run) {
        const int card = groupAt(code, 1);
        fnAddCard(TableauPiles, index, card, "1");
        if (!untidy)
            continue;
        // Asked after the add, so the position takes the new card into account; lastTop ends as
        // the top of the run's last card.
        const int cardX = fnGetCardLeft(name, index, 1, true);
        lastTop = fnGetCardTop(name, index, 1, true);
        fnDrawCard(card, cardX, lastTop, fnWindowCanvas(), false);
        fnDrawCard(card, cardX, lastTop, TableBuffer, false);
    }
    if (!animated && !untidy)
        dropDragImageAt(x, y0);
    const int left = tableauXAt(index);
    fnRepaintRect({left - 2, fnGetTableauY(index), left + CardWidth + 2 + ShadowOffset,
                   lastTop + CardHeight + ShadowOffset});
}

void moveToTableau(PlaceCardState& state, int card, int pile) {
    const int index = pile - 1;
    const std::string name = "Fila" + std::to_string(pile);
    // Measured in characters, three to a card, and before the add: 6 means that the pile held at
    // most two cards.
    const bool shortPile = TableauPiles[static_cast<size_t>(index)].size() <= 6;
    takeUndoStep();
    // Looked up before the card leaves its pile; afterwards the answer would be the destination,
    // and fnJumpRemove below needs the origin.
    const TPileCode source = fnPileOfCard(card);
    // Only a drag image taller than one card over a run of two cards or more moves a run.
    StringList run;
    if (DragHeight != CardHeight)
        fnCopyRunFromCard(run, card);
    const int x = fnGetCardLeft(name, index, 0, true);
    const int y = fnGetCardTop(name, index, 0, true);
    if (run.size() < 2) {
        state.exposed = tookFromTableau(card) || state.exposed;
        fnAddCard(TableauPiles, index, card, "1");
        dropDragImageAt(x, y);
    } else {
        // The run was copied above because this cut takes its cards out of the lists; addRun puts
        // them back from the copy.
        fnCutRun(card);
        state.exposed = true;
        addRun(run, index, name, x, y);
    }
    if (shortPile || groupCount(TableauPiles[static_cast<size_t>(index)]) < 2)
        fnRestoreTableauCorners(index);
    fnPlaySound("Tableau", isSettingOn(Setting::Sounds_Tableau));
    // A rule value per tableau pile, from GameRules[165] for the first. The removal comes after
    // the undo step above, so one snapshot covers both the move and the removal.
    if (ruleValue(165 + index) == 71)
        fnJumpRemove(source, index);
    state.moved = true;
}

void moveToReserve(PlaceCardState& state, int card, int reserve) {
    const std::string name = "Appogg" + std::to_string(reserve);
    takeUndoStep();
    state.exposed = tookFromTableau(card) || state.exposed;
    fnAddCard(ReservePiles, reserve - 1, card, "1");
    const int x = fnGetCardLeft(name, reserve - 1, 0, false);
    const int y = fnGetCardTop(name, reserve - 1, 0, false);
    dropDragImageAt(x, y);
    repairCorners(x, y);
    redrawTableauOverReserve(reserve - 1, true);
    fnPlaySound("Tableau", isSettingOn(Setting::Sounds_Tableau));
    state.moved = true;
}

// "Waste" (the second waste, special pile 2) and "Stock02" (the waste, special pile 1).
void moveToStockGroup(PlaceCardState& state, int card, int pile) {
    takeUndoStep();
    state.exposed = tookFromTableau(card) || state.exposed;
    fnAddCard(SpecialPiles, pile, card, "1");
    // A length in characters, with the new card counted: seven cards give 21.
    const int length = static_cast<int>(specialPileLine(pile).size());
    if (pile == 2) {
        fnDrawStackEdge(fnWindowCanvas(), 2, length, false, true);
    } else {
        fnDrawStackEdge(TableBuffer, 1, length, false, false);
        repaintWidened(specialPileX(1), specialPileY(1));
    }
    dropDragImageAt(specialPileX(pile), specialPileY(pile));
    // The dropped image keeps the corners of what lay beneath; the card is drawn as its pile
    // shows it, in stack mode, and a lone card gets the background in all four corners.
    drawSpecialPileTop(fnWindowCanvas(), pile);
    drawSpecialPileTop(TableBuffer, pile);
    if (groupCount(specialPileLine(pile)) == 1)
        repairCorners(specialPileX(pile), specialPileY(pile));
    updateWonFlag();
    if (pile == 2) {
        if (GameRules[44] == 12)
            fnPlaySound("Eddy.wav", isSettingOn(Setting::Sounds_Foundation));
    } else {
        fnPlaySound("Tableau", isSettingOn(Setting::Sounds_Tableau));
    }
    state.moved = true;
}

bool isDealCommand(const std::string& target) {
    return target == "Add_Tableaus" || copyText(target, 1, 11) == "Add_Reserve" ||
           target == "Fill_Tableaus" || target == "Add_Tableaus_Last";
}

// Carries out what target names; a pile target with no such pile in this game, or a card that
// lies on no pile, does nothing.
void dispatch(PlaceCardState& state, int card, const std::string& target) {
    if (startsWith(target, "Mazzo")) {
        runStockCommand(state, target);
        return;
    }
    const bool automatic = startsWith(target, "Dest_Autoplay");
    if (automatic || startsWith(target, "Dest")) {
        // "Dest_Autoplay" has 13 characters, so its number starts at 14. The longer prefix must be
        // told apart first: "Dest_Autoplay3" read from 5 would give "_A", hence 0 and no move.
        const int foundation = numberAt(target, automatic ? 14 : 5);
        if (foundation >= 1 && foundation <= foundationCount() && isCardOnTable(card))
            moveToFoundation(state, card, foundation, automatic);
        return;
    }
    if (startsWith(target, "Fila")) {
        const int pile = numberAt(target, 5);
        if (pile >= 1 && pile <= tableauCount() && isCardOnTable(card))
            moveToTableau(state, card, pile);
        return;
    }
    if (startsWith(target, "Appogg")) {
        const int reserve = numberAt(target, 7);
        if (reserve >= 1 && reserve <= reserveCount() && isCardOnTable(card))
            moveToReserve(state, card, reserve);
        return;
    }
    if (target == "Waste" || target == "Stock02") {
        if (isCardOnTable(card))
            moveToStockGroup(state, card, target == "Waste" ? 2 : 1);
        return;
    }
    // With an empty stock a deal command falls through to the names below, matches none and leaves
    // the state unchanged.
    if (isDealCommand(target) && !specialPileLine(0).empty()) {
        runDealCommand(state, target);
        return;
    }
    if (target == "Selezionate_Dest")
        removeSelection(state);
    else if (target == "Selezionate_Fila")
        fillEmptyTableausFromStock(state);
    else if (target == "Stock_To_Pile_Monte_Carlo")
        closeTableauGaps(state);
}

// Three characters are one card, so the waste may hold a single card or none.
bool stockRunLow() {
    return specialPileLine(0).empty() && specialPileLine(1).size() <= 3;
}

bool epilogue(PlaceCardState& state) {
    // Draws the marker only when this call brought the stock and waste to that state, for example
    // by taking the last stock card while the waste holds at most one. If it was so at entry,
    // nothing is redrawn.
    if (!state.entryOutline && stockRunLow()) {
        fnDrawPileMarker(mkStock, specialPileX(0), specialPileY(0), -1, fnWindowCanvas());
        fnDrawPileMarker(mkStock, specialPileX(0), specialPileY(0), -1, TableBuffer);
    }
    if (state.moved) {
        if (GameRules[44] != 9)
            fnCalcScore();
        // Every game kind sees a win at the move that makes it, the score-won ones too.
        updateWonFlag();
    }
    // Comes before the position is recorded below, so that the recorded position has these cards
    // already face up.
    if (state.exposed && !(mainAutoplayChecked() && mainAutoplayEnabled()))
        fnAutoFaceUp();
    if (state.moved)
        fnPushPosition(0, true);
    TMainGame& game = *MainGame;
    // Stops at 2, so it tells only none, first and later apart. The test for 1 below therefore
    // holds just after the step from 0, and the fill does not repeat on later moves.
    if (game.MoveCount <= 1)
        ++game.MoveCount;
    if (GameRules[39] != 0 && game.MoveCount == 1)
        fnFillAfterFirstMove();
    // For these kinds the won test runs again after the fill, and also when nothing was moved.
    if (GameRules[44] == 31 || GameRules[44] == 34 || GameRules[44] == 35)
        updateWonFlag();
    return state.moved;
}

} // namespace

// Passes 1 for the position before a change, where epilogue passes 0 for the one after it. Call it
// before the first list is altered.
void takeUndoStep() {
    fnPushPosition(1, true);
}

// Writes 0 as well as 1, so a flag set earlier is cleared when the test no longer holds.
void updateWonFlag() {
    fnSetGameFlag(kFlagGameWon, fnIsGameWon() ? 1 : 0);
}

void repaintWidened(int x, int y) {
    fnRepaintRect({x - 15, y - 15, x + CardWidth + 15, y + CardHeight + 15});
}

void repairCorners(int x, int y) {
    fnRestoreCornersOnWindow(x, y, x + CardWidth, y + CardHeight);
}

int specialPileX(int pile) {
    return MainGame->GetSpecialPileX(pile);
}

int specialPileY(int pile) {
    return MainGame->GetSpecialPileY(pile);
}

// Hands out the line itself, not a copy, so a change through it changes the pile. The number is
// not checked here and must lie within SpecialPiles.
std::string& specialPileLine(int pile) {
    return SpecialPiles[static_cast<size_t>(pile)];
}

bool fnPlaceCard(int card, const std::string& target) {
    if (!MainGame || !pileListsReady())
        return false;
    // A refused first move returns before epilogue, so MoveCount stays 0 and the next attempt is
    // checked again.
    if (GameRules[38] != 0 && MainGame->MoveCount == 0) {
        DropKinds kinds{5, 5, 5, 5};
        if (!fnCheckFirstMove(card, target, kinds))
            return false;
    }
    PlaceCardState state;
    // Must be taken before dispatch changes the piles, since epilogue compares it with the state
    // afterwards.
    state.entryOutline = stockRunLow();
    dispatch(state, card, target);
    return epilogue(state);
}
