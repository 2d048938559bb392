#include "model/catalogue_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/catalogue_count.h"
#include "model/problem_draw.h"
#include "model/random.h"
#include "model/sweep.h"
#include "option_tables.h"
#include "problem_text.h"
#include "reference_draw.h"
#include "reference_sweep.h"

namespace dudedur {
namespace {

using testing::Describe;
using testing::Options;
constexpr testing::Operations kAll = testing::kAllOperations;

std::string Shown(const DudedurZadanie& problem) {
    return testing::ProblemText(problem) + (problem.invalid ? " (invalid)" : "");
}

Dudedur Indexed(const GenerationOptions& options) {
    const Result<Dudedur> catalogue = IndexCatalogue(options);
    EXPECT_TRUE(catalogue.ok()) << Describe(options);
    if (!catalogue.ok()) return Dudedur();
    EXPECT_NE(catalogue.value().Index(), nullptr) << Describe(options);
    return catalogue.value();
}

// Every problem is looked up in groups up to this size; in larger ones the first, the last and
// kSampledIndexes spread over the group.
constexpr int32_t kWholeGroupLimit = 4000;
constexpr int32_t kSampledIndexes = 3000;

std::vector<int32_t> IndexesToCheck(int32_t size, std::mt19937& random) {
    std::vector<int32_t> indexes;
    if (size <= kWholeGroupLimit) {
        for (int32_t i = 0; i < size; ++i) indexes.push_back(i);
        return indexes;
    }
    indexes.push_back(0);
    indexes.push_back(size - 1);
    std::uniform_int_distribution<int32_t> anywhere(0, size - 1);
    for (int32_t k = 0; k < kSampledIndexes; ++k) indexes.push_back(anywhere(random));
    return indexes;
}

// The index against the straightforward sweep over every option set of a table: the same groups
// in the same order with the same sizes, every problem in order when visited, and the same
// problem at every index looked up.
void ExpectIndexAnswersAsTheReferenceSweep(const std::vector<GenerationOptions>& table) {
    std::mt19937 random(20240611);
    for (const GenerationOptions& options : table) {
        const std::string name = Describe(options);
        const std::vector<testing::ReferenceGroup> reference = testing::ReferenceSweep(options);
        const Dudedur indexed = Indexed(options);
        ASSERT_EQ(indexed.GroupCount(), static_cast<int32_t>(reference.size())) << name;
        int64_t problems = 0;
        for (const testing::ReferenceGroup& group : reference) {
            problems += static_cast<int64_t>(group.problems.size());
        }
        ASSERT_EQ(indexed.ProblemCount(), problems) << name;
        for (int32_t g = 0; g < indexed.GroupCount(); ++g) {
            const std::string group = name + ", group " + std::to_string(g);
            const testing::ReferenceGroup& expected = reference[static_cast<size_t>(g)];
            const auto size = static_cast<int32_t>(expected.problems.size());
            EXPECT_EQ(indexed.GroupPair(g), (OperType{expected.op1, expected.op2})) << group;
            ASSERT_EQ(indexed.GroupSize(g), size) << group;

            size_t visited = 0;
            bool same = true;
            indexed.VisitProblems(g, [&](std::span<const DudedurZadanie> run) {
                EXPECT_FALSE(run.empty()) << group;
                for (const DudedurZadanie& problem : run) {
                    if (!same) return;
                    if (visited >= expected.problems.size()) {
                        ADD_FAILURE() << group << ": more problems than the reference's "
                                      << expected.problems.size() << ", " << Shown(problem);
                        same = false;
                        return;
                    }
                    if (!(problem == expected.problems[visited])) {
                        ADD_FAILURE()
                            << group << ", problem " << visited << ": visited " << Shown(problem)
                            << ", reference " << Shown(expected.problems[visited]);
                        same = false;
                        return;
                    }
                    ++visited;
                }
            });
            if (same) {
                EXPECT_EQ(visited, expected.problems.size()) << group;
            }

            for (int32_t i : IndexesToCheck(size, random)) {
                const DudedurZadanie found = indexed.ProblemAt(g, i);
                const DudedurZadanie& wanted = expected.problems[static_cast<size_t>(i)];
                if (!(found == wanted)) {
                    ADD_FAILURE() << group << ", index " << i << ": index " << Shown(found)
                                  << ", reference " << Shown(wanted);
                    break;
                }
            }
        }
    }
}

TEST(CatalogueIndex, AnswersAsTheReferenceSweep) {
    ExpectIndexAnswersAsTheReferenceSweep(testing::ComparisonTable());
}

// Under the smallest argument and result and the times tables: the index holds the kept
// problems as filing only them gives.
TEST(CatalogueIndex, FilteredAnswersAsTheReferenceSweep) {
    ExpectIndexAnswersAsTheReferenceSweep(testing::FilterTable());
}

// The window's progress bar moves through the sweep's positions: 0, then one above each value of
// the outer loop's argument (a with three arguments, b with two); a refusal reports nothing.
TEST(CatalogueIndex, ReportsTheSweepsProgressPositions) {
    const GenerationOptions cases[] = {
        Options({true}, true, false, true, 10, 20),
        Options(kAll, true, true, false, 100, 100),
        Options({false, true}, false, false, true, 10, 20),
        Options(kAll, false, false, false, 100, 100, TenCrossing::kWith),
        Options({}, true, false, false, 10, 20),
    };
    for (const GenerationOptions& options : cases) {
        const bool refused = BuildOperationPairs(options).empty();
        std::vector<std::pair<int32_t, int32_t>> swept;
        if (!refused) {
            swept.emplace_back(0, kSweepUpperBound);
            for (int32_t value = SweepLowerBound(options); value <= kSweepUpperBound; ++value) {
                swept.emplace_back(value + 1, kSweepUpperBound);
            }
        }
        std::vector<std::pair<int32_t, int32_t>> indexed;
        const Result<Dudedur> index = IndexCatalogue(
            options, [&](int32_t p, int32_t maximum) { indexed.emplace_back(p, maximum); });
        EXPECT_EQ(index.ok(), !refused) << Describe(options);
        EXPECT_EQ(indexed, swept) << Describe(options);
    }
}

TEST(CatalogueIndex, NoOperationIsRefused) {
    const Result<Dudedur> refused = IndexCatalogue(Options({}, true, true, false, 10, 20));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.status().IsRefusal());
    EXPECT_EQ(refused.message(), kNoOperationMessage);
}

// Copies of a catalogue share its index and answer alike; giving a catalogue another value
// leaves its copies as they were.
TEST(CatalogueIndex, CopiesShareTheIndex) {
    const GenerationOptions options = Options({true, true}, false, false, true, 20, 20);
    const std::vector<testing::ReferenceGroup> reference = testing::ReferenceSweep(options);
    Dudedur catalogue = Indexed(options);
    const Dudedur copy = catalogue;
    EXPECT_EQ(copy.Index(), catalogue.Index());
    EXPECT_EQ(copy.ProblemAt(1, 5), reference[1].problems[5]);

    catalogue = Dudedur();
    EXPECT_EQ(catalogue.GroupCount(), 0);
    EXPECT_EQ(catalogue.Index(), nullptr);
    EXPECT_EQ(copy.ProblemCount(), CountCatalogue(options));
    EXPECT_EQ(testing::GroupsOf(copy), reference);
}

// The tables hold nothing per problem: for the heaviest options, two million problems that fill
// 65 MB, the index stays under a megabyte.
TEST(CatalogueIndex, TablesDoNotGrowWithTheCatalogue) {
    for (TenCrossing crossing : testing::kCrossingChoices) {
        const GenerationOptions options = Options(kAll, true, true, false, 100, 100, crossing);
        const Dudedur indexed = Indexed(options);
        ASSERT_NE(indexed.Index(), nullptr);
        EXPECT_GT(indexed.ProblemCount(), 500000) << Describe(options);
        EXPECT_LT(indexed.Index()->TableBytes(), size_t{1} << 20) << Describe(options);
    }
}

// The draws of a worksheet, plain and without repeats, come out of the index as the reference
// draws them from the reference sweep's groups for the same seed; building the index takes no
// random number of the process's source.
TEST(CatalogueIndex, DrawsAsTheReference) {
    const GenerationOptions cases[] = {
        Options(kAll, true, true, false, 100, 100),
        Options(kAll, true, false, true, 37, 53, TenCrossing::kWith),
        Options({true, true}, false, false, false, 20, 20, TenCrossing::kWithout),
        Options({false, false, true}, false, false, true, 20, 20),  // 27 problems: repeats run out
    };
    const RepeatScope scopes[] = {RepeatScope::kAllowed, RepeatScope::kWithinSet,
                                  RepeatScope::kWithinSheet};
    for (const GenerationOptions& options : cases) {
        const std::vector<testing::ReferenceGroup> reference = testing::ReferenceSweep(options);
        for (uint64_t seed : {1u, 5u, 2024u}) {
            for (RepeatScope scope : scopes) {
                const std::string name = Describe(options) + ", seed " + std::to_string(seed) +
                                         ", scope " + std::to_string(static_cast<int>(scope));
                SeedRandom(seed);
                const Dudedur indexed = Indexed(options);
                RepeatGuard fromIndex(scope);
                std::vector<Dudedur::Drawn> drawnFromIndex;
                for (int32_t row = 0; row < 60; ++row) {
                    if (row % 20 == 0) fromIndex.StartSet();
                    drawnFromIndex.push_back(fromIndex.Draw(indexed, ProcessRandom()));
                }
                RandomSource random(seed);
                testing::ReferenceDraws fromReference(reference, scope);
                for (int32_t row = 0; row < 60; ++row) {
                    if (row % 20 == 0) fromReference.StartSet();
                    const Dudedur::Drawn expected = fromReference.Draw(random);
                    const Dudedur::Drawn& actual = drawnFromIndex[static_cast<size_t>(row)];
                    ASSERT_EQ(actual.group, expected.group) << name << ", row " << row;
                    ASSERT_EQ(actual.index, expected.index) << name << ", row " << row;
                    ASSERT_EQ(actual.problem, expected.problem)
                        << name << ", row " << row << ": " << Shown(actual.problem) << " vs "
                        << Shown(expected.problem);
                }
                EXPECT_EQ(fromIndex.Restarts(), fromReference.Restarts()) << name;
            }
        }
    }
}

}  // namespace
}  // namespace dudedur
