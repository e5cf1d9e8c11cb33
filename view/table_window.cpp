#include "view/table_window.h"

#include "platform/display.h"

namespace {

TableWindowHooks& hooks() {
    static TableWindowHooks installed;
    return installed;
}

} // namespace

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

int fnTableScrollPosition() {
    return hooks().scrollPosition ? hooks().scrollPosition() : 0;
}

void fnRefreshMain() {
    if (hooks().update)
        hooks().update();
}
