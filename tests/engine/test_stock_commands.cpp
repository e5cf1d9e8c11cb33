#include "engine/move_executor.h"

#include "executor_fixture.h"

#include <algorithm>

namespace {

// Every stock card moved to the waste, face up, so that the stock is empty.
void turnStockOntoWaste() {
    for (int card : cardsOf(SpecialPiles[0])) {
        SpecialPiles[1] += fnIntToDigits(card, 3);
        fnSetCardFace(card, "1");
    }
    SpecialPiles[0].clear();
}

int count(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

} // namespace

TEST_F(ExecutorTest, ClassicRedealAndItsFirstBatchMakeOneUndoStep) {
    newGame(301);
    turnStockOntoWaste();
    const std::vector<int> waste = cardsOf(SpecialPiles[1]);
    ASSERT_EQ(waste.size(), 24u);

    // The press only shows the stock button pressed.
    EXPECT_FALSE(fnPlaceCard(0, "Mazzo_Vis"));
    EXPECT_EQ(MainGame->StockPressed, 1);
    EXPECT_EQ(undoStepCount(), 0);

    StringList before;
    fnEncodeTable(before);
    EXPECT_TRUE(fnPlaceCard(0, "Mazzo_Vis")); // the release
    EXPECT_EQ(MainGame->StockPasses, 2);
    ASSERT_EQ(undoStepCount(), 1);
    StringList snapshot(UndoPiles[pgSpecial].begin(), UndoPiles[pgSpecial].end());
    EXPECT_EQ(snapshot, StringList(before.begin(), before.begin() + 3));

    // The waste turned over: its bottom card is the stock's top and goes out first.
    const std::vector<int> stock = cardsOf(SpecialPiles[0]);
    ASSERT_EQ(stock.size(), 21u);
    for (size_t n = 0; n < stock.size(); ++n) {
        EXPECT_EQ(stock[n], waste[waste.size() - 1 - n]);
        EXPECT_FALSE(fnIsCardFaceUpInTable(stock[n]));
    }
    EXPECT_EQ(cardsOf(SpecialPiles[1]), (std::vector<int>{waste[0], waste[1], waste[2]}));
    EXPECT_EQ(sounds.front(), "Redeal");
    EXPECT_EQ(count(sounds, "(stop)"), 1);
    EXPECT_EQ(count(sounds, "Stock"), 3);

    // One waste card and an empty stock: no redeal.
    newGame(301);
    SpecialPiles[1] = fnIntToDigits(topCardOf(SpecialPiles[0]), 3);
    SpecialPiles[0].clear();
    MainGame->StockPressed = 1;
    EXPECT_FALSE(fnPlaceCard(0, "Mazzo_Vis"));
    EXPECT_EQ(SpecialPiles[0], "");
    EXPECT_EQ(undoStepCount(), 0);

    // Without a pass left there is no redeal either.
    newGame(301);
    GameRules[13] = 1;
    turnStockOntoWaste();
    MainGame->StockPressed = 1;
    EXPECT_FALSE(fnPlaceCard(0, "Mazzo_Vis"));
    EXPECT_EQ(SpecialPiles[0], "");
}

TEST_F(ExecutorTest, CounterModeCountsPassesAndGameKind28MarksItsDeals) {
    newGame(302);
    EXPECT_TRUE(fnPlaceCard(0, "Mazzo_Vis"));
    EXPECT_EQ(SpecialPiles[1].size(), 3u);
    EXPECT_EQ(fnGetCounter(0), 1);
    EXPECT_EQ(UndoMarkers, "002,");

    // "Mazzo_Waste" and "Mazzo_Redeal" deal to the second waste.
    EXPECT_TRUE(fnPlaceCard(0, "Mazzo_Waste"));
    EXPECT_TRUE(fnPlaceCard(0, "Mazzo_Redeal"));
    EXPECT_EQ(SpecialPiles[1].size(), 3u);
    EXPECT_EQ(SpecialPiles[2].size(), 6u);
    EXPECT_EQ(fnGetCounter(0), 3);

    turnStockOntoWaste();
    const std::string waste = SpecialPiles[1];
    EXPECT_FALSE(fnPlaceCard(0, "Mazzo_Vis")); // the press
    EXPECT_EQ(MainGame->StockPressed, 1);
    const int steps = undoStepCount();
    EXPECT_TRUE(fnPlaceCard(0, "Mazzo_Vis")); // the release counts a pass
    EXPECT_EQ(MainGame->StockPasses, 2);
    EXPECT_EQ(undoStepCount(), steps + 1);
    EXPECT_EQ(SpecialPiles[1], waste) << "counting a pass moves no card";
}

TEST_F(ExecutorTest, DealCommands) {
    newGame(303);
    MainGame->MoveCount = 2;
    const size_t stock = SpecialPiles[0].size();
    EXPECT_TRUE(fnPlaceCard(7, "Add_Tableaus"));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TableauPiles[static_cast<size_t>(i)].size(), 3u * (i + 2)) << i;
    EXPECT_EQ(SpecialPiles[0].size(), stock - 21);
    EXPECT_EQ(count(sounds, "Shuffle"), 7);
    EXPECT_TRUE(fnIsCardFaceUpInTable(topCardOf(TableauPiles[3])));

    EXPECT_TRUE(fnPlaceCard(7, "Add_Reserves"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ReservePiles[static_cast<size_t>(i)].size(), 6u) << i;
    EXPECT_TRUE(fnPlaceCard(7, "Add_Reserve_2"));
    EXPECT_EQ(ReservePiles[1].size(), 9u);
    EXPECT_EQ(undoStepCount(), 3);

    // A reserve the game does not have asks for no card: an undo step, nothing moved.
    const std::string table = dumpPiles();
    EXPECT_TRUE(fnPlaceCard(7, "Add_Reserve_9"));
    EXPECT_EQ(dumpPiles(), table);
    EXPECT_EQ(undoStepCount(), 4);

    // "Fill_Tableaus" takes no undo step, also when no pile is empty.
    EXPECT_TRUE(fnPlaceCard(0, "Fill_Tableaus"));
    EXPECT_EQ(dumpPiles(), table);
    TableauPiles[4].clear();
    EXPECT_TRUE(fnPlaceCard(0, "Fill_Tableaus"));
    EXPECT_EQ(TableauPiles[4].size(), 3u);
    EXPECT_EQ(undoStepCount(), 4);

    // With an empty stock a deal command is no command at all.
    SpecialPiles[0].clear();
    const std::string emptied = dumpPiles();
    EXPECT_FALSE(fnPlaceCard(7, "Add_Tableaus"));
    EXPECT_EQ(dumpPiles(), emptied);
    EXPECT_EQ(undoStepCount(), 4);
}

TEST_F(ExecutorTest, SelectionRemoval) {
    newGame(304);
    const int first = topCardOf(TableauPiles[2]);
    const int second = topCardOf(TableauPiles[5]);
    FoundationPiles[0] = fnIntToDigits(first, 3) + fnIntToDigits(second, 3);
    EXPECT_TRUE(fnPlaceCard(0, "Selezionate_Dest"));
    EXPECT_EQ(cardsOf(SpecialPiles[2]), (std::vector<int>{first, second}));
    EXPECT_EQ(TableauPiles[2].size(), 6u);
    EXPECT_EQ(FoundationPiles[0], "");
    EXPECT_EQ(sounds, std::vector<std::string>{"Pairing"});
    EXPECT_EQ(undoStepCount(), 1);
    EXPECT_EQ(UndoPiles[pgFoundation][0], "") << "the selection is stored empty";

    // An empty selection removes nothing: no sound, no undo step.
    sounds.clear();
    const std::string table = dumpPiles();
    EXPECT_FALSE(fnPlaceCard(0, "Selezionate_Dest"));
    EXPECT_EQ(dumpPiles(), table);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(undoStepCount(), 1);

    // In rows of empty slots a removed card leaves its slot behind.
    newGame(307);
    const std::string row = TableauPiles[3];
    const int card = groupAt(row, 4);
    FoundationPiles[0] = fnIntToDigits(card, 3);
    EXPECT_TRUE(fnPlaceCard(0, "Selezionate_Dest"));
    EXPECT_EQ(TableauPiles[3], fnSpliceString(row, 4, 3, "000"));
    EXPECT_EQ(cardsOf(SpecialPiles[2]), std::vector<int>{card});
}

TEST_F(ExecutorTest, ARedealInGameKind4DropsTheFormerWasteTopFromTheSelection) {
    newGame(307);
    turnStockOntoWaste();
    const int wasteTop = topCardOf(SpecialPiles[1]);
    const int other = topCardOf(TableauPiles[6]);
    FoundationPiles[0] = fnIntToDigits(other, 3) + fnIntToDigits(wasteTop, 3);
    MainGame->StockPressed = 1;
    EXPECT_TRUE(fnPlaceCard(0, "Mazzo_Vis"));
    EXPECT_EQ(FoundationPiles[0], fnIntToDigits(other, 3));
}

TEST_F(ExecutorTest, EmptyPilesFilledAndGapsClosedWithoutUndoSteps) {
    newGame(306);
    const std::vector<int> piles = {topCardOf(TableauPiles[0]), topCardOf(TableauPiles[2]),
                                    topCardOf(TableauPiles[3]), topCardOf(TableauPiles[5]),
                                    topCardOf(TableauPiles[6])};
    TableauPiles[1].clear();
    TableauPiles[4].clear();
    std::vector<int> stock = cardsOf(SpecialPiles[0]);

    EXPECT_TRUE(fnPlaceCard(0, "Stock_To_Pile_Monte_Carlo"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cardsOf(TableauPiles[static_cast<size_t>(i)]),
                  std::vector<int>{piles[static_cast<size_t>(i)]})
            << "pile " << i << " closed up";
    EXPECT_EQ(cardsOf(TableauPiles[5]), std::vector<int>{stock.back()});
    EXPECT_EQ(cardsOf(TableauPiles[6]), std::vector<int>{stock[stock.size() - 2]});
    EXPECT_EQ(undoStepCount(), 0);

    TableauPiles[2].clear();
    EXPECT_TRUE(fnPlaceCard(0, "Selezionate_Fila"));
    EXPECT_EQ(TableauPiles[2].size(), 3u);
    EXPECT_EQ(undoStepCount(), 0);

    // With an empty stock, empty piles after the last card are no gap.
    SpecialPiles[0].clear();
    TableauPiles[6].clear();
    const std::string table = dumpPiles();
    EXPECT_TRUE(fnPlaceCard(0, "Stock_To_Pile_Monte_Carlo"));
    EXPECT_EQ(dumpPiles(), table);
}
