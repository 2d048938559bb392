// What the generation sweep starts from: the operation pairs of the chosen operations, the bounds
// of the arguments it tries, and its progress positions. The sweep itself is the catalogue's
// walk over its candidates (candidate_walk.h), which the index (catalogue_index.h) and the count
// (catalogue_count.h) run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/catalogue.h"
#include "model/generation_options.h"

namespace dudedur {

// The largest argument the sweep tries, whatever the ranges.
inline constexpr int32_t kSweepUpperBound = 100;

// Progress of the sweep: called first with position 0, then with each position of the outer loop
// (lower bound + 1 up to kSweepUpperBound + 1). `maximum` is always kSweepUpperBound.
using SweepProgress = std::function<void(int32_t position, int32_t maximum)>;

// The refusal when no operation is chosen, shown to the user as is.
inline constexpr const char* kNoOperationMessage =
    "Nie wybrano operacji!\n\nZaznacz: dodawanie, odejmowanie, mnożenie lub dzielenie";

// The ordered operation pairs for the chosen operations: k chosen operations give k * k pairs
// with three arguments and k pairs (subtraction before addition) with two.
std::vector<OperType> BuildOperationPairs(const GenerationOptions& options);

// The lowest argument the sweep tries: 2 when 0 and 1 are skipped, else 0.
inline int32_t SweepLowerBound(const GenerationOptions& options) {
    return options.skipZeroAndOne ? 2 : 0;
}

}  // namespace dudedur
