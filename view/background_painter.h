#pragma once
// The table background: default green, a plain colour with an optional fade, a numbered picture
// or the player's own picture, painted on a canvas and into the background cache.

#include "platform/surface.h"

// Kinds: 0 default green, 1 plain colour, 2 the player's picture, 3 and up picture B<nnn>.
void fnPaintBackground(platform::Bitmap& canvas, int kind, platform::TColor colour,
                       platform::TColor fixedColour, bool preview);
void fnPaintBackgroundFromSettings(platform::Bitmap& canvas);
// Wipes the canvas back to the bare background over the screen's size.
void fnCopyBackgroundTo(platform::Bitmap& canvas);
