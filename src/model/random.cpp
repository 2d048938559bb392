/*
 * Implements the state update, the seeding and the integer draws behind the process-wide source.
 * Seed fills the four state words from one running splitmix state. NextUniform advances the state
 * once per call, and InRange maps one uniform double onto the integers. The free functions forward
 * to a single static source, made with seed 0 on first use.
 */
#include "model/random.h"

#include <chrono>
#include <cmath>

namespace dudedur {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomSource::Seed(uint64_t seed) {
    // seed is passed by reference, so each word takes the next output of one running sequence.
    for (uint64_t& word : state_) word = SplitMix64(seed);
}

double RandomSource::NextUniform() {
    uint64_t* s = state_;
    const uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    // The top 53 bits fit a double's mantissa exactly, so the largest value is 1 - 2^-53 and 1
    // itself is never returned.
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

int32_t RandomSource::InRange(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    const double u = NextUniform();
    // With lo 1 and hi 3, v lies in [1, 3): u below 0.25 rounds to 1, u from 0.75 rounds to 3, and
    // 2 gets the half in between.
    const double v = (static_cast<double>(hi) - lo) * u + lo;
    return static_cast<int32_t>(std::round(v));  // half away from zero
}

RandomSource& ProcessRandom() {
    static RandomSource source(0);
    return source;
}

void SeedRandom(uint64_t seed) { ProcessRandom().Seed(seed); }

uint64_t SeedRandomFromClock() {
    // The unit of the tick count depends on the clock; the count is reinterpreted as 64 bits as it
    // is.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto seed = static_cast<uint64_t>(ticks);
    SeedRandom(seed);
    return seed;
}

double NextUniform() { return ProcessRandom().NextUniform(); }

int32_t RandomInRange(int32_t lo, int32_t hi) { return ProcessRandom().InRange(lo, hi); }

}  // namespace dudedur
