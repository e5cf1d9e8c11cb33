/*
 * Lays out a new game by running one deck through a fixed series of steps that GameRules switches
 * on and off. The deck is a list of three-digit card lines, and dealing mostly takes from its
 * front, so the order of the steps decides which card lands where. Piles are strings of
 * three-digit groups with the bottom card first, read at positions that start at 1. Cards that a
 * step excludes gather in a second list, from which a foundation start card can still be fetched.
 * Some steps also write foundation base ranks back into the rules, and the later placement checks
 * read them.
 */
#include "engine/deal_engine.h"

#include "engine/autoplay_score.h"
#include "engine/cards.h"
#include "engine/deal_number.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/placement_rules.h"

#include "platform/random.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The joker counts of fnDealToPile start from here: 1501 is card 105 and 1504 is card 108.
inline constexpr int kFirstJoker = 105;

int cardAt(const StringList& deck, size_t j) {
    return strToIntDef(deck[j], 0);
}

int rankOf(int card) {
    return fnRankOf(static_cast<std::int16_t>(card));
}

// The pointer goes into the list itself, so it holds only while the list is not resized. A line
// outside the list gives nullptr, which callers must test.
std::string* lineOf(StringList& list, int line) {
    if (line < 0 || line >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<size_t>(line)];
}

// Deletes the first deck line holding card; false when the deck does not hold it.
bool takeFromDeck(StringList& deck, int card) {
    for (size_t j = 0; j < deck.size(); ++j) {
        if (cardAt(deck, j) == card) {
            deck.erase(deck.begin() + static_cast<long>(j));
            return true;
        }
    }
    return false;
}

// The deck's first card, removed; 0 when the deck is empty.
int takeFront(StringList& deck) {
    // 0 can stand for an empty deck because fnDealGame strips the "000" lines before the first
    // card is dealt.
    if (deck.empty())
        return 0;
    int card = cardAt(deck, 0);
    deck.erase(deck.begin());
    return card;
}

// Keeps the deck lines whose card passes keep, in order; the others go out of the game.
template <typename Keep> void filterDeck(StringList& deck, StringList& outOfGame, Keep keep) {
    // keep is called once for each line in deck order. Mode 11 relies on this, as its test
    // remembers the ranks it has already let through.
    StringList kept;
    for (size_t j = 0; j < deck.size(); ++j) {
        if (keep(cardAt(deck, j)))
            kept.push_back(deck[j]);
        else
            outOfGame.push_back(deck[j]);
    }
    deck = kept;
}

void moveToOutOfGame(std::string& pile, StringList& outOfGame) {
    // pos + 2 is the last digit of a group, so a pile of 6 characters is read at 1 and 4 and the
    // loop stops at 7. Empty "000" places are not passed on as cards.
    for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3)
        if (int card = groupAt(pile, pos); card != 0)
            outOfGame.push_back(fnIntToDigits(card, 3));
    pile.clear();
}

// Whether card lies in any pile line (the second waste included).
bool isOnTable(int card) {
    for (const StringList* list : {&SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (const std::string& pile : *list)
            if (pile.size() >= 3 && fnCardsContain(std::to_string(card), pile))
                return true;
    return false;
}

// The group at depth (0 the bottom card) of a pile, 0 when the pile is not that deep.
int cardAtDepth(const std::string& pile, int depth) {
    // For a pile of two cards, depth 1 passes (6 > 4) and reads position 4, while depth 2 fails (6
    // <= 7) and gives 0. Loops that run past the end of a short pile depend on that 0.
    if (static_cast<int>(pile.size()) <= 3 * depth + 1)
        return 0;
    return groupAt(pile, 3 * depth + 1);
}

int bottomRank(const std::string& pile) {
    return rankOf(groupAt(pile, 1));
}

// Modes 9, 11 and 12 shrink the deck before anything is dealt, with GameRules[281] as the size.
// The other modes of GameRules[32] leave the deck whole here and act in arrangeByDealMode, where
// mode 9 has a second part.
void applyDeckFilter(StringList& deck, StringList& outOfGame) {
    const int n = GameRules[281];
    switch (GameRules[32]) {
    case 11: {
        // Index 0 is unused so that a rank can be the index. The first card of each rank from 1 to
        // n survives, whatever its suit, and later ones of that rank go out.
        std::array<bool, 14> seen{};
        filterDeck(deck, outOfGame, [&seen, n](int card) {
            int rank = rankOf(card);
            if (rank < 1 || rank > n)
                return false;
            if (seen[static_cast<size_t>(rank)])
                return false;
            seen[static_cast<size_t>(rank)] = true;
            return true;
        });
        break;
    }
    case 9:
        filterDeck(deck, outOfGame, [n](int card) {
            // Up to 13 the size is simply the highest card kept. Above that the cards 14 to 26 are
            // left out: n = 20 keeps 1 to 13 and 27 to 33, which is 13 + 7 different card numbers.
            if (n <= 13)
                return card <= n;
            return card <= 13 || (card >= 27 && card <= n + 13);
        });
        break;
    case 12: {
        static const std::array<int, 12> groupA = {1, 53, 15, 67, 29, 81, 43, 95, 5, 57, 19, 71};
        static const std::array<int, 12> groupB = {33, 85, 47, 99, 9, 61, 23, 75, 37, 89, 51, 103};
        static const std::array<int, 16> groupC = {10, 62, 24, 76, 38, 90, 52, 104,
                                                   2,  54, 16, 68, 30, 82, 44, 96};
        auto in = [](const auto& group, int card) {
            return std::find(group.begin(), group.end(), card) != group.end();
        };
        // The groups add up: n = 3 keeps the 12 card numbers of groupA, n = 4 adds groupB for 24,
        // and another n adds groupC as well for 40.
        filterDeck(deck, outOfGame, [&, n](int card) {
            if (in(groupA, card))
                return true;
            if (n == 3)
                return false;
            if (in(groupB, card))
                return true;
            return n != 4 && in(groupC, card);
        });
        break;
    }
    default:
        break;
    }
}

// The card that foundation start code code names for foundation i; 0 for none.
int startCardFor(int code, int i, const StringList& deck) {
    // The first card is only looked at here; takeStartCard removes it. With code 20 each
    // foundation in turn therefore sees a new first card.
    const int first = deck.empty() ? 0 : cardAt(deck, 0);
    switch (code) {
    case 0:
    case 92:
    case 96:
        return 0;
    case 91: {
        if (first == 0)
            return 0;
        // Steps on by 13 card numbers per foundation. With a deck size of 52 and first card 6,
        // foundations 0 to 2 get 19, 32 and 45, and foundation 3 reaches 58, which wraps to 6.
        int card = first + (i + 1) * 13;
        int size = GameRules[284];
        // Wraps round the deck: a step that lands exactly on its end is its last card, not 0.
        if (card > size && size > 0)
            card = (card - 1) % size + 1;
        return card;
    }
    case 93:
    case 94:
        // Foundations 0 to 3 get cards 1, 14, 27 and 40.
        return i * 13 + 1;
    case 95:
        // Foundations 0 to 3 get 13, 26, 39 and 52, and 4 to 7 get 1, 14, 27 and 40.
        // fnPlayToFoundationGroup splits the foundations at the same place.
        return i <= 3 ? (i + 1) * 13 : (i - 4) * 13 + 1;
    case 20:
        return first;
    case 21: {
        // Notes the suits that foundations below i already show, which works because
        // dealStartCards fills them in rising order. The first deck card of a suit not yet used is
        // chosen; when there is none, the last deck card is.
        std::array<bool, 4> used{};
        for (int f = 0; f < i; ++f) {
            const std::string& pile = FoundationPiles[static_cast<size_t>(f)];
            int suit = fnSuitOf(static_cast<std::int16_t>(groupAt(pile, 1)));
            if (!pile.empty() && suit >= 0 && suit <= 3)
                used[static_cast<size_t>(suit)] = true;
        }
        for (size_t j = 0; j < deck.size(); ++j) {
            int suit = fnSuitOf(static_cast<std::int16_t>(cardAt(deck, j)));
            if (suit < 0 || suit > 3 || !used[static_cast<size_t>(suit)])
                return cardAt(deck, j);
        }
        return deck.empty() ? 0 : cardAt(deck, deck.size() - 1);
    }
    default:
        break;
    }
    if (code >= 51 && code <= 63) {
        for (size_t j = 0; j < deck.size(); ++j)
            if (rankOf(cardAt(deck, j)) == code - 50)
                return cardAt(deck, j);
        return code;
    }
    // Codes from 100 name a card directly: 113 is card 13. 100 itself gives 0, which takeStartCard
    // refuses.
    if (code >= 100)
        return code - 100;
    // Other codes give the same place in each run of 13: code 5 yields cards 5, 18, 31 and 44.
    return i * 13 + code;
}

// A start card leaves the deck, or the cards the filter put out of the game, wherever it is.
// Only a code that names no card and a card that already lies on the table are refused.
bool takeStartCard(int card, StringList& deck, StringList& outOfGame) {
    // The 0 that startCardFor returns for "no card" is turned away here, so callers need no test
    // of their own.
    if (card < 1 || card > kCardCount || isOnTable(card))
        return false;
    // The filtered-out cards are searched only when the deck lacks the card. Taking it from that
    // list keeps it from being reported as out of the game while it lies on a foundation.
    if (!takeFromDeck(deck, card))
        takeFromDeck(outOfGame, card);
    return true;
}

void dealStartCards(StringList& deck, StringList& outOfGame) {
    // Foundations must be handled in rising order, since codes 20 and 21 depend on what the
    // earlier ones took.
    for (int i = 0; i < foundationCount(); ++i) {
        int code = ruleValue(93 + i);
        // Code 92 brings no card: the base rank is copied from GameRules[45], then startCardFor
        // returns 0 and the loop moves on, so the copied rank stays.
        if (code == 92)
            setRuleValue(45 + i, GameRules[45]);
        int card = startCardFor(code, i, deck);
        if (!takeStartCard(card, deck, outOfGame))
            continue;
        fnAddCard(FoundationPiles, i, card, "1");
        // The base rank follows the card actually laid, so that later placement checks build from
        // it.
        setRuleValue(45 + i, bottomRank(FoundationPiles[static_cast<size_t>(i)]));
    }
    // The start card of the second waste may be given with or without an offset of 100: 120 and 20
    // both mean card 20. A value of 0 is refused by takeStartCard.
    int second = GameRules[265];
    if (second > 100)
        second -= 100;
    if (takeStartCard(second, deck, outOfGame))
        fnAddCard(SpecialPiles, 2, second, "1");
}

// A code equal to the number of cards makes fnSetPileFaces count the whole pile as its top cards.
// The lower limit of 1 keeps the code away from 0, which stands for all face down.
void turnAllUp(const std::string& pile) {
    fnSetPileFaces(pile, std::max(groupCount(pile), 1), "1");
}

// The tableau is dealt in two passes. Counts above 1000 ask for particular cards and go first,
// before the plain counts below use up the deck; every pile after that takes what is then at the
// front.
void dealCountedPiles(StringList& deck) {
    for (int i = 0; i < kTableauPileCount; ++i) {
        int count = ruleValue(288 + i);
        if (count > 1000) {
            fnDealToPile(count, deck, TableauPiles, i);
            // Faces are set after the deal because fnDealToPile lays deck cards face down.
            fnSetPileFaces(TableauPiles[static_cast<size_t>(i)], ruleValue(316 + i), "1");
        }
    }

    // The stock and the waste are served before the plainly counted tableau piles, so changing
    // this order changes the layout that a deal number gives.
    fnDealToPile(GameRules[285], deck, SpecialPiles, 0);
    if (GameRules[6] == 0)
        turnAllUp(SpecialPiles[0]);
    if (GameRules[286] > 0) {
        fnDealToPile(GameRules[286], deck, SpecialPiles, 1);
        turnAllUp(SpecialPiles[1]);
    }

    for (int i = 0; i < kTableauPileCount; ++i) {
        int count = ruleValue(288 + i);
        // Zero and negative counts leave the pile as it is, and counts above 1000 were served in
        // the first pass.
        if (count >= 1 && count <= 1000) {
            fnDealToPile(count, deck, TableauPiles, i);
            fnSetPileFaces(TableauPiles[static_cast<size_t>(i)], ruleValue(316 + i), "1");
        }
    }

    fnDealToPile(GameRules[344], deck, SpecialPiles, 2);
    turnAllUp(SpecialPiles[2]);

    for (int i = 0; i < kReservePileCount; ++i) {
        int count = ruleValue(345 + i);
        if (count > 0) {
            fnDealToPile(count, deck, ReservePiles, i);
            fnSetPileFaces(ReservePiles[static_cast<size_t>(i)], ruleValue(353 + i), "1");
        }
    }
}

// Runs after the counted piles, so the foundations take from what those left in the deck. When the
// deck is already empty, no card is laid and the base ranks keep their values.
void dealFoundationCards(StringList& deck) {
    if (GameRules[1] == 1) {
        if (int card = takeFront(deck); card != 0) {
            fnAddCard(FoundationPiles, 0, card, "1");
            // One card sets the base rank of all 16 foundation entries, although only foundation 0
            // receives a card.
            for (int i = 0; i < 16; ++i)
                setRuleValue(45 + i, rankOf(card));
        }
    } else if (GameRules[1] == 2) {
        for (int i = 0; i < foundationCount(); ++i) {
            int card = takeFront(deck);
            if (card == 0)
                break;
            fnAddCard(FoundationPiles, i, card, "1");
            // The rank comes from the bottom of foundation 0 for each foundation, not from the
            // card just laid on it.
            setRuleValue(45 + i, bottomRank(FoundationPiles[0]));
        }
    }
    // 91 is a placeholder for the rank before the base rank. It can be replaced only now, after
    // the start cards and the branches above have had their chance to change GameRules[45].
    for (int i = 0; i < 28; ++i)
        if (ruleValue(109 + i) == 91)
            setRuleValue(109 + i, fnPrevRank(GameRules[45]));
    if (GameRules[10] == 1)
        if (int card = takeFront(deck); card != 0)
            fnAddCard(FoundationPiles, 0, card, "1");
}

// Game kind 11: the aces of reserve 0 start foundations 1, 2, ...; then the waste gives its
// aces to foundation 0 and as many other cards to reserve 0 as aces left it.
void arrangeReserveAces() {
    std::string& reserve = ReservePiles[0];
    int moved = 0;
    // Each removal shifts the groups behind it, so the search starts again from the bottom until a
    // full pass moves nothing. The limit on moved leaves further aces in the reserve once the
    // foundations run out.
    for (bool found = true; found;) {
        found = false;
        for (int pos = 1; pos + 2 <= static_cast<int>(reserve.size()); pos += 3) {
            int card = groupAt(reserve, pos);
            if (rankOf(card) == 1 && moved + 1 < kFoundationPileCount) {
                reserve = deleteText(reserve, pos, 3);
                ++moved;
                fnAddCard(FoundationPiles, moved, card, "1");
                found = true;
                break;
            }
        }
    }

    std::string& waste = SpecialPiles[1];
    bool aceMoved = false;
    int pos = 1;
    // From here moved counts the reserve places still to be refilled. The loop ends when none are
    // left and an ace has gone out; if the reserve held no aces, it therefore ends right after the
    // first waste ace.
    while (pos + 2 <= static_cast<int>(waste.size()) && !(moved == 0 && aceMoved)) {
        int card = groupAt(waste, pos);
        if (rankOf(card) == 1) {
            waste = deleteText(waste, pos, 3);
            fnAddCard(FoundationPiles, 0, card, "1");
            aceMoved = true;
        } else if (moved > 0) {
            waste = deleteText(waste, pos, 3);
            fnAddCard(ReservePiles, 0, card, "1");
            turnAllUp(ReservePiles[0]);
            --moved;
        }
        // The scan steps on after a removal too, passing over the card that slid into place.
        pos += 3;
    }
}

// Foundation start code 96: the tableau aces go out, each replaced from the stock (or the waste).
void playOutAces() {
    // The depth is measured once. Each ace that leaves is made good by a card on top of the same
    // pile, so piles do not outgrow this limit, and depths beyond a pile read as 0.
    const int maxDepth = fnLongestTableauPile();
    for (int depth = 0; depth <= maxDepth; ++depth) {
        for (int p = 0; p < tableauCount(); ++p) {
            // After an ace leaves, the card above it, or the refill if the ace was on top, now
            // lies at this depth and is tested too. The loop ends at the first card that is not an
            // ace or finds no foundation.
            for (;;) {
                int card = cardAtDepth(TableauPiles[static_cast<size_t>(p)], depth);
                if (card == 0 || rankOf(card) != 1 || !fnPlayToFoundation(card, -1))
                    break;
                // The waste serves only when the stock is empty. With both empty there is no
                // refill and the pile gets shorter.
                std::string& source = SpecialPiles[0].empty() ? SpecialPiles[1] : SpecialPiles[0];
                if (int refill = topCardOf(source); refill != 0) {
                    source.resize(source.size() - 3);
                    fnAddCard(TableauPiles, p, refill, "1");
                }
            }
        }
    }
}

// Game kind 22: the king of hearts goes under the stock, the queen of hearts onto tableau
// pile 0. A card that lies neither on the table nor in the deck is not in this game.
void arrangeHeartCourt(StringList& deck) {
    // The table is searched first, and the deck only when the card was not there, so one copy at
    // most is taken.
    auto take = [&deck](int card) {
        return fnTakeCard(card) != pkNone || takeFromDeck(deck, card);
    };
    if (take(13)) {
        // The front of the string is the bottom of the pile, hence the king is put before the
        // stock. Its face follows GameRules[6], as for the rest of the stock in dealCountedPiles.
        SpecialPiles[0] = "013" + SpecialPiles[0];
        fnSetCardFace(13, GameRules[6] == 0 ? "1" : "0");
    }
    if (take(12))
        fnAddCard(TableauPiles, 0, 12, "1");
}

// Deal modes 2 and 4: a king (queen) starts each tableau pile, the other cards go onto it.
void dealByLeaders(StringList& deck, int leaderRank) {
    const int lastPile = std::max(tableauCount(), 1) - 1;
    int pile = 0;
    // The first leader is pulled forward to open pile 0, so cards that came before it in the deck
    // have a pile to go on. With leader K, the deck 5 K 7 K 9 gives K 5 7 on pile 0 and K 9 on
    // pile 1.
    for (size_t j = 0; j < deck.size(); ++j) {
        int card = cardAt(deck, j);
        if (rankOf(card) == leaderRank) {
            deck.erase(deck.begin() + static_cast<long>(j));
            fnAddCard(TableauPiles, 0, card, "1");
            break;
        }
    }
    while (!deck.empty()) {
        int card = takeFront(deck);
        // Once the last pile is reached, further leaders are laid on it like ordinary cards.
        if (rankOf(card) == leaderRank && pile < lastPile)
            ++pile;
        fnAddCard(TableauPiles, pile, card, "1");
    }
    fnPlayDealtCards();
}

// Deal mode 3: the tableau cards are dealt again so that no pile holds a rank twice.
void dealDistinctRanks(StringList& outOfGame) {
    std::vector<int> pool;
    for (int p = 0; p < tableauCount(); ++p) {
        std::string& pile = TableauPiles[static_cast<size_t>(p)];
        for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3)
            if (int card = groupAt(pile, pos); card != 0)
                pool.push_back(card);
        // The pile keeps its number of places as "000" groups, which fnPutIfRankAbsent then fills
        // from the bottom up.
        pile = fnRepeatChar('0', static_cast<int>(pile.size() / 3) * 3);
    }
    for (int p = 0; p < tableauCount(); ++p) {
        int slots = groupCount(TableauPiles[static_cast<size_t>(p)]);
        for (int slot = 0; slot < slots; ++slot) {
            // The test itself lays the card when it fits. find_if stops at the first success, so
            // one card is placed per slot and the iterator names the card to drop from the pool.
            auto fits = std::find_if(pool.begin(), pool.end(), [p](int card) {
                return fnPutIfRankAbsent(TableauPiles, p, card);
            });
            // If no card left in the pool has a new rank for this pile, its remaining places stay
            // "000", and the pool goes on to the next pile.
            if (fits == pool.end())
                break;
            pool.erase(fits);
        }
    }
    for (int card : pool)
        outOfGame.push_back(fnIntToDigits(card, 3));
}

void arrangeByDealMode(StringList& deck, StringList& outOfGame) {
    const int piles = tableauCount();
    switch (GameRules[32]) {
    case 1:
        fnMoveKingsUnderStock(TableauPiles);
        fnMoveKingsUnderStock(FoundationPiles);
        break;
    case 2:
        dealByLeaders(deck, 13);
        break;
    case 4:
        dealByLeaders(deck, 12);
        break;
    case 3:
        dealDistinctRanks(outOfGame);
        break;
    case 5:
    case 6: {
        // Mode 5 sends rank 2 to pile 0, and rank 1 gives -1 and stays in the deck; mode 6 sends
        // rank 1 to pile 0. What stays is reported by fnDealGame as out of the game.
        const int shift = GameRules[32] == 5 ? 2 : 1;
        StringList kept;
        for (size_t j = 0; j < deck.size(); ++j) {
            int card = cardAt(deck, j);
            int pile = rankOf(card) - shift;
            if (pile < 0 || pile >= kTableauPileCount)
                kept.push_back(deck[j]);
            else
                fnAddCard(TableauPiles, pile, card, "1");
        }
        deck = kept;
        break;
    }
    case 7:
        // The bottom card of pile p is offered to foundation p alone, and stays where it is when
        // that one refuses it.
        for (int p = 0; p < piles; ++p)
            if (int card = groupAt(TableauPiles[static_cast<size_t>(p)], 1); card != 0)
                fnPlayToFoundation(card, p);
        break;
    case 8:
        for (int p = 0; p < piles; ++p) {
            std::string& pile = TableauPiles[static_cast<size_t>(p)];
            for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3) {
                int card = groupAt(pile, pos);
                if (rankOf(card) == 1) {
                    // The ace is overwritten with an empty place instead of being cut out, so the
                    // other cards keep their positions and the scan can simply go on.
                    pile = fnSpliceString(pile, pos, 3, "000");
                    outOfGame.push_back(fnIntToDigits(card, 3));
                }
            }
        }
        break;
    case 9: {
        // This is the highest card that the mode 9 filter keeps: 33 for a size of 20. The one pile
        // that has it at the bottom is taken out whole.
        const int wanted = GameRules[281] <= 13 ? GameRules[281] : GameRules[281] + 13;
        for (int p = 0; p < piles; ++p) {
            std::string& pile = TableauPiles[static_cast<size_t>(p)];
            if (!pile.empty() && groupAt(pile, 1) == wanted) {
                moveToOutOfGame(pile, outOfGame);
                break;
            }
        }
        break;
    }
    case 10:
        // Never the last pile; a game of one pile keeps it.
        if (piles >= 2)
            moveToOutOfGame(TableauPiles[static_cast<size_t>(platform::randomInt(piles - 1))],
                            outOfGame);
        break;
    case 13:
        for (int i = 0; i < foundationCount(); ++i)
            if (int card = takeFront(deck); card != 0)
                fnAddCard(FoundationPiles, i, card, "1");
        break;
    default:
        break;
    }
}

} // namespace

// A count can also be a code. Up to 1000 it is a number of cards, while ranges above that name a
// rank or a joker, and each such range returns before the plain loop at the end. A line outside
// the list deals nothing and leaves the deck untouched.
void fnDealToPile(int count, StringList& deck, StringList& list, int line) {
    if (!lineOf(list, line))
        return;
    // 1007 takes the first card of rank 7 in the deck, wherever it lies. If the deck has none, the
    // pile gets nothing.
    if (count >= 1001 && count <= 1499) {
        for (size_t j = 0; j < deck.size(); ++j) {
            int card = cardAt(deck, j);
            if (rankOf(card) == count - 1000) {
                deck.erase(deck.begin() + static_cast<long>(j));
                fnAddCard(list, line, card, "0");
                return;
            }
        }
        return;
    }
    if (count >= 1501 && count <= 1504) {
        // A joker is made from its number and not drawn from the deck, so the table check is what
        // keeps it from being laid twice. 1502 gives card 106, face up.
        int joker = kFirstJoker + count - 1501;
        if (!isOnTable(joker))
            fnAddCard(list, line, joker, "1");
        return;
    }
    // Without this return the value would reach the loop below and be taken as a number of cards,
    // emptying the deck onto one pile.
    if (count >= 1505 && count <= 1599)
        return;
    for (int n = 0; n < count && !deck.empty(); ++n)
        fnAddCard(list, line, takeFront(deck), "0");
}

// A code of 1 or more gives flag to that many cards from the top and leaves the others alone: with
// 5 cards and code 2, only g = 3 and 4 are set. The other codes set every card and ignore flag: -1
// alternates from a face-up bottom card, -2 from a face-down one, -3 shows just the bottom card,
// and the rest, 0 included, turn all down.
void fnSetPileFaces(const std::string& pile, int code, const std::string& flag) {
    const int size = groupCount(pile);
    for (int g = 0; g < size; ++g) {
        int card = groupAt(pile, 3 * g + 1);
        std::string face = "0";
        if (code >= 1) {
            if (g < size - code)
                continue;
            face = flag;
        } else if (code == -1) {
            face = g % 2 == 0 ? "1" : "0";
        } else if (code == -2) {
            face = g % 2 == 0 ? "0" : "1";
        } else if (code == -3) {
            face = g == 0 ? "1" : "0";
        }
        fnSetCardFace(card, face);
    }
}

// A foundation of -1 tries them all in rising order and the first that accepts wins; another
// number tries just that one, and one out of range is refused. False means that nothing was
// changed.
bool fnPlayToFoundation(int card, int foundation) {
    if (card < 1)
        return false;
    int first = 0;
    int last = foundationCount() - 1;
    if (foundation != -1) {
        if (foundation < 0 || foundation > last)
            return false;
        first = last = foundation;
    }
    for (int i = first; i <= last; ++i) {
        auto target = static_cast<int16>(topCardOf(FoundationPiles[static_cast<size_t>(i)]));
        if (fnCanPlaceCard(target, static_cast<int16>(card), ruleValue(45 + i), GameRules[45],
                           ruleValue(61 + i), ruleValue(77 + i), true, ruleValue(193 + i) > 0,
                           static_cast<int16>(i), false)) {
            // The card is taken from its old place before it is added, so that it never lies in
            // two piles.
            fnTakeCard(card);
            fnAddCard(FoundationPiles, i, card, "1");
            fnAddScore(1);
            return true;
        }
    }
    return false;
}

// Tableau piles 0 to 3 may play to foundations 0 to 3, piles 6 to 9 to foundations 4 to 7, and the
// piles between and beyond to all eight. Numbers past the game's last foundation are refused by
// fnPlayToFoundation.
bool fnPlayToFoundationGroup(int card, int pile) {
    int first = 0;
    int last = 7;
    if (pile >= 0 && pile <= 3) {
        last = 3;
    } else if (pile >= 6 && pile <= 9) {
        first = 4;
    }
    for (int f = first; f <= last; ++f)
        if (fnPlayToFoundation(card, f))
            return true;
    return false;
}

void fnPlayDealtCards() {
    const int maxDepth = fnLongestTableauPile();
    // Stays -1, meaning each foundation in turn, unless start code 94 ties pile p to foundation p;
    // offer then sets it anew before each play.
    int target = -1;
    // Offers the card at depth of pile p; true when it went to a foundation.
    auto offer = [&target](int p, int depth) {
        int card = cardAtDepth(TableauPiles[static_cast<size_t>(p)], depth);
        if (card == 0)
            return false;
        if (GameRules[93] == 94)
            target = p;
        if (GameRules[93] == 95)
            return fnPlayToFoundationGroup(card, p);
        return fnPlayToFoundation(card, target);
    };
    // After a card went up, the card that slid into its place is offered in turn.
    auto offerWhilePlayed = [&offer](int p, int depth) {
        // This ends because each success shortens the pile, and a depth past its top makes offer
        // return false.
        while (offer(p, depth))
            continue;
    };
    // With 0 the cards are offered layer by layer across the piles, otherwise pile by pile. The
    // order matters, since a card refused once is not offered again after a later play has made
    // room for it.
    if (GameRules[23] == 0) {
        for (int depth = 0; depth <= maxDepth; ++depth)
            for (int p = 0; p < tableauCount(); ++p)
                offerWhilePlayed(p, depth);
    } else {
        for (int p = 0; p < tableauCount(); ++p)
            for (int depth = 0; depth <= maxDepth; ++depth)
                offerWhilePlayed(p, depth);
    }
}

bool fnPutIfRankAbsent(StringList& list, int line, int card) {
    std::string* pile = lineOf(list, line);
    if (!pile)
        return false;
    const int rank = rankOf(card);
    // Positions start at 1, so 0 can mean that no free place was found. The whole pile is scanned
    // before writing, because a card of the same rank may lie above the free place.
    int freeSlot = 0;
    for (int pos = 1; pos + 2 <= static_cast<int>(pile->size()); pos += 3) {
        int group = groupAt(*pile, pos);
        if (group != 0 && rankOf(group) == rank)
            return false;
        if (group == 0 && freeSlot == 0)
            freeSlot = pos;
    }
    if (freeSlot == 0)
        return false;
    *pile = fnSpliceString(*pile, freeSlot, 3, fnIntToDigits(card, 3));
    return true;
}

void fnMoveKingsUnderStock(StringList& list) {
    std::string& stock = SpecialPiles[0];
    for (std::string& line : list) {
        int king = groupAt(line, 1);
        if (line.empty() || rankOf(king) != 13)
            continue;
        // The face is read while the king still lies in its line, for the replacement card to take
        // over.
        const std::string kingFace = fnIsCardFaceUpInTable(king) ? "1" : "0";
        line = deleteText(line, 1, 3);
        stock = fnIntToDigits(king, 3) + stock;
        fnSetCardFace(topCardOf(stock), "0");
        // The search runs from the bottom of the stock, where the king was just put, and skips
        // kings. If the stock holds nothing else, the line goes without a replacement.
        for (int pos = 1; pos + 2 <= static_cast<int>(stock.size()); pos += 3) {
            int card = groupAt(stock, pos);
            if (card != 0 && rankOf(card) != 13) {
                // The replacement takes the king's place at the bottom, so the cards above the
                // king stay in the game; alone on its line it lies face up, else as the king lay.
                stock = deleteText(stock, pos, 3);
                fnSetCardFace(card, line.empty() ? "1" : kingFace);
                line = fnIntToDigits(card, 3) + line;
                break;
            }
        }
    }
}

void fnDealGame(StringList* outOfGame) {
    StringList deck;
    fnGameNumberCardsArray(deck);
    // The empty lines must go before dealing, since a card of 0 is read as "no card" from here on.
    deck.erase(std::remove(deck.begin(), deck.end(), "000"), deck.end());
    StringList removed;

    // The filter comes first so that the deal draws from the reduced deck. Start cards follow
    // while the rest of the deck is undealt, and the rearranging steps come last because they work
    // on piles already laid.
    applyDeckFilter(deck, removed);
    dealStartCards(deck, removed);
    dealCountedPiles(deck);
    dealFoundationCards(deck);
    if (GameRules[44] == 11)
        arrangeReserveAces();
    if (GameRules[93] == 93 || GameRules[93] == 94 || GameRules[93] == 95)
        fnPlayDealtCards();
    if (GameRules[93] == 96)
        playOutAces();
    if (GameRules[44] == 22)
        arrangeHeartCourt(deck);
    arrangeByDealMode(deck, removed);
    // Scored at the end, when the plays to the foundations made during the deal are done.
    fnCalcScore();

    // The caller may pass nullptr when it does not need the list. Otherwise its old content is
    // replaced by the excluded cards, followed by those left undealt in the deck.
    if (outOfGame) {
        *outOfGame = removed;
        outOfGame->insert(outOfGame->end(), deck.begin(), deck.end());
    }
}
