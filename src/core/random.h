#pragma once
// The program-wide generator of uniform fractions in [0, 1). Seeded with a
// fixed value so that runs and tests repeat.
#include <cstdint>
#include <random>

namespace kw {

class Random {
public:
    static constexpr std::uint32_t kSeed = 20261214u;
    explicit Random(std::uint32_t seed = kSeed) : gen_(seed) {}
    // A single-precision fraction in [0, 1), 24 bits of randomness.
    float Next() { return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 gen_;
};

}  // namespace kw
