// The five games played through the move executor: the players of tools/game_ratings play
// deals of each game, and every move goes to fnPlaceCard as the table's press, drag and release
// would send it, the drag image built and the source pile drawn without the card first.

#include "free_game_fixture.h"
#include "fresh_drawing.h"

#include "engine/autoplay_score.h"
#include "engine/click_moves.h"
#include "engine/game_life.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/shared_state.h"
#include "tools/game_ratings/table_deal.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"
#include "view/table_refresh.h"
#include "view/table_release.h"

#include "platform/display.h"
#include "platform/ini_file.h"
#include "platform/sound.h"
#include "platform/ticks.h"

#include <QPainter>

#include <map>
#include <set>

namespace {

using ratings::Move;

class FreeGamePlay : public FreeGames {
protected:
    void SetUp() override {
        FreeGames::SetUp();
        platform::setTickSource([this] { return now; });
        platform::setSleepHook([this](int ms) { now += static_cast<std::uint32_t>(ms); });
        platform::setSoundRecorder([](const platform::SoundCall&) {});
    }
    void TearDown() override {
        platform::setTickSource(nullptr);
        platform::setSleepHook(nullptr);
        platform::setSoundRecorder(nullptr);
        FreeGames::TearDown();
        platform::setScreenSize(0, 0);
    }

    // The game on the table as the new-game command deals it.
    void setUpGame(int game) {
        setUp(game);
        fnSetSetting(Setting::Cards_Animate, "N");
        fnSetSetting(Setting::Speed_Move_Card, "0");
        fnSetSetting(Setting::Deal_Animation, "N");
        fnSetSetting(Setting::ScoringMode, "01"); // standard scoring, as the start-up sets it
        platform::IniFile(settingsFilePath())
            .writeString("Preference", "Winning_Animations_Time", "0");
    }
    void newDeal(const std::string& number) {
        fnSetSetting(Setting::DealNumber, number);
        fnNewGame(true, false, 1, false);
    }

    std::uint32_t now = 0;
};

// Where a card lies: its pile's name and index and the number of cards on top of it.
struct Place {
    std::string name;
    int index = -1;
    int above = 0;
};

Place placeOf(int card) {
    auto search = [card](const StringList& list, const std::string& prefix, int count,
                         Place& place) {
        for (int i = 0; i < count; ++i) {
            const std::vector<int> cards = testdata::cardsOf(list[static_cast<size_t>(i)]);
            for (size_t k = 0; k < cards.size(); ++k)
                if (cards[k] == card) {
                    place = {prefix + std::to_string(i + 1), i,
                             static_cast<int>(cards.size() - 1 - k)};
                    return true;
                }
        }
        return false;
    };
    Place place;
    if (search(TableauPiles, "Fila", tableauCount(), place) ||
        search(ReservePiles, "Appogg", reserveCount(), place) ||
        search(FoundationPiles, "Dest", foundationCount(), place))
        return place;
    if (topCardOf(SpecialPiles[1]) == card)
        return {"Mazzo_Vis", 1, 0};
    if (topCardOf(SpecialPiles[0]) == card)
        return {"Mazzo", 0, 0};
    return place;
}

// What the press does before a drag: the image of the card or of the run from it, and the
// source pile drawn without them.
void pickUp(int card) {
    const Place place = placeOf(card);
    ASSERT_FALSE(place.name.empty()) << "card " << card << "\n" << dumpPiles();
    const int left = fnGetCardLeft(place.name, place.index, place.above, false);
    const int top = fnGetCardTop(place.name, place.index, place.above, false);
    DragHeight = place.above == 0 ? CardHeight : fnGetPileBottom(place.name) - top;
    DragBitmap.setSize(CardWidth, platform::screenSize().height);
    MainGame->DragCard = static_cast<int16>(card);
    fnSetDragRect(left, top, left + CardWidth, top + DragHeight);
    fnBuildDragImage();
    LastDragPos = {left, top};
    fnLiftCards(card, place.above == 0);
    MainGame->DragCard = 0;
}

int firstFoundationFor(int card) {
    for (int i = 0; i < foundationCount(); ++i) {
        const std::string& pile = FoundationPiles[static_cast<size_t>(i)];
        if (fnRankOf(static_cast<std::int16_t>(card)) == 1 ? pile.empty()
                                                           : topCardOf(pile) == card - 1)
            return i;
    }
    return -1;
}

int firstEmptyReserve() {
    for (int i = 0; i < reserveCount(); ++i)
        if (ReservePiles[static_cast<size_t>(i)].empty())
            return i;
    return -1;
}

// Sends one move of a player to the executor, as the table's handlers would.
bool carryOut(const Move& move) {
    switch (move.kind) {
    case Move::Home: {
        const int f = firstFoundationFor(move.card);
        pickUp(move.card);
        return f >= 0 && fnPlaceCard(move.card, "Dest" + std::to_string(f + 1));
    }
    case Move::Tableau:
        pickUp(move.card);
        return fnPlaceCard(move.card, "Fila" + std::to_string(move.to + 1));
    case Move::Cell: {
        const int r = firstEmptyReserve();
        pickUp(move.card);
        return r >= 0 && fnPlaceCard(move.card, "Appogg" + std::to_string(r + 1));
    }
    case Move::Discard:
        pickUp(move.card);
        return fnPlaceCard(move.card, "Waste");
    case Move::Deal: {
        const int top = topCardOf(SpecialPiles[0]);
        if (GameRules[277] != 0)
            return fnPlaceCard(top, "Mazzo_Waste");
        if (top > 0)
            return fnPlaceCard(top, "Mazzo_Vis");
        // The empty stock's button: the press shows it down, the release redeals.
        fnPlaceCard(0, "Mazzo_Vis");
        if (MainGame->StockPressed != 1)
            return false;
        fnDrawStockButtonUp();
        const bool redealt = fnPlaceCard(0, "Mazzo_Vis");
        MainGame->StockPressed = 0;
        return redealt;
    }
    case Move::Pair:
        FoundationPiles[0] =
            fnIntToDigits(move.card, 3) + (move.to > 0 ? fnIntToDigits(move.to, 3) : std::string());
        return fnPlaceCard(0, "Selezionate_Dest");
    }
    return false;
}

// A click on every face-down top card of the tableau turns it up.
void turnUpTopCards() {
    for (int i = 0; i < tableauCount(); ++i) {
        const int card = topCardOf(TableauPiles[static_cast<size_t>(i)]);
        if (card <= 0 || !fnIsCardFaceDown(card))
            continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(fnGetCardRect(card, left, top, right, bottom));
        fnTurnCardFaceUp(card, left, top, i);
    }
}

// Every card on the table lies in exactly one pile.
std::multiset<int> cardsOnTable() {
    std::multiset<int> cards;
    for (const StringList* list : {&SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (const std::string& pile : *list)
            for (int card : testdata::cardsOf(pile))
                if (card > 0)
                    cards.insert(card);
    return cards;
}

::testing::AssertionResult eachCardOnce(const std::multiset<int>& dealt) {
    const std::multiset<int> now = cardsOnTable();
    if (now == dealt)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << now.size() << " cards of " << dealt.size() << "\n"
                                         << dumpPiles();
}

// Whether the table buffer shows what a fresh drawing shows. The card a move or deal puts on
// the waste or on the pile beside the stock keeps, at its bottom-right corner over the stack
// edge, a few pixels that a fresh drawing of the stack paints otherwise; those corners are left
// out of the comparison.
bool looksFreshlyDrawn() {
    QImage table = TableBuffer.image().copy();
    QImage fresh = freshTableDrawing();
    for (int k = 1; k <= 2; ++k) {
        const int x = MainGame->GetSpecialPileX(k), y = MainGame->GetSpecialPileY(k);
        if (isAbsent(x) || isAbsent(y))
            continue;
        const QRect corner(x + CardWidth - 6, y + CardHeight - 6, 22, 22);
        for (QImage* image : {&table, &fresh}) {
            QPainter painter(image);
            painter.fillRect(corner, Qt::black);
        }
    }
    return table == fresh;
}

// Plays the player's moves of the current deal through the executor; false at the first move
// the executor does not carry out.
::testing::AssertionResult playThrough(const std::vector<Move>& moves) {
    const std::multiset<int> dealt = cardsOnTable();
    for (size_t n = 0; n < moves.size(); ++n) {
        if (!carryOut(moves[n]))
            return ::testing::AssertionFailure()
                   << "move " << n << " (kind " << int(moves[n].kind) << ", card " << moves[n].card
                   << ") not carried out\n"
                   << dumpPiles();
        turnUpTopCards();
        if (auto once = eachCardOnce(dealt); !once)
            return once << "after move " << n;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// For each game the first deal that its player wins, played to the end: the won test, the
// score and the end of the game agree, and the table shows what a fresh drawing shows.
TEST_F(FreeGamePlay, AWonDealOfEachGamePlaysToItsEnd) {
    const std::map<int, int> finalScore = {{21, 208}, {41, 208}, {11, 208}, {87, 28}, {31, 208}};
    for (const FreeGame& game : kFreeGames) {
        SCOPED_TRACE(game.name);
        setUpGame(game.number);
        bool played = false;
        for (const std::string& number : programDealNumbers(400)) {
            newDeal(number);
            const ratings::Outcome outcome = ratings::playLoadedGame(ratings::dealOfTable(), false);
            if (!outcome.won)
                continue;
            SCOPED_TRACE("deal " + number);
            ASSERT_TRUE(playThrough(outcome.moves));
            EXPECT_TRUE(fnIsGameWon());
            EXPECT_EQ(fnGetGameFlag(kFlagGameWon), 1);
            EXPECT_EQ(fnTrimLeftSpaces(fnGetSetting(Setting::Score)),
                      std::to_string(finalScore.at(game.number)));
            EXPECT_TRUE(looksFreshlyDrawn());
            EXPECT_TRUE(fnEndGame());
            played = true;
            break;
        }
        EXPECT_TRUE(played) << "no deal won";
    }
}

// A slide in the square leaves the cell it came from showing the empty cell's marker, not the
// card that left it.
TEST_F(FreeGamePlay, ASlideEmptiesTheCellItLeaves) {
    setUpGame(87);
    newDeal("1234567890123");
    int hole = 0;
    while (!TableauPiles[static_cast<size_t>(hole)].empty())
        ++hole;
    const int from = hole % 3 == 2 ? hole - 1 : hole + 1; // the cell beside it in its row
    const int card = topCardOf(TableauPiles[static_cast<size_t>(from)]);
    ASSERT_TRUE(carryOut({Move::Tableau, card, hole}));
    EXPECT_TRUE(TableauPiles[static_cast<size_t>(from)].empty());
    EXPECT_TRUE(looksFreshlyDrawn());
}

// Many deals of each game, played by its player through the executor whether or not it wins:
// every card always lies in exactly one pile, the won test answers as the player's result, and
// the table shows what a fresh drawing shows.
class FreeGameDeals : public FreeGamePlay, public ::testing::WithParamInterface<FreeGame> {};

TEST_P(FreeGameDeals, PlayedThroughTheExecutor) {
    const FreeGame& game = GetParam();
    setUpGame(game.number);
    // FreeCell's search and its long runs take the longest: fewer of its deals.
    const int deals = game.number == 21 ? 250 : 1000;
    for (const std::string& number : programDealNumbers(deals)) {
        newDeal(number);
        const ratings::Outcome outcome = ratings::playLoadedGame(ratings::dealOfTable(), false);
        ASSERT_TRUE(playThrough(outcome.moves)) << number;
        ASSERT_EQ(fnIsGameWon(), outcome.won) << number;
        ASSERT_TRUE(looksFreshlyDrawn()) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(FiveGames, FreeGameDeals, ::testing::ValuesIn(kFreeGames),
                         [](const ::testing::TestParamInfo<FreeGame>& info) {
                             return "Game" + std::to_string(info.param.number);
                         });
