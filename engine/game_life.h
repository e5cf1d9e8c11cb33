#pragma once
// Small routines of a game's life that the moves call: the clock label and the window repaints.

#include "platform/surface.h"

// Runs the main window's clock tick once and repaints the clock label at once.
void fnRefreshClock();
// The main window's whole table area is invalidated without erasing and repainted at once.
void fnRepaintMainForm();
// That rectangle of the table window is invalidated without erasing and repainted at once.
void fnRepaintRect(const platform::Rect& rect);
