#pragma once
// Rectangle tests of the drop ranking and the layout, as left, top, right, bottom; every
// comparison includes the edges.

// Whether rectangle A touches rectangle B. A's height is sampled every 50 pixels when no corner
// of A lies inside B, so a part of B lower than 50 pixels between two samples is missed.
bool fnRectsTouch(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop, int bRight,
                  int bBottom);
// The overlap of A and B by the first of A's corners found inside B, or by an edge and a sample
// as above; 0 when they do not touch.
int fnRectOverlapArea(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop, int bRight,
                      int bBottom);

// The same two tests with A's height sampled every step pixels; a step no higher than B's
// height never misses a B that lies between two samples.
bool rectsTouchSampled(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop,
                       int bRight, int bBottom, int step);
int rectOverlapAreaSampled(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop,
                           int bRight, int bBottom, int step);
