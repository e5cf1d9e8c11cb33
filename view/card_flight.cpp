/*
 * Moves a picture of one card or a run over the window while the table buffer supplies whatever
 * the picture uncovers. The caller sets the drag height, then the drag rectangle, then builds the
 * image, because each step reads the one before. Every later move repairs the old place from the
 * buffer, draws the image at the new one and records it in DragRect and LastDragPos, which the
 * next move starts from. Animated flights run through the same move function as pointer drags.
 * Window and buffer coordinates differ by the vertical scroll position, which is added whenever
 * the buffer is read or written here.
 */
#include "view/card_flight.h"

#include "engine/cards.h"
#include "engine/game_life.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/utilities.h"
#include "view/card_drawing.h"
#include "view/card_metrics.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/ini_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

platform::Rect DragSourceRect;
platform::Rect DragRect;
int DragHeight = 0;
DragPoint GrabOffset;
DragPoint LastDragPos;
DragPoint PeekPos;

namespace {

using platform::Bitmap;
using platform::Rect;

// At this card width the corner helpers copy one pixel per corner instead of three.
constexpr int kSmallCardWidth = 25;
constexpr int kDefaultMoveSpeed = 10;

// Any value other than "N" counts as on, an empty one included.
bool shadowsOn() {
    return fnGetSetting(Setting::Cards_Shadowed) != "N";
}

// Milliseconds per flight step; a value that is not a number counts as the default.
int moveSpeed() {
    return platform::strToIntDef(fnGetSetting(Setting::Speed_Move_Card), kDefaultMoveSpeed);
}

// Copies rect (window coordinates) from the table buffer to the window.
void restoreFromTable(const Rect& rect) {
    // A strip can be empty when the move uncovered nothing on that side.
    if (rect.isEmpty())
        return;
    Bitmap& window = fnWindowCanvas();
    window.copyFrom(rect.left, rect.top, rect.width(), rect.height(), TableBuffer, rect.left,
                    rect.top + fnTableScrollPosition());
    fnShowOnWindow(window, rect);
}

// One pixel wider and one higher than the rectangle as given.
Rect widened(const Rect& r) {
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

// Together with the right strip this must cover both kinds of shadow, or remains stay on the
// window. For an offset of 9 and a 71 by 96 card at (100, 100) the strips are (108, 196)-(180,
// 205) and (171, 107)-(180, 205); the checkerboard of a run, 7 pixels wide, also fits inside them.
Rect shadowBottomStrip(const Rect& d, int s) {
    return {d.left + s - 1, d.bottom, d.right + s, d.bottom + s};
}

Rect shadowRightStrip(const Rect& d, int s) {
    return {d.right, d.top + s - 2, d.right + s, d.bottom + s};
}

void copyImageTo(Bitmap& canvas, int x, int y, int height) {
    canvas.copyFrom(x, y, DragSourceRect.width(), height, DragBitmap, DragSourceRect.left,
                    DragSourceRect.top);
}

} // namespace

// The formula reduces to distance / (0.0128 * distance + 4), rounded, so long flights take larger
// steps but stay below about 78 pixels. A distance of 500 gives 48, or 14 when fast; distances
// below 3 give 0.
int flightStep(int distance, bool fast) {
    const double dist = std::abs(distance);
    int step = static_cast<int>(std::trunc(dist / (dist / 50 * 100 / 6.25 * 4 / 100 + 4) + 0.5));
    if (fast)
        step = static_cast<int>(std::trunc(step * 0.3));
    step = std::min(step, std::abs(distance));
    return distance < 0 ? -step : step;
}

// DragHeight must be set before this call, since the source rectangle takes its height from it and
// not from the rectangle passed in.
void fnSetDragRect(int left, int top, int right, int bottom) {
    DragRect = {left, top, right, bottom};
    DragSourceRect = {0, 0, CardWidth, DragHeight};
}

void fnBuildDragImage() {
    const int dragCard = MainGame ? MainGame->DragCard : 0;
    // The height of DragRect decides between a single card and a run, so the rectangle has to be
    // set first.
    if (DragRect.height() == CardHeight) {
        const int index = fnCardImageIndex(static_cast<CardCode>(dragCard));
        if (index >= 0)
            DragBitmap.copyFrom(0, 0, CardWidth, CardHeight,
                                CardBitmaps[static_cast<size_t>(index)], 0, 0);
        return;
    }
    StringList run;
    fnCopyRunFromCard(run, dragCard);
    // Cards are laid from the grabbed one downwards, each covering the lower part of the one
    // before and leaving one face-up step of it visible. A code without a picture is skipped and
    // takes up no step.
    int y = 0;
    for (const std::string& code : run) {
        const int index = fnCardImageIndex(static_cast<CardCode>(groupAt(code, 1)));
        if (index < 0)
            continue;
        // The top corners show the card above which this one lies.
        Bitmap& picture = CardBitmaps[static_cast<size_t>(index)];
        const Rect place{DragSourceRect.left, y, DragSourceRect.right, y + CardHeight};
        fnCopyTopCornerPixels(DragBitmap, place, picture, CardRect, kSmallCardWidth);
        DragBitmap.copyFrom(DragSourceRect.left, y, DragSourceRect.width(), CardHeight, picture, 0,
                            0);
        y += MainGame ? MainGame->VertStepFaceUp : 0;
    }
}

bool fnMoveDragImage(int x, int y, bool drop, bool maskCorners) {
    // The comparison is with the last point drawn, not with DragRect, so resetting LastDragPos
    // affects whether a move is carried out.
    if (x == LastDragPos.x && y == LastDragPos.y) {
        // The image already stands there; a drop still has to leave the card in the table.
        if (drop) {
            copyImageTo(TableBuffer, x, y + fnTableScrollPosition(), DragSourceRect.height());
            fnRepaintRect(DragRect);
        }
        return false;
    }
    const bool shadows = shadowsOn();
    const Rect d = DragRect;
    const Rect n{x, y, x + CardWidth, y + DragHeight};

    // The two strips of the old place that the new one no longer covers.
    Rect first, second;
    // One strip spans the old width above or below the new place, the other the old height beside
    // it. Moving a 71 by 96 card from (100, 100) to (110, 105) gives (100, 100)-(172, 105) and
    // (100, 100)-(110, 196) before widening. A jump farther than the card only lengthens the
    // strips, so the old place is still covered.
    if (x >= d.left && y >= d.top) {
        first = {d.left, d.top, d.right + 1, y};
        second = {d.left, d.top, x, d.bottom};
    } else if (x <= d.left && y >= d.top) {
        first = {d.left, d.top, d.right + 1, y};
        second = {n.right, d.top, d.right + 2, d.bottom};
    } else if (x <= d.left && y <= d.top) {
        first = {d.left, n.bottom, d.right + 1, d.bottom};
        second = {n.right, d.top, d.right + 2, d.bottom};
    } else {
        first = {d.left, n.bottom, d.right + 1, d.bottom};
        second = {d.left, d.top, x, d.bottom};
    }
    first = widened(first);
    second = widened(second);
    // The restoring comes before the image is drawn, because the widened strips can overlap its
    // new place.
    restoreFromTable(first);
    restoreFromTable(second);
    if (shadows) {
        restoreFromTable(shadowBottomStrip(d, ShadowOffset));
        restoreFromTable(shadowRightStrip(d, ShadowOffset));
    }

    // The table shows through the image's rounded corners.
    if (maskCorners)
        fnCopyCornerPixels(TableBuffer, n, DragBitmap, DragSourceRect, kSmallCardWidth);

    Bitmap& window = fnWindowCanvas();
    copyImageTo(window, x, y, DragSourceRect.height());
    fnShowOnWindow(window, n);
    DragRect = n;

    // A dropped image becomes part of the table buffer and gets no shadow; until then the buffer
    // is left untouched by the move.
    if (drop) {
        copyImageTo(TableBuffer, x, y + fnTableScrollPosition(), DragSourceRect.height());
        fnRepaintRect(first);
        fnRepaintRect(second);
        fnRepaintRect(n);
    } else if (shadows) {
        // The shadow pictures are made for the height of one card, so a taller run gets the
        // checkerboard.
        if (DragRect.height() > CardHeight)
            fnDrawDitheredShadow(window, n);
        else
            fnDrawShadowBitmaps(window, n);
    }
    // One step, one paint: a drag step or a flight frame shows as a whole.
    fnShowWindowFrame();
    LastDragPos = {x, y};
    return true;
}

void fnEraseDragShadow() {
    restoreFromTable(shadowBottomStrip(DragRect, ShadowOffset));
    restoreFromTable(shadowRightStrip(DragRect, ShadowOffset));
}

void fnDrawShadowBitmaps(Bitmap& canvas, const Rect& rect) {
    const int s = ShadowOffset;
    const Bitmap& right = ShadowBitmaps[0];
    const Bitmap& bottom = ShadowBitmaps[1];
    // With an offset of 9 and a 71 by 96 card at (100, 100) the right picture starts at (171, 107)
    // and the bottom one at (108, 196). The bottom one is 63 wide, so the two meet at column 171
    // without overlapping.
    const int rightX = rect.right, rightY = rect.top + s - 2;
    const int bottomX = rect.left + s - 1, bottomY = rect.bottom;
    canvas.copyTransparent(rightX, rightY, right.width(), right.height(), right, 0, 0,
                           kShadowKeyColor);
    canvas.copyTransparent(bottomX, bottomY, bottom.width(), bottom.height(), bottom, 0, 0,
                           kShadowKeyColor);
    // Close the card's rounded bottom-right corner against the shadow.
    canvas.setPixel(rect.right - 1, rect.bottom - 2, platform::clBlack);
    canvas.setPixel(rect.right - 2, rect.bottom - 1, platform::clBlack);
    fnShowOnWindow(canvas, {rightX, rightY, rightX + right.width(), rightY + right.height()});
    fnShowOnWindow(canvas, {bottomX, bottomY, bottomX + bottom.width(), bottomY + bottom.height()});
    fnShowOnWindow(canvas, {rect.right - 2, rect.bottom - 2, rect.right, rect.bottom});
}

void fnDrawDitheredShadow(Bitmap& canvas, const Rect& rect) {
    const platform::TColor black = platform::rgbColor(0, 0, 0);
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // Every second pixel from start to last, inclusive.
    auto every2 = [](int start, int last) { return start <= last ? (last - start) / 2 + 1 : 0; };
    // Odd columns start one pixel lower, which makes the checkerboard. The outermost column starts
    // two pixels later than its parity asks, which rounds the shadow's upper end; the rows below
    // do the same at their left end and stop short at the right.
    for (int c = 0; c <= 6; ++c) {
        const int start = c == 6 ? t + 9 : t + 7 + c % 2;
        canvas.setPixelRun(r + c, start, 0, 2, every2(start, b), black);
    }
    for (int row = 0; row <= 6; ++row) {
        const int start = row == 6 ? l + 10 : l + 8 + row % 2;
        const int end = row >= 5 ? r + 4 : r + 6;
        canvas.setPixelRun(start, b + row, 2, 0, every2(start, end), black);
    }
    canvas.setPixel(r - 1, b - 2, black);
    canvas.setPixel(r - 2, b - 1, black);
    fnShowOnWindow(canvas, {r, t, r + 7, b + 1});
    fnShowOnWindow(canvas, {l, b - 2, r + 7, b + 7});
}

void fnLiftDragImage() {
    // An offset of 9 raises the image 7 pixels up and to the left. The grab offset grows by the
    // same 7, so the next pointer move does not make the image jump back.
    fnMoveDragImage(DragRect.left - ShadowOffset + 2, DragRect.top - ShadowOffset + 2, false, true);
    GrabOffset.x += ShadowOffset - 2;
    GrabOffset.y += ShadowOffset - 2;
}

void fnAnimateCardMove(int card, int sx, int sy, int tx, int ty, bool drop, bool fast, bool lifted,
                       bool prepareImage) {
    const int speed = moveSpeed();
    // A lifted flight aims up and left of the real target; the offset is added back for the
    // landing.
    if (lifted) {
        tx -= ShadowOffset;
        ty -= ShadowOffset;
    }
    // An absent pile: the card flies off the table.
    if (isAbsent(tx) || isAbsent(ty)) {
        tx = -3 * CardWidth;
        ty = -3 * CardHeight;
    }
    // The longer axis leads, and a tie goes to the horizontal one.
    const bool vertical = std::abs(ty - sy) > std::abs(tx - sx);
    int step = flightStep(vertical ? ty - sy : tx - sx, fast);

    // DragCard is borrowed to tell fnBuildDragImage which card to draw and is cleared afterwards.
    // Without this block the image already in DragBitmap flies on.
    if (prepareImage) {
        if (MainGame)
            MainGame->DragCard = static_cast<int16>(card);
        DragHeight = CardHeight;
        fnSetDragRect(sx, sy, sx + CardWidth, sy + CardHeight);
        fnBuildDragImage();
        if (card == -1)
            DragBitmap.copyFrom(0, 0, CardWidth, CardHeight, CardBackBitmap, 0, 0);
        if (MainGame) {
            MainGame->DragCard = 0;
            MainGame->DragRunTop = 0;
        }
        LastDragPos = {0, 0};
    }

    const std::string savedShadows = fnGetSetting(Setting::Cards_Shadowed);
    // The moves read this setting, so turning it off keeps the shadow out of the flight. They then
    // no longer restore the shadow strips either, which is why the old shadow is erased here
    // first.
    fnSetSetting(Setting::Cards_Shadowed, "N");
    fnEraseDragShadow();

    // The dominant coordinate advances by the step; the other follows in proportion.
    const int leadStart = vertical ? sy : sx, leadTarget = vertical ? ty : tx;
    const int otherStart = vertical ? sx : sy, otherTarget = vertical ? tx : ty;
    int leadPos = leadStart, otherPos = otherStart;
    bool leadReached = false, otherReached = false;
    auto checkReached = [](int& pos, int start, int target, bool& reached) {
        const bool passed = target >= start ? pos >= target : pos <= target;
        if (passed) {
            pos = target;
            reached = true;
        }
    };
    // A zero step skips the loop and with it the division by the leading distance, which could be
    // zero.
    while (step != 0) {
        leadPos += step;
        checkReached(leadPos, leadStart, leadTarget, leadReached);
        checkReached(otherPos, otherStart, otherTarget, otherReached);
        // The percentage covered by the leading axis places the other one. From (100, 100) to
        // (600, 300) the first step of 48 gives 10 percent and the point (148, 120).
        const int p = static_cast<int>(std::trunc(
            std::abs(leadPos - leadStart) * 100.0 / std::abs(leadTarget - leadStart) + 0.5));
        otherPos = otherStart + (otherTarget - otherStart) * p / 100;
        checkReached(leadPos, leadStart, leadTarget, leadReached);
        checkReached(otherPos, otherStart, otherTarget, otherReached);
        if (!fast && speed > 0)
            fnBusyDelay2(speed);
        // The target itself is not drawn in the loop; the moves after it do that, with the shadow
        // setting restored.
        if (leadReached && otherReached)
            break;
        const int x = vertical ? otherPos : leadPos, y = vertical ? leadPos : otherPos;
        fnMoveDragImage(x, y, false, false);
    }

    fnSetSetting(Setting::Cards_Shadowed, savedShadows);

    int x = tx, y = ty;
    if (lifted) {
        // The card pauses above its place, with its shadow if shadows are on, before it is
        // lowered.
        fnMoveDragImage(tx, ty, false, true);
        x = tx + ShadowOffset;
        y = ty + ShadowOffset;
        if (speed > 0)
            fnBusyDelay2(2 * speed);
    }
    // An image that already stands at the target (a flight to (0, 0) right after the image was
    // prepared) still goes into the table buffer, and the window shows it there too.
    if (!fnMoveDragImage(x, y, drop, true) && drop) {
        copyImageTo(TableBuffer, x, y + fnTableScrollPosition(), DragRect.height());
        // The rectangle is built from the target because a refused move leaves DragRect at the
        // starting place.
        fnRepaintRect({x, y, x + CardWidth, y + DragRect.height()});
    }
}
