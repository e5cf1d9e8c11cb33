#include "engine/pair_selection.h"

#include "play_fixture.h"

namespace {

using namespace play;

class Pyramid : public PlayTable {
protected:
    // Rows of the pyramid, top first; 0 stands for an empty slot.
    static void rows(std::initializer_list<std::initializer_list<int>> pyramid) {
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
    EXPECT_FALSE(fnIsPyramidCardFree(1));
    rows({{1}, {0, 0}, {}});
    EXPECT_TRUE(fnIsPyramidCardFree(1)) << "an empty line counts as empty slots";
}

TEST_F(Pyramid, AGroupPastAShorterRowCoversNothing) {
    rows({{1}, {2, 3}, {4, 0}});
    EXPECT_TRUE(fnIsPyramidCardFree(3));
    EXPECT_FALSE(fnIsPyramidCardFree(2));
}

} // namespace
