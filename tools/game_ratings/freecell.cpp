// FreeCell: eight piles built down in alternate colours, any card onto an empty pile, free
// cells of one card each, foundations up by suit from the ace. A run moves in one go when it
// is at most one card longer than the empty free cells while no pile is empty; otherwise it
// may hold as many cards as there are empty free cells and empty piles, one more when it does
// not go onto an empty pile. Cards that no other card can need any longer go to the
// foundations at once.

#include "tools/game_ratings/players.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <string>
#include <unordered_set>

namespace ratings {

namespace {

constexpr int kPiles = 8;
constexpr long kSearchLimit = 500'000;

struct Position {
    std::array<Pile, kPiles> piles;
    std::vector<int> cells; // 0 for an empty cell
    std::array<int, 4> home{};
    // How the search came here: the position before and the moves from it.
    size_t parent = 0;
    std::vector<Move> via;

    int emptyCells() const { return static_cast<int>(std::count(cells.begin(), cells.end(), 0)); }
    int emptyPiles() const {
        int n = 0;
        for (const Pile& pile : piles)
            n += pile.empty() ? 1 : 0;
        return n;
    }
    int homeCards() const { return home[0] + home[1] + home[2] + home[3]; }
    bool goesHome(int card) const {
        return rankOf(card) == home[static_cast<size_t>(suitOf(card))] + 1;
    }
    // Nothing of the other colour one rank below can still want to go onto this card.
    bool safeHome(int card) const {
        if (!goesHome(card))
            return false;
        const int rank = rankOf(card);
        if (rank <= 2)
            return true;
        const int a = isRed(card) ? 2 : 0;
        return home[static_cast<size_t>(a)] >= rank - 1 &&
               home[static_cast<size_t>(a + 1)] >= rank - 1;
    }
    std::string key() const {
        std::vector<std::string> parts;
        for (const Pile& pile : piles)
            parts.emplace_back(pile.begin(), pile.end());
        std::sort(parts.begin(), parts.end());
        std::vector<int> sortedCells = cells;
        std::sort(sortedCells.begin(), sortedCells.end());
        std::string key(sortedCells.begin(), sortedCells.end());
        for (const std::string& part : parts)
            key += '|' + part;
        return key;
    }
};

bool buildsOn(int card, int onto) {
    return rankOf(card) + 1 == rankOf(onto) && isRed(card) != isRed(onto);
}

void playSafeCards(Position& p) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int& cell : p.cells)
            if (cell != 0 && p.safeHome(cell)) {
                ++p.home[static_cast<size_t>(suitOf(cell))];
                p.via.push_back({Move::Home, cell});
                cell = 0;
                moved = true;
            }
        for (Pile& pile : p.piles)
            if (!pile.empty() && p.safeHome(pile.back())) {
                ++p.home[static_cast<size_t>(suitOf(pile.back()))];
                p.via.push_back({Move::Home, pile.back()});
                pile.pop_back();
                moved = true;
            }
    }
}

// Every position one move away.
std::vector<Position> nextPositions(const Position& p) {
    std::vector<Position> result;
    const int cells = p.emptyCells();
    const int empty = p.emptyPiles();
    auto push = [&](Position next, Move move) {
        next.via = {move};
        playSafeCards(next);
        result.push_back(std::move(next));
    };
    // To the foundations.
    for (size_t c = 0; c < p.cells.size(); ++c)
        if (p.cells[c] != 0 && p.goesHome(p.cells[c])) {
            Position next = p;
            ++next.home[static_cast<size_t>(suitOf(p.cells[c]))];
            next.cells[c] = 0;
            push(next, {Move::Home, p.cells[c]});
        }
    for (int s = 0; s < kPiles; ++s) {
        const Pile& pile = p.piles[static_cast<size_t>(s)];
        if (!pile.empty() && p.goesHome(pile.back())) {
            Position next = p;
            ++next.home[static_cast<size_t>(suitOf(pile.back()))];
            next.piles[static_cast<size_t>(s)].pop_back();
            push(next, {Move::Home, pile.back()});
        }
    }
    // Runs between the piles.
    for (int s = 0; s < kPiles; ++s) {
        const Pile& pile = p.piles[static_cast<size_t>(s)];
        if (pile.empty())
            continue;
        int runStart = static_cast<int>(pile.size()) - 1;
        while (runStart > 0 && buildsOn(pile[static_cast<size_t>(runStart)],
                                        pile[static_cast<size_t>(runStart - 1)]))
            --runStart;
        for (int t = 0; t < kPiles; ++t) {
            if (t == s)
                continue;
            const Pile& target = p.piles[static_cast<size_t>(t)];
            for (int from = runStart; from < static_cast<int>(pile.size()); ++from) {
                const int length = static_cast<int>(pile.size()) - from;
                const int card = pile[static_cast<size_t>(from)];
                int limit = 0;
                if (target.empty()) {
                    if (from == 0)
                        continue; // a whole pile onto an empty one changes nothing
                    limit = cells + empty;
                } else {
                    if (!buildsOn(card, target.back()))
                        continue;
                    limit = empty == 0 ? cells + 1 : cells + empty + 1;
                }
                if (length > limit)
                    continue;
                Position next = p;
                Pile& source = next.piles[static_cast<size_t>(s)];
                next.piles[static_cast<size_t>(t)].insert(next.piles[static_cast<size_t>(t)].end(),
                                                          source.begin() + from, source.end());
                source.resize(static_cast<size_t>(from));
                push(next, {Move::Tableau, card, t});
            }
        }
    }
    // From a free cell onto a pile, and from a pile into a free cell.
    for (size_t c = 0; c < p.cells.size(); ++c) {
        if (p.cells[c] == 0)
            continue;
        bool toEmpty = false;
        for (int t = 0; t < kPiles; ++t) {
            const Pile& target = p.piles[static_cast<size_t>(t)];
            if (target.empty() ? toEmpty : !buildsOn(p.cells[c], target.back()))
                continue;
            toEmpty = toEmpty || target.empty();
            Position next = p;
            next.piles[static_cast<size_t>(t)].push_back(p.cells[c]);
            next.cells[c] = 0;
            push(next, {Move::Tableau, p.cells[c], t});
        }
    }
    if (cells > 0) {
        for (int s = 0; s < kPiles; ++s) {
            const Pile& pile = p.piles[static_cast<size_t>(s)];
            if (pile.empty())
                continue;
            Position next = p;
            *std::find(next.cells.begin(), next.cells.end(), 0) = pile.back();
            next.piles[static_cast<size_t>(s)].pop_back();
            push(next, {Move::Cell, pile.back()});
        }
    }
    return result;
}

// How far a position looks from the end: the cards not yet home, and twice over the cards
// that lie on a card of lower rank (each has to move before that card can go home).
int distance(const Position& p) {
    int covering = 0;
    for (const Pile& pile : p.piles) {
        int lowest = 14;
        for (int card : pile) {
            covering += rankOf(card) > lowest ? 1 : 0;
            lowest = std::min(lowest, rankOf(card));
        }
    }
    return (52 - p.homeCards()) + 2 * covering - p.emptyCells() - 2 * p.emptyPiles();
}

// Best first: the position that looks closest to the end is taken up next.
struct Search {
    long positions = 0;
    bool gaveUp = false;
    std::vector<Move> moves;

    bool solve(const Position& start) {
        std::unordered_set<std::string> seen = {start.key()};
        std::vector<Position> store = {start};
        using Entry = std::pair<int, size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        open.push({distance(start), 0});
        while (!open.empty()) {
            const size_t index = open.top().second;
            open.pop();
            if (++positions > kSearchLimit) {
                gaveUp = true;
                return false;
            }
            for (Position& next : nextPositions(store[index])) {
                next.parent = index;
                if (next.homeCards() == 52) {
                    wayTo(store, next);
                    return true;
                }
                if (!seen.insert(next.key()).second)
                    continue;
                open.push({distance(next), store.size()});
                store.push_back(std::move(next));
            }
        }
        return false;
    }

    // The moves from the start (store[0]) to position, back through the positions before it.
    void wayTo(const std::vector<Position>& store, const Position& position) {
        std::vector<const Position*> path;
        for (const Position* p = &position; p != &store[0]; p = &store[p->parent])
            path.push_back(p);
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            moves.insert(moves.end(), (*it)->via.begin(), (*it)->via.end());
    }
};

} // namespace

Outcome playFreeCell(const Deal& deal, int freeCells) {
    Position start;
    for (int s = 0; s < kPiles; ++s)
        start.piles[static_cast<size_t>(s)] = deal.tableau[static_cast<size_t>(s)];
    start.cells.assign(static_cast<size_t>(freeCells), 0);
    playSafeCards(start);
    Search search;
    Outcome outcome;
    outcome.solvable = search.solve(start);
    outcome.moves = start.via;
    outcome.moves.insert(outcome.moves.end(), search.moves.begin(), search.moves.end());
    outcome.won = outcome.solvable;
    outcome.searched = !search.gaveUp;
    return outcome;
}

} // namespace ratings
