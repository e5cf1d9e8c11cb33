#pragma once
// A small hand-placed table for rule and move tests: "B" cards, every pile absent until placed,
// tidy downward tableau fans, all rules 0, no window.

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_hooks.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "engine/shared_state.h"
#include "tests/engine/game_data_helpers.h"
#include "tests/view/table_fixture.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace play {

// The executor's test games (301 up) and those of the drops, clicks and autoplay (401 up) in
// one game data file of the folder.
inline void writeTestGames(testdata::ProgramFolder& folder) {
    gamedata::Table table =
        testdata::parseTableFile(QUILLBEE_SOURCE_DIR "tests/engine/data/move_games.txt");
    const gamedata::Table more =
        testdata::parseTableFile(QUILLBEE_SOURCE_DIR "tests/engine/data/play_games.txt");
    table.games.insert(table.games.end(), more.games.begin(), more.games.end());
    folder.writeFromTable(table);
}

constexpr int H(int rank) {
    return rank;
}
constexpr int D(int rank) {
    return 13 + rank;
}
constexpr int C(int rank) {
    return 26 + rank;
}
constexpr int S(int rank) {
    return 39 + rank;
}

// The layout tests' table with downward fans of face-up steps of 20 pixels and face-down
// steps of 8.
class PlayTable : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        MainGame->VertStepFaceUp = 20;
        MainGame->VertStepFaceDown = 8;
        GameFlags.fill(0);
        DragHeight = CardHeight;
        GameRules[3] = fsDown;
    }

    static void placeTableau(int i, int x, int y, const std::string& pile = "") {
        TableauX[static_cast<size_t>(i)] = static_cast<int16>(x);
        TableauY[static_cast<size_t>(i)] = static_cast<int16>(y);
        TableauPiles[static_cast<size_t>(i)] = pile;
        if (GameRules[281] < i + 1)
            GameRules[281] = static_cast<int16>(i + 1);
    }
    static void placeFoundation(int i, int x, int y, const std::string& pile = "") {
        MainGame->SetFoundationX(i, static_cast<int16>(x));
        MainGame->SetFoundationY(i, static_cast<int16>(y));
        FoundationPiles[static_cast<size_t>(i)] = pile;
        if (GameRules[280] < i + 1)
            GameRules[280] = static_cast<int16>(i + 1);
    }
    static void placeReserve(int i, int x, int y, const std::string& pile = "") {
        MainGame->SetReserveX(i, static_cast<int16>(x));
        MainGame->SetReserveY(i, static_cast<int16>(y));
        ReservePiles[static_cast<size_t>(i)] = pile;
        if (GameRules[282] < i + 1)
            GameRules[282] = static_cast<int16>(i + 1);
    }
    static void placeSpecial(int k, int x, int y, const std::string& pile = "") {
        MainGame->SetSpecialPileX(k, static_cast<int16>(x));
        MainGame->SetSpecialPileY(k, static_cast<int16>(y));
        // The base a stack edge measures the pile's top card from, as the layout keeps it.
        MainGame->SpecialPileXCopy[k] = static_cast<int16>(x);
        MainGame->SpecialPileYCopy[k] = static_cast<int16>(y);
        SpecialPiles[static_cast<size_t>(k)] = pile;
    }

    // Foundations from the ace up in suit, at most 13 cards; tableau piles down in alternate
    // colours with a king on an empty pile.
    static void classicRules() {
        GameRules[31] = 13;
        for (int i = 0; i < 16; ++i) {
            GameRules[static_cast<size_t>(45 + i)] = 1;
            GameRules[static_cast<size_t>(61 + i)] = 1;
        }
        for (int i = 0; i < 28; ++i) {
            GameRules[static_cast<size_t>(109 + i)] = 13;
            GameRules[static_cast<size_t>(165 + i)] = 3;
        }
    }

    // The classic rules on a table of four foundations over four tableau piles, with the stock
    // and the waste at the top left.
    static void classicTable() {
        classicRules();
        for (int i = 0; i < 4; ++i)
            placeFoundation(i, 330 + 80 * i, 0);
        for (int i = 0; i < 4; ++i)
            placeTableau(i, 10 + 80 * i, 120);
        placeSpecial(0, 10, 0);
        placeSpecial(1, 90, 0);
    }

    // The drag height of a run of n cards in a downward fan of face-up cards.
    static void moving(int cards) {
        DragHeight = CardHeight + (cards - 1) * MainGame->VertStepFaceUp;
    }
};

// The same table with a game in progress, ready for moves: the shared objects and a table
// buffer made, a clock that only moves when waited on, boxes and beeps recorded, and the
// Autoplay item as the test sets it.
class MovingTable : public PlayTable {
protected:
    void SetUp() override {
        platform::setScreenSize(800, 600);
        fnCreateSharedObjects();
        PlayTable::SetUp();
        TableBuffer = platform::Bitmap(830, 630);
        TableBuffer.fillRect(TableBuffer.rect(), platform::rgbColor(0, 96, 0));
        BackgroundCache = TableBuffer;
        UndoMarkers.clear();
        RedoMarkers.clear();
        fnSetGameFlag(kFlagGameInProgress, 1);
        platform::setTickSource([this] { return now_; });
        platform::setSleepHook([this](int ms) { now_ += static_cast<std::uint32_t>(ms); });
        platform::setBeepHandler([this](unsigned) { ++beeps; });
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box);
            return boxAnswer;
        });
        MainWindowHooks hooks;
        hooks.autoplayChecked = [this] { return autoplayTicked; };
        hooks.autoplayEnabled = [this] { return autoplayEnabled; };
        hooks.setScoreLabel = [this](const std::string& text) { scoreLabel = text; };
        setMainWindowHooks(hooks);
    }
    void TearDown() override {
        setMainWindowHooks({});
        platform::setTickSource(nullptr);
        platform::setSleepHook(nullptr);
        platform::setBeepHandler(nullptr);
        platform::setMessageBoxHandler(nullptr);
        platform::setScreenSize(0, 0);
        PlayTable::TearDown();
        fnFreeSharedObjects();
    }

    bool autoplayTicked = false;
    bool autoplayEnabled = true;
    int beeps = 0;
    int boxAnswer = platform::IdOk;
    std::vector<platform::MessageBoxRequest> boxes;
    std::string scoreLabel;

private:
    std::uint32_t now_ = 0;
};

} // namespace play
