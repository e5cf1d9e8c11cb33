/*
 * Decides what a mouse press on the table does: fnTableMouseDown finds the pile and card under the
 * point as a Hit and sends it down one of several paths. Right-click moves, click moves and the
 * removal games end there. In the other games tableauPress and then tailPress either act at once
 * or note in a Take that the card may be picked up, and startDrag then lifts it. The removal games
 * keep their marked cards in foundation pile 0, as text of three digits per card.
 */
#include "view/table_press.h"

#include "engine/cards.h"
#include "engine/click_moves.h"
#include "engine/drop_rules.h"
#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_hooks.h"
#include "engine/move_executor.h"
#include "engine/pair_selection.h"
#include "engine/pile_store.h"
#include "engine/placement_rules.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"
#include "view/sound_effects.h"
#include "view/table_release.h"
#include "view/table_window.h"

#include "platform/display.h"
#include "platform/input_filter.h"

#include <string>

namespace {

using platform::MouseButton;

// What the hit test found under the press; a tableau or reserve name comes only with a card.
struct Hit {
    std::string name;
    // Has to start at 0, because fnGetPileAt leaves the card untouched when the point is outside
    // every band.
    int card = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // A prefix test, so "Mazzo" also matches Mazzo_Vis and Mazzo_Waste. Where only the stock is
    // meant, tailPress compares the whole name.
    bool on(const char* prefix) const { return startsWith(name, prefix); }
    // The pile's index from 0: characters 5-6 of "Dest"n and "Fila"n, 7-8 of "Appogg"n.
    int pileIndex() const { return pileNumberOf(name) - 1; }
};

// What a press takes into the drag image.
struct Take {
    // Permission to lift, not the lift itself. With the styles fsGrid and fsSpot a right press
    // sets it too, and fnTableMouseDown still lets only the left button reach startDrag.
    bool taken = false;
    // False only for a run that starts inside a tableau pile; startDrag passes it on to
    // fnLiftCards.
    bool single = true;
    // A card taken singly from inside a reserve.
    bool reserveSingle = false;
};

// Done ends the press in fnTableMouseDown. Tail goes on: to startDrag when a left press has taken
// a card, otherwise to tailPress.
enum class Step { Done, Tail };

void beep() {
    fnMessageBeep(0);
}

int gameKind() {
    return GameRules[44];
}

// Answers an index outside the list with a shared empty text, so callers can ask for a pile the
// game doesn't have. The result is a reference into the list: read it again after a call that may
// change the piles.
const std::string& pileLine(const StringList& list, int i) {
    static const std::string none;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : none;
}

int topOfSpecial(int pile) {
    return topCardOf(pileLine(SpecialPiles, pile));
}

bool holdsCard(const std::string& pile) {
    return !pile.empty() && !fnIsAllEmptySlots(pile);
}

// Draws the whole card on the window canvas alone and leaves TableBuffer as it was. PeekPos notes
// the place, and tailPress reads it to tell whether a peek took place.
void peekAt(const Hit& hit) {
    fnDrawCard(hit.card, hit.left, hit.top, fnWindowCanvas(), false);
    fnShowOnWindow(fnWindowCanvas(),
                   {hit.left, hit.top, hit.left + CardWidth, hit.top + CardHeight});
    PeekPos = {hit.left, hit.top};
}

// ---- Pair and set removal games ----------------------------------------------------------------

// Counts over the selection after the toggle.
struct SelectionCounts {
    int cards = 0;
    int aces = 0, tens = 0, jacks = 0, queens = 0, kings = 0;
    int sumTo9 = 0;     // ranks 1 to 9
    int sumTo10 = 0;    // ranks 1 to 10
    int sum2To10 = 0;   // ranks 2 to 10
    int sumFaces10 = 0; // jack, queen and king counting 10
    int sumRanks = 0;

    // Each card is a group of three digits and groupAt counts from 1, so cards 7 and 31 are
    // "007031" and are read at positions 1 and 4. A five, a six and a jack give sumTo10 11,
    // sumFaces10 21 and sumRanks 22.
    explicit SelectionCounts(const std::string& selection) {
        cards = groupCount(selection);
        for (int k = 0; k < cards; ++k) {
            const int rank = fnRankOf(static_cast<CardCode>(groupAt(selection, 3 * k + 1)));
            sumRanks += rank;
            sumFaces10 += rank > 10 ? 10 : rank;
            if (rank <= 9)
                sumTo9 += rank;
            if (rank <= 10)
                sumTo10 += rank;
            if (rank >= 2 && rank <= 10)
                sum2To10 += rank;
            aces += rank == 1;
            tens += rank == 10;
            jacks += rank == 11;
            queens += rank == 12;
            kings += rank == 13;
        }
    }
    int faces() const { return jacks + queens + kings; }
    bool twoOfOneRank(const std::string& selection) const {
        return cards == 2 && fnRankOf(static_cast<CardCode>(groupAt(selection, 1))) ==
                                 fnRankOf(static_cast<CardCode>(groupAt(selection, 4)));
    }
};

// With refused set, a newly marked card is taken out again and remove is not looked at. With
// neither set, the cards stay marked and wait for more.
struct Verdict {
    bool refused = false;
    bool remove = false;
};

// Kind 26: a pair adding up to 11, or a jack, a queen and a king.
Verdict judgeElevensAndFaces(int rank, const SelectionCounts& s) {
    const int n = s.sumTo10;
    Verdict v;
    // For a face card n and the count of its own rank are added, so one test catches both a low
    // card and a second face of that rank: an ace and a jack give 1 + 1 = 2, which is refused. A
    // wrong pair such as 5 and 9 is not refused but stays marked, and a third card is then turned
    // away.
    v.refused = (rank <= 10 && s.faces() > 0) || (rank == 11 && n + s.jacks > 1) ||
                (rank == 12 && n + s.queens > 1) || (rank == 13 && n + s.kings > 1) ||
                (s.cards > 2 && n > 0) || s.cards > 3;
    v.remove = (s.cards == 2 && n == 11) || (s.jacks == 1 && s.queens == 1 && s.kings == 1);
    return v;
}

// Kind 1: cards adding up to the target, or four tens, jacks, queens or kings.
Verdict judgeTargetOrQuartet(int rank, const SelectionCounts& s, int target) {
    const int n = s.sumTo9;
    const int t = s.tens, j = s.jacks, q = s.queens, k = s.kings;
    Verdict v;
    // The five groups, ranks up to 9, tens, jacks, queens and kings, never mix. Tens are left out
    // of n for that reason: they only count towards four of a kind.
    v.refused = (rank <= 9 && t + j + q + k > 0) || (rank == 10 && n + j + q + k > 0) ||
                (rank == 11 && n + t + q + k > 0) || (rank == 12 && n + t + j + k > 0) ||
                (rank == 13 && n + t + j + q > 0) || (target == 10 && s.cards > 2 && n > 0);
    // Target 15 takes any number of cards, such as 2, 4 and 9, while target 10 takes only a pair,
    // such as 4 and 6. With any other target only the quartet is removed.
    if (s.cards == 4 && (t == 4 || j == 4 || q == 4 || k == 4))
        v.remove = true;
    else if (target == 15)
        v.remove = n == 15;
    else if (target == 10)
        v.remove = n == 10 && s.cards == 2;
    return v;
}

// Kind 17: a pair adding up to 11, or a jack, a queen and a king.
Verdict judgeElevensOrRoyalTrio(int rank, const SelectionCounts& s) {
    const int n = s.sumTo10;
    Verdict v;
    v.refused = (rank <= 10 && s.faces() > 0) || (rank == 11 && (n > 0 || s.jacks > 1)) ||
                (rank == 12 && (n > 0 || s.queens > 1)) || (rank == 13 && (n > 0 || s.kings > 1)) ||
                (s.cards > 2 && n > 0);
    // Ranks up to 10 count in n, so the trio needs n to be 0 and exactly one of each face.
    v.remove = (s.cards == 2 && n == 11) ||
               (s.cards == 3 && n == 0 && s.jacks == 1 && s.queens == 1 && s.kings == 1);
    return v;
}

// Kind 18: a single ace, or a face card with three distinct cards adding up to 18.
Verdict judgeEighteens(const SelectionCounts& s, const std::string& selection) {
    const int f = s.faces();
    Verdict v;
    // At most one face and three others, and an ace only on its own.
    v.refused = s.cards > 4 || f > 1 || s.cards - f > 3 || (s.aces > 0 && s.cards > 1);
    if (!v.refused)
        v.refused = !fnRanksAllDistinct(selection);
    // sum2To10 leaves the face out: a king with 3, 6 and 9 gives 18 and is removed, whatever the
    // rank of the face.
    v.remove = (s.cards == 1 && s.aces == 1) || (s.cards == 4 && f == 1 && s.sum2To10 == 18);
    return v;
}

// Kind 24: up to two cards adding up to 9, or a ten, a jack, a queen and a king.
Verdict judgeNinesAndQuartet(int rank, const SelectionCounts& s) {
    const int n = s.sumTo9;
    const int t = s.tens, j = s.jacks, q = s.queens, k = s.kings;
    Verdict v;
    v.refused = (rank <= 9 && t + j + q + k > 0) || (rank == 10 && (n > 0 || t > 1)) ||
                (rank == 11 && (n > 0 || j > 1)) || (rank == 12 && (n > 0 || q > 1)) ||
                (rank == 13 && (n > 0 || k > 1)) || (s.cards > 2 && n > 0);
    // A nine alone already adds up to 9 and goes at once; 4 and 5 go as a pair.
    v.remove = (s.cards <= 2 && n == 9 && t + j + q + k == 0) ||
               (s.cards == 4 && n == 0 && t == 1 && j == 1 && q == 1 && k == 1);
    return v;
}

// Judges the selection as it stands after the toggle. When a card has just been taken out,
// selection no longer holds it, though card still names it. Kinds 21 to 23 leave remove false, so
// marking cards in them starts no removal from here.
Verdict judgeSelection(int kind, int card, const std::string& selection) {
    const SelectionCounts s(selection);
    const int rank = fnRankOf(static_cast<CardCode>(card));
    Verdict v;
    switch (kind) {
    case 20:
        // A ten or a face alone also counts 10, which is why two cards are required. A king, a 4
        // and a 6 make 20 and are removed.
        v.remove = s.cards >= 2 && (s.sumFaces10 == 10 || s.sumFaces10 == 20 || s.sumFaces10 == 30);
        break;
    case 21:
        v.refused = s.cards > 2;
        break;
    case 22:
        v.refused = s.cards > 2 || card == 12 || card == 13;
        break;
    case 23:
        break;
    case 25:
        v.refused = s.cards > 2 || (s.cards == 2 && !s.twoOfOneRank(selection));
        v.remove = s.twoOfOneRank(selection);
        break;
    case 26:
        v = judgeElevensAndFaces(rank, s);
        break;
    case 14:
    case 16:
        v.refused = s.cards > 2 || (s.cards == 2 && !s.twoOfOneRank(selection)) ||
                    !fnIsTopOfTableauOrReserve(card);
        v.remove = s.twoOfOneRank(selection);
        break;
    case 1:
        v = judgeTargetOrQuartet(rank, s, GameRules[37]);
        break;
    case 17:
        v = judgeElevensOrRoyalTrio(rank, s);
        break;
    case 18:
        v = judgeEighteens(s, selection);
        break;
    case 24:
        v = judgeNinesAndQuartet(rank, s);
        break;
    case 7:
        v.refused = s.cards > 2;
        // One card is enough if its rank is the target: with a target of 13, a king goes alone.
        v.remove = s.sumRanks == GameRules[37];
        break;
    default:
        v.remove = s.sumRanks == GameRules[37];
        break;
    }
    return v;
}

// Marks or unmarks the pressed tableau card; true when the selection is complete.
bool toggleSelection(const Hit& hit) {
    const int kind = gameKind();
    if (kind == 8 || FoundationPiles.empty())
        return false;
    // In these kinds a face-down card is never marked. If it is on top of its pile the press turns
    // it over, otherwise nothing happens.
    if ((kind == 25 || kind == 26) && fnIsCardFaceDown(hit.card)) {
        if (fnIsTopOfTableauOrReserve(hit.card))
            fnTurnCardFaceUp(hit.card, hit.left, hit.top, hit.pileIndex());
        return false;
    }
    std::string& selection = FoundationPiles[0];
    // The search also takes the card out when it finds it, so this one call both answers whether
    // the card was marked and unmarks it.
    const bool unmarking = fnFindCard(FoundationPiles, 0, hit.card, 1);
    if (!unmarking)
        selection += fnIntToDigits(hit.card, 3);
    const Verdict verdict = judgeSelection(kind, hit.card, selection);
    // Taking a card out of the selection is never refused: the card is unmarked at once.
    if (verdict.refused && !unmarking) {
        beep();
        // The card was added to the text just above and has to leave it again. Nothing was
        // inverted yet, so the picture needs no repair.
        fnFindCard(FoundationPiles, 0, hit.card, 1);
        return false;
    }
    // Inverting twice gives the first picture back, so the same two calls mark and unmark. Window
    // and buffer are both changed, or a later copy from the buffer would show the wrong state.
    fnInvertCardRect(fnWindowCanvas(), true, hit.left, hit.top, hit.right, hit.bottom);
    fnInvertCardRect(TableBuffer, false, hit.left, hit.top, hit.right, hit.bottom);
    if (unmarking)
        redrawUnmarkedTableauCard(hit.card, hit.left, hit.top, hit.right, hit.bottom);
    // Unmarking can complete a selection too: with a target of 13 in the default case, 3, 5 and 10
    // add up to 18, and taking out the 5 leaves 13.
    return verdict.remove;
}

void removeCompleteSelection() {
    // Swallow mode is set before the first placement and goes back to Normal only after the cards
    // are gone and a won game has been ended. An early return in between would leave the input
    // swallowed.
    platform::setInputFilterMode(platform::InputFilterMode::Swallow);
    fnPlaceCard(0, "Selezionate_Dest");
    if (MainGame->CloseAfterAnimation != 1 && gameKind() != 8)
        fnPlaceCard(0, "Selezionate_Fila");
    if (fnGetGameFlag(kFlagGameWon) == 1)
        fnEndGame();
    platform::setInputFilterMode(platform::InputFilterMode::Normal);
}

void removalPress(MouseButton button, const Hit& hit) {
    if (button != MouseButton::Left)
        return;
    const int kind = gameKind();
    const bool stockGroupKind = kind == 8 || (kind >= 20 && kind <= 23);
    // Only a real tableau card joins the selection: never an empty slot or a stock-group card.
    if (hit.on("Fila") && hit.card > 0) {
        if (toggleSelection(hit))
            removeCompleteSelection();
        return;
    }
    // The prefix covers the stock and both wastes, so a press on any of the three deals in these
    // kinds.
    if (!stockGroupKind || !hit.on("Mazzo"))
        return;
    if (kind == 8)
        fnPlaceCard(0, "Stock_To_Pile_Monte_Carlo");
    else
        fnPlaceCard(7, "Add_Tableaus");
}

// ---- Presses on tableau cards of the other games ----------------------------------------------

int secondWasteRank() {
    return fnRankOf(static_cast<CardCode>(topOfSpecial(2)));
}

bool isRankNeighbour(int rank, int other) {
    return rank == other + 1 || rank == other - 1 || (rank == 1 && other == 13) ||
           (rank == 13 && other == 1);
}

// Kinds 2 and 15: a top card that goes onto the second waste.
Step secondWastePress(const Hit& hit, Take& take) {
    if (!fnIsTopOfTableauOrReserve(hit.card))
        return Step::Tail;
    const int wasteTop = topOfSpecial(2);
    // An empty second waste takes any card.
    if (wasteTop < 1) {
        take.taken = true;
        return Step::Tail;
    }
    const int w = secondWasteRank();
    const int rank = fnRankOf(static_cast<CardCode>(hit.card));
    // King and ace next to each other are settled here by kind, before the general rule is asked:
    // kind 2 refuses them, kind 15 takes them.
    if ((w == 13 && rank == 1) || (w == 1 && rank == 13)) {
        if (gameKind() == 2) {
            beep();
            return Step::Done;
        }
        take.taken = true;
        return Step::Tail;
    }
    const auto pileIndex = static_cast<int16>(hit.pileIndex());
    const auto card = static_cast<int16>(hit.card);
    const auto top = static_cast<int16>(wasteTop);
    // The rule is asked with the two cards in both orders, and either answer is enough.
    if (fnCanPlaceCard(top, card, -1, -1, 1, 2, false, false, pileIndex, false) ||
        fnCanPlaceCard(card, top, -1, -1, 1, 2, false, false, pileIndex, false)) {
        take.taken = true;
        return Step::Tail;
    }
    beep();
    return Step::Done;
}

// Kind 12: a top card one rank from the second waste's, round the corner.
Step rankStepPress(const Hit& hit, Take& take) {
    const bool top = fnIsTopOfTableauOrReserve(hit.card);
    // An empty second waste is tested first, so secondWasteRank is asked only when there is a card
    // to compare. A covered card beeps as well.
    if (top && (topOfSpecial(2) < 1 ||
                isRankNeighbour(fnRankOf(static_cast<CardCode>(hit.card)), secondWasteRank()))) {
        take.taken = true;
        return Step::Tail;
    }
    beep();
    return Step::Done;
}

// The order of the tests matters: special kinds come first, then the open styles, the closed piles
// and last the general rules for a top card or a run.
Step tableauPress(MouseButton button, const Hit& hit, Take& take) {
    const int kind = gameKind();
    const bool left = button == MouseButton::Left;
    const int pileIndex = hit.pileIndex();
    if (left && (kind == 2 || kind == 15))
        return secondWastePress(hit, take);
    if (left && kind == 12)
        return rankStepPress(hit, take);
    if (left && (kind == 3 || kind == 4)) {
        const bool free =
            kind == 3 ? fnIsTopOfTableauOrReserve(hit.card) : fnIsPyramidCardFree(hit.card);
        if (free)
            fnSelectPairCard(hit.card, hit.left, hit.top, hit.right, hit.bottom);
        return Step::Done;
    }
    if (kind == 33) {
        fnSelectPairCard(hit.card, hit.left, hit.top, hit.right, hit.bottom);
        return Step::Done;
    }
    if ((button == MouseButton::Right && kind == 32) || kind == 36 || kind == 37 || kind == 39)
        return Step::Tail;
    if (GameRules[3] == fsGrid || GameRules[3] == fsSpot) {
        take.taken = true;
        return Step::Tail;
    }
    // These piles can't be picked from; the gap filling leaves the same ones alone.
    if (left && GameRules[24] > 0 && pileIndex < GameRules[24] * GameRules[25])
        return Step::Tail;
    const bool faceUp = !fnIsCardFaceDown(hit.card);
    if (left && topCardOf(pileLine(TableauPiles, pileIndex)) == hit.card) {
        // Turning the card uses up the press, so it takes a second one to pick the card up.
        if (!faceUp) {
            fnTurnCardFaceUp(hit.card, hit.left, hit.top, pileIndex);
            return Step::Done;
        }
        take.taken = fnCanMoveRun(hit.card, false);
        return Step::Tail;
    }
    if (left) {
        if (fnIsRunValid(hit.card, pileIndex) && fnCanMoveRun(hit.card, false) && faceUp) {
            take.taken = true;
            take.single = false;
            // Measured from the pressed card to the end of the pile: a top of 300 and a bottom of
            // 420 give 120. The bitmap is made as high as the screen so that a long run fits.
            DragHeight = fnGetPileBottom(hit.name) - hit.top;
            DragBitmap.setHeight(platform::screenSize().height);
        }
        return Step::Tail;
    }
    if (button == MouseButton::Right && faceUp)
        peekAt(hit);
    return Step::Tail;
}

// ---- The tail: stock, waste, foundations and reserves -----------------------------------------

bool everyTableauHoldsACard() {
    for (int i = 0; i < tableauCount(); ++i)
        if (!holdsCard(pileLine(TableauPiles, i)))
            return false;
    return true;
}

// Three cards at most to one of the two first reserves in turn, as one undo step.
void dealToAlternateReserve() {
    if (pileLine(SpecialPiles, 0).empty())
        return;
    // Odd counts go to reserve 1 and even ones to reserve 2, so from 0 the first deal goes to 1
    // and the next to 2.
    ++GameCounters[0];
    const std::string target = "Add_Reserve_" + std::to_string(GameCounters[0] % 2 == 0 ? 2 : 1);
    int dealt = 0;
    for (int i = 0; i < 3 && !pileLine(SpecialPiles, 0).empty(); ++i)
        if (fnPlaceCard(7, target))
            ++dealt;
    // The first card's step stays and the others are folded into it: three cards fold two steps,
    // and a single card needs no folding.
    if (dealt > 1)
        fnFoldUndoSteps(true, dealt - 1);
    if (dealt > 0)
        fnMarkerSetLast(kMarkerStockStep);
}

// The first matching rule decides, so the order of the branches is part of the game's rules. An
// empty stock gives a stockTop below 1.
void stockPress(const Hit& hit) {
    const int stockTop = topOfSpecial(0);
    const int kind = gameKind();
    // Rule 281 says which rule to read: a value of 3 leads to rule 223. Rule 282 does the same
    // from 256.
    const int tableauDeal = ruleValue(220 + GameRules[281]);
    const int reserveDeal = ruleValue(256 + GameRules[282]);
    if (kind == 4 && stockTop > 0 && !pileLine(FoundationPiles, 0).empty()) {
        fnSelectPairCard(stockTop, hit.left, hit.top, hit.right, hit.bottom);
        return;
    }
    if (GameRules[8] == 1) {
        // With rule 15 at 1 the next card is turned only once the waste is empty.
        if (GameRules[15] == 0 || (GameRules[15] == 1 && pileLine(SpecialPiles, 1).empty()))
            fnPlaceCard(stockTop, "Mazzo_Vis");
    } else if ((GameRules[14] > 0 && stockTop < 1) || GameRules[14] == 6) {
        fnPlaceCard(stockTop, "Mazzo_Redeal");
    } else if (GameRules[221] == 1 || tableauDeal == 1) {
        fnPlaceCard(7, "Add_Tableaus");
    } else if (GameRules[221] == 2 || tableauDeal == 2) {
        if (everyTableauHoldsACard())
            fnPlaceCard(7, "Add_Tableaus");
        else
            fnShowInfo("Fill in any gaps in the tableau before dealing.");
    } else if (GameRules[257] == 1 || reserveDeal == 1) {
        fnPlaceCard(7, "Add_Reserves");
    } else if (GameRules[257] == 3) {
        // The size is in characters: 24 are the last eight cards at three digits each.
        if (pileLine(SpecialPiles, 0).size() == 24) {
            fnPlaceCard(7, "Add_Tableaus_Last");
        } else {
            fnPlaceCard(7, "Add_Reserves");
            fnPlaceCard(7, "Add_Reserves");
        }
    } else if (GameRules[257] == 4) {
        dealToAlternateReserve();
    } else if (GameRules[277] != 0) {
        fnPlaceCard(stockTop, "Mazzo_Waste");
    }
    if ((kind == 2 || kind == 15) && fnGetGameFlag(kFlagGameWon) == 1)
        fnEndGame();
}

// Returns true when the press ends here.
bool tailPress(MouseButton button, const Hit& hit, Take& take) {
    if (button != MouseButton::Left) {
        if (button == MouseButton::Right && hit.on("Appogg") && hit.card > 0 &&
            !fnIsCardFaceDown(hit.card) && (GameRules[5] == fsDown || GameRules[5] == fsRight))
            peekAt(hit);
        // A peek, in tableauPress or just above, has set PeekPos to the card's corner, and then
        // there is no beep.
        if (PeekPos.x <= 0 && PeekPos.y <= 0)
            beep();
        return true;
    }
    if (hit.name == "Mazzo") {
        stockPress(hit);
        return true;
    }
    if (hit.name == "Mazzo_Vis") {
        if (hit.card > 0 && GameRules[17] != 2) {
            if (gameKind() == 4) {
                fnSelectPairCard(hit.card, hit.left, hit.top, hit.right, hit.bottom);
                return true;
            }
            take.taken = true;
        } else if (GameRules[14] > 0 && pileLine(SpecialPiles, 0).empty() &&
                   pileLine(SpecialPiles, 1).empty()) {
            fnPlaceCard(0, "Mazzo_Redeal");
        }
    } else if (hit.on("Dest") && hit.card > 0) {
        const std::string& foundation = pileLine(FoundationPiles, hit.pileIndex());
        // Under value 2 the last card of a foundation can't be taken back.
        if (GameRules[16] == 1 || (GameRules[16] == 2 && groupCount(foundation) > 1))
            take.taken = true;
    } else if (hit.on("Appogg") && hit.card > 0) {
        if (topCardOf(pileLine(ReservePiles, hit.pileIndex())) == hit.card) {
            take.taken = !fnIsCardFaceDown(hit.card);
        } else if (GameRules[12] == -11) {
            take.taken = true;
            take.reserveSingle = true;
        }
    }
    // True unless a card may be lifted, so a press on an empty place ends here without a sound.
    return !take.taken;
}

// ---- The start of a drag ----------------------------------------------------------------------

void startDrag(int x, int y, const Hit& hit, const Take& take) {
    TMainGame& game = *MainGame;
    LastDragPos = {x, y};
    // From here on fnTableMouseDown turns further presses away, as it returns while DragCard is
    // not 0.
    game.DragCard = static_cast<int16>(hit.card);
    // Where inside the card it was grabbed: a press at x 130 on a card whose left is 100 gives 30.
    GrabOffset = {x - hit.left, y - hit.top};
    // The drag rectangle is as high as the image, so that a run shows every card.
    fnSetDragRect(hit.left, hit.top, hit.right, hit.top + DragHeight);
    fnBuildDragImage();
    fnLiftCards(hit.card, take.single);
    if (fnGetSetting(Setting::Cards_Shadowed) != "N") {
        fnLiftDragImage();
        fnPlaySound("card_up.wav", isSettingOn(Setting::Sounds_CardUp));
    } else if ((take.reserveSingle && GameRules[12] == -11) ||
               fnGetSetting(Setting::Piles_TT) != "N") {
        fnMoveDragImage(hit.left, hit.top, false, true);
    }
    const int kind = gameKind();
    if (kind == 2 || kind == 12 || kind == 15) {
        // The card goes straight onto the second waste.
        fnAnimateCardMove(hit.card, DragRect.left, DragRect.top, game.GetSpecialPileX(2),
                          game.GetSpecialPileY(2), true, false, true, true);
        fnPlaceCard(hit.card, "Waste");
        if (fnGetGameFlag(kFlagGameWon) == 1)
            fnEndGame();
    }
}

} // namespace

void fnTableMouseDown(MouseButton button, bool controlHeld, int x, int y) {
    if (button == MouseButton::None || !MainGame)
        return;
    mainHidePilesSizeHint();
    TMainGame& game = *MainGame;
    // The swallow flag that a double-click move sets is taken by the press of the same double
    // click, whether or not a game runs by then: after a move that won, no flag is left to
    // swallow the first press of the next deal, and a deal already chosen in the game selection
    // that the win opened does not get the old game's press.
    const bool swallow = fnGetGameFlag(kFlagSwallowPress) != 0;
    fnSetGameFlag(kFlagSwallowPress, 0);
    if (fnGetGameFlag(kFlagGameInProgress) == 0 || game.DragCard != 0)
        return;
    // Reset before the swallow test, so a swallowed press clears it too.
    game.DragMoved = 0;
    if (swallow)
        return;
    fnRefreshClock();
    game.PressX = static_cast<int16>(x);
    game.PressY = static_cast<int16>(y);
    Hit hit;
    fnGetPileAt(x, y, hit.card, hit.left, hit.top, hit.right, hit.bottom, hit.name);

    const int kind = gameKind();
    if (button == MouseButton::Right && !controlHeld && kind != 32 && kind != 33) {
        fnRightClickMove(hit.name, hit.card, hit.left, hit.top, hit.right, hit.bottom);
        return;
    }
    // Without this, a right press with control held on the bare table would go on to tailPress and
    // could beep.
    if (button == MouseButton::Right && controlHeld && hit.name.empty())
        return;
    if (GameRules[35] == 1) {
        fnClickMoveCard(false, false, true, true, hit.name, hit.card, hit.left, hit.top, hit.right,
                        hit.bottom);
        return;
    }
    // Has to come before tableauPress, which sets a larger height for a run; otherwise the height
    // of the last run would stay for a single card.
    DragHeight = CardHeight;
    // Rule 37 is the target sum of the removal games. Any value but 0 sends the press there, and
    // no drag starts.
    if (GameRules[37] != 0) {
        removalPress(button, hit);
        return;
    }

    Take take;
    if (hit.on("Fila") && hit.card > 0 && tableauPress(button, hit, take) == Step::Done)
        return;
    // A left press that took a tableau card skips the tail. Otherwise tailPress may still take a
    // waste, foundation or reserve card, and answers false so that the drag can start.
    if (button != MouseButton::Left || !take.taken) {
        if (tailPress(button, hit, take))
            return;
    }
    startDrag(x, y, hit, take);
}
