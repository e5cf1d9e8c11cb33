/*
 * Turns the 13 digits of the deal number into an order of cards. The digits are read over and over
 * in different combinations: three of them pick the starting slot, three more pick a rank in each
 * of 13 passes, nine pick a row of suits, and one digit per pass picks the steps between slots.
 * Each card lands on the slot reached, or on the nearest free one in the search direction. No
 * clock or random source enters the deck order; randomness is used just for drawing a new number.
 */
#include "engine/deal_number.h"

#include "engine/game_rules.h"
#include "engine/main_window_hooks.h"
#include "engine/settings_record.h"
#include "engine/utilities.h"

#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace {

// Suit numbers (1 hearts .. 4 spades) by row; columns 1-4 serve the first deck, 5-8 the second.
constexpr std::array<std::array<int, 8>, 13> kSuitTable = {{
    {4, 2, 3, 1, 4, 2, 1, 3},
    {1, 3, 2, 4, 4, 3, 2, 1},
    {2, 4, 3, 1, 3, 4, 1, 2},
    {3, 4, 2, 1, 2, 3, 1, 4},
    {4, 2, 3, 1, 1, 3, 4, 2},
    {1, 4, 2, 3, 4, 1, 2, 3},
    {2, 1, 3, 4, 3, 1, 2, 4},
    {3, 2, 1, 4, 2, 4, 1, 3},
    {4, 3, 1, 2, 1, 2, 3, 4},
    {2, 1, 4, 3, 4, 2, 1, 3},
    {3, 1, 4, 2, 1, 2, 4, 3},
    {3, 2, 4, 1, 1, 4, 3, 2},
    {2, 3, 4, 1, 4, 1, 3, 2},
}};

// Slot steps by digit.
constexpr std::array<std::array<int, 8>, 10> kStepTable = {{
    {25, 18, 13, 22, 21, 20, 15, 15},
    {20, 19, 12, 13, 18, 18, 23, 17},
    {30, 21, 19, 19, 13, 22, 20, 18},
    {51, 16, 14, 18, 21, 21, 17, 19},
    {18, 19, 19, 23, 13, 16, 15, 20},
    {17, 21, 14, 19, 19, 16, 18, 17},
    {48, 16, 13, 14, 19, 20, 20, 16},
    {11, 21, 21, 23, 17, 18, 22, 20},
    {22, 16, 13, 13, 19, 17, 22, 13},
    {24, 13, 20, 21, 21, 14, 15, 22},
}};

// Card codes run from 001 to 104, so this text cannot be mistaken for a placed card.
const std::string kFreeSlot = "000";

// The number that digits[from..to] (1-based, inclusive) spell, in order.
long long numberOf(const std::array<int, 14>& digits, std::initializer_list<int> positions) {
    // With digits 3, 0 and 7 at the given positions the result is 307; a leading zero simply
    // vanishes.
    long long value = 0;
    for (int p : positions)
        value = value * 10 + digits[static_cast<size_t>(p)];
    return value;
}

// The given value is continued, so two calls can be chained to join separate stretches of digits.
// When from is greater than to, it comes back unchanged.
long long numberOfRange(const std::array<int, 14>& digits, int from, int to, long long value) {
    for (int p = from; p <= to; ++p)
        value = value * 10 + digits[static_cast<size_t>(p)];
    return value;
}

} // namespace

void fnNewDealNumber() {
    // The product needs 64 bits: 9999999 * 999999 = 9999989000001, which still fits in 13 digits.
    // Smaller products are padded, so 42 becomes 0000000000042.
    long long a = platform::randomInt(9999999);
    long long b = platform::randomInt(999999);
    fnSetSetting(Setting::DealNumber, fnRightString("0000000000000" + std::to_string(a * b), 13));
    mainUpdateWindowTitle();
}

// The start is clamped into the list, so a from outside it is allowed. The last loop covers the
// side that the directed search did not visit.
int fnFindFreeSlot(const StringList& deck, int from, bool up) {
    const int size = static_cast<int>(deck.size());
    if (up) {
        for (int i = std::max(from, 0); i < size; ++i)
            if (deck[static_cast<size_t>(i)] == kFreeSlot)
                return i;
    } else {
        for (int i = std::min(from, size - 1); i >= 0; --i)
            if (deck[static_cast<size_t>(i)] == kFreeSlot)
                return i;
    }
    for (int i = 0; i < size; ++i)
        if (deck[static_cast<size_t>(i)] == kFreeSlot)
            return i;
    return -1;
}

void fnGameNumberCardsArray(StringList& deck) {
    deck.clear();
    const int n = GameRules[284];
    if (n < 1 || (n > 52 && n != 104)) {
        fnShowInfo("Error 01 - fnGameNumberCardsArray");
        return;
    }
    deck.assign(static_cast<size_t>(n), kFreeSlot);
    // Four cards per rank for one deck, eight for two. With fewer than 52 slots all 52 cards are
    // still generated, and the first n of them fill the deck: 32 slots hold the first eight ranks
    // drawn.
    const int copies = n <= 52 ? 4 : 8;

    // D1..D13 at indexes 1..13; a character that is no digit counts as 0.
    std::string text = fnRightString("0000000000000" + fnGetSetting(Setting::DealNumber), 13);
    std::array<int, 14> d{};
    for (int i = 1; i <= 13; ++i) {
        char c = text[static_cast<size_t>(i - 1)];
        d[static_cast<size_t>(i)] = c >= '0' && c <= '9' ? c - '0' : 0;
    }

    // The starting slot may lie far beyond the deck, up to 999; the modulo in the inner loop
    // brings it back.
    long long w = numberOf(d, {2, 6, 12});
    int a = 1, b = 7, c = 13;
    StringList ranks;
    for (int r = 1; r <= 13; ++r)
        ranks.push_back(fnIntToDigits(r, 2));

    // One pass per rank. The drawn rank is erased from the list and each suit row holds the four
    // suits once per deck, so no card can come up twice.
    for (int y = 1; y <= 13; ++y) {
        const int digit = d[static_cast<size_t>(y)];
        const bool up = digit == 0;

        // Nine digits without the four from DY on (a window of nine for the last three passes).
        long long nine = 0;
        if (y <= 10)
            nine = numberOfRange(d, y + 4, 13, numberOfRange(d, 1, y - 1, 0));
        else
            nine = numberOfRange(d, y - 8, y, 0);
        const int suitRow = static_cast<int>(nine % 13);

        // The list shrinks by one each pass, so the remainder can point past its end. Digit 0 then
        // takes the last rank left, any other digit the first.
        int k = static_cast<int>(numberOf(d, {a, b, c}) % 13);
        if (k >= static_cast<int>(ranks.size()))
            k = up ? static_cast<int>(ranks.size()) - 1 : 0;
        const int rank = strToIntDef(ranks[static_cast<size_t>(k)], 0);
        ranks.erase(ranks.begin() + k);

        // The three positions move on together and wrap from 13 to 1: pass 1 reads D1, D7, D13 and
        // pass 2 reads D2, D8, D1.
        a = a + 1 > 13 ? a + 1 - 13 : a + 1;
        b = b + 1 > 13 ? b + 1 - 13 : b + 1;
        c = c + 1 > 13 ? c + 1 - 13 : c + 1;
        w -= digit;

        // Slot 43 plus a step of 13 in a deck of 52 gives 56, which wraps to slot 4.
        for (int col = 1; col <= copies; ++col) {
            w += kStepTable[static_cast<size_t>(digit)][static_cast<size_t>(col - 1)];
            if (w >= n)
                w %= n;
            else if (w < 0)
                w = 0;
            // Suit 4 with rank 5 gives 3 * 13 + 5 = 44 in the first deck and 96 in the second.
            int card =
                (kSuitTable[static_cast<size_t>(suitRow)][static_cast<size_t>(col - 1)] - 1) * 13 +
                rank + (col > 4 ? 52 : 0);
            if (deck[static_cast<size_t>(w)] != kFreeSlot)
                w = fnFindFreeSlot(deck, static_cast<int>(w), up);
            // Once the deck is full the search gives -1 and the card is dropped. Otherwise w stays
            // on the slot really used, and the next step counts from there.
            if (w != -1)
                deck[static_cast<size_t>(w)] = fnIntToDigits(card, 3);
        }
    }
}
