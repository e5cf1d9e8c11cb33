/*
 * Checks how a 13-digit deal number becomes a deck order, how a free place in a deck is found and
 * how a new number is drawn. The deck tests go through deckFor, which hands its inputs over in
 * global state: the deck size in GameRules[284] and the number in the settings. Each call writes
 * both again, so none relies on an earlier one. Message boxes and random draws are caught by
 * handlers that have to be taken out afterwards.
 */
#include "engine/deal_number.h"

#include "engine/game_rules.h"
#include "engine/settings_record.h"

#include "platform/dialogs.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <random>

namespace {

StringList deckFor(const std::string& dealNumber, int cards) {
    GameRules.fill(0);
    GameRules[284] = static_cast<std::int16_t>(cards);
    fnSetSetting(Setting::DealNumber, dealNumber);
    StringList deck;
    fnGameNumberCardsArray(deck);
    return deck;
}

std::string joined(const StringList& deck) {
    std::string text;
    for (const std::string& card : deck)
        text += (text.empty() ? "" : " ") + card;
    return text;
}

// Every code 1..cards exactly once.
::testing::AssertionResult isPermutation(const StringList& deck, int cards) {
    if (static_cast<int>(deck.size()) != cards)
        return ::testing::AssertionFailure() << deck.size() << " lines";
    std::vector<int> seen(static_cast<size_t>(cards) + 1);
    for (const std::string& line : deck) {
        int card = strToIntDef(line, 0);
        // strToIntDef turns unreadable text into 0, which fails card < 1. The range tests must
        // come before the index: with 52 cards the last element is seen[52], so a 53 may not reach
        // it. The post-increment lets the first copy pass and fails the second; together with the
        // right line count, that leaves each code exactly once.
        if (card < 1 || card > cards || seen[static_cast<size_t>(card)]++)
            return ::testing::AssertionFailure() << "card " << line << " in " << joined(deck);
    }
    return ::testing::AssertionSuccess();
}

class DealNumberBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box.text);
            return platform::IdOk;
        });
    }
    void TearDown() override { platform::setMessageBoxHandler(nullptr); }
    StringList boxes;
};

} // namespace

// The deck orders of a few deal numbers, pinned so that any change of the arithmetic shows.
TEST(DealNumber, PinnedDeckOrders) {
    struct Case {
        const char* number;
        int cards;
        const char* order;
    };
    const Case cases[] = {
#include "tests/engine/data/pinned_decks.inc"
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(deckFor(c.number, c.cards)), c.order) << c.number << " " << c.cards;
}

TEST(DealNumber, EveryNumberGivesAPermutation) {
    std::mt19937_64 numbers(20240611);
    std::vector<std::string> dealNumbers = {"0000000000000", "9999999999999", "1234567890123",
                                            "0000000000001", "1000000000000", "5555555555555"};
    // Twelve zeros plus at least one digit make 13 characters or more, so the cut from the right
    // gives the full width: 42 becomes 0000000000042.
    for (int n = 0; n < 3000; ++n)
        dealNumbers.push_back(
            fnRightString("000000000000" + std::to_string(numbers() % 10000000000000ULL), 13));
    for (const std::string& number : dealNumbers) {
        ASSERT_TRUE(isPermutation(deckFor(number, 52), 52)) << number;
        ASSERT_TRUE(isPermutation(deckFor(number, 104), 104)) << number;
    }
}

TEST(DealNumber, SameNumberSameDeck) {
    EXPECT_EQ(deckFor("4711081512345", 52), deckFor("4711081512345", 52));
    EXPECT_NE(deckFor("4711081512345", 52), deckFor("4711081512346", 52));
    // A short number is padded with zeros on the left; a character that is no digit counts 0.
    EXPECT_EQ(deckFor("123", 52), deckFor("0000000000123", 52));
    EXPECT_EQ(deckFor("12x4567890123", 104), deckFor("1204567890123", 104));
}

TEST(DealNumber, SmallDeckHoldsTheFirstCardsPlaced) {
    // isPermutation does not fit here: a deck of 8 may hold codes up to 52, so only the range and
    // duplicates are checked.
    for (int cards : {1, 8, 13, 51}) {
        StringList deck = deckFor("8765432109876", cards);
        ASSERT_EQ(static_cast<int>(deck.size()), cards);
        std::vector<int> seen(53);
        for (const std::string& line : deck) {
            int card = strToIntDef(line, 0);
            ASSERT_TRUE(card >= 1 && card <= 52) << line;
            EXPECT_EQ(seen[static_cast<size_t>(card)]++, 0) << line;
        }
    }
}

TEST_F(DealNumberBoxes, WrongDeckSizeGivesABoxAndAnEmptyDeck) {
    for (int cards : {0, -4, 53, 103, 105, 30000}) {
        boxes.clear();
        EXPECT_TRUE(deckFor("1234567890123", cards).empty()) << cards;
        ASSERT_EQ(boxes.size(), 1u) << cards;
        EXPECT_EQ(boxes[0], "Error 01 - fnGameNumberCardsArray");
    }
}

TEST(DealNumber, FindFreeSlot) {
    // 000 marks a free place, here 0 and 2. From 1 upward, 005 is passed over and 2 is found; from
    // 3 upward, 007 and 008 are taken, so the search wraps.
    const StringList deck = {"000", "005", "000", "007", "008"};
    EXPECT_EQ(fnFindFreeSlot(deck, 1, true), 2);
    EXPECT_EQ(fnFindFreeSlot(deck, 3, true), 0) << "none above: the first from 0";
    EXPECT_EQ(fnFindFreeSlot(deck, 3, false), 2);
    EXPECT_EQ(fnFindFreeSlot(deck, 0, false), 0);
    const StringList takenAtZero = {"001", "005", "000"};
    EXPECT_EQ(fnFindFreeSlot(takenAtZero, 0, false), 2) << "down from 0 goes on upward from 0";
    EXPECT_EQ(fnFindFreeSlot({"001", "002"}, 0, true), -1);
    EXPECT_EQ(fnFindFreeSlot({"001", "002"}, 1, false), -1);
    EXPECT_EQ(fnFindFreeSlot({}, 0, true), -1);
}

TEST(DealNumber, NewDealNumberIsTheProductOfTwoDraws) {
    struct Case {
        int a, b;
        const char* number;
    };
    // With the top draws, 9999998 x 999998 = 9999978000004 fills 13 digits exactly, while 3 x 5
    // needs eleven zeros in front.
    const Case cases[] = {
        {0, 123456, "0000000000000"},
        {1234567, 0, "0000000000000"},
        {3, 5, "0000000000015"},
        {9999998, 999998, "9999978000004"},
    };
    for (const Case& c : cases) {
        std::vector<int> ranges;
        // The first call gets a and the second b, while ranges keeps the order of the limits asked
        // for. The lambda refers to locals of this pass, so it must be replaced or removed before
        // the next draw.
        platform::setRandomSource([&](int range) {
            ranges.push_back(range);
            return ranges.size() == 1 ? c.a : c.b;
        });
        fnNewDealNumber();
        EXPECT_EQ(fnGetSetting(Setting::DealNumber), c.number);
        EXPECT_EQ(ranges, (std::vector<int>{9999999, 999999}));
    }
    platform::setRandomSource(nullptr);
}
