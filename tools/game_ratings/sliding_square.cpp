// The 3 x 3 square: a card slides into the empty cell from the cell left or right of it in the
// same row, or from the cell above or below it. The deal is won when the cells read 1 to 8 and
// the last one is empty (the cards are the hearts, whose codes are their ranks).
//
// One breadth-first search from the finished square finds every square from which it can be
// reached, each with the square one slide nearer to it; a deal is solved by following those
// slides, and a deal that the search never reached cannot be put in order.

#include "tools/game_ratings/players.h"

#include <array>
#include <deque>

namespace ratings {

namespace {

using Square = std::array<int, 9>; // 0 is the empty cell
constexpr int kSquares = 362880;   // 9!

// The square's number among all orders of nine cells (its Lehmer code).
int numberOf(const Square& cells) {
    int number = 0;
    for (size_t i = 0; i < 9; ++i) {
        int smaller = 0;
        for (size_t j = i + 1; j < 9; ++j)
            smaller += cells[j] < cells[i] ? 1 : 0;
        number = number * static_cast<int>(9 - i) + smaller;
    }
    return number;
}

int holeOf(const Square& cells) {
    int hole = 0;
    while (cells[static_cast<size_t>(hole)] != 0)
        ++hole;
    return hole;
}

// For every square the finished square can be reached from, the empty cell's next place on
// the shortest way there; -1 for the others.
const std::vector<signed char>& nextHole() {
    static const std::vector<signed char> table = [] {
        std::vector<signed char> next(kSquares, -1);
        const Square goal = {1, 2, 3, 4, 5, 6, 7, 8, 0};
        next[static_cast<size_t>(numberOf(goal))] = 8;
        std::deque<Square> queue = {goal};
        while (!queue.empty()) {
            const Square cells = queue.front();
            queue.pop_front();
            const int hole = holeOf(cells);
            const int row = hole / 3, column = hole % 3;
            for (const auto& [dr, dc] :
                 {std::pair{0, -1}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{1, 0}}) {
                const int r = row + dr, c = column + dc;
                if (r < 0 || r > 2 || c < 0 || c > 2)
                    continue;
                Square before = cells;
                std::swap(before[static_cast<size_t>(hole)],
                          before[static_cast<size_t>(r * 3 + c)]);
                signed char& entry = next[static_cast<size_t>(numberOf(before))];
                if (entry < 0) {
                    entry = static_cast<signed char>(hole);
                    queue.push_back(before);
                }
            }
        }
        return next;
    }();
    return table;
}

} // namespace

Outcome playSlidingSquare(const Deal& deal) {
    Square cells{};
    for (size_t i = 0; i < 9; ++i) {
        const Pile& pile = deal.tableau[i];
        cells[i] = pile.empty() ? 0 : pile.back();
    }
    Outcome outcome;
    const std::vector<signed char>& next = nextHole();
    if (next[static_cast<size_t>(numberOf(cells))] < 0)
        return outcome;
    outcome.won = outcome.solvable = true;
    const Square goal = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    while (cells != goal) {
        const int hole = holeOf(cells);
        const int from = next[static_cast<size_t>(numberOf(cells))];
        outcome.moves.push_back({Move::Tableau, cells[static_cast<size_t>(from)], hole});
        std::swap(cells[static_cast<size_t>(hole)], cells[static_cast<size_t>(from)]);
    }
    return outcome;
}

} // namespace ratings
