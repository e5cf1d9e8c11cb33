/*
 * Draws piles into an off-screen table buffer and reads back single pixels. Card faces, backs,
 * markers and the table each have a flat colour of their own, so the colour at a point tells which
 * picture was painted there last. A test writes pile strings, positions and rules into the shared
 * state, calls a draw or erase function, then samples points chosen to lie on one picture and off
 * its neighbours. Table drawing needs the game-in-progress flag, which the fixture raises before a
 * test and lowers after it. The last tests cover the peeked card, buffer sizes, the stock button
 * and the pointer bounds.
 */
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/table_refresh.h"

#include "engine/shared_state.h"

#include "platform/display.h"

#include "table_fixture.h"

using namespace platform;

namespace {

constexpr TColor kFace = clRed;
constexpr TColor kBack = clNavy;
constexpr TColor kTable = clGreen;

class PileDrawing : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        setScreenSize(400, 300);
        for (Bitmap& face : CardBitmaps) {
            face.setSize(CardWidth, CardHeight);
            face.fillRect(face.rect(), kFace);
        }
        CardBackBitmap.setSize(CardWidth, CardHeight);
        CardBackBitmap.fillRect(CardBackBitmap.rect(), kBack);
        // Markers start empty. A test that expects one gives it card size and paints it yellow
        // itself, so yellow in a pile's place cannot come from the fixture.
        for (Bitmap& marker : PileMarkerBitmaps)
            marker = Bitmap();
        // Blue is the key colour of the edge pictures, so they leave the table visible where the
        // edge of a thick pile is drawn.
        StackEdgeBitmaps[0].setSize(16, CardHeight + 13);
        StackEdgeBitmaps[0].fillRect(StackEdgeBitmaps[0].rect(), clBlue);
        StackEdgeBitmaps[1].setSize(CardWidth + 11, 16);
        StackEdgeBitmaps[1].fillRect(StackEdgeBitmaps[1].rect(), clBlue);
        // Both buffers are the 400 by 300 screen plus 30 pixels each way, the same margin
        // ResizeSizesBuffersToTheScreen expects.
        BackgroundCache.setSize(430, 330);
        BackgroundCache.fillRect(BackgroundCache.rect(), kTable);
        TableBuffer.setSize(430, 330);
        TableBuffer.fillRect(TableBuffer.rect(), kTable);
        fnSetGameFlag(kFlagGameInProgress, 1);
    }
    void TearDown() override {
        fnSetGameFlag(kFlagGameInProgress, 0);
        setScreenSize(0, 0);
        TableTest::TearDown();
    }
    void placeStock(int x, int y) { placeSpecialPile(0, x, y); }
    // Writes the position and its copy together, so a pile starts with the two in agreement.
    void placeSpecialPile(int i, int x, int y) {
        MainGame->SpecialPileX[i] = MainGame->SpecialPileXCopy[i] = static_cast<int16>(x);
        MainGame->SpecialPileY[i] = MainGame->SpecialPileYCopy[i] = static_cast<int16>(y);
    }
    // Tableau pile 1 alone, fanned downwards from (50, 40), 20 pixels per face-up card.
    void fanFirstPile(const std::string& pile) {
        // Rule 281 is the number of tableau piles. With the step of 20 a second face-up card lands
        // at y 60 and a third at y 80.
        GameRules[281] = 1;
        GameRules[3] = 1;
        MainGame->VertStepFaceUp = 20;
        TableauX[0] = 50;
        TableauY[0] = 40;
        TableauPiles[0] = pile;
    }
    // A pile is a string of three-digit card numbers, bottom card first and without separators:
    // cardsFrom(1, 3) gives "001002003".
    static std::string cardsFrom(int first, int count) {
        std::string pile;
        for (int card = first; card < first + count; ++card)
            pile += fnIntToDigits(card, 3);
        return pile;
    }
};

} // namespace

TEST_F(PileDrawing, StackDepth) {
    struct Case {
        int cards, depth;
    };
    // The samples sit around the steps: one card has no depth, 2 to 6 cards give 1, the seventh
    // raises it to 2, and 98 and 104 cards share the same 15.
    for (Case c : {Case{0, 0}, {1, 0}, {2, 1}, {3, 1}, {6, 1}, {7, 2}, {20, 3}, {98, 15}, {104, 15}})
        EXPECT_EQ(fnStackDepth(c.cards), c.depth) << c.cards;
}

TEST_F(PileDrawing, NothingWithoutAGameInProgress) {
    placeStock(100, 100);
    SpecialPiles[0] = pileOf({1, 2, 3});
    fnSetGameFlag(kFlagGameInProgress, 0);
    fnDrawTable(TableBuffer, false);
    EXPECT_EQ(TableBuffer.pixel(130, 150), kTable);
}

TEST_F(PileDrawing, StockOfTwentyCardsSitsThreePixelsUpAndLeft) {
    placeStock(100, 100);
    std::string stock;
    for (int card = 1; card <= 20; ++card)
        stock += fnIntToDigits(card, 3);
    // Twenty cards have depth 3, so the top card moves from 100 to 97 on both axes and covers 97
    // to 167 across and 97 to 192 down. Pixel (98, 98) lies on it but outside the base place, and
    // (170, 195) lies past it, where only the edge pictures reach.
    SpecialPiles[0] = stock;
    GameRules[6] = 1; // backs on the stock
    fnDrawTable(TableBuffer, false);
    EXPECT_EQ(MainGame->GetSpecialPileX(0), 97);
    EXPECT_EQ(MainGame->GetSpecialPileY(0), 97);
    EXPECT_EQ(TableBuffer.pixel(98, 98), kBack) << "the top card at the moved place";
    EXPECT_EQ(TableBuffer.pixel(170, 195), kTable) << "the edge picture's key colour lets the table through";

    // Drawing again with one card must undo the earlier shift. Pixel (100, 100) was under the
    // moved back a moment ago, so finding the table colour there also shows that the old picture
    // is gone.
    SpecialPiles[0] = pileOf({5});
    GameRules[6] = 0;
    fnDrawTable(TableBuffer, false);
    EXPECT_EQ(MainGame->GetSpecialPileX(0), 100) << "one card shows no thickness";
    EXPECT_EQ(TableBuffer.pixel(120, 120), kFace) << "shown face up with rule 6 = 0";
    EXPECT_EQ(TableBuffer.pixel(100, 100), kTable) << "its corners show the background";
}

TEST_F(PileDrawing, TableauFansAndFaceDownCards) {
    GameRules[281] = 1;
    GameRules[3] = 1;
    MainGame->VertStepFaceUp = 20;
    MainGame->VertStepFaceDown = 5;
    TableauX[0] = 50;
    TableauY[0] = 40;
    // The second list names the face-down cards. Card 10 lies at y 40 and takes the face-down step
    // of 5, so card 11 starts at y 45 and leaves rows 40 to 44 of the back visible; y 42 samples
    // that strip.
    TableauPiles[0] = pileOf({10, 11}, {10});
    fnDrawTable(TableBuffer, false);
    EXPECT_EQ(TableBuffer.pixel(60, 42), kBack) << "the face-down card at the bottom";
    EXPECT_EQ(TableBuffer.pixel(60, 100), kFace) << "the face-up card fanned below it";
}

TEST_F(PileDrawing, EraseOnlyWhenThePileLostCards) {
    GameRules[281] = 1;
    GameRules[3] = 1;
    MainGame->VertStepFaceUp = 20;
    TableauX[0] = 50;
    TableauY[0] = 40;
    TableauPiles[0] = pileOf({1, 2});
    fnDrawTable(TableBuffer, false);
    // The place of the second card: 40 + 20 = 60 down to 60 + 96 = 156, and 50 to 50 + 71 = 121
    // across.
    DragRect = {50, 60, 121, 156};
    // The pile's present string comes first and its earlier one second. Three cards after two
    // means nothing was lifted, so the buffer must stay as it was.
    fnErasePileRemainder("001002003", "001002", 50, "Fila1", TableBuffer);
    EXPECT_EQ(TableBuffer.pixel(60, 100), kFace) << "cards only added: no erase";
    TableauPiles[0] = "001";
    fnErasePileRemainder("001", "001002", 50, "Fila1", TableBuffer);
    // Card 1 ends at row 135, so row 150 was covered by the lifted card alone and must show the
    // table again.
    EXPECT_EQ(TableBuffer.pixel(60, 150), kTable) << "the lifted card's area is wiped";
}

TEST_F(PileDrawing, EmptiedPileOfAStyleWithoutEraseShowsItsMarker) {
    GameRules[281] = 1;
    TableauX[0] = 50;
    TableauY[0] = 40;
    PileMarkerBitmaps[pmTableau].setSize(CardWidth, CardHeight);
    PileMarkerBitmaps[pmTableau].fillRect(PileMarkerBitmaps[pmTableau].rect(), clYellow);
    for (int style : {3, 7}) {
        GameRules[3] = static_cast<int16>(style);
        TableauPiles[0] = pileOf({1});
        // Cleared for each style, since the marker left by style 3 would otherwise already be
        // there when style 7 is tried.
        TableBuffer.fillRect(TableBuffer.rect(), kTable);
        fnDrawTable(TableBuffer, false);
        ASSERT_EQ(TableBuffer.pixel(60, 60), kFace) << style;
        TableauPiles[0] = "";
        fnErasePileRemainder("", "001", 50, "Fila1", TableBuffer);
        EXPECT_EQ(TableBuffer.pixel(60, 60), clYellow) << "style " << style;
    }
}

TEST_F(PileDrawing, EmptiedStockOrWasteShowsItsMarkerAtItsBase) {
    PileMarkerBitmaps[pm008].setSize(CardWidth, CardHeight);
    PileMarkerBitmaps[pm008].fillRect(PileMarkerBitmaps[pm008].rect(), clYellow);
    PileMarkerBitmaps[pmWaste].setSize(CardWidth, CardHeight);
    PileMarkerBitmaps[pmWaste].fillRect(PileMarkerBitmaps[pmWaste].rect(), clYellow);
    GameRules[6] = 1;
    GameRules[7] = 1; // the waste's marker is "_WASTE"
    placeStock(100, 100);
    placeSpecialPile(1, 250, 100);
    for (int i : {0, 1}) {
        const std::string name = i == 0 ? "Mazzo" : "Mazzo_Vis";
        SCOPED_TRACE(name);
        const int x = i == 0 ? 100 : 250;
        // Both piles are emptied first, so only the pile under test has cards and a depth.
        SpecialPiles[0] = SpecialPiles[1] = "";
        SpecialPiles[static_cast<size_t>(i)] = cardsFrom(1, 20);
        TableBuffer.fillRect(TableBuffer.rect(), kTable);
        fnDrawTable(TableBuffer, false);
        ASSERT_EQ(MainGame->GetSpecialPileX(i), x - 3);

        // Emptying takes the depth from 3 to 0, so fnDrawPileTop has to wipe the old card at x -
        // 3, 97 as well as paint the marker at the base. The two marker samples are its opposite
        // corners; the one at (x - 2, 99) lies outside the base place but inside the old card.
        SpecialPiles[static_cast<size_t>(i)] = "";
        fnDrawPileTop(name, 0, TableBuffer);
        EXPECT_EQ(MainGame->GetSpecialPileX(i), x) << "back to depth 0";
        EXPECT_EQ(TableBuffer.pixel(x, 100), clYellow) << "the marker at the base position";
        EXPECT_EQ(TableBuffer.pixel(x + CardWidth - 1, 100 + CardHeight - 1), clYellow);
        EXPECT_EQ(TableBuffer.pixel(x - 2, 99), kTable) << "the old top card is wiped";
    }
}

TEST_F(PileDrawing, UntidyPileKeepsItsBaseCardWhenItsCornersAreRepaired) {
    fnSetSetting(Setting::Piles_TT, "Y");
    const std::int16_t saved = fnGetPileJitter(1, 1, 0);
    fnSetPileJitter(1, 1, 3); // the second card of pile 1 lies 3 pixels right of the first
    fanFirstPile(pileOf({1, 2}));
    fnDrawTable(TableBuffer, false);
    // The second card starts at x 53. A repair that took its left edge from that card would wipe
    // (53, 40), which is plain top edge on the base card, and miss the real corner at (50, 40).
    TableBuffer.setPixel(50, 40, clYellow); // a corner left over by a flight

    fnRestoreTableauCorners(0);
    fnSetPileJitter(1, 1, saved);
    EXPECT_EQ(TableBuffer.pixel(50, 40), kTable) << "the base card's corner is repaired";
    EXPECT_EQ(TableBuffer.pixel(53, 40), kFace) << "and its edge kept";
}

TEST_F(PileDrawing, GameThreeDrawsItsStockAgainAfterAnErase) {
    struct Case {
        const char* game;
        bool redrawn;
    };
    placeStock(300, 100);
    DragRect = {50, 60, 121, 156};
    // The setting is compared as a number: "0003" and "3" both mean 3, while "0030" and "0033"
    // contain the digit but do not match.
    for (Case c : {Case{"0003", true}, {"3", true}, {"0030", false}, {"0033", false}}) {
        fnSetSetting(Setting::Game, c.game);
        SpecialPiles[0] = cardsFrom(1, 5);
        fanFirstPile("001");
        TableBuffer.fillRect(TableBuffer.rect(), kTable);
        // The buffer was just filled and fnDrawTable is not called, so a card back at (320, 120)
        // can come only from this erase. The stock lies well to the right of DragRect, so it is
        // drawn for the game's sake and not because it was wiped.
        fnErasePileRemainder("001", "001002", 50, "Fila1", TableBuffer);
        EXPECT_EQ(TableBuffer.pixel(320, 120), c.redrawn ? kBack : kTable) << c.game;
    }
}

TEST_F(PileDrawing, PeekRestoreWithoutPeekChangesNothing) {
    // An x and y of 0 stand for no peek. The restore returns to that state when done, which the
    // last check reads, so a second call would leave the window alone.
    PeekPos = {0, 0};
    Bitmap& window = fnWindowCanvas();
    window.fillRect(window.rect(), clYellow);
    fnRestorePeekedCard();
    EXPECT_EQ(window.pixel(10, 10), clYellow);
    PeekPos = {10, 10};
    fnRestorePeekedCard();
    EXPECT_EQ(window.pixel(10, 10), kTable);
    EXPECT_EQ(PeekPos.x, 0);
}

TEST_F(PileDrawing, ResizeSizesBuffersToTheScreen) {
    setScreenSize(1024, 768);
    int redraws = 0;
    bool paused = true;
    TableWindowHooks hooks;
    hooks.pauseChecked = [&] { return paused; };
    hooks.placeStatusBar = [&] { ++redraws; };
    setTableWindowHooks(hooks);
    fnSetGameFlag(kFlagFirstActivation, 1);
    fnResizeTable();
    // The buffers are 30 pixels larger than the screen: 1024 + 30 = 1054 and 768 + 30 = 798.
    EXPECT_EQ(TableBuffer.width(), 1054);
    EXPECT_EQ(BackgroundCache.height(), 798);
    EXPECT_EQ(redraws, 1) << "the status bar is placed even while the first show is pending";
    fnSetGameFlag(kFlagFirstActivation, 0);
}

TEST_F(PileDrawing, StockButtonMarksPressedEvenWhenNothingIsDrawn) {
    MainGame->StockPressed = 0;
    fnDrawStockButtonDown();
    EXPECT_EQ(MainGame->StockPressed, 1);
}

TEST(PointerOverTable, StrictEdges) {
    // The window spans x 100 to 900 and y 50 to 650. Its height of 600 less the inner height of
    // 570 gives the frame's 30. The cases test a point on each limit and one just inside it.
    WindowMetrics w{100, 50, 800, 600, 570, 40, 0, 0};
    struct Case {
        int x, y;
        bool over;
    };
    // Frame height 30, toolbar 40: the table starts below y = 50 + 30 + 40.
    for (Case c : {Case{100, 300, false}, {101, 300, true}, {899, 300, true}, {900, 300, false},
                   {400, 120, false}, {400, 121, true}, {400, 649, true}, {400, 650, false}}) {
        w.pointerX = c.x;
        w.pointerY = c.y;
        EXPECT_EQ(isPointerOverTable(w), c.over) << c.x << "," << c.y;
    }
}
