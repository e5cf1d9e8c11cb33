/*
 * Decides whether a moving card or run may land on a pile, and carries the move out. Control runs
 * from fnFindAndMoveCard or a drag into fnDropCard, which settles the candidate piles, and on to
 * fnTryDropOnPile, which checks touch and rule, flies the card and has fnPlaceCard make the move.
 * The rules read shared drag state, so DragHeight must be set before one of them is asked: it
 * alone tells a single card from a run. DragRunTop is written by fnCanMoveRun and read by the
 * tableau rule to recognise the run's own pile.
 */
#include "engine/drop_rules.h"

#include "engine/cards.h"
#include "engine/click_moves.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_store.h"
#include "engine/placement_rules.h"
#include "engine/position_history.h"
#include "engine/rect_tests.h"
#include "engine/settings_record.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/table_release.h"

#include "platform/display.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr int kRankAce = 1;
constexpr int kRankQueen = 12;
constexpr int kRankKing = 13;

// An index outside the list yields a shared empty line, so callers see a missing pile as an empty
// one and need no range test. The result is a reference and lasts only as long as the list is left
// unchanged.
const std::string& lineOf(const StringList& list, int index) {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return none;
    return list[static_cast<size_t>(index)];
}

int rankOf(int card) {
    return fnRankOf(static_cast<int16>(card));
}

int suitOf(int card) {
    return fnSuitOf(static_cast<int16>(card));
}

bool singleCardMoving() {
    return DragHeight == CardHeight;
}

// Without a game, or with no run noted, this is 0, which is not a card code.
int dragRunTop() {
    return MainGame ? MainGame->DragRunTop : 0;
}

// The top card of a line; -1 for an empty line.
int targetCardOf(const std::string& line) {
    return line.empty() ? -1 : topCardOf(line);
}

// Lines that the list does not have count as empty too, because lineOf returns an empty text for
// them.
int countEmpty(const StringList& list, int count) {
    int empty = 0;
    for (int i = 0; i < count; ++i)
        if (lineOf(list, i).empty())
            ++empty;
    return empty;
}

// The longest run that may move under a numeric or counted GameRules[11].
int runLengthLimit(bool ontoEmpty) {
    // Zero or more is the limit itself; negative values derive it from the room on the table at
    // this moment, so it changes from move to move.
    const int rule = GameRules[11];
    if (rule >= 0)
        return rule;
    const int emptyTableaus = countEmpty(TableauPiles, tableauCount());
    const int freeReserves = countEmpty(ReservePiles, reserveCount());
    switch (rule) {
    case -5:
        // With two free reserves and one empty tableau pile, four cards may go onto a pile that
        // holds cards but three onto the empty one, since the target itself then no longer serves
        // as a parking place.
        if (emptyTableaus == 0)
            return freeReserves + 1;
        return ontoEmpty ? freeReserves + emptyTableaus : freeReserves + emptyTableaus + 1;
    case -6:
        // Unlike -5, this does not ask where the run is going: two free reserves allow three cards
        // with no empty pile, and also three with one.
        return emptyTableaus == 0 ? freeReserves + 1 : freeReserves + emptyTableaus;
    default:
        // At least one card may move even when no tableau pile is empty.
        return std::max(emptyTableaus, 1);
    }
}

// Reserve r (from 1) under its kind GameRules[248 + r].
bool canDropOnReserve(int reserve, int card) {
    const bool single = singleCardMoving();
    // Kinds 8 and 13 count the cards of the first reserve, whichever reserve is being asked about.
    // They let cards gather there, up to three kings or five cards of any rank, while kind 9 and
    // the default need the asked reserve to be empty.
    const int firstReserveCards = groupCount(lineOf(ReservePiles, 0));
    switch (ruleValue(248 + reserve)) {
    case 4:
        return false;
    case 8:
        return single && rankOf(card) == kRankKing && firstReserveCards < 3;
    case 13:
        return single && firstReserveCards < 5;
    case 9:
        return single && lineOf(ReservePiles, reserve - 1).empty() &&
               fnIsFaceCard(static_cast<int16>(card));
    default:
        return single && lineOf(ReservePiles, reserve - 1).empty();
    }
}

// Foundation kind 22: no ace; any other card while a tableau pile shows on top a card of its
// suit that is higher, or that suit's ace.
bool canDropOnHigherTop(int card) {
    if (rankOf(card) == kRankAce)
        return false;
    // A 7 is accepted while a 10 of its suit, or the ace, is on top of some tableau pile, and
    // refused when just lower cards of that suit are showing.
    for (int t = 0; t < tableauCount(); ++t) {
        const int top = topCardOf(lineOf(TableauPiles, t));
        if (top > 0 && suitOf(top) == suitOf(card) &&
            (rankOf(top) > rankOf(card) || rankOf(top) == kRankAce))
            return true;
    }
    return false;
}

struct PileBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The box is one card in size however many cards the pile holds, so touch and overlap are measured
// against a single card's place.
PileBox cardBoxAt(int left, int top) {
    return {left, top, left + CardWidth, top + CardHeight};
}

// The pile is given twice, by a name that counts from 1 and an index that counts from 0: "Dest1"
// goes with index 0. The two must agree.
PileBox topCardBox(const std::string& name, int index) {
    return cardBoxAt(fnGetCardLeft(name, index, 0, false), fnGetCardTop(name, index, 0, false));
}

bool touches(int16 left, int16 top, int16 right, int16 bottom, const PileBox& b) {
    return rectsTouchSampled(left, top, right, bottom, b.left, b.top, b.right, b.bottom,
                             dropSampleStep(b.bottom - b.top));
}

// Takes its step from the box just as touches does, so both tests sample the drag image equally
// densely.
int overlap(int16 left, int16 top, int16 right, int16 bottom, const PileBox& b) {
    return rectOverlapAreaSampled(left, top, right, bottom, b.left, b.top, b.right, b.bottom,
                                  dropSampleStep(b.bottom - b.top));
}

} // namespace

// A height of 0 or less still gives 1, so the step cannot become zero; 30 gives 30 and 96 gives
// 50.
int dropSampleStep(int pileHeight) {
    return std::clamp(pileHeight, 1, 50);
}

// The name's prefix chooses the rule. Pile numbers in names start at 1, so the foundation and
// tableau rules get the number less one, while canDropOnReserve takes it as it stands.
bool fnCanDrop(int card, const std::string& name) {
    if (startsWith(name, "Dest"))
        return fnCanDropOnFoundation(FoundationPiles, pileNumberOf(name) - 1, card);
    if (startsWith(name, "Fila"))
        return fnCanDropOnTableau(TableauPiles, pileNumberOf(name) - 1, card);
    if (startsWith(name, "Appogg")) {
        // The number follows the six letters of the prefix and has at most two digits. Text that
        // is no number becomes 0 and is refused by the range test.
        const int reserve = strToIntDef(copyText(name, 7, 2), 0);
        return reserve >= 1 && reserve <= kReservePileCount && canDropOnReserve(reserve, card);
    }
    return false;
}

// Runs are turned away before any rule is read. Kinds 10 and 22 then decide alone, without the
// limit on the number of cards; the remaining kinds go through fnCanPlaceCard with the values
// stored for this foundation.
bool fnCanDropOnFoundation(const StringList& list, int index, int card) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return false;
    if (!singleCardMoving())
        return false;
    const int kind = ruleValue(77 + index);
    const std::string& line = lineOf(list, index);
    // A foundation of this kind holds one queen and nothing after it.
    if (kind == 10)
        return rankOf(card) == kRankQueen && line.empty();
    if (kind == 22)
        return canDropOnHigherTop(card);
    const int cards = groupCount(line);
    // GameRules[31] is the number of cards at which a foundation is full. Kind 20 is exempt here
    // because it has its own limit of 52 in the last line; kind 29 has no limit in this method.
    if (cards >= GameRules[31] && kind != 20 && kind != 29)
        return false;
    const int16 base = ruleValue(45 + index);
    const bool accepted =
        fnCanPlaceCard(static_cast<int16>(targetCardOf(line)), static_cast<int16>(card), base, base,
                       ruleValue(61 + index), static_cast<int16>(kind), true, true,
                       static_cast<int16>(index), true);
    return accepted && (kind != 20 || cards < 52);
}

// The placement rule is asked for the card at the bottom of what moves; the later steps can only
// turn a yes into a no. They cover what that rule does not see: the inner order of a run, its
// length and whether it would land on itself.
bool fnCanDropOnTableau(const StringList& list, int index, int card) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return false;
    const std::string& line = lineOf(list, index);
    const int target = targetCardOf(line);
    // This comes first because a hidden card must not be built on, whatever the placement rule
    // would say.
    if (fnIsCardFaceDown(target))
        return false;
    const int16 ruleCode = ruleValue(165 + index);
    bool ok =
        fnCanPlaceCard(static_cast<int16>(target), static_cast<int16>(card), ruleValue(109 + index),
                       GameRules[45], ruleValue(137 + index), ruleCode, false,
                       ruleValue(193 + index) > 0, static_cast<int16>(index), true);
    const bool run = !singleCardMoving();
    // Runs go only onto an empty pile of rule code 34.
    if (ruleCode == 34 && run && !line.empty())
        ok = false;
    if (ok && GameRules[2] != 0 && run)
        ok = fnIsRunValid(card, index);
    // The limit under -5 is lower by one for an empty target, so a run has to be measured again
    // once the target is known. The call also renews DragRunTop, which the comparison below reads.
    if (ok && GameRules[11] == -5 && run && line.empty())
        ok = fnCanMoveRun(card, true);
    // The moving cards still lie in their own pile, whose top is the run's top card.
    if (target != -1 && target == dragRunTop())
        return false;
    return ok;
}

// The values come from the pile the run would land on, not from the one it leaves, so the same run
// can be valid for one target and not for another. For 9, 8, 7 it asks whether 8 may lie on 9 and
// then 7 on 8; a single card has no pair and passes.
bool fnIsRunValid(int card, int tableauIndex) {
    const int mode = GameRules[2];
    if (mode != 1 && mode != 10)
        return true;
    StringList run;
    fnCopyRunFromCard(run, card);
    const int i = tableauIndex;
    // Mode 10 checks the pairs with rule code 0 in place of the pile's own code.
    const int16 ruleCode = mode == 1 ? ruleValue(165 + i) : 0;
    for (size_t k = 1; k < run.size(); ++k) {
        const auto lower = static_cast<int16>(groupAt(run[k - 1], 1));
        const auto upper = static_cast<int16>(groupAt(run[k], 1));
        if (!fnCanPlaceCard(lower, upper, ruleValue(109 + i), GameRules[45], ruleValue(137 + i),
                            ruleCode, false, ruleValue(193 + i) > 0, static_cast<int16>(i), false))
            return false;
    }
    return true;
}

// The run is copied from card up to the top of its pile, so its length is the number of cards that
// would move. ontoEmpty matters only where runLengthLimit uses it.
bool fnCanMoveRun(int card, bool ontoEmpty) {
    StringList run;
    fnCopyRunFromCard(run, card);
    const int length = static_cast<int>(run.size());
    if (MainGame)
        MainGame->DragRunTop = static_cast<int16>(run.empty() ? 0 : groupAt(run.back(), 1));
    switch (GameRules[11]) {
    case -1:
        return true;
    // A run must start with a king to move together; other cards move one at a time.
    case -12:
        return rankOf(card) == kRankKing || length == 1;
    // A pile moves whole or by single cards: from six cards, a run of one or six is allowed but
    // not one of three. A pile code below 1 has no tableau line to compare with, so the answer is
    // no.
    case -13: {
        const TPileCode pile = fnPileOfCard(card);
        if (pile < 1)
            return false;
        return length == 1 || length == groupCount(lineOf(TableauPiles, pile - 1));
    }
    default:
        return length <= runLengthLimit(ontoEmpty);
    }
}

bool fnFindDropTargets(int16 left, int16 top, int16 right, int16 bottom,
                       DropCandidates& candidates) {
    // (overlap, kind, index): the largest sorts last, as the ranking keys do as text.
    std::vector<std::tuple<int, int, int>> keys;
    // Piles that are not touched get no key, so an empty key list means that the drop missed
    // everything.
    auto consider = [&](int kind, int index, const PileBox& box) {
        if (touches(left, top, right, bottom, box))
            keys.emplace_back(overlap(left, top, right, bottom, box), kind, index);
    };
    for (int i = 0; i < foundationCount(); ++i)
        if (!isAbsent(MainGame->GetFoundationX(i)))
            consider(pkFoundation, i, topCardBox("Dest" + std::to_string(i + 1), i));
    // In these two layouts the tableau is left out of the ranking.
    if (GameRules[3] != fsGrid && GameRules[3] != fsSpot)
        for (int i = 0; i < tableauCount(); ++i)
            if (!isAbsent(tableauXAt(i)))
                consider(pkTableau, i, topCardBox("Fila" + std::to_string(i + 1), i));
    for (int i = 0; i < reserveCount(); ++i)
        if (!isAbsent(MainGame->GetReserveX(i)))
            consider(pkReserve, i, topCardBox("Appogg" + std::to_string(i + 1), i));
    // Only a single card may go onto the waste.
    if (GameRules[267] != 4 && !isAbsent(MainGame->GetSpecialPileX(1)) && singleCardMoving())
        consider(pkWaste, 0, cardBoxAt(MainGame->GetSpecialPileX(1), MainGame->GetSpecialPileY(1)));

    // Ascending order puts the best candidate last, which is why the loop below reads from the
    // end. Overlaps of 900 for a tableau pile, 900 for a foundation and 1200 for a reserve give
    // reserve, foundation, tableau.
    std::sort(keys.begin(), keys.end());
    // The reset gives unused places kind -1, which fnTryDropOnPile refuses, so old candidates of
    // the caller cannot be tried again.
    candidates = DropCandidates{};
    for (size_t k = 0; k < candidates.size() && k < keys.size(); ++k) {
        const auto& [area, kind, index] = keys[keys.size() - 1 - k];
        candidates[k] = {static_cast<int16>(kind), static_cast<int16>(index)};
    }
    return !keys.empty();
}

namespace {

// Any value except "N", including a missing one, leaves the animations on.
bool animationsOn() {
    return fnGetSetting(Setting::Cards_Animate) != "N";
}

std::string pileName(const char* prefix, int index) {
    return prefix + std::to_string(index + 1);
}

bool wastePresent() {
    return GameRules[267] != 4 && !isAbsent(MainGame->GetSpecialPileX(1));
}

PileBox wasteBox() {
    return cardBoxAt(MainGame->GetSpecialPileX(1), MainGame->GetSpecialPileY(1));
}

// The waste takes a card of its top card's suit one rank away, king and ace counting as
// neighbours.
bool wasteTakes(int card) {
    // An empty waste takes nothing here, and a 7 on top takes the 6 or 8 of its suit. Unless
    // GameRules[266] is 2, no card is taken at all.
    const int top = topCardOf(lineOf(SpecialPiles, 1));
    if (top < 1 || GameRules[266] != 2 || suitOf(top) != suitOf(card))
        return false;
    const int rank = rankOf(card);
    return rankOf(top) == fnPrevRank(rank) || rankOf(top) == fnNextRank(rank);
}

// Lifts the card off its pile and flies it to (x, y), as a foundation, reserve or waste drop
// does.
void flyOneCard(int card, bool redraw, bool animate, int x, int y) {
    // The lift comes before the flight because the flight moves the drag image built here. The
    // pile lists are not changed by these steps; the caller does that afterwards through
    // fnPlaceCard.
    if (redraw) {
        fnLiftCards(card, true);
        fnBuildDragImage();
    }
    if (animate && animationsOn()) {
        fnLiftDragImage();
        fnAnimateCardMove(card, DragRect.left, DragRect.top, x, y, true, false, true, true);
    }
}

// While every foundation starts from the deal's own rank (base 92 or 93) and all are empty,
// autoplay leaves them alone.
bool autoplayMayStartFoundations() {
    // One foundation that holds a card or has another base is enough for a yes. Without any
    // foundation the answer is no.
    for (int i = 0; i < foundationCount(); ++i) {
        const int base = ruleValue(45 + i);
        if ((base != StartCode::FoundationRank &&
             base != StartCode::FoundationRankNotFromTableau) ||
            !lineOf(FoundationPiles, i).empty())
            return true;
    }
    return false;
}

} // namespace

bool fnDropCard(int card, int left, int top, int right, int bottom, bool redraw, bool animate,
                bool automatic, int16 kind, int16 index) {
    DropCandidates candidates;
    if (kind == -1) {
        if (!fnFindDropTargets(static_cast<int16>(left), static_cast<int16>(top),
                               static_cast<int16>(right), static_cast<int16>(bottom), candidates))
            return false;
    } else {
        // The other three candidates keep kind -1 and are refused in the loop below, so this one
        // pile is all that is tried.
        candidates[0] = {kind, index};
    }
    // Before the first move, fnCheckFirstMove can forbid the drop altogether or alter the kinds.
    // They are copied out and back because it works on the kinds alone, while the indexes stay
    // with their candidates.
    if (GameRules[38] != 0 && MainGame->MoveCount == 0) {
        DropKinds kinds{};
        for (size_t k = 0; k < kinds.size(); ++k)
            kinds[k] = candidates[k].kind;
        if (!fnCheckFirstMove(card, std::nullopt, kinds))
            return false;
        for (size_t k = 0; k < kinds.size(); ++k)
            candidates[k].kind = kinds[k];
    }
    for (const DropCandidate& candidate : candidates)
        if (fnTryDropOnPile(card, left, top, right, bottom, redraw, animate, automatic,
                            candidate.kind, candidate.index))
            return true;
    return false;
}

// Touch and rule are checked before anything is lifted, so a refused candidate leaves the picture
// alone and the next one can be tried. The result is that of fnPlaceCard, whether or not a flight
// was shown.
bool fnTryDropOnPile(int card, int left, int top, int right, int bottom, bool redraw, bool animate,
                     bool automatic, int16 kind, int16 index) {
    auto touchesBox = [&](const PileBox& box) {
        return touches(static_cast<int16>(left), static_cast<int16>(top), static_cast<int16>(right),
                       static_cast<int16>(bottom), box);
    };
    // One card onto a foundation or a reserve, flown to the place of its top card.
    auto dropOntoPile = [&](const std::string& name, const std::string& target) {
        const PileBox box = topCardBox(name, index);
        if (!touchesBox(box) || !fnCanDrop(card, name))
            return false;
        flyOneCard(card, redraw, animate, box.left, box.top);
        return fnPlaceCard(card, target);
    };
    switch (kind) {
    case pkFoundation: {
        if (index < 0 || index >= foundationCount())
            return false;
        const std::string name = pileName("Dest", index);
        // The plain name serves for position and rule; the autoplay name goes only to fnPlaceCard,
        // which thereby learns who made the move.
        return dropOntoPile(name, automatic ? pileName("Dest_Autoplay", index) : name);
    }
    case pkReserve: {
        if (index < 0 || index >= reserveCount() || isAbsent(MainGame->GetReserveX(index)))
            return false;
        const std::string name = pileName("Appogg", index);
        return dropOntoPile(name, name);
    }
    case pkTableau: {
        if (GameRules[44] == 32 || index < 0 || index >= tableauCount())
            return false;
        const std::string name = pileName("Fila", index);
        if (!touchesBox(topCardBox(name, index)) || !fnCanDrop(card, name))
            return false;
        // Read once, so that lift, flight and drop style agree on whether this is a card or a run.
        const bool single = singleCardMoving();
        if (redraw) {
            fnLiftCards(card, single);
            fnBuildDragImage();
        }
        if (animate && animationsOn()) {
            fnLiftDragImage();
            const bool drop = single || fnGetSetting(Setting::Piles_TT) == "N";
            fnAnimateCardMove(card, DragRect.left, DragRect.top,
                              fnGetCardLeft(name, index, 0, true),
                              fnGetCardTop(name, index, 0, true), drop, false, true, single);
        }
        const bool moved = fnPlaceCard(card, name);
        // The marker is set after the move has succeeded, so a failed one leaves the markers
        // untouched.
        if (moved && GameRules[44] == 23)
            fnMarkerSetLast(kMarkerTableauDrop);
        return moved;
    }
    case pkWaste: {
        if (!wastePresent() || !singleCardMoving())
            return false;
        const PileBox box = wasteBox();
        if (!touchesBox(box) || !wasteTakes(card))
            return false;
        flyOneCard(card, redraw, animate, box.left, box.top);
        return fnPlaceCard(card, "Stock02");
    }
    default:
        return false;
    }
}

// Sets up the drag state as if the player had picked the card up, then offers it pile by pile
// until one move succeeds. With single False, foundations, reserves and waste are passed over,
// because they take one card at a time.
bool fnFindAndMoveCard(int card, int left, int top, int right, int /*bottom*/, bool toFoundations,
                       bool toReserves, bool toTableaus, bool automatic, bool single) {
    if (card < 1 || fnIsCardFaceDown(card) || !MainGame)
        return false;
    const TPileCode source = fnPileOfCard(card);
    if (single) {
        DragHeight = CardHeight;
    } else {
        // A run is as high as the distance from its own top to the bottom of its pile: top 200 and
        // pile bottom 380 give 180. The bitmap is made as high as the screen so that a long run
        // fits.
        DragHeight = fnGetPileBottom("Fila" + std::to_string(source)) - top;
        DragBitmap.setHeight(platform::screenSize().height);
    }
    MainGame->DragCard = static_cast<int16>(card);
    // A top card left over from an earlier drag could make the tableau rule refuse a good pile.
    // The card's own pile is skipped by number further down.
    MainGame->DragRunTop = 0;
    GrabOffset = {0, 0};
    // The drag rectangle holds the whole run, so that the drag image is built as a run.
    fnSetDragRect(left, top, right, top + DragHeight);
    LastDragPos = {0, 0};

    // The rectangle is a single point at the target's corner, so the touch test is made there and
    // not where the card lies.
    auto dropAt = [&](const PileBox& box, int16 kind, int index) {
        return fnDropCard(card, box.left, box.top, box.left, box.top, true, true, automatic, kind,
                          static_cast<int16>(index));
    };
    bool moved = false;
    if (toFoundations && single && (!automatic || autoplayMayStartFoundations()))
        for (int i = 0; i < foundationCount() && !moved; ++i)
            if (!isAbsent(MainGame->GetFoundationX(i)))
                moved = dropAt(topCardBox(pileName("Dest", i), i), pkFoundation, i);
    // Piles that hold cards come before the empty ones; the card's own pile never.
    for (bool emptyPiles : {false, true}) {
        for (int j = 0; j < tableauCount() && !moved && toTableaus; ++j) {
            if (isAbsent(tableauXAt(j)) || j + 1 == source ||
                lineOf(TableauPiles, j).empty() != emptyPiles)
                continue;
            moved = dropAt(topCardBox(pileName("Fila", j), j), pkTableau, j);
        }
    }
    if (toReserves && single)
        for (int r = 0; r < reserveCount() && !moved; ++r)
            if (!isAbsent(MainGame->GetReserveX(r)))
                moved = dropAt(topCardBox(pileName("Appogg", r), r), pkReserve, r);
    // The waste is the last resort and shares the flag of the tableau piles; it has none of its
    // own.
    if (!moved && toTableaus && single && !isAbsent(MainGame->GetSpecialPileX(1)))
        moved = dropAt(wasteBox(), pkWaste, 0);

    // Cleared whether or not a move was made, so the next drag does not start with this card.
    MainGame->DragCard = 0;
    MainGame->DragRunTop = 0;
    return moved;
}
