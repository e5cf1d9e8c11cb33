/*
 * Checks where cards lie and which pile and card a point hits. The tests write piles, positions
 * and fan styles into the shared state, then ask both ways: fnGetCardLeft and fnGetCardTop go from
 * a pile to a card's place, fnGetPileAt goes from a point to a pile, a card and its rectangle, and
 * fnGetCardRect starts from a card number. Expected values are sums of the steps the fixture sets,
 * with cards 71 wide and 96 high. Hit rectangles are left + 71 and top + 96 unless a reserve
 * stretches them.
 */
#include "view/pile_geometry.h"

#include "engine/shared_state.h"
#include "table_fixture.h"

#include <algorithm>

namespace {

// Gathers the output parameters of fnGetPileAt, so one comparison covers them all and operator<<
// can print a mismatch. The zero defaults describe an answer without a pile or card.
struct Hit {
    std::string name;
    int card = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Hit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& h) {
    return out << "'" << h.name << "' card " << h.card << " (" << h.left << ", " << h.top << ", "
               << h.right << ", " << h.bottom << ")";
}

class PileGeometry : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        TMainGame& game = *MainGame;
        // The face-up and face-down steps differ, so a sum such as 3 * 4 + 18 shows which step was
        // used for which card.
        game.VertStepFaceUp = 18;
        game.VertStepFaceDown = 4;
        game.HorzStepFaceUp = 12;
        game.HorzStepFaceDown = 4;
        game.StyleSixStepFaceUp = game.StyleSixStepFaceDown = 7;
        game.ReserveStep = 3;
        game.RowGap = 6;
    }
    static void putTableau(int i, int x, int y, const std::string& pile) {
        TableauX[static_cast<size_t>(i)] = static_cast<int16>(x);
        TableauY[static_cast<size_t>(i)] = static_cast<int16>(y);
        TableauPiles[static_cast<size_t>(i)] = pile;
        // Raises the pile count to cover index i and never lowers it, so piles can be placed in
        // any order. Placing index 7 alone gives a count of 8.
        GameRules[281] = std::max<int16>(GameRules[281], static_cast<int16>(i + 1));
    }
    // Three face-down cards under two face-up ones at (100, 50), and one card at (180, 50).
    void dealFan() {
        GameRules[3] = fsDown;
        // The cards lie at y 50, 54, 58, 62 and 80: three face-down steps of 4, then one face-up
        // step of 18.
        putTableau(0, 100, 50, pileOf({1, 2, 3, 4, 5}, {1, 2, 3}));
        putTableau(1, 180, 50, pileOf({6}));
    }
    // The card goes in as well as out, since a miss can leave it untouched. The returned name and
    // the name parameter must agree.
    static Hit hitAt(int x, int y, int cardBefore = 0) {
        Hit h;
        h.card = cardBefore;
        std::string name;
        const std::string result =
            fnGetPileAt(x, y, h.card, h.left, h.top, h.right, h.bottom, name);
        EXPECT_EQ(result, name);
        h.name = name;
        return h;
    }
};

TEST_F(PileGeometry, CardPlacesInADownwardFan) {
    dealFan();
    // The number counts the cards lying over the one asked for, so 0 is the top card and 4 the
    // bottom one of five. With its own step the answer is where a card laid directly on it would
    // go: 80 + 18 = 98 for the top card.
    struct Case {
        int above;
        bool ownStep;
        int top;
    };
    // Face-down steps 4, face-up steps 18.
    const Case cases[] = {{0, false, 80}, {0, true, 98},  {1, false, 62},
                          {1, true, 80},  {4, false, 50}, {4, true, 54}};
    for (const Case& c : cases) {
        EXPECT_EQ(fnGetCardTop("Fila1", 0, c.above, c.ownStep), c.top)
            << c.above << (c.ownStep ? " with" : " without") << " own step";
        EXPECT_EQ(fnGetCardLeft("Fila1", 0, c.above, c.ownStep), 100);
    }
    EXPECT_EQ(fnGetPileBottom("Fila1"), 50 + 3 * 4 + 18 + 96);

    // Scrolling is subtracted when a position is read: 50 - 10 = 40, and the top card moves from
    // 80 to 70. The stored TableauY keeps its 50.
    MainGame->ScrollY = 10;
    EXPECT_EQ(fnGetTableauY(0), 40);
    EXPECT_EQ(fnGetCardTop("Fila1", 0, 0, false), 70);
    EXPECT_EQ(fnGetPileBottom("Fila1"), 166);
    EXPECT_EQ(fnGetCardLeft("Fila1", 0, 0, false), 100) << "x never scrolls";
}

TEST_F(PileGeometry, HorizontalFanAndRowSteps) {
    GameRules[3] = fsRight;
    putTableau(0, 100, 50, pileOf({1, 2, 3}, {1}));
    EXPECT_EQ(fnGetCardLeft("Fila1", 0, 0, false), 100 + 4 + 12);
    EXPECT_EQ(fnGetCardLeft("Fila1", 0, 0, true), 100 + 4 + 12 + 12);
    EXPECT_EQ(fnGetCardTop("Fila1", 0, 0, true), 50);
    GameRules[3] = fsRow;
    // In a row the pitch is the card width plus RowGap, 71 + 6 = 77, whether a card is face down
    // or not.
    EXPECT_EQ(fnGetCardLeft("Fila1", 0, 0, false), 100 + 2 * 77);
    GameRules[3] = fsShifted;
    // The top card drops by one face-up step of 18 although two cards lie under it, one of them
    // face down.
    EXPECT_EQ(fnGetCardTop("Fila1", 0, 0, false), 50 + 18);
}

TEST_F(PileGeometry, HitTestsInADownwardFan) {
    dealFan();
    struct Case {
        int x, y;
        Hit expected;
    };
    const Case cases[] = {
        // The first face-up card shows 18 rows; its boundary row with the top card is its own.
        {110, 70, {"Fila1", 4, 100, 62, 171, 158}},
        {110, 80, {"Fila1", 4, 100, 62, 171, 158}},
        {110, 81, {"Fila1", 5, 100, 80, 171, 176}},
        {110, 55, {"Fila1", 2, 100, 54, 171, 150}},
        {171, 175, {"Fila1", 5, 100, 80, 171, 176}},
        {200, 60, {"Fila2", 6, 180, 50, 251, 146}},
        // Between the two piles, and far from every pile: the card stays as it was.
        {175, 70, {"", 77, 0, 0, 0, 0}},
        {600, 500, {"", 77, 0, 0, 0, 0}},
        // Inside the pile's band below its last card row: the pile answers no card.
        {110, 176, {"", 0, 0, 0, 0, 0}},
    };
    // No pile here holds card 77, so a 77 coming back means the card was not written, while a 0
    // means a pile took the point and found no card.
    for (const Case& c : cases)
        EXPECT_EQ(hitAt(c.x, c.y, 77), c.expected) << c.x << ", " << c.y;
}

TEST_F(PileGeometry, RowsHitWholeCardsAndTheLaterPileWins) {
    GameRules[3] = fsRow;
    // The cards start at x 50, 127 and 204. The first ends at 121, which leaves 122 to 126 as the
    // gap before the second.
    putTableau(0, 50, 300, pileOf({10, 11, 12}));
    putTableau(1, 88, 350, pileOf({20}));
    EXPECT_EQ(hitAt(130, 310), (Hit{"Fila1", 11, 127, 300, 198, 396}));
    for (int x = 122; x <= 126; ++x)
        EXPECT_EQ(hitAt(x, 310, 77), (Hit{"", 0, 0, 0, 0, 0})) << "row gap at " << x;
    // The point lies on card 10 of the first pile, which reaches 121 across and 396 down, and also
    // on card 20 of the second.
    EXPECT_EQ(hitAt(100, 360), (Hit{"Fila2", 20, 88, 350, 159, 446}));

    // A slot left by a card answers no card, at the slot's place.
    int left = -1, top = -1;
    // 000 in the pile string keeps the place of a removed card. The position is still given, 50 +
    // 77 = 127, so callers can use the empty slot.
    EXPECT_EQ(fnGetCardAt("Fila", "010000012", 0, 130, 310, left, top), 0);
    EXPECT_EQ(left, 127);
    EXPECT_EQ(top, 300);
}

TEST_F(PileGeometry, StackedPileAnswersWithItsTopCard) {
    GameRules[3] = fsStacked;
    putTableau(0, 100, 50, pileOf({7, 8, 9}));
    for (int y : {50, 60, 140})
        EXPECT_EQ(hitAt(150, y), (Hit{"Fila1", 9, 100, 50, 171, 146})) << y;
}

TEST_F(PileGeometry, SpotPilesAnswerWithTheirTopCard) {
    GameRules[3] = fsGrid;
    putTableau(0, 100, 50, pileOf({7, 8}));
    putTableau(1, 300, 50, pileOf({9}));
    EXPECT_EQ(hitAt(320, 60), (Hit{"Fila2", 9, 300, 50, 371, 146}));
    int left, top, right, bottom;
    // ASSERT ends the test if the card is not found, before the uninitialised outputs are read.
    ASSERT_TRUE(fnGetCardRect(8, left, top, right, bottom));
    EXPECT_EQ(left, 100);
    EXPECT_EQ(top, 50);
}

TEST_F(PileGeometry, ReserveHitBoxReachesThePileBottomUnlessCardsGoSingly) {
    GameRules[5] = fsDown;
    GameRules[282] = 1;
    MainGame->SetReserveX(0, 400);
    MainGame->SetReserveY(0, 50);
    ReservePiles[0] = pileOf({30, 31, 32});
    // Card 31 starts at 50 + 18 = 68. Its box would end at 164 but runs on to the pile's bottom at
    // 182, past the card above it. With rule 12 at -11 the box is the plain card again.
    EXPECT_EQ(hitAt(410, 75), (Hit{"Appogg1", 31, 400, 68, 471, 50 + 36 + 96}));
    EXPECT_EQ(hitAt(410, 182, 77), (Hit{"", 0, 0, 0, 0, 0})) << "the band's bottom row";
    GameRules[12] = -11;
    EXPECT_EQ(hitAt(410, 75), (Hit{"Appogg1", 31, 400, 68, 471, 68 + 96}));
}

TEST_F(PileGeometry, StockGroupAndFoundationsMayAnswerWithoutACard) {
    MainGame->SetSpecialPileX(0, 20);
    MainGame->SetSpecialPileY(0, 20);
    MainGame->SetFoundationX(0, 500);
    MainGame->SetFoundationY(0, 50);
    // An empty stock or foundation still answers with its name and place, because a card can be
    // aimed at it. The card passed in stays 5, so a caller must not read it as lying there.
    EXPECT_EQ(hitAt(30, 30, 5), (Hit{"Mazzo", 5, 20, 20, 91, 116}));
    EXPECT_EQ(hitAt(510, 60, 5), (Hit{"Dest1", 5, 500, 50, 571, 146}));
    SpecialPiles[0] = pileOf({40, 41});
    EXPECT_EQ(hitAt(30, 30), (Hit{"Mazzo", 41, 20, 20, 91, 116}));
}

TEST_F(PileGeometry, UntidyPilesJitterOnlyDownwardTableauFans) {
    GameRules[3] = fsDown;
    putTableau(7, 100, 50, pileOf({1, 2}));
    // Pattern 1 gets a different value from pattern 2, so picking the wrong one would give 99 and
    // not 102. The second index is the card's place in the pile, with 1 for the second card.
    fnSetPileJitter(1, 1, -1);
    fnSetPileJitter(2, 1, 2);
    EXPECT_EQ(fnGetCardLeft("Fila8", 7, 0, false), 100) << "Piles_TT N: tidy";
    fnSetSetting(Setting::Piles_TT, "Y");
    EXPECT_EQ(fnGetCardLeft("Fila8", 7, 0, false), 102) << "pile index 7 uses pattern 2";
    GameRules[3] = fsRight;
    EXPECT_EQ(fnGetCardLeft("Fila8", 7, 0, false), 100 + 12);
}

TEST_F(PileGeometry, FaceDownNeedsACard) {
    // Called for its effect on the face-down state; the returned pile string is not needed.
    pileOf({3}, {3});
    EXPECT_TRUE(fnIsCardFaceDown(3));
    EXPECT_FALSE(fnIsCardFaceDown(4));
    EXPECT_FALSE(fnIsCardFaceDown(0));
    EXPECT_FALSE(fnIsCardFaceDown(-5));
    EXPECT_FALSE(fnIsCardFaceDown(500));
}

TEST_F(PileGeometry, CardRectangles) {
    dealFan();
    MainGame->SetSpecialPileX(0, 20);
    MainGame->SetSpecialPileY(0, 20);
    SpecialPiles[0] = pileOf({40, 41});
    struct Case {
        int card;
        bool found;
        Hit rect;
    };
    // The stock answers for covered cards because they share one place, while in the tableau a
    // covered card is not found and the rectangle stays zero.
    const Case cases[] = {
        {40, true, {"", 0, 20, 20, 91, 116}},  // any card of the stock
        {5, true, {"", 0, 100, 80, 171, 176}}, // a top card
        {6, true, {"", 0, 180, 50, 251, 146}},
        {4, false, {}}, // a card under another
        {99, false, {}},
    };
    for (const Case& c : cases) {
        Hit r;
        EXPECT_EQ(fnGetCardRect(c.card, r.left, r.top, r.right, r.bottom), c.found) << c.card;
        EXPECT_EQ(r, c.rect) << c.card;
    }
}

TEST_F(PileGeometry, AbsentPilesAreNeverHit) {
    // Pile 1 absent in x only, as a figure leaves piles it drops.
    GameRules[3] = fsDown;
    putTableau(0, kAbsentSpecial, 50, pileOf({1}));
    // Its y is valid, so the hit test must check x on its own and not rely on both being absent.
    EXPECT_EQ(hitAt(-9990, 60).name, "");
    int left, top, right, bottom;
    EXPECT_FALSE(fnGetCardRect(1, left, top, right, bottom));
    EXPECT_EQ(fnGetTableauY(40), kAbsentTableau);
}

} // namespace
