/*
 * Checks whether two rectangles touch and how large their overlap is, first with the default
 * sampling and then with a chosen step. The sampling runs down A's left edge, so the order of the
 * two rectangles matters.
 */
#include "engine/rect_tests.h"

#include <gtest/gtest.h>

namespace {

// Rectangles are left, top, right, bottom. Touch and area are separate because meeting edges touch
// with an area of 0.
struct Case {
    const char* what;
    int a[4];
    int b[4];
    bool touch;
    int area;
};

TEST(RectTests, TouchAndOverlap) {
    const Case cases[] = {
        {"same place", {0, 0, 71, 96}, {0, 0, 71, 96}, true, 71 * 96},
        {"top-left corner inside", {50, 40, 121, 136}, {0, 0, 71, 96}, true, 21 * 56},
        {"bottom-right corner inside", {-50, -40, 21, 56}, {0, 0, 71, 96}, true, 21 * 56},
        {"edges meet", {71, 96, 142, 192}, {0, 0, 71, 96}, true, 0},
        {"apart", {72, 0, 143, 96}, {0, 0, 71, 96}, false, 0},
        {"A's left edge crosses a tall B", {10, -10, 200, 300}, {0, 0, 71, 96}, true, 61 * 310},
        {"A wider than B on both sides", {-10, 10, 200, 20}, {0, 0, 71, 96}, false, 0},
        // B lies between the samples 0 and 50 of A's left edge.
        {"thin B between samples", {0, 0, 10, 200}, {-5, 10, 5, 40}, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fnRectsTouch(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]),
                  c.touch)
            << c.what;
        EXPECT_EQ(fnRectOverlapArea(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]),
                  c.area)
            << c.what;
    }
}

TEST(RectTests, AStepNoHigherThanBMissesNothing) {
    // The thin B of the last case above, sampled every 30 pixels (B is 30 high).
    EXPECT_TRUE(rectsTouchSampled(0, 0, 10, 200, -5, 10, 5, 40, 30));
    // The shared width, 0 to 5, is multiplied by A's full height of 200.
    EXPECT_EQ(rectOverlapAreaSampled(0, 0, 10, 200, -5, 10, 5, 40, 30), 5 * 200);
    // Samples at 0 and 50 step over B, which spans 10 to 40.
    EXPECT_FALSE(rectsTouchSampled(0, 0, 10, 200, -5, 10, 5, 40, 50));
}

} // namespace
