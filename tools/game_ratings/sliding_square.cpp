// The 3 x 3 square: a card slides into the empty cell from the cell left or right of it in the
// same row, or from the cell above or below it. The deal is won when the cells read 1 to 8 and
// the last one is empty.

#include "tools/game_ratings/players.h"

#include <array>
#include <deque>
#include <unordered_set>

namespace ratings {

namespace {

using Square = std::array<int, 9>;

std::uint32_t keyOf(const Square& cells) {
    std::uint32_t key = 0;
    for (int cell : cells)
        key = key * 9 + static_cast<std::uint32_t>(cell);
    return key;
}

} // namespace

Outcome playSlidingSquare(const Deal& deal) {
    Square start{};
    for (int i = 0; i < 9; ++i) {
        const Pile& pile = deal.tableau[static_cast<size_t>(i)];
        start[static_cast<size_t>(i)] = pile.empty() ? 0 : rankOf(pile.back());
    }
    const Square goal = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    std::unordered_set<std::uint32_t> seen = {keyOf(start)};
    std::deque<Square> queue = {start};
    while (!queue.empty()) {
        const Square cells = queue.front();
        queue.pop_front();
        if (cells == goal)
            return {true, true, true};
        int hole = 0;
        while (cells[static_cast<size_t>(hole)] != 0)
            ++hole;
        const int row = hole / 3, column = hole % 3;
        for (const auto& [dr, dc] :
             {std::pair{0, -1}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{1, 0}}) {
            const int r = row + dr, c = column + dc;
            if (r < 0 || r > 2 || c < 0 || c > 2)
                continue;
            Square next = cells;
            std::swap(next[static_cast<size_t>(hole)], next[static_cast<size_t>(r * 3 + c)]);
            if (seen.insert(keyOf(next)).second)
                queue.push_back(next);
        }
    }
    return {false, false, true};
}

} // namespace ratings
