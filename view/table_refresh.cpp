/*
 * Brings the table buffer up to date first and then the window from it. A full redraw lays the
 * piles out, paints the background and the cards into the buffer and blits the result; a resize
 * gives the buffers their size before it asks for that redraw. The stock button is the exception:
 * it goes straight onto the window, and its pressed state stays in MainGame until the mouse
 * release ends it.
 */
#include "view/table_refresh.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
#include "view/background_painter.h"
#include "view/card_drawing.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/table_setup.h"

#include "platform/display.h"

namespace {

// The stock button is the empty stock when GameRules[7] is 1, else the empty waste when
// GameRules[8] is 1; the marker is drawn on the window only.
void drawStockButton(PileMarker marker) {
    if (!MainGame || SpecialPiles.size() < 2)
        return;
    int pile = -1;
    if (GameRules[7] == 1 && SpecialPiles[0].empty())
        pile = 0;
    else if (GameRules[8] == 1 && SpecialPiles[1].empty())
        pile = 1;
    if (pile >= 0)
        fnDrawBitmapAt(PileMarkerBitmaps[marker], MainGame->GetSpecialPileX(pile),
                       MainGame->GetSpecialPileY(pile), fnWindowCanvas());
}

} // namespace

void fnRedrawTable() {
    fnLayoutTable();
    fnPaintBackgroundFromSettings(TableBuffer);
    fnDrawTable(TableBuffer, false);
    fnBlitTableToWindow();
    // The selection is inverted after the blit, once on each surface, so the blit itself carries
    // plain cards.
    if (!TableauPiles.empty()) {
        fnInvertSelectedCards(TableBuffer, false);
        fnInvertSelectedCards(fnWindowCanvas(), true);
    }
    fnUpdateMainWindow();
}

void fnResizeTable() {
    const platform::ScreenSize screen = platform::screenSize();
    // Both buffers share one size because areas of BackgroundCache are copied to the same
    // coordinates of TableBuffer.
    TableBuffer.setSize(screen.width + 30, screen.height + 30);
    BackgroundCache.setSize(screen.width + 30, screen.height + 30);
    const TableWindowHooks& window = tableWindowHooks();
    if (window.placeStatusBar)
        window.placeStatusBar();
    if (fnGetGameFlag(kFlagFirstActivation) != 0)
        return;
    if (!(window.pauseChecked && window.pauseChecked()))
        fnRedrawTable();
}

bool isPointerOverTable(const WindowMetrics& w) {
    // With top 100, height 600, client height 560 and toolbar bottom 30, the pointer must be below
    // 100 + 40 + 30 = 170.
    return w.pointerX > w.left &&
           w.pointerY > w.top + (w.height - w.clientHeight) + w.toolbarBottom &&
           w.pointerX < w.left + w.width && w.pointerY < w.top + w.height;
}

bool fnIsCursorOverTable() {
    const TableWindowHooks& window = tableWindowHooks();
    return window.windowMetrics && isPointerOverTable(window.windowMetrics());
}

void fnDrawStockButtonDown() {
    drawStockButton(pm005);
    // Set even when no marker was drawn; fnTableMouseUp acts on it and clears it.
    if (MainGame)
        MainGame->StockPressed = 1;
}

void fnDrawStockButtonUp() {
    drawStockButton(pm022);
    fnBusyDelay(50);
}
