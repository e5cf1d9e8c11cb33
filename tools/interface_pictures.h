#pragma once
// Pictures of the windows: toolbar glyphs, tree icons and rating pictures. The game previews
// are drawn from real deals by tools/game_previews.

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

} // namespace tools
