/*
 * Gets the current game ready to be drawn. The rules are loaded first because each later step
 * reads them: the screen fit compares the screen with what the game wants and may change the card
 * size, the fan steps follow from that size and the fan styles, and the layout comes last. A card
 * choice replaced by the fit is kept in the settings until a later set-up finds the screen wide
 * enough.
 */
#include "view/table_setup.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/settings_record.h"
#include "engine/text_utils.h"
#include "engine/utilities.h"
#include "platform/display.h"
#include "view/card_images.h"
#include "view/pile_layout.h"
#include "view/table_window.h"

namespace {

const char* const kNotice640 =
    "Your video card's display is 640x480 pixels. For the best graphics display the screen "
    "resolution should be set to 800x600 pixels or higher. However, it's possible to play ";
const char* const kNotice800 =
    "Your video card's display is 800x600 pixels. For the best graphics display of this game "
    "the screen resolution should be set to 1024x768 pixels or higher. However, it's possible "
    "to play ";

// Forces the medium size with the stock card set and back on a screen too small for the game,
// remembering the player's choice; tells the player once per run and kind of screen.
void fitSmallScreen() {
    TMainGame& game = *MainGame;
    // Only the size "B" is replaced. With any other size nothing changes, and setting
    // ScreenFitState to 1 keeps the notice below from appearing.
    if (fnGetSetting(Setting::Card_Size) == "B") {
        fnSetSetting(Setting::SavedCardSize, fnGetSetting(Setting::Card_Size));
        fnSetSetting(Setting::SavedCard, fnGetSetting(Setting::Card));
        fnSetSetting(Setting::SavedBackCard, fnGetSetting(Setting::Back_Card));
        fnSetSetting(Setting::Card, "003");
        fnSetSetting(Setting::Back_Card, "011");
        fnSetSetting(Setting::Card_Size, "M");
    } else {
        game.ScreenFitState = 1;
    }

    const char* notice = nullptr;
    int16* warned = nullptr;
    if (GameRules[36] == 1 && game.ScreenFitState == 0) {
        game.ScreenFitState = 1;
        notice = kNotice640;
        warned = &game.Warned640;
    } else if (GameRules[36] == 2 && game.ScreenFitState == 0) {
        game.ScreenFitState = 1;
        notice = kNotice800;
        warned = &game.Warned800;
    }
    if (!notice)
        return;
    if (*warned == 0) {
        fnShowInfo(notice + fnTrimRightSpaces(fnGetSetting(Setting::Game_name)) + " " +
                   "using predefined card and deck sets.");
        *warned = 1;
    }
    fnRefreshMain();
}

// Gives the player's own card size, set and back back once the screen is large enough.
void restorePlayerCards() {
    // A blank saved card means that no choice was put aside. The saved values are cleared after
    // use, so that a later set-up does not overwrite a newer choice of the player.
    if (fnTrimRightSpaces(fnGetSetting(Setting::SavedCard)).empty())
        return;
    fnSetSetting(Setting::Card_Size, fnGetSetting(Setting::SavedCardSize));
    fnSetSetting(Setting::Card, fnGetSetting(Setting::SavedCard));
    fnSetSetting(Setting::Back_Card, fnGetSetting(Setting::SavedBackCard));
    fnSetSetting(Setting::SavedCardSize, "");
    fnSetSetting(Setting::SavedCard, "");
    fnSetSetting(Setting::SavedBackCard, "");
}

int16 bySize(const std::string& size, int big, int medium, int little) {
    if (size == "B")
        return static_cast<int16>(big);
    if (size == "M")
        return static_cast<int16>(medium);
    if (size == "L")
        return static_cast<int16>(little);
    return 0;
}

} // namespace

void fnFitCardSizeToScreen(int screenWidth) {
    if (!MainGame)
        return;
    // A screen 800 pixels wide is too small for rule value 2, since 800 < 810, while 1024 is
    // enough. With a rule value other than 1 or 2 no width is too small.
    const bool tooSmall =
        (screenWidth < 650 && GameRules[36] == 1) || (screenWidth < 810 && GameRules[36] == 2);
    if (tooSmall)
        fitSmallScreen();
    else
        restorePlayerCards();
}

std::string layoutCodeOf(int rowRule, int numberRule) {
    // Rule values 2 and 15 give the code "2015".
    return std::to_string(GameRules[static_cast<size_t>(rowRule)]).substr(0, 1) +
           fnIntToDigits(GameRules[static_cast<size_t>(numberRule)], 3);
}

bool fnSetupGameTable() {
    if (!MainGame)
        return true;
    // Zeroed first, so that no rule of the previous game remains where loading writes nothing.
    GameRules.fill(0);
    fnLoadGameRules();

    const std::string sizeBefore = fnGetSetting(Setting::Card_Size);
    fnFitCardSizeToScreen(platform::screenSize().width);
    if (fnGetSetting(Setting::Card_Size) != sizeBefore)
        fnSetCardSize();

    fnMarkPilesAbsent();

    const TableWindowHooks& window = tableWindowHooks();
    if (window.enableAutoplay)
        window.enableAutoplay(GameRules[18] != 0);
    const bool enabled = GameRules[20] != 1;
    if (window.enableSaveCommands)
        window.enableSaveCommands(enabled);
    if (window.enableUndoRedo)
        window.enableUndoRedo(enabled);

    // The steps depend on the card size, so they are set after the fit, which may have changed it.
    fnSetFanSteps();
    fnLayoutTable();
    return true;
}

void fnSetFanSteps() {
    if (!MainGame)
        return;
    TMainGame& game = *MainGame;
    const std::string size = fnGetSetting(Setting::Card_Size);
    game.VertStepFaceUp = game.VertStepFaceDown = 0;
    game.HorzStepFaceUp = game.HorzStepFaceDown = 0;
    game.ReserveStep = 3;
    game.RowGap = 6;
    // Rule 3 is the tableau's fan style and rule 5 the reserve's; either one turns the steps on
    // for both. Style 1 with size "M" gives 14 pixels face up and 4 face down, with size "L" 3 and
    // 3.
    if (GameRules[3] == 1 || GameRules[5] == 1) {
        game.VertStepFaceUp = bySize(size, 18, 14, 3);
        game.VertStepFaceDown = size == "L" ? 3 : 4;
    }
    if (GameRules[3] == 2 || GameRules[5] == 2) {
        game.HorzStepFaceUp = bySize(size, 12, 10, 3);
        game.HorzStepFaceDown = size == "L" ? 3 : 4;
    }
    if (GameRules[3] == 6) {
        game.StyleSixStepFaceUp = bySize(size, 7, 5, 3);
        game.StyleSixStepFaceDown = game.StyleSixStepFaceUp;
    }
}

void fnLayoutTable() {
    const TableArea area = fnMeasureTableArea();
    // Each of the five groups passes a layout code made from two rules and then one more rule
    // value.
    fnLayoutPiles(layoutCodeOf(269, 268), GameRules[279], layoutCodeOf(271, 270), GameRules[280],
                  layoutCodeOf(273, 272), GameRules[281], layoutCodeOf(276, 275), GameRules[282],
                  layoutCodeOf(278, 277), GameRules[283], area.width, area.height, area.bottom,
                  area.top, platform::screenSize(), fnTableScrollPosition());
}
