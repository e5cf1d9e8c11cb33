#pragma once
// Pictures of the game selection and options dialogs that the resource library holds under
// names of ours.

#include "tools/artwork.h"

#include <vector>

namespace tools {

// "OPEN_FREEWARE_LOGO" (177 x 48, on white), the edition's logo on the game selection's white
// box; "OPEN_SHAREWARE_TILE" (32 x 32), the tile of the collection's view; the promotion
// button's glyph "OPEN_PROMOTION_GLYPH" (16 x 16) and the options dialog's sounds page picture
// "CUSTOMIZE_SOUNDS" (48 x 48), both on the button face colour, their bottom-left pixel's
// colour being see-through.
std::vector<NamedImage> selectionAndOptionsPictures();

} // namespace tools
