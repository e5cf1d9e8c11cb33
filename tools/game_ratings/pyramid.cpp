// Pyramid: a king leaves the table alone, two cards whose ranks add up to 13 leave together.
// Candidates are the free cards of the pyramid (neither card below them left), the stock's top
// card (dealt face up) and the waste's top card. The stock deals one card to the waste; when it
// is empty and the waste holds two cards or more, the waste becomes the stock again, twice, and
// its first card is dealt at once. The deal is won when every card has been taken away.

#include "tools/game_ratings/players.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace ratings {

namespace {

constexpr int kRows = 7;
constexpr int kPyramidCards = 28;
constexpr int kPasses = 3;
constexpr long kSearchLimit = 1'000'000;

int indexOf(int row, int k) {
    return row * (row + 1) / 2 + k;
}

// The deal order of the stock (its top card first) and what is left of the table. The stock
// and waste keep one order: the waste is the dealt part before split, the stock the rest.
struct Game {
    std::array<int, kPyramidCards> pyramid{};
    std::vector<int> order;
    std::uint32_t pyramidGone = 0;
    std::uint32_t stockGone = 0;
    int split = 0;
    int pass = 1;

    bool pyramidFree(int row, int k) const {
        if (pyramidGone & (1u << indexOf(row, k)))
            return false;
        if (row == kRows - 1)
            return true;
        return (pyramidGone & (1u << indexOf(row + 1, k))) &&
               (pyramidGone & (1u << indexOf(row + 1, k + 1)));
    }
    int stockTop() const {
        for (int j = split; j < static_cast<int>(order.size()); ++j)
            if (!(stockGone & (1u << j)))
                return j;
        return -1;
    }
    int wasteTop() const {
        for (int j = split - 1; j >= 0; --j)
            if (!(stockGone & (1u << j)))
                return j;
        return -1;
    }
    int wasteCount() const {
        int n = 0;
        for (int j = 0; j < split; ++j)
            n += (stockGone & (1u << j)) ? 0 : 1;
        return n;
    }
    bool won() const {
        return pyramidGone == (1u << kPyramidCards) - 1 && stockGone == (1u << order.size()) - 1;
    }
    // Deals the stock's top card, or turns the waste over and deals its first card.
    bool deal() {
        int top = stockTop();
        if (top < 0) {
            if (pass >= kPasses || wasteCount() < 2)
                return false;
            ++pass;
            split = 0;
            top = stockTop();
        }
        split = top + 1;
        return true;
    }
    // The card of a candidate id: a pyramid card (0..27) or a stock card (28 + its place).
    int cardOf(int id) const {
        return id < kPyramidCards ? pyramid[static_cast<size_t>(id)]
                                  : order[static_cast<size_t>(id - kPyramidCards)];
    }
    std::uint64_t key() const {
        return (((static_cast<std::uint64_t>(pyramidGone) << 24 | stockGone) << 5 |
                 static_cast<std::uint64_t>(split))
                << 2) |
               static_cast<std::uint64_t>(pass);
    }
};

// A card that can be taken: a pyramid card (index 0..27) or a stock card (28 + its place).
struct Candidate {
    int id;
    int card;
};

std::vector<Candidate> candidates(const Game& game) {
    std::vector<Candidate> result;
    for (int row = 0; row < kRows; ++row)
        for (int k = 0; k <= row; ++k)
            if (game.pyramidFree(row, k))
                result.push_back({indexOf(row, k), game.cardOf(indexOf(row, k))});
    for (int j : {game.wasteTop(), game.stockTop()})
        if (j >= 0)
            result.push_back({kPyramidCards + j, game.cardOf(kPyramidCards + j)});
    return result;
}

void take(Game& game, int id) {
    if (id < kPyramidCards)
        game.pyramidGone |= 1u << id;
    else
        game.stockGone |= 1u << (id - kPyramidCards);
}

// Every removal the table allows: single kings and pairs of 13, as lists of one or two ids.
std::vector<std::pair<int, int>> removals(const Game& game) {
    const std::vector<Candidate> cards = candidates(game);
    std::vector<std::pair<int, int>> result;
    const int stockTop = game.stockTop();
    for (size_t a = 0; a < cards.size(); ++a) {
        // A click on the stock deals its top card unless another card is selected, so a king
        // there is taken away from the waste once it is dealt.
        if (rankOf(cards[a].card) == 13 &&
            (stockTop < 0 || cards[a].id != kPyramidCards + stockTop))
            result.push_back({cards[a].id, -1});
        for (size_t b = a + 1; b < cards.size(); ++b)
            if (rankOf(cards[a].card) + rankOf(cards[b].card) == 13)
                result.push_back({cards[a].id, cards[b].id});
    }
    return result;
}

// The most cards (pyramid cards counting double) that removals alone can take off the table
// from here, without dealing; first receives the removal that starts such a sequence.
int bestRemovals(const Game& game, std::unordered_map<std::uint64_t, int>& memo,
                 std::pair<int, int>* first) {
    const std::uint64_t key = static_cast<std::uint64_t>(game.pyramidGone) << 24 | game.stockGone;
    if (!first)
        if (auto it = memo.find(key); it != memo.end())
            return it->second;
    int best = 0;
    for (const auto& move : removals(game)) {
        Game after = game;
        int value = 0;
        for (int id : {move.first, move.second}) {
            if (id < 0)
                continue;
            take(after, id);
            value += id < kPyramidCards ? 2 : 1;
        }
        value += bestRemovals(after, memo, nullptr);
        if (value > best) {
            best = value;
            if (first)
                *first = move;
        }
    }
    memo[key] = best;
    return best;
}

// Plans with what the table shows: the removals that take the most cards off before the next
// card has to be dealt, pyramid cards first; deals when nothing can be taken.
bool playerStep(Game& game, std::vector<Move>& moves) {
    std::unordered_map<std::uint64_t, int> memo;
    std::pair<int, int> move{-1, -1};
    if (bestRemovals(game, memo, &move) > 0) {
        moves.push_back(
            {Move::Pair, game.cardOf(move.first), move.second < 0 ? 0 : game.cardOf(move.second)});
        take(game, move.first);
        if (move.second >= 0)
            take(game, move.second);
        return true;
    }
    if (!game.deal())
        return false;
    moves.push_back({Move::Deal});
    return true;
}

struct Search {
    std::unordered_set<std::uint64_t> lost;
    long positions = 0;
    bool gaveUp = false;

    bool solve(const Game& game) {
        if (game.won())
            return true;
        if (gaveUp || ++positions > kSearchLimit) {
            gaveUp = true;
            return false;
        }
        if (lost.count(game.key()) != 0)
            return false;
        std::vector<std::pair<int, int>> moves = removals(game);
        // Taking a king away never spoils anything, so a position with a king to take has
        // only that move.
        for (const auto& move : moves)
            if (move.second < 0) {
                moves = {move};
                break;
            }
        for (const auto& [a, b] : moves) {
            Game after = game;
            take(after, a);
            if (b >= 0)
                take(after, b);
            if (solve(after))
                return true;
        }
        Game after = game;
        if (after.deal() && solve(after))
            return true;
        lost.insert(game.key());
        return false;
    }
};

} // namespace

Outcome playPyramid(const Deal& deal, bool search) {
    Game game;
    for (int row = 0; row < kRows; ++row)
        for (int k = 0; k <= row; ++k)
            game.pyramid[static_cast<size_t>(indexOf(row, k))] =
                deal.tableau[static_cast<size_t>(row)][static_cast<size_t>(k)];
    game.order.assign(deal.stock.rbegin(), deal.stock.rend());

    Outcome outcome;
    Game played = game;
    while (!played.won() && playerStep(played, outcome.moves)) {
    }
    outcome.won = played.won();
    outcome.searched = false;
    outcome.attempted = search;
    if (search) {
        Search full;
        outcome.solvable = full.solve(game);
        outcome.searched = !full.gaveUp;
    }
    return outcome;
}

} // namespace ratings
