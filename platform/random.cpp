/*
 * Draws numbers from one shared engine, or from the hook while one is set; ranges of 1 or less
 * reach neither.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

std::mt19937& generator() {
    // Fixed seed: until it is reseeded, each run draws the same sequence.
    static std::mt19937 engine(5489u);
    return engine;
}

std::function<int(int)>& source() {
    static std::function<int(int)> hook;
    return hook;
}

} // namespace

int randomInt(int range) {
    if (range <= 1)
        return 0;
    if (source())
        return source()(range);
    return std::uniform_int_distribution<int>(0, range - 1)(generator());
}

void randomize() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the high bits into the low ones, as the seed has 32 bits.
    generator().seed(static_cast<std::uint32_t>(now) ^ static_cast<std::uint32_t>(now >> 32));
}

void randomSeed(std::uint32_t seed) {
    generator().seed(seed);
}

void setRandomSource(std::function<int(int)> hook) {
    source() = std::move(hook);
}

} // namespace platform
