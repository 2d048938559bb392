/*
 * Builds GenerationOptions for the tests. Options sets the operations and switches, Filtered adds
 * the smallest-argument, smallest-result and times-table filters, Tables builds the table bit
 * mask, and Describe renders a set of options for failure messages. ComparisonTable and
 * FilterTable list option sets by nesting loops over the crossing choice or filter, the operation
 * subset read as a four-bit mask, and a list of ranges.
 */
#include "option_tables.h"

#include <iterator>
#include <sstream>

namespace dudedur::testing {

// Fields not set here, such as minArgument, minResult and tables, keep their GenerationOptions
// defaults.
GenerationOptions Options(Operations ops, bool three, bool brackets, bool skip, int32_t addRange,
                          int32_t mulRange, TenCrossing crossing) {
    GenerationOptions options;
    options.addition = ops.add;
    options.subtraction = ops.sub;
    options.multiplication = ops.mul;
    options.division = ops.div;
    options.threeArguments = three;
    options.brackets = brackets;
    options.skipZeroAndOne = skip;
    options.addRange = addRange;
    options.mulRange = mulRange;
    options.crossing = crossing;
    return options;
}

// Ranges, switches and filters all stay at their defaults.
GenerationOptions OperationsOnly(bool add, bool sub, bool mul, bool div) {
    GenerationOptions options;
    options.addition = add;
    options.subtraction = sub;
    options.multiplication = mul;
    options.division = div;
    return options;
}

// Takes the options by value and returns the changed copy, so the caller's options are untouched.
GenerationOptions Filtered(GenerationOptions options, int32_t minArgument, int32_t minResult,
                           TableSet tables) {
    options.minArgument = minArgument;
    options.minResult = minResult;
    options.tables = tables;
    return options;
}

TableSet Tables(std::initializer_list<int32_t> numbers) {
    TableSet tables = 0;
    // Bit n stands for the table of n: Tables({3, 4}) is 8 | 16 = 24. A repeated number changes
    // nothing, and an empty list gives 0.
    for (int32_t n : numbers) tables = static_cast<TableSet>(tables | (1u << n));
    return tables;
}

std::string Describe(const GenerationOptions& o) {
    std::ostringstream text;
    text << (o.addition ? "+" : "") << (o.subtraction ? "-" : "") << (o.multiplication ? "*" : "")
         << (o.division ? ":" : "") << (o.threeArguments ? " three" : " two")
         << (o.brackets ? " brackets" : "") << (o.skipZeroAndOne ? " skip01" : "") << " ranges "
         << o.addRange << "/" << o.mulRange;
    // kAny adds nothing to the text.
    if (o.crossing == TenCrossing::kWithout) text << " crossing without";
    if (o.crossing == TenCrossing::kWith) text << " crossing with";
    if (o.minArgument != 0) text << " min-argument " << o.minArgument;
    if (o.minResult != 0) text << " min-result " << o.minResult;
    // Prints the tables only when they differ from kAllTables, as the set bits 0 to 10 joined by
    // commas. A mask of 0 prints "none".
    if (o.tables != kAllTables) {
        text << " tables ";
        const char* separator = "";
        for (int32_t n = 0; n <= 10; ++n) {
            if (((o.tables >> n) & 1) == 0) continue;
            text << separator << n;
            separator = ",";
        }
        if (o.tables == 0) text << "none";
    }
    return text.str();
}

std::vector<GenerationOptions> ComparisonTable() {
    // Includes zero, one, negative, swapped (addRange above mulRange) and very large ranges.
    const int32_t ranges[][2] = {{10, 20}, {0, 0},    {1, 1},    {7, 13},  {100, 100},
                                 {37, 53}, {20, 100}, {100, 20}, {-5, -1}, {10000, 10000}};
    std::vector<GenerationOptions> table;
    for (TenCrossing crossing : kCrossingChoices) {
        // Subsets 1 to 15 are every non-empty set of operations: bit 0 addition, bit 1
        // subtraction, bit 2 multiplication, bit 3 division.
        for (int subset = 1; subset < 16; ++subset) {
            const Operations ops{(subset & 1) != 0, (subset & 2) != 0, (subset & 4) != 0,
                                 (subset & 8) != 0};
            // k is the number of operations in the subset; __builtin_popcount is a GCC and Clang
            // builtin.
            const int k = __builtin_popcount(static_cast<unsigned>(subset));
            // Every subset gets all ten ranges with two arguments, skipping 0 and 1 on odd rows.
            for (int r = 0; r < 10; ++r) {
                table.push_back(
                    Options(ops, false, false, r % 2 == 1, ranges[r][0], ranges[r][1], crossing));
            }
            // Three arguments cost a million candidates per pair: one set of options per subset
            // of at most two operations, and a few for the larger subsets.
            if (k > 2 && subset != 7 && subset != 15) continue;
            // Three-argument sets reach here only for subsets of at most two operations, plus
            // subset 7 (+ - *) and subset 15 (all). The choices come from the subset number.
            // Subset 12 (* :) takes ranges[2] = {1, 1}, with brackets because 12 is even and with
            // skipping because 12 % 3 == 0.
            const int r = subset % 10;
            table.push_back(Options(ops, true, subset % 2 == 0, subset % 3 == 0, ranges[r][0],
                                    ranges[r][1], crossing));
            // The four single-operation subsets get two more three-argument sets. Per crossing
            // choice that makes 150 + 12 + 8 + 3 = 173 sets, and 519 in all.
            if (k == 1) {
                table.push_back(Options(ops, true, true, false, 100, 100, crossing));
                table.push_back(Options(ops, true, false, true, 20, 20, crossing));
            }
        }
        table.push_back(Options(kAllOperations, true, true, false, 100, 100, crossing));
        table.push_back(Options(kAllOperations, true, true, true, 37, 53, crossing));
        table.push_back(Options(kAllOperations, true, false, false, 25, 40, crossing));
    }
    return table;
}

// Each of the 11 filters gets 15 subsets times 5 ranges of two-argument options plus three
// three-argument sets, so 78 per filter and 858 in all.
std::vector<GenerationOptions> FilterTable() {
    struct Filters {
        int32_t minArgument, minResult;
        TableSet tables;
    };
    const Filters filters[] = {
        {5, 0, kAllTables},
        {11, 0, kAllTables},
        {0, 12, kAllTables},
        {0, 0, Tables({3})},
        {0, 0, Tables({2, 5, 10})},
        {0, 0, Tables({0, 1})},
        {0, 0, 0},
        {3, 7, Tables({4, 7})},
        {20, 40, Tables({2, 3, 9})},
        {100, 0, kAllTables},
        {0, 100, Tables({10})},
    };
    const int32_t ranges[][2] = {{10, 20}, {20, 20}, {100, 100}, {37, 53}, {7, 13}};
    std::vector<GenerationOptions> table;
    for (size_t f = 0; f < std::size(filters); ++f) {
        const Filters& k = filters[f];
        // The crossing choice rotates with the filter index: filter 0 uses kAny, 1 kWithout, 2
        // kWith, 3 kAny again.
        const TenCrossing crossing = kCrossingChoices[f % 3];
        for (int subset = 1; subset < 16; ++subset) {
            const Operations ops{(subset & 1) != 0, (subset & 2) != 0, (subset & 4) != 0,
                                 (subset & 8) != 0};
            for (int r = 0; r < 5; ++r) {
                table.push_back(Filtered(
                    Options(ops, false, false, r % 2 == 1, ranges[r][0], ranges[r][1], crossing),
                    k.minArgument, k.minResult, k.tables));
            }
        }
        // Three arguments: a million candidates per pair, so a few options per filter.
        const int32_t* range = ranges[f % 5];
        // All four operations, with the range ranges[f % 5], brackets on even filters and skipping
        // when f % 3 == 0.
        table.push_back(Filtered(
            Options(kAllOperations, true, f % 2 == 0, f % 3 == 0, range[0], range[1], crossing),
            k.minArgument, k.minResult, k.tables));
        // Multiplication and division only.
        table.push_back(
            Filtered(Options({false, false, true, true}, true, true, false, 100, 100, crossing),
                     k.minArgument, k.minResult, k.tables));
        // Addition and multiplication under kAny whatever the filter's crossing, with brackets on
        // odd filters.
        table.push_back(Filtered(Options({true, false, true, false}, true, f % 2 == 1, false, 100,
                                         100, TenCrossing::kAny),
                                 k.minArgument, k.minResult, k.tables));
    }
    return table;
}

}  // namespace dudedur::testing
