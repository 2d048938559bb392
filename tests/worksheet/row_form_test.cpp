// The forms of a row: where the blank goes in mixed rows, and which sign and number a comparison
// row asks for, drawn over many rows at fixed seeds.
#include "worksheet/row_form.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "indexed_catalogue.h"
#include "model/blank_position.h"
#include "model/catalogue.h"
#include "model/random.h"
#include "option_tables.h"
#include "problem_text.h"
#include "worksheet/worksheet.h"

namespace dudedur {
namespace {

// Every two-argument sum and difference within 100: results 0 to 100, each many times.
std::vector<DudedurZadanie> SumsAndDifferences() {
    std::vector<DudedurZadanie> problems;
    for (int32_t b = 0; b <= 100; ++b) {
        for (int32_t c = 0; c <= 100; ++c) {
            if (b + c <= 100) problems.push_back(testing::TwoArguments(b, kOpAdd, c, b + c));
            if (c <= b) problems.push_back(testing::TwoArguments(b, kOpSub, c, b - c));
        }
    }
    return problems;
}

std::string SignText(ComparisonSign sign) {
    return sign == ComparisonSign::kNone ? "none" : std::string(1, static_cast<char>(sign));
}

// The sign that makes "result sign compared" true.
ComparisonSign TrueSign(int32_t result, int32_t compared) {
    if (result < compared) return ComparisonSign::kLess;
    if (result > compared) return ComparisonSign::kGreater;
    return ComparisonSign::kEqual;
}

// Checks one comparison row against its problem: the sign is true, the number within 0 to 100
// (or up to a larger result) and 1 to 5 away from the result for "<" and ">".
void CheckComparison(const DudedurZadanie& problem, const RowForm& form) {
    const std::string where = "result " + std::to_string(problem.result) + " " +
                              SignText(form.sign) + " " + std::to_string(form.compared);
    EXPECT_NE(form.sign, ComparisonSign::kNone) << where;
    EXPECT_EQ(form.sign, TrueSign(problem.result, form.compared)) << where;
    EXPECT_GE(form.compared, 0) << where;
    EXPECT_LE(form.compared, std::max(100, problem.result)) << where;
    const int32_t distance = std::abs(form.compared - problem.result);
    if (form.sign == ComparisonSign::kEqual) {
        EXPECT_EQ(distance, 0) << where;
    } else {
        EXPECT_GE(distance, 1) << where;
        EXPECT_LE(distance, 5) << where;
    }
    EXPECT_EQ(form.blank, kBlankResult) << where;
}

TEST(ComparisonRows, EverySignIsTrueAndEveryNumberWithinItsBounds) {
    RandomSource random(2024);
    for (const DudedurZadanie& problem : SumsAndDifferences()) {
        CheckComparison(problem, DrawRowForm(problem, ExerciseForm::kCompare, false, random));
    }
}

TEST(ComparisonRows, SignsComeEquallyOftenAndOffsetsSpreadEvenly) {
    // Results 5 to 95, where every sign and every offset can be made.
    std::vector<DudedurZadanie> problems;
    for (const DudedurZadanie& problem : SumsAndDifferences()) {
        if (problem.result >= 5 && problem.result <= 95) problems.push_back(problem);
    }
    RandomSource random(31);
    std::map<ComparisonSign, int> signs;
    std::array<int, 6> offsets{};
    constexpr int kRows = 30000;
    for (int i = 0; i < kRows; ++i) {
        const DudedurZadanie& problem = problems[(i * 7919) % problems.size()];
        const RowForm form = DrawRowForm(problem, ExerciseForm::kCompare, false, random);
        CheckComparison(problem, form);
        ++signs[form.sign];
        ++offsets[std::abs(form.compared - problem.result)];
    }
    for (const ComparisonSign sign :
         {ComparisonSign::kLess, ComparisonSign::kEqual, ComparisonSign::kGreater}) {
        EXPECT_NEAR(signs[sign] / double{kRows}, 1.0 / 3, 0.02) << SignText(sign);
    }
    const int unequal = signs[ComparisonSign::kLess] + signs[ComparisonSign::kGreater];
    for (int offset = 1; offset <= 5; ++offset) {
        EXPECT_NEAR(offsets[offset] / double(unequal), 0.2, 0.02) << "offset " << offset;
    }
}

// Near the ends of 0 to 100 a sign or some offsets cannot be made: the sign is drawn again, the
// offset only among those that keep the number within bounds, and what can be made comes up.
TEST(ComparisonRows, SignsThatCannotBeMadeAreDrawnAgain) {
    const struct {
        int32_t result;
        std::vector<ComparisonSign> signs;  // those that come up
        int32_t least;                      // the smallest and largest number shown
        int32_t most;
    } cases[] = {
        {0, {ComparisonSign::kLess, ComparisonSign::kEqual}, 0, 5},
        {2, {ComparisonSign::kLess, ComparisonSign::kEqual, ComparisonSign::kGreater}, 0, 7},
        {98, {ComparisonSign::kLess, ComparisonSign::kEqual, ComparisonSign::kGreater}, 93, 100},
        {100, {ComparisonSign::kEqual, ComparisonSign::kGreater}, 95, 100},
        // Only ranges beyond the window's give such a result: the number may reach it.
        {150, {ComparisonSign::kEqual, ComparisonSign::kGreater}, 145, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        const DudedurZadanie problem = testing::TwoArguments(c.result, kOpAdd, 0, c.result);
        RandomSource random(c.result + 1);
        std::map<ComparisonSign, int> signs;
        std::map<int32_t, int> numbers;
        constexpr int kRows = 3000;
        for (int i = 0; i < kRows; ++i) {
            const RowForm form = DrawRowForm(problem, ExerciseForm::kCompare, false, random);
            CheckComparison(problem, form);
            ++signs[form.sign];
            ++numbers[form.compared];
        }
        ASSERT_EQ(signs.size(), c.signs.size());
        for (const ComparisonSign sign : c.signs) {
            EXPECT_NEAR(signs[sign] / double{kRows}, 1.0 / static_cast<double>(c.signs.size()),
                        0.04)
                << SignText(sign);
        }
        EXPECT_EQ(numbers.begin()->first, c.least);
        EXPECT_EQ(numbers.rbegin()->first, c.most);
        EXPECT_EQ(numbers.size(), static_cast<size_t>(c.most - c.least + 1)) << "every number";
    }
}

// Results of only 0 and 100 give no ">" for 0 and no "<" for 100: a part of the sum and the
// difference up to 0, a part of the sums up to 100 of at least 100.
TEST(ComparisonRows, AWorksheetOfOnlyZerosAndHundreds) {
    GenerationOptions zeros = testing::OperationsOnly(true, true, false, false);
    zeros.addRange = 0;
    GenerationOptions hundreds = testing::OperationsOnly(true, false, false, false);
    hundreds.addRange = 100;
    hundreds.minResult = 100;
    const Dudedur zero = testing::IndexedCatalogue(zeros);
    const Dudedur hundred = testing::IndexedCatalogue(hundreds);
    const PartSource parts[] = {{&zero, {.form = ExerciseForm::kCompare, .problems = 9}},
                                {&hundred, {.form = ExerciseForm::kCompare, .problems = 9}}};
    RandomSource random(5);
    const Worksheet worksheet = MakeWorksheet(parts, {.setCount = 10}, 0, random);
    std::map<std::string, int> seen;
    for (const WorksheetSet& set : worksheet.sets) {
        for (const WorksheetRow& row : set.rows) {
            CheckComparison(row.problem, {row.blank, row.sign, row.compared});
            ++seen[std::to_string(row.problem.result) + SignText(row.sign)];
        }
    }
    EXPECT_EQ(seen.count("0>"), 0u);
    EXPECT_EQ(seen.count("100<"), 0u);
    for (const char* made : {"0<", "0=", "100=", "100>"}) EXPECT_GT(seen[made], 20) << made;
}

// Mixed rows: half of the draws put the blank at the result, half at an argument slot, which
// the mend moves only where it has not exactly one answer.
TEST(MixedRows, AboutHalfTheBlanksAreResultsAndEveryBlankHasOneAnswer) {
    const struct {
        std::string name;
        bool threeArguments;
        std::vector<DudedurZadanie> problems;
        bool everySlotHasOneAnswer;
    } cases[] = {
        {"sums and differences", false, SumsAndDifferences(), true},
        {"products with 0",
         false,
         {testing::TwoArguments(0, kOpMul, 7, 0), testing::TwoArguments(3, kOpMul, 4, 12),
          testing::TwoArguments(0, kOpDiv, 5, 0)},
         false},
        {"three arguments",
         true,
         {testing::ThreeArguments(3, kOpAdd, 4, kOpMul, 2, kBracketsLeft, 14),
          testing::ThreeArguments(20, kOpSub, 5, kOpSub, 5, kBracketsRight, 20),
          testing::ThreeArguments(2, kOpMul, 0, kOpAdd, 6, kBracketsNone, 6)},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RandomSource random(8);
        int results = 0;
        constexpr int kRows = 20000;
        for (int i = 0; i < kRows; ++i) {
            const DudedurZadanie& problem = c.problems[(i * 7919) % c.problems.size()];
            const RowForm form =
                DrawRowForm(problem, ExerciseForm::kMixed, c.threeArguments, random);
            EXPECT_EQ(form.sign, ComparisonSign::kNone);
            if (form.blank == kBlankResult) {
                ++results;
                continue;
            }
            EXPECT_GE(form.blank, c.threeArguments ? 1 : 2);
            EXPECT_LE(form.blank, 3);
            EXPECT_TRUE(HasOneAnswer(problem, form.blank)) << "slot " << form.blank;
        }
        if (c.everySlotHasOneAnswer) {
            EXPECT_NEAR(results / double{kRows}, 0.5, 0.02);
        } else {
            // Moved blanks add to the half that was drawn at the result.
            EXPECT_GT(results / double{kRows}, 0.48);
            EXPECT_LT(results / double{kRows}, 1.0);
        }
    }
}

// The draws each form takes, against the same draws made by hand: none for the result, the
// slot for the argument form as it always was, one more before it for a mixed row.
TEST(RowFormDraws, EachFormTakesItsDocumentedDraws) {
    const DudedurZadanie two = testing::TwoArguments(0, kOpMul, 7, 0);  // slot 2 has many answers
    const DudedurZadanie three =
        testing::ThreeArguments(3, kOpAdd, 4, kOpMul, 2, kBracketsNone, 11);
    for (uint64_t seed = 0; seed < 200; ++seed) {
        for (const bool threeArguments : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (threeArguments ? ", three" : ""));
            const DudedurZadanie& problem = threeArguments ? three : two;
            auto slot = [&](RandomSource& hand) {
                return UniqueBlank(problem,
                                   threeArguments ? hand.InRange(1, 3) : hand.InRange(2, 3),
                                   threeArguments);
            };
            for (const ExerciseForm form :
                 {ExerciseForm::kResult, ExerciseForm::kArgument, ExerciseForm::kMixed}) {
                RandomSource drawn(seed);
                RandomSource hand(seed);
                const RowForm row = DrawRowForm(problem, form, threeArguments, drawn);
                BlankPosition expected = kBlankResult;
                if (form == ExerciseForm::kArgument) expected = slot(hand);
                if (form == ExerciseForm::kMixed && hand.NextUniform() >= 0.5) {
                    expected = slot(hand);
                }
                EXPECT_EQ(row.blank, expected) << static_cast<int>(form);
                EXPECT_EQ(drawn.NextUniform(), hand.NextUniform())
                    << "the same numbers taken, form " << static_cast<int>(form);
            }
        }
    }
}

// A comparison row takes one number for its sign, one more for each sign drawn again, and one
// for the offset of "<" or ">" unless a single offset fits.
TEST(RowFormDraws, AComparisonTakesTheSignThenTheOffset) {
    for (uint64_t seed = 0; seed < 200; ++seed) {
        for (const int32_t result : {0, 1, 50, 100}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", result " + std::to_string(result));
            const DudedurZadanie problem = testing::TwoArguments(result, kOpAdd, 0, result);
            RandomSource drawn(seed);
            RandomSource hand(seed);
            const RowForm row = DrawRowForm(problem, ExerciseForm::kCompare, false, drawn);
            ComparisonSign sign = ComparisonSign::kNone;
            int32_t offsets = 0;
            while (sign == ComparisonSign::kNone) {
                const int pick = static_cast<int>(hand.NextUniform() * 3);
                const ComparisonSign candidate = pick == 0   ? ComparisonSign::kLess
                                                 : pick == 1 ? ComparisonSign::kEqual
                                                             : ComparisonSign::kGreater;
                offsets = candidate == ComparisonSign::kLess      ? std::min(5, 100 - result)
                          : candidate == ComparisonSign::kGreater ? std::min(5, result)
                                                                  : 0;
                if (candidate == ComparisonSign::kEqual || offsets > 0) sign = candidate;
            }
            int32_t offset = 0;
            if (offsets == 1) offset = 1;
            if (offsets > 1) offset = 1 + static_cast<int32_t>(hand.NextUniform() * offsets);
            EXPECT_EQ(row.sign, sign);
            EXPECT_EQ(row.compared,
                      sign == ComparisonSign::kLess ? result + offset : result - offset);
            EXPECT_EQ(drawn.NextUniform(), hand.NextUniform()) << "the same numbers taken";
        }
    }
}

// A worksheet of comparisons records each row's sign and number and the result as its blank.
TEST(MakeWorksheet, ComparisonRowsCarryTheirSignAndNumber) {
    // Every sum and difference up to 100.
    GenerationOptions sumsAndDifferences = testing::OperationsOnly(true, true, false, false);
    sumsAndDifferences.addRange = 100;
    const Dudedur catalogue = testing::IndexedCatalogue(sumsAndDifferences);
    RandomSource random(12);
    const Worksheet worksheet = MakeWorksheet(
        catalogue, {.setCount = 4, .problemsPerSet = 18, .form = ExerciseForm::kCompare}, false, 0,
        random);
    ASSERT_EQ(worksheet.sets.size(), 4u);
    for (const WorksheetSet& set : worksheet.sets) {
        ASSERT_EQ(set.rows.size(), 18u);
        for (const WorksheetRow& row : set.rows) {
            CheckComparison(row.problem, {row.blank, row.sign, row.compared});
            EXPECT_EQ(row.blank, kBlankResult);
        }
    }
}

}  // namespace
}  // namespace dudedur
