// Whether every chosen operation keeps an exercise: narrowing options (the smallest result, the
// times tables, a small range) can leave an operation without any, and its rows would then be
// made of the other operations without a word.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/catalogue.h"
#include "model/generation_options.h"

namespace dudedur {

struct OperationCount {
    int64_t exercises = 0;  // in the whole catalogue, as CountCatalogue gives it
    // The chosen operations (kOpAdd to kOpDiv) that no exercise holds, in that order.
    std::vector<int32_t> withoutExercise;
};

// The catalogue of `options` counted, and its chosen operations that no exercise holds. Touches
// no shared state, so it may run on any thread.
OperationCount CountByOperation(const GenerationOptions& options);

// The operations chosen in `options` that none of `heldPairs` (the operation pairs that have an
// exercise) holds, in the order kOpAdd to kOpDiv.
std::vector<int32_t> OperationsWithoutExercise(const GenerationOptions& options,
                                               std::span<const OperType> heldPairs);

// The name of an operation as its check box shows it: "Dodawanie", "Odejmowanie", "Mnożenie",
// "Dzielenie".
std::string_view OperationName(int32_t operation);

}  // namespace dudedur
