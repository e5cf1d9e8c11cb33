/*
 * Routes the view's window access to the installed table widget, or to an off-screen bitmap while
 * there is none, so that callers need not know which is in use. The widget pointer, the scroll
 * position and the hooks are shared by the functions here. The two measuring functions ask their
 * hook first and otherwise fall back to the whole screen. Invalidated areas are refilled from
 * TableBuffer, so a change must be drawn there as well to last.
 */
#include "view/table_window.h"

#include "view/shared_bitmaps.h"

#include "platform/canvas_widget.h"
#include "platform/display.h"

namespace {

platform::CanvasWidget* widget = nullptr;
int scrollPosition = 0;

TableWindowHooks& hooks() {
    static TableWindowHooks installed;
    return installed;
}

platform::Bitmap& offscreenWindow() {
    static platform::Bitmap surface;
    platform::ScreenSize screen = platform::screenSize();
    // Resized only when the screen size changes, so drawings stay between calls.
    if (surface.width() != screen.width || surface.height() != screen.height)
        surface.setSize(screen.width, screen.height);
    return surface;
}

} // namespace

void setTableWidget(platform::CanvasWidget* tableWidget) {
    widget = tableWidget;
    if (widget)
        widget->setInvalidateSource(&TableBuffer, 0, scrollPosition);
}

platform::CanvasWidget* tableWidget() {
    return widget;
}

platform::Bitmap& fnWindowCanvas() {
    // Fetch the reference anew after setTableWidget, since that changes which surface stands for
    // the window.
    return widget ? widget->surface() : offscreenWindow();
}

bool isWindowCanvas(const platform::Bitmap& canvas) {
    return &canvas == &fnWindowCanvas();
}

bool isTableBuffer(const platform::Bitmap& canvas) {
    return &canvas == &TableBuffer;
}

void fnShowOnWindow(const platform::Bitmap& canvas, const platform::Rect& rect) {
    if (widget && &canvas == &widget->surface())
        widget->showRect(rect);
}

void fnShowWindowFrame() {
    if (widget)
        widget->showDrawnAreas();
}

void fnUpdateMainWindow() {
    if (widget)
        widget->updateNow();
}

void fnRefreshMain() {
    fnUpdateMainWindow();
}

void fnInvalidateWindowRect(const platform::Rect& rect) {
    // Without a widget nothing would repaint later, so the area is copied at once; with scroll
    // position 40, window row 10 comes from buffer row 50.
    if (widget)
        widget->invalidateRect(rect);
    else
        offscreenWindow().copyFrom(rect.left, rect.top, rect.width(), rect.height(), TableBuffer,
                                   rect.left, rect.top + scrollPosition);
}

int fnTableScrollPosition() {
    return scrollPosition;
}

void fnSetTableScrollPosition(int position) {
    scrollPosition = position;
    if (widget)
        widget->setInvalidateSource(&TableBuffer, 0, scrollPosition);
}

void setTableWindowHooks(TableWindowHooks newHooks) {
    hooks() = std::move(newHooks);
}

const TableWindowHooks& tableWindowHooks() {
    return hooks();
}

TableArea fnMeasureTableArea() {
    if (hooks().tableArea)
        return hooks().tableArea();
    const platform::ScreenSize screen = platform::screenSize();
    return {screen.width, screen.height, screen.height - 1, 5};
}

WindowMetrics measureMainWindow() {
    if (hooks().windowMetrics) {
        WindowMetrics window = hooks().windowMetrics();
        if (window.clientWidth <= 0)
            window.clientWidth = window.width;
        return window;
    }
    const platform::ScreenSize screen = platform::screenSize();
    WindowMetrics window;
    window.width = screen.width;
    window.height = screen.height;
    window.clientWidth = screen.width;
    window.clientHeight = screen.height;
    window.toolbarBottom = 5;
    return window;
}
