/*
 * Paints the card piles of the table onto a canvas, the window or TableBuffer, and repairs what a
 * moved card leaves behind. fnDrawTable paints a whole position, or flies the cards out from one
 * origin pile, and passes reserve, foundation and tableau cards one by one to fnDrawPileCard.
 * Stock and wastes go through fnDrawStackEdge, which also stores where their top card lies, so it
 * must run before that card is drawn. TableBuffer holds the finished table and BackgroundCache the
 * bare one: erasing copies from the cache, refreshing the window copies from the buffer at the
 * scroll position.
 */
#include "view/pile_drawing.h"

#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/text_utils.h"
#include "engine/utilities.h"
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/sound_effects.h"
#include "view/table_window.h"

#include "platform/display.h"

namespace {

using platform::Bitmap;
using platform::Rect;

// Equals the card width of the smallest size, 25 x 32; the corner copiers called here take it as
// their last argument.
constexpr int kSmallCardWidth = 25;

// Right and bottom are exclusive: with 71 x 96 cards, (10, 20) gives {10, 20, 81, 116}.
Rect cardRectAt(int x, int y) {
    return {x, y, x + CardWidth, y + CardHeight};
}

// An index outside the list yields a shared empty string, so callers can treat a missing pile as
// an empty one. The result is a reference into the list and must not be kept across a change to
// it.
const std::string& pileLine(const StringList& list, int i) {
    static const std::string empty;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : empty;
}

// A pile is text with three characters per card, so nine characters are three cards. An empty slot
// "000" counts as a card here.
int cardsIn(const std::string& pile) {
    return static_cast<int>(pile.size() / 3);
}

// TableBuffer holds the table unscrolled while the window shows it from the scroll position down,
// so a window row lies that many rows lower in the buffer. Other canvases need no shift.
int scrollOf(const Bitmap& canvas) {
    return isTableBuffer(canvas) ? fnTableScrollPosition() : 0;
}

// Copies an area of the background cache onto a canvas at the same table position.
void wipeFromBackground(Bitmap& canvas, const Rect& r) {
    // The rectangle comes in window coordinates and the shift is added to source and target alike:
    // at scroll 40, a top of 100 means row 140 on TableBuffer and row 100 on another canvas.
    const int dy = scrollOf(canvas);
    canvas.copyFrom(r.left, r.top + dy, r.width(), r.height(), BackgroundCache, r.left, r.top + dy);
    fnShowOnWindow(canvas, {r.left, r.top + dy, r.right, r.bottom + dy});
}

// The special piles: 0 stock, 1 waste, 2 second waste.
int specialX(int i) {
    return MainGame->GetSpecialPileX(i);
}
int specialY(int i) {
    return MainGame->GetSpecialPileY(i);
}
// The place of the pile's bottom card, from the Copy coordinates. specialX and specialY differ
// from it by the stack depth, since fnDrawStackEdge moves them up and left as the pile grows.
Rect specialBaseRect(int i) {
    return cardRectAt(MainGame->SpecialPileXCopy[i], MainGame->SpecialPileYCopy[i]);
}

// Tells whether the origin's corners must show the table again while cards leave it. The stock
// meets the second test only when it has no cards left under the one being dealt.
bool originRepairFor(int originKind) {
    return originKind > 1 || (originKind == doStock && pileLine(SpecialPiles, 0).empty());
}

// The pile must not be empty, which both callers check first. A single card has depth 0 and lies
// exactly on the base rectangle, so its corners can be restored there.
void drawSpecialTop(Bitmap& canvas, int i, bool showFace) {
    const std::string& pile = pileLine(SpecialPiles, i);
    if (showFace)
        fnDrawCard(topCardOf(pile), specialX(i), specialY(i), canvas, true);
    else
        fnDrawCardBack(specialX(i), specialY(i), CardHeight, canvas, true);
    if (cardsIn(pile) == 1) {
        Rect base = specialBaseRect(i);
        fnRestoreCorners(canvas, base.left, base.top, base.right, base.bottom);
    }
}

// Draws one stock-group pile: its thickness, then its top card or its marker.
void drawSpecialPile(Bitmap& canvas, int i, bool showFace) {
    // A coordinate of -10000 marks a pile that the current game does not have.
    if (specialX(i) <= -10000)
        return;
    const std::string& pile = pileLine(SpecialPiles, i);
    if (pile.empty()) {
        drawEmptySpecialPile(canvas, i);
        return;
    }
    // The edge comes first for two reasons: it sets the position that the top card is drawn at,
    // and its wiping would otherwise cut into that card. It is forced because the canvas may not
    // show the edge yet even when the depth is the same.
    fnDrawStackEdge(canvas, i, static_cast<int>(pile.size()), true, false);
    drawSpecialTop(canvas, i, showFace);
}

// Every prefix other than "Fila" and "Dest" counts as a reserve, which callers here name "Appogg".
int markerKindOf(const std::string& prefix) {
    if (prefix == "Fila")
        return mkTableau;
    if (prefix == "Dest")
        return mkFoundation;
    return mkReserve;
}

// The origin pile after an animated deal, drawn on the window and then in the table buffer.
// Its marker is that of the first pile of its kind (index 0), so a foundation or tableau base
// marker stays what it was before the deal.
void redrawOrigin(int kind, int originX, int originY, Bitmap& target) {
    // Used for origins whose top card lies face up; an emptied pile shows its marker instead.
    auto topOrMarker = [&](const std::string& pile, int markerKind) {
        if (pile.empty())
            fnDrawPileMarker(markerKind, originX, originY, 0, target);
        else
            fnDrawCard(topCardOf(pile), originX, originY, target, false);
    };
    const std::string& stock = pileLine(SpecialPiles, 0);
    // A stock that still has cards and lies face down gets no drawing, because the deal has shown
    // its back there from the start. The stock is redrawn through drawSpecialPile so that its
    // thickness matches the cards left.
    switch (kind) {
    case doStock:
        // The stock was shown as a back while the cards flew from it; a stock that lies face
        // up shows its top card again, as the plain drawing does.
        if (stock.empty())
            fnDrawPileMarker(mkStock, originX, originY, 0, target);
        else if (GameRules[6] == 0)
            drawSpecialPile(target, 0, true);
        break;
    case doReserve1:
        topOrMarker(pileLine(ReservePiles, 0), mkReserve);
        break;
    case doSecondWaste:
        topOrMarker(pileLine(SpecialPiles, 2), mkSecondWaste);
        break;
    case doFoundation1:
        topOrMarker(pileLine(FoundationPiles, 0), mkFoundation);
        break;
    case doWaste: {
        const std::string& waste = pileLine(SpecialPiles, 1);
        if (waste.empty())
            fnDrawPileMarker(mkStock, originX, originY, 0, target);
        else if (GameRules[17] == 2)
            fnDrawCardBack(originX, originY, CardHeight, target, true);
        else
            fnDrawCard(topCardOf(waste), originX, originY, target, false);
        break;
    }
    // Unlike the reserve and foundation cases, the first tableau pile may end in a face-down card,
    // so its top is checked before a face is shown.
    case doTableau1: {
        const std::string& first = pileLine(TableauPiles, 0);
        if (first.empty())
            fnDrawPileMarker(mkTableau, originX, originY, 0, target);
        else if (!fnIsCardFaceUpInTable(topCardOf(first)))
            fnDrawCardBack(originX, originY, CardHeight, target, false);
        else
            fnDrawCard(topCardOf(first), originX, originY, target, false);
        break;
    }
    // Reached with doNone, when a deal found no tableau or reserve cards and so chose no origin.
    default:
        if (GameRules[6] == 0 && !stock.empty())
            fnDrawCard(topCardOf(stock), specialX(0), specialY(0), target, true);
        break;
    }
}

// The tableau piles in the table's drawing order: card k of every pile before card k + 1 when
// GameRules[23] is 0, else one pile after the other.
void drawTableau(Bitmap& canvas, bool deal, int originX, int originY, int originKind,
                 bool originRepair) {
    // The loops below run k up to and including this length. Even with no card on the tableau they
    // run once with k = 0, which is when fnDrawPileCard draws the marker of an empty pile; a k
    // past a pile's end draws nothing.
    const int longest = fnLongestTableauPile();
    auto drawTableauCard = [&](int j, int k, bool rowByRow) {
        const int x = fnGetCardLeft("Fila" + std::to_string(j + 1), j, 0, false);
        if (x <= -10000)
            return;
        // When the first tableau pile is the origin, its base card does not fly onto itself;
        // redrawOrigin shows the pile once the deal is over.
        if (rowByRow && deal && originKind == doTableau1 && j == 0 && k == 0)
            return;
        fnDrawPileCard("Fila", pileLine(TableauPiles, j), j, k, originX, originY, x,
                       fnGetTableauY(j), deal, canvas, originRepair);
    };
    if (GameRules[23] == 0) {
        for (int k = 0; k <= longest; ++k)
            for (int j = 0; j < tableauCount(); ++j)
                drawTableauCard(j, k, true);
    } else {
        for (int j = 0; j < tableauCount(); ++j)
            for (int k = 0; k <= longest; ++k)
                drawTableauCard(j, k, false);
    }
}

} // namespace

// Redraws the top card alone, at the position the last fnDrawStackEdge stored, and leaves the
// thickness as it is. An absent or empty pile draws nothing.
void drawSpecialPileTop(Bitmap& canvas, int specialPile) {
    if (!MainGame || specialPile < 0 || specialPile > 2 || isAbsent(specialX(specialPile)) ||
        pileLine(SpecialPiles, specialPile).empty())
        return;
    // The stock is face up when GameRules[6] is 0, the waste unless GameRules[17] is 2, and the
    // second waste in every game.
    const bool showFace = specialPile == 0   ? GameRules[6] == 0
                          : specialPile == 1 ? GameRules[17] != 2
                                             : true;
    drawSpecialTop(canvas, specialPile, showFace);
}

void drawEmptySpecialPile(Bitmap& canvas, int specialPile) {
    if (!MainGame || specialPile < 0 || specialPile > 2)
        return;
    static constexpr int kMarkers[] = {mkStock, mkWaste, mkSecondWaste};
    // A length of 0 gives depth 0, which wipes the old edges and moves the pile's position back to
    // its base, so the marker drawn next lands there.
    fnDrawStackEdge(canvas, specialPile, 0, true, false);
    fnDrawPileMarker(kMarkers[specialPile], specialX(specialPile), specialY(specialPile), -1,
                     canvas);
}

// Turns a number of cards into the pixels by which the top card is lifted up and left: 2 to 6
// cards give 1, 7 give 2, 52 give 8, and 98 or more give 15. The limit matters to fnDrawStackEdge,
// which cuts its strips at offset 15 - depth, and that must not go below 0.
int fnStackDepth(int cards) {
    if (cards <= 1)
        return 0;
    if (cards == 2)
        return 1;
    return std::min(cards / 7 + 1, 15);
}

// Does nothing unless a game is in progress. With deal set, the cards go to the window and
// TableBuffer as they land; without it, the tableau and reserve go to the given canvas.
void fnDrawTable(Bitmap& canvas, bool deal) {
    if (fnGetGameFlag(kFlagGameInProgress) == 0 || !MainGame)
        return;
    // At scroll 0, window and buffer coordinates are the same, so the positions below serve both
    // surfaces.
    fnSetTableScrollPosition(0);

    // Only tableau and reserve cards fly out in a deal. Without any there is no origin, no sound
    // and no delay.
    bool cardsPresent = false;
    for (int i = 0; i < tableauCount() && !cardsPresent; ++i)
        cardsPresent = !pileLine(TableauPiles, i).empty();
    for (int i = 0; i < reserveCount() && !cardsPresent; ++i)
        cardsPresent = !pileLine(ReservePiles, i).empty();

    // The places are shown empty before the cards arrive, on the canvas and in the buffer that is
    // copied to the window below.
    if (deal && GameRules[3] != fsRow) {
        fnDrawEmptyPileMarkers(canvas);
        fnDrawEmptyPileMarkers(TableBuffer);
    }
    // Drawn without flights and before the origin is picked, because it also settles the lifted
    // positions of stock and wastes that specialX and specialY return below.
    fnDrawSpecialAndFoundations(TableBuffer, false, 0, 0, doNone);

    int originX = 0;
    int originY = 0;
    int originKind = doNone;
    bool originRepair = false;
    if (deal && cardsPresent) {
        const bool stockEmpty = pileLine(SpecialPiles, 0).empty();
        originX = specialX(0);
        originY = specialY(0);
        originKind = doStock;
        auto takeOrigin = [&](int x, int y, int kind) {
            originX = x;
            originY = y;
            originKind = kind;
        };
        // The origin is the first usable pile in this order: stock, waste, first reserve, second
        // waste, first foundation, first tableau. An absent pile sits at -10000, so the negative x
        // left by one step sends the search on to the next. With no stock or waste and a first
        // reserve of 13 cards, the reserve is passed over and the second waste is tried. An empty
        // stock also gives way to a waste that has cards.
        if (originX < 0 || (stockEmpty && !pileLine(SpecialPiles, 1).empty()))
            takeOrigin(specialX(1), specialY(1), doWaste);
        if (originX < 0 && cardsIn(pileLine(ReservePiles, 0)) <= 1)
            takeOrigin(MainGame->GetReserveX(0), MainGame->GetReserveY(0), doReserve1);
        if (originX < 0)
            takeOrigin(specialX(2), specialY(2), doSecondWaste);
        if (originX < 0)
            takeOrigin(MainGame->GetFoundationX(0), MainGame->GetFoundationY(0), doFoundation1);
        if (originX < 0)
            takeOrigin(tableauXAt(0), tableauYAt(0), doTableau1);
        originRepair = originRepairFor(originKind);

        // The origin shows a back while the cards leave it. It is drawn in the buffer first, so
        // the copy to the window brings it along with the rest of the table.
        fnDrawCardBack(originX, originY, CardHeight, TableBuffer, true);
        fnBlitTableToWindow();
        if (originRepair)
            fnRestoreCorners(canvas, originX, originY, originX + CardWidth, originY + CardHeight);
        fnUpdateMainWindow();
        fnBusyDelay2(100);
        // The sound loops until fnStopSound after the tableau, which runs under the same
        // condition; a return added in between would leave it playing.
        fnPlaySoundLoop("Shuffle", isSettingOn(Setting::Sounds_Shuffle));
    } else {
        // Without flights nothing has been copied to the canvas, so it needs its own drawing of
        // these piles.
        fnDrawSpecialAndFoundations(canvas, false, 0, 0, doNone);
    }

    for (int i = 0; i < reserveCount(); ++i) {
        // A first reserve that serves as origin is left out here and shown by redrawOrigin at the
        // end.
        if (MainGame->GetReserveX(i) <= -10000 || (deal && originKind == doReserve1 && i == 0))
            continue;
        const std::string pile = pileLine(ReservePiles, i);
        // The limit is inclusive so that an empty pile still gets one call with k = 0 and with it
        // its marker.
        for (int k = 0; k <= cardsIn(pile); ++k)
            fnDrawPileCard("Appogg", pile, i, k, originX, originY, MainGame->GetReserveX(i),
                           MainGame->GetReserveY(i), deal, canvas, originRepair);
    }

    // The tableau follows the reserves so that it covers a reserve it overlaps;
    // redrawTableauOverReserve restores the same order after a partial redraw.
    drawTableau(canvas, deal, originX, originY, originKind, originRepair);

    if (deal && cardsPresent)
        fnStopSound();
    if (deal) {
        redrawOrigin(originKind, originX, originY, fnWindowCanvas());
        redrawOrigin(originKind, originX, originY, TableBuffer);
    }
}

void fnDrawSpecialAndFoundations(Bitmap& canvas, bool animate, int originX, int originY,
                                 int originKind) {
    if (!MainGame)
        return;
    // With animate set, even a face-up stock shows its back, because the cards are meant to fly
    // from it.
    drawSpecialPile(canvas, 0, GameRules[6] == 0 && !animate);
    drawSpecialPile(canvas, 1, GameRules[17] != 2);
    drawSpecialPile(canvas, 2, true);
    const bool originRepair = originRepairFor(originKind);
    for (int i = 0; i < kFoundationPileCount; ++i) {
        if (MainGame->GetFoundationX(i) <= -10000)
            continue;
        const std::string pile = pileLine(FoundationPiles, i);
        for (int k = 0; k <= cardsIn(pile); ++k)
            fnDrawPileCard("Dest", pile, i, k, originX, originY, MainGame->GetFoundationX(i),
                           MainGame->GetFoundationY(i), animate, canvas, originRepair);
    }
}

// Draws card k of a pile, counted from 0 at the base, and for k = 0 also the pile's marker or base
// corners. With animate set, the canvas is not used: the flight runs on the window and the card is
// then drawn in TableBuffer. Calls must go from the base upwards, since later cards cover earlier
// ones.
void fnDrawPileCard(const std::string& prefix, const std::string& pile, int pileIndex, int k,
                    int originX, int originY, int pileX, int pileY, bool animate, Bitmap& canvas,
                    bool originRepair) {
    const std::string name = prefix + std::to_string(pileIndex + 1);
    // Positions are asked for by distance from the top, where 1 is the top card: in a pile of 5, k
    // = 0 gives 5 and k = 4 gives 1.
    const int above = static_cast<int>(pile.size() / 3) - k;
    // Card k fills characters 3k + 1 to 3k + 3, counted from 1: k = 2 needs a length of 9 and
    // reads from character 7.
    const bool hasGroup = static_cast<int>(pile.size()) >= 3 * k + 3;
    // An empty slot ("000") keeps its place in a pyramid or grid and shows nothing.
    const int card = hasGroup ? groupAt(pile, 3 * k + 1) : 0;
    Bitmap& window = fnWindowCanvas();
    const Rect origin = cardRectAt(originX, originY);
    // The flight starts a seventh of a card right of and below the origin, 10 and 13 pixels for a
    // 71 x 96 card, so the card seems to slide off the pile first.
    const int movedX = originX + CardWidth / 7;
    const int movedY = originY + CardHeight / 7;

    if (card > 0) {
        const int x = fnGetCardLeft(name, pileIndex, above, true);
        const int y = fnGetCardTop(name, pileIndex, above, true);
        const bool faceDown = !fnIsCardFaceUpInTable(card);
        if (!animate) {
            if (faceDown)
                fnDrawCardBack(x, y, CardHeight, canvas, false);
            else
                fnDrawCard(card, x, y, canvas, false);
        } else if (faceDown) {
            // A face-down card shows its back throughout, and -1 takes the place of the card
            // number in the flight. The buffer gets the back after the landing, so it holds the
            // card at its final place for later copies to the window.
            fnBusyDelay(2);
            if (originRepair)
                fnRestoreCorners(TableBuffer, origin.left, origin.top, origin.right, origin.bottom);
            fnDrawCardBack(movedX, movedY, CardHeight, window, true);
            fnBusyDelay(1);
            fnAnimateCardMove(-1, movedX, movedY, x, y, true, true, false, true);
            fnDrawCardBack(x, y, CardHeight, TableBuffer, false);
        } else {
            // The face appears on the origin for a moment, then a back covers it and the face is
            // shown again at the shifted place where the flight begins.
            fnBusyDelay(2);
            fnDrawCard(card, originX, originY, window, true);
            if (originRepair)
                fnRestoreCorners(TableBuffer, origin.left, origin.top, origin.right, origin.bottom);
            fnBusyDelay(2);
            fnDrawCardBack(originX, originY, CardHeight, window, true);
            fnDrawCard(card, movedX, movedY, window, true);
            fnBusyDelay(1);
            fnAnimateCardMove(card, movedX, movedY, x, y, true, true, false, true);
            fnDrawCard(card, x, y, TableBuffer, false);
        }
    }
    // What follows concerns the pile as a whole and runs once, with its base card. Coming before
    // card 1, it leaves the corners of the cards above untouched.
    if (k != 0)
        return;

    std::vector<Bitmap*> targets;
    if (animate)
        targets = {&window, &TableBuffer};
    else
        targets = {&canvas};
    if (pile.empty()) {
        for (Bitmap* target : targets)
            fnDrawPileMarker(markerKindOf(prefix), pileX, pileY, pileIndex, *target);
        return;
    }
    // A row's first card lies over the row above (a pyramid) or over nothing (a grid): its
    // drawing already gave its corners what lies beneath, and an empty slot has no corners.
    if (prefix == "Fila" && GameRules[3] == fsRow)
        return;
    // A tableau base takes its top from fnGetCardTop, the same call that placed the card above, so
    // the corners match the drawn card; foundations and reserves use the pile's own position.
    const Rect base = prefix == "Fila" ? cardRectAt(tableauXAt(pileIndex),
                                                    fnGetCardTop(name, pileIndex, above, true))
                                       : cardRectAt(pileX, pileY);
    for (Bitmap* target : targets)
        fnCopyCornerPixels(BackgroundCache, base, *target, base, kSmallCardWidth);
}

// Shows a stock or waste's thickness as strips along its bottom and right sides and stores where
// the top card belongs. The length is in characters, not cards: 60 means 20 cards and depth 3, so
// a base at (100, 50) puts the top card at (97, 47). The position is stored even when nothing is
// drawn. The caller draws the top card afterwards.
void fnDrawStackEdge(Bitmap& canvas, int specialPile, int pileLength, bool force,
                     bool alsoTableBuffer) {
    if (!MainGame || specialPile < 0 || specialPile > 2)
        return;
    const int depth = fnStackDepth(pileLength / 3);
    const int bx = MainGame->SpecialPileXCopy[specialPile];
    const int by = MainGame->SpecialPileYCopy[specialPile];
    const int newX = bx - depth;
    const int newY = by - depth;
    // Must be worked out before the two setters below replace the old position with the new one.
    const bool unchanged = specialX(specialPile) == newX && specialY(specialPile) == newY;
    MainGame->SetSpecialPileX(specialPile, static_cast<int16>(newX));
    MainGame->SetSpecialPileY(specialPile, static_cast<int16>(newY + MainGame->ScrollY));
    if (!force && unchanged)
        return;

    const int w = CardWidth;
    const int h = CardHeight;
    auto drawOn = [&](Bitmap& target) {
        const int dy = scrollOf(target);
        // The edges are drawn transparently: where they let the table show through, the
        // table must show, not the top card that lay there at another depth.
        wipeFromBackground(target, {bx - 13, by + h - 1 - depth, bx - 2 + w, by + h});
        wipeFromBackground(target, {bx + w - 1 - depth, by - 13, bx + w, by + h});
        // Each strip is depth + 1 pixels thick and cut from the far end of its picture: depth 3
        // takes rows 12 to 15 for the bottom edge and columns 12 to 15 for the right one. The
        // scroll shift is added by hand here, whereas wipeFromBackground adds its own.
        Bitmap scratch;
        scratch.setSize(w + 11, depth + 1);
        scratch.copyFrom(0, 0, w + 11, depth + 1, StackEdgeBitmaps[1], 0, 15 - depth);
        target.copyTransparent(bx - 13, by + h - 1 - depth + dy, scratch.width(), scratch.height(),
                               scratch, 0, 0, kStackEdgeKeyColor);
        scratch.setSize(depth + 1, h + 13);
        scratch.copyFrom(0, 0, depth + 1, h + 13, StackEdgeBitmaps[0], 15 - depth, 0);
        target.copyTransparent(bx + w - 1 - depth, by - 13 + dy, scratch.width(), scratch.height(),
                               scratch, 0, 0, kStackEdgeKeyColor);
        fnShowOnWindow(target, {bx - 13, by - 13 + dy, bx + w + 1, by + h + 1 + dy});
        // Clears what a deeper pile left above and to the left, up to the greatest depth of 15.
        // Both areas reach one pixel into the top card's new place: with the base at x 100 and
        // depth 3, column 97 is wiped too, which is why that card has to be drawn after the edge.
        wipeFromBackground(target, {bx - 15, by - 15, bx + 1 + w, by + 1 - depth});
        wipeFromBackground(target, {bx - 15, by - 14, bx + 1 - depth, by + h + 1});
    };
    drawOn(canvas);
    if (alsoTableBuffer && !isTableBuffer(canvas))
        drawOn(TableBuffer);
}

// Draws a pile's top card or its empty marker without touching the cards beneath. An empty tableau
// pile gets nothing here; its marker comes from fnDrawPileCard or fnErasePileRemainder.
void fnDrawPileTop(const std::string& name, int pileIndex, Bitmap& canvas) {
    if (!MainGame)
        return;
    const int x = fnGetCardLeft(name, pileIndex, 0, false);
    const int y = fnGetCardTop(name, pileIndex, 0, false);
    const int card = MainGame->TopCardOfPile(name);
    const bool isStock = name == "Mazzo";
    const bool isWaste = name == "Mazzo_Vis";

    if (card > 0) {
        const bool faceUp = fnIsCardFaceUpInTable(card);
        if (isStock || isWaste) {
            const int i = isStock ? 0 : 1;
            // Not forced, so the edge is repainted only when the depth has changed. It must still
            // come before specialX and specialY are read for the card.
            fnDrawStackEdge(canvas, i, static_cast<int>(pileLine(SpecialPiles, i).size()), false,
                            false);
            // The stock follows the game rule alone, while the waste also needs its card to be
            // face up.
            const bool showFace = isStock ? GameRules[6] == 0 : faceUp && GameRules[17] != 2;
            if (showFace)
                fnDrawCard(card, specialX(i), specialY(i), canvas, true);
            else
                fnDrawCardBack(specialX(i), specialY(i), CardHeight, canvas, true);
            const Rect base = specialBaseRect(i);
            fnCopyBottomRightCorner(BackgroundCache, base, canvas, base, kSmallCardWidth);
        } else if (startsWith(name, "Mazzo")) {
            // Another pile whose name begins with "Mazzo" is left undrawn when it has a card.
            return;
        } else if (faceUp) {
            fnDrawCard(card, x, y, canvas, false);
        } else {
            fnDrawCardBack(x, y, CardHeight, canvas, false);
        }
        return;
    }
    if (isStock)
        drawEmptySpecialPile(canvas, 0);
    else if (isWaste)
        drawEmptySpecialPile(canvas, 1);
    else if (startsWith(name, "Dest"))
        fnDrawPileMarker(mkFoundation, x, y, pileIndex, canvas);
    else if (startsWith(name, "Appogg"))
        fnDrawPileMarker(mkReserve, x, y, pileIndex, canvas);
}

// Paints a reserve or tableau pile again from its base, or just the top of a foundation; stock and
// waste names do nothing. Nothing is erased first, so cards that have left the pile must be wiped
// by the caller.
void fnRedrawPile(const std::string& name, int originX, int originY, bool animate, Bitmap& canvas) {
    if (!MainGame)
        return;
    if (startsWith(name, "Appogg")) {
        // The number follows the six letters of the prefix: "Appogg12" gives index 11. A name
        // without a number gives -1 and is turned away.
        const int i = strToIntDef(copyText(name, 7, 2), 0) - 1;
        if (i < 0 || i >= kReservePileCount || MainGame->GetReserveX(i) <= -10000)
            return;
        const std::string pile = pileLine(ReservePiles, i);
        for (int k = 0; k <= cardsIn(pile); ++k)
            fnDrawPileCard("Appogg", pile, i, k, originX, originY, MainGame->GetReserveX(i),
                           MainGame->GetReserveY(i), animate, canvas, false);
    } else if (startsWith(name, "Fila")) {
        const int i = strToIntDef(copyText(name, 5, 2), 0) - 1;
        if (i < 0 || i >= kTableauPileCount || tableauXAt(i) <= -10000)
            return;
        const std::string pile = pileLine(TableauPiles, i);
        for (int k = 0; k <= cardsIn(pile); ++k)
            fnDrawPileCard("Fila", pile, i, k, originX, originY, tableauXAt(i), fnGetTableauY(i),
                           animate, canvas, false);
    } else if (startsWith(name, "Dest")) {
        const int number = strToIntDef(copyText(name, 5, 2), 0);
        if (number >= 1 && number <= kFoundationPileCount)
            fnDrawPileTop("Dest" + std::to_string(number), number - 1, canvas);
    }
}

// Wipes the place that cards have left, then redraws neighbours the wiping may have cut into. It
// needs the pile's text from before and after the move.
void fnErasePileRemainder(const std::string& newPile, const std::string& oldPile, int pileX,
                          const std::string& name, Bitmap& canvas) {
    if (!MainGame)
        return;
    // A pile that only grew leaves nothing to erase: "001002" becoming "001002003" counts as
    // unchanged, while a shorter pile or a different card in an old place counts as changed.
    bool changed = newPile.size() < oldPile.size();
    for (int pos = 1; !changed && pos <= static_cast<int>(oldPile.size()) - 1; pos += 3)
        changed = copyText(oldPile, pos, 3) != copyText(newPile, pos, 3);

    const bool tableau = startsWith(name, "Fila");
    const bool reserve = startsWith(name, "Appogg");
    int number = 0;
    int style = 0;
    if (tableau) {
        number = strToIntDef(copyText(name, 5, 2), 0);
        style = GameRules[3];
        // The card now on top of a stacked pile covers the very place the old one had, so only an
        // emptied pile goes on.
        if (style == fsStacked && !newPile.empty())
            return;
    } else if (reserve) {
        number = strToIntDef(copyText(name, 7, 2), 0);
        style = GameRules[5];
    }
    const int i = number - 1;
    if (!changed || i < 0 || i >= (tableau ? kTableauPileCount : kReservePileCount))
        return;

    const int w = CardWidth;
    const int h = CardHeight;
    const std::string sameTableau = "Fila" + std::to_string(number);
    // Neighbours are repaired in TableBuffer alone; another canvas shows them again once that area
    // is copied from the buffer.
    auto redrawInBuffer = [](const std::string& pile) {
        fnRedrawPile(pile, 0, 0, false, TableBuffer);
    };
    const int tx = tableauXAt(i);
    const int ty = tableauYAt(i);

    if (style == fsDown || style == fsReserveDown) {
        const int top = fnGetCardTop(name, i, 0, true);
        const int step = style == fsDown ? MainGame->VertStepFaceUp : MainGame->ReserveStep;
        // The height wiped is that of DragRect plus one card step, so DragRect must still hold the
        // values of the move when this runs. Two pixels are added on either side.
        wipeFromBackground(
            canvas, {pileX - 2, top, pileX + w + 2, top + (DragRect.bottom - DragRect.top) + step});
        if (fnGetSetting(Setting::Piles_TT) != "N")
            redrawInBuffer(sameTableau);
        if (tableau && style == fsDown) {
            // The wiped strip may run into a pile further down in the same column. The first later
            // pile whose left edge lies within one card width is redrawn, and the search ends
            // there.
            for (int j = i + 1; j < tableauCount(); ++j)
                if (tableauYAt(j) > ty && tableauXAt(j) >= tx && tableauXAt(j) <= tx + w) {
                    redrawInBuffer("Fila" + std::to_string(j + 1));
                    break;
                }
            for (int r = 0; r < reserveCount(); ++r) {
                const int rx = MainGame->GetReserveX(r);
                if (MainGame->ReserveY[r] > ty && rx >= tx - w && rx <= tx + w) {
                    redrawInBuffer("Appogg" + std::to_string(r + 1));
                    // The reserve was just painted over any tableau cards that overlap it, so
                    // those are put back on top.
                    redrawTableauOverReserve(r, false);
                    break;
                }
            }
        }
        if (reserve && style == fsDown) {
            const int rx = MainGame->GetReserveX(i);
            for (int f = 0; f < foundationCount(); ++f) {
                const int fx = MainGame->GetFoundationX(f);
                if (MainGame->GetFoundationY(f) > MainGame->GetReserveY(i) && fx >= rx - w &&
                    fx <= rx + w) {
                    fnDrawPileTop("Dest" + std::to_string(f + 1), f, TableBuffer);
                    break;
                }
            }
        }
    } else if (style == fsRight || style == fsRow || style == fsTightRight) {
        const int left = fnGetCardLeft(name, i, 0, true);
        const int top = tableau ? fnGetTableauY(i) : MainGame->GetReserveY(i);
        // A sideways pile gives up one card's area, wiped in the buffer as well because the
        // neighbours below are redrawn there.
        wipeFromBackground(canvas, cardRectAt(left, top));
        if (!isTableBuffer(canvas))
            wipeFromBackground(TableBuffer, cardRectAt(left, top));
        if (tableau) {
            // Here the neighbour is to the right, with its top between this pile's top and one
            // card height below it.
            for (int j = i + 1; j < tableauCount(); ++j)
                if (tableauXAt(j) > tx && tableauYAt(j) >= ty && tableauYAt(j) <= ty + h) {
                    redrawInBuffer("Fila" + std::to_string(j + 1));
                    break;
                }
            for (int f = 0; f < foundationCount(); ++f) {
                const int fy = MainGame->FoundationY[f];
                if (MainGame->GetFoundationX(f) > tx && fy >= ty && fy <= ty + h) {
                    fnDrawPileTop("Dest" + std::to_string(f + 1), f, TableBuffer);
                    break;
                }
            }
        }
    }
    // The other styles erase nothing, but a pile they leave empty still shows its marker.

    if (i < kTableauPileCount && pileLine(TableauPiles, i).empty())
        fnDrawPileMarker(mkTableau, fnGetCardLeft(sameTableau, i, 0, false), fnGetTableauY(i), i,
                         canvas);
    // Game 3 shows its stock again; the setting is read as a number, as the rules loader does.
    if (strToIntDef(fnTrimLeftSpaces(fnGetSetting(Setting::Game)), -1) == 3) {
        if (!pileLine(SpecialPiles, 0).empty())
            fnDrawCardBack(specialX(0), specialY(0), CardHeight, canvas, true);
        else
            fnDrawPileMarker(mkStock, specialX(0), specialY(0), 0, canvas);
    }
}

// Copies a screenful from the buffer, starting at the scroll position: at scroll 40, window row 0
// shows buffer row 40.
void fnBlitTableToWindow() {
    Bitmap& window = fnWindowCanvas();
    const platform::ScreenSize screen = platform::screenSize();
    window.copyFrom(0, 0, screen.width, screen.height, TableBuffer, 0, fnTableScrollPosition());
    fnShowOnWindow(window, {0, 0, screen.width, screen.height});
}

void redrawTableauOverReserve(int r, bool repaint) {
    if (!MainGame || r < 0 || r >= reserveCount() || MainGame->GetReserveX(r) <= -10000)
        return;
    const int w = CardWidth;
    const int rx = MainGame->GetReserveX(r);
    const int ry = MainGame->GetReserveY(r);
    // An empty pile still takes up one card's height, hence the larger of the two values.
    const int rBottom =
        std::max(ry + CardHeight, fnGetPileBottom("Appogg" + std::to_string(r + 1)));
    for (int j = 0; j < tableauCount(); ++j) {
        const int jx = tableauXAt(j);
        const int jy = fnGetTableauY(j);
        const std::string pile = "Fila" + std::to_string(j + 1);
        const int jBottom = std::max(jy + CardHeight, fnGetPileBottom(pile));
        // Skips piles whose rectangle does not overlap the reserve's. Touching edges do not count:
        // with 71-pixel cards and the reserve at x 100, a pile at 171 is skipped and one at 170 is
        // redrawn.
        if (jx <= -10000 || jx >= rx + w || rx >= jx + w || jy >= rBottom || ry >= jBottom)
            continue;
        fnRedrawPile(pile, 0, 0, false, TableBuffer);
        if (repaint)
            fnRepaintRect({jx, jy, jx + w, jBottom});
    }
}

// Shows a tableau card without its selection mark by painting its surroundings afresh. Pile codes
// from 1 to the tableau count are tableau piles and match the number in the "Fila" name; a card
// elsewhere is ignored.
void redrawUnmarkedTableauCard(int card, int left, int top, int right, int bottom) {
    const TPileCode source = fnPileOfCard(card);
    if (!MainGame || source < 1 || source > tableauCount())
        return;
    // A downward pile can be redrawn alone, but in a row layout cards of different piles may
    // overlap, so the whole tableau is painted in its proper order.
    if (GameRules[3] == fsDown)
        fnRedrawPile("Fila" + std::to_string(source), 0, 0, false, TableBuffer);
    else if (GameRules[3] == fsRow)
        drawTableau(TableBuffer, false, 0, 0, doNone, false);
    else
        return;
    // The redraw also removed the marks of cards that are still selected, so they are inverted
    // again before the area goes to the window.
    fnInvertSelectedCards(TableBuffer, false);
    Bitmap& window = fnWindowCanvas();
    window.copyFrom(left, top, right - left, bottom - top, TableBuffer, left,
                    top + fnTableScrollPosition());
    fnShowOnWindow(window, {left, top, right, bottom});
}

// Both surfaces are patched, so a later copy from the buffer does not bring the old corners back
// to the window.
void fnRestoreCornersOnWindow(int left, int top, int right, int bottom) {
    const Rect r{left, top, right, bottom};
    fnCopyCornerPixels(BackgroundCache, r, fnWindowCanvas(), r, kSmallCardWidth);
    fnCopyCornerPixels(BackgroundCache, r, TableBuffer, r, kSmallCardWidth);
}

void fnRestoreTableauCorners(int pileIndex) {
    if (pileIndex < 0 || pileIndex >= kTableauPileCount)
        return;
    // The base card's place: an untidy pile's offsets move the cards above it, never the base.
    const Rect r = cardRectAt(tableauXAt(pileIndex), fnGetTableauY(pileIndex));
    for (Bitmap* target : {&fnWindowCanvas(), &TableBuffer}) {
        // A lone card shows all four corners. With more cards the next one covers the base's lower
        // corners, so only the upper two are restored, and none in a rightward layout.
        if (cardsIn(pileLine(TableauPiles, pileIndex)) == 1)
            fnCopyCornerPixels(BackgroundCache, r, *target, r, kSmallCardWidth);
        else if (GameRules[3] != fsRight)
            fnCopyTopCornerPixels(BackgroundCache, r, *target, r, kSmallCardWidth);
    }
}

// Ends a peek by copying the card's area back from TableBuffer, which must therefore not hold the
// peeked picture. PeekPos (0, 0) means no peek is open, and resetting it makes a second call do
// nothing.
void fnRestorePeekedCard() {
    if (PeekPos.x == 0 && PeekPos.y == 0)
        return;
    Bitmap& window = fnWindowCanvas();
    window.copyFrom(PeekPos.x, PeekPos.y, CardWidth, CardHeight, TableBuffer, PeekPos.x,
                    PeekPos.y + fnTableScrollPosition());
    fnShowOnWindow(window, cardRectAt(PeekPos.x, PeekPos.y));
    PeekPos = {0, 0};
}
