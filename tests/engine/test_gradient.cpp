/*
 * Fills small bitmaps with a vertical gradient and reads pixels back, checking the band arithmetic
 * and the edges of the filled rectangle.
 */
#include "engine/gradient.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Gradient, BottomBandIsTheBottomColourAndTopApproachesTheTop) {
    Bitmap canvas(10, 512);
    fnFillGradient(canvas, {0, 0, 10, 512}, rgbColor(255, 0, 200), clBlack);
    EXPECT_EQ(canvas.pixel(5, 511), clBlack);
    EXPECT_EQ(canvas.pixel(5, 510), clBlack) << "band 0 is two rows high here";
    TColor top = canvas.pixel(0, 0);
    EXPECT_EQ(redOf(top), 254); // band 255: 255 * 255 / 256 rounded
    EXPECT_EQ(blueOf(top), 199);
    // The colour never falls going up.
    for (int y = 511; y > 0; --y)
        ASSERT_GE(redOf(canvas.pixel(3, y - 1)), redOf(canvas.pixel(3, y))) << y;
}

TEST(Gradient, ShortRectangleStillCoversItsTopRow) {
    Bitmap canvas(4, 20);
    canvas.fillRect(canvas.rect(), clWhite);
    // Three rows are far fewer than the 256 bands, so bands must share rows; the bottom edge 8 is
    // exclusive, which leaves row 8 white.
    fnFillGradient(canvas, {0, 5, 4, 8}, rgbColor(0, 200, 0), clBlack);
    for (int y = 5; y < 8; ++y)
        EXPECT_NE(canvas.pixel(1, y), clWhite) << y;
    EXPECT_EQ(canvas.pixel(1, 4), clWhite);
    EXPECT_EQ(canvas.pixel(1, 8), clWhite);
}
