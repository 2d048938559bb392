#include "option_tables.h"

#include <sstream>

namespace dudedur::testing {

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

std::string Describe(const GenerationOptions& o) {
    std::ostringstream text;
    text << (o.addition ? "+" : "") << (o.subtraction ? "-" : "") << (o.multiplication ? "*" : "")
         << (o.division ? ":" : "") << (o.threeArguments ? " three" : " two")
         << (o.brackets ? " brackets" : "") << (o.skipZeroAndOne ? " skip01" : "") << " ranges "
         << o.addRange << "/" << o.mulRange;
    if (o.crossing == TenCrossing::kWithout) text << " crossing without";
    if (o.crossing == TenCrossing::kWith) text << " crossing with";
    return text.str();
}

std::vector<GenerationOptions> ComparisonTable() {
    const int32_t ranges[][2] = {{10, 20}, {0, 0},    {1, 1},    {7, 13},  {100, 100},
                                 {37, 53}, {20, 100}, {100, 20}, {-5, -1}, {10000, 10000}};
    std::vector<GenerationOptions> table;
    for (TenCrossing crossing : kCrossingChoices) {
        for (int subset = 1; subset < 16; ++subset) {
            const Operations ops{(subset & 1) != 0, (subset & 2) != 0, (subset & 4) != 0,
                                 (subset & 8) != 0};
            const int k = __builtin_popcount(static_cast<unsigned>(subset));
            for (int r = 0; r < 10; ++r) {
                table.push_back(
                    Options(ops, false, false, r % 2 == 1, ranges[r][0], ranges[r][1], crossing));
            }
            // Three arguments cost a million candidates per pair: one set of options per subset
            // of at most two operations, and a few for the larger subsets.
            if (k > 2 && subset != 7 && subset != 15) continue;
            const int r = subset % 10;
            table.push_back(Options(ops, true, subset % 2 == 0, subset % 3 == 0, ranges[r][0],
                                    ranges[r][1], crossing));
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

}  // namespace dudedur::testing
