#pragma once
// What the table view needs from the main window: its table area, its scroll bar and the
// commands that follow the rules of a game. The main window installs its hooks when it is
// created; until then (and in tests) the screen stands for the window and the commands are
// left alone.

#include <functional>

// The area the layout spreads the piles over: width W, height H, bottom B and top T.
struct TableArea {
    int width = 0;
    int height = 0;
    int bottom = 0;
    int top = 0;
};

struct TableWindowHooks {
    // Width less the scroll bar's, height, client height - 1, and the bottom of the first
    // visible toolbar strip (5 when none is visible).
    std::function<TableArea()> tableArea;
    // Position of the table's vertical scroll bar.
    std::function<int()> scrollPosition;
    std::function<void(bool)> enableAutoplay;
    // Save, snapshot and hold-and-exit commands.
    std::function<void(bool)> enableSaveCommands;
    std::function<void(bool)> enableUndoRedo;
    // Repaints the invalid parts of the main window at once.
    std::function<void()> update;
};

void setTableWindowHooks(TableWindowHooks hooks);
const TableWindowHooks& tableWindowHooks();

// The table area: the main window's, else the whole screen below a 5-pixel top.
TableArea fnMeasureTableArea();
int fnTableScrollPosition();

// The main window repaints its invalid parts at once.
void fnRefreshMain();
