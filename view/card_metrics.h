#pragma once
// The card size of the table and the lift offset of dragged and flying cards.

#include "platform/surface.h"

// Card size in pixels: "B" 71 x 96, "M" 59 x 80, "L" 25 x 32; 0 x 0 until first set.
extern int CardWidth;
extern int CardHeight;
// (0, 0, CardWidth, CardHeight): the rectangle of one card picture.
extern platform::Rect CardRect;
// 9 when cards cast shadows, else 0; set once at start-up.
extern int ShadowOffset;
