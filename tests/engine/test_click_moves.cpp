/*
 * Checks how clicks turn into card moves, from the lowest step, the hit test that names a pile and
 * a card, up to the undo steps, flags and pile texts a move leaves behind. The first tests start
 * from a dealt test game; the later ones place a few cards by hand on a classic table and call the
 * click functions directly. Rules, settings, piles and flags are shared global state, so a test
 * sets them before the call that reads them, and loops over cases rebuilds what the previous case
 * changed. The last tests cover the refilling of empty tableau piles, alone and as part of a
 * removal.
 */
#include "engine/click_moves.h"

#include "engine/move_executor.h"
#include "executor_fixture.h"
#include "play_fixture.h"

// With GameRules[38] at 1 and no move made yet, the check accepts a tableau card that has no
// target or a foundation target, and refuses tableau and waste targets as well as the stock card.
TEST_F(ExecutorTest, FirstMoveRule) {
    newGame(301);
    GameRules[38] = 1;
    const int tableauCard = topCardOf(TableauPiles[3]);
    const int stockCard = topCardOf(SpecialPiles[0]);
    struct Case {
        int card;
        // nullopt is a move whose target is still open; the check then narrows the kinds of pile
        // to try instead of judging a name.
        std::optional<std::string> target;
        bool allowed;
    };
    const Case cases[] = {
        {tableauCard, std::nullopt, true},     {tableauCard, "Dest2", true},
        {tableauCard, "Dest_Autoplay1", true}, {tableauCard, "Fila1", false},
        {tableauCard, "Waste", false},         {stockCard, "Dest1", false},
        {stockCard, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Made anew for each case because the check writes to it: an accepted first move keeps the
        // 5 in front and sets the other three entries to -1.
        DropKinds kinds{5, 4, 6, -1};
        EXPECT_EQ(fnCheckFirstMove(c.card, c.target, kinds), c.allowed)
            << c.card << " " << c.target.value_or("(none)");
        if (c.allowed) {
            EXPECT_EQ(kinds, (DropKinds{5, -1, -1, -1}));
        }
    }
    // Four equal entries differ from the narrowed list 5, -1, -1, -1, so the last expectation
    // shows that neither call touched them. The stock card onto a tableau pile was the kind of
    // move refused above; one counted move, or the rule at 0, lets it through.
    DropKinds kinds{4, 4, 4, 4};
    MainGame->MoveCount = 1;
    EXPECT_TRUE(fnCheckFirstMove(stockCard, "Fila1", kinds));
    MainGame->MoveCount = 0;
    GameRules[38] = 0;
    EXPECT_TRUE(fnCheckFirstMove(stockCard, "Fila1", kinds));
    EXPECT_EQ(kinds, (DropKinds{4, 4, 4, 4}));
}

// The turn by hand and the automatic turn each add one undo step, while a refused automatic turn
// adds none: the count goes 1, 1, 2.
TEST_F(ExecutorTest, TurningACardUpTakesOneUndoStep) {
    newGame(301);
    const int card = topCardOf(TableauPiles[4]);
    fnSetCardFace(card, "0");
    fnTurnCardFaceUp(card, 10, 10, 4);
    EXPECT_TRUE(fnIsCardFaceUpInTable(card));
    EXPECT_EQ(undoStepCount(), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Face_up"});

    // The automatic turn: never while the player's switch is off, as this edition keeps it.
    fnSetCardFace(card, "0");
    // The automatic turn needs both this rule and the player's setting. The rule alone fails
    // first, then both succeed, and at the end the setting alone fails, being still "Y" when the
    // rule goes back to 0.
    GameRules[40] = 1;
    EXPECT_FALSE(fnAutoFaceUp());
    EXPECT_FALSE(fnIsCardFaceUpInTable(card));
    fnSetSetting(Setting::Automatic_FaceUp, "Y");
    EXPECT_TRUE(fnAutoFaceUp());
    EXPECT_TRUE(fnIsCardFaceUpInTable(card));
    EXPECT_EQ(undoStepCount(), 2);
    GameRules[40] = 0;
    fnSetCardFace(card, "0");
    EXPECT_FALSE(fnAutoFaceUp());
}

namespace {

using namespace play;

// The classic table with four foundations, four tableau piles, stock and waste, on which a click
// is given as a pile name, a card and its rectangle.
class ClickMoves : public MovingTable {
protected:
    // The base set-up comes first because it clears the game flags and prepares the table that
    // classicTable then fills with rules and places. GameRules[11] at 0 would keep tableau cards
    // from moving on a click, so the tests start from -1.
    void SetUp() override {
        MovingTable::SetUp();
        classicTable();
        GameRules[11] = -1;
    }

    // A click of the given kind on card where the hit test finds it.
    static bool click(bool isDouble, bool isRight, int card, bool allowRun = true) {
        // The card's own rectangle gives the point to hit; the hit test then overwrites the four
        // edges and supplies the pile name. One pixel inside the top left corner is used because a
        // covered card in a downward fan shows just its upper strip.
        int left = 0, top = 0, right = 0, bottom = 0;
        std::string name;
        int hit = 0;
        fnGetCardRect(card, left, top, right, bottom);
        fnGetPileAt(left + 1, top + 1, hit, left, top, right, bottom, name);
        EXPECT_EQ(hit, card);
        return fnClickMoveCard(isDouble, isRight, false, allowRun, name, card, left, top, right,
                               bottom);
    }
    // Takes "Y" or "N" in the order right click to foundations, right click to tableau piles,
    // double click to foundations, double click to tableau piles.
    static void switches(const char* rightF, const char* rightT, const char* doubleF,
                         const char* doubleT) {
        fnSetSetting(Setting::RightClick_To_Foundations, rightF);
        fnSetSetting(Setting::RightClick_To_Tableaus, rightT);
        fnSetSetting(Setting::DoubleClick_To_Foundations, doubleF);
        fnSetSetting(Setting::DoubleClick_To_Tableaus, doubleT);
    }
};

// A right click on H(12) must take S(11) along and leave C(4) and S(13) behind, all as one undo
// step. C(4) lies face down, as the second list of pileOf says.
TEST_F(ClickMoves, ARightClickInARunMovesTheRun) {
    switches("Y", "Y", "Y", "N");
    TableauPiles[0] = pileOf({C(4), S(13), H(12), S(11)}, {C(4)});
    TableauPiles[1] = pileOf({D(1)});
    // A middle card of the run, hit where it shows.
    int card = 0, left = 0, top = 0, right = 0, bottom = 0;
    std::string name;
    // S(11) covers H(12) except for a strip of 20 pixels, so the point is taken 2 pixels below the
    // card's top edge.
    fnGetPileAt(12, fnGetCardTop("Fila1", 0, 1, false) + 2, card, left, top, right, bottom, name);
    ASSERT_EQ(card, H(12));
    GameRules[11] = 0;
    fnRightClickMove(name, card, left, top, right, bottom);
    EXPECT_EQ(TableauPiles[0], pileOf({C(4), S(13), H(12), S(11)}, {C(4)}))
        << "GameRules[11] = 0 moves no tableau card";
    // The refused click left the piles as they were, so the same name, card and rectangle still
    // hold for the second try. Until the next two rules change, the empty piles take just a king,
    // and the run headed by a queen would have no place to go.
    GameRules[11] = -1;
    GameRules[165 + 2] = 12; // the empty pile 3 takes the run
    GameRules[109 + 2] = 12;
    fnRightClickMove(name, card, left, top, right, bottom);
    EXPECT_EQ(TableauPiles[2], pileOf({H(12), S(11)}));
    EXPECT_EQ(undoStepCount(), 1);
}

// Tries right clicks on cards of different piles under rules 16, 17 and 12. The returned result
// and the change in the piles must agree, so a refused click may not leave a half-made move.
TEST_F(ClickMoves, WhatAClickMayMove) {
    switches("Y", "Y", "Y", "Y");
    struct Case {
        const char* what;
        // Values for GameRules[16], GameRules[17] and GameRules[12], written again for each case
        // since the rules outlast the loop's turn.
        int rule16, rule17, rule12;
        const char* name;
        int card;
        bool allowRun;
        bool moves;
    };
    const Case cases[] = {
        {"the waste's top card", 0, 0, 0, "Mazzo_Vis", D(2), true, true},
        {"not with GameRules[17] = 2", 0, 2, 0, "Mazzo_Vis", D(2), true, false},
        {"a foundation card with GameRules[16] = 1", 1, 0, 0, "Dest2", C(2), true, true},
        {"not with GameRules[16] = 0", 0, 0, 0, "Dest2", C(2), true, false},
        {"GameRules[16] = 2 and two cards", 2, 0, 0, "Dest2", C(2), true, true},
        {"a tableau top card", 0, 0, 0, "Fila2", S(12), true, true},
        {"a card below the top without runs", 0, 0, 0, "Fila2", H(13), false, false},
        {"a reserve's top card", 0, 0, 0, "Appogg1", H(10), true, true},
        {"inside a reserve", 0, 0, 0, "Appogg1", S(9), true, false},
        {"inside a reserve with GameRules[12] = -11", 0, 0, -11, "Appogg1", S(9), true, true},
        {"a pile that is none", 1, 0, 0, "Mazzo", C(3), true, false},
    };
    placeReserve(0, 700, 120);
    for (const Case& c : cases) {
        // An accepted case moves a card, so the piles are emptied and laid out again; the places
        // set before the loop stay.
        fnClearAllPiles();
        SpecialPiles[1] = pileOf({D(2)});
        FoundationPiles[1] = pileOf({C(1), C(2)});
        TableauPiles[0] = pileOf({D(1)});
        TableauPiles[1] = pileOf({H(13), S(12)});
        TableauPiles[2] = pileOf({S(10)});
        TableauPiles[3] = pileOf({D(11)});
        ReservePiles[0] = pileOf({S(9), H(10)});
        SpecialPiles[0] = pileOf({C(3)});
        GameRules[16] = static_cast<int16>(c.rule16);
        GameRules[17] = static_cast<int16>(c.rule17);
        GameRules[12] = static_cast<int16>(c.rule12);
        // Foundation 4 takes anything, so every movable card has a place to go.
        GameRules[77 + 3] = 12;
        // Raises the limit of 13 cards per foundation set by the classic rules, so that a full
        // pile cannot be the reason for a refusal.
        GameRules[31] = 52;
        // Taken after the layout and before the click, so the comparison sees nothing but the
        // click's own effect.
        const std::string before = dumpPiles();
        int left = 0, top = 0, right = 0, bottom = 0;
        fnGetCardRect(c.card, left, top, right, bottom);
        EXPECT_EQ(fnClickMoveCard(false, true, false, c.allowRun, c.name, c.card, left, top, right,
                                  bottom),
                  c.moves)
            << c.what;
        EXPECT_EQ(dumpPiles() != before, c.moves) << c.what;
    }
}

// Sends the same waste card, D(1), through both click routes. With the rule at 0 the ace goes to
// the first foundation; with 2 it stays on S(5).
TEST_F(ClickMoves, GameRulesSeventeenKeepsTheWasteTopCardFromRightAndDoubleClicks) {
    switches("Y", "Y", "Y", "Y");
    struct Case {
        int rule17;
        bool isDouble;
        bool moves;
    };
    const Case cases[] = {
        {0, false, true},
        {0, true, true},
        {2, false, false},
        {2, true, false},
    };
    for (const Case& c : cases) {
        fnClearAllPiles();
        fnSetGameFlag(kFlagSwallowPress, 0);
        SpecialPiles[1] = pileOf({S(5), D(1)});
        GameRules[17] = static_cast<int16>(c.rule17);
        const std::string what = "GameRules[17] = " + std::to_string(c.rule17) +
                                 (c.isDouble ? ", double click" : ", right click");
        // The undo history grows from case to case, so each case measures the difference: 1 for a
        // move, 0 for a refusal.
        const int steps = undoStepCount();
        // The point (92, 5) lies on the waste, placed at (90, 0). The double click reads these two
        // fields itself, while the right click is handed the result of a hit test.
        MainGame->PressX = 92;
        MainGame->PressY = 5;
        if (c.isDouble) {
            fnDoubleClickMove(true, true);
            // The flag is set even when rule 17 refuses the move, so it tells that a card was hit
            // and not that one moved.
            EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 1) << what;
        } else {
            int card = 0, left = 0, top = 0, right = 0, bottom = 0;
            std::string name;
            fnGetPileAt(MainGame->PressX, MainGame->PressY, card, left, top, right, bottom, name);
            ASSERT_EQ(name, "Mazzo_Vis") << what;
            fnRightClickMove(name, card, left, top, right, bottom);
        }
        EXPECT_EQ(FoundationPiles[0] == pileOf({D(1)}), c.moves) << what;
        EXPECT_EQ(SpecialPiles[1] == pileOf({S(5), D(1)}), !c.moves) << what;
        EXPECT_EQ(undoStepCount() - steps, c.moves ? 1 : 0) << what;
    }
}

// Card 0 stands for no card. The rectangle is that of the empty first tableau pile, so even a
// double click there leaves the flag and the history alone.
TEST_F(ClickMoves, AClickOnNoCardMovesNothing) {
    switches("Y", "Y", "Y", "Y");
    EXPECT_FALSE(fnClickMoveCard(true, false, false, true, "Fila1", 0, 10, 120, 81, 216));
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 0);
    EXPECT_EQ(undoStepCount(), 0);
}

// Follows the flag through three clicks: a face-down king leaves it at 0, a face-up queen sets it
// to 1 though nothing moves, and a plain click then moves that queen.
TEST_F(ClickMoves, DoubleClicksAndTheSwallowedPress) {
    switches("N", "N", "Y", "N");
    TableauPiles[0] = pileOf({D(5), H(13)}, {H(13)});
    TableauPiles[1] = pileOf({S(13)});
    TableauPiles[2] = pileOf({H(12)});
    EXPECT_FALSE(click(true, false, H(13)));
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 0) << "a face-down card does not swallow";
    EXPECT_FALSE(click(true, false, H(12))) << "double clicks go to no tableau pile by default";
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 1);

    // H(12) fits on S(13) by rank and colour, and the setting alone held it back. With this rule
    // at 1 a click that is neither double nor right makes the move, although both tableau settings
    // are "N".
    GameRules[35] = 1; // every click tries every kind of pile
    fnSetGameFlag(kFlagSwallowPress, 0);
    EXPECT_TRUE(click(false, false, H(12)));
    EXPECT_EQ(TableauPiles[1], pileOf({S(13), H(12)}));
}

// fnDoubleClickMove gets no card and finds it at PressX and PressY: (12, 125) lies on the card at
// (10, 120).
TEST_F(ClickMoves, DoubleClickMoveHitsTheLastPress) {
    switches("N", "N", "Y", "N");
    TableauPiles[0] = pileOf({H(1)});
    SpecialPiles[0] = pileOf({C(9)});
    MainGame->PressX = 12;
    MainGame->PressY = 125;
    fnDoubleClickMove(true, true);
    EXPECT_EQ(FoundationPiles[0], pileOf({H(1)}));
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 1);
    // The flag is still 1 from the first double click, so the 0 expected below shows that a double
    // click on the stock clears it.
    MainGame->PressY = 5; // the stock
    fnDoubleClickMove(true, true);
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 0);
}

// The ace is the sole card on the table, so moving it to a foundation empties the tableau and the
// end of the game runs within the click itself.
TEST_F(ClickMoves, AWinningClickEndsTheGame) {
    switches("Y", "N", "Y", "N");
    TableauPiles[0] = pileOf({H(1)});
    EXPECT_TRUE(click(false, true, H(1)));
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0);
    EXPECT_EQ(fnGetGameFlag(kFlagGameWon), 0) << "the end took the win";
}

// Adds a second row of four tableau piles and fills stock and waste, whose top cards are C(3),
// number 029, and D(4), number 017.
class GapFilling : public ClickMoves {
protected:
    void SetUp() override {
        ClickMoves::SetUp();
        for (int i = 4; i < 8; ++i)
            placeTableau(i, 10 + 80 * (i - 4), 300);
        // Counts as past the first move, so the first-move rule cannot hold back the filling
        // unless a test resets the count.
        MainGame->MoveCount = 2;
        SpecialPiles[0] = pileOf({C(1), C(2), C(3)});
        SpecialPiles[1] = pileOf({D(1), D(2), D(3), D(4)});
    }
    // Takes indexes from 0, one less than the number in the pile's name: index 5 is "Fila6". The
    // other piles get one spade each, from 040 in the first to 047 in the eighth.
    static void fillAllBut(std::initializer_list<int> empty) {
        for (int i = 0; i < 8; ++i)
            TableauPiles[static_cast<size_t>(i)] = pileOf({S(i + 1)});
        for (int i : empty)
            TableauPiles[static_cast<size_t>(i)].clear();
    }
};

// In mode 2 the gaps at indexes 5 and 6 take 017 and 016 from the waste, while index 1 stays
// empty. Mode 7 returns true as well, though its one gap lies below pile 11 and no card moves, so
// the result does not prove a deal.
TEST_F(GapFilling, ByMode) {
    struct Case {
        const char* what;
        int mode;
        std::initializer_list<int> empty;
        const char* expected; // the piles that got cards, and the stock and waste after
    };
    const Case cases[] = {
        {"2: waste first, piles below 1 x 4 never",
         2,
         {1, 5, 6},
         "Mazzo: 027 028 029\nMazzo_Vis: 014 015\nFila6: 017\nFila7: 016\n"},
        {"3: stock first", 3, {1}, "Mazzo: 027 028\nMazzo_Vis: 014 015 016 017\nFila2: 029\n"},
        {"5: three waste cards onto one pile",
         5,
         {4},
         "Mazzo: 027 028 029\nMazzo_Vis: 014\nFila5: 017 016 015\n"},
        {"6: the corner piles only",
         6,
         {1, 6},
         "Mazzo: 027 028 029\nMazzo_Vis: 014 015 016\nFila7: 017\n"},
        {"7: piles 11 and up only", 7, {4}, "Mazzo: 027 028 029\nMazzo_Vis: 014 015 016 017\n"},
    };
    GameRules[24] = 1;
    GameRules[25] = 4;
    for (const Case& c : cases) {
        fillAllBut(c.empty);
        SpecialPiles[0] = pileOf({C(1), C(2), C(3)});
        SpecialPiles[1] = pileOf({D(1), D(2), D(3), D(4)});
        GameRules[22] = static_cast<int16>(c.mode);
        const int steps = undoStepCount();
        EXPECT_TRUE(fnFillTableauGaps()) << c.what;
        // The dump without the piles that kept their own spade.
        std::string changed = dumpPiles();
        // Cuts lines such as "Fila1: 040" from the dump. Empty piles have no line in it, so what
        // remains is the stock, the waste and the piles that were filled.
        for (int i = 0; i < 8; ++i) {
            const std::string own =
                "Fila" + std::to_string(i + 1) + ": " + fnIntToDigits(S(i + 1), 3) + "\n";
            if (const size_t at = changed.find(own); at != std::string::npos)
                changed.erase(at, own.size());
        }
        EXPECT_EQ(changed, c.expected) << c.what;
        EXPECT_EQ(undoStepCount(), steps) << c.what << ": the deals keep no undo step";
    }
}

// S(3) lies in the third tableau pile and in the first foundation. The removal puts it once into
// SpecialPiles[2] and empties the tableau pile, which mode 3 refills from the stock. One undo step
// must cover both, whereas a fill on its own adds none.
TEST_F(GapFilling, KindThirtyThreeFillsTheGapsOfARemoval) {
    GameRules[44] = 33;
    GameRules[22] = 3;
    placeSpecial(2, 700, 0);
    fillAllBut({});
    FoundationPiles[0] = pileOf({S(3)});
    ASSERT_TRUE(fnPlaceCard(0, "Selezionate_Dest"));
    EXPECT_EQ(TableauPiles[2], pileOf({C(3)})) << "the stock's top card fills the gap";
    EXPECT_EQ(SpecialPiles[2], pileOf({S(3)}));
    EXPECT_EQ(undoStepCount(), 1) << "the fill belongs to the removal";
}

// Each condition that holds back the filling is undone before the next is set, so one refusal
// cannot hide another. The same gap is then filled with D(4) from the waste, which shows that the
// conditions alone had stopped it.
TEST_F(GapFilling, WhenNothingIsFilled) {
    GameRules[22] = 4;
    fillAllBut({5});
    fnMarkerAppend(1, "001");
    EXPECT_FALSE(fnFillTableauGaps()) << "mode 4 waits while a kind-23 drop is in the history";
    fnMarkerClear(1);
    fnSetGameFlag(kFlagGameInProgress, 0);
    EXPECT_FALSE(fnFillTableauGaps()) << "no game in progress";
    EXPECT_TRUE(TableauPiles[5].empty());
    fnSetGameFlag(kFlagGameInProgress, 1);
    GameRules[38] = 1;
    MainGame->MoveCount = 0;
    EXPECT_FALSE(fnFillTableauGaps()) << "before the first move under the first-move rule";
    GameRules[38] = 0;
    EXPECT_TRUE(fnFillTableauGaps());
    EXPECT_EQ(TableauPiles[5], pileOf({D(4)}));
    fillAllBut({});
    EXPECT_FALSE(fnFillTableauGaps()) << "no gap";
}

} // namespace
