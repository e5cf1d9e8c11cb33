#pragma once
// The main window's table as the view sees it: the window canvas and its immediate repaints.
// Without a window (tests, tools) the canvas is an off-screen surface of the screen's size.

#include "platform/surface.h"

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

// After drawing on canvas: when it is the window's, the area is shown at once.
void fnShowOnWindow(const platform::Bitmap& canvas, const platform::Rect& rect);
// The main window paints its invalid areas at once.
void fnUpdateMainWindow();
// Marks an area of the window to be refreshed from the table buffer.
void fnInvalidateWindowRect(const platform::Rect& rect);

// The position of the table's vertical scroll bar; the bar never shows, so it stays 0.
int fnTableScrollPosition();
void fnSetTableScrollPosition(int position);
