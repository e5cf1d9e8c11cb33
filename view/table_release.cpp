/*
 * Ends a press or drag on the card table and redraws a source pile as if its cards had already
 * left it. A release first settles a stock press, then tries the drop at DragRect; a drag that was
 * refused or never moved goes back to the pile that still holds the card. That search works
 * because fnLiftCards changes the table buffer but puts the pile lists back. Gap filling and
 * autoplay come last and run only while the same deal is still in progress.
 */
#include "view/table_release.h"

#include "engine/autoplay_score.h"
#include "engine/click_moves.h"
#include "engine/drop_rules.h"
#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_hooks.h"
#include "engine/move_executor.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "engine/shared_state.h"
#include "view/background_painter.h"
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/sound_effects.h"
#include "view/table_refresh.h"
#include "view/table_window.h"

#include <string>

namespace {

std::string lineOf(const StringList& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)]
                                                       : std::string();
}

// Pile names count from 1 while the lists count from 0, so index 0 is Fila1.
std::string tableauName(int i) {
    return "Fila" + std::to_string(i + 1);
}

// The nearest earlier tableau pile whose cards may reach into the area pile i gave up.
int neighbourAbove(int i, bool vertical) {
    const int x = tableauXAt(i), y = tableauYAt(i);
    for (int j = i - 1; j >= 0; --j) {
        const int jx = tableauXAt(j), jy = tableauYAt(j);
        // For the vertical test the other pile must start higher, with its left edge at most one
        // card width to the right. With x 100 and a card 71 wide, a pile at 100 to 171 counts and
        // one at 99 does not.
        if (vertical ? jy < y && x <= jx && jx <= x + CardWidth
                     : jx <= x && jy <= y && y <= jy + CardHeight)
            return j;
    }
    return -1;
}

// Runs after the cards have left the lists: before is the pile's text from ahead of the cut, and
// the lists hold what remains. The erasing step needs both.
void redrawTableauSource(int i, const std::string& before) {
    const std::string name = tableauName(i);
    const int style = GameRules[3];
    // A row is painted afresh from the background, and the selection is inverted again because the
    // full redraw has covered it.
    if (style == fsRow) {
        fnCopyBackgroundTo(TableBuffer);
        fnDrawTable(TableBuffer, false);
        fnInvertSelectedCards(TableBuffer, false);
        return;
    }
    if (style == fsGrid || style == fsSpot) {
        // All of such a pile's cards lie on its spot: the spot shows the pile as it is left,
        // its next card or its empty-pile marker, not the card that goes.
        const int x = tableauXAt(i), y = fnGetTableauY(i);
        TableBuffer.copyFrom(x, y, CardWidth, CardHeight, BackgroundCache, x, y);
        fnRedrawPile(name, 0, 0, false, TableBuffer);
        return;
    }
    fnErasePileRemainder(lineOf(TableauPiles, i), before, tableauXAt(i), name, TableBuffer);
    fnDrawPileTop(name, i, TableBuffer);
    // Erasing this pile's column may also have cut into a fanned pile next to it, so that one is
    // drawn again.
    if (style == fsDown) {
        if (const int j = neighbourAbove(i, true); j >= 0)
            fnRedrawPile(tableauName(j), 0, 0, false, TableBuffer);
    } else if (style == fsRight || style == fsTightRight) {
        if (const int j = neighbourAbove(i, false); j >= 0) {
            fnRedrawPile(tableauName(j), 0, 0, false, TableBuffer);
            fnDrawPileTop(tableauName(j), j, fnWindowCanvas());
        }
    }
    // Untidy cards can stick out sideways by their small offsets, so a strip two pixels wide on
    // each side is repainted, down to the pile's bottom plus the height of the dragged image.
    if (fnGetSetting(Setting::Piles_TT) != "N") {
        const int x = tableauXAt(i);
        const int top = fnGetTableauY(i);
        const int bottom = fnGetPileBottom(name) + DragRect.height();
        fnRepaintRect({x - 2, top, x, bottom});
        fnRepaintRect({x + CardWidth, top, x + CardWidth + 2, bottom});
    }
}

// r counts from 1, while the list and GetReserveX take r - 1.
void redrawReserveSource(int r, const std::string& before) {
    const std::string name = "Appogg" + std::to_string(r);
    const int x = MainGame->GetReserveX(r - 1);
    fnErasePileRemainder(lineOf(ReservePiles, r - 1), before, x, name, TableBuffer);
    if (GameRules[12] == -11) {
        fnRedrawPile(name, 0, 0, false, TableBuffer);
        fnBlitTableToWindow();
        return;
    }
    fnDrawPileTop(name, r - 1, TableBuffer);
    if (GameRules[5] != fsStacked)
        return;
    // A stacked reserve pile can lie under the end of a tableau fan. The first tableau pile that
    // starts higher, with its left edge at most a card width to the right, is drawn again over the
    // mended spot, and the search stops there.
    for (int b = 0; b < tableauCount(); ++b) {
        const int bx = tableauXAt(b);
        if (fnGetTableauY(b) < MainGame->GetReserveY(r - 1) && x <= bx && bx <= x + CardWidth) {
            fnRedrawPile(tableauName(b), 0, 0, false, TableBuffer);
            break;
        }
    }
}

bool animating() {
    return fnGetSetting(Setting::Cards_Animate) != "N";
}

bool untidyPiles() {
    return fnGetSetting(Setting::Piles_TT) != "N";
}

// The glide of the drag image from where it was last drawn to (x, y), lifted; prepare builds a
// one-card image first, drop leaves it in the table buffer.
void glideBack(int card, int x, int y, bool drop, bool prepare) {
    fnAnimateCardMove(card, DragRect.left, DragRect.top, x, y, drop, false, true, prepare);
}

// The place of card k (from the bottom, 0 first) of a pile of n cards, as the table drawing
// puts it: with untidy piles every card has its own small offset.
int cardLeftAt(const std::string& name, int pileIndex, int n, int k) {
    // The drawing call counts from the top card as 1, while k counts from the bottom as 0: in a
    // pile of five, the bottom card becomes 5 and the top card, k 4, becomes 1.
    return fnGetCardLeft(name, pileIndex, n - k, true);
}
int cardTopAt(const std::string& name, int pileIndex, int n, int k) {
    return fnGetCardTop(name, pileIndex, n - k, true);
}

// The run from card k of a pile of n cards back in its pile, each card at its own place.
void returnRun(int card, const std::string& name, int pileIndex, int n, int k, int x) {
    StringList run;
    fnCopyRunFromCard(run, card);
    const int x0 = cardLeftAt(name, pileIndex, n, k);
    const int y0 = cardTopAt(name, pileIndex, n, k);
    // With untidy piles the glide does not leave the image in the buffer: each card is drawn below
    // at its own offset, and a dropped image could show around them.
    if (animating())
        glideBack(card, x, y0, !untidyPiles(), false);
    if (!untidyPiles()) {
        fnMoveDragImage(x0, y0, true, true);
        return;
    }
    if (!animating())
        fnMoveDragImage(x0, y0, false, true);
    int lastX = x0, lastY = y0;
    for (size_t i = 0; i < run.size(); ++i) {
        const int code = groupAt(run[i], 1);
        lastX = cardLeftAt(name, pileIndex, n, k + static_cast<int>(i));
        lastY = cardTopAt(name, pileIndex, n, k + static_cast<int>(i));
        fnDrawCard(code, lastX, lastY, fnWindowCanvas(), false);
        fnDrawCard(code, lastX, lastY, TableBuffer, false);
    }
    // The rectangle is built from the last card's left edge, so the extra 6 and 12 pixels leave
    // room for cards of the run that sit a little further left or right.
    fnRepaintRect({lastX - ShadowOffset - 6, y0, lastX + CardWidth + ShadowOffset + 12,
                   lastY + CardHeight + ShadowOffset});
}

void repairCornersAt(int x, int y) {
    fnRestoreCornersOnWindow(x, y, x + CardWidth, y + CardHeight);
}

// The release's follow-ups belong to the game it was made in, never to the winning animation,
// its pause or a game chosen meanwhile.
struct FollowUpGuard {
    std::string deal = fnGetSetting(Setting::DealNumber);
    std::string game = fnGetSetting(Setting::Game);
    bool allowed() const {
        return fnGetGameFlag(kFlagGameInProgress) != 0 && fnGetGameFlag(kFlagWinAnimation) == 0 &&
               fnGetSetting(Setting::DealNumber) == deal && fnGetSetting(Setting::Game) == game;
    }
};

} // namespace

void fnTableMouseUp() {
    if (!MainGame)
        return;
    TMainGame& game = *MainGame;
    // Taken before the drop, so that a deal or game changed while the release is handled no longer
    // matches and the follow-ups are left out.
    const FollowUpGuard guard;
    bool ended = false;
    if (game.StockPressed == 1) {
        fnDrawStockButtonUp();
        fnPlaceCard(topCardOf(lineOf(SpecialPiles, 0)), "Mazzo_Vis");
        game.StockPressed = 0;
    }
    if (game.DragCard != 0) {
        const int card = game.DragCard;
        // DragMoved is tested first: a press released without movement never reaches the drop
        // test, and the card goes straight back.
        if (game.DragMoved != 0 && fnDropCard(card, DragRect.left, DragRect.top, DragRect.right,
                                              DragRect.bottom, false, true, false, -1, -1)) {
            if (fnGetGameFlag(kFlagGameWon) == 1) {
                fnEndGame();
                ended = true;
            }
        } else {
            fnReturnDraggedCard(card);
        }
        // Without this the next release would try to drop the same card again.
        game.DragCard = 0;
        game.DragRunTop = 0;
    }
    fnRestorePeekedCard();
    if (ended || !guard.allowed())
        return;
    fnFillTableauGaps();
    if (!mainAutoplayChecked() || !mainAutoplayEnabled())
        return;
    // An automatic move can empty a tableau pile, so gaps are filled before the next move is
    // looked for. The guard is asked again after fnAutoPlay because that move may have ended the
    // game.
    while (guard.allowed() && fnAutoPlay(false) && guard.allowed())
        fnFillTableauGaps();
}

// Asks the piles in turn, waste first, then tableau, foundations and reserves, and stops at the
// first that holds the card. The pile lists must still contain it; a card found in none of these
// piles is not moved.
void fnReturnDraggedCard(int card) {
    if (!MainGame)
        return;
    TMainGame& game = *MainGame;
    const int wasteX = game.GetSpecialPileX(1), wasteY = game.GetSpecialPileY(1);
    if (fnAnimateCardsToPile(card, lineOf(SpecialPiles, 1), "Mazzo_Vis", 1, wasteY, wasteX)) {
        // A single card has no other card beneath it, so its corners are restored on the window.
        // If the stock is empty too, its marker is drawn again on both surfaces.
        if (groupCount(lineOf(SpecialPiles, 1)) == 1) {
            repairCornersAt(game.GetSpecialPileX(1), game.GetSpecialPileY(1));
            if (lineOf(SpecialPiles, 0).empty()) {
                const int stockX = game.GetSpecialPileX(0), stockY = game.GetSpecialPileY(0);
                fnDrawPileMarker(mkStock, stockX, stockY, -1, fnWindowCanvas());
                fnDrawPileMarker(mkStock, stockX, stockY, -1, TableBuffer);
            }
        }
        return;
    }
    for (int i = 0; i < tableauCount(); ++i) {
        const std::string name = tableauName(i);
        if (fnAnimateCardsToPile(card, lineOf(TableauPiles, i), name, i,
                                 fnGetCardTop(name, i, 0, false),
                                 fnGetCardLeft(name, i, 0, false))) {
            fnRestoreTableauCorners(i);
            return;
        }
    }
    for (int i = 0; i < kFoundationPileCount; ++i) {
        const std::string name = "Dest" + std::to_string(i + 1);
        const int x = fnGetCardLeft(name, i, 0, false), y = fnGetCardTop(name, i, 0, false);
        if (fnAnimateCardsToPile(card, lineOf(FoundationPiles, i), name, i, y, x)) {
            repairCornersAt(x, y);
            return;
        }
    }
    for (int i = 0; i < kReservePileCount; ++i) {
        const std::string name = "Appogg" + std::to_string(i + 1);
        const int x = fnGetCardLeft(name, i, 0, false), y = fnGetCardTop(name, i, 0, false);
        if (fnAnimateCardsToPile(card, lineOf(ReservePiles, i), name, i, y, x)) {
            if (GameRules[5] == fsStacked || groupCount(lineOf(ReservePiles, i)) == 1)
                repairCornersAt(x, y);
            return;
        }
    }
}

bool fnAnimateCardsToPile(int card, const std::string& pile, const std::string& name, int pileIndex,
                          int y, int x) {
    const int cards = groupCount(pile);
    int position = 0;
    // Each card takes three characters in the pile text and character positions count from 1, so
    // card 0 starts at 1 and card 2 at 7. An empty pile leaves position equal to cards at once,
    // which means not found.
    while (position < cards && groupAt(pile, 3 * position + 1) != card)
        ++position;
    if (card < 1 || position == cards)
        return false;
    const bool tableau = startsWith(name, "Fila");
    const bool spots = tableau && (GameRules[3] == fsGrid || GameRules[3] == fsSpot);
    if (position == cards - 1 || spots) {
        if (name == "Mazzo_Vis") {
            // The stack edge may move the waste's top card back to where the full pile has it.
            fnDrawStackEdge(TableBuffer, 1, static_cast<int>(pile.size()), false, false);
            x = MainGame->GetSpecialPileX(1);
            y = MainGame->GetSpecialPileY(1);
            if (animating())
                glideBack(card, x, y, true, true);
            fnMoveDragImage(x, y, true, true);
            // Back on its pile the card shows the pile's corners, not those of what lay under
            // the image.
            drawSpecialPileTop(fnWindowCanvas(), 1);
            drawSpecialPileTop(TableBuffer, 1);
            repaintWidened(x, y);
        } else {
            if (spots) {
                // The x and y passed in belong to the top card, but in a grid or spot pile the
                // card may lie lower down, with an offset of its own.
                x = cardLeftAt(name, pileIndex, cards, position);
                y = cardTopAt(name, pileIndex, cards, position);
            }
            if (animating())
                glideBack(card, x, y, true, true);
            fnMoveDragImage(x, y, true, true);
        }
    } else if (startsWith(name, "Appogg") && GameRules[12] == -11) {
        // A card from inside the reserve: it glides to its own place and the reserve is drawn
        // again as a whole.
        if (animating())
            glideBack(card, cardLeftAt(name, pileIndex, cards, position),
                      cardTopAt(name, pileIndex, cards, position), true, true);
        fnRedrawPile(name, 0, 0, false, TableBuffer);
        fnBlitTableToWindow();
    } else {
        returnRun(card, name, pileIndex, cards, position, x);
    }
    if (fnGetSetting(Setting::Cards_Shadowed) != "N")
        fnPlaySound("card_down.wav", isSettingOn(Setting::Sounds_CardDown));
    return true;
}

// The order here has to match pgSpecial, pgFoundation, pgTableau and pgReserve, the indexes
// fnRestorePiles reads by. There is one copy only, so a second backup overwrites the first.
void fnBackupPiles() {
    BackupPiles = {SpecialPiles, FoundationPiles, TableauPiles, ReservePiles};
}

void fnRestorePiles() {
    SpecialPiles = BackupPiles[pgSpecial];
    FoundationPiles = BackupPiles[pgFoundation];
    TableauPiles = BackupPiles[pgTableau];
    ReservePiles = BackupPiles[pgReserve];
}

// The lists are shortened only while the source is redrawn, because the drawing reads them to find
// what remains. Restoring them lets a refused drop find the card's pile again.
void fnLiftCards(int card, bool single) {
    fnBackupPiles();
    fnLiftAndRedrawSource(card, single);
    fnRestorePiles();
}

void fnLiftAndRedrawSource(int card, bool single) {
    if (!MainGame)
        return;
    // The code tells the source: above 0 a tableau pile, -1 to -16 a foundation, -21 to -28 a
    // reserve, with separate codes for stock and waste. For -23 the reserve's list index is 2 and
    // its name Appogg3.
    const TPileCode source = fnPileOfCard(card);
    // Both texts must be read before the cut below; afterwards the lists no longer hold the cards
    // to be erased.
    const std::string tableauBefore = source > 0 ? lineOf(TableauPiles, source - 1) : "";
    const std::string reserveBefore =
        source <= -21 && source >= -28 ? lineOf(ReservePiles, -source - 21) : "";

    if (!single)
        fnCutRun(card);
    else if (GameRules[3] == fsRow && source != kStockCode && source != kWasteCode)
        fnTakeCardKeepSlot(card);
    else
        fnTakeCard(card);

    if (source > 0)
        redrawTableauSource(source - 1, tableauBefore);
    else if (source >= -16 && source <= -1)
        fnDrawPileTop("Dest" + std::to_string(-source), -source - 1, TableBuffer);
    else if (source >= -28 && source <= -21)
        redrawReserveSource(-source - 20, reserveBefore);
    else if (source == kWasteCode)
        fnDrawPileTop("Mazzo_Vis", 1, TableBuffer);
    else if (source == kStockCode)
        fnDrawPileTop("Mazzo", 0, TableBuffer);
}
