#pragma once
// What the engine reads or changes of the main window: the Autoplay item, the clock and score
// labels, the command enables, the title, the game selection and closing. The shell installs the
// hooks when it creates the main window; until then (and in tests) every hook is empty, so the
// engine runs headless: reads answer false, changes are left alone.
//
// The shell may add members here as the engine comes to need them; callers always go through
// the small wrappers below, never through an empty std::function.

#include <functional>
#include <string>

// Commands of the main window whose enables follow the game's state.
enum class MainCommand {
    Pause,
    QuitGame,
    SnapshotPosition,
    ShowScore,
    New,
    Rules,
};

struct MainWindowHooks {
    // The Autoplay menu item: its check mark and whether it is enabled.
    std::function<bool()> autoplayChecked;
    std::function<bool()> autoplayEnabled;
    // Sets the score label's caption and repaints it at once.
    std::function<void(const std::string&)> setScoreLabel;
    // Runs the one-second clock timer handler once and repaints the clock label at once.
    std::function<void()> clockTick;
    // Sets the clock label's caption and repaints it at once.
    std::function<void(const std::string&)> setClockLabel;
    std::function<void(MainCommand, bool)> enableCommand;
    // Shows or hides the score panel.
    std::function<void(bool)> showScorePanel;
    // Hides the pile-size hint panel when it is visible.
    std::function<void()> hidePilesSizeHint;
    // Rebuilds the window title from the game and the deal number.
    std::function<void()> updateWindowTitle;
    // Opens the game selection as the Open a game command does.
    std::function<void()> openGameSelection;
    // Asks the main window to close; the close runs after the current handler returns.
    std::function<void()> closeWindow;
    // Whether the main window is closing: the end of a game then plays no winning animation
    // and opens no game selection.
    std::function<bool()> closing;
};

void setMainWindowHooks(MainWindowHooks hooks);
const MainWindowHooks& mainWindowHooks();

bool mainAutoplayChecked();
bool mainAutoplayEnabled();
void mainSetScoreLabel(const std::string& text);
void mainClockTick();
void mainSetClockLabel(const std::string& text);
void mainEnableCommand(MainCommand command, bool enabled);
void mainShowScorePanel(bool show);
void mainHidePilesSizeHint();
void mainUpdateWindowTitle();
void mainOpenGameSelection();
void mainCloseWindow();
bool mainIsClosing();
