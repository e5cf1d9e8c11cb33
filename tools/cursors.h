#pragma once
// The table cursors: arrows and hands, each with a dragging look, in right and left hand.

#include "tools/artwork.h"

#include <vector>

namespace tools {

// "CUR_ARROW1A" ... "CUR_LEFT_HAND2B": 32 x 32 with transparency and a hot spot; the "A"
// cursors point, the "B" cursors are shown while cards are dragged.
std::vector<NamedCursor> tableCursors();

} // namespace tools
