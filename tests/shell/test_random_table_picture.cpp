// A random player on the program's own games and on every test game with a stock, a waste or
// a second waste, through the real window's mouse and menus: stock presses, drags onto and off
// the stock group and the other piles, clicks, double clicks, undo and redo. After every
// action the stock group's piles in the table buffer show what a fresh drawing of the table
// gives, pixel for pixel, wherever no other pile is drawn.

#include "table_mouse_fixture.h"

#include "tests/view/table_picture.h"

#include "platform/random.h"

#include <QAction>
#include <QTimer>

#include <random>

namespace {

// The games of this edition in the program's table, and those of the test tables that lay out
// a stock group.
std::vector<int> gamesToPlay() {
    return editionGamesOfTheTables([](const gamedata::Game& game) { return game.values[279] > 0; });
}

constexpr int kActions = 120;

class RandomTablePicture : public TableMouseTest, public testing::WithParamInterface<int> {
protected:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(int percent) { return below(100) < percent; }

    QPoint inside(QPoint at) const {
        return {std::clamp(at.x(), 1, window->imgSfondo->width() - 2),
                std::clamp(at.y(), 1, window->imgSfondo->height() - 2)};
    }

    // A point on the top card or the spot of one pile, nullopt when the pile is absent.
    std::optional<QPoint> onPile(const std::string& name, int index) {
        const int x = fnGetCardLeft(name, index, 0, false);
        const int y = fnGetCardTop(name, index, 0, false);
        if (isAbsent(x) || isAbsent(y) || y <= fnMeasureTableArea().top)
            return std::nullopt;
        return inside({x + 3 + below(CardWidth - 6), y + 3 + below(CardHeight - 6)});
    }

    // Mostly a pile of the stock group, else any pile or a point anywhere on the table.
    QPoint somePoint() {
        std::vector<std::pair<std::string, int>> piles = {
            {"Mazzo", 0}, {"Mazzo_Vis", 1}, {"Mazzo_Waste", 2}};
        if (chance(50))
            for (const auto& pile : tableauFoundationAndReservePiles())
                piles.push_back(pile);
        if (chance(90)) {
            const auto& [name, index] =
                piles[static_cast<size_t>(below(static_cast<int>(piles.size())))];
            if (const std::optional<QPoint> at = onPile(name, index))
                return *at;
        }
        const TableArea area = fnMeasureTableArea();
        return inside({below(window->imgSfondo->width()),
                       area.top + 1 + below(std::max(1, window->imgSfondo->height() - area.top))});
    }

    void someSettings() {
        fnSetSetting(Setting::Cards_Animate, chance(70) ? "Y" : "N");
        fnSetSetting(Setting::Cards_Shadowed, chance(70) ? "Y" : "N");
        fnSetSetting(Setting::Redeal_Animation, chance(70) ? "Y" : "N");
        if (chance(30))
            window->mnuAutoPlay->trigger();
    }

    // One action of the player, ending with every button released; its name for a failure.
    std::string act() {
        const int kind = below(100);
        if (kind < 30) {
            click(somePoint());
            return "click";
        }
        if (kind < 40) {
            doubleClick(somePoint());
            return "double click";
        }
        if (kind < 50) {
            click(somePoint(), Qt::RightButton);
            return "right click";
        }
        if (kind < 54) {
            // This edition answers both with a notice, which the player closes.
            QTimer::singleShot(0, [] {
                if (auto* notice = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    notice->reject();
            });
            (chance(50) ? window->mnuUndo : window->mnuRedo)->trigger();
            return "undo or redo";
        }
        const QPoint from = somePoint();
        press(from);
        QPoint to = from;
        for (int moves = 1 + below(6); moves > 0; --moves) {
            to = chance(60) ? somePoint() : inside(to + QPoint(below(41) - 20, below(41) - 20));
            moveTo(to);
        }
        release(to);
        return "drag";
    }

    std::mt19937 random;
};

// The series of deals each game is played in. The deal numbers come from seeds of the game's,
// so every run plays the same deals; among these are deals that showed a fault once.
constexpr unsigned kDealSeries[] = {0, 19, 36, 49, 50};

TEST_P(RandomTablePicture, TheTableBufferShowsAFreshDrawingAfterEveryAction) {
    const int game = GetParam();
    const unsigned seed = static_cast<unsigned>(game) * 7919u;
    start(game);
    int changes = 0;
    for (const unsigned series : kDealSeries) {
        random.seed(seed);
        platform::randomSeed(seed + series);
        window->mnuNew->trigger();
        ASSERT_TRUE(picture::tableBufferAsDrawnAfresh(picture::Area::StockGroup))
            << "game " << game << ", series " << series << " as dealt";
        QImage checked = TableBuffer.image();
        for (int action = 0; action < kActions; ++action) {
            if (action % 80 == 79 || fnGetGameFlag(kFlagGameInProgress) == 0) {
                someSettings();
                window->mnuNew->trigger();
            }
            const std::string before = dumpPiles();
            const std::string what = act();
            changes += dumpPiles() != before;
            ASSERT_EQ(MainGame->DragCard, 0) << "series " << series << ", action " << action;
            // An unchanged table buffer over unchanged piles was compared already; a pending
            // pair selection shows inverted cards, which is the selection's own drawing.
            if ((dumpPiles() == before && TableBuffer.image() == checked) ||
                (selectionInFoundationLine() && !FoundationPiles[0].empty()))
                continue;
            checked = TableBuffer.image();
            ASSERT_TRUE(picture::tableBufferAsDrawnAfresh(picture::Area::StockGroup))
                << "game " << game << ", series " << series << ", action " << action << " (" << what
                << ")\nbefore:\n"
                << before << "after:\n"
                << dumpPiles();
        }
    }
    std::printf("game %d: %d actions changed the piles\n", game, changes);
}

INSTANTIATE_TEST_SUITE_P(Games, RandomTablePicture, testing::ValuesIn(gamesToPlay()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Game" + std::to_string(info.param);
                         });

} // namespace
