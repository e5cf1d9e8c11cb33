// One drag across the table in the real main window, offscreen, at card size B: the press on
// a card, 100 mouse moves and the release that drops it on another pile, through the window's
// own mouse handlers. Once for a single card and once for a run of 13 cards.

#include "bench_main_window.h"
#include "table_position.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "tools/gamedata/game_table.h"
#include "view/background_painter.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/ticks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

constexpr int kGame = 401; // seven fanned piles, any run moves, kings start an empty pile
constexpr int kSteps = 100;

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program folder of its own with the program's pictures, sounds and resource library and a
// game data file that holds the test game.
bool makeProgramFolder(const QTemporaryDir& dir, std::string& error) {
    const std::string folder = dir.path().toStdString() + "/";
    for (const char* entry : {"VEL.RGF", "SOUNDS", "veltrano.hlp", "Images"})
        QFile::link(QStringLiteral(QUILLBEE_PROGRAM_DIR) + entry,
                    QString::fromStdString(folder + entry));
    gamedata::Table table;
    if (!gamedata::parseTable(readWholeFile(QUILLBEE_SOURCE_DIR "tests/engine/data/play_games.txt"),
                              table, error))
        return false;
    std::string contents;
    if (!gamedata::buildGameDataFile(table, contents, error))
        return false;
    std::ofstream(folder + "GAMES.DAT", std::ios::binary) << contents;
    QDir().mkpath(QString::fromStdString(folder + "DATA"));
    platform::IniFile settings(folder + "DATA/CFG.DAT");
    settings.writeString("Preference", "Game", std::to_string(kGame));
    settings.writeString("Preference", "Deal_Animation", "N");
    settings.writeString("Preference", "Card_Size", "B");
    platform::setProgramDir(folder);
    return true;
}

struct Table {
    QTemporaryDir dir;
    bench::MainWindow main;
    std::uint32_t now = 0;
};

Table* table() {
    static Table* ready = []() -> Table* {
        bench::makeApplication("table_mouse_bench");
        auto* t = new Table;
        std::string error;
        if (!t->dir.isValid() || !makeProgramFolder(t->dir, error)) {
            std::fprintf(stderr, "table_mouse_bench: %s\n", error.c_str());
            return nullptr;
        }
        // The flights' waits pass at once: only the work is measured.
        platform::setTickSource([t] { return t->now; });
        platform::setSleepHook([t](int ms) { t->now += static_cast<std::uint32_t>(ms); });
        if (!bench::startMainWindow(t->main) || CardWidth != 71)
            return nullptr;
        return t;
    }();
    return ready;
}

// With movesOnly the press and the release lie outside the measured time.
void dragAcross(benchmark::State& state, const std::vector<int>& cards,
                const std::vector<int>& target) {
    const bool movesOnly = state.range(0) != 0;
    Table* t = table();
    if (!t) {
        state.SkipWithError("the main window did not start");
        return;
    }
    TfrmMain& w = *t->main.window;
    QWindow* handle = w.windowHandle();
    auto inWindow = [&w](QPoint p) { return w.imgSfondo->mapTo(&w, p); };
    int moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::layOut({{"Fila3", cards}, {"Fila7", target}});
        const QPoint from = bench::cardPoint("Fila3", static_cast<int>(cards.size()) - 1);
        const QPoint to = bench::cardPoint("Fila7", 0) + QPoint(0, 20);
        if (movesOnly)
            QTest::mousePress(handle, Qt::LeftButton, {}, inWindow(from));
        state.ResumeTiming();
        if (!movesOnly)
            QTest::mousePress(handle, Qt::LeftButton, {}, inWindow(from));
        for (int k = 1; k <= kSteps; ++k)
            QTest::mouseMove(handle, inWindow(from + (to - from) * k / kSteps));
        if (!movesOnly)
            QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(to));
        state.PauseTiming();
        if (movesOnly)
            QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(to));
        moved += TableauPiles[2].empty() ? 1 : 0;
        state.ResumeTiming();
    }
    if (moved != static_cast<int>(state.iterations()))
        state.SkipWithError("a drag did not move its cards");
}

void dragSingleCard(benchmark::State& state) {
    dragAcross(state, {12}, {52}); // the queen of hearts onto the king of spades
}
// Argument 0: press, 100 moves and release; 1: the 100 moves alone.
BENCHMARK(dragSingleCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void dragRunOfThirteen(benchmark::State& state) {
    // Onto an empty pile.
    dragAcross(state, bench::runOfThirteen(), {});
}
BENCHMARK(dragRunOfThirteen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
