// Whether a changed definition keeps a sheet's exercises: checked against the sheets themselves,
// the first version of each definition made from one draw with redrawn rows.
#include "worksheet/kept_draw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "defined_sheet.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"

namespace dudedur {
namespace {

using testing::DefinedSheet;

using RowKey = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // group, index, blank, part
// The rows of the first `sets` sets of a sheet's first version.
std::vector<std::vector<RowKey>> Rows(const MadeSheet& made, std::size_t sets) {
    // Each row is keyed by group, index, blank and part, so two lists compare equal only when
    // every set drew the same problems in the same places and forms.
    std::vector<std::vector<RowKey>> rows;
    const Worksheet& first = made.versions.front();
    // Stops at whichever is smaller, `sets` or the version's own set count, so a sheet with fewer
    // sets yields fewer lists instead of reading past its end.
    for (std::size_t s = 0; s < sets && s < first.sets.size(); ++s) {
        rows.emplace_back();
        for (const WorksheetRow& row : first.sets[s].rows) {
            rows.back().emplace_back(row.group, row.index, row.blank, row.part);
        }
    }
    return rows;
}

// Two parts, two sets of 10 rows, two sets to a page.
SheetDefinition Shown() {
    // Parts of 6 and 4 problems give each set the 10 rows that the redraws in the test below point
    // into.
    SheetDefinition spec;
    spec.inParts = true;
    SheetPart sums;
    sums.generation.subtraction = true;
    sums.generation.addRange = 20;
    sums.problems = 6;
    sums.instruction = "Oblicz.";
    SheetPart products;
    products.generation.addition = false;
    products.generation.multiplication = true;
    products.form = ExerciseForm::kMixed;
    products.problems = 4;
    spec.parts = {sums, products};
    spec.print.setCount = 2;
    return spec;
}

// A named edit applied to a fresh copy of Shown(), with the answer DrawKeepsExercises is expected
// to give.
struct Change {
    std::string name;
    std::function<void(SheetDefinition&)> apply;
    bool keeps;  // with redrawn rows
};

const std::vector<Change>& Changes() {
    // Built once. Edits to print layout, instruction text or audience are expected to keep the
    // exercises. Edits to set count, range, operation, form, row count, repeat scope or part order
    // are not.
    static const std::vector<Change> changes = {
        {"the pupil line", [](SheetDefinition& s) { s.print.pupilLine = true; }, true},
        {"one set to a page", [](SheetDefinition& s) { s.print.twoSetsPerPage = false; }, true},
        {"large print", [](SheetDefinition& s) { s.print.largePrint = true; }, true},
        {"an instruction", [](SheetDefinition& s) { s.parts[1].instruction = "Policz."; }, true},
        {"three groups",
         [](SheetDefinition& s) {
             s.audience.audience = Audience::kGroups;
             s.audience.groups = 3;
         },
         true},
        {"a class list",
         [](SheetDefinition& s) {
             s.audience.audience = Audience::kPupils;
             s.audience.pupils = {"Anna Nowak", "Jan Kowalski"};
         },
         true},
        {"four sets", [](SheetDefinition& s) { s.print.setCount = 4; }, false},
        {"one set", [](SheetDefinition& s) { s.print.setCount = 1; }, false},
        {"another range", [](SheetDefinition& s) { s.parts[0].generation.addRange = 30; }, false},
        {"another operation", [](SheetDefinition& s) { s.parts[0].generation.subtraction = false; },
         false},
        {"another form", [](SheetDefinition& s) { s.parts[1].form = ExerciseForm::kResult; },
         false},
        {"fewer rows", [](SheetDefinition& s) { s.parts[0].problems = 5; }, false},
        {"no repeats in the sheet",
         [](SheetDefinition& s) { s.print.repeats = RepeatScope::kWithinSheet; }, false},
        {"the parts swapped", [](SheetDefinition& s) { std::swap(s.parts[0], s.parts[1]); }, false},
    };
    return changes;
}

TEST(DrawKeepsExercisesTest, SaysWhetherTheSameDrawMakesTheSameExercises) {
    // Set 0 row 2 and set 1 row 7 both lie within the 10 rows of Shown's two sets.
    const SheetDraw redrawn{.seed = 77, .redraws = {{.set = 0, .row = 2}, {.set = 1, .row = 7}}};
    const SheetDraw plain{.seed = 77};
    for (const SheetDraw& draw : {redrawn, plain}) {
        const bool withRedraws = !draw.redraws.empty();
        const Result<MadeSheet> before = DefinedSheet(Shown(), draw);
        ASSERT_TRUE(before.ok()) << before.message();
        for (const Change& change : Changes()) {
            SheetDefinition changed = Shown();
            change.apply(changed);
            // The changed definition must pass SheetDefinitionFrom. Its result is what
            // DrawKeepsExercises sees, beside the spec stored with the sheet made before the
            // change.
            const Result<SheetDefinition> after = SheetDefinitionFrom(changed);
            ASSERT_TRUE(after.ok()) << change.name << ": " << after.message();
            const Result<MadeSheet> made = DefinedSheet(changed, draw);
            ASSERT_TRUE(made.ok()) << change.name;
            // Only sets both sheets have are compared. Going from 2 sets to 4 gives common = 2,
            // and going to 1 gives common = 1.
            const std::size_t common = std::min(before.value().versions.front().sets.size(),
                                                made.value().versions.front().sets.size());
            const bool same = Rows(before.value(), common) == Rows(made.value(), common);
            // A new set count keeps a plain draw but not one with redraws. For "four sets", plain:
            // keeps = false || (true && true) = true. With redraws it is false || (true && false)
            // = false.
            const bool sets = change.name == "four sets" || change.name == "one set";
            const bool keeps = change.keeps || (sets && !withRedraws);
            EXPECT_EQ(DrawKeepsExercises(before.value().spec, after.value(), draw), keeps)
                << change.name << (withRedraws ? ", with redrawn rows" : "");
            // What it says is what the sheets show. Without repeats in the sheet, these few rows
            // may come out alike by chance: only kept is a promise.
            if (keeps || change.name != "no repeats in the sheet") {
                // Skipped only for "no repeats in the sheet" when not kept. Every other change
                // must match the rows both ways, including a set-count change whose common sets
                // differ.
                EXPECT_EQ(same, keeps) << change.name << (withRedraws ? ", with redrawn rows" : "");
            }
        }
    }
}

}  // namespace
}  // namespace dudedur
