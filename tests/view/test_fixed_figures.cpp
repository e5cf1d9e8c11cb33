/*
 * Checks the pixel positions that fnLayoutPiles gives the piles of fixed figures against known
 * numbers. Each test calls layout, which marks the piles absent and runs the calculation, then
 * compares what it finds in TableauX, TableauY and the position arrays of MainGame. Rules and
 * positions are shared program state, so a rule that a figure depends on has to be set before the
 * layout call that reads it. The expected numbers build on a card of 71 x 96 pixels.
 */
#include "view/fixed_figures.h"

#include "table_fixture.h"

#include <vector>

namespace {

class FixedFigures : public TableTest {
protected:
    // A figure with a stock group, foundations and reserves in the rules, which it must ignore.
    void layout(const std::string& figure, int piles, int width, int height, int top = 5,
                platform::ScreenSize screen = {800, 600}) {
        GameRules[281] = static_cast<int16>(piles);
        // Positions outlast a call and a test may lay out twice, so without this the absence
        // checks could meet places left by the earlier layout.
        fnMarkPilesAbsent();
        // The figure goes in with a 1 in front, so "124" is passed as "1124".
        fnLayoutPiles("0005", 2, "1001", 4, "1" + figure, piles, "1005", 2, "0000", 0, width,
                      height, height - 1, top, screen);
    }
    struct Point {
        int x, y;
        bool operator==(const Point&) const = default;
    };
    // Pile numbers count from 1 and both ends are included: piles(5, 5) reads index 4 alone.
    static std::vector<Point> piles(int first, int last) {
        std::vector<Point> points;
        for (int p = first; p <= last; ++p)
            points.push_back(
                {TableauX[static_cast<size_t>(p - 1)], TableauY[static_cast<size_t>(p - 1)]});
        return points;
    }
    // As a friend defined in the class that encloses Point, this is found by argument-dependent
    // lookup, so a failed comparison prints coordinates instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Point& p) {
        return out << "(" << p.x << ", " << p.y << ")";
    }
};

TEST_F(FixedFigures, SquareOfNineFollowsTheAreaHeight) {
    struct Case {
        int width, height;
        std::vector<Point> expected;
    };
    // With gap 15 the left edge is (798 - 3 * 71 - 2 * 15) / 2 = 277, rounded down, and the steps
    // are 71 + 15 = 86 across and 96 + 15 = 111 down. With gap 10, (788 - 233) / 2 gives 277
    // again, but the steps shrink to 81 and 106.
    const Case cases[] = {
        // Gap 15 and W - 2 from a height of 500 on ...
        {800,
         500,
         {{277, 105},
          {363, 105},
          {449, 105},
          {277, 216},
          {363, 216},
          {449, 216},
          {277, 327},
          {363, 327},
          {449, 327}}},
        // ... gap 10 and W - 12 below it.
        {800,
         499,
         {{277, 110},
          {358, 110},
          {439, 110},
          {277, 216},
          {358, 216},
          {439, 216},
          {277, 322},
          {358, 322},
          {439, 322}}},
        // Too narrow to centre: the square starts at x 25.
        {200,
         500,
         {{25, 105},
          {111, 105},
          {197, 105},
          {25, 216},
          {111, 216},
          {197, 216},
          {25, 327},
          {111, 327},
          {197, 327}}},
    };
    for (const Case& c : cases) {
        layout("124", 9, c.width, c.height, 30);
        EXPECT_EQ(piles(1, 9), c.expected) << c.width << " x " << c.height;
    }
}

TEST_F(FixedFigures, FigureLeavesTheOtherPilesAbsent) {
    layout("124", 9, 800, 600);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(isAbsent(MainGame->SpecialPileX[k])) << k;
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(isAbsent(MainGame->FoundationX[i])) << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(isAbsent(MainGame->ReserveX[i])) << i;
    // The index counts from 0, so this is the tenth pile, the first one after the square.
    EXPECT_FALSE(tableauPresent(9));
}

TEST_F(FixedFigures, CrossKeepsItsStockOnANarrowWindow) {
    layout("052", 8, 300, 600);
    // The left column moves to 71 + 70 + 25 so that the stock stays at x 25.
    EXPECT_EQ(MainGame->SpecialPileX[0], 25);
    EXPECT_EQ(MainGame->SpecialPileY[0], 123);
    // The gap is 35 both ways: columns step by 71 + 35 = 106 and rows by 96 + 35 = 131. Eight
    // piles are asked for, but the cross places only five.
    EXPECT_EQ(piles(1, 5),
              (std::vector<Point>{{272, 123}, {166, 254}, {272, 254}, {378, 254}, {272, 385}}));
    // The fourth foundation takes the corner below the right arm, shifted 7 pixels up and left.
    EXPECT_EQ(MainGame->FoundationX[3], 378 - 7);
    EXPECT_EQ(MainGame->FoundationY[3], 385 - 7);
    for (int p = 6; p <= 8; ++p)
        EXPECT_TRUE(isAbsent(TableauX[static_cast<size_t>(p - 1)])) << p;
}

TEST_F(FixedFigures, StaircaseIsPushedClearOfTheStock) {
    layout("054", 7, 400, 600);
    // Step 38 (half a card and half the row gap); pile 6 must start right of 40 + 71 + 3.
    EXPECT_EQ(TableauX[0], 307);
    // Five steps left of the first pile: 307 - 5 * 38 = 117, just past the limit of 114.
    EXPECT_EQ(TableauX[5], 117);
    EXPECT_EQ(TableauY[1], 15 + 48 + 4);
    EXPECT_EQ(MainGame->SpecialPileX[0], 40);
    EXPECT_EQ(MainGame->SpecialPileY[1], 131);
    // The right-aligned second waste would overlap the staircase's reach: 3 pixels past it.
    EXPECT_EQ(MainGame->SpecialPileX[2], 117 + 6 * 71 + 5 * 6 + 3);
    EXPECT_EQ(MainGame->SpecialPileY[2], 15);
}

TEST_F(FixedFigures, GridByRowsOnAShortScreen) {
    GameRules[274] = 2;
    // Both widths must give the same places, since this grid starts at x 15 and is not centred.
    for (int width : {640, 1000}) {
        layout("053", 8, width, 460, 5, {640, 480});
        EXPECT_EQ(piles(1, 2), (std::vector<Point>{{15, 78}, {146, 78}})) << width;
        // Two rows of eight piles make four columns, so pile 5 opens the second row, 96 + 10
        // pixels below the first.
        EXPECT_EQ(piles(5, 5), (std::vector<Point>{{15, 184}})) << width;
        EXPECT_EQ(MainGame->SpecialPileX[2], 408 + 71 + 60) << width;
        EXPECT_EQ(MainGame->SpecialPileY[2], 290) << width;
    }
}

TEST_F(FixedFigures, GridByRowsWithoutRowsLeavesTheTableauAbsent) {
    GameRules[274] = 0;
    layout("053", 8, 800, 600);
    for (int i = 0; i < 28; ++i)
        EXPECT_FALSE(tableauPresent(i)) << i;
}

TEST_F(FixedFigures, FourByFourMakesRoomForASecondWaste) {
    layout("123", 16, 800, 600);
    EXPECT_EQ(piles(1, 2), (std::vector<Point>{{237, 95}, {318, 95}}));
    EXPECT_TRUE(isAbsent(MainGame->SpecialPileX[2]));

    GameRules[283] = 1;
    layout("123", 16, 800, 600);
    // The gap drops from 10 to 5, which moves the fourth column to 171 + 3 * 76 = 399.
    EXPECT_EQ(piles(1, 2), (std::vector<Point>{{171, 102}, {247, 102}}));
    EXPECT_EQ(MainGame->SpecialPileX[2], 399 + 5 + 2 * 71);
    // Half a row step below the second row (203), which centres the waste on the height of the
    // square.
    EXPECT_EQ(MainGame->SpecialPileY[2], 203 + 50);
}

TEST_F(FixedFigures, FoundationRowOverTwoTableauRows) {
    layout("130", 20, 800, 600);
    EXPECT_EQ(MainGame->FoundationX[0], 21);
    EXPECT_EQ(MainGame->FoundationY[0], 113);
    EXPECT_EQ(MainGame->FoundationX[9], 21 + 9 * 76);
    EXPECT_EQ(piles(1, 1), (std::vector<Point>{{21, 224}}));
    // Ten piles fill a row, so pile 11 starts the second one. The rows are 156 pixels apart,
    // leaving 60 below a card for the fan.
    EXPECT_EQ(piles(11, 11), (std::vector<Point>{{21, 380}}));
    EXPECT_EQ(piles(20, 20), (std::vector<Point>{{21 + 9 * 76, 380}}));
}

} // namespace
