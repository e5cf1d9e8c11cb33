#pragma once
// A small hand-placed table for rule tests: "B" cards, every pile absent until placed, tidy
// downward tableau fans, all rules 0, no window.

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace play {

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

class PlayTable : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame = std::make_unique<TMainGame>();
        MainGame->CreateLists();
        MainGame->VertStepFaceUp = 20;
        MainGame->VertStepFaceDown = 8;
        GameRules.fill(0);
        GameFlags.fill(0);
        fnResetSettingsRecord();
        fnSetSetting(Setting::Piles_TT, "N");
        CardWidth = 71;
        CardHeight = 96;
        DragHeight = CardHeight;
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        fnMarkPilesAbsent();
        GameRules[3] = fsDown;
    }
    void TearDown() override { MainGame.reset(); }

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

    // The drag height of a run of n cards in a downward fan of face-up cards.
    static void moving(int cards) {
        DragHeight = CardHeight + (cards - 1) * MainGame->VertStepFaceUp;
    }
};

} // namespace play
