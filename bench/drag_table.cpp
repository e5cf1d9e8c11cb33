// The program as it starts (the same start-up and main window), with a position laid out for
// the drag benchmark once the first game is dealt: a single card on the first tableau pile, a
// run of 13 cards on the third and one low card on every other pile, so that neither drag
// finds a place to land and both glide back. It then prints one line for bench/drag_x.sh:
//   ready <single x y> <run x y> <window x y w h>
// the points being the screen positions to press, the window the main window's frame.

#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/shared_state.h"
#include "shell/main_window.h"
#include "shell/start_up.h"
#include "view/background_painter.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

void layOutPosition() {
    fnClearAllPiles();
    fnBuildCardTable();
    auto place = [](const std::string& pile, const std::vector<int>& cards) {
        for (int card : cards)
            *pileByName(pile) += fnIntToDigits(card, 3);
    };
    place("Fila1", {22}); // the nine of diamonds
    // King of spades down to the ace of hearts in alternating colours.
    std::vector<int> run;
    for (int rank = 13; rank >= 1; --rank)
        run.push_back(rank % 2 == 1 ? 39 + rank : rank);
    place("Fila3", run);
    // Twos, threes and a four of the minor suits: nothing dragged fits on them.
    const std::pair<const char*, int> tops[] = {
        {"Fila2", 15}, {"Fila4", 16}, {"Fila5", 28}, {"Fila6", 29}, {"Fila7", 17}};
    for (const auto& [pile, card] : tops)
        place(pile, {card});
    fnCopyBackgroundTo(TableBuffer);
    fnDrawTable(TableBuffer, false);
    fnBlitTableToWindow();
}

QPoint cardPoint(const std::string& pile, int above) {
    const int index = pileNumberOf(pile) - 1;
    return {fnGetCardLeft(pile, index, above, false) + CardWidth / 2,
            fnGetCardTop(pile, index, above, false) + 8};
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
        const QPoint single = frmMain->imgSfondo->mapToGlobal(cardPoint("Fila1", 0));
        const QPoint run = frmMain->imgSfondo->mapToGlobal(cardPoint("Fila3", 12));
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
