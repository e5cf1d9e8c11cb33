#pragma once
// Rank digits, letters and suit pips as vector paths of our own, so that card indices look the
// same on every machine whatever fonts it has.

#include <QPainterPath>
#include <QRectF>

#include <string>

namespace tools {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

inline bool isRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

// The pip of a suit filling the unit square (0, 0)-(1, 1), pointing up.
QPainterPath suitPath(Suit suit);

// The pip of a suit fitted into box, pointing up (or down when inverted).
QPainterPath suitPathIn(Suit suit, const QRectF& box, bool inverted = false);

// Width of a glyph relative to its height. Glyphs: "A", "2" ... "10", "J", "Q", "K" and the
// letters "O", "E", "R".
double glyphAspect(const std::string& glyph);

// The filled outline of a glyph drawn with strokes of the given thickness, fitted so that
// the strokes stay inside box (height from top to bottom, width from its aspect, left-aligned).
QPainterPath glyphPath(const std::string& glyph, const QRectF& box, double thickness);

// The name of rank 1..13 as its glyph: "A", "2" ... "10", "J", "Q", "K".
std::string rankGlyph(int rank);

} // namespace tools
