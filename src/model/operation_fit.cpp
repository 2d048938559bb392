/*
 * Counts the catalogue per operation pair in one walk over its candidate cells, marks the
 * operations used by any pair that has an exercise, and reports the chosen operations left
 * unmarked. CountByOperation hands its nonempty pairs to OperationsWithoutExercise, and
 * OperationName gives each operation's check-box label.
 */
#include "model/operation_fit.h"

#include <array>

#include "model/candidate_walk.h"
#include "model/dudedur_zadanie.h"
#include "model/sweep.h"

namespace dudedur {

OperationCount CountByOperation(const GenerationOptions& options) {
    const CandidateWalk walk(options, BuildOperationPairs(options));
    const std::vector<OperType>& pairs = walk.Pairs();
    std::vector<int64_t> perPair(pairs.size(), 0);
    // The empty progress argument means the walk reports nothing while counting.
    walk.ForEachCell({}, [&perPair](size_t pair, size_t, const CandidateCell& cell) {
        perPair[pair] += cell.Count();
    });
    OperationCount counted;
    std::vector<OperType> held;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        counted.exercises += perPair[p];
        // A pair counts as held only when it has an exercise; both of its operations then count as
        // holding one.
        if (perPair[p] > 0) held.push_back(pairs[p]);
    }
    counted.withoutExercise = OperationsWithoutExercise(options, held);
    return counted;
}

std::vector<int32_t> OperationsWithoutExercise(const GenerationOptions& options,
                                               std::span<const OperType> heldPairs) {
    std::array<bool, kOpDiv + 1> held{};
    for (const OperType& pair : heldPairs) {
        held[static_cast<std::size_t>(pair.op1)] = true;
        held[static_cast<std::size_t>(pair.op2)] = true;
    }
    const std::array<bool, kOpDiv + 1> chosen = {false, options.addition, options.subtraction,
                                                 options.multiplication, options.division};
    std::vector<int32_t> missing;
    // The loop starts at kOpAdd, so the first slot, which chosen leaves false, is never reported.
    for (int32_t op = kOpAdd; op <= kOpDiv; ++op) {
        const auto at = static_cast<std::size_t>(op);
        if (chosen[at] && !held[at]) missing.push_back(op);
    }
    return missing;
}

std::string_view OperationName(int32_t operation) {
    switch (operation) {
        case kOpAdd:
            return "Dodawanie";
        case kOpSub:
            return "Odejmowanie";
        case kOpMul:
            return "Mnożenie";
        case kOpDiv:
            return "Dzielenie";
        default:
            // Any other value gets an empty name.
            return "";
    }
}

}  // namespace dudedur
