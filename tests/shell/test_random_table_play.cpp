// A random player on every test game and on the program's own games: thousands of presses,
// moves and releases of every button at random points of the table, clicks and double clicks,
// with autoplay and the drawing settings switched now and then. After every release each card
// of the deal lies in exactly one pile and no drag is left running.

#include "table_mouse_fixture.h"

#include "view/card_flight.h"
#include "view/table_window.h"

#include <QAction>

#include <random>

namespace {

std::vector<int> gamesToPlay() {
    return editionGamesOfTheTables();
}

constexpr int kActions = 3000;

class RandomTablePlay : public TableMouseTest, public testing::WithParamInterface<int> {
protected:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(int percent) { return below(100) < percent; }

    // A point on the top card (or the spot) of some pile, on any card, or anywhere on the
    // table below the toolbar.
    QPoint somePoint() {
        const TableArea area = fnMeasureTableArea();
        const int where = below(100);
        if (where < 50) {
            std::vector<std::pair<std::string, int>> piles = {{"Mazzo", 0}, {"Mazzo_Vis", 1}};
            for (const auto& pile : tableauFoundationAndReservePiles())
                piles.push_back(pile);
            const auto& [name, index] =
                piles[static_cast<size_t>(below(static_cast<int>(piles.size())))];
            const int x = fnGetCardLeft(name, index, 0, false);
            const int y = fnGetCardTop(name, index, 0, false);
            if (!isAbsent(x) && !isAbsent(y) && y > area.top)
                return inside({x + below(CardWidth), y + below(CardHeight)});
        } else if (where < 75) {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (fnGetCardRect(1 + below(kCardCount), left, top, right, bottom) && top > area.top)
                return inside({left + below(std::max(1, right - left)),
                               top + below(std::max(1, bottom - top))});
        }
        return inside({below(window->imgSfondo->width()),
                       area.top + 1 + below(std::max(1, window->imgSfondo->height() - area.top))});
    }

    QPoint inside(QPoint at) const {
        return {std::clamp(at.x(), 1, window->imgSfondo->width() - 2),
                std::clamp(at.y(), 1, window->imgSfondo->height() - 2)};
    }

    void someSettings() {
        fnSetSetting(Setting::Cards_Animate, chance(70) ? "Y" : "N");
        fnSetSetting(Setting::Cards_Shadowed, chance(70) ? "Y" : "N");
        fnSetSetting(Setting::Piles_TT, chance(30) ? "Y" : "N");
        if (chance(30))
            window->mnuAutoPlay->trigger();
    }

    // One action of the player, ending with every button released.
    void act() {
        const QPoint at = somePoint();
        const int kind = below(100);
        if (kind < 8) {
            doubleClick(at, chance(80) ? Qt::LeftButton : Qt::RightButton);
            return;
        }
        Qt::MouseButton button = Qt::LeftButton;
        Qt::KeyboardModifiers keys;
        if (kind < 20)
            button = Qt::RightButton;
        else if (kind < 25) {
            button = Qt::RightButton;
            keys = Qt::ControlModifier;
        } else if (kind < 29)
            button = Qt::MiddleButton;
        else if (kind < 31)
            button = chance(50) ? Qt::BackButton : Qt::ForwardButton;
        press(at, button, keys);
        QPoint to = at;
        for (int moves = below(button == Qt::LeftButton ? 10 : 3); moves > 0; --moves) {
            to = chance(50) ? somePoint() : inside(to + QPoint(below(41) - 20, below(41) - 20));
            moveTo(to);
        }
        // Now and then another button joins in while the first is held.
        if (chance(5)) {
            const Qt::MouseButton other = chance(50) ? Qt::RightButton : Qt::MiddleButton;
            if (other != button)
                click(to, other);
        }
        release(to, button);
    }

    std::mt19937 random;
};

TEST_P(RandomTablePlay, EveryCardStaysOnTheTableOnce) {
    const int game = GetParam();
    random.seed(static_cast<unsigned>(game));
    start(game);
    std::vector<int> deck = cardsOnTable();
    std::string deal = fnGetSetting(Setting::DealNumber);
    int deals = 1, changes = 0;
    for (int action = 0; action < kActions; ++action) {
        if (action % 400 == 0)
            someSettings();
        if (action % 700 == 699 || fnGetGameFlag(kFlagGameInProgress) == 0)
            window->mnuNew->trigger();
        const std::string before = dumpPiles();
        act();
        changes += dumpPiles() != before;
        if (fnGetSetting(Setting::DealNumber) != deal) {
            // Won, and the game selection dealt again.
            deal = fnGetSetting(Setting::DealNumber);
            deck = cardsOnTable();
            ++deals;
            continue;
        }
        ASSERT_TRUE(holdsEachCardOnce(deck)) << "game " << game << ", action " << action << "\n"
                                             << dumpPiles();
        ASSERT_EQ(MainGame->DragCard, 0) << "action " << action;
        ASSERT_EQ(PeekPos.x, 0) << "action " << action;
    }
    std::printf("game %d: %d deals, %d actions changed the piles, %d beeps\n", game, deals, changes,
                beeps);
}

INSTANTIATE_TEST_SUITE_P(Games, RandomTablePlay, testing::ValuesIn(gamesToPlay()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Game" + std::to_string(info.param);
                         });

} // namespace
