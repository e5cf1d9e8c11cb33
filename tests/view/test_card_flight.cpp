/*
 * Flies cards across a 400 x 400 table and checks the step size, the waits, the shadows and what
 * is left in the table buffer and on the window canvas. Time is simulated: the sleep hook advances
 * the clock the flight reads and adds up the milliseconds. The flight and the move routine share
 * the drag rectangle, the drag bitmap, the last drag position and the card being dragged, so tests
 * that call the lower routines directly set these first. Moving the image changes the window
 * alone, while a drop also writes the card into the table buffer.
 */
#include "view/card_flight.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "view/card_metrics.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/ticks.h"

#include "view_fixture.h"

using namespace platform;

namespace {

constexpr TColor kTable = clLime;
constexpr TColor kFace = clRed;
constexpr TColor kSecondFace = clYellow;
constexpr TColor kShade = clGray;

class CardFlight : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        MainGame = std::make_unique<TMainGame>();
        CardWidth = 71;
        CardHeight = 96;
        CardRect = {0, 0, 71, 96};
        ShadowOffset = 9;
        for (Bitmap& face : CardBitmaps) {
            face.setSize(71, 96);
            face.fillRect(face.rect(), kFace);
        }
        // The bitmaps are indexed one below the card code: entry 1 is the face of card 2, so card
        // 1 flies in red and card 2 is the yellow one.
        CardBitmaps[1].fillRect(CardBitmaps[1].rect(), kSecondFace);
        for (Bitmap& shadow : ShadowBitmaps) {
            shadow.setSize(71, 96);
            shadow.fillRect(shadow.rect(), kShade);
        }
        TableBuffer.setSize(400, 400);
        TableBuffer.fillRect(TableBuffer.rect(), kTable);
        fnWindowCanvas().fillRect(fnWindowCanvas().rect(), kTable);
        fnSetSetting(Setting::Speed_Move_Card, "10");
        fnSetSetting(Setting::Cards_Shadowed, "Y");
        // A move to the position held here draws nothing, so a value left over from an earlier
        // test could swallow the first move.
        LastDragPos = {0, 0};
        // A clock that only moves when the program sleeps: the waits are counted, not spent.
        setTickSource([this] { return now; });
        setSleepHook([this](int ms) {
            now += static_cast<std::uint32_t>(ms);
            slept += ms;
        });
    }
    void TearDown() override {
        // Both hooks capture this fixture and must be gone before it is destroyed.
        setTickSource(nullptr);
        setSleepHook(nullptr);
        MainGame.reset();
        ViewFixture::TearDown();
    }

    // Flies card 1 from (sx, sy) to (tx, ty); lifted is for a card that has already been raised
    // off the table.
    void fly(int sx, int sy, int tx, int ty, bool lifted = false) {
        fnAnimateCardMove(1, sx, sy, tx, ty, true, false, lifted, true);
    }

    // The clock runs on through the whole test, while slept may be set back to 0 to count the
    // waits of one flight.
    std::uint32_t now = 0;
    int slept = 0;
};

} // namespace

TEST(FlightStep, FollowsDistanceAndSpeed) {
    struct Case {
        int distance;
        bool fast;
        int step;
    };
    // The step keeps the sign of the distance and is much smaller for a fast flight. Short
    // distances give 0, from 2 pixels down at normal speed and from 14 down when fast, so callers
    // must cope with a step that does not move.
    for (const Case& c : {Case{100, false, 19}, Case{100, true, 5}, Case{-100, false, -19},
                          Case{10, false, 2}, Case{3, false, 1}, Case{2, false, 0},
                          Case{14, true, 0}, Case{15, true, 1}, Case{0, false, 0}})
        EXPECT_EQ(flightStep(c.distance, c.fast), c.step) << c.distance << " fast " << c.fast;
}

TEST_F(CardFlight, HundredPixelsTakeSixWaitedStepsAndDropAtTarget) {
    fly(10, 10, 110, 110);
    // The speed setting of 10 is the wait in milliseconds for each step. 100 is no multiple of the
    // step of 19, yet the card has to land exactly on (110, 110).
    EXPECT_EQ(slept, 6 * 10);
    EXPECT_EQ(LastDragPos.x, 110);
    EXPECT_EQ(LastDragPos.y, 110);
    EXPECT_EQ(TableBuffer.pixel(140, 150), kFace);
    EXPECT_EQ(fnWindowCanvas().pixel(140, 150), kFace);
    EXPECT_EQ(fnWindowCanvas().pixel(20, 50), kTable) << "the old place is restored";
    EXPECT_EQ(TableBuffer.pixel(110, 110), kTable) << "corners show the table";
}

TEST_F(CardFlight, ShortFlightStillDropsAtTarget) {
    // Two pixels give a step of 0, so there is nothing to wait for and the card is dropped
    // straight away. Its left edge is then at 12, which leaves column 11 as table.
    fly(10, 10, 12, 10);
    EXPECT_EQ(slept, 0);
    EXPECT_EQ(TableBuffer.pixel(12 + 35, 50), kFace);
    EXPECT_EQ(TableBuffer.pixel(11, 50), kTable);
}

TEST_F(CardFlight, AbsentTargetFliesOffTheTable) {
    fly(10, 10, kAbsentTableau, kAbsentTableau);
    // The absent mark is not a coordinate to fly to. The flight ends three card sizes left of and
    // above the table instead, at (-213, -288), where no part of the card can be seen.
    EXPECT_EQ(DragRect.left, -3 * 71);
    EXPECT_EQ(DragRect.top, -3 * 96);
}

TEST_F(CardFlight, WaitsFollowTheSpeedSetting) {
    struct Case {
        const char* speed;
        bool lifted;
        int slept;
    };
    // Lifted, the flight ends 9 pixels short and pauses twice the speed before it settles.
    for (const Case& c : {Case{"0", true, 0}, Case{"10", true, 6 * 10 + 20}, Case{"0", false, 0}}) {
        fnSetSetting(Setting::Speed_Move_Card, c.speed);
        slept = 0;
        // Both kinds of flight cover the same 100 pixels. The lifted one heads for (110, 10) but
        // stops 9 short at (101, 1), and then waits 2 * 10 more before it settles on the target.
        fly(1, 1, c.lifted ? 110 : 101, c.lifted ? 10 : 1, c.lifted);
        EXPECT_EQ(slept, c.slept) << c.speed << " lifted " << c.lifted;
        EXPECT_EQ(LastDragPos.x, c.lifted ? 110 : 101);
    }
}

TEST_F(CardFlight, ShadowSettingComesBack) {
    // The empty value is in the list because the setting must come back exactly as it was found,
    // not turned into Y or N.
    for (const char* value : {"Y", "N", ""}) {
        fnSetSetting(Setting::Cards_Shadowed, value);
        fly(10, 10, 60, 10);
        EXPECT_EQ(fnGetSetting(Setting::Cards_Shadowed), value);
    }
}

TEST_F(CardFlight, OneCardCastsPicturesARunTheCheckerboard) {
    MainGame->DragCard = 1;
    // 96 is the height of a single card, which casts the grey shadow pictures; 150 can only be a
    // run of cards, whose length no picture fits, so its shadow is drawn as a checkerboard.
    for (int height : {96, 150}) {
        fnWindowCanvas().fillRect(fnWindowCanvas().rect(), kTable);
        LastDragPos = {0, 0};
        DragHeight = height;
        fnSetDragRect(50, 50, 50 + 71, 50 + height);
        EXPECT_TRUE(fnMoveDragImage(100, 100, false, true));
        const Bitmap& window = fnWindowCanvas();
        // The image has moved to (100, 100), so r = 100 + 71 is the first column to its right and
        // b the first row below it.
        const int r = 171, b = 100 + height;
        if (height == 96) {
            EXPECT_EQ(window.pixel(r + 2, 100 + 20), kShade);
            EXPECT_EQ(window.pixel(r + 3, 100 + 20), kShade);
        } else {
            EXPECT_EQ(window.pixel(r, 100 + 7), clBlack);
            EXPECT_EQ(window.pixel(r, 100 + 8), kTable);
            EXPECT_EQ(window.pixel(r + 1, 100 + 8), clBlack);
        }
        // These two pixels lie inside the image's rectangle, in its cut bottom-right corner, where
        // the shadow has to show through for both heights.
        EXPECT_EQ(window.pixel(r - 1, b - 2), clBlack);
        EXPECT_EQ(window.pixel(r - 2, b - 1), clBlack);
    }
}

TEST_F(CardFlight, CheckerboardCutsItsFarCorners) {
    Bitmap canvas(300, 300);
    const int l = 10, t = 10, r = 81, b = 150;
    fnDrawDitheredShadow(canvas, {l, t, r, b});
    // With this rectangle the black pixels have an even x + y: (18, 150) adds up to 168 and is
    // black, (19, 150) to 169 and is not. The other cases expected not to be black have even sums
    // too, such as (87, 155) with 242, so they prove the cut corners and the outer edge and not
    // just the pattern.
    struct Case {
        int x, y;
        bool black;
    };
    // Right strip: columns r..r+6 from rows t+7/t+8 (the last from t+9) down to b; bottom strip:
    // rows b..b+6 from columns l+8/l+9 (the last from l+10) to r+6 (r+4 in the last two).
    for (const Case& c :
         {Case{r + 6, t + 9, true}, Case{r + 6, t + 7, false}, Case{r + 5, t + 8, true},
          Case{l + 8, b, true}, Case{l + 9, b, false}, Case{l + 9, b + 1, true},
          Case{l + 10, b + 6, true}, Case{l + 8, b + 6, false}, Case{r + 3, b + 6, true},
          Case{r + 5, b + 6, false}, Case{r + 6, b + 3, true}, Case{r + 6, b + 5, false},
          Case{r + 4, b + 5, true}, Case{r + 7, b, false}, Case{r, b + 7, false},
          Case{r - 1, b - 2, true}, Case{r - 2, b - 1, true}})
        EXPECT_EQ(canvas.pixel(c.x, c.y) == clBlack, c.black) << c.x - r << "," << c.y - b;
}

TEST_F(CardFlight, SamePointDrawsNothingYetADropThereFillsTheTable) {
    MainGame->DragCard = 1;
    DragHeight = 96;
    fnSetDragRect(50, 50, 121, 146);
    fnBuildDragImage();
    ASSERT_TRUE(fnMoveDragImage(60, 60, false, true));
    // Wiping the image off the window makes a redraw visible: if the second move to (60, 60) drew
    // anything, the pixel would no longer be table.
    fnWindowCanvas().fillRect({60, 60, 131, 156}, kTable);
    EXPECT_FALSE(fnMoveDragImage(60, 60, false, true));
    EXPECT_EQ(fnWindowCanvas().pixel(90, 90), kTable);
    EXPECT_EQ(TableBuffer.pixel(90, 90), kTable);
    // A drop where the image already stands (a card let go right on its pile's place with the
    // flights off) still leaves the card in the table, and the window shows the table there.
    EXPECT_FALSE(fnMoveDragImage(60, 60, true, true));
    EXPECT_EQ(TableBuffer.pixel(90, 90), kFace);
    EXPECT_EQ(fnWindowCanvas().pixel(90, 90), kFace);

    fnAnimateCardMove(1, 60, 60, 60, 60, true, false, false, false);
    EXPECT_EQ(TableBuffer.pixel(90, 90), kFace);

    // A prepared image stands at (0, 0) for the move routine: a flight that ends there shows
    // on the window as well as in the table buffer.
    fnAnimateCardMove(1, 1, 0, 0, 0, true, false, false, true);
    EXPECT_EQ(TableBuffer.pixel(20, 20), kFace);
    EXPECT_EQ(fnWindowCanvas().pixel(20, 20), kFace);
}

TEST_F(CardFlight, RunImageAndLift) {
    GameRules[281] = 1;
    TableauPiles[0] = "001002";
    MainGame->VertStepFaceUp = 20;
    MainGame->DragCard = 1;
    // Card 2 lies 20 pixels below card 1 and shows in full, so the run is 20 + 96 = 116 high, and
    // the drag rectangle goes from 100 to 216.
    DragHeight = 20 + 96;
    fnSetDragRect(100, 100, 171, 216);
    // The grey fill shows which pixels the image leaves alone: the top card's corner at (0, 0) has
    // to stay grey.
    DragBitmap.fillRect(DragBitmap.rect(), kShade);
    fnBuildDragImage();
    EXPECT_EQ(DragBitmap.pixel(35, 5), kFace);
    EXPECT_EQ(DragBitmap.pixel(35, 50), kSecondFace);
    EXPECT_EQ(DragBitmap.pixel(0, 20), kFace) << "the lower card's corner shows the card above";
    EXPECT_EQ(DragBitmap.pixel(0, 0), kShade);

    GrabOffset = {5, 6};
    // The lift moves the image 7 pixels left and up and adds 7 to the grab offset, so the pointer
    // stays where it was: 100 + 5 before and 93 + 12 after are both 105.
    fnLiftDragImage();
    EXPECT_EQ(DragRect.left, 93);
    EXPECT_EQ(DragRect.top, 93);
    EXPECT_EQ(GrabOffset.x, 12);
    EXPECT_EQ(GrabOffset.y, 13);
    EXPECT_EQ(fnWindowCanvas().pixel(93, 93), kTable) << "the lift masks the corners";
}
