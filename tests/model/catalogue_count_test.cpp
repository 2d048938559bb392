#include "model/catalogue_count.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "model/catalogue_index.h"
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

}  // namespace
}  // namespace dudedur
