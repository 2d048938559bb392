// The promises a sheet's options make and a made sheet may break: each warned of in its own
// words, and none for a sheet that keeps them.
#include "worksheet/sheet_promises.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defined_sheet.h"
#include "worksheet/sheet_definition.h"

namespace dudedur {
namespace {

using testing::DefinedSheet;

// A part of `problems` rows with the default generation options, which give the 66 additions of
// the first run's sheet.
SheetPart Part(int32_t problems) {
    SheetPart part;
    part.problems = problems;
    return part;
}

// Additions within 10 of numbers from 5: 5 + 5 alone.
SheetPart OnlyFivePlusFive(int32_t problems) {
    // Raising the smallest argument to 5 on the default additions leaves 5 + 5 as the only
    // exercise.
    SheetPart part = Part(problems);
    part.generation.minArgument = 5;
    return part;
}

// Products within 20 without 0 and 1: 27 exercises.
SheetPart SmallProducts(int32_t problems) {
    // Turns addition off and multiplication on, so the part holds products alone.
    SheetPart part = Part(problems);
    part.generation.addition = false;
    part.generation.multiplication = true;
    part.generation.skipZeroAndOne = true;
    return part;
}

// Additions within 10 of numbers from 4 and at least 9: five exercises.
SheetPart FiveAdditions(int32_t problems) {
    // Both bounds together cut the default additions down to the five that the "five additions for
    // six groups" case needs.
    SheetPart part = Part(problems);
    part.generation.minArgument = 4;
    part.generation.minResult = 9;
    return part;
}

// One definition of a sheet and the warnings BrokenPromises must give for it.
struct PromiseCase {
    const char* name;
    std::vector<SheetPart> parts;
    int32_t sets = 2;
    RepeatScope repeats = RepeatScope::kAllowed;
    // Any positive value makes the sheet for that many groups.
    int32_t groups = 0;  // a sheet for one person when 0
    // The start of each paragraph of the warning, in order; none for a sheet that keeps its
    // promises.
    std::vector<std::string> warnings;
};

std::vector<PromiseCase> PromiseCases() {
    const std::string one =
        "Do wybranych opcji pasuje tylko jedno zadanie, więc każdy wiersz "
        "będzie taki sam. Aby tego uniknąć, zwiększ zakresy liczb albo zmień "
        "opcje zadań.";
    // Ten sets of 18 need 180 different products within the sheet, and only 27 exist.
    const std::string inSheet =
        "Niektóre zadania się powtórzą, choć wybrano „bez powtórzeń w arkuszu”: opcje dają tylko "
        "27 różnych zadań. Aby tego uniknąć, zmniejsz liczbę zestawów lub zadań w zestawie albo "
        "zwiększ zakresy liczb.";
    // Five additions of a kind against six group versions: some rows must share an exercise.
    const std::string shared =
        "Niektóre wersje arkusza (6) będą miały w tym samym wierszu to samo zadanie: zadań "
        "jednego rodzaju jest mniej niż wersji. Aby tego uniknąć, zmniejsz liczbę grup lub "
        "uczniów albo zwiększ zakresy liczb.";
    // A single row of a single set cannot repeat, so one exercise there keeps every promise; with
    // six groups the same row warns.
    return {
        {"the first run's sheet", {Part(15)}, 2, RepeatScope::kAllowed, 0, {}},
        {"one exercise, repeats allowed",
         {OnlyFivePlusFive(15)},
         2,
         RepeatScope::kAllowed,
         0,
         {one}},
        {"one exercise in one row of one set",
         {OnlyFivePlusFive(1)},
         1,
         RepeatScope::kAllowed,
         0,
         {}},
        {"one exercise for six groups", {OnlyFivePlusFive(1)}, 1, RepeatScope::kAllowed, 6, {one}},
        {"one exercise in the second part",
         {Part(6), OnlyFivePlusFive(6)},
         2,
         RepeatScope::kWithinSheet,
         0,
         {"Część 2: do wybranych opcji pasuje tylko jedno zadanie"}},
        {"27 products, ten sets of 18 without repeats in the sheet",
         {SmallProducts(18)},
         10,
         RepeatScope::kWithinSheet,
         0,
         {inSheet}},
        {"27 products, without repeats in a set",
         {SmallProducts(18)},
         10,
         RepeatScope::kWithinSet,
         0,
         {}},
        {"27 products, repeats allowed", {SmallProducts(18)}, 10, RepeatScope::kAllowed, 0, {}},
        {"five additions for six groups",
         {FiveAdditions(15)},
         1,
         RepeatScope::kAllowed,
         6,
         {shared}},
        {"66 additions for six groups", {Part(15)}, 1, RepeatScope::kAllowed, 6, {}},
    };
}

TEST(SheetPromisesTest, EachBrokenPromiseIsToldAndAKeptOneIsNot) {
    for (const PromiseCase& c : PromiseCases()) {
        SheetDefinition draft;
        draft.parts = c.parts;
        // Only a sheet of several parts is in parts, and then a part's warning starts with its
        // number in lowercase after "Część N: ".
        draft.inParts = c.parts.size() > 1;
        draft.print.setCount = c.sets;
        draft.print.repeats = c.repeats;
        if (c.groups > 0)
            draft.audience = {.audience = Audience::kGroups, .groups = c.groups, .pupils = {}};
        // Seed 7 for every case; a case must make its sheet before its warnings can be read.
        const Result<MadeSheet> made = DefinedSheet(draft, {.seed = 7});
        ASSERT_TRUE(made.ok()) << c.name << ": " << made.message();
        // The warning is paragraphs separated by blank lines, or an empty string when every
        // promise is kept.
        const std::string warning = BrokenPromises(made.value());
        std::vector<std::string> paragraphs;
        // Splits on "\n\n": an empty warning gives no paragraphs; when no separator is left, the
        // rest is taken and start jumps to the end.
        for (std::size_t start = 0; start < warning.size();) {
            const std::size_t end = warning.find("\n\n", start);
            paragraphs.push_back(warning.substr(start, end - start));
            start = end == std::string::npos ? warning.size() : end + 2;
        }
        ASSERT_EQ(paragraphs.size(), c.warnings.size()) << c.name << ": " << warning;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            // Only each paragraph's start is matched, so wording after it may change freely.
            EXPECT_TRUE(paragraphs[i].starts_with(c.warnings[i])) << c.name << ": " << warning;
        }
    }
}

}  // namespace
}  // namespace dudedur
