#pragma once
// The main window's table as the view sees it: the window canvas and its immediate repaints,
// the table area, the scroll bar and the commands that follow the rules of a game. The main
// window installs its widget and hooks when it is created; until then (and in tests) an
// off-screen surface of the screen's size stands for the window and the commands are left alone.

#include "platform/surface.h"

#include <functional>

namespace platform {
class CanvasWidget;
}

// The widget that shows the table; nullptr while there is none.
void setTableWidget(platform::CanvasWidget* widget);
platform::CanvasWidget* tableWidget();

// The window's canvas: drawing there shows once fnShowOnWindow is called for the area.
platform::Bitmap& fnWindowCanvas();
bool isWindowCanvas(const platform::Bitmap& canvas);
bool isTableBuffer(const platform::Bitmap& canvas);

// After drawing on canvas: when it is the window's, the area is shown at once, in one paint
// with the other areas drawn in the same handler call or animation frame: before the next
// event, wait or message processing (platform::CanvasWidget).
void fnShowOnWindow(const platform::Bitmap& canvas, const platform::Rect& rect);
// Ends an animation frame that no wait follows: what was drawn on the window shows now.
void fnShowWindowFrame();
// The main window paints its invalid areas at once.
void fnUpdateMainWindow();
void fnRefreshMain();
// Marks an area of the window to be refreshed from the table buffer.
void fnInvalidateWindowRect(const platform::Rect& rect);

// The position of the table's vertical scroll bar; the bar never shows, so it stays 0.
int fnTableScrollPosition();
void fnSetTableScrollPosition(int position);

// The area the layout spreads the piles over: width W, height H, bottom B and top T.
struct TableArea {
    int width = 0;
    int height = 0;
    int bottom = 0;
    int top = 0;
};

// The main window's frame and the pointer, in screen coordinates, for the over-the-table test
// and the winning animations.
struct WindowMetrics {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int clientHeight = 0;
    int toolbarBottom = 0; // bottom of the visible toolbar strip, in client coordinates
    int pointerX = 0;
    int pointerY = 0;
    int clientWidth = 0;
};

struct TableWindowHooks {
    // Width less the scroll bar's, height, client height - 1, and the bottom of the first
    // visible toolbar strip (5 when none is visible).
    std::function<TableArea()> tableArea;
    std::function<void(bool)> enableAutoplay;
    // Save, snapshot and hold-and-exit commands.
    std::function<void(bool)> enableSaveCommands;
    std::function<void(bool)> enableUndoRedo;
    // Places the status bar along the bottom when it is visible.
    std::function<void()> placeStatusBar;
    // Whether the Pause command carries its check mark.
    std::function<bool()> pauseChecked;
    std::function<WindowMetrics()> windowMetrics;
};

void setTableWindowHooks(TableWindowHooks hooks);
const TableWindowHooks& tableWindowHooks();

// The table area: the main window's, else the whole screen below a 5-pixel top.
TableArea fnMeasureTableArea();

// The main window's measures: the hook's, else a window covering the whole screen with a
// toolbar bottom of 5. A client width the hook leaves at 0 is taken as the outer width.
WindowMetrics measureMainWindow();
