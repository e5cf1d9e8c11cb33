// The five games played with the mouse: the players of tools/game_ratings play deals of each
// game, and every move goes through the table's press, drag and release as a player's hand
// would make it (the drop rules, clicks, pair selection and stock commands decide and the move
// executor carries out); a random hand then presses, drags and releases anywhere.

#include "free_game_fixture.h"

#include "engine/autoplay_score.h"
#include "engine/click_moves.h"
#include "engine/game_life.h"
#include "engine/main_game.h"
#include "engine/main_window_hooks.h"
#include "engine/shared_state.h"
#include "tools/game_ratings/table_deal.h"
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/table_press.h"
#include "view/table_refresh.h"
#include "view/table_release.h"

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/ini_file.h"
#include "platform/sound.h"
#include "platform/ticks.h"

#include <QPainter>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

using ratings::Move;

class FreeGamePlay : public FreeGames {
protected:
    void SetUp() override {
        FreeGames::SetUp();
        platform::setTickSource([this] { return now; });
        platform::setSleepHook([this](int ms) { now += static_cast<std::uint32_t>(ms); });
        platform::setSoundRecorder(
            [this](const platform::SoundCall& call) { sounds.push_back(call.path); });
        platform::setBeepHandler([](unsigned) {});
    }
    void TearDown() override {
        platform::setTickSource(nullptr);
        platform::setSleepHook(nullptr);
        platform::setSoundRecorder(nullptr);
        platform::setBeepHandler(nullptr);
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
        fnSetSetting(Setting::Sounds_Enabled, "Y");
        fnSetSetting(Setting::Sounds_GameWon, "Y");
        platform::IniFile(settingsFilePath())
            .writeString("Preference", "Winning_Animations_Time", "0");
    }
    void newDeal(const std::string& number) {
        fnSetSetting(Setting::DealNumber, number);
        fnNewGame(true, false, 1, false);
    }

    bool played(const std::string& sound) const {
        return std::any_of(sounds.begin(), sounds.end(), [&](const std::string& path) {
            return path.find(sound) != std::string::npos;
        });
    }

    std::uint32_t now = 0;
    std::vector<std::string> sounds;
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

// A press with the left button at (x, y), as the table widget hands it on.
void press(int x, int y, platform::MouseButton button = platform::MouseButton::Left) {
    fnTableMouseDown(button, false, x, y);
}

// The pointer moves so that the dragged image's top-left corner comes to (x, y), as the main
// window's mouse-move handler moves it.
void dragTo(int x, int y) {
    if (MainGame->DragCard == 0)
        return;
    MainGame->DragMoved = 1;
    fnMoveDragImage(x, y, false, true);
}

// A point on the visible part of the card, for a press that takes it.
bool pointOn(int card, int& x, int& y) {
    const Place place = placeOf(card);
    if (place.name.empty())
        return false;
    x = fnGetCardLeft(place.name, place.index, place.above, false) + CardWidth / 2;
    // A pyramid row's card shows only its upper part under the next row.
    const bool rowCard = GameRules[3] == fsRow && startsWith(place.name, "Fila");
    y = fnGetCardTop(place.name, place.index, place.above, false) +
        (place.above == 0 && !rowCard ? CardHeight / 2 : 2);
    return true;
}

// Presses the card, drags it (and the cards on it) to the place (x, y) and lets go there.
bool dragCard(int card, int x, int y) {
    int px = 0, py = 0;
    if (!pointOn(card, px, py))
        return false;
    press(px, py);
    if (MainGame->DragCard != card)
        return false;
    dragTo(x, y);
    fnTableMouseUp();
    return true;
}

// Presses and lets go without moving.
void click(int x, int y) {
    press(x, y);
    fnTableMouseUp();
}

void clickStock() {
    click(MainGame->GetSpecialPileX(0) + CardWidth / 2,
          MainGame->GetSpecialPileY(0) + CardHeight / 2);
}

// Where the next card of tableau pile i goes.
void tableauTarget(int i, int& x, int& y) {
    const std::string name = "Fila" + std::to_string(i + 1);
    const bool empty = TableauPiles[static_cast<size_t>(i)].empty();
    x = empty ? TableauX[static_cast<size_t>(i)] : fnGetCardLeft(name, i, 0, true);
    y = empty ? fnGetTableauY(i) : fnGetCardTop(name, i, 0, true);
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

// Carries out one move of a player with the mouse; false when the move did not happen.
bool carryOut(const Move& move) {
    const std::string before = dumpPiles();
    switch (move.kind) {
    case Move::Home: {
        const int f = firstFoundationFor(move.card);
        if (f < 0 || !dragCard(move.card, MainGame->GetFoundationX(f), MainGame->GetFoundationY(f)))
            return false;
        return placeOf(move.card).name == "Dest" + std::to_string(f + 1);
    }
    case Move::Tableau: {
        if (GameRules[35] == 1) { // a click slides the card
            int x = 0, y = 0;
            if (!pointOn(move.card, x, y))
                return false;
            click(x, y);
        } else {
            int x = 0, y = 0;
            tableauTarget(move.to, x, y);
            if (!dragCard(move.card, x, y))
                return false;
        }
        return placeOf(move.card).name == "Fila" + std::to_string(move.to + 1);
    }
    case Move::Cell: {
        const int r = firstEmptyReserve();
        if (r < 0 || !dragCard(move.card, MainGame->GetReserveX(r), MainGame->GetReserveY(r)))
            return false;
        return placeOf(move.card).name == "Appogg" + std::to_string(r + 1);
    }
    case Move::Discard: {
        int x = 0, y = 0;
        if (!pointOn(move.card, x, y))
            return false;
        click(x, y);
        return topCardOf(SpecialPiles[2]) == move.card;
    }
    case Move::Deal:
        clickStock();
        break;
    case Move::Pair: {
        // A stock card is selected last: a click on the stock deals while nothing is selected.
        std::vector<int> cards = {move.card};
        if (move.to > 0)
            cards.push_back(move.to);
        if (topCardOf(SpecialPiles[0]) == cards.front())
            std::swap(cards.front(), cards.back());
        for (int card : cards) {
            int x = 0, y = 0;
            if (topCardOf(SpecialPiles[0]) == card) {
                clickStock();
                continue;
            }
            if (!pointOn(card, x, y))
                return false;
            click(x, y);
        }
        return placeOf(move.card).name.empty();
    }
    }
    return dumpPiles() != before;
}

// A click on every face-down top card of the tableau turns it up.
void turnUpTopCards() {
    for (int i = 0; i < tableauCount(); ++i) {
        const int card = topCardOf(TableauPiles[static_cast<size_t>(i)]);
        if (card <= 0 || !fnIsCardFaceDown(card))
            continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(fnGetCardRect(card, left, top, right, bottom));
        click(left + CardWidth / 2, top + CardHeight / 2);
        ASSERT_FALSE(fnIsCardFaceDown(card));
    }
}

// The cards on the table. In the pair games foundation line 0 holds the selection, cards that
// lie in their piles too, and is left out.
std::multiset<int> cardsOnTable() {
    std::multiset<int> cards;
    const bool selection = GameRules[44] == 4;
    for (const StringList* list : {&SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (size_t i = selection && list == &FoundationPiles ? 1 : 0; i < list->size(); ++i)
            for (int card : testdata::cardsOf((*list)[i]))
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

// The table as a full redraw shows the current piles: drawn on the bare background, with the
// selected cards of a pair game inverted. The table buffer is left as it was.
QImage freshDrawing() {
    const QImage current = TableBuffer.image().copy();
    TableBuffer.draw(0, 0, BackgroundCache);
    fnDrawTable(TableBuffer, false);
    fnInvertSelectedCards(TableBuffer, false);
    const QImage fresh = TableBuffer.image().copy();
    TableBuffer.assign(current);
    return fresh;
}

// Whether the table buffer shows what a fresh drawing shows. The card that a move or deal puts
// on a pile of the stock group keeps, at its bottom-right corner over the stack edge, a few
// pixels that a fresh drawing of the stack paints otherwise: those are left out.
bool looksFreshlyDrawn() {
    QImage table = TableBuffer.image().copy();
    QImage fresh = freshDrawing();
    std::vector<QRect> leftOut;
    for (int k = 0; k <= 2; ++k) {
        const int x = MainGame->GetSpecialPileX(k), y = MainGame->GetSpecialPileY(k);
        if (!isAbsent(x) && !isAbsent(y))
            leftOut.emplace_back(x + CardWidth - 6, y + CardHeight - 6, 22, 22);
    }
    for (QImage* image : {&table, &fresh}) {
        QPainter painter(image);
        for (const QRect& rect : leftOut)
            painter.fillRect(rect, Qt::black);
    }
    return table == fresh;
}

// Plays the player's moves of the current deal with the mouse; false at the first move that
// does not happen.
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

// For each game the first deal that its player wins, played to the end with the mouse: the
// won test and the score agree, and the last move ends the game as won, with its sound and the
// empty table.
TEST_F(FreeGamePlay, AWonDealOfEachGamePlaysToItsEnd) {
    const std::map<int, int> finalScore = {{21, 208}, {41, 208}, {11, 208}, {87, 28}, {31, 208}};
    for (const FreeGame& game : kFreeGames) {
        SCOPED_TRACE(game.name);
        setUpGame(game.number);
        bool won = false;
        for (const std::string& number : programDealNumbers(400)) {
            newDeal(number);
            const ratings::Outcome outcome = ratings::playLoadedGame(ratings::dealOfTable(), false);
            if (!outcome.won)
                continue;
            SCOPED_TRACE("deal " + number);
            sounds.clear();
            ASSERT_TRUE(playThrough(outcome.moves));
            EXPECT_TRUE(fnIsGameWon());
            EXPECT_EQ(fnTrimLeftSpaces(fnGetSetting(Setting::Score)),
                      std::to_string(finalScore.at(game.number)));
            EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0) << "the game has ended";
            EXPECT_TRUE(played("Won"));
            EXPECT_TRUE(TableBuffer.image() == BackgroundCache.image()) << "the empty table";
            won = true;
            break;
        }
        EXPECT_TRUE(won) << "no deal won";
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

// Hundreds of deals of each game, played by its player with the mouse, won or not:
// every card always lies in exactly one pile, the won test answers as the player's result, and
// the table shows what a fresh drawing shows.
class FreeGameDeals : public FreeGamePlay, public ::testing::WithParamInterface<FreeGame> {};

TEST_P(FreeGameDeals, PlayedWithTheMouse) {
    const FreeGame& game = GetParam();
    setUpGame(game.number);
    // FreeCell's search and its long runs take the longest: fewer of its deals.
    const int deals = game.number == 21 ? 100 : 300;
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

// A random hand on each game: for many deals, presses, drags, releases, right and double
// clicks and stock clicks anywhere on the table, with autoplay on where the game has it. No
// action loses or doubles a card, and at the end of each deal the table shows what a fresh
// drawing shows.
class RandomHand : public FreeGamePlay, public ::testing::WithParamInterface<FreeGame> {
protected:
    void SetUp() override {
        FreeGamePlay::SetUp();
        MainWindowHooks hooks;
        hooks.autoplayChecked = [] { return true; };
        hooks.autoplayEnabled = [] { return GameRules[18] != 0; };
        setMainWindowHooks(hooks);
    }
    void TearDown() override {
        setMainWindowHooks({});
        FreeGamePlay::TearDown();
    }

    // A point on a random present pile: on one of its cards, or on its place when empty.
    void randomPilePoint(int& x, int& y) {
        struct Spot {
            int x, y;
        };
        std::vector<Spot> spots;
        for (int k = 0; k < 3; ++k)
            if (!isAbsent(MainGame->GetSpecialPileX(k)))
                spots.push_back({MainGame->GetSpecialPileX(k), MainGame->GetSpecialPileY(k)});
        for (int i = 0; i < foundationCount(); ++i)
            spots.push_back({MainGame->GetFoundationX(i), MainGame->GetFoundationY(i)});
        for (int i = 0; i < reserveCount(); ++i)
            spots.push_back({MainGame->GetReserveX(i), MainGame->GetReserveY(i)});
        for (int i = 0; i < tableauCount(); ++i) {
            const std::string name = "Fila" + std::to_string(i + 1);
            const int cards = groupCount(TableauPiles[static_cast<size_t>(i)]);
            const int above = cards == 0 ? 0 : pick(cards);
            spots.push_back(
                {fnGetCardLeft(name, i, above, false), fnGetCardTop(name, i, above, false)});
        }
        const Spot& spot = spots[static_cast<size_t>(pick(static_cast<int>(spots.size())))];
        x = spot.x + 1 + pick(CardWidth - 2);
        y = spot.y + 1 + pick(std::max(1, CardHeight / 4));
    }

    int pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(std::max(n, 1))); }

    void randomAction() {
        int x = 0, y = 0;
        randomPilePoint(x, y);
        switch (pick(6)) {
        case 0: // a drag to another pile
        case 1: {
            press(x, y);
            int tx = 0, ty = 0;
            randomPilePoint(tx, ty);
            dragTo(tx - CardWidth / 2, ty - 2);
            fnTableMouseUp();
            break;
        }
        case 2:
            click(x, y);
            break;
        case 3:
            press(x, y, platform::MouseButton::Right);
            fnTableMouseUp();
            break;
        case 4: // a double click: the move, then the press it comes in place of
            MainGame->PressX = static_cast<int16>(x);
            MainGame->PressY = static_cast<int16>(y);
            fnDoubleClickMove(true, true);
            click(x, y);
            break;
        default:
            clickStock();
            break;
        }
    }

    std::mt19937 random{12345};
};

TEST_P(RandomHand, PlaysAThousandDeals) {
    const FreeGame& game = GetParam();
    setUpGame(game.number);
    for (SettingField clicks :
         {Setting::RightClick_To_Foundations, Setting::RightClick_To_Tableaus,
          Setting::DoubleClick_To_Foundations, Setting::DoubleClick_To_Tableaus})
        fnSetSetting(clicks, "Y");
    for (const std::string& number : programDealNumbers(1000)) {
        newDeal(number);
        const std::multiset<int> dealt = cardsOnTable();
        for (int n = 0; n < 30 && fnGetGameFlag(kFlagGameInProgress) != 0; ++n) {
            randomAction();
            ASSERT_EQ(MainGame->DragCard, 0) << number << " action " << n;
            ASSERT_TRUE(eachCardOnce(dealt)) << number << " action " << n;
        }
        if (fnGetGameFlag(kFlagGameInProgress) != 0) {
            ASSERT_TRUE(looksFreshlyDrawn()) << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FiveGames, RandomHand, ::testing::ValuesIn(kFreeGames),
                         [](const ::testing::TestParamInfo<FreeGame>& info) {
                             return "Game" + std::to_string(info.param.number);
                         });
