#include "engine/game_life.h"

#include "engine/main_window_hooks.h"
#include "view/table_window.h"

void fnRefreshClock() {
    mainClockTick();
}

void fnRepaintMainForm() {
    fnInvalidateWindowRect(fnWindowCanvas().rect());
    fnUpdateMainWindow();
}

void fnRepaintRect(const platform::Rect& rect) {
    fnInvalidateWindowRect(rect);
    fnUpdateMainWindow();
}
