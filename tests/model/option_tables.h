// Option sets for the tests that hold the production sweep against the straightforward one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/generation_options.h"

namespace dudedur::testing {

struct Operations {
    bool add = false, sub = false, mul = false, div = false;
};

inline constexpr Operations kAllOperations{true, true, true, true};

// The operations given, every other option at its default.
GenerationOptions OperationsOnly(bool add, bool sub, bool mul, bool div);

GenerationOptions Options(Operations ops, bool three, bool brackets, bool skip, int32_t addRange,
                          int32_t mulRange, TenCrossing crossing = TenCrossing::kAny);

// The options with the filters of the smallest argument and result and the times tables.
GenerationOptions Filtered(GenerationOptions options, int32_t minArgument, int32_t minResult,
                           TableSet tables = kAllTables);

// The times tables of a list of numbers: Tables({3, 4}).
TableSet Tables(std::initializer_list<int32_t> numbers);

// "+-*: three brackets skip01 ranges 10/20 crossing with min-argument 5 min-result 12 tables
// 2,5,10", for failure messages.
std::string Describe(const GenerationOptions& options);

inline constexpr TenCrossing kCrossingChoices[] = {TenCrossing::kAny, TenCrossing::kWithout,
                                                   TenCrossing::kWith};

// Every operation subset, two and three arguments, brackets, skipping, and small, window and odd
// ranges, each under every crossing choice.
std::vector<GenerationOptions> ComparisonTable();

// Options of every kind under the filters of the smallest argument and result and the times
// tables, alone and together, with and without the crossing choice: operation subsets, two and
// three arguments, brackets, skipping and ranges.
std::vector<GenerationOptions> FilterTable();

}  // namespace dudedur::testing
