/*
 * Turns a dealt table into a small picture by comparing it with its bare background.
 * drawGamePreview has the demo table set up first, then hands the shared TableBuffer and
 * BackgroundCache images to previewFromTable. There the differing pixels give a rectangle, which
 * is grown to the preview's proportions, scaled, and given a top-left pixel of unique colour.
 */
#include "tools/game_previews/preview_picture.h"

#include "tools/table_snapshot/demo_table.h"
#include "view/shared_bitmaps.h"

#include "platform/display.h"

#include <QPainter>

#include <algorithm>
#include <set>

namespace tools {

namespace {

// The deal every preview shows, at the big card size on a screen whose proportions let every
// game's piles fill the picture.
const char* const kPreviewDeal = "1234567890123";
constexpr int kScreenWidth = 760;
constexpr int kScreenHeight = 540;

// The smallest rectangle holding every pixel where the two pictures differ.
QRect drawnArea(const QImage& table, const QImage& background, int width, int height) {
    // These start values lie outside the picture on the far side, so the first differing pixel
    // sets all four; right stays -1 when nothing differs.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        // Reading the rows as QRgb relies on both images holding 32 bits per pixel.
        const auto* drawn = reinterpret_cast<const QRgb*>(table.constScanLine(y));
        const auto* bare = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (drawn[x] == bare[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Without a differing pixel the whole table is shown.
    if (right < 0)
        return {0, 0, width, height};
    // Both corner points belong to a QRect, so the width is right - left + 1.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Grows the rectangle around its centre to the preview's proportions, kept inside the table.
QRect withPreviewProportions(QRect area, int width, int height) {
    const int margin = 12;
    area.adjust(-margin, -margin, margin, margin);
    // Cross-multiplying compares the proportions without rounding. An area of 400 x 300 gives
    // 74000 < 90000, so it is too narrow: wanted is 486, the left edge moves out by 43, and
    // setWidth adds the other 43 on the right.
    if (area.width() * kPreviewHeight < area.height() * kPreviewWidth) {
        const int wanted = area.height() * kPreviewWidth / kPreviewHeight;
        area.adjust(-(wanted - area.width()) / 2, 0, 0, 0);
        area.setWidth(wanted);
    } else {
        const int wanted = area.width() * kPreviewHeight / kPreviewWidth;
        area.adjust(0, -(wanted - area.height()) / 2, 0, 0);
        area.setHeight(wanted);
    }
    // The size is cut before the move, because clamp needs an upper bound that is not below 0.
    area.setWidth(std::min(area.width(), width));
    area.setHeight(std::min(area.height(), height));
    area.moveLeft(std::clamp(area.left(), 0, width - area.width()));
    area.moveTop(std::clamp(area.top(), 0, height - area.height()));
    return area;
}

} // namespace

QImage previewFromTable(const QImage& table, const QImage& background, int width, int height) {
    // Keeps the row reads in drawnArea inside both images.
    width = std::min({width, table.width(), background.width()});
    height = std::min({height, table.height(), background.height()});
    const QRect area =
        withPreviewProportions(drawnArea(table, background, width, height), width, height);
    QImage preview(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    {
        // The block ends the painter before the pixels are read and changed below.
        QPainter painter(&preview);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(preview.rect(), table.convertToFormat(QImage::Format_RGB32), area);
    }
    std::set<QRgb> used;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            if (x != 0 || y != 0)
                used.insert(preview.pixel(x, y) | 0xff000000u);
    QRgb key = preview.pixel(0, 0) | 0xff000000u;
    // Only blue changes, wrapping from 255 to 0, until no other pixel has the colour.
    while (used.count(key) != 0)
        key = qRgb(qRed(key), qGreen(key), (qBlue(key) + 1) & 0xff);
    preview.setPixel(0, 0, key);
    return preview;
}

bool drawGamePreview(const std::string& gameData, int game, const std::string& programFolder,
                     const std::string& cardLibrary, const std::string& workFolder, QImage& preview,
                     std::string& error) {
    demo::DemoOptions options;
    options.programFolder = programFolder;
    options.workFolder = workFolder;
    options.resourceLibrary = cardLibrary;
    options.gameData = gameData;
    options.game = game;
    options.dealNumber = kPreviewDeal;
    options.background = "0";
    options.screenWidth = kScreenWidth;
    options.screenHeight = kScreenHeight;
    // On failure preview is left as it was.
    if (!demo::setUpDemoTable(options, error))
        return false;
    const platform::ScreenSize screen = platform::screenSize();
    preview =
        previewFromTable(TableBuffer.image(), BackgroundCache.image(), screen.width, screen.height);
    return true;
}

} // namespace tools
