/*
 * Turns clicks into card moves, turns uncovered tableau cards face up and refills empty tableau
 * piles. A right or double click goes through fnClickMoveCard, which asks clickMovability whether
 * the card may leave its pile and then lets fnFindAndMoveCard look for a target. The gap filling
 * picks a source pile by GameRules[22] and hands each card to fnDealToEmptyTableau, which flies
 * it, places it and folds it into the undo step of the move before.
 */
#include "engine/click_moves.h"

#include "engine/cards.h"
#include "engine/drop_rules.h"
#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"
#include "view/sound_effects.h"
#include "view/table_release.h"
#include "view/table_window.h"

namespace {

const std::string& tableauLine(int i) {
    static const std::string empty;
    return i >= 0 && i < static_cast<int>(TableauPiles.size())
               ? TableauPiles[static_cast<size_t>(i)]
               : empty;
}

} // namespace

// Restricts the opening move while GameRules[38] is 1 and MoveCount is 0; otherwise it returns
// true and leaves kinds alone. A named target must be a foundation; with no target given, only the
// card and the kinds are checked.
bool fnCheckFirstMove(int card, const std::optional<std::string>& target, DropKinds& kinds) {
    if (GameRules[38] != 1 || !MainGame || MainGame->MoveCount != 0)
        return true;
    if (fnPileOfCard(card) < 1)
        return false;
    if (target && !startsWith(*target, "Dest"))
        return false;
    // Only drop kind 5 survives: kinds 1, 5, 2 become -1, 5, -1.
    for (std::int16_t& kind : kinds)
        if (kind != 5)
            kind = -1;
    return true;
}

void fnFillAfterFirstMove() {
    if (GameRules[39] != 1 || !MainGame || MainGame->MoveCount != 1)
        return;
    // The count leaves 1 before the fill is placed, so a call back into this function during
    // fnPlaceCard returns at once.
    MainGame->MoveCount = 2;
    fnPlaceCard(0, "Fill_Tableaus");
}

bool fnAutoFaceUp() {
    bool turned = false;
    // Any value of GameRules[40] but 0 lets cards turn here, while the tableau pass of autoplay
    // asks for exactly 1.
    if (fnGetSetting(Setting::Automatic_FaceUp) == "N" || GameRules[40] == 0)
        return turned;
    for (int i = 0; i < tableauCount(); ++i) {
        const int card = topCardOf(tableauLine(i));
        if (!fnIsCardFaceDown(card))
            continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        fnGetCardRect(card, left, top, right, bottom);
        turned = true;
        fnTurnCardFaceUp(card, left, top, i);
    }
    return turned;
}

void fnTurnCardFaceUp(int card, int left, int top, int tableauIndex) {
    // The position is pushed while the card is still face down; after fnSetCardFace it would
    // already hold the turned card.
    fnPushPosition(1, true);
    fnSetCardFace(card, "1");
    const bool shadows = fnGetSetting(Setting::Cards_Shadowed) != "N";
    // With shadows the card first appears raised: for left = 100 and ShadowOffset = 5 it is drawn
    // at 97 and then slides back to 100.
    const int liftX = shadows ? left - ShadowOffset + 2 : left;
    const int liftY = shadows ? top - ShadowOffset + 2 : top;
    const std::string& pile = tableauLine(tableauIndex);
    const bool alone = groupCount(pile) == 1;
    // The group under the top one: for three cards the size is 9, and 9 - 5 = 4 is where the
    // second group starts.
    const int below = groupCount(pile) >= 2 ? groupAt(pile, static_cast<int>(pile.size()) - 5) : 0;
    if (alone || fnIsCardFaceUpInTable(below))
        fnLiftCards(card, true);
    fnDrawCard(card, liftX, liftY, fnWindowCanvas(), false);
    if (shadows)
        fnAnimateCardMove(card, liftX, liftY, left, top, true, false, true, true);
    fnPlaySound("Face_up", isSettingOn(Setting::Sounds_FaceUp));
    // The drawing so far went to the window; the table buffer needs the turned card too, or a
    // later repaint from it would bring back the old picture.
    fnDrawCard(card, left, top, TableBuffer, false);
    if (alone)
        fnRestoreTableauCorners(tableauIndex);
}

namespace {

const std::string& lineOf(const StringList& list, int i) {
    static const std::string empty;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : empty;
}

// Whether a clicked card may move, and whether as a run.
struct Movability {
    bool movable = false;
    bool single = true;
};

// The pile's name picks the rule. The stock, Mazzo, matches no branch, so its cards are never
// movable by a click.
Movability clickMovability(const std::string& name, int card, bool allowRun) {
    Movability result;
    if (startsWith(name, "Dest")) {
        const int cards = groupCount(lineOf(FoundationPiles, pileNumberOf(name) - 1));
        // With GameRules[16] = 2 the last card of a foundation stays: two cards let the top one
        // go, one card does not.
        result.movable = GameRules[16] == 1 || (GameRules[16] == 2 && cards > 1);
    } else if (name == "Mazzo_Vis") {
        // GameRules[17] = 2: the waste's top card is never picked up.
        result.movable = GameRules[17] != 2;
    } else if (startsWith(name, "Fila")) {
        if (GameRules[11] == 0)
            return result;
        if (MainGame->TableauTopIs(card)) {
            result.movable = fnIsCardFaceUpInTable(card);
        } else if (allowRun && fnCanMoveRun(card, false)) {
            // A card below the top moves only with the cards over it, so single is cleared for
            // fnFindAndMoveCard.
            result.movable = true;
            result.single = false;
        }
    } else if (startsWith(name, "Appogg")) {
        // A covered reserve card can move only when GameRules[12] is -11; the top one only has to
        // be face up.
        result.movable =
            fnIsTopOfTableauOrReserve(card) ? fnIsCardFaceUpInTable(card) : GameRules[12] == -11;
    }
    return result;
}

bool clickSwitchesOn(SettingField toFoundations, SettingField toTableaus) {
    return isSettingOn(toFoundations) || isSettingOn(toTableaus);
}

std::string sourceName(int source) {
    return source == 0 ? "Mazzo" : source == 1 ? "Mazzo_Vis" : "Appogg1";
}

} // namespace

bool fnClickMoveCard(bool isDouble, bool isRight, bool /*isSingle*/, bool allowRun,
                     const std::string& name, int card, int left, int top, int right, int bottom) {
    if (card < 1 || fnIsCardFaceDown(card) || !MainGame)
        return false;
    const Movability move = clickMovability(name, card, allowRun);
    // Set for a double click even when the card turns out not to be movable; the early return
    // above leaves the flag untouched.
    if (isDouble)
        fnSetGameFlag(kFlagSwallowPress, 1);
    bool moved = false;
    if (move.movable) {
        bool toFoundations = false, toTableaus = false;
        if (isDouble) {
            toFoundations = isSettingOn(Setting::DoubleClick_To_Foundations);
            toTableaus = isSettingOn(Setting::DoubleClick_To_Tableaus);
        } else if (isRight) {
            toFoundations = isSettingOn(Setting::RightClick_To_Foundations);
            toTableaus = isSettingOn(Setting::RightClick_To_Tableaus);
        }
        // This rule overrides the click settings, and it is the only way a plain click, neither
        // double nor right, moves a card.
        if (GameRules[35] == 1)
            toFoundations = toTableaus = true;
        if (toFoundations || toTableaus)
            moved = fnFindAndMoveCard(card, left, top, right, bottom, toFoundations, toFoundations,
                                      toTableaus, false, move.single);
    }
    if (fnGetGameFlag(kFlagGameWon))
        fnEndGame();
    return moved;
}

void fnRightClickMove(const std::string& name, int card, int left, int top, int right, int bottom) {
    if (clickSwitchesOn(Setting::RightClick_To_Foundations, Setting::RightClick_To_Tableaus))
        fnClickMoveCard(false, true, false, true, name, card, left, top, right, bottom);
}

void fnDoubleClickMove(bool isDouble, bool allowRun) {
    if (!MainGame)
        return;
    int card = 0, left = 0, top = 0, right = 0, bottom = 0;
    std::string name;
    // The pile is looked up at the stored place of the press, not at the pointer's present
    // position.
    fnGetPileAt(MainGame->PressX, MainGame->PressY, card, left, top, right, bottom, name);
    if (isDouble && name == "Mazzo") {
        // A double click on the stock moves no card here, and clearing the flag keeps its press
        // from being swallowed.
        fnSetGameFlag(kFlagSwallowPress, 0);
        return;
    }
    if (clickSwitchesOn(Setting::DoubleClick_To_Foundations, Setting::DoubleClick_To_Tableaus))
        fnClickMoveCard(isDouble, false, false, allowRun, name, card, left, top, right, bottom);
}

bool fnFillTableauGaps() {
    if (!fnGetGameFlag(kFlagGameInProgress) || !MainGame)
        return false;
    const int mode = GameRules[22];
    const std::string& stock = lineOf(SpecialPiles, 0);
    const std::string& waste = lineOf(SpecialPiles, 1);
    if ((GameRules[38] != 0 && MainGame->MoveCount == 0) || mode == 0 ||
        (mode == 1 && lineOf(ReservePiles, 0).empty()) ||
        ((mode == 2 || mode == 3) && stock.empty() && waste.empty()) ||
        (mode == 4 && fnMarkerCount(1, kMarkerTableauDrop) > 0))
        return false;

    // Deals the top card of a source pile onto empty pile i, when the source holds one.
    auto dealFrom = [](int i, int source) {
        const std::string name = sourceName(source);
        const std::string* pile = pileByName(name);
        const int card = pile ? topCardOf(*pile) : 0;
        if (card < 1)
            return false;
        // The index must match the name: the waste is special pile 1, while the stock and the
        // first reserve are both number 0 of their kind.
        const int index = source == 1 ? 1 : 0;
        fnDealToEmptyTableau(i, fnGetCardLeft(name, index, 0, false),
                             fnGetCardTop(name, index, 0, false), card, source);
        return true;
    };
    bool someEmpty = false;
    for (int i = 0; i < tableauCount(); ++i) {
        if (!lineOf(TableauPiles, i).empty())
            continue;
        someEmpty = true;
        switch (mode) {
        case 1:
            dealFrom(i, -1);
            break;
        case 2:
        case 4:
            // Gaps in the first GameRules[24] * GameRules[25] piles stay open: with 2 and 5,
            // indices 0 to 9 are skipped. The stock serves only when the waste has no card to
            // give; mode 3 asks in the opposite order.
            if (i >= GameRules[24] * GameRules[25] && !dealFrom(i, 1))
                dealFrom(i, 0);
            break;
        case 3:
            if (!dealFrom(i, 0))
                dealFrom(i, 1);
            break;
        case 5:
            // Each call reads the waste's top afresh, so up to three cards go onto the same pile,
            // the first one lowest. Once the waste is empty the remaining calls do nothing.
            for (int k = 0; k < 3; ++k)
                dealFrom(i, 1);
            break;
        case 6:
            // These are the two ends of each row when 28 piles are counted in rows of seven: 0 and
            // 6, 7 and 13, 14 and 20, 21 and 27.
            if (i == 0 || i == 6 || i == 7 || i == 13 || i == 14 || i == 20 || i == 21 || i == 27)
                dealFrom(i, 1);
            break;
        case 7:
            if (i >= 10)
                dealFrom(i, 0);
            break;
        default:
            break;
        }
    }
    // True means that a gap was found, even if the mode or an empty source left it open.
    return someEmpty;
}

void fnDealToEmptyTableau(int tableauIndex, int fromX, int fromY, int card, int source) {
    if (card < 1)
        return;
    const std::string name = "Fila" + std::to_string(tableauIndex + 1);
    fnLiftCards(card, true);
    // The flight ends at the spot of the pile's first card, and only then does fnPlaceCard change
    // the piles.
    fnAnimateCardMove(card, fromX, fromY, fnGetCardLeft(name, tableauIndex, 0, true),
                      fnGetTableauY(tableauIndex), true, false, false, true);
    const bool moved = fnPlaceCard(card, name);
    if (source == 0 || source == 1) {
        const std::string from = sourceName(source);
        // The source is redrawn in the buffer before its area is repainted. The area reaches 15
        // pixels past the card on each side: for x = 200 and CardWidth = 71 it runs from 185 to
        // 286. A card from the reserve skips this step.
        fnDrawPileTop(from, source, TableBuffer);
        const int x = MainGame->GetSpecialPileX(source), y = MainGame->GetSpecialPileY(source);
        fnRepaintRect({x - 15, y - 15, x + CardWidth + 15, y + CardHeight + 15});
    }
    // The follow-up belongs to the move that caused it: it keeps no undo step of its own.
    if (moved)
        fnDropUndoSteps(true, 1);
}
