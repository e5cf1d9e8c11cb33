#pragma once
// Screen facts and the rounding multiply-divide.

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

// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0.
int mulDiv(int a, int b, int c);

} // namespace platform
