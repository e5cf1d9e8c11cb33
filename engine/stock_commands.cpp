#include "engine/stock_commands.h"

#include "engine/cards.h"
#include "engine/click_moves.h"
#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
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
#include "view/table_release.h"
#include "view/table_window.h"

#include <algorithm>

namespace {

// Line numbers within SpecialPiles, used for both the pile texts and their places on the table.
constexpr int kStock = 0;
constexpr int kWaste = 1;
constexpr int kSecondWaste = 2;

std::string& stockLine() {
    return specialPileLine(kStock);
}

int topOf(const std::string& pile) {
    // Positions count from 1, so in "012045" the top code starts at 6 - 2 = 4 and gives 45. An
    // empty pile gives 0.
    return pile.size() >= 3 ? groupAt(pile, static_cast<int>(pile.size()) - 2) : 0;
}

void cutTop(std::string& pile) {
    // "012045" becomes "012"; a text shorter than one code becomes empty.
    pile.resize(pile.size() >= 3 ? pile.size() - 3 : 0);
}

bool passLeft() {
    // A limit of 2 allows a pass while the count is 0 or 1; -1 means no limit.
    return GameRules[13] > MainGame->StockPasses || GameRules[13] == -1;
}

// Draws what a stock-group pile shows at its place: its marker when empty, else its top card or
// a back, in stack mode.
void drawStockFace(platform::Bitmap& canvas) {
    const int x = specialPileX(kStock), y = specialPileY(kStock);
    const std::string& stock = stockLine();
    if (stock.empty())
        fnDrawPileMarker(mkStock, x, y, -1, canvas);
    else if (GameRules[6] == 1)
        fnDrawCardBack(x, y, CardHeight, canvas, true);
    else
        fnDrawCard(topOf(stock), x, y, canvas, true);
}

// Before the stock's top card leaves it for a pile: its edge and what will show after it.
void showStockBeforeDeal(bool markerOnWindow) {
    // The stock as it is left: its edge is that of the cards that stay, and it moves the
    // stock's top card when the depth changes, so that place is read after it.
    const int length = static_cast<int>(stockLine().size()) - 3;
    if (groupCount(stockLine()) == 1) {
        // The edge goes in the table buffer too, where the marker will show.
        fnDrawStackEdge(fnWindowCanvas(), kStock, length, false, true);
        const int x = specialPileX(kStock), y = specialPileY(kStock);
        if (markerOnWindow)
            fnDrawPileMarker(mkStock, x, y, -1, fnWindowCanvas());
        fnDrawPileMarker(mkStock, x, y, -1, TableBuffer);
    } else {
        fnDrawStackEdge(TableBuffer, kStock, length, false, false);
        const int x = specialPileX(kStock), y = specialPileY(kStock);
        fnDrawCardBack(x, y, CardHeight, TableBuffer, true);
        repaintWidened(x, y);
    }
}

// The waste back into the stock, its top card first, so that the former waste top becomes the
// stock's bottom card.
void redealWaste() {
    TMainGame& game = *MainGame;
    ++game.StockPasses;
    takeUndoStep();
    std::string& stock = stockLine();
    std::string& waste = specialPileLine(kWaste);
    // The caller comes here only with an empty stock, so no card is lost by this.
    stock.clear();
    const std::string face = GameRules[6] == 0 ? "1" : "0";
    const bool animated = fnGetSetting(Setting::Redeal_Animation) != "N";
    if (animated)
        fnPlaySoundLoop("Redeal", isSettingOn(Setting::Sounds_Redeal));
    else
        fnPlaySoundWait("Red_no_a", isSettingOn(Setting::Sounds_Redeal_Without_Animation));
    // Moving from the top reverses the order: waste "001002003" becomes stock "003002001". Card 1
    // is then on top and is dealt first again.
    while (waste.size() >= 3) {
        const int card = topOf(waste);
        if (animated) {
            fnDrawStackEdge(TableBuffer, kStock, static_cast<int>(stock.size()), false, false);
            fnDrawStackEdge(TableBuffer, kWaste, static_cast<int>(waste.size()), false, false);
            repaintWidened(specialPileX(kStock), specialPileY(kStock));
            repaintWidened(specialPileX(kWaste), specialPileY(kWaste));
            // What lies under the flying card shows in its place.
            const int wasteX = specialPileX(kWaste), wasteY = specialPileY(kWaste);
            // Two or more cards are left, so the one below the top is drawn. With 6 characters its
            // code starts at 6 - 5 = 1.
            if (waste.size() >= 6)
                fnDrawCard(groupAt(waste, static_cast<int>(waste.size()) - 5), wasteX, wasteY,
                           TableBuffer, true);
            else
                fnDrawPileMarker(mkWaste, wasteX, wasteY, -1, TableBuffer);
            // When the stock shows backs, -1 is passed in place of the card number, so the flight
            // does not get to know the card.
            fnAnimateCardMove(GameRules[6] == 1 ? -1 : card, wasteX, wasteY, specialPileX(kStock),
                              specialPileY(kStock), true, false, false, true);
        }
        stock += fnIntToDigits(card, 3);
        // Only the first card lands on a bare place, so the corners need repair just once.
        if (groupCount(stock) == 1)
            repairCorners(specialPileX(kStock), specialPileY(kStock));
        fnSetCardFace(card, face);
        // The card is cut last because the drawing above counts on the waste still holding it.
        cutTop(waste);
    }
    if (animated) {
        // The emptied waste loses its stack edge and shows its marker at its base.
        drawEmptySpecialPile(fnWindowCanvas(), kWaste);
        drawEmptySpecialPile(TableBuffer, kWaste);
        fnBusyDelay(100);
        // The redeal sound was started as a loop in the animated case and would otherwise play on.
        fnStopSound();
    }
    // A selected former waste top leaves the selection.
    std::string& selection = FoundationPiles[0];
    // The selection can hold the card as its first code, at 1, or its second, at 4. The stock's
    // first code is the former waste top, because it was moved first.
    if (GameRules[44] == 4 && !selection.empty()) {
        const int bottom = groupAt(stock, 1);
        if (bottom == groupAt(selection, 1))
            selection = deleteText(selection, 1, 3);
        else if (bottom == groupAt(selection, 4))
            selection = deleteText(selection, 4, 3);
    }
}

// GameRules[21] stock cards onto the waste ("Mazzo_Vis") or the second waste.
void dealFromStock(PlaceCardState& state, const std::string& target) {
    const int pileIndex = target == "Mazzo_Vis" ? kWaste : kSecondWaste;
    std::string& stock = stockLine();
    std::string& pile = specialPileLine(pileIndex);
    for (int n = 0; n < GameRules[21] && !stock.empty(); ++n) {
        const int card = topOf(stock);
        pile += fnIntToDigits(card, 3);
        cutTop(stock);
        fnSetCardFace(card, "1");
        // The card lands where its pile now shows its top card, its stack grown.
        fnDrawStackEdge(TableBuffer, kStock, static_cast<int>(stock.size()), false, false);
        fnDrawStackEdge(TableBuffer, pileIndex, static_cast<int>(pile.size()), false, false);
        const int stockX = specialPileX(kStock), stockY = specialPileY(kStock);
        repaintWidened(stockX, stockY);
        drawStockFace(fnWindowCanvas());
        drawStockFace(TableBuffer);
        const int x = specialPileX(pileIndex), y = specialPileY(pileIndex);
        repaintWidened(x, y);
        if (fnGetSetting(Setting::Cards_Animate) != "N") {
            const int liftX = stockX - ShadowOffset, liftY = stockY - ShadowOffset;
            fnDrawCard(card, liftX, liftY, fnWindowCanvas(), true);
            fnBusyDelay(10);
            fnAnimateCardMove(card, liftX, liftY, x, y, true, false, false, true);
        }
        // The card lies on its pile as the pile's own drawing shows it; a flight leaves it
        // with the corners of the card it covered.
        drawSpecialPileTop(fnWindowCanvas(), pileIndex);
        drawSpecialPileTop(TableBuffer, pileIndex);
        fnPlaySound("Stock", isSettingOn(Setting::Sounds_Stock));
        if (groupCount(stock) == 1)
            repairCorners(stockX, stockY);
        if (groupCount(pile) == 1)
            repairCorners(x, y);
        state.moved = true;
        updateWonFlag();
    }
    if (GameRules[44] == 28) {
        fnSetCounter(0, fnGetCounter(0) + 1);
        fnMarkerSetLast(kMarkerStockStep);
    }
}

// The code that asks pile number i of a deal command for a card; 1 to 4 deal one.
int dealCode(const std::string& target, int i) {
    // Pile numbers start at 1, so tableau pile 1 reads rule 221 and reserve 1 reads rule 257.
    if (target == "Add_Tableaus")
        return ruleValue(220 + i);
    if (target == "Add_Tableaus_Last")
        return 1;
    // Only an empty pile asks for a card, so occupied ones are passed over.
    if (target == "Fill_Tableaus")
        return TableauPiles[static_cast<size_t>(i - 1)].empty() ? 1 : 0;
    // A reserve the game does not have asks for nothing.
    if (i < 1 || i > reserveCount())
        return 0;
    return ruleValue(256 + i);
}

// The stock's top card flies to the empty tableau pile index and lies there face up.
void fillFromStock(int index) {
    std::string& stock = stockLine();
    if (!TableauPiles[static_cast<size_t>(index)].empty() || stock.empty())
        return;
    // The stock is drawn before the card is taken, since the drawing decides by the count that
    // still includes it.
    showStockBeforeDeal(false);
    const int card = topOf(stock);
    fnFindCard(SpecialPiles, kStock, card, 1);
    fnAddCard(TableauPiles, index, card, "1");
    const int stockX = specialPileX(kStock), stockY = specialPileY(kStock);
    fnDrawCard(card, stockX, stockY, fnWindowCanvas(), true);
    // Pile names count from 1 and indexes from 0, so index 0 is "Fila1".
    const int x = fnGetCardLeft("Fila" + std::to_string(index + 1), index, 0, false);
    const int y = fnGetTableauY(index);
    fnAnimateCardMove(card, stockX, stockY, x, y, true, false, false, true);
    repairCorners(x, y);
    fnPlaySound("Shuffle", isSettingOn(Setting::Sounds_Shuffle));
}

void fillAllFromStock() {
    for (int i = 0; i < tableauCount(); ++i) {
        // Piles are served in index order; once the stock runs out, the remaining empty ones stay
        // empty.
        fillFromStock(i);
        fnRefreshClock();
    }
}

void redrawWholeTable() {
    // The background goes first because it covers the whole buffer; the form is repainted only
    // when the buffer is complete.
    fnCopyBackgroundTo(TableBuffer);
    fnDrawTable(TableBuffer, false);
    fnRepaintMainForm();
}

} // namespace

// The command may arrive for the press and for the release of the stock button. With an empty
// stock, the press only draws the button down, and a StockPressed of 1 counts the pass or redeals
// the waste.
void runStockCommand(PlaceCardState& state, const std::string& target) {
    TMainGame& game = *MainGame;
    bool undoPending = true;
    bool passCounted = false;
    const bool stockEmpty = stockLine().empty();
    if (GameRules[14] > 0 && passLeft()) {
        // With GameRules[14] equal to 6 a pass can be counted while the stock still holds cards;
        // otherwise it must be empty.
        if (stockEmpty || GameRules[14] == 6) {
            if (game.StockPressed == 1) {
                takeUndoStep();
                undoPending = false;
                ++game.StockPasses;
                passCounted = true;
                state.moved = true;
            } else {
                fnDrawStockButtonDown();
            }
        }
    } else if (target == "Mazzo_Vis" && stockEmpty && groupCount(specialPileLine(kWaste)) >= 2 &&
               passLeft()) {
        if (game.StockPressed != 1) {
            fnDrawStockButtonDown();
        } else {
            redealWaste();
            // redealWaste has taken the undo step itself. The deal below follows in the same
            // command, so redeal and first deal are undone together.
            undoPending = false;
            state.moved = true;
        }
    }
    // A counted pass ends the command even if cards remain in the stock.
    if (stockLine().empty() || passCounted)
        return;
    if (undoPending)
        takeUndoStep();
    dealFromStock(state, target);
}

void runDealCommand(PlaceCardState& state, const std::string& target) {
    if (target != "Fill_Tableaus")
        takeUndoStep();
    const bool toReserves = startsWith(target, "Add_Reserve");
    int first = 1;
    int last = toReserves ? reserveCount() : tableauCount();
    // The reserve number is the 13th character: "Add_Reserve_2" gives 2, so the loop runs for that
    // pile alone. Without a digit it is 0, for which dealCode asks for nothing.
    if (toReserves && target != "Add_Reserves")
        first = last = strToIntDef(copyText(target, 13, 1), 0);
    for (int i = first; i <= last; ++i) {
        const int code = dealCode(target, i);
        if (code < 1 || code > 4)
            continue;
        std::string& stock = stockLine();
        // Tested for each pile, as the previous card may have been the last.
        if (stock.empty())
            break;
        const std::string name = (toReserves ? "Appogg" : "Fila") + std::to_string(i);
        showStockBeforeDeal(true);
        const int card = topOf(stock);
        fnTakeCard(card);
        if (GameRules[3] == 8)
            TableauPiles[0] += "000";
        fnAddCardToPile(name, card, "1");
        const int stockX = specialPileX(kStock), stockY = specialPileY(kStock);
        fnDrawCard(card, stockX, stockY, fnWindowCanvas(), true);
        const int x = fnGetCardLeft(name, i - 1, 0, false);
        const int y = fnGetCardTop(name, i - 1, 0, false);
        fnAnimateCardMove(card, stockX, stockY, x, y, true, false, false, true);
        const std::string* pile = pileByName(name);
        if (pile && groupCount(*pile) == 1)
            repairCorners(x, y);
        fnPlaySound("Shuffle", isSettingOn(Setting::Sounds_Shuffle));
        // Keeps the largest y among the landing places of this command.
        state.landingY = std::max(state.landingY, y);
    }
    updateWonFlag();
    state.moved = true;
}

void removeSelection(PlaceCardState& state) {
    std::string& selection = FoundationPiles[0];
    if (selection.size() < 3)
        return;
    fnPlaySound("Pairing", isSettingOn(Setting::Sounds_Pairing));
    const int style = GameRules[3];
    const bool keepTable =
        style == 8 && fnCardsContain(fnRightString(TableauPiles[0], 3), selection);
    takeUndoStep();
    fnBusyDelay(150);
    state.cards.clear();
    do {
        const int card = groupAt(selection, 1);
        fnFindCard(FoundationPiles, 0, card, 1);
        // A selected code that no pile holds only leaves the selection. Where line 0 is no
        // selection but a foundation, its card has just been taken from there.
        const bool onTable = card >= 1 && card <= kCardCount &&
                             (!selectionInFoundationLine() || fnTakeCardFrom(card, 0) != pkNone);
        if (!onTable)
            continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        fnGetCardRect(card, left, top, right, bottom);
        fnLiftCards(card, true);
        if (style == 4) {
            const TPileCode source = fnPileOfCard(card);
            if (source == kStockCode || source == kWasteCode)
                fnTakeCard(card);
            else
                fnTakeCardKeepSlot(card);
        } else if (style == 8) {
            // The grid keeps its cards until all have flown.
            state.cards.push_back(fnIntToDigits(card, 3));
        } else {
            fnTakeCard(card);
        }
        std::string& secondWaste = specialPileLine(kSecondWaste);
        fnAddCard(SpecialPiles, kSecondWaste, card, "1");
        fnDrawStackEdge(TableBuffer, kSecondWaste, static_cast<int>(secondWaste.size()), false,
                        false);
        const int x = specialPileX(kSecondWaste), y = specialPileY(kSecondWaste);
        repaintWidened(x, y);
        fnAnimateCardMove(card, left, top, x, y, true, false, false, true);
        drawSpecialPileTop(fnWindowCanvas(), kSecondWaste);
        drawSpecialPileTop(TableBuffer, kSecondWaste);
        if (groupCount(secondWaste) == 1)
            repairCorners(x, y);
        if (selection.size() > 2)
            fnRefreshClock();
    } while (selection.size() > 2);
    // A card lifted where it touched the second waste wiped that part of its stack edge.
    if (!specialPileLine(kSecondWaste).empty()) {
        fnDrawStackEdge(fnWindowCanvas(), kSecondWaste,
                        static_cast<int>(specialPileLine(kSecondWaste).size()), true, true);
        drawSpecialPileTop(fnWindowCanvas(), kSecondWaste);
        drawSpecialPileTop(TableBuffer, kSecondWaste);
    }
    if (style == 8) {
        for (const std::string& code : state.cards)
            fnFindCard(TableauPiles, 0, groupAt(code, 1), 3);
        state.cards.clear();
        if (!keepTable)
            redrawWholeTable();
    }
    if (GameRules[44] == 25 || GameRules[44] == 26)
        state.exposed = true;
    if (GameRules[44] == 33)
        fnFillTableauGaps();
    updateWonFlag();
    state.moved = true;
}

void fillEmptyTableausFromStock(PlaceCardState& state) {
    fillAllFromStock();
    // Set even when no pile was empty or the stock had no card.
    state.moved = true;
}

void closeTableauGaps(PlaceCardState& state) {
    const int piles = tableauCount();
    auto empty = [](int i) { return TableauPiles[static_cast<size_t>(i)].empty(); };
    // With an empty stock only a gap that has a pile after it counts.
    bool gap = false;
    // With an empty stock, piles A, B, none have no gap, while A, none, B do. With cards in the
    // stock any empty pile is enough, since it can be filled.
    for (int i = 0; i < piles && !gap; ++i) {
        if (!empty(i))
            continue;
        if (!stockLine().empty())
            gap = true;
        for (int j = i + 1; j < piles && !gap; ++j)
            gap = !empty(j);
    }
    state.moved = true;
    if (!gap)
        return;
    redrawWholeTable();
    // Only a selection goes; where line 0 is a foundation its cards stay.
    if (selectionInFoundationLine())
        FoundationPiles[0].clear();
    // Each gap takes the next occupied pile, so the order is kept: A, none, none, B, C becomes A,
    // B, none, none, C and then A, B, C, none, none.
    for (int r = 0; r < piles; ++r) {
        if (!empty(r))
            continue;
        int j = r + 1;
        while (j < piles && empty(j))
            ++j;
        if (j >= piles)
            break;
        const std::string from = "Fila" + std::to_string(j + 1);
        const std::string to = "Fila" + std::to_string(r + 1);
        const int fromX = fnGetCardLeft(from, j, 0, false), fromY = fnGetTableauY(j);
        const int toX = fnGetCardLeft(to, r, 0, false), toY = fnGetTableauY(r);
        // The marker goes into the buffer before the flight, so the place left behind shows as
        // empty.
        fnDrawPileMarker(mkTableau, tableauXAt(j), fromY, j, TableBuffer);
        fnAnimateCardMove(groupAt(TableauPiles[static_cast<size_t>(j)], 1), fromX, fromY, toX, toY,
                          true, false, false, true);
        fnPlaySound("Shuffle", isSettingOn(Setting::Sounds_Tableau));
        repairCorners(toX, toY);
        // The flight shows only the first card, but the whole line moves. Clearing the source
        // makes it a gap that a later round can fill.
        TableauPiles[static_cast<size_t>(r)] = TableauPiles[static_cast<size_t>(j)];
        TableauPiles[static_cast<size_t>(j)].clear();
    }
    // The gaps have now gathered at the end, so the new stock cards land behind the moved piles.
    fillAllFromStock();
}
