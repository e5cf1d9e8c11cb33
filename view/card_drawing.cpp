/*
 * Copies cards, backs and pile markers onto a canvas, picking markers by the numbers in GameRules,
 * and inverts selected cards. When drawing goes to the table buffer, the scroll position is added
 * to y. Faces and backs pass through drawPicture, which first writes the surroundings into the
 * corners of the picture and then copies it, so the order of drawing decides what shows at a
 * card's corners. The corner functions share copyCorners, and BackgroundCache must hold the
 * painted background by then.
 */
#include "view/card_drawing.h"

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "view/card_images.h"
#include "view/card_metrics.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

namespace {

using platform::Bitmap;
using platform::Rect;
using platform::TColor;

constexpr int kSmallCardWidth = 25;
constexpr TColor kSilver = platform::rgbColor(192, 192, 192);

enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// The pixels of one corner of r: the corner itself, then its neighbours along the two edges.
int cornerPixels(const Rect& r, Corner corner, bool three, int xs[3], int ys[3]) {
    const bool right = corner == TopRight || corner == BottomRight;
    const bool bottom = corner == BottomLeft || corner == BottomRight;
    // right and bottom lie just outside the rectangle, hence the - 1. For {10, 20, 35, 60} the
    // bottom right corner gives (34, 59), then (33, 59) and (34, 58).
    const int x = right ? r.right - 1 : r.left;
    const int y = bottom ? r.bottom - 1 : r.top;
    const int dx = right ? -1 : 1;
    const int dy = bottom ? -1 : 1;
    xs[0] = x;
    ys[0] = y;
    if (!three)
        return 1;
    xs[1] = x + dx;
    ys[1] = y;
    xs[2] = x;
    ys[2] = y + dy;
    return 3;
}

Rect shifted(Rect r, int dy) {
    return {r.left, r.top + dy, r.right, r.bottom + dy};
}

// The scroll rule of the corner family: the table buffer's side is shifted by the scroll
// position (the target first).
void applyScroll(const Bitmap& source, Rect& sourceRect, const Bitmap& target, Rect& targetRect) {
    // At most one side moves. With scroll 40, copying from the background cache to the table
    // buffer at y = 100 reads from row 100 and writes from row 140.
    const int scroll = fnTableScrollPosition();
    if (isTableBuffer(target))
        targetRect = shifted(targetRect, scroll);
    else if (isTableBuffer(source))
        sourceRect = shifted(sourceRect, scroll);
}

void copyCorners(const Bitmap& source, Rect sourceRect, Bitmap& target, Rect targetRect,
                 int smallWidth, std::initializer_list<Corner> corners, bool silverBottomRight) {
    applyScroll(source, sourceRect, target, targetRect);
    const bool three = targetRect.width() != smallWidth;
    for (Corner corner : corners) {
        int sx[3], sy[3], tx[3], ty[3];
        int n = cornerPixels(sourceRect, corner, three, sx, sy);
        cornerPixels(targetRect, corner, three, tx, ty);
        for (int i = 0; i < n; ++i) {
            TColor colour =
                silverBottomRight && corner == BottomRight ? kSilver : source.pixel(sx[i], sy[i]);
            // A source pixel that reads as ClrInvalid leaves the target's own pixel in place.
            if (colour != platform::ClrInvalid)
                target.setPixel(tx[i], ty[i], colour);
        }
    }
    fnShowOnWindow(target, targetRect);
}

int sizeScroll(const Bitmap& canvas) {
    return isTableBuffer(canvas) ? fnTableScrollPosition() : 0;
}

// Copies the top rows of a card picture to (x, y), its corners first taking what lies beneath:
// the top ones from the canvas, the bottom ones from the background.
void drawPicture(Bitmap& picture, int x, int y, int height, Bitmap& canvas, bool stackMode) {
    // dest stays unscrolled, since the corner functions add the scroll position themselves; the
    // copy below has to add dy on its own. The corners are written into the picture, which is
    // shared between draws, so they have to be renewed before each copy, and the top ones read
    // while the canvas still shows what lies beneath.
    Rect dest{x, y, x + CardWidth, y + height};
    fnCopyTopCornerPixels(canvas, dest, picture, CardRect, kSmallCardWidth);
    if (stackMode)
        fnCopyBottomCornersSilver(BackgroundCache, dest, picture, CardRect, kSmallCardWidth);
    else
        fnCopyBottomCornerPixels(BackgroundCache, dest, picture, CardRect, kSmallCardWidth);
    const int dy = sizeScroll(canvas);
    canvas.copyFrom(x, y + dy, CardWidth, height, picture, 0, 0);
    fnShowOnWindow(canvas, shifted(dest, dy));
}

} // namespace

void fnCopyCornerPixels(const Bitmap& source, Rect sourceRect, Bitmap& target, Rect targetRect,
                        int smallWidth) {
    copyCorners(source, sourceRect, target, targetRect, smallWidth,
                {TopLeft, TopRight, BottomLeft, BottomRight}, false);
}

void fnCopyTopCornerPixels(const Bitmap& source, Rect sourceRect, Bitmap& target, Rect targetRect,
                           int smallWidth) {
    copyCorners(source, sourceRect, target, targetRect, smallWidth, {TopLeft, TopRight}, false);
}

void fnCopyBottomCornerPixels(const Bitmap& source, Rect sourceRect, Bitmap& target,
                              Rect targetRect, int smallWidth) {
    copyCorners(source, sourceRect, target, targetRect, smallWidth, {BottomLeft, BottomRight},
                false);
}

void fnCopyBottomCornersSilver(const Bitmap& source, Rect sourceRect, Bitmap& target,
                               Rect targetRect, int smallWidth) {
    copyCorners(source, sourceRect, target, targetRect, smallWidth, {BottomLeft, BottomRight},
                true);
}

void fnCopyBottomRightCorner(const Bitmap& source, Rect sourceRect, Bitmap& target, Rect targetRect,
                             int smallWidth) {
    copyCorners(source, sourceRect, target, targetRect, smallWidth, {BottomRight}, false);
}

void fnDrawCard(int card, int x, int y, Bitmap& canvas, bool stackMode) {
    if (card < 1)
        return;
    drawPicture(CardBitmaps[static_cast<size_t>(fnCardImageIndex(static_cast<std::int16_t>(card)))],
                x, y, CardHeight, canvas, stackMode);
}

void fnDrawCardBack(int x, int y, int height, Bitmap& canvas, bool stackMode) {
    if (isAbsent(x) || isAbsent(y))
        return;
    drawPicture(CardBackBitmap, x, y, height, canvas, stackMode);
}

void fnDrawBitmapAt(const Bitmap& bitmap, int x, int y, Bitmap& canvas) {
    if (isAbsent(x) || isAbsent(y))
        return;
    const int dy = sizeScroll(canvas);
    canvas.copyFrom(x, y + dy, CardWidth, CardHeight, bitmap, 0, 0);
    fnShowOnWindow(canvas, {x, y + dy, x + CardWidth, y + dy + CardHeight});
}

bool fnDrawBaseMarker(int baseCode, int x, int y, Bitmap& canvas) {
    // The result tells the caller whether the code is dealt with. Code 94 counts as handled though
    // nothing is drawn, so no fallback marker appears either.
    int marker = -1;
    switch (baseCode) {
    case 1:
    case 58:
    case 81:
    case 85:
        marker = pm010;
        break;
    case 2:
    case 90:
        marker = pm012;
        break;
    case 11:
        marker = pm006;
        break;
    case 12:
        marker = pm003;
        break;
    case 13:
    case 64:
    case 84:
        marker = pm011;
        break;
    case 94:
        return true;
    default:
        if (baseCode >= 3 && baseCode <= 10)
            marker = pm013 + (baseCode - 3);
        break;
    }
    if (marker < 0)
        return false;
    fnDrawBitmapAt(PileMarkerBitmaps[static_cast<size_t>(marker)], x, y, canvas);
    return true;
}

void fnDrawPileMarker(int kind, int x, int y, int pileIndex, Bitmap& canvas) {
    const auto& R = GameRules;
    const int passes = MainGame ? MainGame->StockPasses : 0;
    // R[13] is the limit on passes and -1 means no limit: with a limit of 3, two passes made leave
    // this true and three make it false.
    const bool turnsLeft = R[13] > passes || R[13] == -1;
    auto marker = [&](int index) {
        fnDrawBitmapAt(PileMarkerBitmaps[static_cast<size_t>(index)], x, y, canvas);
    };
    switch (kind) {
    case mkStock:
        // The first match wins. With R[13] = -1 and R[14] = 0, an empty SpecialPiles[0] beside a
        // SpecialPiles[1] of size 3 or less gives pm008; a larger SpecialPiles[1] falls through to
        // pm022.
        if (R[44] == 8) {
            Bitmap picture;
            fnLoadResourceBitmap(picture, "W" + cardSizeLetter() + "021");
            fnDrawBitmapAt(picture, x, y, canvas);
        } else if (R[14] > 0 && turnsLeft) {
            marker(pm022);
        } else if (SpecialPiles.size() > 1 && SpecialPiles[0].empty() &&
                   SpecialPiles[1].size() <= 3) {
            marker(pm008);
        } else if (R[13] > passes || R[13] < 0) {
            marker(pm022);
        } else {
            marker(pm008);
        }
        break;
    case mkWaste:
        // When neither of the first two tests fits, an R[7] other than 0 or an R[14] of 0 or less
        // leaves the switch with no marker drawn.
        if (R[7] == 1)
            marker(pmWaste);
        else if (R[13] == 0)
            marker(pm008);
        else if (R[14] <= 0 || R[7] != 0)
            break;
        else if (turnsLeft)
            marker(pm022);
        else
            marker(pm008);
        break;
    case mkFoundation:
        // Pile i has two entries, R[77 + i] and R[45 + i], for i from 0 to 15. A 10 in the first
        // overrides the second with base code 12. An index outside the range or a code without a
        // marker gets pmFoundation004.
        if (pileIndex >= 0 && pileIndex < 16 && R[77 + pileIndex] == 10)
            fnDrawBaseMarker(12, x, y, canvas);
        else if (pileIndex < 0 || pileIndex >= 16 ||
                 !fnDrawBaseMarker(R[45 + pileIndex], x, y, canvas))
            marker(pmFoundation004);
        break;
    case mkReserve:
        marker(R[249] == 9 ? pm009 : R[249] == 8 ? pm011 : pm001);
        break;
    case mkTableau:
        if (pileIndex >= 0 && pileIndex < 28 && fnDrawBaseMarker(R[109 + pileIndex], x, y, canvas))
            break;
        // The fallback looks at R[109], the first pile's code, for whichever pile is drawn.
        marker(R[109] == 0 ? pmTableau : pmTableau004);
        break;
    case mkSecondWaste:
        marker(pmWaste);
        break;
    default:
        break;
    }
}

void fnRestoreCorners(Bitmap& canvas, int left, int top, int right, int bottom) {
    fnCopyCornerPixels(BackgroundCache, {left, top, right, bottom}, canvas,
                       {left, top, right, bottom}, kSmallCardWidth);
}

void fnInvertCardRect(Bitmap& canvas, bool onWindow, int left, int top, int right, int bottom) {
    const Rect rect{left, top, right, bottom};
    if (onWindow) {
        canvas.invertRect(rect);
        fnShowOnWindow(canvas, rect);
    } else {
        // Off the window the table buffer is inverted, whatever canvas was passed.
        TableBuffer.invertRect(shifted(rect, fnTableScrollPosition()));
    }
    // Inverting flipped the corner pixels too, so both surfaces get theirs back from the
    // background.
    for (Bitmap* target : {&TableBuffer, &canvas}) {
        fnCopyTopCornerPixels(BackgroundCache, rect, *target, rect, kSmallCardWidth);
        fnCopyBottomCornerPixels(BackgroundCache, rect, *target, rect, kSmallCardWidth);
    }
}

void fnDrawEmptyPileMarkers(Bitmap& canvas) {
    // Markers are drawn for piles that hold cards as well, so cards have to be drawn after this.
    // An x of -10000 or less marks a pile without a place.
    for (int i = 0; i < tableauCount(); ++i)
        if (tableauXAt(i) > -10000)
            fnDrawPileMarker(mkTableau, tableauXAt(i), fnGetTableauY(i), i, canvas);
    if (!MainGame)
        return;
    for (int j = 0; j < reserveCount(); ++j)
        if (MainGame->GetReserveX(j) > -10000)
            fnDrawPileMarker(mkReserve, MainGame->GetReserveX(j), MainGame->GetReserveY(j), j,
                             canvas);
}

void fnInvertSelectedCards(Bitmap& canvas, bool onWindow) {
    const int kind = GameRules[44];
    if (kind != 3 && kind != 4 && kind != 33 && GameRules[37] == 0)
        return;
    if (FoundationPiles.empty())
        return;
    // Each selected card is drawn afresh before it is inverted, so a card that was inverted
    // already is never turned back.
    const std::string selection = FoundationPiles[0];
    auto forEachSelected = [&selection](auto&& visit) {
        // FoundationPiles[0] holds the selection here, three characters a card, counted from 1: a
        // length of 6 gives positions 1 and 4.
        for (int pos = 1; pos <= static_cast<int>(selection.size()) - 1; pos += 3) {
            int card = groupAt(selection, pos);
            int left = 0, top = 0, right = 0, bottom = 0;
            if (card > 0 && fnGetCardRect(card, left, top, right, bottom))
                visit(card, left, top, right, bottom);
        }
    };
    // All the cards are drawn before the first is inverted; a card drawn later would otherwise
    // take its top corners from an inverted one beneath it, or cover its inversion.
    forEachSelected([&canvas](int card, int left, int top, int, int) {
        fnDrawCard(card, left, top, canvas, false);
    });
    fnUpdateMainWindow();
    forEachSelected([&canvas, onWindow](int, int left, int top, int right, int bottom) {
        fnInvertCardRect(canvas, onWindow, left, top, right, bottom);
    });
}
