#pragma once
// A fresh game state for layout and geometry tests: "B" cards with shadows, all rules 0,
// every pile empty and absent, tidy piles, no window.

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "view/card_metrics.h"
#include "view/pile_layout.h"
#include "view/table_window.h"

#include <gtest/gtest.h>

#include <string>

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame = std::make_unique<TMainGame>();
        MainGame->CreateLists();
        MainGame->RowGap = 6;
        GameRules.fill(0);
        fnResetSettingsRecord();
        fnSetSetting(Setting::Card_Size, "B");
        fnSetSetting(Setting::Piles_TT, "N");
        CardWidth = 71;
        CardHeight = 96;
        ShadowOffset = 9;
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        fnMarkPilesAbsent();
        setTableWindowHooks({});
    }
    void TearDown() override {
        setTableWindowHooks({});
        MainGame.reset();
    }

    // A pile string from card codes, bottom first; codes listed in faceDown lie face down.
    static std::string pileOf(std::initializer_list<int> cards,
                              std::initializer_list<int> faceDown = {}) {
        std::string pile;
        for (int card : cards) {
            pile += fnIntToDigits(card, 3);
            fnSetCardFace(card, "1");
        }
        for (int card : faceDown)
            fnSetCardFace(card, "0");
        return pile;
    }

    static bool tableauPresent(int i) {
        return !isAbsent(TableauX[static_cast<size_t>(i)]) &&
               !isAbsent(TableauY[static_cast<size_t>(i)]);
    }
};
