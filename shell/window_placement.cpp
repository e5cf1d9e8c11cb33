/*
 * Carries the main window's position, size and maximized state between the settings file and the
 * window. Loading reads the stored numbers, fits them to the screens through clampWindowPlacement,
 * applies them as the normal geometry and sets the window state last. Saving looks at the state
 * first, because it decides which keys are written. The fitting itself touches neither window nor
 * file and takes the screens as an argument, so it can be tried with made-up ones.
 */
#include "shell/window_placement.h"

#include "engine/settings_file.h"

#include "platform/display.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr const char* kSection = "Preference";

// The shared area of two rectangles. A span from 0 to 800 and one from 700 to 1700 share 800 - 700
// = 100. Both spans must be positive, since two negative ones would multiply to a positive area.
long long overlap(const WindowPlacement& a, const WindowPlacement& b) {
    const long long width = std::min<long long>(a.left + a.width, b.left + b.width) -
                            std::max<long long>(a.left, b.left);
    const long long height =
        std::min<long long>(a.top + a.height, b.top + b.height) - std::max<long long>(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

std::vector<WindowPlacement> visibleScreens() {
    std::vector<WindowPlacement> screens;
    for (const platform::ScreenArea& area : platform::screenAreas())
        screens.push_back({area.left, area.top, area.width, area.height});
    return screens;
}

} // namespace

WindowPlacement clampWindowPlacement(const WindowPlacement& stored,
                                     const std::vector<WindowPlacement>& screens,
                                     const WindowPlacement& defaults) {
    const WindowPlacement* best = nullptr;
    long long bestOverlap = 0;
    for (const WindowPlacement& screen : screens) {
        const long long area = overlap(stored, screen);
        // The strict comparison keeps a screen without overlap from being chosen, and among equal
        // overlaps the first screen listed wins.
        if (area > bestOverlap) {
            bestOverlap = area;
            best = &screen;
        }
    }
    // An empty screen list ends here too. The defaults are returned as they are, not fitted to a
    // screen.
    if (!best)
        return defaults;
    WindowPlacement placed = stored;
    placed.width = std::min(stored.width, best->width);
    placed.height = std::min(stored.height, best->height);
    // The size is cut first, so the upper bound cannot fall below the lower one, which std::clamp
    // requires. On a screen 1920 wide starting at 0, a window 800 wide stored at 1800 moves to
    // 1920 - 800 = 1120.
    placed.left = std::clamp(stored.left, best->left, best->left + best->width - placed.width);
    placed.top = std::clamp(stored.top, best->top, best->top + best->height - placed.height);
    return placed;
}

void fnLoadWindowPlacement(QWidget& window) {
    const SettingsFile settings;
    const platform::ScreenSize screen = platform::screenSize();
    // On a screen of 1920 by 1080 this gives 1770 by 930 at 50, 50, which leaves 100 pixels free
    // at the right and the bottom.
    const WindowPlacement defaults{50, 50, screen.width - 150, screen.height - 150};
    const WindowPlacement stored{
        settings.readInteger(kSection, "MainWindowState_Left", defaults.left),
        settings.readInteger(kSection, "MainWindowState_Top", defaults.top),
        settings.readInteger(kSection, "MainWindowState_Width", defaults.width),
        settings.readInteger(kSection, "MainWindowState_Height", defaults.height)};
    const WindowPlacement placed = clampWindowPlacement(stored, visibleScreens(), defaults);
    // Set before the state, so that a maximized window has a normal place to return to.
    window.move(placed.left, placed.top);
    window.resize(placed.width, placed.height);
    const bool maximized = settings.readString(kSection, "MainWindowState_Maximized", "Y") == "Y";
    window.setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void saveWindowPlacement(SettingsFile& settings, const QWidget& window) {
    const Qt::WindowStates state = window.windowState();
    // The four numbers keep their earlier values in this case, so the last normal placement
    // survives.
    if (state & (Qt::WindowMaximized | Qt::WindowMinimized)) {
        settings.writeString(kSection, "MainWindowState_Maximized",
                             state & Qt::WindowMaximized ? "Y" : "N");
        return;
    }
    settings.writeString(kSection, "MainWindowState_Maximized", "N");
    // These pair with move, which places the frame, and with resize, which sets the inside.
    // Storing the inside's corner instead would shift the window by its frame at each restart.
    settings.writeInteger(kSection, "MainWindowState_Left", window.x());
    settings.writeInteger(kSection, "MainWindowState_Top", window.y());
    settings.writeInteger(kSection, "MainWindowState_Width", window.width());
    settings.writeInteger(kSection, "MainWindowState_Height", window.height());
}
