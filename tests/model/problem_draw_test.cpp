#include "model/problem_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "model/catalogue_index.h"
#include "model/random.h"
#include "option_tables.h"

namespace dudedur {
namespace {

using Key = std::pair<int32_t, int32_t>;

Key KeyOf(const Dudedur::Drawn& drawn) { return {drawn.group, drawn.index}; }

// Products of two factors from 2 to 10 up to 20: 9 + 5 + 4 + 3 + 2 + 1 + 1 + 1 + 1 = 27
// problems in one group (factor 2 with 2..10, 3 with 2..6, ..., 10 with 2).
Dudedur Indexed(const GenerationOptions& options) {
    const Result<Dudedur> catalogue = IndexCatalogue(options);
    EXPECT_TRUE(catalogue.ok());
    return catalogue.ok() ? catalogue.value() : Dudedur();
}

Dudedur SmallCatalogue() {
    GenerationOptions options;
    options.addition = false;
    options.multiplication = true;
    options.skipZeroAndOne = true;
    options.mulRange = 20;
    return Indexed(options);
}

TEST(RepeatGuard, TheSmallCatalogueHas27Products) {
    const Dudedur catalogue = SmallCatalogue();
    EXPECT_EQ(catalogue.GroupCount(), 1);
    EXPECT_EQ(catalogue.ProblemCount(), 27);
}

// Every draw checks the problem it returns against the catalogue.
void ExpectDrawnFromCatalogue(const Dudedur& catalogue, const Dudedur::Drawn& drawn) {
    ASSERT_LT(drawn.group, catalogue.GroupCount());
    ASSERT_LT(drawn.index, catalogue.GroupSize(drawn.group));
    EXPECT_EQ(drawn.problem, catalogue.ProblemAt(drawn.group, drawn.index));
}

TEST(RepeatGuard, ThreeSetsOfNineWithinTheSheetTakeAll27) {
    const Dudedur catalogue = SmallCatalogue();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSource random(seed);
        RepeatGuard guard(RepeatScope::kWithinSheet);
        std::set<Key> seen;
        for (int set = 0; set < 3; ++set) {
            guard.StartSet();
            for (int row = 0; row < 9; ++row) {
                const Dudedur::Drawn drawn = guard.Draw(catalogue, random);
                ExpectDrawnFromCatalogue(catalogue, drawn);
                seen.insert(KeyOf(drawn));
            }
        }
        EXPECT_EQ(seen.size(), 27u);
        EXPECT_FALSE(guard.RanOut());
    }
}

// Ten sets of 18 from 27 problems: no repeat within a set, and since every set starts afresh the
// scope never runs out, although the sheet repeats problems.
TEST(RepeatGuard, WithinTheSetEachSetIsFreeOfRepeats) {
    const Dudedur catalogue = SmallCatalogue();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSource random(seed);
        RepeatGuard guard(RepeatScope::kWithinSet);
        for (int set = 0; set < 10; ++set) {
            guard.StartSet();
            std::set<Key> seen;
            for (int row = 0; row < 18; ++row) {
                const Dudedur::Drawn drawn = guard.Draw(catalogue, random);
                ExpectDrawnFromCatalogue(catalogue, drawn);
                EXPECT_TRUE(seen.insert(KeyOf(drawn)).second) << "set " << set << " row " << row;
            }
        }
        EXPECT_FALSE(guard.RanOut());
    }
}

TEST(RepeatGuard, AllowedDrawsExactlyAsBefore) {
    const Dudedur catalogue = SmallCatalogue();
    RandomSource plain(5);
    std::vector<Key> before;
    for (int i = 0; i < 200; ++i) before.push_back(KeyOf(catalogue.RandomProblem(plain)));
    RandomSource random(5);
    RepeatGuard guard;
    std::vector<Key> now;
    for (int i = 0; i < 200; ++i) {
        if (i % 18 == 0) guard.StartSet();
        now.push_back(KeyOf(guard.Draw(catalogue, random)));
    }
    EXPECT_EQ(now, before);
    EXPECT_FALSE(guard.RanOut());
}

// Until a problem would repeat, a guarded draw takes the same random numbers as before: in a
// catalogue of 176 851 sums a whole worksheet of 180 draws usually has no repeat at all.
TEST(RepeatGuard, WithoutARepeatTheDrawsAreAsBefore) {
    GenerationOptions options;
    options.threeArguments = true;
    options.addRange = 100;
    const Dudedur catalogue = Indexed(options);
    ASSERT_EQ(catalogue.ProblemCount(), 176851);
    int checkedSeeds = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSource plain(seed);
        std::vector<Key> before;
        for (int i = 0; i < 180; ++i) before.push_back(KeyOf(catalogue.RandomProblem(plain)));
        if (std::set<Key>(before.begin(), before.end()).size() < before.size()) continue;
        ++checkedSeeds;
        for (RepeatScope scope : {RepeatScope::kWithinSet, RepeatScope::kWithinSheet}) {
            RandomSource random(seed);
            RepeatGuard guard(scope);
            std::vector<Key> now;
            for (int i = 0; i < 180; ++i) {
                if (i % 18 == 0) guard.StartSet();
                now.push_back(KeyOf(guard.Draw(catalogue, random)));
            }
            EXPECT_EQ(now, before);
        }
    }
    EXPECT_GT(checkedSeeds, 3);
}

// When every problem is used the scope starts again instead of searching for ever: 100 draws
// from 27 problems are four runs, each without a repeat, the first three complete.
TEST(RepeatGuard, RunningOutStartsTheScopeAgain) {
    const Dudedur catalogue = SmallCatalogue();
    RandomSource random(8);
    RepeatGuard guard(RepeatScope::kWithinSheet);
    std::set<Key> run;
    for (int i = 0; i < 100; ++i) {
        if (i % 27 == 0) run.clear();
        const Dudedur::Drawn drawn = guard.Draw(catalogue, random);
        EXPECT_TRUE(run.insert(KeyOf(drawn)).second) << "draw " << i;
        EXPECT_EQ(guard.Restarts(), i / 27) << "draw " << i;
    }
    EXPECT_EQ(guard.Restarts(), 3);
    EXPECT_TRUE(guard.RanOut());
    guard.Reset();
    EXPECT_EQ(guard.Restarts(), 3);
}

// Groups of 1, 21 and 11 problems (the sum 0 + 0, the products and the quotients of the table of
// 10), drawn group first: every problem comes once before any comes twice.
TEST(RepeatGuard, EveryProblemComesOnceBeforeAnyRepeats) {
    GenerationOptions options = testing::OperationsOnly(true, false, true, true);
    options.addRange = 0;
    options.mulRange = 100;
    options.tables = testing::Tables({10});
    const Dudedur catalogue = Indexed(options);
    ASSERT_EQ(catalogue.GroupCount(), 3);
    EXPECT_EQ(catalogue.GroupSize(0), 1);
    EXPECT_EQ(catalogue.GroupSize(1), 21);
    EXPECT_EQ(catalogue.GroupSize(2), 11);
    const auto count = static_cast<int>(catalogue.ProblemCount());
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSource random(seed);
        RepeatGuard guard(RepeatScope::kWithinSheet);
        std::set<Key> seen;
        for (int i = 0; i < count; ++i) {
            const Dudedur::Drawn drawn = guard.Draw(catalogue, random);
            ExpectDrawnFromCatalogue(catalogue, drawn);
            EXPECT_TRUE(seen.insert(KeyOf(drawn)).second) << "draw " << i;
        }
        EXPECT_FALSE(guard.RanOut());
        guard.Draw(catalogue, random);
        EXPECT_TRUE(guard.RanOut());
        // A new worksheet starts with nothing used.
        guard.Reset();
        seen.clear();
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(seen.insert(KeyOf(guard.Draw(catalogue, random))).second)
                << "again, draw " << i;
        }
        EXPECT_EQ(guard.Restarts(), 1);
    }
}

// Two groups of one problem each: once the first is used, a redraw has one group left and one
// problem in it, and so takes no random number beyond the first draw's group.
TEST(RepeatGuard, ARedrawLeavesOutTheFullGroups) {
    GenerationOptions options = testing::OperationsOnly(true, true, false, false);
    options.addRange = 0;  // 0 - 0 and 0 + 0
    const Dudedur catalogue = Indexed(options);
    ASSERT_EQ(catalogue.GroupCount(), 2);
    ASSERT_EQ(catalogue.ProblemCount(), 2);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSource random(seed);
        RepeatGuard guard(RepeatScope::kWithinSheet);
        const Dudedur::Drawn first = guard.Draw(catalogue, random);
        const Dudedur::Drawn second = guard.Draw(catalogue, random);
        EXPECT_NE(second.group, first.group);
        RandomSource again(seed);
        again.NextUniform();  // the first draw's group
        again.NextUniform();  // the second draw's group
        EXPECT_EQ(again.NextUniform(), random.NextUniform());
    }
}

}  // namespace
}  // namespace dudedur
