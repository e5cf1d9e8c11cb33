/*
 * Puts questions to fnCanPlaceCard, which says whether a card may go onto a target card or an
 * empty pile. Most cases are Question rows: ask() resets the rules, lays the listed piles and
 * makes the call, so one row's piles and rules do not reach the next. Piles matter even where the
 * target is given, since several rules look at where the card comes from or what other piles hold.
 * Helpers such as fnFoundationBalance and fnFindJumpedCell are also called directly, after the
 * test has set the global piles and rules itself.
 */
#include "engine/placement_rules.h"
#include "view/card_flight.h"

#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/shared_state.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"

#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Card codes by suit for ranks 1 to 13: H(6) is 6, D(6) 19, C(6) 32 and S(6) 45. Adding 52 gives
// the same card of the second deck.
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

using Piles = std::vector<std::pair<const char*, const char*>>;
using Rules = std::vector<std::pair<int, int>>;

// One question: the ten values, the piles and rule values it needs, the expected answer.
struct Question {
    const char* what;
    // target is the code of the card to be covered, or -1 for an empty pile. direction 0 goes down
    // in rank, 1 up and 2 either way.
    int target, card, base, start, direction, rule;
    bool onFoundation, wrap;
    // Number of the target pile from 0. It picks the pile's own values, such as GameRules[45 +
    // index] for a foundation's base and GameRules[193 + index] for wrapping.
    int index;
    bool drop;
    bool expected;
    Piles piles = {};
    Rules rules = {};
};

class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        GameRules.fill(0);
        GameRules[280] = 8;
        GameRules[281] = 12;
        GameRules[282] = 8;
        GameCounters.fill(0);
        DragHeight = CardHeight;
        // Answering at once keeps a message box from stopping the run. The handler holds this
        // fixture's address, so TearDown must remove it before the fixture is destroyed.
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box.text);
            return platform::IdOk;
        });
    }
    void TearDown() override { platform::setMessageBoxHandler(nullptr); }

    static void setPiles(const Piles& piles) {
        // A card left from the question before could change where the moved card is found, so the
        // piles are emptied first.
        fnClearAllPiles();
        for (auto [name, pile] : piles)
            *pileByName(name) = pile;
    }

    static bool ask(const Question& q) {
        // Rules go back to their defaults before the listed values are applied. GameCounters and
        // DragHeight are not reset here, so a test that changes them carries the change into its
        // later questions.
        GameRules.fill(0);
        GameRules[280] = 8;
        GameRules[281] = 12;
        GameRules[282] = 8;
        for (auto [index, value] : q.rules)
            GameRules[static_cast<size_t>(index)] = static_cast<std::int16_t>(value);
        setPiles(q.piles);
        return fnCanPlaceCard(static_cast<int16>(q.target), static_cast<int16>(q.card),
                              static_cast<int16>(q.base), static_cast<int16>(q.start),
                              static_cast<int16>(q.direction), static_cast<int16>(q.rule),
                              q.onFoundation, q.wrap, static_cast<int16>(q.index), q.drop);
    }

    static void expectAll(const std::vector<Question>& questions) {
        for (const Question& q : questions)
            EXPECT_EQ(ask(q), q.expected) << q.what;
    }

    StringList boxes;
};

} // namespace

TEST_F(Placement, NeverOntoItself) {
    for (int rule = 0; rule <= 80; ++rule)
        EXPECT_FALSE(
            fnCanPlaceCard(S(6), S(6), -1, -1, 2, static_cast<int16>(rule), false, true, 0, false))
            << rule;
}

TEST_F(Placement, StockLock) {
    // 045 is S(6), the moved card, so these piles decide where it comes from, and 001 merely fills
    // the stock. With GameRules[33] at 2 a tableau card is held back while the stock has a card,
    // but the waste card may go. At 1 the tableau card is barred from foundations only.
    const Piles tableauCard = {{"Fila1", "045"}, {"Mazzo", "001"}};
    const Piles wasteCard = {{"Mazzo_Vis", "045"}, {"Mazzo", "001"}};
    const Piles emptyStock = {{"Fila1", "045"}};
    expectAll({
        {"lock 2, tableau card onto a tableau",
         S(7),
         S(6),
         13,
         1,
         0,
         0,
         false,
         false,
         1,
         true,
         false,
         tableauCard,
         {{33, 2}}},
        {"lock 2, tableau card onto a foundation",
         S(5),
         S(6),
         1,
         1,
         1,
         0,
         true,
         true,
         1,
         true,
         false,
         tableauCard,
         {{33, 2}}},
        {"lock 2, waste card",
         S(7),
         S(6),
         13,
         1,
         0,
         0,
         false,
         false,
         1,
         true,
         true,
         wasteCard,
         {{33, 2}}},
        {"lock 2, stock and waste empty",
         S(7),
         S(6),
         13,
         1,
         0,
         0,
         false,
         false,
         1,
         true,
         true,
         emptyStock,
         {{33, 2}}},
        {"lock 1 onto a tableau",
         S(7),
         S(6),
         13,
         1,
         0,
         0,
         false,
         false,
         1,
         true,
         true,
         tableauCard,
         {{33, 1}}},
        {"lock 1 onto a foundation",
         S(5),
         S(6),
         1,
         1,
         1,
         0,
         true,
         true,
         1,
         true,
         false,
         tableauCard,
         {{33, 1}}},
    });
}

TEST_F(Placement, ClassicDescendingTableau) {
    // Rule code 0, direction 0, start value 1, wrap value 0.
    auto q = [](const char* what, int target, int card, int base, bool expected, Rules rules = {}) {
        // The wrap flag follows from the first listed rule: {193, 1} turns it on and an empty list
        // leaves it off. A wrap value in second place would not be seen.
        bool wrap = !rules.empty() && rules[0].second > 0;
        return Question{what,  target, card, base, 1,        0,  0,
                        false, wrap,   0,    true, expected, {}, rules};
    };
    // The plain case is one down in suit, S(6) onto S(7). At the ace the wrap value decides: 1
    // lets a king on, 2 lets a two on and refuses the king. On an empty pile the rank must match
    // base, so 13 takes the king and 12 does not, while -1 sets no rank.
    expectAll({
        q("6 of spades onto 7 of spades", S(7), S(6), 13, true),
        q("6 of clubs onto 7 of spades", S(7), C(6), 13, false),
        q("5 of spades onto 7 of spades", S(7), S(5), 13, false),
        q("king onto an ace", S(1), S(13), 13, false),
        q("two onto an ace", S(1), S(2), 13, false),
        q("king onto an empty pile, base 13", -1, S(13), 13, true),
        q("king onto an empty pile, base -1", -1, S(13), -1, true),
        q("king onto an empty pile, base 12", -1, S(13), 12, false),
        q("wrap 1: king onto an ace", S(1), S(13), 13, true, {{193, 1}}),
        q("wrap 2: two onto an ace", S(1), S(2), 13, true, {{193, 2}}),
        q("wrap 2: king onto an ace", S(1), S(13), 13, false, {{193, 2}}),
    });
    // Start value -1 opens the empty pile to S(4) although base says 13. Going up with start value
    // 5, an ace may follow a king but a 6 may not go onto a 5, where the circle closes. In the
    // last row wrap value 2 lets a queen onto a king against the upward direction.
    expectAll({
        {"empty pile, start value -1", -1, S(4), 13, -1, 0, 0, false, false, 0, true, true},
        {"direction 3 onto a card", S(7), S(6), 13, 1, 3, 0, false, false, 0, true, false},
        {"upward king onto an ace wraps", S(13), S(1), 1, 5, 1, 0, false, false, 0, true, true},
        {"upward card of the start rank closes", S(5), S(6), 1, 5, 1, 0, false, false, 0, true,
         false},
        {"start value 81 bars cards onto aces", S(1), S(13), 1, 81, 0, 0, false, false, 0, true,
         false},
        {"either way takes one up", S(7), S(8), 1, 5, 2, 0, false, false, 0, true, true},
        {"either way takes one down", S(7), S(6), 1, 5, 2, 0, false, false, 0, true, true},
        {"wrap 2 upward: queen onto a king",
         S(13),
         S(12),
         1,
         5,
         1,
         0,
         false,
         true,
         0,
         true,
         true,
         {},
         {{193, 2}}},
    });
}

TEST_F(Placement, FoundationSteps) {
    // Going round the corner depends on where the foundation began. From 7 upward the ace follows
    // the king; from 1 upward the king is the end, and from 13 downward the ace is.
    expectAll({
        {"base 7 upward: ace onto king", S(13), S(1), 7, 7, 1, 0, true, true, 0, true, true},
        {"base 1 upward: ace onto king", S(13), S(1), 1, 1, 1, 0, true, true, 0, true, false},
        {"upward next rank", S(4), S(5), 1, 1, 1, 0, true, true, 0, true, true},
        {"base 7 downward: king onto ace", S(1), S(13), 7, 7, 0, 0, true, true, 0, true, true},
        {"base 13 downward: king onto ace", S(1), S(13), 13, 13, 0, 0, true, true, 0, true, false},
        {"either way: a queen onto a king", S(13), S(12), 7, 7, 2, 0, true, true, 0, true, true},
    });
}

TEST_F(Placement, SuitFilters) {
    // C(6) and S(7) are both black and H(6) is red, so filters 1 and 3 give opposite answers for
    // the same two cards. Code 6 forbids building on a card but leaves an empty pile open.
    expectAll({
        {"filter 1 same colour", S(7), C(6), -1, -1, 0, 1, false, true, 0, true, true},
        {"filter 1 other colour", S(7), H(6), -1, -1, 0, 1, false, true, 0, true, false},
        {"filter 3 other colour", S(7), H(6), -1, -1, 0, 3, false, true, 0, true, true},
        {"filter 3 same colour", S(7), C(6), -1, -1, 0, 3, false, true, 0, true, false},
        {"filter 6 refuses onto a card", S(7), H(6), -1, -1, 0, 6, false, true, 0, true, false},
        {"filter 6 empty pile", -1, H(6), -1, -1, 0, 6, false, true, 0, true, true},
        {"no filter for 9", S(7), H(6), -1, -1, 0, 9, false, true, 0, true, true},
    });
}

TEST_F(Placement, StartCodes) {
    // 010 is H(10), the moved card; these layouts differ only in the pile it lies in.
    const Piles fromTableau = {{"Fila2", "010"}};
    const Piles fromWaste = {{"Mazzo_Vis", "010"}};
    const Piles fromReserve = {{"Appogg1", "010"}};
    // Code 87 refuses cards from tableau and reserve, 88 those from the tableau alone. Codes 92
    // and 93 want the rank the started foundations began with: 005006 and 018 both began with a 5,
    // so C(5) fits and C(6) does not, although a 6 lies on top. Code 93 also refuses a card from a
    // tableau pile.
    expectAll({
        {"82 takes nothing", -1, H(1), 82, 82, 1, 0, true, true, 0, true, false},
        {"87 from the waste", -1, H(10), 87, 87, 1, 0, true, true, 0, true, true, fromWaste},
        {"87 from no pile", -1, H(10), 87, 87, 1, 0, true, true, 0, true, true},
        {"87 from a tableau pile", -1, H(10), 87, 87, 1, 0, true, true, 0, true, false,
         fromTableau},
        {"87 from a reserve", -1, H(10), 87, 87, 1, 0, true, true, 0, true, false, fromReserve},
        {"88 from a reserve", -1, H(10), 88, 88, 1, 0, true, true, 0, true, true, fromReserve},
        {"88 from a tableau pile", -1, H(10), 88, 88, 1, 0, true, true, 0, true, false,
         fromTableau},
        {"92 no foundation started", -1, H(10), 92, 92, 1, 0, true, true, 0, true, true},
        {"92 rank of the started foundations",
         -1,
         C(5),
         92,
         92,
         1,
         0,
         true,
         true,
         2,
         true,
         true,
         {{"Dest1", "005006"}, {"Dest2", "018"}}},
        {"92 another rank",
         -1,
         C(6),
         92,
         92,
         1,
         0,
         true,
         true,
         2,
         true,
         false,
         {{"Dest1", "005006"}, {"Dest2", "018"}}},
        {"93 the rank but from a tableau pile",
         -1,
         H(10),
         93,
         93,
         1,
         0,
         true,
         true,
         2,
         true,
         false,
         {{"Dest1", "023"}, {"Fila2", "010"}}},
        {"93 the rank from the waste",
         -1,
         H(10),
         93,
         93,
         1,
         0,
         true,
         true,
         2,
         true,
         true,
         {{"Dest1", "023"}, {"Mazzo_Vis", "010"}}},
    });
    // 86: a single dragged card, not a run.
    Question single{"86", -1, H(9), 86, 86, 1, 0, false, true, 0, true, true};
    EXPECT_TRUE(ask(single));
    // ask() leaves the drag height alone, so this second question differs from the first in
    // nothing but the taller image.
    DragHeight = CardHeight + 18;
    EXPECT_FALSE(ask(single)) << "a run hangs on the card";
}

TEST_F(Placement, FoundationBalance) {
    fnClearAllPiles();
    // Start code 81 takes aces and lets a colour start at most two of these four foundations: 001
    // and 014 are both red, so a third red ace is refused and the black C(1) passes.
    GameRules[280] = 4;
    for (int f = 0; f < 4; ++f)
        GameRules[45 + f] = 81;
    FoundationPiles[0] = "001";
    FoundationPiles[1] = "014";
    EXPECT_FALSE(fnFoundationBalance(81, H(1) + 52)) << "a third red ace";
    EXPECT_TRUE(fnFoundationBalance(81, C(1)));
    EXPECT_FALSE(fnFoundationBalance(81, C(2))) << "not an ace";
    FoundationPiles[1] = "027";
    EXPECT_TRUE(fnFoundationBalance(81, H(1) + 52)) << "colours may repeat once";
    // Code 85 counts suits, not colours: 027 has already started clubs, so the second ace of
    // clubs, 79, is refused, while diamonds are still free.
    for (int f = 0; f < 4; ++f)
        GameRules[45 + f] = 85;
    EXPECT_FALSE(fnFoundationBalance(85, C(1) + 52)) << "clubs already start one";
    EXPECT_TRUE(fnFoundationBalance(85, D(1)));
    FoundationPiles = StringList(16);
    EXPECT_TRUE(fnFoundationBalance(85, D(1))) << "the first card always passes";
    EXPECT_TRUE(fnFoundationBalance(84, S(13)));
    EXPECT_FALSE(fnFoundationBalance(90, S(13)));
    EXPECT_TRUE(fnFoundationBalance(90, S(2)));

    // Through the placement rule: start code 81 as the base value of an empty foundation.
    FoundationPiles[0] = "001";
    FoundationPiles[1] = "014";
    for (int f = 0; f < 4; ++f)
        GameRules[45 + f] = 81;
    EXPECT_FALSE(fnCanPlaceCard(-1, 53, 81, 81, 1, 0, true, true, 2, true));
    EXPECT_TRUE(fnCanPlaceCard(-1, C(1), 81, 81, 1, 0, true, true, 2, true));

    // Checked first, so that the one message expected below can only come from the joker, whose
    // suit is -1.
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(fnFoundationBalance(29, 105)) << "a joker is reported, the check goes on";
    EXPECT_EQ(boxes, StringList{"Error suit - 1"});
}

TEST_F(Placement, SuitsDistinctAndWrapRule) {
    fnClearAllPiles();
    FoundationPiles[0] = "001002";
    FoundationPiles[2] = "027";
    EXPECT_TRUE(fnSuitsDistinct(0, 1, 2, 3, D(5)));
    EXPECT_FALSE(fnSuitsDistinct(0, 1, 2, 3, C(5)));
    FoundationPiles[3] = "028";
    EXPECT_FALSE(fnSuitsDistinct(0, 1, 2, 3, D(5))) << "two clubs on the foundations";
    EXPECT_TRUE(fnSuitsDistinct(4, 5, 6, 7, 105)) << "a joker counts no suit";

    // Value 2 lets a two onto an ace and a queen onto a king, but not an ace onto a king. It
    // belongs to pile 3 alone: pile 2 still has 0 and refuses the same two cards.
    GameRules[193 + 3] = 2;
    EXPECT_TRUE(fnWrapRule(S(1), H(2), 3));
    EXPECT_TRUE(fnWrapRule(S(13), H(12), 3));
    EXPECT_FALSE(fnWrapRule(S(13), H(1), 3));
    EXPECT_FALSE(fnWrapRule(S(1), H(2), 2)) << "wrap value 0";
}

TEST_F(Placement, SequenceRules) {
    // Code 37 from an ace: each card doubles the rank modulo 13.
    const int doubling[] = {1, 2, 4, 8, 3, 6, 12, 11, 9, 5, 10, 7, 1};
    // Twelve steps: 8 doubled is 16, less 13 is 3; 12 doubled is 24, which gives 11. Doubling
    // never reaches the king, as 13 is 0 modulo 13, so D(13) is refused along the way.
    for (int n = 0; n + 1 < 13; ++n) {
        EXPECT_TRUE(fnCanPlaceCard(static_cast<int16>(C(doubling[n])),
                                   static_cast<int16>(D(doubling[n + 1])), 1, 1, 1, 37, true, true,
                                   0, true))
            << doubling[n];
        EXPECT_FALSE(fnCanPlaceCard(static_cast<int16>(C(doubling[n])), D(13), 1, 1, 1, 37, true,
                                    true, 0, true));
    }
    // 46 empty slots and one card make 47 groups, one short. The added 002 makes 48, four times
    // the 12 ranks below the king, and the king is let in.
    FoundationPiles[0] = fnRepeatChar('0', 3 * 46) + "001";
    EXPECT_FALSE(fnCanPlaceCard(C(3), D(13), 1, 1, 1, 37, true, true, 0, true));
    FoundationPiles[0] += "002";
    EXPECT_TRUE(fnCanPlaceCard(C(3), D(13), 1, 1, 1, 37, true, true, 0, true))
        << "48 cards on foundation line 0";

    // Code 29: up to the king, a second king, then down.
    std::string pile;
    // Twelve cards, S(1) to S(12), so the king is the 13th. The pile's length then decides: after
    // 13 cards only the second king fits, after 14 it goes down in suit, so 103 goes onto 104 and
    // H(12) does not.
    for (int r = 1; r <= 12; ++r)
        pile += fnIntToDigits(S(r), 3);
    FoundationPiles[1] = pile;
    EXPECT_TRUE(fnCanPlaceCard(S(12), S(13), 1, 1, 1, 29, true, true, 1, true)) << "13th";
    FoundationPiles[1] += "052";
    EXPECT_FALSE(fnCanPlaceCard(S(13), S(12) + 52, 1, 1, 1, 29, true, true, 1, true));
    EXPECT_TRUE(fnCanPlaceCard(S(13), S(13) + 52, 1, 1, 1, 29, true, true, 1, true)) << "14th";
    FoundationPiles[1] += "104";
    EXPECT_TRUE(fnCanPlaceCard(S(13) + 52, S(12) + 52, 1, 1, 1, 29, true, true, 1, true));
    EXPECT_FALSE(fnCanPlaceCard(S(13) + 52, H(12), 1, 1, 1, 29, true, true, 1, true));
}

TEST_F(Placement, RuleCodes) {
    // 006 is H(6), the moved card in many rows, so these layouts set where it comes from, or that
    // stock or waste is not empty.
    const Piles stockHolds = {{"Mazzo", "030"}};
    const Piles wasteHolds = {{"Mazzo_Vis", "030"}};
    const Piles fromTableau = {{"Fila3", "006"}};
    const Piles fromReserve1 = {{"Appogg1", "006"}};
    const Piles fromReserve8 = {{"Appogg8", "006"}};
    const Piles fromFoundation = {{"Dest3", "006"}};
    // Base and start value stay -1, so the answer rests on the rule code, the two cards and the
    // listed piles. Index 0 makes Fila1 the pile being built on, whose cards some codes count or
    // read.
    auto q = [](const char* what, int rule, int target, int card, bool expected, Piles piles = {},
                int index = 0, int direction = 0, Rules rules = {}, bool drop = true) {
        return Question{what,  target, card,  -1,   -1,       direction,        rule,
                        false, true,   index, drop, expected, std::move(piles), std::move(rules)};
    };
    // Code 14 goes two up and wraps: 12 + 2 = 14 becomes 1, while 28 and 32 stop at the end. Code
    // 30 reads its direction from the pile: 043044 climbs from 4 to 5, so S(6) fits and S(4) does
    // not. Code 38 is looser with a lone king: onto 052 it takes a five, yet not a queen.
    expectAll({
        q("4 nothing", 4, -1, H(6), false),
        q("7 drop, empty target, stock empty", 7, -1, H(6), true),
        q("7 drop, stock holds a card", 7, -1, H(6), false, stockHolds),
        q("7 drop onto a card", 7, S(7), H(6), false),
        q("7 no drop: general rule", 7, S(7), H(6), true, {}, 0, 0, {}, false),
        q("11 queen onto a king", 11, H(13), H(12), false, {}, 0, 1),
        q("11 same suit", 11, H(7), H(6), true),
        q("11 other suit", 11, H(7), D(6), false),
        q("12 every card", 12, S(2), H(9), true),
        q("14 empty target -1: ace", 14, -1, H(1), true),
        q("14 empty target 0: two", 14, 0, H(2), true),
        q("14 two up", 14, H(5), D(7), true),
        q("14 wraps", 14, H(12), D(1), true),
        q("16 four up", 16, H(5), D(9), true),
        q("17 from a tableau pile", 17, S(7), H(6), false, fromTableau),
        q("17 from a reserve", 17, S(7), H(6), true, fromReserve1),
        q("18 from a tableau pile, own pile holds", 18, -1, H(6), false,
          {{"Fila3", "006"}, {"Fila1", "009"}}),
        q("18 from a tableau pile, own pile empty", 18, -1, H(6), true, fromTableau),
        q("19 from a reserve", 19, S(7), H(6), false, fromReserve8),
        q("19 from a foundation", 19, S(7), H(6), true, fromFoundation),
        q("20 one up, any suit", 20, S(5), H(6), true),
        q("20 ace onto a king", 20, S(13), H(1), true),
        q("20 ace onto empty", 20, -1, H(1), true),
        q("21 another suit", 21, S(7), H(6), true),
        q("21 same suit", 21, S(7), S(6), false),
        q("23 waste empty", 23, S(5), S(6), true),
        q("23 waste holds", 23, S(5), S(6), false, wasteHolds),
        q("23 empty target", 23, -1, S(1), false),
        q("24 king onto a queen", 24, S(12), S(13), false, {}, 0, 1),
        q("24 same suit", 24, S(12), S(11), true),
        q("25 up two", 25, S(5), S(7), true, {}, 0, 1),
        q("25 down two", 25, S(5), S(3), true),
        q("26 one group", 26, S(5), H(6), true, {{"Fila1", "044"}}),
        q("26 three groups", 26, S(5), H(6), false, {{"Fila1", "001002044"}}),
        q("26 empty", 26, -1, H(6), false),
        q("27 from a foundation", 27, S(7), H(6), false, fromFoundation),
        q("27 from a reserve", 27, S(7), H(6), false, fromReserve1),
        q("27 other colour", 27, S(7), H(6), true, {{"Mazzo_Vis", "006"}}),
        q("28 empty", 28, -1, S(9), true),
        q("28 one down", 28, S(5), H(4), true),
        q("28 no wrap", 28, S(1), H(13), false),
        q("30 one group, one down", 30, S(5), S(4), true, {{"Fila1", "044"}}),
        q("30 other suit", 30, S(5), C(4), false, {{"Fila1", "044"}}),
        q("30 direction of the top two: up", 30, S(5), S(6), true, {{"Fila1", "043044"}}),
        q("30 direction of the top two: not down", 30, S(5), S(4), false, {{"Fila1", "043044"}}),
        q("30 empty pile", 30, -1, S(4), false),
        q("31 down", 31, S(5), S(4), true),
        q("32 up", 32, S(5), S(6), true),
        q("32 nothing onto a king", 32, S(13), S(1), false),
        q("33 one group, not from the tableau", 33, S(5), S(6), true, {{"Fila1", "044"}}),
        q("33 two groups", 33, S(5), S(6), false, {{"Fila1", "043044"}}),
        q("34 other colour one down", 34, S(5), H(4), true),
        q("34 same colour", 34, S(5), C(4), false),
        q("35 king onto an ace", 35, S(1), H(13), true),
        q("38 king onto empty", 38, -1, H(13), true),
        q("38 onto a single king", 38, S(13), H(5), true, {{"Fila1", "052"}}),
        q("38 queen onto a single king", 38, S(13), H(12), false, {{"Fila1", "052"}}),
        q("39 ace onto empty", 39, -1, H(1), true),
        q("39 never a queen", 39, S(11), H(12), false),
        q("44 never a king", 44, S(12), H(13), false),
        q("44 one up", 44, S(11), H(12), true),
        q("45 waste holds", 45, -1, H(13), false, wasteHolds),
        q("45 king onto empty", 45, -1, H(13), true),
        q("45 one down", 45, S(7), H(6), true, {{"Fila1", "043046"}}),
        q("45 any onto one group", 45, S(7), H(2), true, {{"Fila1", "046"}}),
        q("48 queen onto empty", 48, -1, H(12), true),
        q("48 onto a single queen", 48, S(12), H(3), true, {{"Fila1", "051"}}),
        q("56 same rank", 56, S(7), H(7), true),
        q("56 empty", 56, -1, H(7), false),
        q("60 same suit one up", 60, S(7), S(8), true),
        q("60 other suit", 60, S(7), H(8), false),
        q("61 two onto a king", 61, S(13), S(2), true),
        q("61 ace onto a queen", 61, S(12), S(1), true),
        q("61 up two", 61, S(4), S(6), true, {}, 0, 1),
        q("62 general rule, no filter", 62, S(7), H(6), true),
    });
}

TEST_F(Placement, RuleCodesReadingOtherPiles) {
    auto q = [](const char* what, int rule, int target, int card, bool expected, Piles piles,
                int index, Rules rules = {}) {
        // The target is a foundation built upward. Codes that need a base rank read it from
        // GameRules[45 + index]: entry 48 for index 3, 54 for index 9.
        return Question{what,
                        target,
                        card,
                        -1,
                        -1,
                        1,
                        rule,
                        true,
                        true,
                        index,
                        true,
                        expected,
                        std::move(piles),
                        std::move(rules)};
    };
    expectAll({
        q("40 one card left anywhere", 40, S(2), H(9), true, {{"Mazzo", "001"}}, 0),
        q("40 another rank", 40, S(2), H(9), false, {{"Mazzo", "001002"}}, 0),
        q("41 empty: base and distinct suits", 41, -1, H(5), true, {{"Dest2", "027"}}, 0,
          {{45, 5}}),
        q("41 empty: suit taken", 41, -1, C(5), false, {{"Dest2", "027"}}, 0, {{45, 5}}),
        q("41 two up, wrapping", 41, S(12), S(1), true, {}, 0),
        q("42 one up", 42, S(11), S(12), true, {}, 0),
        q("42 king with a king on line I+6", 42, S(12), S(13), true, {{"Dest7", "013"}}, 0),
        q("42 king without", 42, S(12), S(13), false, {}, 0),
        q("42 king past the list", 42, S(12), S(13), false, {}, 12),
        q("43 two up, no wrap", 43, S(12), S(1), false, {}, 0),
        q("46 empty: base", 46, -1, H(5), true, {}, 0, {{45, 5}}),
        q("46 never a queen", 46, S(11), H(12), false, {}, 0),
        q("49 empty: tableau pile empty", 49, -1, H(5), false, {}, 0, {{45, 5}}),
        q("49 empty: tableau pile holds", 49, -1, H(5), true, {{"Fila1", "040"}}, 0, {{45, 5}}),
        q("51 empty: suit of the pile's bottom card", 51, -1, H(5), false, {{"Fila1", "040"}}, 0,
          {{45, 5}}),
        q("51 empty: same suit", 51, -1, S(5), true, {{"Fila1", "040"}}, 0, {{45, 5}}),
        q("47 king onto an ace", 47, S(1), H(13), true, {}, 0),
        q("47 never a queen", 47, S(13), H(12), false, {}, 0),
        q("50 below 8 no condition", 50, -1, H(5), true, {}, 3, {{48, 5}}),
        q("50 pile I-8 empty", 50, -1, H(5), false, {}, 9, {{54, 5}}),
        q("52 pile I-8 other suit", 52, -1, H(5), false, {{"Fila2", "040"}}, 9, {{54, 5}}),
        q("52 pile I-8 same suit", 52, -1, H(5), true, {{"Fila2", "001"}}, 9, {{54, 5}}),
        q("53 foundation 0 always", 53, -1, H(3), true, {}, 0, {{45, 3}}),
        q("53 other foundations wait for 13 on line 0", 53, -1, H(3), false, {}, 1, {{46, 3}}),
        q("53 ace onto a king", 53, S(13), H(1), true, {}, 0),
    });
    // Code 36 opens foundations in order: index 1 needs a card on Dest1, while index 0 has no pile
    // before it.
    expectAll({
        {"36 empty: the start rank",
         -1,
         H(5),
         5,
         5,
         0,
         36,
         true,
         true,
         1,
         true,
         true,
         {{"Dest1", "001"}}},
        {"36 empty: previous foundation empty", -1, H(5), 5, 5, 0, 36, true, true, 1, true, false},
        {"36 empty: foundation 0 needs none", -1, H(5), 5, 5, 0, 36, true, true, 0, true, true},
        {"36 one down or a king onto an ace", S(1), H(13), 5, 5, 0, 36, true, true, 1, true, true},
    });
    // 16 - 13 = 3 asks for a three. The value 13 below leaves 0, which must be taken as the king.
    // Two cards in the stock keep the rule for one card left from applying.
    GameCounters[0] = 16; // code 40: rank 16 mod 13
    EXPECT_TRUE(
        ask({"40", S(2), H(3), -1, -1, 1, 40, true, true, 0, true, true, {{"Mazzo", "001002"}}}));
    GameCounters[0] = 13;
    EXPECT_TRUE(
        ask({"40", S(2), H(13), -1, -1, 1, 40, true, true, 0, true, true, {{"Mazzo", "001002"}}}));
    // The tableau codes that read their own base value and the waste.
    auto t = [](const char* what, int rule, int target, int card, bool expected, Piles piles,
                Rules rules) {
        // Base is passed as -1, because code 54 reads its own from GameRules[109], where 7 asks
        // for a seven and -1 lets H(4) in.
        return Question{what,
                        target,
                        card,
                        -1,
                        1,
                        0,
                        rule,
                        false,
                        true,
                        0,
                        true,
                        expected,
                        std::move(piles),
                        std::move(rules)};
    };
    // Code 54 bars a card from reserve 1 but not from reserve 8. Code 55 heeds the waste: with one
    // card there, only that card may move, and C(8) is 034; with two, even the top one is refused.
    expectAll({
        t("54 from reserve 1", 54, S(8), H(7), false, {{"Appogg1", "007"}}, {}),
        t("54 from reserve 8", 54, S(8), H(7), true, {{"Appogg8", "007"}}, {}),
        t("54 empty: base rank", 54, -1, H(7), true, {}, {{109, 7}}),
        t("54 empty: base -1", 54, -1, H(4), true, {}, {{109, -1}}),
        t("54 king onto an ace with wrap 1", 54, S(1), H(13), true, {}, {{193, 1}}),
        t("54 king onto an ace without", 54, S(1), H(13), false, {}, {}),
        t("55 same colour up", 55, S(7), C(8), true, {}, {}),
        t("55 waste holds one: only that card", 55, S(7), C(8), false, {{"Mazzo_Vis", "001"}}, {}),
        t("55 the waste card itself", 55, S(7), C(8), true, {{"Mazzo_Vis", "034"}}, {}),
        t("55 waste holds two", 55, S(7), C(8), false, {{"Mazzo_Vis", "001034"}}, {}),
    });
}

TEST_F(Placement, GridSlide) {
    // Three columns: cells 0 1 2 / 3 4 5 / 6 7 8; cell 4 holds a card throughout.
    auto slide = [](int target, int sourceCell, int columns = 3) {
        // Laid anew per call, since an old 001 in another cell could be found as the source.
        GameRules.fill(0);
        GameRules[27] = static_cast<std::int16_t>(columns);
        GameRules[281] = 9;
        fnClearAllPiles();
        TableauPiles[4] = "009";
        TableauPiles[static_cast<size_t>(sourceCell)] = "001";
        return fnCanPlaceCard(-1, 1, -1, -1, 0, 70, false, false, static_cast<int16>(target), true);
    };
    EXPECT_TRUE(slide(0, 1));
    EXPECT_TRUE(slide(0, 3));
    EXPECT_FALSE(slide(0, 2));
    // Cells 2 and 3 differ by 1 but lie in different rows, so the difference in number alone does
    // not make neighbours.
    EXPECT_FALSE(slide(3, 2)) << "end of the row above";
    EXPECT_FALSE(slide(2, 3)) << "start of the row below";
    EXPECT_TRUE(slide(3, 6));
    EXPECT_TRUE(slide(5, 2));
    EXPECT_TRUE(slide(7, 8));
    EXPECT_FALSE(slide(0, 1, 0)) << "no columns";
    EXPECT_FALSE(slide(0, 1, -3));
    EXPECT_FALSE(slide(4, 3)) << "cell 4 holds a card";
    // Called again for its layout, with 001 in cell 3 beside cell 4. Even with 000 in cell 4 the
    // slide must fail: only an empty line is a free cell.
    slide(4, 3);
    TableauPiles[4] = "000";
    EXPECT_FALSE(fnCanPlaceCard(-1, 1, -1, -1, 0, 70, false, false, 4, true))
        << "an empty slot counts as occupied";
    // fnPileOfCard gives 0 for a card in no pile. Read as a cell that is -1, and -1 + 3 = 2, so
    // target 2 would look like the cell below.
    TableauPiles[3].clear();
    EXPECT_FALSE(fnCanPlaceCard(-1, 1, -1, -1, 0, 70, false, false, 2, true))
        << "a card in no pile";
    GameRules[282] = 1;
    ReservePiles[0] = "001";
    EXPECT_FALSE(fnCanPlaceCard(-1, 1, -1, -1, 0, 70, false, false, 2, true))
        << "a card from a reserve";
}

TEST_F(Placement, GridJump) {
    GameRules.fill(0);
    GameRules[27] = 3;
    GameRules[281] = 9;
    fnClearAllPiles();
    TableauPiles[0] = "001";
    TableauPiles[1] = "002";
    int16 jumped = 0;
    EXPECT_TRUE(fnCanPlaceCard(-1, 1, -1, -1, 0, 71, false, false, 2, true));
    // The first argument is the source pile counted from 1, not a card code; the second is the
    // target cell from 0, so (1, 2) means cell 0 to cell 2. The jumped cell comes back counted
    // from 0, or as -1 if there is none.
    EXPECT_TRUE(fnFindJumpedCell(1, 2, jumped));
    EXPECT_EQ(jumped, 1);
    TableauPiles[1].clear();
    EXPECT_FALSE(fnCanPlaceCard(-1, 1, -1, -1, 0, 71, false, false, 2, true));
    EXPECT_FALSE(fnFindJumpedCell(1, 2, jumped));
    EXPECT_EQ(jumped, -1);

    TableauPiles[3] = "004"; // down the first column over cell 3
    EXPECT_TRUE(fnFindJumpedCell(1, 6, jumped));
    EXPECT_EQ(jumped, 3);
    TableauPiles[8] = "009";
    TableauPiles[7] = "008"; // leftwards along the last row
    EXPECT_TRUE(fnFindJumpedCell(9, 6, jumped));
    EXPECT_EQ(jumped, 7);
    TableauPiles[4] = "005"; // from cell 2 to cell 0 over cell 1 needs cell 1
    EXPECT_FALSE(fnFindJumpedCell(3, 0, jumped));
    TableauPiles[1] = "002";
    // Cell 0 still holds 001 here, so fnFindJumpedCell judges only the line and the cell between,
    // not whether the target is free.
    EXPECT_TRUE(fnFindJumpedCell(3, 0, jumped));
    EXPECT_EQ(jumped, 1);
    TableauPiles[2].clear();
    // The numbers differ by 2 and cell 3 between them holds a card, yet cells 4 and 2 lie in
    // different rows.
    EXPECT_FALSE(fnFindJumpedCell(5, 2, jumped)) << "cell 4 to cell 2 is no straight jump";

    // Two columns: a card two cells on lies in the next row, so only jumps down a column count.
    GameRules[27] = 2;
    fnClearAllPiles();
    TableauPiles[1] = "002";
    TableauPiles[2] = "003";
    EXPECT_FALSE(fnFindJumpedCell(3, 0, jumped)) << "no diagonal jump from cell 2 over cell 1";
    EXPECT_FALSE(fnCanPlaceCard(-1, 3, -1, -1, 0, 71, false, false, 0, true));
    TableauPiles[4] = "005";
    // Cells 4, 2 and 0 form the left column, so a jump of two rows is four cells and passes over
    // cell 2.
    EXPECT_TRUE(fnFindJumpedCell(5, 0, jumped));
    EXPECT_EQ(jumped, 2);

    GameRules[27] = 0;
    EXPECT_FALSE(fnFindJumpedCell(1, 2, jumped)) << "no columns";
    EXPECT_FALSE(fnCanPlaceCard(-1, 1, -1, -1, 0, 71, false, false, 2, true));
}
