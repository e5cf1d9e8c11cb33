#pragma once
// The vertical colour gradient of plain table backgrounds.

#include "platform/surface.h"

// Fills rect with 256 horizontal bands from bottomColour at the bottom towards topColour at the
// top. A system colour is allowed at the top; bottomColour must be a plain colour.
void fnFillGradient(platform::Bitmap& canvas, const platform::Rect& rect,
                    platform::TColor topColour, platform::TColor bottomColour);
