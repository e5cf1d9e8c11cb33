// Klondike: seven piles built down in alternate colours, any face-up run moves, only a king or
// a run headed by one onto an empty pile; the stock deals one card to the waste and the waste
// turns over into the stock as often as wanted; foundations up by suit from the ace, and no
// card comes back from them.
//
// The player never looks under a face-down card. In this order it plays a card to a
// foundation, moves a run that uncovers a face-down card (from the pile with the most of them
// first), moves part of a run so that the card under it can go home, empties a pile for a king
// that waits, moves the waste's top card onto the tableau, and otherwise deals. It gives up
// after a whole pass through the stock without a move.

#include "tools/game_ratings/players.h"

#include <array>
#include <utility>

namespace ratings {

namespace {

constexpr int kPiles = 7;

struct Column {
    Pile cards;
    int faceDown = 0;
    int firstUp() const { return faceDown; }
};

struct Klondike {
    std::array<Column, kPiles> tableau;
    Pile stock; // top card last
    Pile waste; // top card last
    std::array<int, 4> home{};
    std::vector<Move> moves;

    bool goesHome(int card) const {
        return rankOf(card) == home[static_cast<size_t>(suitOf(card))] + 1;
    }
    static bool buildsOn(int card, int onto) {
        return rankOf(card) + 1 == rankOf(onto) && isRed(card) != isRed(onto);
    }
    bool fits(int card, const Column& target) const {
        return target.cards.empty() ? rankOf(card) == 13 : buildsOn(card, target.cards.back());
    }
    void turnUp(Column& column) {
        if (!column.cards.empty() && column.faceDown == static_cast<int>(column.cards.size()))
            --column.faceDown;
    }

    bool toFoundation() {
        if (!waste.empty() && goesHome(waste.back())) {
            moves.push_back({Move::Home, waste.back()});
            ++home[static_cast<size_t>(suitOf(waste.back()))];
            waste.pop_back();
            return true;
        }
        for (Column& column : tableau) {
            if (!column.cards.empty() && goesHome(column.cards.back())) {
                moves.push_back({Move::Home, column.cards.back()});
                ++home[static_cast<size_t>(suitOf(column.cards.back()))];
                column.cards.pop_back();
                turnUp(column);
                return true;
            }
        }
        return false;
    }

    // The face-up run of a pile that has face-down cards under it, onto another pile.
    bool uncover() {
        int best = -1, target = -1;
        for (int s = 0; s < kPiles; ++s) {
            const Column& source = tableau[static_cast<size_t>(s)];
            if (source.faceDown == 0 || source.cards.empty())
                continue;
            if (best >= 0 && tableau[static_cast<size_t>(best)].faceDown >= source.faceDown)
                continue;
            const int card = source.cards[static_cast<size_t>(source.firstUp())];
            for (int t = 0; t < kPiles; ++t) {
                if (t != s && fits(card, tableau[static_cast<size_t>(t)])) {
                    best = s;
                    target = t;
                    break;
                }
            }
        }
        if (best < 0)
            return false;
        Column& source = tableau[static_cast<size_t>(best)];
        Pile& onto = tableau[static_cast<size_t>(target)].cards;
        moves.push_back(
            {Move::Tableau, source.cards[static_cast<size_t>(source.firstUp())], target});
        onto.insert(onto.end(), source.cards.begin() + source.firstUp(), source.cards.end());
        source.cards.resize(static_cast<size_t>(source.firstUp()));
        turnUp(source);
        return true;
    }

    // Part of a face-up run onto another pile, when the card it leaves on top can go home.
    bool freeForHome() {
        for (int s = 0; s < kPiles; ++s) {
            Column& source = tableau[static_cast<size_t>(s)];
            for (int j = source.firstUp() + 1; j < static_cast<int>(source.cards.size()); ++j) {
                if (!goesHome(source.cards[static_cast<size_t>(j - 1)]))
                    continue;
                for (int t = 0; t < kPiles; ++t) {
                    Column& target = tableau[static_cast<size_t>(t)];
                    if (t == s || !fits(source.cards[static_cast<size_t>(j)], target))
                        continue;
                    moves.push_back({Move::Tableau, source.cards[static_cast<size_t>(j)], t});
                    target.cards.insert(target.cards.end(), source.cards.begin() + j,
                                        source.cards.end());
                    source.cards.resize(static_cast<size_t>(j));
                    return true;
                }
            }
        }
        return false;
    }

    // A whole pile without face-down cards onto another pile, while a king waits for the empty
    // pile on the waste or on top of face-down cards.
    bool emptyForKing() {
        bool kingWaits = !waste.empty() && rankOf(waste.back()) == 13;
        for (const Column& column : tableau)
            kingWaits =
                kingWaits ||
                (column.faceDown > 0 && column.faceDown < static_cast<int>(column.cards.size()) &&
                 rankOf(column.cards[static_cast<size_t>(column.faceDown)]) == 13);
        if (!kingWaits)
            return false;
        for (int s = 0; s < kPiles; ++s) {
            Column& source = tableau[static_cast<size_t>(s)];
            if (source.faceDown != 0 || source.cards.empty() || rankOf(source.cards[0]) == 13)
                continue;
            for (int t = 0; t < kPiles; ++t) {
                Column& target = tableau[static_cast<size_t>(t)];
                if (t == s || target.cards.empty() || !fits(source.cards[0], target))
                    continue;
                moves.push_back({Move::Tableau, source.cards[0], t});
                target.cards.insert(target.cards.end(), source.cards.begin(), source.cards.end());
                source.cards.clear();
                return true;
            }
        }
        return false;
    }

    bool wasteToTableau() {
        if (waste.empty())
            return false;
        for (int t = 0; t < kPiles; ++t) {
            Column& column = tableau[static_cast<size_t>(t)];
            if (fits(waste.back(), column)) {
                moves.push_back({Move::Tableau, waste.back(), t});
                column.cards.push_back(waste.back());
                waste.pop_back();
                return true;
            }
        }
        return false;
    }

    bool won() const { return home[0] + home[1] + home[2] + home[3] == 52; }
};

} // namespace

Outcome playKlondike(const Deal& deal) {
    Klondike game;
    for (int p = 0; p < kPiles; ++p) {
        game.tableau[static_cast<size_t>(p)].cards = deal.tableau[static_cast<size_t>(p)];
        game.tableau[static_cast<size_t>(p)].faceDown =
            static_cast<int>(deal.tableau[static_cast<size_t>(p)].size()) - 1;
    }
    game.stock = deal.stock;
    bool movedThisPass = true;
    for (int steps = 0; steps < 100000 && !game.won(); ++steps) {
        if (game.toFoundation() || game.uncover() || game.freeForHome() || game.emptyForKing() ||
            game.wasteToTableau()) {
            movedThisPass = true;
            continue;
        }
        if (!game.stock.empty()) {
            game.moves.push_back({Move::Deal});
            game.waste.push_back(game.stock.back());
            game.stock.pop_back();
            continue;
        }
        if (game.waste.size() < 2 || !movedThisPass)
            break;
        game.stock.assign(game.waste.rbegin(), game.waste.rend());
        game.waste.clear();
        movedThisPass = false;
    }
    Outcome outcome;
    outcome.won = game.won();
    outcome.moves = std::move(game.moves);
    outcome.searched = false;
    outcome.attempted = false;
    return outcome;
}

} // namespace ratings
