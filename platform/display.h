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

// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0.
int mulDiv(int a, int b, int c);

} // namespace platform
