/*
 * Lays out whole tables from four-character codes and checks the positions written to the shared
 * state. The first character of a code names the row and the other three the arrangement, so
 * "2001" is arrangement 001 on the second row. A test describes its pile groups and the window,
 * and the fixture copies the counts into the rules, marks all piles absent and runs fnLayoutPiles.
 * Whatever the layout cannot place therefore still reads as absent. The first tests work through
 * ordinary tables, and the later ones cover codes and counts that leave piles nowhere to go.
 */
#include "view/pile_layout.h"

#include "table_fixture.h"

#include <vector>

namespace {

// A test names just the groups it needs. "0000" with a count of 0 leaves a group off the table.
struct Table {
    std::string stock = "0000";
    int stocks = 0;
    std::string foundations = "0000";
    int foundationCount = 0;
    std::string tableau = "0000";
    int piles = 0;
    std::string reserves = "0000";
    int reserveCount = 0;
    std::string secondWaste = "0000";
    int secondWastes = 0;
};

// The bottom is not derived from the height, so a test that changes the height passes height - 1
// along with it.
struct Area {
    int width = 800;
    int height = 600;
    int bottom = 599;
    int top = 5;
    platform::ScreenSize screen{800, 600};
};

class PileLayout : public TableTest {
protected:
    void layout(const Table& t, const Area& a = {}) {
        // The counts go into the rules as well as into the call, so both agree whichever the
        // layout reads.
        GameRules[279] = static_cast<int16>(t.stocks);
        GameRules[280] = static_cast<int16>(t.foundationCount);
        GameRules[281] = static_cast<int16>(t.piles);
        GameRules[282] = static_cast<int16>(t.reserveCount);
        // Must come before the layout. Several tests lay out more than once, and positions from
        // the earlier table would otherwise pass for piles placed by the later one.
        fnMarkPilesAbsent();
        fnLayoutPiles(t.stock, t.stocks, t.foundations, t.foundationCount, t.tableau, t.piles,
                      t.reserves, t.reserveCount, t.secondWaste, t.secondWastes, a.width, a.height,
                      a.bottom, a.top, a.screen);
    }
    static std::vector<int> tableauXs(int n) {
        return std::vector<int>(TableauX.begin(), TableauX.begin() + n);
    }
    static std::vector<int> tableauYs(int n) {
        return std::vector<int>(TableauY.begin(), TableauY.begin() + n);
    }
};

TEST_F(PileLayout, SevenPilesInARowAt800x600) {
    // W 798 after the cut, gap trunc(301 / 8) = 37 clamped to 20, centred at trunc(181 / 2).
    layout({.tableau = "1001", .piles = 7});
    // Seven cards and six gaps take 497 + 120 = 617 of the 798, which leaves 181 to share. The
    // pitch is 71 + 20 = 91, and y is the top of 5 plus the gap of 10.
    EXPECT_EQ(tableauXs(7), (std::vector<int>{90, 181, 272, 363, 454, 545, 636}));
    EXPECT_EQ(tableauYs(7), std::vector<int>(7, 15));
    EXPECT_FALSE(tableauPresent(7)) << "piles beyond the count stay absent";
}

TEST_F(PileLayout, KlondikeLikeTable) {
    // Margin 10 + shadow 9 + 15 for stock group 005; Row1 gets 15 for stock digit 1.
    layout({.stock = "1005",
            .stocks = 2,
            .foundations = "1008",
            .foundationCount = 4,
            .tableau = "2001",
            .piles = 7});
    // The tableau has the same x values as without a stock, since arrangement 001 centres itself
    // on the window. Row 1 is 5 + 10 + 15 = 30 and row 2 is 30 + 10 + 96 = 136.
    EXPECT_EQ(tableauXs(7), (std::vector<int>{90, 181, 272, 363, 454, 545, 636}));
    EXPECT_EQ(TableauY[0], 136);
    EXPECT_EQ(MainGame->SpecialPileX[0], 34);
    EXPECT_EQ(MainGame->SpecialPileY[0], 30);
    // The waste stands one pitch of 105 from the stock at 34, the same pitch that separates the
    // foundations.
    EXPECT_EQ(MainGame->SpecialPileX[1], 139);
    EXPECT_EQ(MainGame->SpecialPileY[1], 30);
    EXPECT_TRUE(isAbsent(MainGame->SpecialPileX[2]));
    const int foundationXs[] = {373, 478, 583, 688};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(MainGame->FoundationX[i], foundationXs[i]) << i;
        EXPECT_EQ(MainGame->FoundationY[i], 30) << i;
    }
    EXPECT_TRUE(isAbsent(MainGame->FoundationX[4]));
    EXPECT_EQ(MainGame->SpecialPileXCopy[1], 139);
    EXPECT_EQ(MainGame->SpecialPileYCopy[1], 30);
}

TEST_F(PileLayout, RowsFollowTheStockCodeAndHeight) {
    struct Case {
        std::string stock;
        int height;
        int row2;
    };
    // Row2 = Row1 + gap + 96, plus 15 once for digit 2 or number 003; Row1 = 5 + gap, +15 for
    // digit 1; the gap is 5 below a height of 500.
    const Case cases[] = {
        {"0000", 600, 121}, {"2003", 600, 136}, {"2000", 600, 136},
        {"1003", 600, 151}, {"0000", 499, 111}, {"0000", 500, 121},
    };
    // 2003 meets both conditions for the extra 15 but gets it once: 15 + 10 + 96 + 15 = 136. 1003
    // gets one 15 in each row: 30 + 10 + 96 + 15 = 151. The heights 499 and 500 sit on either side
    // of the limit for the smaller gap.
    for (const Case& c : cases) {
        layout({.stock = c.stock, .tableau = "2002", .piles = 1},
               {.height = c.height, .bottom = c.height - 1});
        EXPECT_EQ(TableauY[0], c.row2) << c.stock << " at " << c.height;
    }
}

TEST_F(PileLayout, HeightBelow500CutsTheWidthBy12) {
    // Arrangement 002 centres on the cut width: trunc((W - 71) / 2).
    layout({.tableau = "1002", .piles = 1}, {.height = 499, .bottom = 498});
    // 717 / 2 truncates to 358; one pixel more height gives 727 / 2, which truncates to 363.
    EXPECT_EQ(TableauX[0], (800 - 12 - 71) / 2);
    layout({.tableau = "1002", .piles = 1}, {.height = 500, .bottom = 499});
    EXPECT_EQ(TableauX[0], (800 - 2 - 71) / 2);
}

TEST_F(PileLayout, BottomRowDependsOnTheWindowShareOfTheScreen) {
    layout({.tableau = "5002", .piles = 1});
    // The window fills the screen's height here, so 50 pixels stay free under the row and it
    // starts at 454. On the taller screen the row is measured from the screen's 1024, with 30
    // free, and starts at 898, although the window is 600 high.
    EXPECT_EQ(TableauY[0], 600 - 50 - 96);
    layout({.tableau = "5002", .piles = 1}, {.screen = {800, 1024}});
    EXPECT_EQ(TableauY[0], 1024 - 30 - 96) << "may lie below the window";
}

TEST_F(PileLayout, ArrangementThreeClampsItsGap) {
    struct Case {
        int width;
        int gap;
    };
    const Case cases[] = {{600, 4}, {700, 10}, {1024, 15}};
    for (const Case& c : cases) {
        layout({.tableau = "1003", .piles = 7}, {.width = c.width});
        // Taking the card width of 71 from the pitch leaves the gap alone, so the check does not
        // depend on where the first pile starts.
        EXPECT_EQ(TableauX[1] - TableauX[0] - 71, c.gap) << c.width;
    }
}

TEST_F(PileLayout, ArrangementFourteenThatDoesNotFitShrinksItsGap) {
    // W 657, margin 34: centred x would be 20, so the gap 20 shrinks by trunc(14 / 6 + 0.99).
    layout({.stock = "1005", .stocks = 1, .tableau = "1014", .piles = 7}, {.width = 659});
    EXPECT_EQ(TableauX[0], 34);
    EXPECT_EQ(TableauX[1], 34 + 71 + 17);
    EXPECT_EQ(TableauX[6], 34 + 6 * 88);
    // On a screen narrower than 650 the first pile starts 2 pixels left of the margin.
    layout({.tableau = "1014", .piles = 10}, {.width = 600, .screen = {640, 480}});
    // The margin is 3 in so narrow a window without a stock, and 2 less gives 1. The gap stays at
    // 4 even though ten piles at a pitch of 75 need more than the 600 pixels.
    EXPECT_EQ(TableauX[0], 1);
    EXPECT_EQ(TableauX[1], 1 + 71 + 4);
}

TEST_F(PileLayout, GridOfTwoRows) {
    // Rule 274 is the number of grid rows. Eight piles in two rows make four columns, filled row
    // by row with a pitch of 71 + 60 = 131.
    GameRules[274] = 2;
    layout({.tableau = "1010", .piles = 8});
    // Gap trunc(71 * 0.85) = 60; C1 = 5 + trunc((594 - 308) / 2), C2 = C1 + 106.
    EXPECT_EQ(tableauXs(8), (std::vector<int>{15, 146, 277, 408, 15, 146, 277, 408}));
    EXPECT_EQ(tableauYs(8), (std::vector<int>{148, 148, 148, 148, 254, 254, 254, 254}));
}

TEST_F(PileLayout, StockFourWithoutStockOrWasteRulePlacesOnlyTheStockRow) {
    layout({.stock = "1004", .stocks = 2, .tableau = "2001", .piles = 7});
    EXPECT_TRUE(isAbsent(MainGame->SpecialPileX[0]));
    EXPECT_TRUE(isAbsent(MainGame->SpecialPileX[1]));
    // The y is set although the x stays absent, so x has to be checked to tell whether a pile is
    // on the table.
    EXPECT_EQ(MainGame->SpecialPileY[0], 30);
    GameRules[7] = 1;
    GameRules[8] = 1;
    layout({.stock = "1004", .stocks = 2, .tableau = "2001", .piles = 7});
    EXPECT_EQ(MainGame->SpecialPileX[0], TableauX[0]);
    EXPECT_EQ(MainGame->SpecialPileX[1], TableauX[1]);
}

TEST_F(PileLayout, StockFourPlacesOnlyItsThreeCombinations) {
    struct Case {
        int stockRule, wasteRule;
        bool stockPlaced;
        int wastePile; // the tableau pile the waste lies over, -1 none
    };
    // The stock stands over the first tableau pile, and the waste over the second, or over the
    // first when there is no stock. A 2 or a -1 in either rule is not taken as a 1, and then
    // neither pile is placed.
    for (Case c : {Case{1, 1, true, 1},
                   {0, 1, false, 0},
                   {1, 0, true, -1},
                   {0, 0, false, -1},
                   {1, 2, false, -1},
                   {1, -1, false, -1},
                   {2, 1, false, -1}}) {
        GameRules[7] = static_cast<int16>(c.stockRule);
        GameRules[8] = static_cast<int16>(c.wasteRule);
        layout({.stock = "1004", .stocks = 2, .tableau = "2001", .piles = 7});
        SCOPED_TRACE(testing::Message() << "rules 7 and 8: " << c.stockRule << ", " << c.wasteRule);
        EXPECT_EQ(!isAbsent(MainGame->SpecialPileX[0]), c.stockPlaced);
        if (c.stockPlaced) {
            EXPECT_EQ(MainGame->SpecialPileX[0], TableauX[0]);
        }
        if (c.wastePile < 0) {
            EXPECT_TRUE(isAbsent(MainGame->SpecialPileX[1]));
        } else {
            EXPECT_EQ(MainGame->SpecialPileX[1], TableauX[static_cast<size_t>(c.wastePile)]);
        }
    }
}

TEST_F(PileLayout, FoundationsOverTheLastTableauPiles) {
    layout({.foundations = "1007", .foundationCount = 4, .tableau = "2001", .piles = 7});
    // The foundations line up with the end of the tableau: 7 piles less 4 foundations makes index
    // 3 the first one covered.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(MainGame->FoundationX[i], TableauX[3 + i]) << i;
}

TEST_F(PileLayout, TableauCentredUnderTheFoundations) {
    // Foundations 001: gap trunc(512 / 5) = 102 at x 102, 275, 448, 621.
    layout({.foundations = "1001", .foundationCount = 4, .tableau = "2020", .piles = 7});
    EXPECT_EQ(MainGame->FoundationX[3], 621);
    // The foundations span 102 to 692, which is 590 pixels, and the tableau needs 7 * 71 + 6 * 10
    // = 557. Half of the 33 left over truncates to 16, so the first pile is at 102 + 16 = 118.
    EXPECT_EQ(tableauXs(3), (std::vector<int>{118, 199, 280}));
    EXPECT_EQ(TableauY[6], 121);
}

TEST_F(PileLayout, TableauMovesRightOfAReserveItTouches) {
    // Reserves at 10 and 91 on Row1; the centred tableau at 120 comes within 85 pixels.
    const Table t{.tableau = "1002", .piles = 7, .reserves = "1005", .reserveCount = 2};
    layout(t);
    EXPECT_EQ(MainGame->ReserveX[1], 91);
    // The second reserve ends at 91 + 71 = 162, past the tableau's own start at 120. The tableau
    // then starts 86 pixels beyond that edge, at 248, and keeps its pitch of 81.
    EXPECT_EQ(TableauX[0], 91 + 71 + 86);
    EXPECT_EQ(TableauX[1], 248 + 81);

    Table row = t;
    row.tableau = "1001";
    layout(row);
    EXPECT_EQ(TableauX[0], 90) << "only arrangement 002 moves for the guard";
}

TEST_F(PileLayout, ClosingStepScrollsTheCopies) {
    // Sets the rules and clears the old positions for the direct call that follows, which passes a
    // scroll of 7 as its last argument.
    layout({.stock = "1005", .stocks = 1});
    fnLayoutPiles("1005", 1, "0000", 0, "0000", 0, "0000", 0, "0000", 0, 800, 600, 599, 5,
                  {800, 600}, 7);
    EXPECT_EQ(MainGame->ScrollY, 7);
    EXPECT_EQ(MainGame->SpecialPileYCopy[0], 30 - 7);
    EXPECT_EQ(MainGame->SpecialPileY[0], 30) << "stored positions stay unscrolled";
}

// Layout codes that would read outside the position arrays or divide by zero leave the piles
// they cannot place absent, and piles placed from an absent pile stay absent.
TEST_F(PileLayout, UnplaceablePilesStayAbsent) {
    struct Case {
        const char* what;
        Table table;
        int gridRows;
    };
    // Zero grid rows or no piles would be divisors of 0, and nine rows for eight piles leave no
    // whole column. Row characters such as 7 and - name no row to take a y from. Cases that do not
    // use the grid carry 1 row, so the grid rule cannot be the cause.
    const Case cases[] = {
        {"grid rule of 0 rows", {.tableau = "1010", .piles = 8}, 0},
        {"more grid rows than piles", {.tableau = "1010", .piles = 8}, 9},
        {"grid 018 of 0 rows", {.tableau = "1018", .piles = 8}, 0},
        {"no tableau piles", {.tableau = "1001", .piles = 0}, 1},
        {"row digit naming no row", {.tableau = "7001", .piles = 7}, 1},
        {"non-digit row", {.tableau = "-001", .piles = 7}, 1},
    };
    for (const Case& c : cases) {
        GameRules[274] = static_cast<int16>(c.gridRows);
        layout(c.table);
        // Looks at all 28 tableau places and not just the case's own piles, so a position written
        // to a wrong index is caught as well.
        for (int i = 0; i < 28; ++i)
            EXPECT_FALSE(tableauPresent(i)) << c.what << ", pile " << i + 1;
    }
}

TEST_F(PileLayout, SinglePileThatDoesNotFitNeedsNoGap) {
    layout({.stock = "1005", .stocks = 1, .tableau = "1014", .piles = 1}, {.width = 60});
    // One card is wider than the window, so the pile goes to the margin: 3 + 9 + 15 = 27. The
    // shrinking step divides by the number of gaps, which is 0 for a single pile and must be
    // skipped.
    EXPECT_EQ(TableauX[0], 3 + 9 + 15);
}

TEST_F(PileLayout, PilesPlacedFromAbsentPilesStayAbsent) {
    // No tableau: the stock, waste and foundations that line up with it have nothing to follow.
    GameRules[7] = 1;
    GameRules[8] = 1;
    // Each of these arrangements takes its x from a tableau pile. With a count of 0 those piles
    // hold the absent marker, and adding an offset to it would give a number that no longer reads
    // as absent.
    layout({.stock = "1003",
            .stocks = 2,
            .foundations = "1009",
            .foundationCount = 4,
            .secondWaste = "1007",
            .secondWastes = 1});
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(isAbsent(MainGame->SpecialPileX[k])) << k;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(isAbsent(MainGame->FoundationX[i])) << i;

    // More foundations than piles to stand over: only the ones with a pile are placed.
    layout({.foundations = "1007", .foundationCount = 4, .tableau = "2001", .piles = 2});
    EXPECT_TRUE(isAbsent(MainGame->FoundationX[0]));
    EXPECT_TRUE(isAbsent(MainGame->FoundationX[1]));
    EXPECT_EQ(MainGame->FoundationX[2], TableauX[0]);
    EXPECT_EQ(MainGame->FoundationX[3], TableauX[1]);

    // A reserve beside an absent waste, a tableau under absent foundations.
    layout({.tableau = "2020", .piles = 7, .reserves = "1011", .reserveCount = 1});
    EXPECT_TRUE(isAbsent(MainGame->ReserveX[0]));
    EXPECT_FALSE(tableauPresent(0));

    // Reserve rows know no digit 0.
    layout({.tableau = "2001", .piles = 7, .reserves = "0005", .reserveCount = 2});
    // The first character of "0005" is the row, so the reserve gets no y even though arrangement
    // 005 itself is valid.
    EXPECT_TRUE(isAbsent(MainGame->ReserveY[0]));
}

TEST_F(PileLayout, OverlapGuardWithoutReserves) {
    // The code names a reserve arrangement but the count is 0, so there is no last reserve to keep
    // clear of. The tableau stays centred: (798 - 557) / 2 truncates to 120.
    layout({.tableau = "1002", .piles = 7, .reserves = "1005", .reserveCount = 0});
    EXPECT_EQ(TableauX[0], 120);
    EXPECT_TRUE(isAbsent(MainGame->ReserveX[0]));
}

} // namespace
