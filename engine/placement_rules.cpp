/*
 * Decides whether a card may be laid on a pile, and finds and removes the card jumped over on a
 * grid. fnCanPlaceCard packs its arguments into a Question, which adds the ranks and the card's
 * present pile; answer() rules out the card itself and the stock lock, then byRuleCode picks the
 * test. Many codes end in generalRule, which combines a suit filter, a direction and the turn past
 * king or ace. The tests read the piles as they stand, so they have to be asked before the card is
 * moved. Only fnJumpRemove changes the table, through fnPlaceCard.
 */
#include "engine/placement_rules.h"

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_geometry.h"
#include "view/table_release.h"

#include <array>
#include <vector>

namespace {

// An index outside the list gives an empty line, so the rules can look at neighbours such as i - 1
// or i + 6 without a test of their own.
const std::string& lineOf(const StringList& list, int index) {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return none;
    return list[static_cast<size_t>(index)];
}

int groupsIn(const StringList& list, int index) {
    return groupCount(lineOf(list, index));
}

int bottomCardOf(const std::string& pile) {
    return groupAt(pile, 1);
}

bool isTableauPile(TPileCode code) {
    return code > 0;
}

bool isReservePile(TPileCode code) {
    return code >= -28 && code <= -21;
}

bool sameSuit(int a, int b) {
    return fnSuitOf(static_cast<std::int16_t>(a)) == fnSuitOf(static_cast<std::int16_t>(b));
}

bool sameColour(int a, int b) {
    return fnIsRedCard(static_cast<std::int16_t>(a)) == fnIsRedCard(static_cast<std::int16_t>(b));
}

int rankOf(int card) {
    return fnRankOf(static_cast<std::int16_t>(card));
}

// Grid columns of the slide and jump rules; pile k lies in column (k + 1) mod G, 1 the first
// and 0 the last.
struct Grid {
    int columns;
    // With 5 columns pile 0 gives 1 % 5 = 1, the first column, and pile 4 gives 5 % 5 = 0, the
    // last. With a single column each pile counts as last and none as first.
    bool firstColumn(int k) const { return (k + 1) % columns == 1; }
    bool lastColumn(int k) const { return (k + 1) % columns == 0; }
};

// A cell outside the tableau piles counts as unoccupied, so the jump search may ask about cells
// beyond the edge.
bool cellOccupied(int cell) {
    return cell >= 0 && cell < kTableauPileCount && !lineOf(TableauPiles, cell).empty();
}

// One placement question with its derived values.
class Question {
public:
    Question(int16 targetCard, int16 card, int16 baseValue, int16 startValue, int16 direction,
             int16 ruleCode, bool onFoundation, bool wrap, int16 pileIndex, bool dropCheck)
        : tc(targetCard), c(card), b(baseValue), o(startValue), m(direction), k(ruleCode),
          f(onFoundation), l(wrap), i(pileIndex), d(dropCheck), tr(fnRankOf(targetCard)),
          cr(fnRankOf(card)), p(fnPileOfCard(card)) {}

    bool answer() const {
        if (tc == c)
            return false;
        if (stockLocked())
            return false;
        return byRuleCode();
    }

private:
    // tc and c are the codes of the target and the placed card, tr and cr their ranks, and p the
    // pile the placed card lies in now. b is the base value, o the start value, m the direction
    // and k the rule code; f says the target is a foundation, l that wrapping is on, i is the pile
    // index from 0 and d the drop check.
    int tc, c, b, o, m, k;
    bool f, l;
    int i;
    bool d;
    int tr, cr;
    TPileCode p;

    bool targetHasRank() const { return tr >= 1; }
    int wrapValue() const { return ruleValue(193 + i); }
    int foundationBase() const { return ruleValue(45 + i); }
    // Also used for foundation questions, where upToQueen looks at the tableau pile with the same
    // index as the foundation.
    const std::string& ownTableau() const { return lineOf(TableauPiles, i); }
    bool wasteEmpty() const { return lineOf(SpecialPiles, 1).empty(); }

    // While stock or waste holds a card, the lock keeps tableau cards where they are: value 1 bars
    // them from foundations, 2 and 3 from any target. Since answer() asks this first, it overrules
    // even rule code 12, which takes every card.
    bool stockLocked() const {
        int lock = GameRules[33];
        if (!((f && lock == 1) || lock == 2 || lock == 3))
            return false;
        bool stockOrWasteHolds = groupsIn(SpecialPiles, 0) > 0 || groupsIn(SpecialPiles, 1) > 0;
        return stockOrWasteHolds && isTableauPile(p);
    }

    // Answers for an empty pile whose base value is a start code instead of a rank.
    bool startCodeRule() const {
        switch (b) {
        case StartCode::AceBalanced:
        case StartCode::KingDistinct:
        case StartCode::AceDistinct:
        case StartCode::TwoDistinct:
            return fnFoundationBalance(b, c);
        case StartCode::SingleCard:
            // The drag image is one card high when a single card moves, so a run cannot open this
            // pile. DragHeight has to be set before the question is asked.
            return DragHeight == CardHeight;
        case StartCode::FromStockOrWaste:
            // 0 is what fnPileOfCard gives for a card it does not find, which includes one on the
            // second waste.
            return p == kStockCode || p == kWasteCode || p == 0 || p < -28;
        case StartCode::NotFromTableau:
            return !isTableauPile(p);
        case StartCode::FoundationRank:
            return matchesFoundationStarts();
        case StartCode::FoundationRankNotFromTableau:
            return matchesFoundationStarts() && !isTableauPile(p);
        default: // 82, 83
            return false;
        }
    }

    // The first foundation begun sets the rank for the others: if one starts with a 7, only
    // another 7 opens the next. While none is begun, any rank will do.
    bool matchesFoundationStarts() const {
        for (int n = 0; n < foundationCount(); ++n) {
            const std::string& pile = lineOf(FoundationPiles, n);
            if (!pile.empty() && rankOf(bottomCardOf(pile)) != cr)
                return false;
        }
        return true;
    }

    // The general rule with the suit filter of filterCode.
    bool generalRule(int filterCode) const {
        if (!targetHasRank()) {
            if (isStartCode(b))
                return startCodeRule();
            // An empty pile takes its base rank; -1 in either the base or the start value opens it
            // to every rank.
            return cr == b || b == -1 || o == -1;
        }
        // Filters 0 and 11 ask for the same suit, 1 for the same colour and 3 for opposite
        // colours, and 6 closes the pile once it holds a card. Other codes, such as the -1 passed
        // by rule 21, filter nothing.
        switch (filterCode) {
        case 0:
        case 11:
            if (!sameSuit(c, tc))
                return false;
            break;
        case 1:
            if (!sameColour(c, tc))
                return false;
            break;
        case 3:
            if (sameColour(c, tc))
                return false;
            break;
        case 6:
            return false;
        default:
            break;
        }
        if (m != 0 && m != 1 && m != 2)
            return false;
        bool accepted = false;
        // Direction 1 builds up, 0 down and 2 both ways. With 2, a step that is not accepted here
        // goes on to the downward part below, unless the target's rank has already settled the
        // answer.
        if (m == 1 || m == 2) {
            if (f) {
                // An ace follows the king only on a foundation that did not start with the ace:
                // one based on 5 goes on 13, 1, 2, while one based on 1 ends at the king.
                if (tr == 13) {
                    accepted = cr == 1 && b != 1;
                    if (m == 1)
                        return accepted;
                }
            } else if (wrapValue() == 2) {
                accepted = fnWrapRule(tc, c, i);
            } else if (tr == o && !l) {
                // With wrapping off, a tableau card of the start rank takes nothing. A start value
                // of 13 thus stops an upward pile at the king, before the next test would let an
                // ace follow.
                return false;
            } else if (tr == 13 && cr == 1) {
                return true;
            }
            accepted = accepted || cr == tr + 1;
            if (m == 1 || accepted)
                return accepted;
        }
        // The downward part mirrors the upward one: here the turn is from ace to king, barred on a
        // foundation whose base is the king.
        if (f) {
            if (tr == 1)
                return cr == 13 && b != 13;
        } else if (wrapValue() == 2) {
            accepted = fnWrapRule(tc, c, i);
        } else if ((tr == o || (tr == 1 && o >= 81 && o <= 83)) && !l) {
            // A start value of 81 to 83 is no rank, so comparing it with the target's rank could
            // never stop the pile; the ace is closed for these values explicitly.
            return false;
        } else if (tr == 1) {
            return cr == 13;
        }
        return accepted || cr == tr - 1;
    }

    // The card must come from a neighbouring cell in the row or column and the target must be
    // empty. With 4 columns, pile 5 is filled from 4, 6, 1 or 9, but pile 4, the first of its row,
    // only from 5, 0 or 8.
    bool slide() const {
        Grid grid{GameRules[27]};
        if (grid.columns < 1 || !isTableauPile(p) || !ownTableau().empty())
            return false;
        // Along the row, but never from the end of one row to the start of the next.
        const int s = p - 1;
        bool alongRow = false;
        if (grid.firstColumn(i))
            alongRow = s == i + 1;
        else if (grid.lastColumn(i))
            alongRow = s == i - 1;
        else
            alongRow = s == i - 1 || s == i + 1;
        return alongRow || s == i - grid.columns || s == i + grid.columns;
    }

    // fnFindJumpedCell does not ask whether the target is free, so that is tested here first.
    bool jump() const {
        if (GameRules[27] < 1 || !isTableauPile(p) || !ownTableau().empty())
            return false;
        int16 jumped = -1;
        return fnFindJumpedCell(static_cast<int16>(p), static_cast<int16>(i), jumped);
    }

    bool byRuleCode() const {
        // Two tests for an empty target are used below: this one goes by the card code,
        // targetHasRank by the rank. They differ for a target that has a code but a rank below 1.
        const bool empty = tc < 1;
        switch (k) {
        case 4:
        case 5:
            return false;
        case 7:
            // On a drop this pile takes a card only while it is empty and the stock has run out;
            // otherwise the general rule answers.
            if (!d)
                return generalRule(k);
            return !targetHasRank() && lineOf(SpecialPiles, 0).empty();
        case 8:
        case 13:
            return generalRule(k);
        case 11:
            // A queen next to a king or jack of her suit could pass the general rule, so she is
            // turned away first.
            if (cr == 12 && (tr == 13 || tr == 11))
                return false;
            return generalRule(11);
        case 12:
            return true;
        case 14:
        case 15:
        case 16: {
            // Codes 14, 15 and 16 go up by 2, 3 and 4 ranks, whatever the suit. With code 15 a
            // jack gives 11 + 3 = 14, and 14 % 13 = 1 asks for an ace. Remainder 0 is left out
            // because the king is already met by a sum of 13.
            int sum = tr + (k - 12);
            return cr == sum || (sum % 13 != 0 && cr == sum % 13);
        }
        case 17:
            return !isTableauPile(p);
        case 18:
            return !isTableauPile(p) || ownTableau().empty();
        case 19:
            return !isTableauPile(p) && !isReservePile(p);
        case 20:
            return cr == tr + 1 || (tr == 13 && cr == 1) || (empty && cr == 1);
        case 21:
            if (empty)
                return generalRule(k);
            // The suit is settled here, so the general rule gets -1 and judges only direction and
            // turn.
            return !sameSuit(c, tc) && generalRule(-1);
        case 23:
            return wasteEmpty() && !empty && sameSuit(c, tc) && cr == tr + 1;
        case 24:
            if ((cr == 12 && tr == 13) || (cr == 13 && tr == 12))
                return false;
            return generalRule(0);
        case 25:
            if (empty)
                return generalRule(k);
            return sameSuit(c, tc) && cr == (m == 1 ? tr + 2 : tr - 2);
        case 26:
            if (empty)
                return false;
            // The third card is accepted while two lie there, so this rule fills a pile to three
            // cards at most.
            return (cr == tr + 1 || cr == tr - 1) && groupCount(ownTableau()) < 3;
        case 27:
            // This range covers foundations and reserves. Stock and waste cards have the codes -99
            // and -98 and go on to the alternating-colour rule.
            if (p >= -28 && p <= -1)
                return false;
            return generalRule(3);
        case 28:
            if (!targetHasRank())
                return true;
            return cr == tr + 1 || cr == tr - 1;
        case 29:
            return foundationSequence();
        case 30:
            return followsDirection();
        case 31:
            return sameSuit(c, tc) && cr == tr - 1 && tr != 1;
        case 32:
            return sameSuit(c, tc) && cr == tr + 1 && tr != 13;
        case 33:
            return !isTableauPile(p) && groupCount(ownTableau()) <= 1;
        case 34:
            if (!targetHasRank())
                return generalRule(k);
            return !sameColour(c, tc) && cr == tr - 1;
        case 35:
            if (!targetHasRank())
                return generalRule(k);
            return cr == tr + 1 || cr == tr - 1 || (tr == 1 && cr == 13) || (tr == 13 && cr == 1);
        case 36:
            // Foundations open in order: each waits until the one before it holds a card.
            if (!targetHasRank())
                return cr == o && (i == 0 || !lineOf(FoundationPiles, i - 1).empty());
            return cr == tr - 1 || (tr == 1 && cr == 13);
        case 37:
            // Doubling modulo 13 runs through the twelve ranks below the king, 1, 2, 4, 8, 3, 6,
            // 12, 11, 9, 5, 10, 7, and returns to the ace. Four rounds make 48 cards, and only
            // then do kings follow.
            if (cr == 13 && groupsIn(FoundationPiles, 0) >= 48)
                return true;
            if (!targetHasRank())
                return generalRule(k);
            return cr == (2 * tr) % 13;
        case 38:
            return kingThenAnyButCourt();
        case 39:
            if (tr < 0)
                return cr == 1;
            return cr == tr + 1 && cr != 12 && cr != 13;
        case 40:
            return stockCountRank();
        case 41:
            // Foundations 0 to 3 and 4 to 7 form two sets, and within a set each suit may start
            // only once. After that the suit goes up by two and past the king: a queen gives 14 %
            // 13 = 1, the ace.
            if (empty)
                return cr == foundationBase() &&
                       (i <= 3 ? fnSuitsDistinct(0, 1, 2, 3, static_cast<int16>(c))
                               : fnSuitsDistinct(4, 5, 6, 7, static_cast<int16>(c)));
            return sameSuit(c, tc) && (cr == tr + 2 || ((tr + 2) % 13 != 0 && cr == (tr + 2) % 13));
        case 42: {
            if (!sameSuit(c, tc) || cr != tr + 1)
                return false;
            if (cr != 13)
                return true;
            // The king waits until the foundation six places further on shows a king on top; up to
            // the queen that pile does not matter.
            const std::string& partner = lineOf(FoundationPiles, i + 6);
            return !partner.empty() && rankOf(topCardOf(partner)) == 13;
        }
        case 43:
            return sameSuit(c, tc) && cr == tr + 2;
        case 44:
            if (tr < 0)
                return cr == 1;
            return cr == tr + 1 && cr != 13;
        case 45:
            if (!wasteEmpty())
                return false;
            if (tr < 0)
                return cr == 13;
            if (cr == 13)
                return false;
            // A single card takes any rank but the king; from the second card on, the ranks go
            // down by one.
            return groupCount(ownTableau()) == 1 || cr == tr - 1;
        case 46:
        case 49:
        case 51:
            return upToQueen();
        case 47:
        case 50:
        case 52:
            return downFromKing();
        case 48:
            return queenThenAnyButQueen();
        case 53:
            // The other foundations stay closed until foundation 0 holds exactly 13 cards.
            if (i != 0 && groupsIn(FoundationPiles, 0) != 13)
                return false;
            if (empty)
                return cr == foundationBase();
            return cr == tr + 1 || (tr == 13 && cr == 1);
        case 54: {
            // Cards of the first seven reserves are refused; the eighth has code -28 and may still
            // give its card.
            if (p >= -27 && p <= -21)
                return false;
            // Rule value 109 + i is the rank that opens tableau pile i, and -1 opens it to any
            // card.
            int base = ruleValue(109 + i);
            if (empty)
                return base == -1 || cr == base;
            return cr == tr - 1 || (tr == 1 && cr == 13 && wrapValue() == 1);
        }
        case 55:
            return sameColourUp();
        case 56:
            return !empty && cr == tr;
        case 60:
            if (!targetHasRank())
                return true;
            return sameSuit(c, tc) && (cr == tr + 1 || cr == tr - 1);
        case 61:
            if (empty)
                return generalRule(k);
            return sameSuit(c, tc) && (cr == (m == 1 ? tr + 2 : tr - 2) || (tr == 13 && cr == 2) ||
                                       (tr == 12 && cr == 1));
        case 70:
            return slide();
        case 71:
            return jump();
        default:
            return generalRule(k);
        }
    }

    // A foundation begun with an ace runs up to the king in its first 13 cards, takes the second
    // king of the suit as the 14th and then goes down from the queen.
    bool foundationSequence() const {
        if (!targetHasRank())
            return fnFoundationBalance(b, c);
        if (!sameSuit(c, tc))
            return false;
        int held = groupsIn(FoundationPiles, i);
        if (held <= 12)
            return cr == tr + 1;
        if (held == 13)
            return cr == 13;
        return cr == tr - 1;
    }

    bool followsDirection() const {
        if ((tr == 13 && cr == 1) || (tr == 1 && cr == 13))
            return false;
        if (tc >= 1 && !sameSuit(c, tc))
            return false;
        const std::string& pile = ownTableau();
        int held = groupCount(pile);
        if (held <= 1)
            return cr == tr + 1 || cr == tr - 1;
        // The card under the top shows which way the pile runs: with a 5 under a 6 the next must
        // be a 7, with a 7 under a 6 it must be a 5. A pile of one card may still go either way.
        int below = rankOf(groupAt(pile, 3 * (held - 2) + 1));
        return below > tr ? cr == tr - 1 : cr == tr + 1;
    }

    // A king opens the pile and takes one card that is neither king nor queen. The pile is then
    // full, since only a lone king accepts a card, and nothing is laid while the waste holds
    // cards.
    bool kingThenAnyButCourt() const {
        if (!wasteEmpty())
            return false;
        if (tr < 0)
            return cr == 13;
        const std::string& pile = ownTableau();
        if (groupCount(pile) == 1 && rankOf(bottomCardOf(pile)) == 13)
            return cr != 12 && cr != 13;
        return false;
    }

    // Works like the king rule above with a queen as the base, but a king may lie on her.
    bool queenThenAnyButQueen() const {
        if (!wasteEmpty())
            return false;
        if (tr < 0)
            return cr == 12;
        const std::string& pile = ownTableau();
        if (groupCount(pile) == 1 && rankOf(bottomCardOf(pile)) == 12)
            return cr != 12;
        return false;
    }

    // The last card of stock and waste together goes whatever its rank. Before that the counter
    // names the rank: 27 gives 1, an ace, and 26 gives 0, which is read as the king. Adding 13
    // keeps the remainder from being negative, so -1 gives 12.
    bool stockCountRank() const {
        if (groupsIn(SpecialPiles, 0) + groupsIn(SpecialPiles, 1) == 1)
            return true;
        int remainder = ((GameCounters[0] % 13) + 13) % 13;
        return cr == (remainder == 0 ? 13 : remainder);
    }

    // Codes 46, 49 and 51: up from the foundation base to the jack; 49 and 51 start an empty
    // foundation only while tableau pile I holds cards, 51 only in the suit of its bottom card.
    bool upToQueen() const {
        if (tc >= 1)
            return cr == tr + 1 && cr != 12 && cr != 13;
        if (cr != foundationBase())
            return false;
        const std::string& pile = ownTableau();
        if (k != 46 && pile.empty())
            return false;
        return k != 51 || sameSuit(c, bottomCardOf(pile));
    }

    // Codes 47, 50 and 52: down from the foundation base, a king onto an ace, never a queen;
    // 50 and 52 look at tableau pile I-8 for an empty foundation from the ninth on.
    bool downFromKing() const {
        if (tc >= 1)
            return (cr == tr - 1 || (tr == 1 && cr == 13)) && cr != 12;
        if (cr != foundationBase())
            return false;
        // Foundation 8 is paired with tableau pile 0. Where there is no such pair the base rank,
        // tested above, is enough.
        if (k == 47 || i < 8 || i - 8 >= static_cast<int>(TableauPiles.size()))
            return true;
        const std::string& pile = lineOf(TableauPiles, i - 8);
        if (pile.empty())
            return false;
        return k != 52 || sameSuit(c, bottomCardOf(pile));
    }

    bool sameColourUp() const {
        bool accepted;
        int base = ruleValue(109 + i);
        if (tc < 1)
            accepted = base == -1 || cr == base;
        else
            accepted = cr == tr + 1 && sameColour(c, tc);
        // The waste has the last word: a single card there is the only one this rule accepts, and
        // two or more close the pile to all cards.
        int wasteCards = groupsIn(SpecialPiles, 1);
        if (wasteCards == 1)
            return accepted && p == kWasteCode;
        if (wasteCards >= 2)
            return false;
        return accepted;
    }
};

} // namespace

// Start codes lie far above 13, so a base value can hold either a rank or a code without
// confusion.
bool isStartCode(int baseValue) {
    return (baseValue >= 81 && baseValue <= 88) || baseValue == 90 || baseValue == 92 ||
           baseValue == 93;
}

// A targetCard below 1 asks about an empty pile. pileIndex counts from 0 and is read as a
// foundation or a tableau index, depending on the rule.
bool fnCanPlaceCard(int16 targetCard, int16 card, int16 baseValue, int16 startValue,
                    int16 direction, int16 ruleCode, bool onFoundation, bool wrap, int16 pileIndex,
                    bool dropCheck) {
    return Question(targetCard, card, baseValue, startValue, direction, ruleCode, onFoundation,
                    wrap, pileIndex, dropCheck)
        .answer();
}

// Compares a card that is to open a foundation with the starts of the other foundations under the
// same code. The card must have the rank the code asks for, neither colour may take more than half
// of these foundations, and the three distinct codes allow each suit once. With eight such
// foundations half is 4, so a fifth red start is refused.
bool fnFoundationBalance(int startCode, int card) {
    const int rank = rankOf(card);
    switch (startCode) {
    case StartCode::AceBalanced:
    case StartCode::AceDistinct:
        if (rank != 1)
            return false;
        break;
    case StartCode::KingDistinct:
        if (rank != 13)
            return false;
        break;
    case StartCode::TwoDistinct:
        if (rank != 2)
            return false;
        break;
    default:
        break;
    }

    // Foundations not yet begun are listed too: they count towards the half but are skipped in the
    // tally.
    std::vector<int> starts;
    for (int n = 0; n < foundationCount(); ++n)
        if (ruleValue(45 + n) == startCode)
            starts.push_back(bottomCardOf(lineOf(FoundationPiles, n)));

    const bool countSuits = startCode == StartCode::KingDistinct ||
                            startCode == StartCode::AceDistinct ||
                            startCode == StartCode::TwoDistinct;
    std::array<int, 4> suits{};
    auto countSuit = [&suits](int code) {
        int suit = fnSuitOf(static_cast<std::int16_t>(code));
        // A suit outside 0 to 3 would index past the array, so it is reported and not counted.
        if (suit < 0 || suit > 3) {
            fnShowInfo("Error suit - 1");
            return;
        }
        ++suits[static_cast<size_t>(suit)];
    };

    // The new card is counted first, as if it already lay there, so the limits below apply to the
    // position after the move.
    const bool red = fnIsRedCard(static_cast<std::int16_t>(card));
    int reds = red ? 1 : 0;
    int blacks = red ? 0 : 1;
    countSuit(card);
    const int half = static_cast<int>(starts.size()) / 2;
    for (int start : starts) {
        if (start == 0)
            continue;
        if (fnIsRedCard(static_cast<std::int16_t>(start)))
            ++reds;
        else
            ++blacks;
        if (reds > half || blacks > half)
            return false;
        if (countSuits) {
            countSuit(start);
            for (int n : suits)
                if (n > 1)
                    return false;
        }
    }
    return true;
}

// Wrap value 2 lets a sequence turn round at its end. An upward pile gains the queen on the king
// and a downward one the two on the ace; the other pair is the plain step in each case.
bool fnWrapRule(int targetCard, int card, int tableauIndex) {
    if (ruleValue(193 + tableauIndex) != 2)
        return false;
    int target = rankOf(targetCard);
    int placed = rankOf(card);
    return (target == 1 && placed == 2) || (target == 13 && placed == 12);
}

// True when the card and the top cards of the four given foundation lines show no suit twice.
// Empty lines and codes without a proper suit do not count against it.
bool fnSuitsDistinct(int16 f1, int16 f2, int16 f3, int16 f4, int16 card) {
    std::array<int, 4> seen{};
    auto count = [&seen](int code) {
        if (code < 1)
            return true;
        int suit = fnSuitOf(static_cast<std::int16_t>(code));
        if (suit < 0 || suit > 3)
            return true;
        return ++seen[static_cast<size_t>(suit)] == 1;
    };
    bool distinct = count(card);
    for (int16 line : {f1, f2, f3, f4}) {
        const std::string& pile = lineOf(FoundationPiles, line);
        if (!pile.empty())
            distinct = count(topCardOf(pile)) && distinct;
    }
    return distinct;
}

// Looks for a jump over exactly one occupied cell, first along the row and then along the column,
// and gives that cell's index in jumped, or -1. With 5 columns the card in cell 12 (source code
// 13) reaches cell 10 over 11 and cell 2 over 7.
bool fnFindJumpedCell(int16 sourcePileCode, int16 targetIndex, int16& jumped) {
    jumped = -1;
    const int columns = GameRules[27];
    if (columns < 1)
        return false;
    const Grid grid{columns};
    const int p = sourcePileCode;
    const int s = p - 1;
    const int t = targetIndex;
    int j = -1;
    auto tryJump = [&j, s](int from, int over) {
        if (s == from && cellOccupied(over)) {
            j = over;
            return true;
        }
        return false;
    };
    // A jump along a row stays in that row: in a grid of two columns a card two cells on lies
    // in the next row, and that is no jump.
    const bool sameRow = s >= 0 && t >= 0 && s / columns == t / columns;
    auto tryRowJump = [&](int from, int over) { return sameRow && tryJump(from, over); };
    // The columns of target and source decide from which side a row jump can come: a target in the
    // first column is reached only from the right, one in the last only from the left. Away from
    // the edges both sides are tried.
    if (grid.firstColumn(t)) {
        tryRowJump(t + 2, t + 1);
    } else if (p % columns == 1) {
        tryRowJump(t - 2, t - 1);
    } else if (grid.lastColumn(t)) {
        tryRowJump(t - 2, t - 1);
    } else if (p % columns == 0) {
        tryRowJump(t + 2, t + 1);
    } else if (!tryRowJump(t + 2, t + 1)) {
        tryRowJump(t - 2, t - 1);
    }
    // A step of two whole rows keeps the column, so no edge test is needed; a cell off the grid
    // fails in cellOccupied.
    if (j == -1 && !tryJump(t - 2 * columns, t - columns))
        tryJump(t + 2 * columns, t + columns);
    jumped = static_cast<int16>(j);
    return j != -1;
}

// Finds the jumped cell again from source and target, flies its card to special pile 2 and hands
// it to fnPlaceCard. True means that a jump was found, even when there was no card to remove or no
// main game to show it.
bool fnJumpRemove(int sourcePileCode, int targetIndex) {
    int16 jumped = -1;
    if (!fnFindJumpedCell(static_cast<int16>(sourcePileCode), static_cast<int16>(targetIndex),
                          jumped))
        return false;
    const int card = groupAt(lineOf(TableauPiles, jumped), 1);
    if (card < 1 || !MainGame)
        return true;
    const std::string name = "Fila" + std::to_string(jumped + 1);
    // The card is lifted and flown before fnPlaceCard runs, because the executor expects the drag
    // image of a flown card to be set up already.
    fnLiftCards(card, true);
    fnAnimateCardMove(card, fnGetCardLeft(name, jumped, 0, false),
                      fnGetCardTop(name, jumped, 0, false), MainGame->GetSpecialPileX(2),
                      MainGame->GetSpecialPileY(2), true, false, false, true);
    // The jump and the removal make one undo step: the removal's own step goes again, but only
    // when the removal took one.
    if (fnPlaceCard(card, "Waste"))
        fnDropUndoSteps(true, 1);
    return true;
}
