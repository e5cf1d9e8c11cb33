/*
 * Builds small card tables and asks the engine for a target for one card, through
 * fnFindAndMoveCard with the card's own rectangle or through fnDropCard with a chosen one. Each
 * test writes GameRules and the pile arrays directly, then judges the search by its return value
 * and by where the cards lie afterwards. Later searches in a test often depend on what an earlier
 * one moved, so their order matters.
 */
#include "engine/drop_rules.h"

#include "engine/click_moves.h"
#include "engine/move_executor.h"
#include "engine/placement_rules.h"
#include "play_fixture.h"

namespace {

using namespace play;

class TargetSearch : public MovingTable {
protected:
    void SetUp() override {
        MovingTable::SetUp();
        classicTable();
    }

    // The automatic search as a click sends it: the card's own rectangle.
    static bool search(int card, bool toFoundations, bool toTableaus, bool automatic = false,
                       bool single = true) {
        int left = 0, top = 0, right = 0, bottom = 0;
        fnGetCardRect(card, left, top, right, bottom);
        // The flag fills two neighbouring parameters, so a search for foundations may also end on
        // a free reserve; the reserve test relies on this.
        return fnFindAndMoveCard(card, left, top, right, bottom, toFoundations, toFoundations,
                                 toTableaus, automatic, single);
    }
};

TEST_F(TargetSearch, ACardPrefersAPileWithCardsAndNeverItsOwn) {
    GameRules[109] = -1; // pile 1, empty, takes any card
    TableauPiles[1] = pileOf({S(12)});
    TableauPiles[3] = pileOf({H(13)});
    ASSERT_TRUE(search(S(12), false, true));
    // The dump prints card numbers: hearts start at 1, diamonds at 14, clubs at 27 and spades at
    // 40, so S(12) is 39 + 12 = 051.
    EXPECT_EQ(dumpPiles(), "Fila4: 013 051\n");
    EXPECT_EQ(MainGame->DragCard, 0);
    EXPECT_EQ(MainGame->DragRunTop, 0);

    // Every pile takes anything: the run from the queen skips its own pile, which comes first.
    for (int i = 0; i < 4; ++i)
        GameRules[static_cast<size_t>(165 + i)] = 12;
    GameRules[11] = -1;
    fnClearAllPiles();
    TableauPiles[0] = pileOf({D(13), S(12), H(11)});
    TableauPiles[2] = pileOf({C(5)});
    ASSERT_TRUE(search(S(12), false, true, false, false));
    // The king left behind and the empty pile at index 1 would both take the run too. It lands on
    // index 2, behind C(5), because that pile holds cards and is not its own.
    EXPECT_EQ(dumpPiles(), "Fila1: 026\nFila3: 031 051 011\n");
}

TEST_F(TargetSearch, NoCardBelowOneAndNoFaceDownCard) {
    TableauPiles[0] = pileOf({H(1)}, {H(1)});
    EXPECT_FALSE(search(H(1), true, true));
    // Card 0 lies on no pile, so the call passes a rectangle of its own instead of going through
    // the helper.
    EXPECT_FALSE(fnFindAndMoveCard(0, 10, 120, 81, 216, true, true, true, false, true));
    EXPECT_EQ(undoStepCount(), 0);
}

TEST_F(TargetSearch, AutoplayDoesNotStartFoundationsOfTheDealtRank) {
    for (int i = 0; i < 4; ++i)
        GameRules[static_cast<size_t>(45 + i)] = StartCode::FoundationRank;
    TableauPiles[0] = pileOf({S(7)});
    TableauPiles[1] = pileOf({H(7)});
    // The order of these three searches is the test: autoplay is refused while the foundations are
    // empty, the click puts S(7) on index 0, and only then may autoplay open index 1 with H(7).
    EXPECT_FALSE(search(S(7), true, false, true));
    EXPECT_TRUE(search(S(7), true, false, false)) << "a click may start them";
    EXPECT_TRUE(search(H(7), true, false, true)) << "once one foundation holds a card";
    EXPECT_EQ(FoundationPiles[1], pileOf({H(7)}));
}

TEST_F(TargetSearch, TheWasteTakesASingleCardOnly) {
    GameRules[266] = 2;
    GameRules[11] = -1;
    SpecialPiles[1] = pileOf({H(5)});
    TableauPiles[0] = pileOf({H(6), S(5)});
    EXPECT_FALSE(search(H(6), false, true, false, false)) << "a run never goes onto the waste";
    TableauPiles[0] = pileOf({H(6)});
    ASSERT_TRUE(search(H(6), false, true));
    EXPECT_EQ(SpecialPiles[1], pileOf({H(5), H(6)}));
}

TEST_F(TargetSearch, FoundationsAndReservesOnlyForASingleCard) {
    GameRules[11] = -1;
    placeReserve(0, 700, 120);
    TableauPiles[0] = pileOf({H(2), S(1)});
    EXPECT_FALSE(search(H(2), true, false, false, false));
    EXPECT_TRUE(dumpPiles() == "Fila1: 002 040\n");
    EXPECT_TRUE(search(S(1), true, false));
    EXPECT_EQ(FoundationPiles[0], pileOf({S(1)}));
    // The ace had the same free reserve and still went to a foundation. The two finds no
    // foundation that takes it, so the reserve is what remains.
    EXPECT_TRUE(search(H(2), true, false)) << "to the free reserve";
    EXPECT_EQ(ReservePiles[0], pileOf({H(2)}));
}

TEST_F(TargetSearch, SpecialGameKinds) {
    TableauPiles[0] = pileOf({H(13)});
    TableauPiles[1] = pileOf({S(12)});
    GameRules[44] = 32;
    EXPECT_FALSE(search(S(12), false, true)) << "kind 32: no drop onto a tableau pile";
    GameRules[44] = 23;
    ASSERT_TRUE(search(S(12), false, true));
    // Peeking leaves the marker in place, so the same text and a count of 1 after the refused
    // search show that nothing was added.
    EXPECT_EQ(fnMarkerPeek(1), "001");
    TableauPiles[2] = pileOf({D(5)});
    EXPECT_FALSE(search(D(5), false, true)) << "nowhere to go";
    EXPECT_EQ(fnMarkerPeek(1), "001");
    EXPECT_EQ(fnMarkerCount(1, 1), 1) << "a refused drop marks nothing";

    // Kind 19 tries its candidates like any other game.
    GameRules[44] = 19;
    TableauPiles[3] = pileOf({C(1)});
    EXPECT_TRUE(fnDropCard(C(1), 330, 0, 401, 96, false, false, false, -1, -1));
    EXPECT_EQ(FoundationPiles[0], pileOf({C(1)}));
}

TEST_F(TargetSearch, DropRankingPicksTheFoundationOnATie) {
    // The card overlaps foundation 1 at (330, 0) and tableau pile 5 at (372, 0) by 50 x 60
    // pixels each; both take the ace.
    placeTableau(4, 372, 0);
    GameRules[113] = -1;
    TableauPiles[0] = pileOf({C(1)});
    DragHeight = CardHeight;
    // The card spans x 351 to 422 and y 36 to 132. Foundation 1 ends at 330 + 71 = 401, which
    // leaves 401 - 351 = 50 shared columns; pile 5 starts at 372, which leaves 422 - 372 = 50.
    // Both end at y 96, so 60 rows are shared.
    ASSERT_TRUE(fnDropCard(C(1), 330 + 21, 36, 330 + 92, 132, true, true, false, -1, -1));
    EXPECT_EQ(FoundationPiles[0], pileOf({C(1)}));
}

TEST_F(TargetSearch, TheFirstMoveGoesOnlyFromTheTableauToAFoundation) {
    GameRules[38] = 1;
    TableauPiles[0] = pileOf({H(13)});
    TableauPiles[1] = pileOf({S(12)});
    TableauPiles[2] = pileOf({D(1)});
    SpecialPiles[1] = pileOf({C(1)});
    // The queen would fit on the king, so the refusal comes from the first-move rule. The same
    // search succeeds at the end, once D(1) has gone to a foundation.
    EXPECT_FALSE(search(S(12), true, true));
    EXPECT_FALSE(search(C(1), true, true)) << "not from the waste";
    EXPECT_TRUE(search(D(1), true, true));
    EXPECT_TRUE(search(S(12), true, true)) << "after the first move";
}

} // namespace
