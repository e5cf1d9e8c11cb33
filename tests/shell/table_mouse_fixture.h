#pragma once
// The real main window playing a test game with the mouse: press, move and release reach the
// table widget through the window, as the player's do. The game data file holds the test games
// of tests/engine/data and the program's own games; the clock moves only while the program
// waits, and every beep is counted.

#include "main_window_fixture.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "tests/engine/game_data_helpers.h"
#include "view/background_painter.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"

#include "platform/dialogs.h"
#include "platform/screen_cursor.h"
#include "platform/ticks.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Card codes by suit and rank (ace 1 to king 13).
inline int hearts(int rank) {
    return rank;
}
inline int diamonds(int rank) {
    return 13 + rank;
}
inline int clubs(int rank) {
    return 26 + rank;
}
inline int spades(int rank) {
    return 39 + rank;
}

// The games of this edition in the program's table and in every test table; from the test
// tables only those that keep passes the game's rule values.
inline std::vector<int>
editionGamesOfTheTables(const std::function<bool(const gamedata::Game&)>& keep = nullptr) {
    std::vector<int> numbers;
    const std::string programTable = QUILLBEE_SOURCE_DIR "resources/games_table.txt";
    std::vector<std::string> files = {programTable};
    const QDir data(QStringLiteral(QUILLBEE_SOURCE_DIR "tests/engine/data"));
    for (const QString& file : data.entryList({"*.txt"}, QDir::Files, QDir::Name))
        files.push_back(data.filePath(file).toStdString());
    for (const std::string& file : files) {
        gamedata::Table table;
        std::string error;
        if (!gamedata::parseTable(testdata::readWholeFile(file), table, error))
            continue;
        for (const gamedata::Game& game : table.games)
            if (game.edition == '4' && (file == programTable || !keep || keep(game)))
                numbers.push_back(std::stoi(game.number));
    }
    return numbers;
}

// The tableau piles, foundations and reserves of the game, each by name and index.
inline std::vector<std::pair<std::string, int>> tableauFoundationAndReservePiles() {
    std::vector<std::pair<std::string, int>> piles;
    for (int i = 0; i < tableauCount(); ++i)
        piles.push_back({"Fila" + std::to_string(i + 1), i});
    for (int i = 0; i < foundationCount(); ++i)
        piles.push_back({"Dest" + std::to_string(i + 1), i});
    for (int i = 0; i < reserveCount(); ++i)
        piles.push_back({"Appogg" + std::to_string(i + 1), i});
    return piles;
}

class TableMouseTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeTestGames();
        writeSetting("Preference", "Deal_Animation", "N");
        writeSetting("Preference", "Winning_Animations_Time", "1");
        platform::setTickSource([this] { return now; });
        platform::setSleepHook([this](int ms) { now += static_cast<std::uint32_t>(ms); });
        platform::setBeepHandler([this](unsigned) { ++beeps; });
    }
    void TearDown() override {
        platform::setBeepHandler(nullptr);
        platform::setSleepHook(nullptr);
        platform::setTickSource(nullptr);
        MainWindowFixture::TearDown();
    }

    // Every test game and the program's own games in one game data file of the test's folder.
    void writeTestGames() {
        gamedata::Table table =
            testdata::parseTableFile(QUILLBEE_SOURCE_DIR "resources/games_table.txt");
        const QDir data(QStringLiteral(QUILLBEE_SOURCE_DIR "tests/engine/data"));
        for (const QString& file : data.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
            const gamedata::Table more =
                testdata::parseTableFile(data.filePath(file).toStdString());
            table.games.insert(table.games.end(), more.games.begin(), more.games.end());
        }
        std::string contents, error;
        ASSERT_TRUE(gamedata::buildGameDataFile(table, contents, error)) << error;
        // The folder's GAMES.DAT is a link to the program's own file: replace the link itself.
        QFile::remove(QString::fromStdString(folder + "GAMES.DAT"));
        std::ofstream(folder + "GAMES.DAT", std::ios::binary) << contents;
        for (const gamedata::Game& game : table.games)
            if (game.edition == '4')
                games.push_back(std::stoi(game.number));
    }

    // The window shown, with game dealt as the first activation deals the stored game.
    TfrmMain& start(int game) {
        writeSetting("Preference", "Game", std::to_string(game));
        TfrmMain& w = createWindow();
        w.resize(1000, 760);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.windowHandle()));
        w.m_AppActivate();
        EXPECT_EQ(strToIntDef(fnGetSetting(Setting::Game), 0), game);
        EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
        return w;
    }

    void setAutoplay(bool on) {
        if (window->mnuAutoPlay->isChecked() != on)
            window->mnuAutoPlay->trigger();
        ASSERT_EQ(window->mnuAutoPlay->isChecked(), on);
    }

    // Empties every pile, fills the named ones (cards bottom first, all face up) and draws the
    // table afresh, on the window too.
    static void layOut(const std::vector<std::pair<std::string, std::vector<int>>>& piles) {
        fnClearAllPiles();
        fnBuildCardTable();
        for (const auto& [name, cards] : piles)
            for (int card : cards) {
                *pileByName(name) += fnIntToDigits(card, 3);
                fnSetCardFace(card, "1");
            }
        redraw();
    }
    static void redraw() {
        fnCopyBackgroundTo(TableBuffer);
        fnDrawTable(TableBuffer, false);
        fnBlitTableToWindow();
    }

    // The table buffer as a fresh drawing of the current piles shows it.
    static QImage freshDrawing() {
        const QImage current = TableBuffer.image().copy();
        fnCopyBackgroundTo(TableBuffer);
        fnDrawTable(TableBuffer, false);
        const QImage fresh = TableBuffer.image().copy();
        TableBuffer.assign(current);
        return fresh;
    }

    // The row of the tableau's first cards, where presses mark and take cards, as a fresh
    // drawing shows it (the stock group's edges above and below it left out).
    static bool tableauRowAsDrawnAfresh() {
        const QRect row(0, fnGetTableauY(0), TableBuffer.width(), CardHeight - 10);
        return TableBuffer.image().copy(row) == freshDrawing().copy(row);
    }

    // A point well inside a card of a pile: `above` cards below its top card.
    static QPoint cardPoint(const std::string& pile, int above = 0, int down = 8) {
        const int index = pileNumberOf(pile) - 1;
        return {fnGetCardLeft(pile, index, above, false) + CardWidth / 2,
                fnGetCardTop(pile, index, above, false) + down};
    }
    static QPoint stockPoint() {
        return {MainGame->GetSpecialPileX(0) + CardWidth / 2,
                MainGame->GetSpecialPileY(0) + CardHeight / 2};
    }

    // The table's point in the window's coordinates.
    QPoint inWindow(QPoint tablePoint) const {
        return window->imgSfondo->mapTo(window.get(), tablePoint);
    }
    QWindow* handle() const { return window->windowHandle(); }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(handle(), button, keys, inWindow(at));
    }
    void moveTo(QPoint at) { QTest::mouseMove(handle(), inWindow(at)); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(handle(), button, {}, inWindow(at));
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(handle(), button, keys, inWindow(at));
    }
    void doubleClick(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseDClick(handle(), button, {}, inWindow(at));
    }
    // Press, moves in steps along the straight line, release.
    void drag(QPoint from, QPoint to, int steps = 10) {
        press(from);
        for (int k = 1; k <= steps; ++k)
            moveTo(from + (to - from) * k / steps);
        release(to);
    }

    // Every card on the table, sorted; the selection of the pair games lies in a pile too.
    static std::vector<int> cardsOnTable() {
        std::vector<int> cards;
        auto add = [&cards](const StringList& list, size_t from) {
            for (size_t i = from; i < list.size(); ++i)
                for (int pos = 1; pos + 2 <= static_cast<int>(list[i].size()); pos += 3)
                    if (const int card = groupAt(list[i], pos); card > 0)
                        cards.push_back(card);
        };
        add(SpecialPiles, 0);
        add(FoundationPiles, selectionInFoundationLine() ? 1 : 0);
        add(TableauPiles, 0);
        add(ReservePiles, 0);
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    // Each card once, and the same cards as in deck.
    static bool holdsEachCardOnce(const std::vector<int>& deck) {
        const std::vector<int> cards = cardsOnTable();
        return cards == deck && std::adjacent_find(cards.begin(), cards.end()) == cards.end();
    }

    std::vector<int> games;
    std::uint32_t now = 0;
    int beeps = 0;
};
// Where two pictures differ, for a failing test's message.
inline std::string differenceOf(const QImage& a, const QImage& b) {
    int x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1, n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return std::to_string(n) + " pixels differ in (" + std::to_string(x0) + ", " +
           std::to_string(y0) + ") - (" + std::to_string(x1) + ", " + std::to_string(y1) + ")";
}
