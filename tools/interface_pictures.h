#pragma once
// Pictures of the windows: toolbar glyphs, tree icons, rating pictures and game previews.

#include "tools/artwork.h"

#include <vector>

namespace tools {

// "TB_AUTOPLAY", "TB_UNDO", "TB_REDO" and their "_DIS" looks: 18 x 18 on the button face
// colour (silver), which the bottom-left pixel gives as the transparent colour.
std::vector<NamedImage> toolbarGlyphs();

// The 16 x 16 tree and category icons on dark red (TColor $000080), their transparent colour.
std::vector<NamedImage> treeIcons();

// The sixteen 48 x 13 rating pictures of the game description ("PROG_TIME_LONG" ...).
std::vector<NamedImage> ratingPictures();

// The game previews "GAME" + four digits, at most 300 x 185; the top-left pixel's colour is
// transparent.
std::vector<NamedImage> gamePreviews();

} // namespace tools
