/*
 * Decodes card codes into suit, rank, colour and picture index, and reads pile strings, which hold
 * three digits per card with the top card last. Positions in a pile are 1-based, so groups start
 * at 1, 4, 7 and so on.
 */
#include "engine/cards.h"

#include "engine/text_utils.h"

#include <array>

namespace {

// Code 53 becomes 1 and 104 becomes 52; the jokers land on 53 to 56, past every suit, which is how
// callers recognise them.
int firstDeckCode(std::int16_t code) {
    return code > 52 ? code - 52 : code;
}

} // namespace

int fnSuitOf(std::int16_t code) {
    int c = firstDeckCode(code);
    if (c <= 13)
        return 0;
    if (c <= 26)
        return 1;
    if (c <= 39)
        return 2;
    if (c <= 52)
        return 3;
    return -1;
}

// Code 70 becomes 18 and so rank 5. An empty slot gives 0 and a joker -1.
int fnRankOf(std::int16_t code) {
    int c = firstDeckCode(code);
    if (c <= 13)
        return c;
    if (c <= 26)
        return c - 13;
    if (c <= 39)
        return c - 26;
    if (c <= 52)
        return c - 39;
    return -1;
}

bool fnIsRedCard(std::int16_t code) {
    return code <= 26 || (code >= 53 && code <= 78);
}

bool fnIsFaceCard(std::int16_t code) {
    if (code < 1 || code > 104)
        return false;
    return (code - 1) % 13 >= 10;
}

int fnPrevRank(int rank) {
    return rank == 1 ? 13 : rank - 1;
}

int fnNextRank(int rank) {
    return rank == 13 ? 1 : rank + 1;
}

int fnCardImageIndex(std::int16_t code) {
    int c = firstDeckCode(code);
    // All jokers share index 52; code 0 gives -1.
    if (c > 52)
        c = 53;
    return c - 1;
}

int groupAt(const std::string& pile, int pos) {
    std::string group = copyText(pile, pos, 3);
    if (group.size() != 3)
        return 0;
    int value = 0;
    for (char ch : group) {
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
    }
    return value;
}

int groupCount(const std::string& pile) {
    return static_cast<int>(pile.size() / 3);
}

int topCardOf(const std::string& pile) {
    // For two cards the size is 6, and the last group starts at 6 - 2 = 4.
    return pile.empty() ? 0 : groupAt(pile, static_cast<int>(pile.size()) - 2);
}

bool fnRanksAllDistinct(const std::string& pile) {
    std::array<int, 14> seen{};
    for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3) {
        int rank = fnRankOf(static_cast<std::int16_t>(groupAt(pile, pos)));
        // Empty slots and jokers never count as duplicates, and skipping them keeps -1 from
        // indexing seen.
        if (rank <= 0)
            continue;
        if (seen[rank] > 0)
            return false;
        ++seen[rank];
    }
    return true;
}

bool fnCardsContain(const std::string& card, const std::string& pile) {
    auto wanted = static_cast<std::int16_t>(strToIntDef(card, -1));
    for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3) {
        if (static_cast<std::int16_t>(groupAt(pile, pos)) == wanted)
            return true;
    }
    return false;
}
