#pragma once
// Players and solvers that measure how often the deals of the free games can be won. Each one
// plays a deal given as the piles the engine dealt, under the rules of that game's rule values.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ratings {

using std::size_t;

// A card as the engine's code 1..52: hearts, diamonds, clubs, spades, ace to king each.
inline int rankOf(int card) {
    return (card - 1) % 13 + 1;
}
inline int suitOf(int card) {
    return (card - 1) / 13;
}
inline bool isRed(int card) {
    return suitOf(card) < 2;
}

// A pile bottom card first, as in the engine's pile strings.
using Pile = std::vector<int>;

struct Deal {
    std::vector<Pile> tableau;
    Pile stock;
    Pile waste2;
    std::vector<bool> tableauFaceUp; // per tableau pile: whether all its cards are face up
};

// One move of a player, as the program's commands carry it out.
struct Move {
    enum Kind : std::uint8_t {
        Home,    // card onto the foundation of its suit
        Tableau, // card, with the cards on top of it, onto tableau pile `to` (0-based)
        Cell,    // card into an empty free cell
        Discard, // card onto the discard pile beside Golf's stock
        Deal,    // the stock deals; an empty stock turns the waste over first
        Pair,    // card and `to` (another card, or 0 for a king alone) leave the table
    };
    Kind kind = Deal;
    int card = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

// What one deal came to: won by the player, and (for the games with a full-knowledge search)
// whether the deal can be won at all; searched is false when the search gave up or was not
// asked for.
struct Outcome {
    bool won = false;
    bool solvable = false;
    bool searched = true;
    bool attempted = true; // the search was run, to the end or not
    // The player's moves (for FreeCell and the square, the search's way to the end).
    std::vector<Move> moves;
};

// The 3 x 3 square: breadth-first search of the slides; a solvable deal is always won.
Outcome playSlidingSquare(const Deal& deal);
// Golf: a player who sees the tableau, not the stock, and plays the longest run of cards it
// can find before it turns the next stock card; and a search that knows the stock.
Outcome playGolf(const Deal& deal, bool search);
// Pyramid: a player who plans with what the table shows (the free cards and the tops of stock
// and waste) and takes the most cards off before it deals; and a search that knows the stock's
// order.
Outcome playPyramid(const Deal& deal, bool search);
// FreeCell: a depth-first search with the game's run limit (one more card than the empty free
// cells, plus the empty piles); it gives up after a fixed number of positions.
Outcome playFreeCell(const Deal& deal, int freeCells);
// Klondike, one card at a time, unlimited redeals: a greedy player who never looks under a
// face-down card.
Outcome playKlondike(const Deal& deal);

} // namespace ratings
