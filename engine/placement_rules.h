#pragma once
// The placement rules: whether one card may go onto a target card or an empty pile under the
// rule values of a pile. Every answer reads the current piles and GameRules afresh and changes
// nothing.

#include <cstdint>

using int16 = std::int16_t;

// Base values in the range of letters are start rules for an empty pile, not ranks.
namespace StartCode {
inline constexpr int AceBalanced = 81;      // 'Q': an ace, colours balanced over its group
inline constexpr int Nothing1 = 82;         // 'R'
inline constexpr int Nothing2 = 83;         // 'S'
inline constexpr int KingDistinct = 84;     // 'T': a king, colours balanced, suits distinct
inline constexpr int AceDistinct = 85;      // 'U': an ace, colours balanced, suits distinct
inline constexpr int SingleCard = 86;       // 'V': any card dragged alone
inline constexpr int FromStockOrWaste = 87; // 'W'
inline constexpr int NotFromTableau = 88;   // 'X'
inline constexpr int TwoDistinct = 90;      // 'Z': a two, colours balanced, suits distinct
inline constexpr int FoundationRank = 92;   // '\': the rank that starts every foundation
inline constexpr int FoundationRankNotFromTableau = 93; // ']'
} // namespace StartCode

bool isStartCode(int baseValue);

// May card go onto targetCard (below 1: an empty pile) of a pile with the given base value,
// start value, direction, rule code, wrap flag and index? onFoundation says the target is a
// foundation; dropCheck that the question comes from a drop test.
bool fnCanPlaceCard(int16 targetCard, int16 card, int16 baseValue, int16 startValue,
                    int16 direction, int16 ruleCode, bool onFoundation, bool wrap, int16 pileIndex,
                    bool dropCheck);

// The start rule of start codes 81, 84, 85 and 90 over the foundations whose base value is
// startCode: colours balanced and, for 84, 85 and 90, every suit once.
bool fnFoundationBalance(int startCode, int card);
// The turn at the ends of a tableau sequence (wrap value 2): a two onto an ace, a queen onto
// a king.
bool fnWrapRule(int targetCard, int card, int tableauIndex);
// True when the card's suit and the suits of the top cards of the four foundation lines are
// all different (empty lines and cards without a suit are not counted).
bool fnSuitsDistinct(int16 f1, int16 f2, int16 f3, int16 f4, int16 card);
// The occupied grid cell that a card from the tableau pile with code sourcePileCode jumps over
// to reach the empty cell targetIndex; jumped is -1 when there is none.
bool fnFindJumpedCell(int16 sourcePileCode, int16 targetIndex, int16& jumped);
// After a card from the tableau pile with code sourcePileCode went onto the empty cell
// targetIndex under the jump rule: the card jumped over goes to the second waste, within the
// move's undo step. False when the move was no jump.
bool fnJumpRemove(int sourcePileCode, int targetIndex);
