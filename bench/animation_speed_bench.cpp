// How long the animations take on the real clock, in the real main window on Klondike at card
// size B and the default speed of 10 ms per step: a card's flight across the table, the
// animated deal, and each winning animation. Festoons, Lines and Circles run for no time, so
// they end with their first card, line or circle; the other three run for a second and count
// the cards they draw. Every run draws the same random numbers. Run it under Xvfb with
// QT_QPA_PLATFORM=xcb to have every paint reach an X server.

#include "bench_main_window.h"

#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "view/background_painter.h"
#include "view/card_flight.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"
#include "view/win_animations.h"

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/random.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr int kSeed = 2024;

bool makeProgramFolder(const QTemporaryDir& dir) {
    const std::string folder = dir.path().toStdString() + "/";
    for (const char* entry : {"VEL.RGF", "SOUNDS", "veltrano.hlp", "Images", "GAMES.DAT"})
        QFile::link(QStringLiteral(QUILLBEE_PROGRAM_DIR) + entry,
                    QString::fromStdString(folder + entry));
    QDir().mkpath(QString::fromStdString(folder + "DATA"));
    platform::IniFile settings(folder + "DATA/CFG.DAT");
    for (const auto& [key, value] : {std::pair{"Game", "0011"},
                                     {"Deal_Animation", "N"},
                                     {"Card_Size", "B"},
                                     {"AutoPlay", "N"},
                                     {"Speed_Move_Card", "10"}})
        settings.writeString("Preference", key, value);
    platform::setProgramDir(folder);
    return true;
}

bool ready() {
    static const bool started = [] {
        bench::makeApplication("animation_speed_bench");
        static QTemporaryDir dir;
        // The window lives until the program ends: destroyed after the application's end it
        // would take the program down with it.
        static auto* main = new bench::MainWindow;
        if (!dir.isValid() || !makeProgramFolder(dir) || !bench::startMainWindow(*main)) {
            std::fprintf(stderr, "animation_speed_bench: the main window did not start\n");
            return false;
        }
        return true;
    }();
    return started;
}

// The dealt table, drawn afresh.
void redrawTable() {
    fnCopyBackgroundTo(TableBuffer);
    fnDrawTable(TableBuffer, false);
    fnBlitTableToWindow();
}

void cardFlight(benchmark::State& state) {
    if (!ready()) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        fnAnimateCardMove(12, 120, 400, 720, 400, true, false, false, true);
        state.PauseTiming();
        redrawTable();
        state.ResumeTiming();
    }
}
BENCHMARK(cardFlight)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void dealAnimation(benchmark::State& state) {
    if (!ready()) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fnCopyBackgroundTo(TableBuffer);
        fnBlitTableToWindow();
        state.ResumeTiming();
        fnDrawTable(fnWindowCanvas(), true);
    }
}
BENCHMARK(dealAnimation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void winningAnimation(benchmark::State& state, const char* name, int seconds) {
    if (!ready()) {
        state.SkipWithError("set-up failed");
        return;
    }
    // The cards drawn: each takes one random card code of the 51.
    std::int64_t cards = 0;
    std::mt19937 generator;
    platform::setRandomSource([&](int range) {
        cards += range == 51 ? 1 : 0;
        return range <= 1 ? 0 : std::uniform_int_distribution<int>(0, range - 1)(generator);
    });
    for (auto _ : state) {
        state.PauseTiming();
        redrawTable();
        generator.seed(kSeed);
        state.ResumeTiming();
        fnPlayWinningAnimation(name, seconds);
    }
    platform::setRandomSource(nullptr);
    state.counters["cards"] =
        benchmark::Counter(static_cast<double>(cards), benchmark::Counter::kAvgIterations);
}
// Each winning animation with the seconds it runs and how often.
struct WinningRun {
    const char* name;
    int seconds;
    int iterations;
};
constexpr WinningRun kWinningRuns[] = {
    {"Festoons", 0, 3},   {"Lines", 0, 3},         {"Circles", 0, 3},
    {"Open order", 1, 2}, {"Left to right", 1, 2}, {"Up to down", 1, 2},
};
const bool winningRunsRegistered = [] {
    for (const WinningRun& run : kWinningRuns)
        benchmark::RegisterBenchmark(
            (std::string("winningAnimation/") + run.name).c_str(),
            [run](benchmark::State& state) { winningAnimation(state, run.name, run.seconds); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(run.iterations);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
