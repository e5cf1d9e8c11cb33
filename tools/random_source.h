#pragma once
// A small deterministic random source, so that every generated picture and sound comes out
// the same on every machine and every run.

#include <cstdint>

namespace tools {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double signedUnit() { return unit() * 2.0 - 1.0; }
    int below(int limit) { return limit <= 0 ? 0 : int(next() % std::uint64_t(limit)); }

private:
    std::uint64_t state_;
};

// Hash of a lattice point, for tileable value noise.
inline double latticeValue(int x, int y, std::uint32_t seed) {
    std::uint64_t h = std::uint64_t(std::uint32_t(x)) * 0x8DA6B343ull ^
                      std::uint64_t(std::uint32_t(y)) * 0xD8163841ull ^
                      std::uint64_t(seed) * 0xCB1AB31Full;
    RandomSource r(h);
    return r.unit();
}

} // namespace tools
