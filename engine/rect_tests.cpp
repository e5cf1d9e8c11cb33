/*
 * Decides whether rectangle A meets rectangle B and estimates the area they share. Both tests
 * first look for a corner of A inside B and only then compare A's vertical edges and sampled
 * heights with B. The roles are not symmetric, so the order of the arguments matters. The shorter
 * entry points pass on one fixed sampling step.
 */
#include "engine/rect_tests.h"

namespace {

// Expects left <= right and top <= bottom; a rectangle with swapped edges holds no point.
struct Rect {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool spansX(int x) const { return x >= left && x <= right; }
    bool spansY(int y) const { return y >= top && y <= bottom; }
};

constexpr int kLayoutSampleStep = 50;

// True when one of A's heights, sampled from its top every step pixels, lies within B's rows.
bool sampledHeightMeets(const Rect& a, const Rect& b, int step) {
    // A step of 0 would never move y on, and the loop might not end.
    if (step < 1)
        step = 1;
    // A from 0 to 120 with step 50 is sampled at 0, 50 and 100, so B's rows 40-60 are met but
    // 105-115 are not.
    for (int y = a.top; y <= a.bottom; y += step)
        if (b.spansY(y))
            return true;
    return false;
}

} // namespace

bool fnRectsTouch(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop, int bRight,
                  int bBottom) {
    return rectsTouchSampled(aLeft, aTop, aRight, aBottom, bLeft, bTop, bRight, bBottom,
                             kLayoutSampleStep);
}

int fnRectOverlapArea(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop, int bRight,
                      int bBottom) {
    return rectOverlapAreaSampled(aLeft, aTop, aRight, aBottom, bLeft, bTop, bRight, bBottom,
                                  kLayoutSampleStep);
}

bool rectsTouchSampled(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop,
                       int bRight, int bBottom, int step) {
    const Rect a{aLeft, aTop, aRight, aBottom};
    const Rect b{bLeft, bTop, bRight, bBottom};
    if (b.holds(a.left, a.top) || b.holds(a.right, a.bottom) || b.holds(a.right, a.top) ||
        b.holds(a.left, a.bottom))
        return true;
    // Sampling compares heights only, so a vertical edge of A must first lie within B's columns.
    if (!b.spansX(a.left) && !b.spansX(a.right))
        return false;
    return sampledHeightMeets(a, b, step);
}

int rectOverlapAreaSampled(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop,
                           int bRight, int bBottom, int step) {
    const Rect a{aLeft, aTop, aRight, aBottom};
    const Rect b{bLeft, bTop, bRight, bBottom};
    // The first matching corner decides. A = 10,10,60,60 and B = 0,0,40,30 give (40 - 10) * (30 -
    // 10) = 600. With A's left at 40 the result is 0, although the touch test says true.
    if (b.holds(a.left, a.top))
        return (b.right - a.left) * (b.bottom - a.top);
    if (b.holds(a.right, a.bottom))
        return (a.right - b.left) * (a.bottom - b.top);
    if (b.holds(a.right, a.top))
        return (a.right - b.left) * (b.bottom - a.top);
    if (b.holds(a.left, a.bottom))
        return (b.right - a.left) * (a.bottom - b.top);
    if ((b.spansX(a.left) || b.spansX(a.right)) && sampledHeightMeets(a, b, step))
        return b.spansX(a.left) ? (b.right - a.left) * (a.bottom - a.top)
                                : (a.right - b.left) * (a.bottom - a.top);
    return 0;
}
