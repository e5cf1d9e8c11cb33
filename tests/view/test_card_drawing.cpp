/*
 * Draws cards and pile markers on a canvas where every source has its own solid colour, so that
 * one pixel tells where it came from. Red is a card face, lime the background cache and blue what
 * already lay on the canvas. useCardSize() sets the shared card measures and repaints these shared
 * bitmaps, and has to run before any drawing; count() then adds up the pixels of one colour in a
 * rectangle.
 */
#include "view/card_drawing.h"
#include "view/card_metrics.h"
#include "view/shared_bitmaps.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"

#include "view_fixture.h"

using namespace platform;

namespace {

constexpr TColor kFace = clRed;
constexpr TColor kTable = clLime; // the background cache
constexpr TColor kBelow = clBlue; // what is already drawn on the canvas

class CardDrawing : public ViewFixture {
protected:
    // Also wipes the canvas back to blue, so calling it again in the middle of a test removes what
    // was drawn before.
    void useCardSize(int width, int height) {
        CardWidth = width;
        CardHeight = height;
        CardRect = {0, 0, width, height};
        for (Bitmap& face : CardBitmaps) {
            face.setSize(width, height);
            face.fillRect(face.rect(), kFace);
        }
        BackgroundCache.setSize(200, 200);
        BackgroundCache.fillRect(BackgroundCache.rect(), kTable);
        TableBuffer.setSize(200, 200);
        TableBuffer.fillRect(TableBuffer.rect(), kBelow);
    }
    // The right and bottom edges are not counted, so a card at x with width w is the rectangle
    // from x to x + w.
    int count(const Bitmap& canvas, const Rect& r, TColor colour) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += canvas.pixel(x, y) == colour;
        return n;
    }
};

} // namespace

TEST_F(CardDrawing, CornersTakeWhatLiesBeneath) {
    struct Case {
        int width, height, perCorner;
    };
    // perCorner is the number of pixels missing from each corner. At 71 x 96 the two top corners
    // give 2 * 3 = 6 canvas pixels and the two bottom ones 6 background pixels; at 25 x 32 it is 2
    // of each.
    for (const Case& c : {Case{71, 96, 3}, Case{59, 80, 3}, Case{25, 32, 1}}) {
        useCardSize(c.width, c.height);
        const int x = 40, y = 50;
        fnDrawCard(5, x, y, TableBuffer, false);
        const Rect card{x, y, x + c.width, y + c.height};
        EXPECT_EQ(count(TableBuffer, card, kBelow), 2 * c.perCorner) << c.width;
        EXPECT_EQ(count(TableBuffer, card, kTable), 2 * c.perCorner) << c.width;
        EXPECT_EQ(TableBuffer.pixel(x, y), kBelow) << "top corners show the canvas";
        EXPECT_EQ(TableBuffer.pixel(x + c.width - 1, y + c.height - 1), kTable)
            << "bottom corners show the background";
        EXPECT_EQ(TableBuffer.pixel(x + 1, y + 1), kFace);
        // A corner of three is the corner pixel and its neighbour along each edge; the small cards
        // lose the corner pixel alone.
        if (c.perCorner == 3) {
            EXPECT_EQ(TableBuffer.pixel(x + 1, y), kBelow);
            EXPECT_EQ(TableBuffer.pixel(x, y + 1), kBelow);
        }
    }
}

TEST_F(CardDrawing, StackModeSilverCornerAndNothingForCardZero) {
    useCardSize(71, 96);
    fnDrawCard(60, 10, 10, TableBuffer, true);
    // The bottom-right pixel of the card is (10 + 71 - 1, 10 + 96 - 1) = (80, 105).
    EXPECT_EQ(TableBuffer.pixel(80, 105), rgbColor(192, 192, 192));
    EXPECT_EQ(TableBuffer.pixel(10, 105), kTable) << "the bottom-left still takes the table";

    useCardSize(71, 96);
    fnDrawCard(0, 10, 10, TableBuffer, false);
    EXPECT_EQ(count(TableBuffer, {10, 10, 81, 106}, kFace), 0);
    fnDrawCardBack(kAbsentSpecial, 10, 96, TableBuffer, false);
    EXPECT_EQ(count(TableBuffer, TableBuffer.rect(), kFace), 0);
}

TEST_F(CardDrawing, InvertedCardKeepsBackgroundCorners) {
    useCardSize(25, 32);
    fnDrawCard(1, 20, 20, TableBuffer, false);
    fnInvertCardRect(TableBuffer, false, 20, 20, 45, 52);
    // Flipping all 24 colour bits turns the red 0x0000FF into 0xFFFF00. The corners must not be
    // flipped along with the face, and after the inversion the top two show the background as
    // well, no longer the canvas.
    EXPECT_EQ(TableBuffer.pixel(30, 30), kFace ^ 0xFFFFFF);
    for (auto [x, y] : {std::pair{20, 20}, {44, 20}, {20, 51}, {44, 51}})
        EXPECT_EQ(TableBuffer.pixel(x, y), kTable) << x << "," << y;
}

TEST_F(CardDrawing, MarkersByRuleAndBaseCode) {
    useCardSize(25, 32);
    PileMarkerBitmaps[pm010].setSize(25, 32);
    PileMarkerBitmaps[pm010].fillRect({0, 0, 25, 32}, clYellow);
    EXPECT_TRUE(fnDrawBaseMarker(58, 0, 0, TableBuffer));
    EXPECT_EQ(TableBuffer.pixel(5, 5), clYellow);
    TableBuffer.fillRect(TableBuffer.rect(), kBelow);
    EXPECT_TRUE(fnDrawBaseMarker(94, 0, 0, TableBuffer)) << "94 draws nothing and succeeds";
    EXPECT_FALSE(fnDrawBaseMarker(57, 0, 0, TableBuffer));
    // 200 * 200 is the whole canvas, so neither the accepted code 94 nor the refused code 57 has
    // touched a pixel.
    EXPECT_EQ(count(TableBuffer, TableBuffer.rect(), kBelow), 200 * 200);

    // An empty waste with rule 7 = 2, rule 13 set and rule 14 = 0 shows no marker.
    GameRules.fill(0);
    GameRules[7] = 2;
    GameRules[13] = 3;
    PileMarkerBitmaps[pm008].setSize(25, 32);
    PileMarkerBitmaps[pm008].fillRect({0, 0, 25, 32}, clYellow);
    fnDrawPileMarker(mkWaste, 0, 0, -1, TableBuffer);
    EXPECT_EQ(count(TableBuffer, TableBuffer.rect(), kBelow), 200 * 200);
    // Rule 7 stays at 2 and only rule 13 changes, so rule 13 alone decides here between no marker
    // and marker 008.
    GameRules[13] = 0;
    fnDrawPileMarker(mkWaste, 0, 0, -1, TableBuffer);
    EXPECT_EQ(TableBuffer.pixel(5, 5), clYellow) << "no turn-over at all: marker 008";
}
