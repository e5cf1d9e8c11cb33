#pragma once
// Table backgrounds "B" + number: large, quiet pictures that tile without visible seams.

#include <QImage>

namespace tools {

// Numbers drawn: 102 moquette (flat colours), 287 gold metal, 296 moquette, 304 brick wall,
// 311 parquet, 324 meadow.
QImage drawBackground(int number);

} // namespace tools
