#pragma once
// Where the main window stands: read from the settings file at start-up, written by the close
// query. Left and Top are the frame's position, Width and Height the size of the window's
// inside, so that a window closed and started again stands exactly where it stood.

#include <vector>

class QWidget;
class SettingsFile;

struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// The stored placement moved and cut so that it lies on the screen it overlaps most; one that
// overlaps no screen, or has no size, gives the defaults.
WindowPlacement clampWindowPlacement(const WindowPlacement& stored,
                                     const std::vector<WindowPlacement>& screens,
                                     const WindowPlacement& defaults);

// Places the window from the settings file and sets it maximized when the file says so (the
// default, so that a first start opens maximized).
void fnLoadWindowPlacement(QWidget& window);
// Writes the placement: a maximized window writes only the maximized flag, as does a minimized
// one (with the flag it had before it was minimized); a normal window also its position and size.
void saveWindowPlacement(SettingsFile& settings, const QWidget& window);
