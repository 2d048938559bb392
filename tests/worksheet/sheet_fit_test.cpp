// The count of the exercises that fit, as the window shows it beside the options: its text and
// whether it warns, for sheets of one kind and in parts, each repeats choice and class sheets.
#include "worksheet/sheet_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dudedur {
namespace {

// One case of the table: the parts, scope, sets, versions and fewest of a kind handed to
// DescribeFit, and the text and warning it must give back.
struct FitCase {
    const char* name;
    // Each PartFit is written as {count, rows}: the count is what the text shows, and the rows are
    // weighed against the repeats scope, so {17, 18} within a set warns while {18, 18} does not.
    std::vector<PartFit> parts;
    // When true, the cases expect the parts' counts joined by " · ", and a part that nothing fits
    // is named by its number.
    bool inParts = false;
    RepeatScope scope = RepeatScope::kAllowed;
    // Counts only within the sheet, where every set's rows add up: 2 sets of 15 need 30.
    int32_t sets = 2;
    // Weighed against fewestOfAKind: 2 of a kind for 3 versions warns, and for 2 versions it does
    // not.
    int32_t versions = 1;
    // A value of 0 means the kinds are not known yet, and then no number of versions warns (the
    // case with 6 versions).
    int64_t fewestOfAKind = 0;
    std::string text;
    bool warning = false;
};

std::vector<FitCase> FitCases() {
    constexpr RepeatScope kAllowed = RepeatScope::kAllowed;
    constexpr RepeatScope kInSet = RepeatScope::kWithinSet;
    constexpr RepeatScope kInSheet = RepeatScope::kWithinSheet;
    // The two warnings are appended to the count in this order, tooFew first, when a case breaks
    // both rules.
    const std::string tooFew = " – za mało, by się nie powtarzały";
    const std::string tooFewOfAKind = " – za mało zadań jednego rodzaju dla każdej wersji";
    // Where a part fits nothing, the expected text replaces the count line altogether: in "part 2
    // that none fits" only the first empty part is named, and no other warning is added.
    return {
        {"the first run's options", {{66, 15}}, false, kAllowed, 2, 1, 0, "Pasujących zadań: 66"},
        {"thousands set apart",
         {{1112935, 15}},
         false,
         kAllowed,
         2,
         1,
         0,
         "Pasujących zadań: 1 112 935"},
        {"a thousand", {{1000, 15}}, false, kAllowed, 2, 1, 0, "Pasujących zadań: 1 000"},
        {"none fits",
         {{0, 15}},
         false,
         kAllowed,
         2,
         1,
         0,
         "Żadne zadanie nie pasuje do wybranych opcji",
         true},
        {"repeats allowed, one exercise",
         {{1, 18}},
         false,
         kAllowed,
         10,
         1,
         0,
         "Pasujących zadań: 1"},
        // Within a set, a set's rows; within the sheet, every set's.
        {"as many as a set's rows", {{18, 18}}, false, kInSet, 10, 1, 0, "Pasujących zadań: 18"},
        {"one fewer than a set's rows",
         {{17, 18}},
         false,
         kInSet,
         10,
         1,
         0,
         "Pasujących zadań: 17" + tooFew,
         true},
        {"as many as the sheet's rows",
         {{30, 15}},
         false,
         kInSheet,
         2,
         1,
         0,
         "Pasujących zadań: 30"},
        {"27 products for 2 sets of 18",
         {{27, 18}},
         false,
         kInSheet,
         2,
         1,
         0,
         "Pasujących zadań: 27" + tooFew,
         true},
        {"parts", {{66, 6}, {67, 6}}, true, kAllowed, 2, 1, 0, "Pasujących zadań: 66 · 67"},
        {"the second part of too few",
         {{66, 5}, {5, 6}},
         true,
         kInSet,
         2,
         1,
         0,
         "Pasujących zadań: 66 · 5" + tooFew,
         true},
        {"the parts' own rows, not the set's",
         {{6, 6}, {12, 12}},
         true,
         kInSet,
         2,
         1,
         0,
         "Pasujących zadań: 6 · 12"},
        {"part 2 that none fits",
         {{66, 6}, {0, 6}, {0, 6}},
         true,
         kInSheet,
         2,
         3,
         1,
         "Część 2: żadne zadanie nie pasuje do wybranych opcji",
         true},
        {"part 1 that none fits",
         {{0, 6}},
         true,
         kAllowed,
         2,
         1,
         0,
         "Część 1: żadne zadanie nie pasuje do wybranych opcji",
         true},
        // A class sheet's versions each want an exercise of every kind of row.
        {"two of a kind for three groups",
         {{2, 15}},
         false,
         kAllowed,
         2,
         3,
         2,
         "Pasujących zadań: 2" + tooFewOfAKind,
         true},
        {"two of a kind for two groups",
         {{2, 15}},
         false,
         kAllowed,
         2,
         2,
         2,
         "Pasujących zadań: 2"},
        {"the kinds not known yet", {{8, 15}}, false, kAllowed, 2, 6, 0, "Pasujących zadań: 8"},
        {"both warnings",
         {{27, 18}},
         false,
         kInSheet,
         2,
         6,
         3,
         "Pasujących zadań: 27" + tooFew + tooFewOfAKind,
         true},
        {"both warnings in parts",
         {{66, 6}, {5, 6}},
         true,
         kInSet,
         2,
         4,
         2,
         "Pasujących zadań: 66 · 5" + tooFew + tooFewOfAKind,
         true},
    };
}

// All cases run in one test, and each expectation streams the case's name so that a failure tells
// which case broke.
TEST(DescribeFitTest, TellsTheCountAndWarnsOfTooFew) {
    for (const FitCase& c : FitCases()) {
        const FitReport report =
            DescribeFit(c.parts, c.inParts, c.scope, c.sets, c.versions, c.fewestOfAKind);
        EXPECT_EQ(report.text, c.text) << c.name;
        EXPECT_EQ(report.warning, c.warning) << c.name;
    }
}

// Allowed repeats need no exercises, repeats within a set need one set's rows, and repeats within
// the sheet need every set's rows: 10 × 18 = 180.
TEST(ExercisesNeededTest, AreARepeatsScopesRows) {
    EXPECT_EQ(ExercisesNeeded(RepeatScope::kAllowed, 10, 18), 0);
    EXPECT_EQ(ExercisesNeeded(RepeatScope::kWithinSet, 10, 18), 18);
    EXPECT_EQ(ExercisesNeeded(RepeatScope::kWithinSheet, 10, 18), 180);
}

}  // namespace
}  // namespace dudedur
