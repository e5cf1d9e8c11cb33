/*
 * Checks the drawing surface and its colour conversions by drawing on small in-memory bitmaps and
 * reading the pixels back. Expected results come from hand-counted pixels, from a slower
 * pixel-by-pixel drawing of the same thing, or from a copy taken beforehand. Numbered bitmaps show
 * where a copied pixel came from, while flat colours let a count reveal how much was painted. Much
 * of the checking sits at the edges, where drawing has to be clipped and reads outside give
 * ClrInvalid.
 */
#include "platform/surface.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

using platform::Bitmap;
using platform::ClrInvalid;
using platform::Rect;
using platform::TColor;

namespace {

constexpr TColor Red = platform::clRed;
constexpr TColor Key = platform::clBlue;

// A bitmap whose pixel (x, y) has the colour x + 16 * y, so every pixel can be told apart.
Bitmap numbered(int w, int h) {
    // The values are unique only up to a width of 16: at x = 16 a pixel would repeat the value of
    // (0, y + 1).
    Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bitmap.setPixel(x, y, TColor(x + 16 * y));
    return bitmap;
}

int countOf(const Bitmap& bitmap, TColor color) {
    int n = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            n += bitmap.pixel(x, y) == color;
    return n;
}

} // namespace

TEST(Surface, NewAndResizedBitmaps) {
    Bitmap empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.pixel(0, 0), ClrInvalid);
    empty.fillRect({0, 0, 5, 5}, Red); // nothing to draw on, nothing happens
    empty.copyFrom(0, 0, 5, 5, numbered(5, 5), 0, 0);

    Bitmap bitmap(4, 3);
    EXPECT_EQ(countOf(bitmap, platform::clWhite), 12);
    bitmap.setPixel(1, 1, Red);
    bitmap.setSize(4, 3);
    EXPECT_EQ(bitmap.pixel(1, 1), Red);
    // Growing to 6 columns and shrinking to 2 rows in one call keeps the overlapping pixels, fills
    // the new columns with white and makes row 2 an outside row.
    bitmap.setSize(6, 2);
    EXPECT_EQ(bitmap.pixel(1, 1), Red);
    EXPECT_EQ(bitmap.pixel(5, 1), platform::clWhite);
    EXPECT_EQ(bitmap.pixel(1, 2), ClrInvalid);
    bitmap.setSize(0, 5);
    EXPECT_TRUE(bitmap.isEmpty());
}

TEST(Surface, PixelsOutsideAreInvalidAndIgnored) {
    Bitmap bitmap(3, 2);
    // Covers one step past each of the four edges, then a point far away. Naming std::pair in the
    // first element fixes the list's type; the other braces convert to it.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {-100000, 100000}}) {
        EXPECT_EQ(bitmap.pixel(x, y), ClrInvalid) << x << "," << y;
        bitmap.setPixel(x, y, Red);
    }
    EXPECT_EQ(countOf(bitmap, platform::clWhite), 6);
    bitmap.setPixel(2, 1, platform::rgbColor(1, 2, 3));
    // Red sits in the low byte, so (1, 2, 3) reads as blue 03, green 02, red 01.
    EXPECT_EQ(bitmap.pixel(2, 1), 0x030201u);
}

// A run of pixels sets exactly what setPixel on each of them sets, inside and across the edges.
TEST(Surface, PixelRunsAreClippedAsSinglePixels) {
    struct Case {
        int x, y, dx, dy, count;
    };
    // The third run visits x = -3, -1, 1, 3, 5, 7, so it enters and leaves the 6-pixel row and
    // sets three pixels. The others include a diagonal leaving at the corner, a zero step that
    // stays on one pixel, a zero count and a column wholly outside.
    const Case cases[] = {
        {0, 0, 1, 0, 6},    {1, 3, 0, 2, 4}, {-3, 1, 2, 0, 6}, {5, -4, 0, 1, 9},
        {4, 4, -1, -1, 20}, {2, 2, 0, 0, 3}, {0, 5, 1, 0, 0},  {7, 0, 0, 1, 5},
    };
    for (const Case& c : cases) {
        Bitmap run = numbered(6, 5), single = numbered(6, 5);
        run.setPixelRun(c.x, c.y, c.dx, c.dy, c.count, Red);
        for (int i = 0; i < c.count; ++i)
            single.setPixel(c.x + i * c.dx, c.y + i * c.dy, Red);
        EXPECT_TRUE(run.image() == single.image())
            << c.x << "," << c.y << " by " << c.dx << "," << c.dy << " x " << c.count;
    }
}

TEST(Surface, CopyIsClippedAtBothBitmaps) {
    const Bitmap source = numbered(4, 4);
    struct Case {
        int dstX, dstY, w, h, srcX, srcY;
        int copied; // pixels that change
    };
    // Clipping on either side shrinks the copy on both. At target (-2, -1) two columns and three
    // rows remain, giving 6; from source (2, 3) only two columns of one row exist, giving 2. A
    // negative width copies nothing.
    const Case cases[] = {
        {0, 0, 4, 4, 0, 0, 16}, {2, 2, 4, 4, 0, 0, 4},    {-2, -1, 4, 4, 0, 0, 6},
        {0, 0, 4, 4, 2, 3, 2},  {0, 0, 4, 4, -1, -1, 9},  {5, 0, 4, 4, 0, 0, 0},
        {0, 0, -3, 4, 0, 0, 0}, {0, 0, 99, 99, 0, 0, 16},
    };
    for (const Case& c : cases) {
        Bitmap target(4, 4);
        target.fillRect(target.rect(), Red);
        target.copyFrom(c.dstX, c.dstY, c.w, c.h, source, c.srcX, c.srcY);
        // Counting what is no longer Red works because the source values run from 0 to 51, none of
        // them Red.
        EXPECT_EQ(16 - countOf(target, Red), c.copied)
            << c.dstX << "," << c.dstY << " from " << c.srcX << "," << c.srcY;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (target.pixel(x, y) != Red) {
                    // Clipping must not shift the picture: with target (-2, -1), pixel (0, 0) has
                    // to come from source (2, 1), which is 18.
                    EXPECT_EQ(target.pixel(x, y),
                              source.pixel(x - c.dstX + c.srcX, y - c.dstY + c.srcY));
                }
    }
}

TEST(Surface, CopyWithinOneBitmapOverlapping) {
    Bitmap bitmap = numbered(6, 1);
    const Bitmap before = bitmap;
    // The row 0 1 2 3 4 5 must become 0 0 1 2 3 4. Copying left to right in place would read
    // pixels already overwritten and spread the 0 along the row.
    bitmap.copyFrom(1, 0, 5, 1, bitmap, 0, 0);
    for (int x = 1; x < 6; ++x)
        EXPECT_EQ(bitmap.pixel(x, 0), before.pixel(x - 1, 0));
    EXPECT_EQ(before.pixel(1, 0), 1u); // the copy made before is untouched
}

TEST(Surface, TransparentCopySkipsTheKeyColour) {
    Bitmap source(3, 1);
    source.setPixel(0, 0, Key);
    source.setPixel(1, 0, platform::clBlack);
    source.setPixel(2, 0, Key);
    Bitmap target(4, 1);
    target.fillRect(target.rect(), Red);
    target.copyTransparent(1, 0, 3, 1, source, 0, 0, Key);
    EXPECT_EQ(target.pixel(0, 0), Red);
    EXPECT_EQ(target.pixel(1, 0), Red);
    EXPECT_EQ(target.pixel(2, 0), platform::clBlack);
    EXPECT_EQ(target.pixel(3, 0), Red);
    // White occurs nowhere in the source, so nothing is skipped and the blue pixel is copied like
    // any other. Source columns 1 and 2 land on target columns 0 and 1.
    target.copyTransparent(-1, 0, 3, 1, source, 0, 0, platform::clWhite); // clipped left
    EXPECT_EQ(target.pixel(0, 0), platform::clBlack);
    EXPECT_EQ(target.pixel(1, 0), Key);
}

TEST(Surface, InvertTwiceRestores) {
    Bitmap bitmap = numbered(5, 5);
    const Bitmap before = bitmap;
    // Right and bottom are exclusive, so columns 1 and 2 change and column 3 does not; the bottom
    // of 9 is clipped to the bitmap's 5 rows.
    bitmap.invertRect({1, 1, 3, 9});
    EXPECT_EQ(bitmap.pixel(1, 1), 0xFFFFFFu ^ before.pixel(1, 1));
    EXPECT_EQ(bitmap.pixel(3, 1), before.pixel(3, 1));
    EXPECT_EQ(bitmap.pixel(0, 0), before.pixel(0, 0));
    bitmap.invertRect({1, 1, 3, 9});
    EXPECT_EQ(bitmap.image(), before.image());
}

TEST(Surface, RectanglesLinesAndEllipses) {
    Bitmap bitmap(10, 10);
    bitmap.fillRect({2, 3, 5, 4}, Red);
    EXPECT_EQ(countOf(bitmap, Red), 3);
    bitmap.fillRect({-5, -5, 100, 1}, platform::clBlack);
    EXPECT_EQ(countOf(bitmap, platform::clBlack), 10);

    Bitmap frame(6, 5);
    frame.frameRect({1, 1, 5, 4}, Red);
    // The frame is 4 wide and 3 high with a one-pixel border: two rows of 4 plus 2 side pixels
    // make 10.
    EXPECT_EQ(countOf(frame, Red), 10);
    EXPECT_EQ(frame.pixel(2, 2), platform::clWhite);
    EXPECT_EQ(frame.pixel(4, 3), Red);

    Bitmap lines(10, 10);
    lines.line(0, 0, 5, 0, Red);
    lines.line(0, 2, 4, 6, Red);
    // The horizontal line gives 5 pixels and the diagonal 4, from (0, 2) to (3, 5).
    EXPECT_EQ(countOf(lines, Red), 9); // end points excluded
    EXPECT_EQ(lines.pixel(5, 0), platform::clWhite);
    EXPECT_EQ(lines.pixel(3, 5), Red);

    // A circle in a 20 x 20 area: black outline touching every edge of the rectangle but not
    // beyond it, white inside.
    Bitmap circle(22, 22);
    circle.fillRect(circle.rect(), Red);
    circle.ellipse({1, 1, 21, 21}, platform::clBlack, platform::clWhite);
    // The starting values lie beyond the bitmap, so the first black pixel replaces them all; with
    // no black pixel the comparison below fails.
    int left = 99, right = -1, top = 99, bottom = -1;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            if (circle.pixel(x, y) == platform::clBlack) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // The extremes found are inclusive, while a Rect's right and bottom are not, hence the + 1.
    EXPECT_EQ((Rect{left, top, right + 1, bottom + 1}), (Rect{1, 1, 21, 21}));
    EXPECT_EQ(circle.pixel(11, 11), platform::clWhite);
    EXPECT_EQ(circle.pixel(1, 1), Red);
}

TEST(Surface, LoadFromFile) {
    platform_test::TempFolder folder;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("p.bmp")), "BMP"));
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.loadFromFile(folder.file("p.bmp")));
    EXPECT_EQ(bitmap.width(), 3);
    EXPECT_EQ(bitmap.pixel(2, 1), platform::rgbColor(10, 20, 30));

    FILE* damaged = fopen(folder.file("bad.bmp").c_str(), "wb");
    // The text begins with the BMP signature but has no valid header after it, so the loader must
    // reject more than a wrong signature.
    fputs("BM this is not a picture", damaged);
    // Closing flushes the buffered text, so the load below reads it from disk.
    fclose(damaged);
    EXPECT_FALSE(bitmap.loadFromFile(folder.file("bad.bmp")));
    EXPECT_FALSE(bitmap.loadFromFile(folder.file("missing.bmp")));
    EXPECT_EQ(bitmap.width(), 3); // unchanged after a failed load
}

TEST(Colors, ConversionsAndSystemColoursWithoutApplication) {
    EXPECT_EQ(platform::rgbColor(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(platform::toQRgb(0x563412u), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(platform::fromQRgb(qRgb(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(platform::fromQColor(platform::toQColor(platform::clBlue)), platform::clBlue);
    EXPECT_EQ(platform::colorToRGB(0x02123456u), 0x123456u); // palette-relative: the RGB part
    EXPECT_EQ(platform::colorToRGB(platform::clBtnFace), 0xC0C0C0u);
    EXPECT_EQ(platform::colorToRGB(platform::clWindow), 0xFFFFFFu);
    EXPECT_EQ(platform::colorToRGB(platform::clWindowText), 0u);
    // A system colour index that is not known resolves to black.
    EXPECT_EQ(platform::colorToRGB(platform::SystemColorFlag | 999), 0u);
    Bitmap bitmap(1, 1);
    bitmap.setPixel(0, 0, platform::clBtnFace);
    // The pixel holds the resolved RGB value, not the system colour code passed in.
    EXPECT_EQ(bitmap.pixel(0, 0), 0xC0C0C0u);
}
