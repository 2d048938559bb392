// Option sets for the tests that hold the production sweep against the straightforward one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/generation_options.h"

namespace dudedur::testing {

struct Operations {
    bool add = false, sub = false, mul = false, div = false;
};

inline constexpr Operations kAllOperations{true, true, true, true};

GenerationOptions Options(Operations ops, bool three, bool brackets, bool skip, int32_t addRange,
                          int32_t mulRange, TenCrossing crossing = TenCrossing::kAny);

// "+-*: three brackets skip01 ranges 10/20 crossing with", for failure messages.
std::string Describe(const GenerationOptions& options);

inline constexpr TenCrossing kCrossingChoices[] = {TenCrossing::kAny, TenCrossing::kWithout,
                                                   TenCrossing::kWith};

// Every operation subset, two and three arguments, brackets, skipping, and small, window and odd
// ranges, each under every crossing choice.
std::vector<GenerationOptions> ComparisonTable();

}  // namespace dudedur::testing
