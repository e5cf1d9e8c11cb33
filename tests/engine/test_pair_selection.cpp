#include "engine/pair_selection.h"

#include "engine/move_executor.h"

#include "play_fixture.h"

namespace {

using namespace play;

class Pyramid : public PlayTable {
protected:
    // Rows of the pyramid, top first; 0 stands for an empty slot.
    static void rows(std::initializer_list<std::initializer_list<int>> pyramid) {
        // Row r becomes tableau line r. An empty row gives an empty string, unlike a row of zeros,
        // which keeps its 000 groups.
        int r = 0;
        for (auto row : pyramid) {
            std::string line;
            for (int card : row)
                line += fnIntToDigits(card, 3);
            TableauPiles[static_cast<size_t>(r++)] = line;
        }
        GameRules[281] = static_cast<int16>(r);
    }
};

TEST_F(Pyramid, ACardIsFreeOnceBothCoveringSlotsAreEmpty) {
    // Slot i is covered by slots i and i + 1 of the row below: card 2 by 4 and 5, card 3 by 5 and
    // 6.
    rows({{1}, {2, 3}, {4, 5, 6}});
    EXPECT_TRUE(fnIsPyramidCardFree(4)) << "the bottom row is free";
    EXPECT_FALSE(fnIsPyramidCardFree(2));
    EXPECT_FALSE(fnIsPyramidCardFree(1));
    rows({{1}, {2, 3}, {0, 5, 6}});
    EXPECT_FALSE(fnIsPyramidCardFree(2)) << "one covering card is left";
    rows({{1}, {2, 3}, {0, 0, 6}});
    EXPECT_TRUE(fnIsPyramidCardFree(2));
    EXPECT_FALSE(fnIsPyramidCardFree(3));
    EXPECT_FALSE(fnIsPyramidCardFree(7)) << "not in the pyramid";
    EXPECT_FALSE(fnIsPyramidCardFree(0));
}

TEST_F(Pyramid, EmptyRowsBelowFreeTheRowAbove) {
    rows({{1}, {2, 3}, {0, 0, 0}});
    EXPECT_TRUE(fnIsPyramidCardFree(2));
    EXPECT_TRUE(fnIsPyramidCardFree(3));
    // The row just below decides: 2 and 3 still lie on card 1, however empty the row under them
    // is.
    EXPECT_FALSE(fnIsPyramidCardFree(1));
    rows({{1}, {0, 0}, {}});
    EXPECT_TRUE(fnIsPyramidCardFree(1)) << "an empty line counts as empty slots";
}

TEST_F(Pyramid, AGroupPastTheEndOfAShorterRowCountsAsOccupied) {
    rows({{1}, {2, 3}, {4, 0}});
    // Card 3 needs slots 1 and 2 empty; slot 1 is, but the row has no slot 2. Card 2 is simply
    // covered by 4.
    EXPECT_FALSE(fnIsPyramidCardFree(3)) << "its second covering group lies past the row's end";
    EXPECT_FALSE(fnIsPyramidCardFree(2));
}

} // namespace

namespace {

using namespace play;

class PairSelection : public MovingTable {
protected:
    void SetUp() override {
        MovingTable::SetUp();
        placeSpecial(2, 700, 0);
        GameRules[44] = 3;
    }
    // Row r of the pyramid at y = 100 * r + 20; every card a whole card apart.
    static void pyramid(std::initializer_list<std::initializer_list<int>> rows) {
        GameRules[3] = fsRow;
        int r = 0;
        for (auto row : rows) {
            std::string line;
            // A gap is written as 000 and not skipped, so the cards after it keep their slot
            // numbers.
            for (int card : row)
                line += card > 0 ? pileOf({card}) : "000";
            placeTableau(r, 300 - 40 * r, 20 + 100 * r, line);
            ++r;
        }
    }
    static void select(int card) {
        int left = 0, top = 0, right = 0, bottom = 0;
        // ASSERT leaves only this helper, not the calling test; it stops fnSelectPairCard from
        // running on a rectangle that was not found.
        ASSERT_TRUE(fnGetCardRect(card, left, top, right, bottom)) << card;
        fnSelectPairCard(card, left, top, right, bottom);
    }
    // The table buffer's colour in the middle of a card.
    static platform::TColor shownAt(int card) {
        int left = 0, top = 0, right = 0, bottom = 0;
        fnGetCardRect(card, left, top, right, bottom);
        return TableBuffer.pixel((left + right) / 2, (top + bottom) / 2);
    }
};

TEST_F(PairSelection, KindThreeRemovesTwoCardsOfFourteen) {
    placeTableau(0, 10, 120, pileOf({S(13)}));
    placeTableau(1, 90, 120, pileOf({H(1)}));
    const platform::TColor plain = shownAt(S(13));
    select(S(13));
    EXPECT_EQ(FoundationPiles[0], "052");
    EXPECT_NE(shownAt(S(13)), plain) << "a selected card shows inverted";
    // Choosing the selected card again takes it back and restores its colours; it does not count
    // as a second card.
    select(S(13));
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(shownAt(S(13)), plain);
    select(S(13));
    select(H(1));
    EXPECT_TRUE(FoundationPiles[0].empty());
    // 13 + 1 = 14, so both go, in the order they were chosen.
    EXPECT_EQ(SpecialPiles[2], "052001");
    EXPECT_EQ(dumpPiles(), "Mazzo_Waste: 052 001\n");
}

TEST_F(PairSelection, AThirdCardBeepsAndChangesNothing) {
    placeTableau(0, 10, 120, pileOf({S(5)}));
    placeTableau(1, 90, 120, pileOf({H(6)}));
    placeTableau(2, 170, 120, pileOf({D(3)}));
    select(S(5));
    select(H(6));
    const platform::TColor plain = shownAt(D(3));
    select(D(3));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(FoundationPiles[0], pileOf({S(5), H(6)}));
    EXPECT_EQ(shownAt(D(3)), plain);
}

TEST_F(PairSelection, KindFourRemovesThirteenAndEndsTheGameWithTheLastCards) {
    GameRules[44] = 4;
    pyramid({{C(13)}, {H(6), S(7)}});
    select(S(7));
    EXPECT_EQ(FoundationPiles[0], pileOf({S(7)}));
    select(H(6));
    // 7 + 6 = 13 removes both but keeps their slots as 000. That frees the king above, whose 13
    // needs no partner.
    EXPECT_EQ(TableauPiles[1], "000000");
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
    select(C(13)); // a free king goes at once
    EXPECT_EQ(TableauPiles[0], "000");
    EXPECT_EQ(groupCount(SpecialPiles[2]), 3);
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0) << "the empty pyramid won the game";
}

TEST_F(PairSelection, KindThirtyThreeChangesNothing) {
    GameRules[44] = 33;
    placeTableau(0, 10, 120, pileOf({S(13)}));
    const platform::TColor plain = shownAt(S(13));
    select(S(13));
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(shownAt(S(13)), plain);
}

} // namespace
