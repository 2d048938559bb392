/*
 * Tests the production sweep built by IndexCatalogue against counts traced by hand and against the
 * reference sweep. The hand cases cover the fixed order of operation pairs, the refusal of an
 * empty selection, known catalogue sizes, the first and last problems, the order of groups,
 * bracket modes and progress reports. The reference comparisons run group by group over the
 * comparison and filter tables. Sweep turns a refused build into a test failure, and GroupsOf and
 * PairsOf read a catalogue back for comparing. In the option calls, operation code 1 is addition,
 * 2 subtraction, 3 multiplication and 4 division, as the addition-only and "2 + 9" cases show.
 */
#include "model/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/catalogue_count.h"
#include "model/catalogue_index.h"
#include "option_tables.h"
#include "problem_text.h"
#include "reference_sweep.h"

namespace dudedur {
namespace {

using testing::Describe;
using testing::Operations;
using testing::Options;
constexpr Operations kAll = testing::kAllOperations;

// A refused build is recorded as a failure with the options described, and an empty catalogue is
// returned so that the caller's checks fail instead of reading an error result.
Dudedur Sweep(const GenerationOptions& options) {
    const Result<Dudedur> catalogue = IndexCatalogue(options);
    EXPECT_TRUE(catalogue.ok()) << Describe(options);
    return catalogue.ok() ? catalogue.value() : Dudedur();
}

// The pair of each group in group order, to compare group order with a list.
std::vector<OperType> PairsOf(const Dudedur& catalogue) {
    std::vector<OperType> pairs;
    for (int32_t g = 0; g < catalogue.GroupCount(); ++g) pairs.push_back(catalogue.GroupPair(g));
    return pairs;
}

// The expected pair of one group and its number of problems.
struct GroupCount {
    int32_t op1, op2;
    int32_t count;
};

TEST(BuildOperationPairs, FollowsTheFixedOrder) {
    const std::vector<OperType> all3 =
        BuildOperationPairs(Options(kAll, true, false, false, 10, 20));
    // Three arguments: the four same-operation pairs in operation order first, then each mixed
    // pair followed by its reverse.
    const std::vector<OperType> expected3 = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 2}, {2, 1},
                                             {1, 3}, {3, 1}, {1, 4}, {4, 1}, {2, 3}, {3, 2},
                                             {2, 4}, {4, 2}, {3, 4}, {4, 3}};
    EXPECT_EQ(all3, expected3);
    const std::vector<OperType> all2 =
        BuildOperationPairs(Options(kAll, false, false, false, 10, 20));
    // Two arguments: op1 is 0 and the order is subtraction, addition, multiplication, division.
    const std::vector<OperType> expected2 = {{0, 2}, {0, 1}, {0, 3}, {0, 4}};
    EXPECT_EQ(all2, expected2);
    // Subtraction and multiplication only: the same pattern, keeping only the pairs of the chosen
    // operations.
    const std::vector<OperType> subMul =
        BuildOperationPairs(Options({false, true, true, false}, true, false, false, 10, 20));
    const std::vector<OperType> expectedSubMul = {{2, 2}, {3, 3}, {2, 3}, {3, 2}};
    EXPECT_EQ(subMul, expectedSubMul);
    EXPECT_TRUE(BuildOperationPairs(Options({}, true, false, false, 10, 20)).empty());
}

TEST(Sweep, NoOperationIsRefused) {
    const Result<Dudedur> refused = IndexCatalogue(Options({}, true, true, false, 10, 20));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(),
              "Nie wybrano operacji!\n\nZaznacz: dodawanie, odejmowanie, mnożenie lub dzielenie");
}

TEST(Sweep, KnownCatalogues) {
    // Two-argument counts traced: addition with skipping within 20 has sums s from 4 to 20 with s
    // - 3 pairs each, 1 + ... + 17 = 153. Within 20, c <= b <= 20 gives 21 * 22 / 2 = 231
    // differences, and as many sums. Products with factors up to 10 number 67, and quotients 45
    // (11 for divisor 2, then 7, 6, 5, 4 and 3 for each divisor from 7 to 10). Within 100 it is
    // 101 * 102 / 2 = 5151, all 121 products, and 9 divisors times 11 quotients = 99.
    const struct {
        std::string name;
        GenerationOptions options;
        std::vector<GroupCount> groups;  // empty: only the total is checked
        int64_t total;
    } cases[] = {
        {"addition, two arguments, skip, 20",
         Options({true}, false, false, true, 20, 20),
         {{0, 1, 153}},
         153},
        {"all, two arguments, 20",
         Options(kAll, false, false, false, 20, 20),
         {{0, 2, 231}, {0, 1, 231}, {0, 3, 67}, {0, 4, 45}},
         574},
        {"all, two arguments, 100",
         Options(kAll, false, false, false, 100, 100),
         {{0, 2, 5151}, {0, 1, 5151}, {0, 3, 121}, {0, 4, 99}},
         10522},
        {"all, three arguments, skip, 20", Options(kAll, true, false, true, 20, 20), {}, 9251},
        {"all, three arguments, brackets, skip, 20",
         Options(kAll, true, true, true, 20, 20),
         {},
         18790},
        {"all, three arguments, 100", Options(kAll, true, false, false, 100, 100), {}, 1112935},
        {"all, three arguments, brackets, 100",
         Options(kAll, true, true, false, 100, 100),
         {},
         2034562},
    };
    for (const auto& c : cases) {
        const Dudedur catalogue = Sweep(c.options);
        EXPECT_EQ(catalogue.ProblemCount(), c.total) << c.name;
        // Each of the 16 pairs of the four operations has at least one valid three-argument
        // problem in these ranges.
        if (c.options.threeArguments) {
            EXPECT_EQ(catalogue.GroupCount(), 16) << c.name;
        }
        if (c.groups.empty()) continue;
        ASSERT_EQ(catalogue.GroupCount(), static_cast<int32_t>(c.groups.size())) << c.name;
        for (size_t g = 0; g < c.groups.size(); ++g) {
            const OperType pair = catalogue.GroupPair(static_cast<int32_t>(g));
            EXPECT_EQ(pair.op1, c.groups[g].op1) << c.name << " group " << g;
            EXPECT_EQ(pair.op2, c.groups[g].op2) << c.name << " group " << g;
            EXPECT_EQ(catalogue.GroupSize(static_cast<int32_t>(g)), c.groups[g].count)
                << c.name << " group " << g;
        }
    }
}

// With skipping, b and c start at 2 and c moves fastest, so 2 + 2 = 4 then 2 + 3. The last is 18 +
// 2 = 20, because b = 18 is the largest b with a c >= 2 and b + c <= 20. a stays 0 with two
// arguments.
TEST(Sweep, ProblemsFollowTheSweepOrder) {
    const Dudedur catalogue = Sweep(Options({true}, false, false, true, 20, 20));
    const DudedurZadanie first = catalogue.ProblemAt(0, 0);
    const DudedurZadanie second = catalogue.ProblemAt(0, 1);
    const DudedurZadanie last = catalogue.ProblemAt(0, catalogue.GroupSize(0) - 1);
    EXPECT_EQ((std::vector<int32_t>{first.a, first.b, first.c, first.result}),
              (std::vector<int32_t>{0, 2, 2, 4}));
    EXPECT_EQ((std::vector<int32_t>{second.b, second.c}), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ((std::vector<int32_t>{last.b, last.c, last.result}),
              (std::vector<int32_t>{18, 2, 20}));
}

// The groups stand where the full sweep first meets a valid problem of their pair, which is not
// the order of the pair list.
TEST(Sweep, GroupsStandInOrderOfTheirFirstProblem) {
    // At a = b = c = 2, twelve pairs give a valid problem in pair order. 2 - 2 - 2 goes negative,
    // 2 : 2 : 2 leaves a remainder, and 2 - 2 * 2 and 2 : 2 - 2 go negative. These four groups
    // first appear together at a = 4, b = c = 2 (for example 4 - 2 - 2 = 0), so they come last in
    // pair order.
    const Dudedur catalogue = Sweep(Options(kAll, true, false, true, 20, 20));
    const std::vector<OperType> expected = {{1, 1}, {3, 3}, {1, 2}, {2, 1}, {1, 3}, {3, 1},
                                            {1, 4}, {4, 1}, {3, 2}, {2, 4}, {3, 4}, {4, 3},
                                            {2, 2}, {4, 4}, {2, 3}, {4, 2}};
    EXPECT_EQ(PairsOf(catalogue), expected);
}

TEST(Sweep, BracketsAreAlwaysShownAndNeverRepeatAdditions) {
    const Dudedur catalogue = Sweep(Options(kAll, true, true, false, 30, 30));
    for (const auto& group : testing::GroupsOf(catalogue)) {
        for (const DudedurZadanie& problem : group.problems) {
            // Each candidate is filed with left and right brackets only. For + + the right mode is
            // skipped because it has the same value, so only left brackets appear there.
            ASSERT_NE(problem.bracketMode, kBracketsNone);
            if (group.op1 == kOpAdd && group.op2 == kOpAdd) {
                ASSERT_EQ(problem.bracketMode, kBracketsLeft);
            }
            ASSERT_FALSE(problem.invalid);
            ASSERT_EQ(problem.op1, group.op1);
            ASSERT_EQ(problem.op2, group.op2);
        }
    }
}

TEST(Sweep, ProgressFollowsTheOuterLoop) {
    const struct {
        std::string name;
        GenerationOptions options;
        int32_t firstPosition;
    } cases[] = {
        {"three arguments, skip", Options({true}, true, false, true, 10, 20), 3},
        {"three arguments", Options({true}, true, false, false, 10, 20), 1},
        {"two arguments, skip", Options({true}, false, false, true, 10, 20), 3},
        {"two arguments", Options({false, true}, false, false, false, 10, 20), 1},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> positions;
        // The maximum reported is always 100, the highest argument.
        ASSERT_TRUE(IndexCatalogue(c.options, [&](int32_t position, int32_t maximum) {
                        EXPECT_EQ(maximum, 100) << c.name;
                        positions.push_back(position);
                    }).ok());
        // An initial 0, then a run ending at 101. Skipping starts it at 3 instead of 1 in two- and
        // three-argument mode alike, one call for each value 2..100 or 0..100 of the outer loop.
        std::vector<int32_t> expected = {0};
        for (int32_t p = c.firstPosition; p <= 101; ++p) expected.push_back(p);
        EXPECT_EQ(positions, expected) << c.name;
    }
}

// The production sweep against the rules read literally, catalogue for catalogue: the same
// groups in the same order with the same problems, and the count of them all.
void ExpectSweepMatchesTheStraightforwardSweep(const std::vector<GenerationOptions>& table) {
    for (const GenerationOptions& options : table) {
        SCOPED_TRACE(Describe(options));
        // Building the pairs once and handing them to the reference makes both sweeps use the same
        // pair list.
        const std::vector<OperType> pairs = BuildOperationPairs(options);
        const auto expected = testing::ReferenceSweep(options, pairs);
        const auto actual = testing::GroupsOf(Sweep(options));
        // Sizes are asserted before indexing, because std::equal with three iterators reads the
        // expected range for the actual one's length.
        ASSERT_EQ(actual.size(), expected.size());
        int64_t total = 0;
        for (size_t g = 0; g < expected.size(); ++g) {
            SCOPED_TRACE("group " + std::to_string(g));
            total += static_cast<int64_t>(expected[g].problems.size());
            const auto& group = actual[g];
            ASSERT_EQ(group.op1, expected[g].op1);
            ASSERT_EQ(group.op2, expected[g].op2);
            ASSERT_EQ(group.problems.size(), expected[g].problems.size());
            ASSERT_TRUE(std::equal(group.problems.begin(), group.problems.end(),
                                   expected[g].problems.begin()));
        }
        // The count computed from the options alone must equal the number of problems the
        // reference filed.
        EXPECT_EQ(CountCatalogue(options), total);
    }
}

// Under every crossing choice: every operation subset, two and three arguments, brackets,
// skipping, and small, window and odd ranges.
TEST(Sweep, MatchesTheStraightforwardSweep) {
    ExpectSweepMatchesTheStraightforwardSweep(testing::ComparisonTable());
}

// Under the smallest argument and result and the times tables, alone and together with each
// other and the crossing choice: the kept problems filed in the sweep's order.
TEST(Sweep, FilteredMatchesTheStraightforwardSweep) {
    ExpectSweepMatchesTheStraightforwardSweep(testing::FilterTable());
}

// Within ten (addition range 10) no step can cross: with crossing every problem with an addition
// or a subtraction goes, and so do the groups of their pairs; without, nothing goes.
TEST(Sweep, WithinTenNothingCrosses) {
    // With x, y <= 10, ones digits sum to at most x + y <= 10, so no sum crosses. A difference
    // that crosses needs x with ones digit 1..9, so x = 1..9, and y with a larger ones digit; that
    // makes y > x and the difference negative, and y = 10 has ones digit 0.
    for (bool brackets : {false, true}) {
        SCOPED_TRACE(brackets ? "brackets" : "no brackets");
        const Dudedur any = Sweep(Options(kAll, true, brackets, false, 10, 20));
        const Dudedur without =
            Sweep(Options(kAll, true, brackets, false, 10, 20, TenCrossing::kWithout));
        const Dudedur with =
            Sweep(Options(kAll, true, brackets, false, 10, 20, TenCrossing::kWith));
        EXPECT_EQ(testing::GroupsOf(without), testing::GroupsOf(any));
        std::vector<testing::ReferenceGroup> multiplicative;
        for (const auto& group : testing::GroupsOf(any)) {
            if (IsMultiplicative(group.op1) && IsMultiplicative(group.op2)) {
                multiplicative.push_back(group);
            }
        }
        // The four groups of only multiplication and division: (3, 3), (3, 4), (4, 3) and (4, 4).
        EXPECT_EQ(multiplicative.size(), 4u);
        EXPECT_EQ(testing::GroupsOf(with), multiplicative);
    }
    // An addition-only catalogue with crossing loses every problem, so it has no groups at all.
    const Dudedur additionWith =
        Sweep(Options({true}, false, false, false, 10, 20, TenCrossing::kWith));
    EXPECT_EQ(additionWith.GroupCount(), 0);
}

// Catalogues small enough to count by hand.
TEST(Sweep, KnownFilteredCatalogues) {
    const struct {
        std::string name;
        GenerationOptions options;
        std::vector<GroupCount> groups;
    } cases[] = {
        // 3 * 0 to 3 * 10 and 0 * 3 to 10 * 3, 3 * 3 once; 0 : 3 to 30 : 3.
        {"multiplication and division by 3 within 100",
         testing::Filtered(Options({false, false, true, true}, false, false, false, 20, 100), 0, 0,
                           testing::Tables({3})),
         {{0, 3, 21}, {0, 4, 11}}},
        // b - c with 20 >= b >= c >= 10; of the sums only 10 + 10.
        {"within 20, numbers from 10",
         testing::Filtered(Options({true, true}, false, false, false, 20, 20), 10, 0),
         {{0, 2, 66}, {0, 1, 1}}},
        // b + c = 20: 0 + 20 to 20 + 0; of the differences only 20 - 0, found after 0 + 20.
        {"results from 20 within 20",
         testing::Filtered(Options({true, true}, false, false, false, 20, 20), 0, 20),
         {{0, 1, 21}, {0, 2, 1}}},
        // Sums of numbers from 11 within 30: 9 + 8 + ... + 1; no factor is above 10.
        {"products of numbers from 11",
         testing::Filtered(Options({true, false, true}, false, false, false, 30, 100), 11, 0),
         {{0, 1, 45}}},
    };
    for (const auto& c : cases) {
        const Dudedur catalogue = Sweep(c.options);
        // The group count is asserted first so that indexing the expected groups is in range.
        ASSERT_EQ(catalogue.GroupCount(), static_cast<int32_t>(c.groups.size())) << c.name;
        for (size_t g = 0; g < c.groups.size(); ++g) {
            const OperType pair = catalogue.GroupPair(static_cast<int32_t>(g));
            EXPECT_EQ(pair, (OperType{c.groups[g].op1, c.groups[g].op2})) << c.name << " " << g;
            EXPECT_EQ(catalogue.GroupSize(static_cast<int32_t>(g)), c.groups[g].count)
                << c.name << " group " << g;
        }
    }
}

// A filtered catalogue's groups stand in order of their first kept problem: with crossing, the
// first problems 0 - 0 and 0 + 0 go, so the products and quotients come first.
TEST(Sweep, FilteredGroupsStandInOrderOfTheirFirstKeptProblem) {
    const Dudedur catalogue = Sweep(Options(kAll, false, false, false, 20, 20, TenCrossing::kWith));
    // 0 * 0 is kept at b = c = 0. 0 : 0 and 0 : 1 are refused, so the first quotient is 0 : 2. A
    // sum needs b >= 2 for ones digits above 10, and a difference below b = 11 needs c > b or
    // meets a ones digit of 0.
    const std::vector<OperType> expected = {{0, 3}, {0, 4}, {0, 1}, {0, 2}};
    EXPECT_EQ(PairsOf(catalogue), expected);
    // 2 + 9 is the first sum that crosses, 11 - 2 the first difference.
    EXPECT_EQ(testing::ProblemText(catalogue.ProblemAt(2, 0)), "2 + 9 = 11");
    EXPECT_EQ(testing::ProblemText(catalogue.ProblemAt(3, 0)), "11 - 2 = 9");
}

}  // namespace
}  // namespace dudedur
