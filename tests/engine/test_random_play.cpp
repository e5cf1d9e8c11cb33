// Long random sessions on the test games through every caller of the executor that a player
// reaches: drops after a drag, clicks, right and double clicks, the stock, pair selections, gap
// filling and autoplay. After every action each card of the deal lies in exactly one pile.

#include "engine/autoplay_score.h"
#include "engine/click_moves.h"
#include "engine/drop_rules.h"
#include "engine/game_life.h"
#include "engine/main_window_hooks.h"
#include "engine/move_executor.h"
#include "engine/pair_selection.h"
#include "executor_fixture.h"
#include "play_fixture.h"
#include "view/card_flight.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/table_release.h"

#include "platform/dialogs.h"

#include <algorithm>
#include <random>

namespace {

// Plays random actions against the engine's global state. Each action picks a card or a point from
// the pile geometry, makes the engine calls of a press, drag, click or stock press, and ends in
// afterRelease(). MainGame, DragHeight and the pile lists carry the state from one step to the
// next, so the order of the calls inside an action matters.
class RandomSession : public ExecutorTest {
protected:
    void SetUp() override {
        ExecutorTest::SetUp();
        play::writeTestGames(folder);
        for (SettingField click :
             {Setting::RightClick_To_Foundations, Setting::RightClick_To_Tableaus,
              Setting::DoubleClick_To_Foundations, Setting::DoubleClick_To_Tableaus})
            fnSetSetting(click, "Y");
        MainWindowHooks hooks;
        // Reads the member at call time, so the test can switch autoplay for each deal without
        // installing the hooks again.
        hooks.autoplayChecked = [this] { return autoplay; };
        hooks.autoplayEnabled = [] { return true; };
        setMainWindowHooks(hooks);
        platform::setBeepHandler([](unsigned) {});
        platform::setMessageBoxHandler(
            [](const platform::MessageBoxRequest&) { return platform::IdOk; });
    }
    void TearDown() override {
        // The hook and its captured fixture pointer must not outlive this object.
        setMainWindowHooks({});
        platform::setBeepHandler(nullptr);
        platform::setMessageBoxHandler(nullptr);
        ExecutorTest::TearDown();
    }

    // Every card on the table, sorted; the selection line of the pair games holds cards that
    // lie in a pile too and is left out.
    static std::vector<int> cardsOnTable() {
        std::vector<int> cards;
        // Groups of 0 stand for empty slots in a row and are not cards.
        auto add = [&cards](const StringList& list, size_t from) {
            for (size_t i = from; i < list.size(); ++i)
                for (int card : cardsOf(list[i]))
                    if (card > 0)
                        cards.push_back(card);
        };
        add(SpecialPiles, 0);
        add(FoundationPiles, selectionInFoundationLine() ? 1 : 0);
        add(TableauPiles, 0);
        add(ReservePiles, 0);
        // Sorted, the list no longer depends on where the cards lie. A lost card makes it shorter
        // and a doubled card appears in it twice, so one comparison finds both.
        std::sort(cards.begin(), cards.end());
        return cards;
    }

    // Returns 0 to n - 1. The distribution needs n to be at least 1, so callers check for empty
    // lists first.
    int randomBelow(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool coin() { return randomBelow(2) == 0; }

    struct PilePlace {
        std::string name;
        int index;
        int x, y; // the place of the pile's top card
    };
    // Every pile of the game that a drop or a click can reach.
    static std::vector<PilePlace> pilePlaces() {
        std::vector<PilePlace> places;
        auto add = [&places](const std::string& name, int index) {
            const int x = fnGetCardLeft(name, index, 0, false);
            const int y = fnGetCardTop(name, index, 0, false);
            if (!isAbsent(x) && !isAbsent(y))
                places.push_back({name, index, x, y});
        };
        for (int i = 0; i < tableauCount(); ++i)
            add("Fila" + std::to_string(i + 1), i);
        for (int i = 0; i < foundationCount(); ++i)
            add("Dest" + std::to_string(i + 1), i);
        for (int i = 0; i < reserveCount(); ++i)
            add("Appogg" + std::to_string(i + 1), i);
        // The waste is special pile 1 and belongs to none of the three groups above. The stock is
        // not listed, as pressStock() covers it.
        if (!isAbsent(MainGame->GetSpecialPileX(1)))
            places.push_back(
                {"Mazzo_Vis", 1, MainGame->GetSpecialPileX(1), MainGame->GetSpecialPileY(1)});
        return places;
    }

    // The list must not be empty, and the reference is good only as long as the caller's list
    // lives.
    template <typename T> const T& oneOf(const std::vector<T>& items) {
        return items[static_cast<size_t>(randomBelow(static_cast<int>(items.size())))];
    }

    // A point on some pile's top card, or anywhere on the table now and then.
    std::pair<int, int> somePoint() {
        const std::vector<PilePlace> places = pilePlaces();
        // One point in four ignores the piles, so bare table is hit as well.
        if (places.empty() || randomBelow(4) == 0)
            return {randomBelow(1024), randomBelow(700)};
        const PilePlace& place = oneOf(places);
        return {place.x + randomBelow(CardWidth), place.y + randomBelow(CardHeight)};
    }

    // What a press found: the pile's name, the card and the card's rectangle. Card 0 means no
    // card, which takeable() refuses.
    struct Hit {
        std::string name;
        int card = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    Hit hitAt(int x, int y) {
        Hit hit;
        fnGetPileAt(x, y, hit.card, hit.left, hit.top, hit.right, hit.bottom, hit.name);
        return hit;
    }

    // What a release does after every drag: gap filling, then autoplay while it moves cards.
    void afterRelease() {
        fnFillTableauGaps();
        if (autoplay)
            while (fnAutoPlay(false)) {
                // A card that autoplay moves can leave a tableau pile empty, so gaps are filled
                // again before autoplay is asked for its next move. The count lets the test check
                // that autoplay really took part.
                ++autoplayMoves;
                fnFillTableauGaps();
            }
    }

    // The card or run that the press would take from a hit, with its drag height; false for
    // none.
    bool takeable(const Hit& hit) {
        if (hit.card < 1 || fnIsCardFaceDown(hit.card) || hit.name == "Mazzo" ||
            hit.name == "Mazzo_Waste")
            return false;
        // Also an output for dragAndDrop(): one card high unless a run is taken below.
        DragHeight = CardHeight;
        if (startsWith(hit.name, "Fila")) {
            const int pile = pileNumberOf(hit.name) - 1;
            // The top card moves alone, so there is no run to validate and the height stays at one
            // card.
            if (MainGame->TableauTopIs(hit.card))
                return fnCanMoveRun(hit.card, false);
            if (!fnIsRunValid(hit.card, pile) || !fnCanMoveRun(hit.card, false))
                return false;
            // The drag reaches from the pressed card's top to the end of the pile: a card at 100
            // in a pile ending at 240 gives a height of 140.
            DragHeight = fnGetPileBottom(hit.name) - hit.top;
            return true;
        }
        // A reserve gives up just its top card. Foundation and waste cards pass without a further
        // check.
        return !startsWith(hit.name, "Appogg") || fnIsTopOfTableauOrReserve(hit.card);
    }

    // Cards a player could press: every face-up card of the tableau and each other pile's top.
    std::vector<Hit> pressableCards() {
        std::vector<Hit> cards;
        auto add = [&](const std::string& name, int card) {
            Hit hit;
            hit.name = name;
            hit.card = card;
            if (card > 0 && fnGetCardRect(card, hit.left, hit.top, hit.right, hit.bottom))
                cards.push_back(hit);
        };
        for (int i = 0; i < tableauCount(); ++i) {
            const std::string name = "Fila" + std::to_string(i + 1);
            const std::vector<int> pile = cardsOf(TableauPiles[static_cast<size_t>(i)]);
            for (size_t k = 0; k < pile.size(); ++k) {
                // Skipped groups still count in the pile's size, so the positions of the cards
                // around them stay right.
                if (pile[k] < 1 || fnIsCardFaceDown(pile[k]))
                    continue;
                Hit hit;
                hit.name = name;
                hit.card = pile[k];
                // Positions are counted from the top card: in a pile of five, k = 0 has 4 cards
                // above it and k = 4 has none.
                const int above = static_cast<int>(pile.size() - 1 - k);
                hit.left = fnGetCardLeft(name, i, above, false);
                hit.top = fnGetCardTop(name, i, above, false);
                hit.right = hit.left + CardWidth;
                hit.bottom = hit.top + CardHeight;
                cards.push_back(hit);
            }
        }
        add("Mazzo_Vis", MainGame->TopCardOfPile("Mazzo_Vis"));
        for (int i = 0; i < foundationCount(); ++i)
            add("Dest" + std::to_string(i + 1),
                MainGame->TopCardOfPile("Dest" + std::to_string(i + 1)));
        for (int i = 0; i < reserveCount(); ++i)
            add("Appogg" + std::to_string(i + 1),
                MainGame->TopCardOfPile("Appogg" + std::to_string(i + 1)));
        return cards;
    }

    Hit somePressableCard() {
        const std::vector<Hit> cards = pressableCards();
        // One time in five, or with nothing to press, a random point is hit instead, which can
        // also give the stock, a face-down card or no card.
        if (cards.empty() || randomBelow(5) == 0) {
            const auto [x, y] = somePoint();
            return hitAt(x, y);
        }
        return oneOf(cards);
    }

    // Near the top-left of a pile that would take the moving card, or of any pile.
    std::pair<int, int> someTarget(int card) {
        std::vector<PilePlace> places = pilePlaces();
        if (places.empty())
            return somePoint();
        std::vector<PilePlace> accepting;
        for (const PilePlace& place : places)
            if (fnCanDrop(card, place.name))
                accepting.push_back(place);
        // Two drops in three go to a pile that accepts the card, if there is one. The others go to
        // any pile, so refused drops are played too.
        const PilePlace& place =
            !accepting.empty() && randomBelow(3) > 0 ? oneOf(accepting) : oneOf(places);
        // Shifts the card by -20 to 20 pixels each way, as a hand would not place it exactly.
        return {place.x + randomBelow(41) - 20, place.y + randomBelow(41) - 20};
    }

    // A card the press would take, dragged and released over some pile.
    void dragAndDrop() {
        const Hit hit = somePressableCard();
        if (!takeable(hit))
            return;
        MainGame->DragCard = static_cast<int16>(hit.card);
        // Needs the DragHeight that takeable() has just set for this card.
        fnSetDragRect(hit.left, hit.top, hit.right, hit.top + DragHeight);
        fnBuildDragImage();
        // The second argument is true for a single card and false when the drag is higher than one
        // card.
        fnLiftCards(hit.card, DragHeight == CardHeight);
        const auto [left, top] = someTarget(hit.card);
        const bool moved = fnDropCard(hit.card, left, top, left + CardWidth, top + DragHeight,
                                      false, true, false, -1, -1);
        if (moved && fnGetGameFlag(kFlagGameWon))
            fnEndGame();
        // A refused drop ends with the table drawn anew, background first and the piles over it.
        if (!moved) {
            fnPaintBackgroundFromSettings(TableBuffer);
            fnDrawTable(TableBuffer, false);
        }
        // The drag must be over before gaps are filled and autoplay runs; the test checks after
        // each action that no card is left in DragCard.
        MainGame->DragCard = 0;
        MainGame->DragRunTop = 0;
        afterRelease();
    }

    void clickSomewhere() {
        const Hit hit = somePressableCard();
        const int x = hit.left + 2, y = hit.top + 2;
        switch (randomBelow(4)) {
        case 0:
            fnRightClickMove(hit.name, hit.card, hit.left, hit.top, hit.right, hit.bottom);
            break;
        case 1:
            // fnDoubleClickMove() takes no position, so the press is stored first, two pixels
            // inside the card's corner.
            MainGame->PressX = static_cast<int16>(x);
            MainGame->PressY = static_cast<int16>(y);
            fnDoubleClickMove(true, true);
            // Cleared here so that the flag cannot carry over into the next action.
            fnSetGameFlag(kFlagSwallowPress, 0);
            break;
        case 2:
            fnClickMoveCard(false, false, true, true, hit.name, hit.card, hit.left, hit.top,
                            hit.right, hit.bottom);
            break;
        default: {
            // Pair selection exists in two kinds of game: kind 3 wants the top card of a tableau
            // or reserve pile, kind 4 a free pyramid card. In other games this case moves nothing
            // itself and goes straight on to afterRelease().
            const int kind = GameRules[44];
            const bool pressable = (kind == 3 && fnIsTopOfTableauOrReserve(hit.card)) ||
                                   (kind == 4 && fnIsPyramidCardFree(hit.card));
            if (startsWith(hit.name, "Fila") && hit.card > 0 && pressable)
                fnSelectPairCard(hit.card, hit.left, hit.top, hit.right, hit.bottom);
            break;
        }
        }
        afterRelease();
    }

    void pressStock() {
        fnPlaceCard(MainGame->TopCardOfPile("Mazzo"), "Mazzo_Vis");
        // With an empty stock the first call may only show the button pressed. The second call is
        // then the release, which redeals or counts a pass. The flag is reset afterwards in case
        // the release was refused, so that the next press starts afresh.
        if (MainGame->StockPressed == 1) {
            fnPlaceCard(0, "Mazzo_Vis");
            MainGame->StockPressed = 0;
        }
        afterRelease();
    }

    bool autoplay = false;
    int autoplayMoves = 0;

private:
    // The fixed seed makes a failing session repeatable with the same standard library; the
    // distribution's results may differ between libraries.
    std::mt19937 random_{20240611};
};

TEST_F(RandomSession, EveryCardStaysInExactlyOnePile) {
    const int games[] = {301, 302, 303, 304, 305, 306, 307, 401, 402, 403, 404, 405, 406};
    constexpr int kActionsPerDeal = 120;
    // Checked only between rounds of all 13 games. If each deal lasts its 120 actions, a round has
    // 1560 and the loop stops after 8 rounds with 12480.
    constexpr int kActions = 12000;
    int actions = 0, deals = 0;
    int moves[3] = {}; // by drops, clicks and stock presses, follow-ups included
    while (actions < kActions) {
        for (int game : games) {
            // Starting at 10000 keeps the number's length fixed: the first deal is 1234567810000,
            // the next 1234567810001.
            const std::string deal = "12345678" + std::to_string(10000 + deals);
            newGame(game, deal);
            ++deals;
            autoplay = coin();
            const std::vector<int> dealt = cardsOnTable();
            // The list is sorted, so two equal cards would be neighbours.
            ASSERT_TRUE(std::adjacent_find(dealt.begin(), dealt.end()) == dealt.end())
                << "game " << game;
            for (int k = 0; k < kActionsPerDeal && fnGetGameFlag(kFlagGameInProgress); ++k) {
                const int undoBefore = undoStepCount();
                // 0 to 5 drags, 6 to 8 clicks and 9 presses the stock: 60, 30 and 10 per cent.
                const int action = randomBelow(10);
                if (action < 6)
                    dragAndDrop();
                else if (action < 9)
                    clickSomewhere();
                else
                    pressStock();
                ++actions;
                // Adds 1 when the number of undo steps changed, however many steps autoplay added
                // in the same action.
                moves[action < 6 ? 0 : action < 9 ? 1 : 2] += undoStepCount() != undoBefore;
                ASSERT_EQ(cardsOnTable(), dealt)
                    << "game " << game << " deal " << deal << " action " << k << "\n"
                    << dumpPiles();
                ASSERT_EQ(MainGame->DragCard, 0);
                // Each undo step stores a fixed number of lines per pile group. With 3 lines for
                // the special piles, 4 steps must have left 12.
                for (int g = 0; g < 4; ++g)
                    ASSERT_EQ(UndoPiles[static_cast<size_t>(g)].size(),
                              static_cast<size_t>(kSnapshotLines[g] * undoStepCount()));
                ASSERT_EQ(markerEntryCount(1), undoStepCount());
            }
        }
    }
    EXPECT_GE(actions, kActions);
    // Without these minimums the session would also pass if hardly any action moved a card.
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_GT(moves[kind], 20) << "drops, clicks and stock presses all move cards: " << kind;
    EXPECT_GT(autoplayMoves, 20);
}

} // namespace
