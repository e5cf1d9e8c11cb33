#pragma once
// Pictures of the information and promotion dialogs: the about box's logo and link icons, the
// upgrade dialog's product picture and table view, the newsletter picture, the notice's
// padlock and the advice box's pages.

#include "tools/artwork.h"

#include <vector>

namespace tools {

// "ABOUT_LOGO" 111 x 154, "UPGRADE_LOGO" 200 x 201 and "NEWSLETTER" 64 x 64 sit on white
// panels and are opaque; "UPGRADE_TABLE" 351 x 217 is opaque. "LINK_WEB" and "LINK_MAIL"
// (16 x 16), "NOT_ENABLED" (40 x 38), "ADVICE_COLOR" and "ADVICE_640X480" (65 x 81) take the
// colour of their bottom-left pixel as transparent.
std::vector<NamedImage> dialogPictures();

} // namespace tools
