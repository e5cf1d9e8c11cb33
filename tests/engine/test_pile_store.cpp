/*
 * Checks the card codes and the text form of piles: a line of three-digit groups, bottom card
 * first, with 000 for an empty slot. The PileStore fixture builds the card table and empty pile
 * lines and sets the pile counts that limit some searches. Tests then add, find, take or copy
 * cards and compare the lines as text. A card's face is kept apart from its pile, in the last
 * character of its CardTable record.
 */
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"

#include <gtest/gtest.h>

namespace {

class PileStore : public ::testing::Test {
protected:
    void SetUp() override {
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        // The rules are global, so old values are wiped before the counts are set; some functions
        // below stop at these counts, others ignore them.
        GameRules.fill(0);
        GameRules[281] = 4; // tableau piles
        GameRules[282] = 2; // reserves
    }
};

} // namespace

TEST(Cards, SuitRankColour) {
    struct Case {
        int code, suit, rank;
        bool red;
    };
    // Codes 1 to 52 run through four suits of 13, and 53 to 104 repeat them: 78 - 52 = 26 is suit
    // 1, rank 13. Jokers such as 105 give -1 for both. Code 0 reads as red, so colour alone does
    // not tell a slot from a card.
    const Case cases[] = {
        {0, 0, 0, true},     {-3, 0, -3, true},    {1, 0, 1, true},      {13, 0, 13, true},
        {14, 1, 1, true},    {26, 1, 13, true},    {27, 2, 1, false},    {52, 3, 13, false},
        {53, 0, 1, true},    {65, 0, 13, true},    {78, 1, 13, true},    {79, 2, 1, false},
        {104, 3, 13, false}, {105, -1, -1, false}, {108, -1, -1, false},
    };
    for (const Case& c : cases) {
        auto code = static_cast<std::int16_t>(c.code);
        EXPECT_EQ(fnSuitOf(code), c.suit) << c.code;
        EXPECT_EQ(fnRankOf(code), c.rank) << c.code;
        EXPECT_EQ(fnIsRedCard(code), c.red) << c.code;
    }
    EXPECT_EQ(fnPrevRank(1), 13);
    EXPECT_EQ(fnNextRank(13), 1);
    EXPECT_EQ(fnCardImageIndex(108), 52);
    EXPECT_EQ(fnCardImageIndex(53), 0);
    EXPECT_EQ(fnCardImageIndex(52), 51);
    for (int code = 1; code <= 108; ++code) {
        bool face = code <= 104 && (code - 1) % 13 >= 10;
        EXPECT_EQ(fnIsFaceCard(static_cast<std::int16_t>(code)), face) << code;
    }
}

TEST(Cards, RanksDistinctAndContain) {
    EXPECT_TRUE(fnRanksAllDistinct(""));
    EXPECT_TRUE(fnRanksAllDistinct("000001105106015")); // slots and jokers ignored
    EXPECT_FALSE(fnRanksAllDistinct("001014"));         // two aces
    EXPECT_TRUE(fnCardsContain("12", "005012"));
    EXPECT_FALSE(fnCardsContain("12", "005007"));
}

TEST_F(PileStore, CardTableRecords) {
    ASSERT_EQ(CardTable.size(), 108u);
    // A record sits at index code - 1: a padded name, one suit digit, the three-digit code and the
    // face flag, where 1 is face up.
    EXPECT_EQ(CardTable[0], "CUORI_A        10011");
    EXPECT_EQ(CardTable[104], "JOKER          41051");
    EXPECT_EQ(CardTable[51], "PICCH_K        40521");
    EXPECT_EQ(CardTable[52], "CUORI_A        10531");
    fnSetCardFace(2, "0");
    EXPECT_EQ(CardTable[1], "CUORI_02       10020");
    // Codes outside the table change nothing.
    StringList before = CardTable;
    fnSetCardFace(0, "0");
    fnSetCardFace(109, "0");
    fnSetCardFace(-5, "0");
    EXPECT_EQ(CardTable, before);
    EXPECT_FALSE(fnIsCardFaceUpInTable(0));
}

TEST_F(PileStore, FindCardModes) {
    struct Case {
        const char* pile;
        int mode;
        const char* after;
        bool found;
    };
    // Mode 0 only looks, 1 takes the card out, 2 leaves 000 in its place, and 3 takes it together
    // with an empty slot before or after it, or works like 1 if there is none. A miss keeps the
    // line unchanged.
    const Case cases[] = {
        {"000012007", 3, "007", true},    {"012000007", 3, "007", true},
        {"005012007", 3, "005007", true}, {"005012007", 2, "005000007", true},
        {"005012007", 1, "005007", true}, {"005012007", 0, "005012007", true},
        {"005007", 1, "005007", false},   {"", 2, "", false},
        {"012012", 1, "012", true}, // only the first match
    };
    for (const Case& c : cases) {
        TableauPiles[0] = c.pile;
        EXPECT_EQ(fnFindCard(TableauPiles, 0, 12, c.mode), c.found) << c.pile << " " << c.mode;
        EXPECT_EQ(TableauPiles[0], c.after) << c.pile << " mode " << c.mode;
    }
    TableauPiles[0] = "005000007";
    EXPECT_TRUE(fnFindCard(TableauPiles, 0, 0, 0)) << "card 0 finds the first empty slot";
    EXPECT_FALSE(fnFindCard(TableauPiles, 99, 5, 1)) << "a line outside the list";
}

TEST_F(PileStore, AddCards) {
    fnAddCard(TableauPiles, 1, 0, "0");
    EXPECT_EQ(TableauPiles[1], "000");
    // Card 0 adds a slot but has no record, so the first record, card 1, must keep its flag.
    EXPECT_EQ(CardTable[0].back(), '1');
    fnAddCard(TableauPiles, 1, 7, "0");
    EXPECT_EQ(TableauPiles[1], "000007");
    EXPECT_FALSE(fnIsCardFaceUpInTable(7));
    fnAddCard(TableauPiles, 1, 8, "");
    EXPECT_TRUE(fnIsCardFaceUpInTable(8)) << "an empty face keeps the flag";

    fnAddCardToPile("Fila3", 10, "1");
    fnAddCardToPile("Dest12", 11, "1");
    fnAddCardToPile("Appogg2", 12, "1");
    fnAddCardToPile("Mazzo_Vis", 13, "1");
    fnAddCardToPile("Mazzo", 14, "0");
    fnAddCardToPile("Mazzo_Waste", 15, "1");
    EXPECT_EQ(TableauPiles[2], "010");
    EXPECT_EQ(FoundationPiles[11], "011");
    EXPECT_EQ(ReservePiles[1], "012");
    EXPECT_EQ(SpecialPiles[1], "013");
    EXPECT_EQ(SpecialPiles[0], "") << "the stock is not filled by name";
    EXPECT_EQ(SpecialPiles[2], "");
    EXPECT_FALSE(fnIsCardFaceUpInTable(14)) << "the face is set even for the stock";
}

TEST_F(PileStore, TakeAndLocate) {
    SpecialPiles[0] = "005";
    SpecialPiles[1] = "005";
    SpecialPiles[2] = "009";
    TableauPiles[3] = "020021";
    TableauPiles[5] = "030"; // beyond the 4 tableau piles of the game
    ReservePiles[1] = "040";
    ReservePiles[6] = "041";
    FoundationPiles[15] = "001";

    EXPECT_EQ(fnPileOfCard(5), kStockCode) << "the stock is looked at first";
    EXPECT_EQ(fnPileOfCard(9), 0) << "the second waste is never searched";
    EXPECT_EQ(fnPileOfCard(21), 4);
    EXPECT_EQ(fnPileOfCard(40), -22);
    EXPECT_EQ(fnPileOfCard(41), 0) << "reserve beyond the game's count";
    EXPECT_EQ(fnPileOfCard(1), -16);
    EXPECT_EQ(fnPileOfCard(30), 0);

    // Taking searches in another order than locating: card 5 lies in stock and waste, is located
    // in the stock but taken from the waste. These calls change the piles, so they follow the
    // lookups.
    EXPECT_EQ(fnTakeCard(5), pkWaste) << "the waste is taken from before the stock";
    EXPECT_EQ(SpecialPiles[1], "");
    EXPECT_EQ(SpecialPiles[0], "005");
    EXPECT_EQ(fnTakeCard(9), pkSecondWaste);
    EXPECT_EQ(fnTakeCard(41), pkReserve) << "all eight reserves are searched";
    EXPECT_EQ(fnTakeCardKeepSlot(20), pkTableau);
    EXPECT_EQ(TableauPiles[3], "000021");
    EXPECT_EQ(fnTakeCard(30), pkNone);
    EXPECT_EQ(TableauPiles[5], "030");

    EXPECT_TRUE(fnIsTopOfTableauOrReserve(21));
    EXPECT_TRUE(fnIsTopOfTableauOrReserve(40));
    EXPECT_FALSE(fnIsTopOfTableauOrReserve(0)) << "an empty pile has no top";
}

TEST_F(PileStore, RunsAndLongestPile) {
    TableauPiles[1] = "001002003";
    StringList out = {"stale"};
    // The output is replaced, not extended, and holds the named card and those on top of it.
    fnCopyRunFromCard(out, 2);
    EXPECT_EQ(out, (StringList{"002", "003"}));
    EXPECT_EQ(TableauPiles[1], "001002003");
    fnCutRun(2);
    EXPECT_EQ(TableauPiles[1], "001");
    StringList cutOut = {"x"};
    // With the cut flag set the run is removed and the output only cleared; a caller who needs the
    // cards must copy them first.
    EXPECT_TRUE(fnRunFromCard(TableauPiles, 1, 1, true, cutOut));
    EXPECT_TRUE(cutOut.empty());
    EXPECT_EQ(TableauPiles[1], "");

    ReservePiles[0] = "050051";
    fnCopyRunFromCard(out, 51);
    EXPECT_EQ(out, (StringList{"051"}));

    TableauPiles[0] = "000000005";
    TableauPiles[2] = "001";
    // Empty slots count towards the length, so 000000005 is 3 long with one card.
    EXPECT_EQ(fnLongestTableauPile(), 3);
    GameRules[281] = 0;
    EXPECT_EQ(fnLongestTableauPile(), 0);

    EXPECT_TRUE(fnIsAllEmptySlots("000000"));
    EXPECT_TRUE(fnIsAllEmptySlots(""));
    EXPECT_FALSE(fnIsAllEmptySlots("000001"));
}

TEST_F(PileStore, MainGameTopCards) {
    TMainGame game;
    SpecialPiles[2] = "007";
    EXPECT_EQ(game.TopCardOfPile("Mazzo_Waste"), 0);
    ReservePiles[0] = "033";
    EXPECT_EQ(game.TopCardOfPile("Appogg12"), 33) << "reserve names read one digit";
    TableauPiles[0] = "005000";
    // The last group is read as it stands: a slot on top gives 0 even with card 5 beneath it.
    EXPECT_EQ(game.TopCardOfPile("Fila1"), 0);
    TableauPiles[11] = "004006";
    EXPECT_EQ(game.TopCardOfPile("Fila12"), 6);
    EXPECT_EQ(game.TopCardOfPile("Nothing"), 0);
    EXPECT_EQ(game.TopCardOfPile("Dest40"), 0) << "a pile number outside the list";
    TableauPiles[2] = "017";
    EXPECT_TRUE(game.TableauTopIs(17));
    TableauPiles[5] = "018";
    EXPECT_FALSE(game.TableauTopIs(18)) << "beyond the game's tableau piles";
}
