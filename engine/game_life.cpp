/*
 * Takes a game from its start to its end and keeps the window in step. fnNewGame empties the
 * table, deals or keeps loaded piles, draws them, starts the clock and lets autoplay run;
 * fnEndGame settles whether the game was won, shuts it down and may celebrate and open the game
 * selection. The two communicate through the game flags, above all those for a game in progress, a
 * won game and a running clock. Both depend on their order of steps, since flags are cleared early
 * and read or set again later.
 */
#include "engine/game_life.h"

#include "engine/autoplay_score.h"
#include "engine/click_moves.h"
#include "engine/clock_text.h"
#include "engine/deal_engine.h"
#include "engine/deal_number.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_hooks.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/settings_file.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
#include "view/background_painter.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/sound_effects.h"
#include "view/table_setup.h"
#include "view/table_window.h"
#include "view/win_animations.h"

#include "platform/dialogs.h"
#include "platform/input_filter.h"
#include "platform/screen_cursor.h"
#include "platform/time_format.h"

void fnRefreshClock() {
    mainClockTick();
}

void fnRepaintMainForm() {
    fnInvalidateWindowRect(fnWindowCanvas().rect());
    fnUpdateMainWindow();
}

void fnRepaintRect(const platform::Rect& rect) {
    fnInvalidateWindowRect(rect);
    fnUpdateMainWindow();
}

namespace {

// The 200 ms before the winning animation count as animation time: the animation filter
// swallows input and a close is deferred as during the animation.
constexpr int kPauseBeforeAnimationMs = 200;
// The pause before the first autoplay round of a deal, in which the player sees the deal.
constexpr int kPauseBeforeAutoplayMs = 800;

void restoreNormalInput() {
    platform::setInputFilterMode(platform::InputFilterMode::Normal);
}

// The empty table of a game that has ended, and the game selection for the next one.
void showEmptyTableAndGameSelection() {
    // Input must be back to normal before the game selection opens, or the filter left by the
    // animation would still be in force.
    restoreNormalInput();
    fnPaintBackgroundFromSettings(TableBuffer);
    fnBlitTableToWindow();
    mainOpenGameSelection();
}

} // namespace

// With newDeal False the piles, undo lists, score and clock are taken as they stand, which suits a
// game just loaded. keepTable leaves out the background and the drawing of the cards.
bool fnNewGame(bool newDeal, bool animateDeal, int dealMode, bool keepTable) {
    platform::HourglassCursor cursor;
    fnRefreshMain();
    mainUpdateWindowTitle();
    MainGame->MoveCount = 0;
    MainGame->StockPressed = 0;
    fnSetCounter(0, 0);
    // This also clears the flag for a game in progress, so that flag can be set only further down.
    fnClearTable(false, newDeal);
    fnShuffleAllPileJitter();
    if (newDeal) {
        // A deal may rewrite the per-pile rules, so a loaded game gets its saved values back.
        if (GameRules[284] != 0)
            fnSaveRestorePileRules(true);
        else
            fnSetupGameTable();
        // A stopped clock makes the block after the drawing start the time from zero. A game that
        // arrives with the flag set keeps its time.
        fnSetGameFlag(kFlagClockRunning, 0);
        mainSetClockLabel(zeroClockText(platform::timeSeparator()));
        MainGame->StockPasses = 1;
        fnSetSetting(Setting::Score, "0");
        // The new number has to be stored before fnDealGame, which deals from the current one. Any
        // other mode deals the stored number again.
        if (dealMode == 2)
            fnNewDealNumber();
        fnDealGame();
    }
    fnSetGameFlag(kFlagGameInProgress, 1);
    fnSetGameFlag(kFlagGameWon, 0);
    if (!keepTable)
        fnPaintBackgroundFromSettings(TableBuffer);
    mainSetScoreLabel(fnGetSetting(Setting::Score));
    fnRefreshClock();
    if (!keepTable) {
        if (fnGetSetting(Setting::Deal_Animation) == "N" || !animateDeal) {
            fnDrawTable(TableBuffer, false);
            fnBlitTableToWindow();
        } else {
            // The bare background goes to the window first, then the cards are dealt straight onto
            // it. Input is swallowed meanwhile, so that a click cannot reach a half-dealt table.
            fnBlitTableToWindow();
            platform::setInputFilterMode(platform::InputFilterMode::Swallow);
            fnDrawTable(fnWindowCanvas(), true);
            restoreNormalInput();
        }
    }
    if (fnGetGameFlag(kFlagClockRunning) == 0) {
        fnSetGameTime(0, timeOfDay(fnNow()));
        fnSetGameFlag(kFlagClockRunning, 1);
        fnRefreshClock();
    }
    if (mainAutoplayChecked() && mainAutoplayEnabled()) {
        fnBusyDelay(kPauseBeforeAutoplayMs);
        bool moved = fnAutoPlay(false);
        // Gaps are filled between rounds so that the next round works with the refilled piles. The
        // loop ends with the first round that moves nothing.
        while (moved) {
            fnFillTableauGaps();
            moved = fnAutoPlay(false);
        }
    }
    cursor.restore();
    mainEnableCommand(MainCommand::Pause, true);
    mainEnableCommand(MainCommand::QuitGame, true);
    if (GameRules[20] != 1)
        mainEnableCommand(MainCommand::SnapshotPosition, true);
    return true;
}

// True means that the game may be left. During the winning animation the answer is no, without a
// question; a game that is won or not in progress needs no question either.
bool fnConfirmQuitGame(const std::string& text) {
    if (fnGetGameFlag(kFlagWinAnimation) != 0)
        return false;
    if (fnGetSetting(Setting::ConfirmQuitGame) == "N")
        return true;
    const std::string question = text.empty() ? "Quit this game?" : text;
    if (fnGetGameFlag(kFlagGameInProgress) != 0 && fnGetGameFlag(kFlagGameWon) == 0) {
        // Only Cancel keeps the game.
        const int answer = platform::messageBox(
            {question, "Confirm", platform::MessageIcon::Question, platform::MbOkCancel});
        fnRefreshMain();
        if (answer == platform::IdCancel)
            return false;
    }
    return true;
}

// Returns whether the game was won, and False at once when none is in progress, so a second call
// does no harm to the state.
bool fnEndGame() {
    if (fnGetGameFlag(kFlagGameInProgress) == 0)
        return false;
    platform::HourglassCursor cursor;
    mainHidePilesSizeHint();
    // In games with a target score the score alone decides, replacing an earlier flag: with a
    // target of 100, a score of 100 wins and 99 does not.
    if (GameRules[43] != 0) {
        const int score = strToIntDef(fnTrimLeftSpaces(fnGetSetting(Setting::Score)), 0);
        fnSetGameFlag(kFlagGameWon, score >= GameRules[43] ? 1 : 0);
    }
    // Kept in a local because the flag is cleared below, before the celebration needs it.
    const bool won = fnGetGameFlag(kFlagGameWon) != 0;
    fnSetGameFlag(kFlagClockRunning, 0);
    mainEnableCommand(MainCommand::Pause, false);
    mainEnableCommand(MainCommand::QuitGame, false);
    mainEnableCommand(MainCommand::SnapshotPosition, false);
    MainGame->DragCard = 0;
    MainGame->DragRunTop = 0;
    fnRefreshClock();
    fnSetGameFlag(kFlagGameWon, 0);
    fnSetGameFlag(kFlagGameInProgress, 0);
    fnSetGameFlag(kFlagStopAutoplay, 1);
    // Reset before the pause and the animation, so a 1 found afterwards is a close requested
    // during this ending.
    MainGame->CloseAfterAnimation = 0;

    // A window that is closing shows no celebration and opens no game selection.
    const bool closing = mainIsClosing();
    if (won && !closing) {
        cursor.restore();
        fnSetGameFlag(kFlagWinAnimation, 1);
        platform::setInputFilterMode(platform::InputFilterMode::Animation);
        // The flag is raised around this delay and must be read before it is lowered again, since
        // finding it already 0 is the sign of an interruption.
        fnDelayProcessing(kPauseBeforeAnimationMs);
        // A close or a click during the pause ends the animation time before it shows.
        const bool interrupted = fnGetGameFlag(kFlagWinAnimation) == 0;
        fnSetGameFlag(kFlagWinAnimation, 0);
        if (MainGame->CloseAfterAnimation == 0 && !interrupted) {
            platform::setInputFilterMode(platform::InputFilterMode::Animation);
            fnPlaySound("Won", isSettingOn(Setting::Sounds_GameWon));
            fnPlayWinningAnimation("", 0);
        }
    }
    cursor.restore();
    // The close that was put off is carried out now, and no game selection is opened for a window
    // that is going away.
    if (MainGame->CloseAfterAnimation == 1) {
        restoreNormalInput();
        mainCloseWindow();
        return won;
    }
    // The flag was cleared above, so if it is set here a new game has begun in the meantime and
    // its table must not be wiped.
    if (won && !closing && fnGetGameFlag(kFlagGameInProgress) == 0)
        showEmptyTableAndGameSelection();
    restoreNormalInput();
    return won;
}

// The redo lists are emptied in either case, while the undo lists go only together with the piles,
// whose history they hold.
void fnClearTable(bool repaint, bool clearPiles) {
    if (clearPiles) {
        fnClearAllPiles();
        for (StringList& list : UndoPiles)
            list.clear();
        UndoMarkers.clear();
    }
    for (StringList& list : RedoPiles)
        list.clear();
    RedoMarkers.clear();
    fnSetGameFlag(kFlagGameInProgress, 0);
    if (repaint) {
        fnPaintBackgroundFromSettings(TableBuffer);
        fnBlitTableToWindow();
    }
}

// The menu command is enabled just while the panel is hidden. Without save the change affects the
// window alone; with it, both the settings in memory and the settings file are updated.
void fnShowScore(bool show, bool save) {
    mainShowScorePanel(show);
    mainEnableCommand(MainCommand::ShowScore, !show);
    if (!save)
        return;
    fnSetSetting(Setting::Show_Score, show ? "Y" : "N");
    SettingsFile settings;
    settings.writeString("Preference", "Show_Score", show ? "Y" : "N");
}

void fnShowTime(bool, bool) {}

void fnPlaceTimeScorePanels() {}
