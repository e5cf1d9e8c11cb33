#pragma once
// Card backs: the patterned pictures "D" + size letter + back number.

#include "tools/card_faces.h"

#include <QImage>

namespace tools {

// Back numbers drawn: 1 boat, 3 snowman, 11 plaiting, 14 roses, 19 tropical fish.
QImage drawCardBack(int number, const CardSize& size);

} // namespace tools
