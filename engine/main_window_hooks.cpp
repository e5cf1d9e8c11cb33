/*
 * Keeps one set of callbacks through which the engine reaches the main window. Each wrapper looks
 * its hook up at the moment of the call, so a newly installed set takes effect at once, and an
 * empty hook makes a change do nothing and a question answer false.
 */
#include "engine/main_window_hooks.h"

#include <utility>

namespace {

MainWindowHooks& hooks() {
    // Built on first use, so a call made during start-up finds a valid, empty set.
    static MainWindowHooks installed;
    return installed;
}

template <typename Hook, typename... Args> void callIfSet(const Hook& hook, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

void setMainWindowHooks(MainWindowHooks newHooks) {
    // Replaces the whole set: a hook left empty in newHooks is gone, not kept from before.
    hooks() = std::move(newHooks);
}

const MainWindowHooks& mainWindowHooks() {
    return hooks();
}

bool mainAutoplayChecked() {
    return hooks().autoplayChecked && hooks().autoplayChecked();
}
bool mainAutoplayEnabled() {
    return hooks().autoplayEnabled && hooks().autoplayEnabled();
}
void mainSetScoreLabel(const std::string& text) {
    callIfSet(hooks().setScoreLabel, text);
}
void mainClockTick() {
    callIfSet(hooks().clockTick);
}
void mainSetClockLabel(const std::string& text) {
    callIfSet(hooks().setClockLabel, text);
}
void mainEnableCommand(MainCommand command, bool enabled) {
    callIfSet(hooks().enableCommand, command, enabled);
}
void mainShowScorePanel(bool show) {
    callIfSet(hooks().showScorePanel, show);
}
void mainHidePilesSizeHint() {
    callIfSet(hooks().hidePilesSizeHint);
}
void mainUpdateWindowTitle() {
    callIfSet(hooks().updateWindowTitle);
}
void mainOpenGameSelection() {
    callIfSet(hooks().openGameSelection);
}
void mainCloseWindow() {
    callIfSet(hooks().closeWindow);
}
bool mainIsClosing() {
    return hooks().closing && hooks().closing();
}
