#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "model/catalogue_index.h"
#include "model/random.h"
#include "option_tables.h"
#include "problem_text.h"

namespace dudedur {
namespace {

using testing::ProblemText;

Dudedur Indexed(const GenerationOptions& options) {
    const Result<Dudedur> catalogue = IndexCatalogue(options);
    EXPECT_TRUE(catalogue.ok()) << testing::Describe(options);
    return catalogue.ok() ? catalogue.value() : Dudedur();
}

// Sums and differences up to 1 with a result of at least 1: 0 + 1, 1 + 0 and 1 - 0. The sweep
// meets 0 + 1 first, so the sums' group comes first although subtraction's pair comes first.
GenerationOptions SumsBeforeDifferences() {
    GenerationOptions options = testing::OperationsOnly(true, true, false, false);
    options.addRange = 1;
    options.minResult = 1;
    return options;
}

TEST(Catalogue, FilesByOperationPairInOrderOfTheFirstProblemMet) {
    const Dudedur catalogue = Indexed(SumsBeforeDifferences());
    ASSERT_EQ(catalogue.GroupCount(), 2);
    EXPECT_EQ(catalogue.GroupPair(0), (OperType{kOpNone, kOpAdd}));
    EXPECT_EQ(catalogue.GroupPair(1), (OperType{kOpNone, kOpSub}));
    EXPECT_EQ(catalogue.GroupSize(0), 2);
    EXPECT_EQ(catalogue.GroupSize(1), 1);
    EXPECT_EQ(catalogue.ProblemCount(), 3);
    EXPECT_EQ(ProblemText(catalogue.ProblemAt(0, 0)), "0 + 1 = 1");
    EXPECT_EQ(ProblemText(catalogue.ProblemAt(0, 1)), "1 + 0 = 1");
    EXPECT_EQ(ProblemText(catalogue.ProblemAt(1, 0)), "1 - 0 = 1");
}

// The four two-argument operations stand in their own groups, (0, 2), (0, 1), (0, 3) and (0, 4),
// each holding only problems of its pair.
TEST(Catalogue, TwoArgumentProblemsStandInGroupsOfTheirOwn) {
    const Dudedur catalogue = Indexed(testing::OperationsOnly(true, true, true, true));
    const OperType pairs[] = {
        {kOpNone, kOpSub}, {kOpNone, kOpAdd}, {kOpNone, kOpMul}, {kOpNone, kOpDiv}};
    ASSERT_EQ(catalogue.GroupCount(), 4);
    for (int32_t g = 0; g < 4; ++g) {
        EXPECT_EQ(catalogue.GroupPair(g), pairs[g]) << "group " << g;
        catalogue.VisitProblems(g, [&](std::span<const DudedurZadanie> run) {
            for (const DudedurZadanie& problem : run) {
                ASSERT_EQ((OperType{problem.op1, problem.op2}), pairs[g])
                    << "group " << g << ": " << ProblemText(problem);
            }
        });
    }
}

TEST(Catalogue, TheEmptyCatalogueHasNoGroupAndProblemAtGivesACopy) {
    const Dudedur empty;
    EXPECT_EQ(empty.GroupCount(), 0);
    EXPECT_EQ(empty.ProblemCount(), 0);
    EXPECT_EQ(empty.Index(), nullptr);

    const Dudedur catalogue = Indexed(SumsBeforeDifferences());
    DudedurZadanie copy = catalogue.ProblemAt(0, 1);
    copy.b = 99;
    EXPECT_EQ(copy.b, 99);
    EXPECT_EQ(catalogue.ProblemAt(0, 1).b, 1);
}

TEST(Catalogue, RandomProblemFromOneProblemTakesNoRandomNumber) {
    GenerationOptions zero = testing::OperationsOnly(true, false, false, false);
    zero.addRange = 0;  // 0 + 0 alone
    const Dudedur catalogue = Indexed(zero);
    ASSERT_EQ(catalogue.ProblemCount(), 1);
    RandomSource random(3);
    for (int i = 0; i < 10; ++i) {
        const Dudedur::Drawn drawn = catalogue.RandomProblem(random);
        EXPECT_EQ(drawn.group, 0);
        EXPECT_EQ(drawn.index, 0);
        EXPECT_EQ(ProblemText(drawn.problem), "0 + 0 = 0");
    }
    EXPECT_EQ(random.NextUniform(), RandomSource(3).NextUniform());
}

// Groups are drawn first, so a small group comes up as often as a large one; the first and last
// groups have half the weight of the middle ones.
TEST(Catalogue, RandomProblemDrawsGroupsBeforeProblems) {
    // With an addition range of 0, addition (and subtraction) have one problem each; products
    // up to 100 are 121.
    GenerationOptions sumAndProducts = testing::OperationsOnly(true, false, true, false);
    sumAndProducts.addRange = 0;
    sumAndProducts.mulRange = 100;
    GenerationOptions differenceSumAndProducts = sumAndProducts;
    differenceSumAndProducts.subtraction = true;
    const struct {
        GenerationOptions options;
        std::vector<int32_t> groupSizes;
        std::vector<double> groupShares;
    } cases[] = {
        {sumAndProducts, {1, 121}, {0.5, 0.5}},
        {differenceSumAndProducts, {1, 1, 121}, {0.25, 0.5, 0.25}},
    };
    constexpr int kDraws = 100000;
    RandomSource random(99);
    for (const auto& c : cases) {
        const Dudedur catalogue = Indexed(c.options);
        ASSERT_EQ(catalogue.GroupCount(), static_cast<int32_t>(c.groupSizes.size()));
        for (int32_t g = 0; g < catalogue.GroupCount(); ++g) {
            ASSERT_EQ(catalogue.GroupSize(g), c.groupSizes[static_cast<size_t>(g)]) << g;
        }
        std::vector<int> seen(c.groupSizes.size());
        for (int i = 0; i < kDraws; ++i) {
            const Dudedur::Drawn drawn = catalogue.RandomProblem(random);
            ++seen[static_cast<size_t>(drawn.group)];
            ASSERT_EQ(drawn.problem, catalogue.ProblemAt(drawn.group, drawn.index));
        }
        for (size_t g = 0; g < seen.size(); ++g) {
            EXPECT_NEAR(seen[g] / double{kDraws}, c.groupShares[g], 0.01)
                << "group " << g << " of " << seen.size();
        }
    }
}

}  // namespace
}  // namespace dudedur
