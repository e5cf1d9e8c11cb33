/*
 * Checks the lookup of games in a list of fixed-column text lines and the stored positions of
 * piles. Lookup needs CreateLists first and finds nothing after FreeLists. Positions are stored
 * unscrolled and shifted by ScrollY when read.
 */
#include "engine/main_game.h"

#include <gtest/gtest.h>

namespace {

std::string gameLine(int number, const std::string& name) {
    // Edition code, game number in characters 5-7, name from character 11.
    return fnFitWidth("F0  " + fnIntToDigits(number, 3) + "   " + name, 60);
}

} // namespace

TEST(MainGame, FindGameIndexAndName) {
    TMainGame game;
    game.CreateLists();
    for (int n = 0; n < 90; ++n)
        game.GameList->push_back(gameLine(n, "Game " + std::to_string(n)));
    EXPECT_EQ(game.FindGameIndex(87), 87);
    EXPECT_EQ(game.GetGameName(87), "Game 87");

    game.GameList->assign({gameLine(87, "Put-Them-In-Order (3x3 square)"), "F0  x7    broken",
                           gameLine(12, "Twelve")});
    EXPECT_EQ(game.FindGameIndex(87), 0);
    EXPECT_EQ(game.GetGameName(87), "Put-Them-In-Order (3x3 square)");
    EXPECT_EQ(game.FindGameIndex(12), 2) << "a malformed line is no match";
    EXPECT_EQ(game.FindGameIndex(1), -1) << "the malformed line 1 is not game 1";
    EXPECT_EQ(game.FindGameIndex(8000), -1);
    EXPECT_EQ(game.FindGameIndex(-1), -1);
    EXPECT_EQ(game.GetGameName(8000), "");
    EXPECT_EQ(game.GetGameName(55), "");
    game.FreeLists();
    EXPECT_EQ(game.FindGameIndex(87), -1);
}

TEST(MainGame, PositionsScrollOnRead) {
    TMainGame game;
    game.ScrollY = 10;
    game.SetFoundationY(3, 100);
    game.SetReserveX(2, 40);
    game.SetSpecialPileY(1, 5);
    EXPECT_EQ(game.FoundationY[3], 100);
    // 100 stored less a scroll of 10 reads 90, while an x position such as 40 comes back
    // unchanged.
    EXPECT_EQ(game.GetFoundationY(3), 90);
    EXPECT_EQ(game.GetReserveX(2), 40);
    EXPECT_EQ(game.GetSpecialPileY(1), -5);
    game.SetFoundationX(16, kAbsentFoundation);
    EXPECT_TRUE(isAbsent(game.GetFoundationX(16)));
    EXPECT_TRUE(isAbsent(game.GetFoundationX(40))) << "outside the array reads as absent";
    game.SetReserveX(-1, 7); // ignored
}
