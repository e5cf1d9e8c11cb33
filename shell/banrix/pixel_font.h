#pragma once
// A 5 x 7 pixel font of capitals, digits and some punctuation for the house banners.

#include <cstdint>

namespace banrix {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// The seven rows of the glyph of c (lower case as upper case), bit 4 the leftmost pixel; an
// unknown character gives a blank glyph.
const std::uint8_t* glyphRows(char c);

} // namespace banrix
