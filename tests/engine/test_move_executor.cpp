/*
 * Drives fnPlaceCard with card numbers and target names, then checks the global pile lists, where
 * a card is a three-digit entry and the last entry is the top card. One test plays long random
 * sequences and compares the cards, the return value and the undo lists around each call. The
 * others lay out a small position by writing pile strings or GameRules entries directly, then
 * check piles, sounds, markers, flags or the move count. Piles, rules, undo lists and DragHeight
 * are globals, so a test calls newGame first and sets whatever it depends on before the move.
 */
#include "engine/move_executor.h"

#include "engine/cards.h"
#include "view/card_flight.h"

#include "executor_fixture.h"

#include <map>
#include <random>

namespace {

// How often each card lies on the table; the selection line of the pair games is left out,
// since it holds selected cards a second time.
std::map<int, int> cardsOnTable() {
    // A count per card, rather than a set, shows a doubled card as well as a lost one: a card
    // copied to a new pile but left on the old one gives 2 where the deal gave 1.
    std::map<int, int> count;
    for (const StringList* list : {&SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (size_t line = 0; line < list->size(); ++line) {
            if (list == &FoundationPiles && line == 0 && selectionInFoundationLine())
                continue;
            for (int card : cardsOf((*list)[line]))
                if (card != 0)
                    ++count[card];
        }
    return count;
}

std::vector<std::string> undoSnapshot(int step) {
    std::vector<std::string> lines;
    for (int group = 0; group < 4; ++group)
        for (int i = 0; i < kSnapshotLines[group]; ++i)
            lines.push_back(UndoPiles[static_cast<size_t>(group)]
                                     [static_cast<size_t>(step * kSnapshotLines[group] + i)]);
    return lines;
}

::testing::AssertionResult wholeSnapshots() {
    // The four groups and the markers have to grow together. A step pushed to only some of the
    // groups would shift the index that undoSnapshot() computes, so every later step of that group
    // would be read from the wrong lines.
    const int steps = undoStepCount();
    for (int group = 0; group < 4; ++group)
        if (UndoPiles[static_cast<size_t>(group)].size() !=
            static_cast<size_t>(steps * kSnapshotLines[group]))
            return ::testing::AssertionFailure() << "group " << group << " is not whole";
    if (markerEntryCount(1) != steps)
        return ::testing::AssertionFailure()
               << steps << " snapshots, markers \"" << UndoMarkers << "\"";
    return ::testing::AssertionSuccess();
}

// Targets whose accepted call must leave the number of undo steps as it was; with the remaining
// targets an accepted call has to add exactly one.
bool takesNoUndoStep(const std::string& target) {
    return target == "Fill_Tableaus" || target == "Selezionate_Fila" ||
           target == "Stock_To_Pile_Monte_Carlo";
}

// Source of the random calls. One generator serves targets, cards and selections, so an extra draw
// anywhere changes everything that follows. As card() looks at the piles, the sequence also
// depends on what the earlier moves did.
class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : random_(seed) {}

    // Gives 0 to n - 1, so n must be above 0. The numbers of std::mt19937 are fixed by the
    // standard, while those of the standard distributions may differ between libraries; the plain
    // remainder keeps a seed repeatable.
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    std::string target() {
        // The entry that stands twice is drawn with 2 chances in 16, the others with 1.
        static const char* const commands[] = {"Mazzo_Vis",
                                               "Mazzo_Vis",
                                               "Mazzo_Waste",
                                               "Mazzo_Redeal",
                                               "Mazzo",
                                               "Waste",
                                               "Stock02",
                                               "Add_Tableaus",
                                               "Add_Tableaus_Last",
                                               "Fill_Tableaus",
                                               "Add_Reserves",
                                               "Selezionate_Dest",
                                               "Selezionate_Fila",
                                               "Stock_To_Pile_Monte_Carlo",
                                               "Unknown",
                                               ""};
        // Three of the nine numbers lead to a Fila target and two, 7 and 8, to the command list.
        // The pile numbers start at 0 and run high on purpose: Fila0 names no pile, and neither
        // does Fila8 in game 301.
        switch (below(9)) {
        case 0:
            return "Dest" + std::to_string(below(18));
        case 1:
            return "Dest_Autoplay" + std::to_string(below(18));
        case 2:
        case 3:
        case 4:
            return "Fila" + std::to_string(below(31));
        case 5:
            return "Appogg" + std::to_string(below(10));
        case 6:
            return "Add_Reserve_" + std::to_string(below(10));
        default:
            return commands[below(static_cast<int>(std::size(commands)))];
        }
    }

    // Mostly a card of some pile, often its top card; now and then no card at all.
    int card() {
        // One draw in ten. Of these numbers only 60 lies in the range 1 to 108 that select()
        // accepts, and the deal of game 301 in the next test has no such card either.
        if (below(10) == 0) {
            static const int odd[] = {-1, 0, 109, 200, 60};
            return odd[below(5)];
        }
        // Empty lines are left out because the choice at the end takes cards.back() or an index
        // below cards.size(), and both need at least one card. The pointers stay valid since
        // nothing here changes the lists.
        std::vector<const std::string*> lines;
        for (const StringList* list :
             {&SpecialPiles, &TableauPiles, &FoundationPiles, &ReservePiles})
            for (size_t i = 0; i < list->size(); ++i)
                if (!(*list)[i].empty() &&
                    !(list == &FoundationPiles && i == 0 && selectionInFoundationLine()))
                    lines.push_back(&(*list)[i]);
        // With no line to choose from, below(0) would take a remainder by zero.
        if (lines.empty())
            return 1;
        const std::vector<int> cards =
            cardsOf(*lines[static_cast<size_t>(below(static_cast<int>(lines.size())))]);
        // Half of the draws take the top card, the other half any card of the pile, the top one
        // included. In a pile of four the top card therefore comes up with 1/2 + 1/8, or 5 times
        // in 8.
        return below(2) == 0 ? cards.back()
                             : cards[static_cast<size_t>(below(static_cast<int>(cards.size())))];
    }

    // One or two cards of the table become the selection.
    void select() {
        FoundationPiles[0].clear();
        for (int n = 1 + below(2); n > 0; --n) {
            const int c = card();
            // A number outside the deck or a card chosen already is dropped without a new draw, so
            // the selection may end up with one card or none. Card 7 is added as 007, the width of
            // a pile entry.
            if (c >= 1 && c <= 108 && !fnCardsContain(std::to_string(c), FoundationPiles[0]))
                FoundationPiles[0] += fnIntToDigits(c, 3);
        }
    }

private:
    std::mt19937 random_;
};

} // namespace

TEST_F(ExecutorTest, InvariantsHoldOverLongRandomSequences) {
    fnSetSetting(Setting::Speed_Move_Card, "0");
    int calls = 0;
    // The generator lives across all games and deals, so leaving one out changes the calls that
    // the later ones receive.
    RandomPlay play(20240611);
    for (int game : {301, 302, 303, 304, 305, 306, 307}) {
        for (const char* deal : {"1234567890123", "0000000000007", "9876543210987"}) {
            newGame(game, deal);
            // The deal itself is the reference, so games with different decks need no card list of
            // their own.
            const std::map<int, int> deck = cardsOnTable();
            for (int n = 0; n < 500; ++n) {
                std::string target = play.target();
                const int card = play.card();
                // A new selection is removed at once or kept while other moves go on.
                if (selectionInFoundationLine() && play.below(6) == 0) {
                    play.select();
                    if (play.below(2) == 0)
                        target = "Selezionate_Dest";
                }
                // Set for the stock targets only and put back to 0 after the call, so the next
                // target does not start with a pressed stock.
                if (startsWith(target, "Mazzo"))
                    MainGame->StockPressed = static_cast<int16>(play.below(2));
                // One call in three gets a tall image, 18 pixels for each further card: heights
                // for two to five cards. The rest get the height of a single card.
                DragHeight =
                    play.below(3) == 0 ? CardHeight + 18 * (1 + play.below(4)) : CardHeight;
                // Has to be taken after the selection is set and before the card is placed,
                // because the undo step must hold the table as it was before the move.
                StringList before;
                fnEncodeTable(before);
                const std::string tableBefore = dumpPiles() + "selection " + FoundationPiles[0];
                // The stored step is expected with an empty selection line, so the selection is
                // blanked in the copy; the table itself keeps it.
                if (selectionInFoundationLine())
                    before[3].clear(); // foundation line 0, the selection

                // Steps count from 0, so the old count is also the index of the step that this
                // call may add.
                const int steps = undoStepCount();

                const bool moved = fnPlaceCard(card, target);
                MainGame->StockPressed = 0;
                ++calls;

                const std::string call = "game " + std::to_string(game) + " deal " + deal +
                                         " call " + std::to_string(n) + ": " +
                                         std::to_string(card) + " " + target + "\n" + tableBefore +
                                         "\n" + dumpPiles();
                // ASSERT ends the whole test at the first failure; further calls on a table that
                // has lost a card would only hide the one that lost it.
                ASSERT_EQ(cardsOnTable(), deck) << call;
                ASSERT_TRUE(wholeSnapshots()) << call;
                const int added = undoStepCount() - steps;
                if (!moved)
                    ASSERT_EQ(added, 0) << call;
                else
                    ASSERT_EQ(added, takesNoUndoStep(target) ? 0 : 1) << call;
                if (added > 0) {
                    ASSERT_EQ(undoSnapshot(steps), before) << call;
                }
            }
        }
    }
    // 7 games with 3 deals of 500 calls make 10500, so the bound notices when the loops are cut
    // short.
    EXPECT_GE(calls, 10000);
}

TEST_F(ExecutorTest, PileTargetsWithoutSuchAPileOrCardChangeNothing) {
    newGame(301);
    const int top = topCardOf(TableauPiles[6]);
    struct Case {
        int card;
        const char* target;
    };
    // The rows with top use a card that can be moved, so the refusal must come from the target: a
    // number past the piles, number 0, or no number at all in Filax. The other rows pair a number
    // that is no card of this deal with a target such as Fila2, which does exist.
    const Case cases[] = {
        {top, "Fila29"},         {top, "Fila8"},   {top, "Fila0"},  {top, "Dest5"}, {top, "Dest0"},
        {top, "Dest_Autoplay5"}, {top, "Appogg1"}, {0, "Fila2"},    {-1, "Dest1"},  {60, "Fila2"},
        {200, "Dest1"},          {0, "Waste"},     {60, "Stock02"}, {top, "Filax"},
    };
    const std::string table = dumpPiles();
    for (const Case& c : cases) {
        EXPECT_FALSE(fnPlaceCard(c.card, c.target)) << c.card << " " << c.target;
        EXPECT_EQ(dumpPiles(), table) << c.target;
    }
    // A refused call may neither store a step nor play a sound.
    EXPECT_EQ(undoStepCount(), 0);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ExecutorTest, AutoplayTargetsNameTheirFoundationByTheirOwnNumber) {
    newGame(301);
    GameRules[280] = 12;
    const int first = topCardOf(TableauPiles[0]);
    const int second = topCardOf(TableauPiles[1]);
    // Target numbers count from 1, so 12 means FoundationPiles[11]. Reading just the first digit
    // would put this card on FoundationPiles[0], where the next one belongs.
    EXPECT_TRUE(fnPlaceCard(first, "Dest_Autoplay12"));
    EXPECT_TRUE(fnPlaceCard(second, "Dest_Autoplay1"));
    EXPECT_EQ(cardsOf(FoundationPiles[11]), std::vector<int>{first});
    EXPECT_EQ(cardsOf(FoundationPiles[0]), std::vector<int>{second});
    EXPECT_EQ(sounds, (std::vector<std::string>{"Autoplay.wav", "Autoplay.wav"}));
    EXPECT_TRUE(fnPlaceCard(topCardOf(TableauPiles[2]), "Dest3"));
    EXPECT_EQ(sounds.back(), "Foundation.wav");
}

TEST_F(ExecutorTest, ARunMovesOnlyWithATallImageOverTwoCardsOrMore) {
    newGame(301);
    fnClearAllPiles();
    TableauPiles[6] = "014015016017";
    TableauPiles[0] = "001";
    for (int card : {14, 15, 16, 17, 1})
        fnSetCardFace(card, "1");

    DragHeight = CardHeight + 3 * 18; // an image left from a run over the top card alone
    EXPECT_TRUE(fnPlaceCard(17, "Fila1"));
    EXPECT_EQ(TableauPiles[0], "001017");
    EXPECT_EQ(TableauPiles[6], "014015016");

    // The image is still tall, so 15 takes 16 along, while 14 below it stays. Card 17 moved alone
    // before, under the same height, because nothing lay on it.
    EXPECT_TRUE(fnPlaceCard(15, "Fila1")); // the run from 15 up, the cards below it stay
    EXPECT_EQ(TableauPiles[0], "001017015016");
    EXPECT_EQ(TableauPiles[6], "014");

    DragHeight = CardHeight; // one card high: that card alone
    // Card 17 leaves from the middle of 001017015016, and the two cards above it close up.
    EXPECT_TRUE(fnPlaceCard(17, "Fila7"));
    EXPECT_EQ(TableauPiles[0], "001015016");
    EXPECT_EQ(TableauPiles[6], "014017");
}

TEST_F(ExecutorTest, WinsAreSeenAtTheMoveThatMakesThem) {
    // Game kind 9 is won when every tableau pile holds a card: a tableau move makes it.
    newGame(301);
    GameRules[44] = 9;
    TableauPiles[0].clear();
    TableauPiles[1].clear();
    // Two piles are empty, so the first move leaves one and the flag must stay 0. Pile 7 needs at
    // least three cards here: if the second move emptied it, there would be no win.
    ASSERT_TRUE(fnPlaceCard(topCardOf(TableauPiles[6]), "Fila1"));
    EXPECT_EQ(fnGetGameFlag(kFlagGameWon), 0);
    ASSERT_TRUE(fnPlaceCard(topCardOf(TableauPiles[6]), "Fila2"));
    EXPECT_EQ(fnGetGameFlag(kFlagGameWon), 1);

    // Game kind 37 is won by its score, which the removal of a pair raises.
    newGame(304);
    GameRules[43] = -32;
    // Two entries of three digits side by side form the pair. The target takes its cards from this
    // line, which is why the call passes 0 as the card.
    FoundationPiles[0] =
        fnIntToDigits(topCardOf(TableauPiles[0]), 3) + fnIntToDigits(topCardOf(TableauPiles[1]), 3);
    ASSERT_TRUE(fnPlaceCard(0, "Selezionate_Dest"));
    EXPECT_EQ(fnGetSetting(Setting::Score), "-32");
    EXPECT_EQ(fnGetGameFlag(kFlagGameWon), 1);
}

TEST_F(ExecutorTest, MoveCountAndTheOneFillAfterTheFirstMove) {
    newGame(301);
    std::vector<int> counts;
    const int card = topCardOf(TableauPiles[6]);
    fnPlaceCard(card, "Fila1");
    counts.push_back(MainGame->MoveCount);
    fnPlaceCard(card, "Nothing"); // a call counts whether it moved or not
    counts.push_back(MainGame->MoveCount);
    fnPlaceCard(card, "Fila2");
    counts.push_back(MainGame->MoveCount);
    // The third call leaves the count at 2, so MoveCount must not be read as the number of calls.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2}));

    // The first-move rule: a refused first call leaves the count at 0.
    newGame(301);
    GameRules[38] = 1;
    // The same move is accepted above without the rule. Under it a first move has to go from the
    // tableau to a foundation, as the three calls show.
    EXPECT_FALSE(fnPlaceCard(topCardOf(TableauPiles[6]), "Fila1"));
    EXPECT_EQ(MainGame->MoveCount, 0);
    EXPECT_FALSE(fnPlaceCard(topCardOf(SpecialPiles[0]), "Dest1")) << "not from the tableau";
    EXPECT_TRUE(fnPlaceCard(topCardOf(TableauPiles[6]), "Dest1"));
    EXPECT_EQ(MainGame->MoveCount, 1);

    // With GameRules[39] the first call fills the empty tableau piles once, without undo step.
    newGame(301);
    GameRules[39] = 1;
    TableauPiles[0].clear();
    const size_t stock = SpecialPiles[0].size();
    EXPECT_TRUE(fnPlaceCard(topCardOf(TableauPiles[6]), "Dest1"));
    EXPECT_EQ(TableauPiles[0].size(), 3u);
    EXPECT_EQ(SpecialPiles[0].size(), stock - 3);
    // One call brings the count to 2 when it also fills, against 1 in the cases above. The undo
    // lists still get a single step, the one of the move.
    EXPECT_EQ(MainGame->MoveCount, 2);
    EXPECT_EQ(undoStepCount(), 1);
    TableauPiles[1].clear();
    EXPECT_TRUE(fnPlaceCard(topCardOf(TableauPiles[6]), "Dest1"));
    EXPECT_TRUE(TableauPiles[1].empty()) << "only once per deal";
}

TEST_F(ExecutorTest, EmptyStockMarkerOnlyWhenTheStockRunsLowDuringTheCall) {
    newGame(301);
    // Red markers on a stock place painted blue beforehand tell the two outcomes apart at one
    // pixel: red means the marker was drawn during the call, blue means it was not.
    for (platform::Bitmap& marker : PileMarkerBitmaps) {
        marker.setSize(CardWidth, CardHeight);
        marker.fillRect(marker.rect(), platform::clRed);
    }
    auto stockShows = [] {
        return TableBuffer.pixel(MainGame->GetSpecialPileX(0) + CardWidth / 2,
                                 MainGame->GetSpecialPileY(0) + CardHeight / 2);
    };
    auto paintStock = [] {
        const int x = MainGame->GetSpecialPileX(0), y = MainGame->GetSpecialPileY(0);
        TableBuffer.fillRect({x, y, x + CardWidth, y + CardHeight}, platform::clBlue);
    };

    fnClearAllPiles();
    SpecialPiles[0] = "052";
    paintStock();
    // Card 52 is the whole stock, so this call empties it. The second call moves the same card
    // between tableau piles with the stock empty before and after.
    ASSERT_TRUE(fnPlaceCard(52, "Fila1"));
    EXPECT_EQ(stockShows(), platform::clRed);

    paintStock(); // it was low already: the marker is not drawn again
    ASSERT_TRUE(fnPlaceCard(52, "Fila2"));
    EXPECT_EQ(stockShows(), platform::clBlue);
}

TEST_F(ExecutorTest, AJumpAndItsRemovalMakeOneUndoStep) {
    newGame(305);
    for (std::string& pile : TableauPiles)
        pile.clear();
    TableauPiles[0] = "001";
    TableauPiles[1] = "002";
    TableauPiles[4] = "005";
    StringList before;
    fnEncodeTable(before);
    // Card 1 goes from cell 0 over card 2 in cell 1 to cell 2, which is Fila3 as targets count
    // from 1. The jumped card ends in SpecialPiles[2].
    ASSERT_TRUE(fnPlaceCard(1, "Fila3"));
    EXPECT_EQ(TableauPiles[2], "001");
    EXPECT_TRUE(TableauPiles[1].empty());
    EXPECT_EQ(SpecialPiles[2], "002");
    ASSERT_EQ(undoStepCount(), 1);
    // The only step holds the layout from before the jump, so taking it back restores the jumped
    // card together with the jumping one.
    EXPECT_EQ(undoSnapshot(0), before);
    EXPECT_EQ(UndoMarkers, ",");

    // A jumped cell that holds no card of the deck: nothing goes, the jump keeps its step.
    TableauPiles[3] = "200";
    TableauPiles[6] = "007";
    // Cell 0 is free because card 1 left it in the first jump. The entry 200 is outside 1 to 108,
    // so it stays in its cell and the removed cards remain just 002.
    ASSERT_TRUE(fnPlaceCard(7, "Fila1")); // from cell 6 up over cell 3 into cell 0
    EXPECT_EQ(TableauPiles[3], "200");
    EXPECT_EQ(SpecialPiles[2], "002");
    EXPECT_EQ(undoStepCount(), 2);
}
