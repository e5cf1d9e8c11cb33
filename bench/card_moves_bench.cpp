// The moves of the demonstration table at card size B on a 1280 x 800 screen: one drag step of
// a 13-card run, one frame of a card flight, and one executor move of a single card onto a
// foundation with its drawing.

#include "tools/table_snapshot/demo_table.h"

#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_store.h"
#include "engine/position_history.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/display.h"
#include "platform/sound.h"

#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

bool setUp() {
    static bool ready = [] {
        demo::DemoOptions options;
        options.programFolder = QUILLBEE_PROGRAM_DIR;
        options.workFolder = QDir::tempPath().toStdString() + "/quillbee_move_bench";
        std::string error;
        if (!demo::setUpDemoTable(options, error)) {
            std::fprintf(stderr, "card_moves_bench: %s\n", error.c_str());
            return false;
        }
        platform::setSoundRecorder([](const platform::SoundCall&) {});
        fnSetSetting(Setting::Speed_Move_Card, "0");
        return true;
    }();
    return ready;
}

// The press's drag image of the card with `above` cards over it on the named tableau pile.
void pickUp(const std::string& pile, int index, int above) {
    const int left = fnGetCardLeft(pile, index, above, false);
    const int top = fnGetCardTop(pile, index, above, false);
    const int card =
        groupAt(TableauPiles[static_cast<size_t>(index)],
                static_cast<int>(TableauPiles[static_cast<size_t>(index)].size()) - 3 * above - 2);
    DragHeight = above == 0 ? CardHeight : fnGetPileBottom(pile) - top;
    DragBitmap.setSize(CardWidth, platform::screenSize().height);
    MainGame->DragCard = static_cast<int16>(card);
    fnSetDragRect(left, top, left + CardWidth, top + DragHeight);
    fnBuildDragImage();
    MainGame->DragCard = 0;
    LastDragPos = {0, 0};
}

void dragRunOfThirteen(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("set-up failed");
        return;
    }
    // A run of thirteen face-up cards on the last pile, king to ace, taken from its bottom
    // card; the second deck's codes lie nowhere else on this table.
    std::string& pile = TableauPiles[6];
    pile.clear();
    for (int card = 65; card >= 53; --card) {
        pile += fnIntToDigits(card, 3);
        fnSetCardFace(card, "1");
    }
    pickUp("Fila7", 6, 12);
    fnSetSetting(Setting::Cards_Shadowed, "Y");
    const int x = DragRect.left, y = DragRect.top;
    int step = 0;
    for (auto _ : state) {
        ++step;
        fnMoveDragImage(x + 3 * (step % 4), y + 2 * (step % 3), false, false);
        benchmark::DoNotOptimize(fnWindowCanvas().image().constBits());
    }
    fnBlitTableToWindow();
}
BENCHMARK(dragRunOfThirteen)->Unit(benchmark::kMicrosecond);

// A flight step: the one-card image moved on without its shadow, as the flight moves it.
void flightFrame(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("set-up failed");
        return;
    }
    pickUp("Fila1", 0, 0);
    fnSetSetting(Setting::Cards_Shadowed, "N");
    const int x = DragRect.left, y = DragRect.top;
    int step = 0;
    for (auto _ : state) {
        ++step;
        fnMoveDragImage(x + 19 * (step % 10), y + 7 * (step % 10), false, false);
        benchmark::DoNotOptimize(fnWindowCanvas().image().constBits());
    }
    fnSetSetting(Setting::Cards_Shadowed, "Y");
    fnBlitTableToWindow();
}
BENCHMARK(flightFrame)->Unit(benchmark::kMicrosecond);

// fnPlaceCard of the top card of pile 1 onto foundation 1, drawn; the card goes back between
// the runs, outside the timing.
void placeCardOnFoundation(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("set-up failed");
        return;
    }
    const int card = topCardOf(TableauPiles[0]);
    const std::string pile = TableauPiles[0];
    auto putBack = [&pile] {
        FoundationPiles[0].clear();
        TableauPiles[0] = pile;
        for (StringList& list : UndoPiles)
            list.clear();
        UndoMarkers.clear();
    };
    for (auto _ : state) {
        state.PauseTiming();
        putBack();
        pickUp("Fila1", 0, 0);
        state.ResumeTiming();
        if (!fnPlaceCard(card, "Dest1")) {
            state.SkipWithError("the card did not move");
            break;
        }
    }
    putBack();
}
BENCHMARK(placeCardOnFoundation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::setSoundRecorder(nullptr);
    return 0;
}
