#include "engine/click_moves.h"

#include "executor_fixture.h"

TEST_F(ExecutorTest, FirstMoveRule) {
    newGame(301);
    GameRules[38] = 1;
    const int tableauCard = topCardOf(TableauPiles[3]);
    const int stockCard = topCardOf(SpecialPiles[0]);
    struct Case {
        int card;
        std::optional<std::string> target;
        bool allowed;
    };
    const Case cases[] = {
        {tableauCard, std::nullopt, true},     {tableauCard, "Dest2", true},
        {tableauCard, "Dest_Autoplay1", true}, {tableauCard, "Fila1", false},
        {tableauCard, "Waste", false},         {stockCard, "Dest1", false},
        {stockCard, std::nullopt, false},
    };
    for (const Case& c : cases) {
        DropKinds kinds{5, 4, 6, -1};
        EXPECT_EQ(fnCheckFirstMove(c.card, c.target, kinds), c.allowed)
            << c.card << " " << c.target.value_or("(none)");
        if (c.allowed) {
            EXPECT_EQ(kinds, (DropKinds{5, -1, -1, -1}));
        }
    }
    DropKinds kinds{4, 4, 4, 4};
    MainGame->MoveCount = 1;
    EXPECT_TRUE(fnCheckFirstMove(stockCard, "Fila1", kinds));
    MainGame->MoveCount = 0;
    GameRules[38] = 0;
    EXPECT_TRUE(fnCheckFirstMove(stockCard, "Fila1", kinds));
    EXPECT_EQ(kinds, (DropKinds{4, 4, 4, 4}));
}

TEST_F(ExecutorTest, TurningACardUpTakesOneUndoStep) {
    newGame(301);
    const int card = topCardOf(TableauPiles[4]);
    fnSetCardFace(card, "0");
    fnTurnCardFaceUp(card, 10, 10, 4);
    EXPECT_TRUE(fnIsCardFaceUpInTable(card));
    EXPECT_EQ(undoStepCount(), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Face_up"});

    // The automatic turn: never while the player's switch is off, as this edition keeps it.
    fnSetCardFace(card, "0");
    GameRules[40] = 1;
    EXPECT_FALSE(fnAutoFaceUp());
    EXPECT_FALSE(fnIsCardFaceUpInTable(card));
    fnSetSetting(Setting::Automatic_FaceUp, "Y");
    EXPECT_TRUE(fnAutoFaceUp());
    EXPECT_TRUE(fnIsCardFaceUpInTable(card));
    EXPECT_EQ(undoStepCount(), 2);
    GameRules[40] = 0;
    fnSetCardFace(card, "0");
    EXPECT_FALSE(fnAutoFaceUp());
}
