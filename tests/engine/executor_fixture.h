/*
 * Prepares the engine's global state for a test and offers newGame to choose, deal and draw a
 * game. SetUp creates the shared objects, sizes the bitmaps, writes the settings and connects the
 * platform's clock, sleep and sound hooks to fields of the fixture. A test then calls newGame,
 * makes its moves and looks at the piles and the recorded sounds. TearDown disconnects the hooks
 * again.
 */
#pragma once
// The test games of tests/engine/data/move_games.txt, set up and dealt as a new game does,
// drawn headless (no card pictures), with a clock that moves only when the program waits and
// every sound recorded instead of played.

#include "engine/deal_engine.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "engine/shared_state.h"
#include "tests/engine/game_data_helpers.h"
#include "view/background_painter.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/table_setup.h"

#include "platform/display.h"
#include "platform/sound.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The cards of a pile string, bottom first.
inline std::vector<int> cardsOf(const std::string& pile) {
    // Each card takes three characters and positions count from 1, so a string of six characters
    // is read at 1 and 4. An empty string gives no cards, and an incomplete group at the end is
    // skipped.
    std::vector<int> cards;
    for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3)
        cards.push_back(groupAt(pile, pos));
    return cards;
}

// Googletest makes a new object for each test, so the clock and the sounds start fresh. The
// engine's globals outlive it, which is why SetUp and newGame reset them explicitly.
class ExecutorTest : public ::testing::Test {
protected:
    void SetUp() override {
        fnCreateSharedObjects();
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        UndoMarkers.clear();
        RedoMarkers.clear();
        GameFlags.fill(0);
        GameCounters.fill(0);
        platform::setScreenSize(1024, 768);
        // Both bitmaps get the same size, 1054 by 798, which is 30 pixels more each way than the
        // screen size set above.
        TableBuffer.setSize(1024 + 30, 768 + 30);
        BackgroundCache.setSize(1024 + 30, 768 + 30);
        // Written again before each test, so a test that needs another value can set it without
        // affecting the next one.
        const std::pair<SettingField, const char*> settings[] = {
            {Setting::Card_Size, "B"},        {Setting::Cards_Animate, "Y"},
            {Setting::Cards_Shadowed, "Y"},   {Setting::Piles_TT, "N"},
            {Setting::Speed_Move_Card, "10"}, {Setting::Redeal_Animation, "Y"},
            {Setting::ScoringMode, "01"},     {Setting::Automatic_FaceUp, "N"},
            {Setting::Background_def, "Y"},   {Setting::Sounds_Enabled, "Y"},
        };
        for (const auto& [field, value] : settings)
            fnSetSetting(field, value);
        for (SettingField sound :
             {Setting::Sounds_Autoplay, Setting::Sounds_Foundation, Setting::Sounds_Tableau,
              Setting::Sounds_Stock, Setting::Sounds_Shuffle, Setting::Sounds_Pairing,
              Setting::Sounds_Redeal, Setting::Sounds_Redeal_Without_Animation,
              Setting::Sounds_FaceUp})
            fnSetSetting(sound, "Y");
        // Sleeping for 10 ms takes no real time and moves the clock from 0 to 10. Code that polled
        // the clock without ever sleeping would not see it advance.
        platform::setTickSource([this] { return now; });
        platform::setSleepHook([this](int ms) { now += static_cast<std::uint32_t>(ms); });
        // Only the file name is kept, so expectations do not depend on the folder; a path without
        // a slash is kept whole. A stop request is recorded as an entry too, in its place in the
        // order.
        platform::setSoundRecorder([this](const platform::SoundCall& call) {
            const size_t slash = call.path.find_last_of('/');
            if (call.mode == platform::SoundMode::Stop)
                sounds.push_back("(stop)");
            else
                sounds.push_back(call.path.substr(slash == std::string::npos ? 0 : slash + 1));
        });
        folder.writeFromTable(
            testdata::parseTableFile(QUILLBEE_SOURCE_DIR "tests/engine/data/move_games.txt"));
    }
    // The hooks hold a pointer to this fixture and must be removed before it is destroyed.
    void TearDown() override {
        platform::setTickSource(nullptr);
        platform::setSleepHook(nullptr);
        platform::setSoundRecorder(nullptr);
        platform::setScreenSize(0, 0);
    }

    // Sets the game up as a new game does and deals it.
    void newGame(int game, const std::string& dealNumber = "1234567890123") {
        fnSetSetting(Setting::Game, fnIntToDigits(game, 4));
        // With no card pictures loaded, the card measures are set by hand. CardRect has to agree
        // with the width and height.
        CardWidth = 71;
        CardHeight = 96;
        CardRect = {0, 0, 71, 96};
        ShadowOffset = 9;
        fnSetupGameTable();
        // A failed assertion leaves only this method. The calling test goes on unless it checks
        // for the fatal failure itself.
        ASSERT_EQ(GameRules[281] > 0, true) << "game " << game << " has no rules";
        fnClearAllPiles();
        // A second newGame in the same test would otherwise still have the undo and redo positions
        // of the first.
        for (PileListSet* set : {&UndoPiles, &RedoPiles})
            for (StringList& list : *set)
                list.clear();
        UndoMarkers.clear();
        RedoMarkers.clear();
        fnBuildCardTable();
        MainGame->MoveCount = 0;
        MainGame->StockPressed = 0;
        MainGame->StockPasses = 1;
        GameCounters.fill(0);
        fnSetSetting(Setting::Score, "0");
        // The number must be in the settings before the deal is made; the fixed default keeps
        // tests repeatable.
        fnSetSetting(Setting::DealNumber, dealNumber);
        fnDealGame();
        fnSetGameFlag(kFlagGameInProgress, 1);
        fnSetGameFlag(kFlagGameWon, 0);
        // The background comes first, because the table is drawn over it in the same bitmap.
        fnPaintBackgroundFromSettings(TableBuffer);
        fnDrawTable(TableBuffer, false);
        // Drops the sounds of setting up and dealing, so that a test sees only those of its own
        // moves. The clock is not set back, so tests should compare time differences.
        sounds.clear();
    }

    testdata::ProgramFolder folder;
    // The simulated time in milliseconds, advanced by the sleep hook.
    std::uint32_t now = 0;
    std::vector<std::string> sounds;
};
