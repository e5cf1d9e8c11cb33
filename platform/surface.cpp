/*
 * Implements an off-screen picture as a QImage that is either null or in Format_RGB32, which lets
 * the drawing code treat each scan line as an array of QRgb. Sizes and pictures enter through
 * setSize and assign, which keep that format. Copies are clipped by clipCopy against both bitmaps,
 * rectangle fills and inversions by clipRect, and single pixels by their own bounds test. An empty
 * bitmap has width and height 0, so the same clipping turns drawing on it into nothing.
 */
#include "platform/surface.h"

#include "platform/files.h"
#include "platform/picture_reader.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// The destination area of a copy after clipping to both bitmaps; the source follows by offset.
struct CopyArea {
    int dstX, dstY, srcX, srcY, w, h;
    bool isEmpty() const { return w <= 0 || h <= 0; }
};

// Each limit of the source is moved into destination coordinates by adding dstX - srcX, so one
// maximum and one minimum per axis clip against both bitmaps. Copying w = 20 from srcX = 0 of a
// source 10 wide to dstX = -5 gives left = 0 and right = min(15, dst width, 5) = 5, so 5 pixels go
// to column 0, starting at source column 5. The source position means something only when the area
// is not empty.
CopyArea clipCopy(int dstX, int dstY, int w, int h, const QImage& dst, int srcX, int srcY,
                  const QImage& src) {
    // Start and end of the area in destination coordinates, in 64 bits against overflow.
    long long left = dstX, top = dstY, right = (long long)dstX + w, bottom = (long long)dstY + h;
    left = std::max({left, 0LL, (long long)dstX - srcX});
    top = std::max({top, 0LL, (long long)dstY - srcY});
    right = std::min({right, (long long)dst.width(), (long long)dstX - srcX + src.width()});
    bottom = std::min({bottom, (long long)dst.height(), (long long)dstY - srcY + src.height()});
    CopyArea area{int(left),
                  int(top),
                  0,
                  0,
                  int(std::max(0LL, right - left)),
                  int(std::max(0LL, bottom - top))};
    area.srcX = int(left - dstX + srcX);
    area.srcY = int(top - dstY + srcY);
    return area;
}

// The result may have right below left when rect lies wholly outside the image, so callers test
// isEmpty or loop with a less-than condition.
Rect clipRect(const Rect& rect, const QImage& image) {
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, image.width()),
            std::min(rect.bottom, image.height())};
}

// The scanLine call detaches the image from any QImage that shares its pixels, so writing through
// this pointer leaves the others unchanged. The const overload below never detaches.
QRgb* row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}
const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

} // namespace

Bitmap::Bitmap(int width, int height) {
    setSize(width, height);
}

Bitmap::Bitmap(const QImage& image) {
    assign(image);
}

void Bitmap::setSize(int width, int height) {
    if (width == this->width() && height == this->height())
        return;
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    if (resized.isNull()) {
        // Too large to allocate: an empty bitmap draws nothing rather than crashing.
        image_ = QImage();
        return;
    }
    resized.fill(qRgb(255, 255, 255));
    // The old picture goes into the new one before the new one is taken, so that no second
    // copy of either is made on the way.
    const int keptWidth = std::min(width, this->width());
    const int keptHeight = std::min(height, this->height());
    // Without as_const the overload that detaches would be chosen, and a shared old picture would
    // be duplicated just to be read.
    for (int y = 0; y < keptHeight; ++y)
        std::copy_n(row(std::as_const(image_), y), keptWidth, row(resized, y));
    image_ = std::move(resized);
}

void Bitmap::assign(const QImage& image) {
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

bool Bitmap::loadFromFile(const std::string& path) {
    const std::optional<PictureFormat> format = pictureFormatOfName(path);
    std::string bytes;
    // The format is settled from the name before the file is read, and assign comes only after
    // decoding has worked, so every failure leaves the old picture in place.
    if (!format || !readFile(path, bytes, kMaxPictureFileBytes))
        return false;
    const QImage loaded = readPicture(bytes, *format);
    if (loaded.isNull())
        return false;
    assign(loaded);
    return true;
}

TColor Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return ClrInvalid;
    return fromQRgb(row(image_, y)[x]);
}

void Bitmap::setPixel(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    row(image_, y)[x] = toQRgb(color);
}

void Bitmap::setPixelRun(int x, int y, int dx, int dy, int count, TColor color) {
    if (image_.isNull() || count <= 0)
        return;
    const QRgb value = toQRgb(color);
    // Taking bits() once detaches the image before the loop, which spares the check that setPixel
    // makes through scanLine for each pixel.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int w = width(), h = height();
    // Points outside are skipped rather than ending the run, because it may start outside and come
    // in: x = -2, dx = 1, count = 5 sets columns 0, 1 and 2.
    for (int i = 0; i < count; ++i, x += dx, y += dy) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = value;
    }
}

void Bitmap::copyFrom(int dstX, int dstY, int w, int h, const Bitmap& source, int srcX, int srcY) {
    const CopyArea area = clipCopy(dstX, dstY, w, h, image_, srcX, srcY, source.image_);
    if (area.isEmpty())
        return;
    if (&source == this) {
        // Within one bitmap the area goes through a copy of itself, so overlapping copies stay
        // correct without duplicating the whole picture.
        const QImage part = image_.copy(area.srcX, area.srcY, area.w, area.h);
        for (int y = 0; y < area.h; ++y)
            std::copy_n(row(part, y), area.w, row(image_, area.dstY + y) + area.dstX);
        return;
    }
    for (int y = 0; y < area.h; ++y)
        std::copy_n(row(source.image_, area.srcY + y) + area.srcX, area.w,
                    row(image_, area.dstY + y) + area.dstX);
}

void Bitmap::copyTransparent(int dstX, int dstY, int w, int h, const Bitmap& source, int srcX,
                             int srcY, TColor keyColor) {
    // This QImage shares the pixels without copying them. When source is this bitmap, the first
    // writable row below detaches image_, and src goes on reading the picture as it was, so
    // overlapping areas stay correct.
    const QImage src = source.image_;
    const CopyArea area = clipCopy(dstX, dstY, w, h, image_, srcX, srcY, src);
    if (area.isEmpty())
        return;
    const QRgb key = toQRgb(keyColor);
    for (int y = 0; y < area.h; ++y) {
        const QRgb* from = row(src, area.srcY + y) + area.srcX;
        QRgb* to = row(image_, area.dstY + y) + area.dstX;
        for (int x = 0; x < area.w; ++x)
            if (from[x] != key)
                to[x] = from[x];
    }
}

void Bitmap::invertRect(const Rect& rect) {
    const Rect area = clipRect(rect, image_);
    for (int y = area.top; y < area.bottom; ++y) {
        QRgb* line = row(image_, y);
        // The mask leaves the top byte alone, which Format_RGB32 keeps at 0xFF.
        for (int x = area.left; x < area.right; ++x)
            line[x] ^= 0x00FFFFFFu;
    }
}

void Bitmap::fillRect(const Rect& rect, TColor color) {
    const Rect area = clipRect(rect, image_);
    // Needed before std::fill, which must not get a start behind its end.
    if (area.isEmpty())
        return;
    const QRgb value = toQRgb(color);
    for (int y = area.top; y < area.bottom; ++y)
        std::fill(row(image_, y) + area.left, row(image_, y) + area.right, value);
}

void Bitmap::frameRect(const Rect& rect, TColor color) {
    if (rect.isEmpty())
        return;
    // The four strips overlap at the corners, which is harmless as they share one colour. Each is
    // clipped separately, so an edge outside the bitmap is dropped and not moved to the border.
    fillRect({rect.left, rect.top, rect.right, rect.top + 1}, color);
    fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    fillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    fillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void Bitmap::ellipse(const Rect& rect, TColor pen, TColor brush) {
    if (rect.isEmpty() || image_.isNull())
        return;
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 makes a cosmetic pen, one pixel wide under any transform.
    painter.setPen(QPen(toQColor(pen), 0));
    painter.setBrush(toQColor(brush));
    // An aliased outline covers its rectangle's width + 1 pixels, so the rectangle is one
    // smaller to keep the right and bottom edges out.
    painter.drawEllipse(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1));
}

// Bresenham's algorithm in integers: error tells which axis is due for a step, and both may step
// in one round. From (0, 0) to (3, 1), error starts at 2 and the pixels set are (0, 0), (1, 0) and
// (2, 1); the loop then stands on the end point and stops without drawing it. Equal end points
// draw nothing. Clipping is left to setPixel, so parts outside are still walked through.
void Bitmap::line(int x1, int y1, int x2, int y2, TColor color) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    while (x1 != x2 || y1 != y2) {
        setPixel(x1, y1, color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

} // namespace platform
