#include "model/catalogue_count.h"

#include "model/mode_sweep.h"
#include "model/sweep.h"

namespace dudedur {

int64_t CountPairProblems(const GenerationOptions& options, OperType pair) {
    const int32_t lower = SweepLowerBound(options);
    int64_t count = 0;
    if (!options.threeArguments) {
        for (int32_t b = lower; b <= kSweepUpperBound; ++b) {
            for (int32_t c = lower; c <= kSweepUpperBound; ++c) {
                if (sweep_detail::KeptTwoArgumentProblem(b, pair.op2, c, options)) ++count;
            }
        }
        return count;
    }
    for (int32_t a = lower; a <= kSweepUpperBound; ++a) {
        sweep_detail::ModeSweep modes[2];
        const size_t modeCount = sweep_detail::ModesFor(options, a, pair, modes);
        for (size_t m = 0; m < modeCount; ++m) {
            count += static_cast<int64_t>(modes[m].Count());
        }
    }
    return count;
}

int64_t CountCatalogue(const GenerationOptions& options) {
    int64_t count = 0;
    for (const OperType& pair : BuildOperationPairs(options)) {
        count += CountPairProblems(options, pair);
    }
    return count;
}

}  // namespace dudedur
