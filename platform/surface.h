#pragma once
// Off-screen surfaces: a bitmap of RGB pixels with the drawing operations the table uses, each
// clipped as on the old desktop API (reads outside give ClrInvalid, writes outside do nothing).

#include "platform/colors.h"

#include <QImage>

#include <string>

namespace platform {

// A rectangle with exclusive right and bottom edges.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

class Bitmap {
public:
    // An empty bitmap (0 x 0): every read gives ClrInvalid, every drawing does nothing.
    Bitmap() = default;
    // A new bitmap is white.
    Bitmap(int width, int height);
    explicit Bitmap(const QImage& image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isEmpty() const { return image_.isNull(); }
    Rect rect() const { return {0, 0, width(), height()}; }

    // Changes the size; the picture that still fits is kept, new area is white. The same size
    // changes nothing. A size of 0 or less in either direction makes the bitmap empty.
    void setSize(int width, int height);
    void setWidth(int width) { setSize(width, height()); }
    void setHeight(int height) { setSize(width(), height); }

    const QImage& image() const { return image_; }
    // Takes the picture (converted to RGB pixels) and its size.
    void assign(const QImage& image);

    // Loads a picture file as the format its name says (".bmp" BMP, ".jpg" or ".jpeg" JPEG);
    // false, with the bitmap unchanged, when the file is missing, damaged, of another kind or
    // beyond the picture limits (see picture_reader.h).
    bool loadFromFile(const std::string& path);

    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor color);
    // Sets count pixels, from (x, y) on, each (dx, dy) on from the one before: as setPixel on
    // each of them, in one pass.
    void setPixelRun(int x, int y, int dx, int dy, int count, TColor color);

    // Copies the w x h area at (srcX, srcY) of source to (dstX, dstY), clipped to both bitmaps
    // (source copy). Source may be this bitmap; overlapping areas copy as if through a buffer.
    void copyFrom(int dstX, int dstY, int w, int h, const Bitmap& source, int srcX, int srcY);
    // The same, leaving the destination as it is wherever the source pixel is keyColor.
    void copyTransparent(int dstX, int dstY, int w, int h, const Bitmap& source, int srcX, int srcY,
                         TColor keyColor);
    // Copies the whole source to (x, y).
    void draw(int x, int y, const Bitmap& source) {
        copyFrom(x, y, source.width(), source.height(), source, 0, 0);
    }

    // Inverts every colour bit of the pixels in rect (twice restores them).
    void invertRect(const Rect& rect);
    // Fills rect exactly, right and bottom edges excluded.
    void fillRect(const Rect& rect, TColor color);
    // A one-pixel border just inside rect.
    void frameRect(const Rect& rect, TColor color);
    // The ellipse that fits in rect (edges excluded), outlined in pen and filled with brush,
    // without smoothing so that its outline pixels are exactly pen.
    void ellipse(const Rect& rect, TColor pen, TColor brush);
    // A one-pixel line from (x1, y1) up to but not including (x2, y2).
    void line(int x1, int y1, int x2, int y2, TColor color);

private:
    QImage image_;
};

} // namespace platform
