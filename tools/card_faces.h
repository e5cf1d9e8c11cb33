#pragma once
// Card faces: the suit sheets of every card size and set, and the jokers.

#include "tools/vector_glyphs.h"

#include <QColor>
#include <QImage>

#include <array>

namespace tools {

struct CardSize {
    char letter; // "B", "M" or "L"
    int width;
    int height;
};

// The three card sizes, big first.
const std::array<CardSize, 3>& cardSizes();

// Set 001 is drawn with smooth edges and shading; set 003 in flat colours without smoothing,
// for displays of 256 colours.
enum class CardStyle { Smooth, Flat };

// The colour of a suit in the given style.
QColor suitColor(Suit suit, CardStyle style);

// An empty card: white with a black border and rounded corners. The corner pixels that the
// program replaces by the table (three per corner, one on the smallest size) are left white.
QImage blankCard(const CardSize& size);

// One face, rank 1 (ace) to 13 (king).
QImage drawCardFace(Suit suit, int rank, const CardSize& size, CardStyle style);

// The 13 faces of one suit in reading order, five per row (rows of 5, 5 and 3), no gaps:
// 5 card widths by 3 card heights; the cells after the king are white.
QImage drawSuitSheet(Suit suit, const CardSize& size, CardStyle style);

QImage drawJoker(const CardSize& size);

} // namespace tools
