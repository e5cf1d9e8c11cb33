#pragma once
// Random numbers, with a seam so tests can script them.

#include <cstdint>
#include <functional>

namespace platform {

// A random integer 0..range-1 (0 when range is 1 or less).
int randomInt(int range);
// Reseeds the generator (the program seeds it from the clock at start-up).
void randomize();
void randomSeed(std::uint32_t seed);

// Test seam: while set, randomInt returns what the source gives for the range.
void setRandomSource(std::function<int(int)> source);

} // namespace platform
