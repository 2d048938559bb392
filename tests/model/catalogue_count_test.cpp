#include "model/catalogue_count.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "model/catalogue_index.h"
#include "model/operation_fit.h"
#include "model/random.h"
#include "option_tables.h"

namespace dudedur {
namespace {

using testing::Describe;
using testing::Options;

// The count against the index, over the comparison table; the straightforward sweep checks both
// (Sweep.MatchesTheStraightforwardSweep).
TEST(CountCatalogue, EqualsTheBuiltCatalogue) {
    for (const GenerationOptions& options : testing::ComparisonTable()) {
        SCOPED_TRACE(Describe(options));
        const Result<Dudedur> catalogue = IndexCatalogue(options);
        ASSERT_TRUE(catalogue.ok());
        EXPECT_EQ(CountCatalogue(options), catalogue.value().ProblemCount());
    }
}

TEST(CountCatalogue, FilteredEqualsTheBuiltCatalogue) {
    for (const GenerationOptions& options : testing::FilterTable()) {
        SCOPED_TRACE(Describe(options));
        const Result<Dudedur> catalogue = IndexCatalogue(options);
        ASSERT_TRUE(catalogue.ok());
        EXPECT_EQ(CountCatalogue(options), catalogue.value().ProblemCount());
    }
}

TEST(CountCatalogue, NoOperationCountsNothing) {
    for (TenCrossing crossing : testing::kCrossingChoices) {
        for (bool three : {false, true}) {
            const GenerationOptions options = Options({}, three, three, false, 100, 100, crossing);
            EXPECT_EQ(CountCatalogue(options), 0) << Describe(options);
        }
    }
}

// The window counts on a worker thread while the main thread may draw problems: the count takes
// no random number, and counts on several threads at once agree.
TEST(CountCatalogue, TakesNoRandomNumberAndRunsOnAnyThread) {
    const GenerationOptions options =
        Options(testing::kAllOperations, true, true, false, 100, 100, TenCrossing::kWithout);
    SeedRandom(11);
    const int64_t expected = CountCatalogue(options);
    const double next = NextUniform();
    SeedRandom(11);
    EXPECT_EQ(NextUniform(), next);

    std::vector<std::future<int64_t>> counts;
    for (int t = 0; t < 3; ++t) {
        counts.push_back(std::async(std::launch::async, [&] { return CountCatalogue(options); }));
    }
    for (auto& count : counts) EXPECT_EQ(count.get(), expected);
}

// The widest ranges that change the catalogue: one less leaves out its largest exercises, any
// wider makes the same exercises.
TEST(CountCatalogue, TheWidestRangesAreTheLastThatChangeIt) {
    for (bool three : {false, true}) {
        for (const bool multiplicative : {false, true}) {
            const int32_t widest = multiplicative ? kWidestMulRange : WidestAddRange(three);
            const auto count = [&](int32_t range) {
                GenerationOptions options = Options(testing::kAllOperations, three, three, false,
                                                    100, 100, TenCrossing::kAny);
                (multiplicative ? options.mulRange : options.addRange) = range;
                return CountCatalogue(options);
            };
            EXPECT_LT(count(widest - 1), count(widest)) << three << multiplicative;
            EXPECT_EQ(count(widest), count(10000)) << three << multiplicative;
        }
    }
}

// Every chosen operation that keeps an exercise, and only those, is held; the count is the
// catalogue's.
TEST(CountByOperation, NamesTheOperationsThatKeepNoExercise) {
    const struct {
        const char* name;
        GenerationOptions options;
        std::vector<int32_t> without;
    } cases[] = {
        {"addition and multiplication", {.addition = true, .multiplication = true}, {}},
        {"sums from 15 within 10",
         {.addition = true, .multiplication = true, .minResult = 15},
         {kOpAdd}},
        {"no divisor allowed",
         {.addition = true, .division = true, .tables = 1},  // by 0 alone
         {kOpDiv}},
        {"no table at all", {.addition = true, .multiplication = true, .tables = 0}, {kOpMul}},
        {"no operation", {.addition = false}, {}},
    };
    for (const auto& c : cases) {
        const OperationCount counted = CountByOperation(c.options);
        EXPECT_EQ(counted.withoutExercise, c.without) << c.name;
        EXPECT_EQ(counted.exercises, CountCatalogue(c.options)) << c.name;
    }
}

}  // namespace
}  // namespace dudedur
