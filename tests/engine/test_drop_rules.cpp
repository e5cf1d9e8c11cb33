/*
 * Tries out the search for piles under a dragged card and the rules that decide whether the card,
 * or the run starting at it, may land there. The tests write piles, GameRules values and drag
 * state directly, then ask fnFindDropTargets, fnCanDrop or fnCanMoveRun. fnCanDrop gets no run
 * length as an argument; the tests express it through DragHeight. fnCanMoveRun works from the
 * card's place in its pile and leaves that pile's top card in MainGame->DragRunTop, by which
 * fnCanDrop later knows the run's own pile. Pile names count from 1 and pile vectors from 0, so
 * Fila1 is TableauPiles[0].
 */
#include "engine/drop_rules.h"

#include "engine/rect_tests.h"
#include "play_fixture.h"

namespace {

using namespace play;

class DropRanking : public PlayTable {};

TEST_F(DropRanking, EqualOverlapGoesToTheHigherKind) {
    // The card's top-left corner lies in foundation 1 and its top-right corner in tableau
    // pile 2, 50 x 60 pixels each.
    placeFoundation(0, 0, 0);
    placeTableau(1, 42, 0);
    DropCandidates found;
    ASSERT_TRUE(fnFindDropTargets(21, 36, 92, 132, found));
    EXPECT_EQ(found[0].kind, pkFoundation);
    EXPECT_EQ(found[0].index, 0);
    EXPECT_EQ(found[1].kind, pkTableau);
    EXPECT_EQ(found[1].index, 1);
    EXPECT_EQ(found[2].kind, -1);

    MainGame->SetFoundationY(0, -2); // 50 x 58 = 2900 on the foundation
    ASSERT_TRUE(fnFindDropTargets(21, 36, 92, 132, found));
    // Area comes before kind: 2900 against the tableau's 3000 puts the foundation second.
    EXPECT_EQ(found[0].kind, pkTableau);
    EXPECT_EQ(found[1].kind, pkFoundation);
}

TEST_F(DropRanking, AtMostFourTouchedPilesLargestFirst) {
    for (int i = 0; i < 5; ++i)
        placeTableau(i, 10 * i, 0);
    DropCandidates found;
    // The overlaps are 71, 61, 51, 41 and 31 pixels wide at equal height, so the fifth pile is the
    // one left out.
    ASSERT_TRUE(fnFindDropTargets(0, 0, 71, 96, found));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(found[static_cast<size_t>(k)].kind, pkTableau);
        EXPECT_EQ(found[static_cast<size_t>(k)].index, k) << "pile 5 overlaps least";
    }
    EXPECT_FALSE(fnFindDropTargets(500, 500, 571, 596, found));
    // found still held four piles from the call before; a search without a hit has to mark the
    // first entry as unused.
    EXPECT_EQ(found[0].kind, -1);
}

TEST_F(DropRanking, OnlyASingleCardIsOfferedToTheWaste) {
    placeSpecial(1, 100, 0);
    DropCandidates found;
    EXPECT_TRUE(fnFindDropTargets(100, 0, 171, 96, found));
    EXPECT_EQ(found[0].kind, pkWaste);
    moving(3);
    EXPECT_FALSE(fnFindDropTargets(100, 0, 171, 136, found));
    GameRules[267] = 4;
    // Back to the height of one card, so that the refusal comes from GameRules[267] and not from
    // the run of three.
    DragHeight = CardHeight;
    EXPECT_FALSE(fnFindDropTargets(100, 0, 171, 96, found));
}

TEST_F(DropRanking, GridAndSpotTableausAreNoCandidates) {
    placeTableau(0, 0, 0);
    DropCandidates found;
    for (int style : {fsGrid, fsSpot}) {
        GameRules[3] = static_cast<int16>(style);
        // The pile lies exactly under the card, so nothing but the style in GameRules[3] can keep
        // it out.
        EXPECT_FALSE(fnFindDropTargets(0, 0, 71, 96, found)) << style;
    }
}

TEST_F(DropRanking, ARunOverASmallPileIsFoundAtEverySize) {
    CardWidth = 25;
    CardHeight = 32;
    MainGame->VertStepFaceUp = 8;
    placeTableau(0, 100, 100);
    moving(5); // 64 pixels high, its top 10 pixels above the pile's
    const int16 left = 100, top = 90, right = 125, bottom = 154;
    // Steps of 50 down from 90 test the heights 90 and 140 and pass over the pile at 100 to 132.
    // dropSampleStep gives 32 for a card 32 high, so no pile fits unseen between two samples.
    EXPECT_FALSE(fnRectsTouch(left, top, right, bottom, 100, 100, 125, 132))
        << "the layout's own test samples every 50 pixels";
    DropCandidates found;
    ASSERT_TRUE(fnFindDropTargets(left, top, right, bottom, found));
    EXPECT_EQ(found[0].kind, pkTableau);
    EXPECT_EQ(dropSampleStep(96), 50);
    EXPECT_EQ(dropSampleStep(32), 32);
}

class DropRules : public PlayTable {
protected:
    void SetUp() override {
        PlayTable::SetUp();
        classicTable();
        for (int i = 0; i < 3; ++i)
            placeReserve(i, 700, 120 * i);
    }
};

struct DropCase {
    const char* what;
    int card;
    const char* target;
    bool expected;
    int runCards = 1;
};

TEST_F(DropRules, Foundations) {
    FoundationPiles[1] = pileOf({H(1)});
    TableauPiles[0] = pileOf({S(9), H(9)});
    TableauPiles[1] = pileOf({D(3)});
    const DropCase cases[] = {
        {"an ace onto an empty foundation", H(1), "Dest1", true},
        {"the next card of the suit", H(2), "Dest2", true},
        {"another suit", D(2), "Dest2", false},
        {"a run, whatever fits", H(2), "Dest2", false, 2},
        {"a name that is no pile", H(1), "Dest17", false},
        {"no pile kind at all", H(1), "Mazzo", false},
    };
    for (const DropCase& c : cases) {
        // One card gives plain CardHeight and a run of two adds one face-up step; the height is
        // all that tells fnCanDrop of a run in this loop.
        DragHeight = CardHeight + (c.runCards - 1) * MainGame->VertStepFaceUp;
        EXPECT_EQ(fnCanDrop(c.card, c.target), c.expected) << c.what;
    }

    GameRules[31] = 1;
    DragHeight = CardHeight;
    EXPECT_FALSE(fnCanDrop(H(2), "Dest2")) << "size limit of one card";
    // GameRules[77] belongs to Dest1 and GameRules[78] to Dest2, so each foundation can get its
    // own rule.
    GameRules[78] = 20; // no size limit; any next rank of any suit
    EXPECT_TRUE(fnCanDrop(D(2), "Dest2"));

    GameRules[77] = 10; // a queen on an empty foundation only
    EXPECT_TRUE(fnCanDrop(S(12), "Dest1"));
    EXPECT_FALSE(fnCanDrop(S(11), "Dest1"));
    FoundationPiles[0] = pileOf({S(1)});
    EXPECT_FALSE(fnCanDrop(S(12), "Dest1"));
}

TEST_F(DropRules, FoundationBelowAHigherTopOfItsSuit) {
    GameRules[77] = 22;
    struct Top {
        int card;
        bool accepts;
    };
    // Each pass leaves one top card on pile 3. For H(5), H(9) counts as higher and so does the ace
    // H(1); H(3) is lower, and D(9) is of another suit.
    for (Top top : {Top{H(9), true}, Top{H(1), true}, Top{H(3), false}, Top{D(9), false}}) {
        TableauPiles[2] = pileOf({top.card});
        EXPECT_EQ(fnCanDrop(H(5), "Dest1"), top.accepts) << top.card;
    }
    TableauPiles[2] = pileOf({H(9)});
    EXPECT_FALSE(fnCanDrop(H(1), "Dest1")) << "never an ace";
}

TEST_F(DropRules, Reserves) {
    struct ReserveCase {
        const char* what;
        int kind;
        // Fills reserve 1, whichever pile is the target: kinds 8 and 13 look at its count even for
        // a card going to Appogg2 or Appogg3. The paired rows sit on the edges, 2 and 3 for kind
        // 8, 4 and 5 for kind 13.
        int firstReserveCards;
        int card;
        const char* target;
        int runCards;
        bool expected;
    };
    const ReserveCase cases[] = {
        {"any card onto an empty cell", 0, 0, H(5), "Appogg2", 1, true},
        {"the cell holds a card", 0, 1, H(5), "Appogg1", 1, false},
        {"a run", 0, 0, H(5), "Appogg2", 2, false},
        {"kind 9 takes a jack", 9, 0, C(11), "Appogg2", 1, true},
        {"kind 9 refuses a ten", 9, 0, C(10), "Appogg2", 1, false},
        {"kind 8: a king while reserve 1 holds 2", 8, 2, S(13), "Appogg2", 1, true},
        {"kind 8: not once it holds 3", 8, 3, S(13), "Appogg2", 1, false},
        {"kind 8: no queen", 8, 0, S(12), "Appogg2", 1, false},
        {"kind 13: while reserve 1 holds 4", 13, 4, H(5), "Appogg3", 1, true},
        {"kind 13: not once it holds 5", 13, 5, H(5), "Appogg3", 1, false},
        {"kind 4 never takes a card", 4, 0, H(5), "Appogg2", 1, false},
        {"a reserve number out of range", 0, 0, H(5), "Appogg9", 1, false},
    };
    for (const ReserveCase& c : cases) {
        // GameRules[249] to GameRules[256] hold the kinds of reserves 1 to 8; all get the same
        // one, so it applies whichever reserve is named.
        for (int r = 1; r <= 8; ++r)
            GameRules[static_cast<size_t>(248 + r)] = static_cast<int16>(c.kind);
        // Cards of the case before must go, or the counts for kinds 8 and 13 would add up over the
        // rows.
        ReservePiles[0].clear();
        for (int k = 0; k < c.firstReserveCards; ++k)
            ReservePiles[0] += pileOf({D(k + 1)});
        DragHeight = CardHeight + (c.runCards - 1) * MainGame->VertStepFaceUp;
        EXPECT_EQ(fnCanDrop(c.card, c.target), c.expected) << c.what;
    }
}

TEST_F(DropRules, Tableaus) {
    TableauPiles[0] = pileOf({H(13)});
    // The second list names the face-down cards. H(11) would fit C(12) by rank and colour, so it
    // is the hidden face that refuses it.
    TableauPiles[1] = pileOf({D(13), C(12)}, {C(12)});
    const DropCase cases[] = {
        {"black queen on red king", S(12), "Fila1", true},
        {"red queen on red king", D(12), "Fila1", false},
        {"a king onto an empty pile", S(13), "Fila3", true},
        {"a face-down top refuses everything", H(11), "Fila2", false},
        {"a tableau name out of range", S(13), "Fila29", false},
    };
    for (const DropCase& c : cases)
        EXPECT_EQ(fnCanDrop(c.card, c.target), c.expected) << c.what;
}

TEST_F(DropRules, ARunOverItsOwnPileIsRefused) {
    // Neither the length limit nor the pile's rule stands in the way, which leaves DragRunTop as
    // the ground for refusal.
    GameRules[11] = -1;
    GameRules[165] = 12; // pile 1 takes anything
    TableauPiles[0] = pileOf({D(1), H(13), S(12), H(11)}, {D(1)});
    moving(2);
    ASSERT_TRUE(fnCanMoveRun(S(12), false)); // as the press does before the drag
    EXPECT_EQ(MainGame->DragRunTop, H(11));
    // The top card of Fila1 is H(11), the same as DragRunTop, so the target is the pile the run
    // comes from.
    EXPECT_FALSE(fnCanDrop(S(12), "Fila1"));
    MainGame->DragRunTop = 0;
    EXPECT_TRUE(fnCanDrop(S(12), "Fila1")) << "the rule alone would take it";
}

TEST_F(DropRules, RunChecksOfTheTargetPile) {
    GameRules[11] = -1;
    TableauPiles[0] = pileOf({S(12), H(11)});
    TableauPiles[1] = pileOf({D(13)});
    moving(2);
    EXPECT_TRUE(fnCanDrop(S(12), "Fila2"));
    GameRules[2] = 1;
    EXPECT_TRUE(fnCanDrop(S(12), "Fila2")) << "each pair alternates in colour";
    GameRules[2] = 10;
    EXPECT_FALSE(fnCanDrop(S(12), "Fila2")) << "the run must keep one suit";
    EXPECT_FALSE(fnIsRunValid(S(12), 1));
    EXPECT_TRUE(fnIsRunValid(H(11), 1)) << "one card is always a valid run";

    // Rule code 34 takes runs only onto an empty pile, single cards onto a card too.
    GameRules[2] = 0;
    GameRules[166] = 34;
    GameRules[167] = 34;
    GameRules[111] = 12;
    EXPECT_FALSE(fnCanDrop(S(12), "Fila2"));
    EXPECT_TRUE(fnCanDrop(S(12), "Fila3"));
    DragHeight = CardHeight;
    EXPECT_TRUE(fnCanDrop(S(12), "Fila2"));
}

TEST_F(DropRules, CountedRunLimitOntoAnEmptyPile) {
    // Two free reserves, one empty tableau pile: four cards onto a card, three onto the gap.
    GameRules[11] = -5;
    for (int i = 0; i < 3; ++i)
        GameRules[static_cast<size_t>(109 + i)] = -1; // any card onto an empty pile
    TableauPiles[0] = pileOf({S(13), H(12), S(11), H(10)});
    TableauPiles[1] = pileOf({D(13)});
    // With this card and C(2) in reserve 3, pile 3 is the only gap and two reserves stay free.
    TableauPiles[3] = pileOf({C(1)});
    ReservePiles[2] = pileOf({C(2)});
    moving(3);
    EXPECT_TRUE(fnCanDrop(H(12), "Fila3"));
    moving(4);
    EXPECT_FALSE(fnCanDrop(S(13), "Fila3"));
    EXPECT_TRUE(fnCanMoveRun(S(13), false)) << "limit 4 onto a card";
}

struct RunCase {
    const char* what;
    int rule;
    int emptyTableaus;
    int freeReserves;
    int card;
    bool ontoEmpty;
    bool expected;
};

TEST_F(DropRules, RunLengthLimits) {
    // The card picks the run length: king four, queen three, jack two, ten one. With rule -5 the
    // rows fit one card plus one for each free cell and gap: 1 + 2 + 1 = 4 onto a card, but 3 when
    // the only gap is itself the target. Rule -6 stops at 3 with the same cells and gap.
    const int king = S(13), queen = H(12), jack = S(11), ten = H(10);
    const RunCase cases[] = {
        {"-1 moves anything", -1, 0, 0, king, false, true},
        {"0 moves nothing", 0, 0, 0, ten, false, false},
        {"2 moves two", 2, 0, 0, jack, false, true},
        {"2 not three", 2, 0, 0, queen, false, false},
        {"-12: a king's run", -12, 0, 0, king, false, true},
        {"-12: a queen's run", -12, 0, 0, queen, false, false},
        {"-12: a single card", -12, 0, 0, ten, false, true},
        {"-13: the whole pile", -13, 0, 0, king, false, true},
        {"-13: part of the pile", -13, 0, 0, queen, false, false},
        {"-13: the top card alone", -13, 0, 0, ten, false, true},
        {"-5: no gap, two cells", -5, 0, 2, queen, false, true},
        {"-5: no gap, limit 3", -5, 0, 2, king, false, false},
        {"-5: one gap, onto a card", -5, 1, 2, king, false, true},
        {"-5: one gap, onto the gap", -5, 1, 2, king, true, false},
        {"-5: one gap, three onto the gap", -5, 1, 2, queen, true, true},
        {"-6: one gap counts once", -6, 1, 2, king, false, false},
        {"-6: one gap, three", -6, 1, 2, queen, false, true},
        {"other negative: one card with no gap", -2, 0, 0, ten, false, true},
        {"other negative: not two", -2, 0, 0, jack, false, false},
        {"other negative: one per gap", -2, 2, 0, jack, false, true},
    };
    for (const RunCase& c : cases) {
        GameRules[11] = static_cast<int16>(c.rule);
        TableauPiles[0] = pileOf({king, queen, jack, ten});
        // The first emptyTableaus of piles 2 to 4 are emptied and the rest get one card. They are
        // set again for each row because the limits depend on the gaps.
        for (int i = 1; i < 4; ++i)
            TableauPiles[static_cast<size_t>(i)] = i <= c.emptyTableaus ? "" : pileOf({D(i)});
        for (int r = 0; r < 3; ++r)
            ReservePiles[static_cast<size_t>(r)] = r < c.freeReserves ? "" : pileOf({C(r + 1)});
        EXPECT_EQ(fnCanMoveRun(c.card, c.ontoEmpty), c.expected) << c.what;
        // Recorded on refusal too, so a set DragRunTop must not be taken as permission to move.
        EXPECT_EQ(MainGame->DragRunTop, ten) << c.what;
    }
}

TEST_F(DropRules, ACardWithoutARunRecordsNoRunTop) {
    GameRules[11] = -13;
    ReservePiles[0] = pileOf({H(4)});
    FoundationPiles[0] = pileOf({H(1)});
    MainGame->DragRunTop = 7;
    EXPECT_FALSE(fnCanMoveRun(H(4), false)) << "-13 moves only tableau cards";
    // A reserve card is its own run top even when the move is refused, whereas a foundation card
    // and card 0 clear the field.
    EXPECT_EQ(MainGame->DragRunTop, H(4));
    for (int card : {H(1), 0}) {
        MainGame->DragRunTop = 7;
        fnCanMoveRun(card, false);
        EXPECT_EQ(MainGame->DragRunTop, 0) << card;
    }
}

} // namespace
