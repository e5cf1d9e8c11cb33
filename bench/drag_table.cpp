// The program as it starts (the same start-up and main window), with a position laid out for
// the drag benchmark once the first game is dealt: a single card on the first tableau pile, a
// run of 13 cards on the third and one low card on every other pile, so that neither drag
// finds a place to land and both glide back. It then prints one line for bench/drag_x.sh:
//   ready <single x y> <run x y> <window x y w h>
// the points being the screen positions to press, the window the main window's frame.

#include "table_position.h"

#include "engine/shared_state.h"
#include "shell/main_window.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

void layOutPosition() {
    bench::layOut({{"Fila1", {22}}, // the nine of diamonds
                   {"Fila3", bench::runOfThirteen()},
                   // Twos, threes and a four of the minor suits: nothing dragged fits on them.
                   {"Fila2", {15}},
                   {"Fila4", {16}},
                   {"Fila5", {28}},
                   {"Fila6", {29}},
                   {"Fila7", {17}}});
}

// Waits for the first game, lays out the position and reports it.
void watchForTheFirstGame() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (!frmMain || fnGetGameFlag(kFlagGameInProgress) == 0 ||
            fnGetGameFlag(kFlagFirstActivation) != 0 || QApplication::activeModalWidget())
            return;
        timer->stop();
        layOutPosition();
        const QPoint single = frmMain->imgSfondo->mapToGlobal(bench::cardPoint("Fila1", 0));
        const QPoint run = frmMain->imgSfondo->mapToGlobal(bench::cardPoint("Fila3", 12));
        const QRect frame = frmMain->frameGeometry();
        std::printf("ready %d %d %d %d %d %d %d %d\n", single.x(), single.y(), run.x(), run.y(),
                    frame.x(), frame.y(), frame.width(), frame.height());
        std::fflush(stdout);
    });
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstGame)

int main(int argc, char** argv) {
    return fnProgramMain(argc, argv);
}
