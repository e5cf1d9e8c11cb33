// Golf: a tableau pile's top card goes onto the discard pile beside the stock when its rank is
// one above or one below the discard pile's top card, whatever the suits, never between an ace
// and a king; the stock deals one card onto the discard pile, once. The deal is won when the
// tableau and the stock are empty (the stock can always be dealt out).

#include "tools/game_ratings/players.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace ratings {

namespace {

constexpr int kPiles = 7;
constexpr long kSearchLimit = 2'000'000;

bool follows(int rank, int onto) {
    return rank == onto + 1 || rank == onto - 1;
}

struct Table {
    std::array<Pile, kPiles> piles;
    std::array<int, kPiles> heights{};

    // The top card's code, 0 for an empty pile, and its rank.
    int topCard(int p) const {
        const int height = heights[static_cast<size_t>(p)];
        return height == 0 ? 0 : piles[static_cast<size_t>(p)][static_cast<size_t>(height - 1)];
    }
    int top(int p) const { return heights[static_cast<size_t>(p)] == 0 ? 0 : rankOf(topCard(p)); }
    bool empty() const {
        for (int h : heights)
            if (h > 0)
                return false;
        return true;
    }
    std::uint32_t heightKey() const {
        std::uint32_t key = 0;
        for (int h : heights)
            key = key * 6 + static_cast<std::uint32_t>(h);
        return key;
    }
};

// The most tableau cards that can be played one after the other onto a discard of rank onto.
int longestRun(Table& table, int onto, std::unordered_map<std::uint32_t, int>& memo) {
    const std::uint32_t key = table.heightKey() * 14 + static_cast<std::uint32_t>(onto);
    if (auto it = memo.find(key); it != memo.end())
        return it->second;
    int best = 0;
    for (int p = 0; p < kPiles; ++p) {
        const int rank = table.top(p);
        if (rank == 0 || !follows(rank, onto))
            continue;
        --table.heights[static_cast<size_t>(p)];
        best = std::max(best, 1 + longestRun(table, rank, memo));
        ++table.heights[static_cast<size_t>(p)];
    }
    memo[key] = best;
    return best;
}

bool player(Table table, const Pile& stock, int discard, std::vector<Move>& moves) {
    size_t dealt = 0;
    for (;;) {
        if (table.empty()) {
            // The game ends with the stock dealt out.
            moves.insert(moves.end(), stock.size() - dealt, Move{Move::Deal});
            return true;
        }
        std::unordered_map<std::uint32_t, int> memo;
        int bestPile = -1, bestLength = 0;
        for (int p = 0; p < kPiles; ++p) {
            const int rank = table.top(p);
            if (rank == 0 || !follows(rank, discard))
                continue;
            --table.heights[static_cast<size_t>(p)];
            const int length = 1 + longestRun(table, rank, memo);
            ++table.heights[static_cast<size_t>(p)];
            if (length > bestLength) {
                bestLength = length;
                bestPile = p;
            }
        }
        if (bestPile >= 0) {
            discard = table.top(bestPile);
            moves.push_back({Move::Discard, table.topCard(bestPile)});
            --table.heights[static_cast<size_t>(bestPile)];
            continue;
        }
        if (dealt == stock.size())
            return false;
        moves.push_back({Move::Deal});
        discard = rankOf(stock[stock.size() - 1 - dealt++]);
    }
}

// Depth-first search over every choice, the stock's order known; it gives up after a fixed
// number of positions.
struct Search {
    const Pile& stock;
    std::unordered_set<std::uint64_t> lost;
    long positions = 0;
    bool gaveUp = false;

    bool solve(Table& table, size_t dealt, int discard) {
        if (table.empty())
            return true;
        if (gaveUp || ++positions > kSearchLimit) {
            gaveUp = true;
            return false;
        }
        const std::uint64_t key =
            (static_cast<std::uint64_t>(table.heightKey()) * 32 + dealt) * 14 +
            static_cast<std::uint64_t>(discard);
        if (lost.count(key) != 0)
            return false;
        for (int p = 0; p < kPiles; ++p) {
            const int rank = table.top(p);
            if (rank == 0 || !follows(rank, discard))
                continue;
            --table.heights[static_cast<size_t>(p)];
            const bool won = solve(table, dealt, rank);
            ++table.heights[static_cast<size_t>(p)];
            if (won)
                return true;
        }
        if (dealt < stock.size() &&
            solve(table, dealt + 1, rankOf(stock[stock.size() - 1 - dealt])))
            return true;
        lost.insert(key);
        return false;
    }
};

} // namespace

Outcome playGolf(const Deal& deal, bool search) {
    Table table;
    for (int p = 0; p < kPiles; ++p) {
        table.piles[static_cast<size_t>(p)] = deal.tableau[static_cast<size_t>(p)];
        table.heights[static_cast<size_t>(p)] =
            static_cast<int>(deal.tableau[static_cast<size_t>(p)].size());
    }
    const int discard = deal.waste2.empty() ? 0 : rankOf(deal.waste2.back());
    Outcome outcome;
    outcome.won = player(table, deal.stock, discard, outcome.moves);
    outcome.searched = false;
    outcome.attempted = search;
    if (search) {
        Search full{deal.stock, {}, 0, false};
        outcome.solvable = full.solve(table, 0, discard);
        outcome.searched = !full.gaveUp;
    }
    return outcome;
}

} // namespace ratings
