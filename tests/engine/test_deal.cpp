#include "engine/deal_engine.h"

#include "engine/cards.h"
#include "engine/deal_number.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "tests/engine/deal_helpers.h"
#include "tests/engine/game_data_helpers.h"

#include "platform/random.h"

#include <gtest/gtest.h>

namespace {

using testdata::cardsOf;
using testdata::holdsTheDeckOnce;
using testdata::ProgramFolder;
using testdata::someDealNumbers;

int rank(int card) {
    return fnRankOf(static_cast<std::int16_t>(card));
}

bool faceUp(int card) {
    return fnIsCardFaceUpInTable(card);
}

// The test games of tests/engine/data/deal_games.txt and the game of the program folder.
class Deal : public ::testing::Test {
protected:
    void SetUp() override {
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        table = testdata::parseTableFile(QUILLBEE_SOURCE_DIR "tests/engine/data/deal_games.txt");
        folder.writeFromTable(table);
    }

    void load(int game) { ASSERT_TRUE(folder.loadGame(game)) << game; }

    void deal(const std::string& number) { testdata::dealAgain(number, outOfGame); }

    StringList deckOrder() const {
        StringList deck;
        fnGameNumberCardsArray(deck);
        return deck;
    }

    std::vector<int> tableau(int i) const { return cardsOf(TableauPiles[static_cast<size_t>(i)]); }
    std::vector<int> foundation(int i) const {
        return cardsOf(FoundationPiles[static_cast<size_t>(i)]);
    }

    gamedata::Table table;
    ProgramFolder folder;
    StringList outOfGame;
};

} // namespace

TEST_F(Deal, EveryGameHoldsTheDeckOnceOverManyDeals) {
    for (const gamedata::Game& game : table.games) {
        if (game.edition != '4')
            continue;
        load(std::stoi(game.number));
        for (const std::string& number : someDealNumbers(150)) {
            deal(number);
            ASSERT_TRUE(holdsTheDeckOnce(outOfGame))
                << "game " << game.number << " deal " << number;
            for (int f = 0; f < 16; ++f)
                for (int card : foundation(f))
                    ASSERT_TRUE(faceUp(card)) << "game " << game.number << " deal " << number;
            for (int card : cardsOf(SpecialPiles[2]))
                ASSERT_TRUE(faceUp(card));
        }
    }
}

TEST_F(Deal, ClassicDealsStockThenTableauWithTopCardsUp) {
    load(201);
    deal("1234567890123");
    StringList deck = deckOrder();
    ASSERT_EQ(SpecialPiles[0].size(), 72u) << "24 cards in the stock";
    for (int n = 0; n < 24; ++n)
        EXPECT_EQ(fnIntToDigits(cardsOf(SpecialPiles[0])[static_cast<size_t>(n)], 3),
                  deck[static_cast<size_t>(n)]);
    EXPECT_EQ(fnIntToDigits(tableau(0)[0], 3), deck[24]) << "the tableau after the stock";
    for (int i = 0; i < 7; ++i) {
        std::vector<int> cards = tableau(i);
        ASSERT_EQ(static_cast<int>(cards.size()), i + 1);
        for (size_t n = 0; n < cards.size(); ++n)
            EXPECT_EQ(faceUp(cards[n]), n + 1 == cards.size()) << i;
    }
    for (int card : cardsOf(SpecialPiles[0]))
        EXPECT_FALSE(faceUp(card));
    EXPECT_TRUE(outOfGame.empty());

    load(202); // stock face code 0: the stock lies face up
    deal("1234567890123");
    for (int card : cardsOf(SpecialPiles[0]))
        EXPECT_TRUE(faceUp(card));
}

TEST_F(Deal, SpecialCountsFaceCodesAndStartCards) {
    load(221);
    for (const std::string& number : someDealNumbers(40)) {
        deal(number);
        // A count of 1013: one king, face down; 1502 the joker 106; 1501 the joker 105.
        ASSERT_EQ(tableau(0).size(), 1u);
        EXPECT_EQ(rank(tableau(0)[0]), 13);
        EXPECT_FALSE(faceUp(tableau(0)[0]));
        EXPECT_EQ(tableau(1), std::vector<int>{106});
        EXPECT_TRUE(faceUp(106));
        EXPECT_EQ(tableau(6), std::vector<int>{105});
        EXPECT_TRUE(tableau(5).empty()) << "a count of 1550 deals nothing";
        // Face codes -1, -2 and -3 on three cards.
        std::vector<bool> expected[3] = {
            {true, false, true}, {false, true, false}, {true, false, false}};
        for (int code = 0; code < 3; ++code) {
            std::vector<int> cards = tableau(2 + code);
            ASSERT_EQ(cards.size(), 3u);
            for (size_t n = 0; n < 3; ++n)
                EXPECT_EQ(faceUp(cards[n]), expected[code][n]) << code << " " << n;
        }
        EXPECT_EQ(cardsOf(SpecialPiles[2])[0], 12) << "second-waste card 112 - 100";
        EXPECT_EQ(cardsOf(SpecialPiles[2]).size(), 4u);
        // The king of the 1013 count is the first king the deck still held.
        StringList deck = deckOrder();
        for (const std::string& line : deck) {
            int card = strToIntDef(line, 0);
            if (fnPileOfCard(card) < 0 || fnCardsContain(line, SpecialPiles[2]))
                continue; // taken before the special counts
            if (rank(card) == 13) {
                EXPECT_EQ(card, tableau(0)[0]) << number;
                break;
            }
        }
        // Start cards: the foundation base values follow them.
        for (int f = 0; f < 4; ++f) {
            if (!foundation(f).empty()) {
                EXPECT_EQ(GameRules[45 + f], rank(foundation(f)[0])) << f;
            }
        }
        if (!foundation(1).empty() && !foundation(0).empty()) {
            EXPECT_NE(fnSuitOf(foundation(1)[0]), fnSuitOf(foundation(0)[0])) << "code 21";
        }
        if (!foundation(2).empty()) {
            EXPECT_EQ(rank(foundation(2)[0]), 5) << "code 55";
        }
        EXPECT_EQ(GameRules[109], fnPrevRank(GameRules[45])) << "tableau base 91";
    }
}

TEST_F(Deal, FoundationStartCodes) {
    load(204); // code 95 on eight foundations
    deal("5550005550005");
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(foundation(f)[0], (f + 1) * 13) << "a king on foundation " << f;
    for (int f = 4; f < 8; ++f)
        EXPECT_EQ(foundation(f)[0], (f - 4) * 13 + 1) << "an ace on foundation " << f;

    load(203); // code 93: the aces, then the dealt cards play on them in suit order
    for (const std::string& number : someDealNumbers(20)) {
        deal(number);
        for (int f = 0; f < 4; ++f) {
            std::vector<int> cards = foundation(f);
            for (size_t n = 0; n < cards.size(); ++n)
                EXPECT_EQ(cards[n], f * 13 + 1 + static_cast<int>(n)) << number;
        }
    }

    // Code 91 on four foundations: the first card's rank in the next suits, wrapping round the
    // deck; from the king of spades the last step comes back to the king of spades itself.
    load(201);
    for (int f = 0; f < 4; ++f)
        GameRules[93 + f] = 91;
    std::string kingFirst;
    for (const std::string& number : someDealNumbers(1000)) {
        fnSetSetting(Setting::DealNumber, number);
        if (deckOrder()[0] == "052") {
            kingFirst = number;
            break;
        }
    }
    ASSERT_FALSE(kingFirst.empty());
    deal(kingFirst);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(foundation(f), std::vector<int>{(f + 1) * 13}) << f;
        EXPECT_EQ(GameRules[45 + f], 13) << f;
    }
    EXPECT_TRUE(holdsTheDeckOnce(outOfGame));

    load(206); // code 96: every tableau ace goes out and the stock fills its place
    for (const std::string& number : someDealNumbers(20)) {
        deal(number);
        for (int p = 0; p < 8; ++p) {
            EXPECT_EQ(tableau(p).size(), 4u);
            for (int card : tableau(p))
                EXPECT_NE(rank(card), 1) << number;
        }
    }
}

TEST_F(Deal, StartCardsOutsideTheFilteredDeckAreStillPlaced) {
    load(201);
    GameRules[32] = 9;         // the deck keeps the cards 1 to 7 only
    GameRules[93] = 100 + 40;  // a card the filter left out
    GameRules[94] = 100 + 40;  // the same card again
    GameRules[95] = 100 + 109; // no card at all
    GameRules[96] = 100 + 3;   // a card of the deck
    GameRules[265] = 100 + 52; // the second waste's start card, also left out
    deal("1234567890123");
    EXPECT_EQ(foundation(0), std::vector<int>{40});
    EXPECT_TRUE(foundation(1).empty()) << "a card lies on the table once";
    EXPECT_TRUE(foundation(2).empty());
    EXPECT_EQ(foundation(3), std::vector<int>{3});
    EXPECT_EQ(cardsOf(SpecialPiles[2]), std::vector<int>{52});
    EXPECT_TRUE(holdsTheDeckOnce(outOfGame));
}

TEST_F(Deal, FoundationDealAndExtraCard) {
    load(222); // one card onto each foundation; each base value from foundation 0
    deal("3141592653589");
    for (int f = 0; f < 4; ++f) {
        ASSERT_FALSE(foundation(f).empty());
        EXPECT_EQ(GameRules[45 + f], rank(foundation(0)[0]));
    }
    load(223); // one card to foundation 0 and all sixteen base values
    deal("3141592653589");
    ASSERT_EQ(foundation(0).size(), 1u);
    for (int f = 0; f < 16; ++f)
        EXPECT_EQ(GameRules[45 + f], rank(foundation(0)[0]));
    EXPECT_TRUE(foundation(1).empty());
}

TEST_F(Deal, DealModes) {
    for (const std::string& number : someDealNumbers(25)) {
        load(207); // kings under the stock
        deal(number);
        for (int p = 0; p < 12; ++p)
            EXPECT_NE(rank(tableau(p)[0]), 13) << number;
        EXPECT_TRUE(foundation(0).empty() || rank(foundation(0)[0]) != 13);

        for (int game : {208, 209}) { // a king (queen) starts every pile
            load(game);
            deal(number);
            for (int p = 0; p < 8; ++p) {
                if (!tableau(p).empty()) {
                    EXPECT_EQ(rank(tableau(p)[0]), game == 208 ? 13 : 12) << number;
                }
            }
        }

        load(210); // no pile holds a rank twice
        deal(number);
        for (int p = 0; p < 4; ++p)
            EXPECT_TRUE(fnRanksAllDistinct(TableauPiles[static_cast<size_t>(p)]));

        for (int game : {211, 212}) { // every card on the pile of its rank
            load(game);
            deal(number);
            for (int p = 0; p < 13; ++p)
                for (int card : tableau(p))
                    EXPECT_EQ(rank(card), p + (game == 211 ? 2 : 1));
        }

        load(213); // each pile offers its bottom card to its own foundation
        deal(number);
        for (int f = 0; f < 4; ++f) {
            ASSERT_EQ(foundation(f).size(), 1u);
            EXPECT_EQ(tableau(f).size(), 4u);
        }

        load(214); // aces leave the game, their places stay
        deal(number);
        for (int p = 0; p < 7; ++p) {
            EXPECT_EQ(static_cast<int>(tableau(p).size()), p + 1);
            for (int card : tableau(p))
                EXPECT_NE(rank(card), 1);
        }

        load(216); // one card of each rank 1..7
        deal(number);
        std::vector<int> ranks;
        for (int p = 0; p < 7; ++p) {
            ASSERT_EQ(tableau(p).size(), 1u);
            ranks.push_back(rank(tableau(p)[0]));
        }
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(outOfGame.size(), 45u);

        load(217); // groups A and B of the listed cards
        deal(number);
        int dealt = 0;
        for (int p = 0; p < 4; ++p)
            dealt += static_cast<int>(tableau(p).size());
        EXPECT_EQ(dealt, 24);

        load(218); // the foundations from the remaining deck
        deal(number);
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(foundation(f).size(), 1u);
    }
}

TEST_F(Deal, RandomPileEmptiedIsNeverTheLast) {
    load(215);
    std::vector<int> ranges;
    platform::setRandomSource([&ranges](int range) {
        ranges.push_back(range);
        return range - 1;
    });
    deal("2718281828459");
    platform::setRandomSource(nullptr);
    EXPECT_EQ(ranges, std::vector<int>{7});
    EXPECT_TRUE(tableau(6).empty());
    EXPECT_EQ(tableau(7).size(), 6u);
    for (const std::string& number : someDealNumbers(60)) {
        deal(number);
        EXPECT_FALSE(tableau(7).empty());
    }
}

TEST_F(Deal, ReserveAcesAndHeartCourt) {
    for (const std::string& number : someDealNumbers(40)) {
        load(219);
        deal(number);
        for (int card : cardsOf(ReservePiles[0])) {
            EXPECT_NE(rank(card), 1) << number;
            EXPECT_TRUE(faceUp(card));
        }
        for (int f = 1; f < 5; ++f)
            EXPECT_LE(foundation(f).size(), 1u);

        load(220);
        deal(number);
        EXPECT_EQ(cardsOf(SpecialPiles[0])[0], 13) << "the king of hearts under the stock";
        EXPECT_EQ(tableau(0).back(), 12);
        EXPECT_TRUE(faceUp(12));
    }
}

TEST_F(Deal, PutThemInOrderDealsEightHeartsAndAHole) {
    ProgramFolder program;
    platform::setProgramDir(QUILLBEE_PROGRAM_DIR);
    program.loadGameListFrom(QUILLBEE_PROGRAM_DIR "GAMES.DAT");
    ASSERT_TRUE(program.loadGame(87));
    for (const std::string& number : someDealNumbers(30)) {
        deal(number);
        std::vector<int> cards;
        int holes = 0;
        for (int p = 0; p < 9; ++p) {
            if (tableau(p).empty()) {
                ++holes;
                continue;
            }
            ASSERT_EQ(tableau(p).size(), 1u);
            cards.push_back(tableau(p)[0]);
            EXPECT_TRUE(faceUp(tableau(p)[0]));
        }
        EXPECT_EQ(holes, 1);
        std::sort(cards.begin(), cards.end());
        EXPECT_EQ(cards, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_TRUE(holdsTheDeckOnce(outOfGame));
    }
}

TEST_F(Deal, WrongDeckSizeDealsNothingFromTheDeck) {
    load(225);
    folder.boxes.clear();
    deal("1234567890123");
    ASSERT_EQ(folder.boxes.size(), 1u);
    EXPECT_EQ(folder.boxes[0].text, "Error 01 - fnGameNumberCardsArray");
    EXPECT_EQ(dumpPiles(), "Fila1: 105\n");
}

TEST(DealHelpers, SetPileFaces) {
    fnBuildCardTable();
    struct Case {
        int code;
        const char* flag;
        std::vector<bool> up;
    };
    const Case cases[] = {
        {1, "1", {false, false, false, true}},  {2, "1", {false, false, true, true}},
        {9, "1", {true, true, true, true}},     {-1, "1", {true, false, true, false}},
        {-2, "1", {false, true, false, true}},  {-3, "1", {true, false, false, false}},
        {0, "1", {false, false, false, false}}, {-7, "1", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        for (int card : {1, 2, 3, 4})
            fnSetCardFace(card, "0");
        fnSetPileFaces("001002003004", c.code, c.flag);
        for (int card = 1; card <= 4; ++card)
            EXPECT_EQ(faceUp(card), c.up[static_cast<size_t>(card - 1)]) << c.code << " " << card;
    }
}

TEST(DealHelpers, PutIfRankAbsentAndKingsUnderStock) {
    fnBuildCardTable();
    StringList list = {"000005000", "001", ""};
    EXPECT_FALSE(fnPutIfRankAbsent(list, 0, 18)) << "rank 5 is there";
    EXPECT_TRUE(fnPutIfRankAbsent(list, 0, 2));
    EXPECT_EQ(list[0], "002005000");
    EXPECT_FALSE(fnPutIfRankAbsent(list, 1, 2)) << "no free slot";
    EXPECT_FALSE(fnPutIfRankAbsent(list, 5, 2));

    fnAppendEmptyPileLines();
    SpecialPiles[0] = "026004005";
    StringList lines = {"013", "007", "039020"};
    fnSetCardFace(13, "0");
    fnSetCardFace(39, "0");
    fnMoveKingsUnderStock(lines);
    // Each king goes under the stock and the first card of the stock that is no king takes its
    // place at the bottom of the line; the cards above the king stay above it.
    EXPECT_EQ(lines, (StringList{"004", "007", "005020"}));
    EXPECT_EQ(SpecialPiles[0], "039013026");
    for (const std::string& line : lines)
        EXPECT_NE(rank(groupAt(line, 1)), 13) << line;
    EXPECT_TRUE(faceUp(4)) << "alone on its line: face up";
    EXPECT_FALSE(faceUp(5)) << "under another card: as the king lay";
    EXPECT_TRUE(faceUp(20));

    // The stock's top card is turned down when a king goes under it.
    SpecialPiles[0] = "004026";
    lines = {"013"};
    fnMoveKingsUnderStock(lines);
    EXPECT_EQ(lines, (StringList{"004"}));
    EXPECT_EQ(SpecialPiles[0], "013026");
    EXPECT_FALSE(faceUp(26));
}
