#pragma once
// Pictures that belong to the windows themselves and are built into the program: the splash
// window's header band, emblem, picture and logos, the glyphs of the main window's toolbar
// buttons and the menu icons.

#include "tools/artwork.h"

#include <vector>

namespace tools {

// Names are file names without ".png": "splash_header", "splash_emblem", "splash_picture",
// "logo_quillbee", "logo_shareware", "logo_tessaly"; "tb_<command>_big" (24 x 24) and
// "tb_<command>_small" (16 x 16) for new, open, undo, redo, rules and exit; "menu_<nn>" (16 x 16)
// by menu icon number. Glyphs and icons are transparent around their shapes.
std::vector<NamedImage> formPictures();

} // namespace tools
