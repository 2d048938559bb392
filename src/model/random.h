// The program's source of random numbers.
//
// A xoshiro256** generator, seeded from a 64-bit seed through splitmix64. Doubles in [0, 1) are
// the generator's top 53 bits times 2^-53, so that the same seed gives the same draws on every
// platform and standard library. The process has one source that is seeded once per run; a
// worksheet drawn away from it (a preview on another thread, say) takes a source of its own.
#pragma once

#include <cstdint>

namespace dudedur {

class RandomSource {
  public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    // The next double drawn uniformly from [0, 1).
    double NextUniform();
    // An integer from lo to hi inclusive: (hi - lo) * u + lo rounded half away from zero, which
    // gives lo and hi half the weight of the values between them. Takes no number from the
    // generator when hi <= lo, and then returns lo.
    int32_t InRange(int32_t lo, int32_t hi);

  private:
    uint64_t state_[4] = {};
};

// The process-wide source, used from one thread only.
RandomSource& ProcessRandom();

// Seeds the process-wide source.
void SeedRandom(uint64_t seed);

// Seeds the process-wide source from a high-resolution clock and returns the seed used, so that a
// run can be repeated.
uint64_t SeedRandomFromClock();

// ProcessRandom().NextUniform() and ProcessRandom().InRange(lo, hi).
double NextUniform();
int32_t RandomInRange(int32_t lo, int32_t hi);

}  // namespace dudedur
