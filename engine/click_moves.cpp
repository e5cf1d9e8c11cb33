#include "engine/click_moves.h"

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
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

bool fnCheckFirstMove(int card, const std::optional<std::string>& target, DropKinds& kinds) {
    if (GameRules[38] != 1 || !MainGame || MainGame->MoveCount != 0)
        return true;
    if (fnPileOfCard(card) < 1)
        return false;
    if (target && !startsWith(*target, "Dest"))
        return false;
    for (std::int16_t& kind : kinds)
        if (kind != 5)
            kind = -1;
    return true;
}

void fnFillAfterFirstMove() {
    if (GameRules[39] != 1 || !MainGame || MainGame->MoveCount != 1)
        return;
    MainGame->MoveCount = 2;
    fnPlaceCard(0, "Fill_Tableaus");
}

bool fnAutoFaceUp() {
    bool turned = false;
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
    fnPushPosition(1, true);
    fnSetCardFace(card, "1");
    const bool shadows = fnGetSetting(Setting::Cards_Shadowed) != "N";
    const int liftX = shadows ? left - ShadowOffset + 2 : left;
    const int liftY = shadows ? top - ShadowOffset + 2 : top;
    const std::string& pile = tableauLine(tableauIndex);
    const bool alone = groupCount(pile) == 1;
    const int below = groupCount(pile) >= 2 ? groupAt(pile, static_cast<int>(pile.size()) - 5) : 0;
    if (alone || fnIsCardFaceUpInTable(below))
        fnLiftCards(card, true);
    fnDrawCard(card, liftX, liftY, fnWindowCanvas(), false);
    if (shadows)
        fnAnimateCardMove(card, liftX, liftY, left, top, true, false, true, true);
    fnPlaySound("Face_up", isSettingOn(Setting::Sounds_FaceUp));
    fnDrawCard(card, left, top, TableBuffer, false);
    if (alone)
        fnRestoreTableauCorners(tableauIndex);
}
