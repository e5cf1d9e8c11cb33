#pragma once
// Pictures of the table around the cards: empty-pile and base-card markers, the shadow of a
// lifted card and the thickness edges of a stock.

#include "tools/card_faces.h"

#include <QImage>

#include <string>

namespace tools {

// The marker "W" + size letter + suffix, card-sized.
QImage drawPileMarker(const std::string& suffix, const CardSize& size);

// Every marker suffix the table shows.
const std::vector<std::string>& pileMarkerSuffixes();

// The shadow strips of a lifted card, white being transparent: part 1 the strip right of the
// card (9 wide, card height + 2 high), part 2 the strip below it (card width - 8 wide, 9 high).
QImage drawShadow(int part, const CardSize& size);

// The thickness edges of a stock, pure blue being transparent: part 1 the right edge
// (16 wide, card height + 13 high), part 2 the bottom edge (card width + 11 wide, 16 high).
// Column (row) 15 - j shows the edge of the card j cards below the top of a deep stack.
QImage drawStackEdge(int part, const CardSize& size);

} // namespace tools
