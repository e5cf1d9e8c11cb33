#pragma once
// The screen cursor: one value for the whole program, as the old class library's screen object
// kept it, and the table of numbered cursors loaded from the resource library.

#include <string>

class QWidget;

namespace platform {

// Cursor numbers of the old class library; custom cursors take numbers from 1 up.
inline constexpr int crDefault = 0;
inline constexpr int crArrow = -2;
inline constexpr int crHourGlass = -11;
inline constexpr int crHandPoint = -21;

// Sets the cursor shown over every window of the program; crDefault lets each widget show
// its own again.
void setScreenCursor(int cursor);
int screenCursor();

// Screen.Cursors[index] := the resource library's cursor of that name (the arrow when the
// library lacks it).
void loadScreenCursor(int index, const std::string& resourceName);
// The widget's own cursor: a custom number from the table or one of the standard numbers.
void setWidgetCursor(QWidget* widget, int cursor);

// Keeps the screen cursor and shows the hourglass; puts the kept cursor back when it ends.
class HourglassCursor {
public:
    HourglassCursor() : kept_(screenCursor()) { setScreenCursor(crHourGlass); }
    ~HourglassCursor() { setScreenCursor(kept_); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
    // Puts the kept cursor back before the end of the scope.
    void restore() { setScreenCursor(kept_); }

private:
    int kept_;
};

} // namespace platform
