// The straightforward sweep as a process of its own, the baseline of bench/whole_process.sh: it
// reads the generation options with the command line's flags, fills the catalogue with the tests'
// reference sweep (every candidate built and evaluated in the loop order, plain growable lists)
// and prints the number of exercises, as `dudedur catalogue` prints its total.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "model/sweep.h"
#include "reference_sweep.h"

namespace {

using dudedur::GenerationOptions;
using dudedur::TenCrossing;

// Accepts only text that is entirely decimal digits with a value from 0 to `most`. from_chars
// stops at the first non-digit, so `rest != end` rejects "12a". A leading '+' or a blank fails
// outright. Empty text fails too. For example, "150" with most 100 gives nullopt.
std::optional<int32_t> ParseNumber(std::string_view text, int32_t most) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end || value < 0 || value > most) {
        return std::nullopt;
    }
    return value;
}

// "2,5,10" as a set of times tables.
std::optional<dudedur::TableSet> ParseTables(std::string_view text) {
    // Each comma-separated item must be a number from 0 to 10, and it sets bit n of the set. For
    // example, "2,5,10" gives 4 + 32 + 1024 = 1060. A repeated number sets the same bit again. An
    // empty item, as in "2,,5" or a trailing comma, fails the whole list.
    dudedur::TableSet tables = 0;
    while (true) {
        const size_t comma = text.find(',');
        const std::optional<int32_t> n = ParseNumber(text.substr(0, comma), 10);
        if (!n) return std::nullopt;
        // The cast is needed because `tables | (1u << n)` has type unsigned int.
        tables = static_cast<dudedur::TableSet>(tables | (1u << *n));
        // With no comma left, substr(0, npos) took the rest of the text, so this item was the last
        // one.
        if (comma == std::string_view::npos) return tables;
        text.remove_prefix(comma + 1);
    }
}

// The options as `dudedur catalogue` reads the same flags: without any operation, addition
// alone; brackets only with three arguments.
std::optional<GenerationOptions> ParseOptions(int argc, char** argv) {
    GenerationOptions options;
    options.addition = false;
    bool operationGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--add") {
            operationGiven = options.addition = true;
        } else if (arg == "--sub") {
            operationGiven = options.subtraction = true;
        } else if (arg == "--mul") {
            operationGiven = options.multiplication = true;
        } else if (arg == "--div") {
            operationGiven = options.division = true;
        } else if (arg == "--three") {
            options.threeArguments = true;
        } else if (arg == "--brackets") {
            options.brackets = true;
        } else if (arg == "--skip-zero-one") {
            options.skipZeroAndOne = true;
        } else if ((arg == "--add-range" || arg == "--mul-range") && i + 1 < argc) {
            const std::optional<int32_t> range = ParseNumber(argv[++i], 10000);
            if (!range) return std::nullopt;
            (arg == "--add-range" ? options.addRange : options.mulRange) = *range;
        } else if ((arg == "--min-argument" || arg == "--min-result") && i + 1 < argc) {
            const std::optional<int32_t> least = ParseNumber(argv[++i], 100);
            if (!least) return std::nullopt;
            (arg == "--min-argument" ? options.minArgument : options.minResult) = *least;
        } else if (arg == "--tables" && i + 1 < argc) {
            const std::optional<dudedur::TableSet> tables = ParseTables(argv[++i]);
            if (!tables) return std::nullopt;
            options.tables = *tables;
        } else if (arg == "--crossing" && i + 1 < argc) {
            const std::string_view choice = argv[++i];
            if (choice == "any") {
                options.crossing = TenCrossing::kAny;
            } else if (choice == "without") {
                options.crossing = TenCrossing::kWithout;
            } else if (choice == "with") {
                options.crossing = TenCrossing::kWith;
            } else {
                return std::nullopt;
            }
        } else {
            // Any unknown argument makes the parse fail, and main prints the usage text.
            return std::nullopt;
        }
    }
    if (!operationGiven) options.addition = true;
    // Brackets are dropped without three arguments, even if --brackets came first.
    if (!options.threeArguments) options.brackets = false;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<GenerationOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs(
            "Usage: dudedur_reference_sweep [--add] [--sub] [--mul] [--div] [--three] "
            "[--brackets]\n"
            "       [--skip-zero-one] [--add-range N] [--mul-range N] [--crossing "
            "any|without|with]\n"
            "       [--min-argument N] [--min-result N] [--tables 2,5,10]\n",
            stderr);
        // Exit code 2 marks a usage error, kept apart from the success code 0.
        return 2;
    }
    const auto catalogue =
        dudedur::testing::ReferenceSweep(*options, dudedur::BuildOperationPairs(*options));
    size_t problems = 0;
    for (const auto& group : catalogue) problems += group.problems.size();
    // The output has the form "total", a tab, then the count, with one line per run.
    std::printf("total\t%zu\n", problems);
    return 0;
}
