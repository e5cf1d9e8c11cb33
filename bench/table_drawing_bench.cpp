// Drawing the whole table of a dealt 52-card game at card size B into a 1280 x 800 screen's
// table buffer, and one background repaint.

#include "tools/table_snapshot/demo_table.h"

#include "view/background_painter.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"

#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The lambda runs once, on the first call, and its result is kept: both benchmarks share one
// table, and after a failure each gets false without a second attempt.
bool setUp() {
    static bool ready = [] {
        demo::DemoOptions options;
        options.programFolder = QUILLBEE_PROGRAM_DIR;
        options.workFolder = QDir::tempPath().toStdString() + "/quillbee_bench";
        std::string error;
        if (!demo::setUpDemoTable(options, error)) {
            std::fprintf(stderr, "table_bench: %s\n", error.c_str());
            return false;
        }
        return true;
    }();
    return ready;
}

void drawTable(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        fnDrawTable(TableBuffer, false);
        // Handing the pixels to DoNotOptimize makes the compiler treat the drawing as used;
        // constBits reads them without the deep copy that bits can make of a shared image.
        benchmark::DoNotOptimize(TableBuffer.image().constBits());
    }
}
BENCHMARK(drawTable)->Unit(benchmark::kMicrosecond);

void paintBackground(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        fnPaintBackgroundFromSettings(TableBuffer);
        benchmark::DoNotOptimize(BackgroundCache.image().constBits());
    }
}
BENCHMARK(paintBackground)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so the variable must be
    // set before app; with offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
