#pragma once
// Screen facts and the rounding multiply-divide.

#include <vector>

namespace platform {

// Colour depth of the screen in bits per pixel and its colour planes.
int displayBitsPerPixel();
int displayColorPlanes();
// Test seam: force a depth (0 restores the real one).
void setDisplayBitsPerPixel(int bits);

struct ScreenSize {
    int width;
    int height;
};
ScreenSize screenSize();
// Test seam: force a screen size (0 x 0 restores the real one).
void setScreenSize(int width, int height);

// The areas of the screens that windows may use (without panels), in desktop coordinates; one
// area of the forced size at (0, 0) while a size is forced.
struct ScreenArea {
    int left;
    int top;
    int width;
    int height;
};
std::vector<ScreenArea> screenAreas();

// Called before the application object exists. On an X display the window's pictures go to
// the server over the connection instead of through shared memory: a paint through shared
// memory waits for the server to finish reading the previous one when the two overlap, as the
// small areas of a drag step or a flight frame always do, and that round trip at every step
// costs more than sending the few kilobytes of the area. A value set by the player stays.
void setUpDisplayConnection();

// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0.
int mulDiv(int a, int b, int c);

} // namespace platform
