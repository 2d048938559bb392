// A sheet's definition: what SheetDefinitionFrom refuses, each rule with the text the user reads
// and what it is about, and how it normalises the definition it accepts.
#include "worksheet/sheet_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sweep.h"
#include "option_tables.h"

namespace dudedur {
namespace {

using testing::OperationsOnly;

// Builds a part whose generation options set only the first flag of OperationsOnly, with the given
// number of problems. The refusal cases use it wherever a part must pass, so that only the rule
// under test is broken.
SheetPart Sums(int32_t problems) {
    return {.generation = OperationsOnly(true, false, false, false), .problems = problems};
}

// With all four flags false, no operation is chosen. SheetDefinitionFrom refuses such a part with
// kNoOperationMessage, prefixed by the part's number when the sheet is in parts.
SheetPart NoOperation(int32_t problems) {
    return {.generation = OperationsOnly(false, false, false, false), .problems = problems};
}

// Leaves inParts unset, so the definition is a plain sheet with exactly one part; the test of a
// plain sheet with two parts shows that more than one part is refused.
SheetDefinition Plain(SheetPart part) {
    SheetDefinition spec;
    spec.parts = {std::move(part)};
    return spec;
}

SheetDefinition InParts(std::vector<SheetPart> parts) {
    SheetDefinition spec;
    spec.inParts = true;
    spec.parts = std::move(parts);
    return spec;
}

// Takes the definition by value and returns the altered copy, so a case can be built inline inside
// the initializer list of the cases.
template <typename Change>
SheetDefinition Changed(SheetDefinition spec, Change change) {
    change(spec);
    return spec;
}

// The name labels failure output, text is the exact message the user reads, and fault is what
// SheetDefinitionFrom writes through its out-parameter.
struct RefusalCase {
    const char* name;
    SheetDefinition draft;
    std::string text;
    DefinitionFault fault;
};

std::vector<RefusalCase> RefusalCases() {
    const auto large = [](SheetDefinition& spec) { spec.print.largePrint = true; };
    // Together the cases give the limits: 1 to 4 parts, 1 to 18 problems in each part, and at most
    // 18 problems in a set (10 in large print). They also require at least one set, 2 to 6 groups,
    // and a non-empty pupil list of at most 60. A part's message carries its 1-based number, e.g.
    // "Część 3" for the third part, which has 0 problems.
    return {
        {"no part", InParts({}), "Arkusz w częściach nie ma żadnej części.",
         DefinitionFault::kParts},
        {"five parts", InParts({Sums(3), Sums(3), Sums(3), Sums(3), Sums(3)}),
         "Arkusz może mieć najwyżej 4 części.", DefinitionFault::kParts},
        {"no operation", Plain(NoOperation(15)), kNoOperationMessage, DefinitionFault::kOperation},
        {"no operation in part 2", InParts({Sums(5), NoOperation(5)}),
         std::string("Część 2: ") + kNoOperationMessage, DefinitionFault::kOperation},
        {"a part of no rows", InParts({Sums(5), Sums(5), Sums(0)}),
         "Część 3: Część arkusza ma od 1 do 18 zadań, a nie 0.", DefinitionFault::kProblems},
        {"a part of 19 rows", InParts({Sums(19)}),
         "Część 1: Część arkusza ma od 1 do 18 zadań, a nie 19.", DefinitionFault::kProblems},
        {"a set of 19 rows", Plain(Sums(19)),
         "Zestaw ma najwyżej 18 zadań, a nie 19.\n\nZmniejsz liczbę zadań w zestawie.",
         DefinitionFault::kProblems},
        {"a set of 11 rows in large print", Changed(Plain(Sums(11)), large),
         "W dużym druku zestaw ma najwyżej 10 zadań, a nie 11.\n\nZmniejsz liczbę zadań w "
         "zestawie.",
         DefinitionFault::kProblems},
        {"parts of 19 rows together", InParts({Sums(10), Sums(9)}),
         "Części mają razem 19 zadań, a zestaw mieści najwyżej 18.\n\nZmniejsz liczbę zadań w "
         "częściach.",
         DefinitionFault::kProblems},
        {"parts of 11 rows together in large print", Changed(InParts({Sums(6), Sums(5)}), large),
         "Części mają razem 11 zadań, a zestaw w dużym druku mieści najwyżej 10.\n\nZmniejsz "
         "liczbę zadań w częściach.",
         DefinitionFault::kProblems},
        {"no set", Changed(Plain(Sums(15)), [](SheetDefinition& spec) { spec.print.setCount = 0; }),
         "Arkusz ma przynajmniej jeden zestaw, a nie 0.", DefinitionFault::kSets},
        {"one group",
         Changed(Plain(Sums(15)),
                 [](SheetDefinition& spec) {
                     // The audience's second value is the group count quoted in the message, here
                     // 1, below the range of 2 to 6.
                     spec.audience = {Audience::kGroups, 1, {}};
                 }),
         "Arkusz jest dla od 2 do 6 grup, a nie 1.", DefinitionFault::kAudience},
        {"seven groups",
         Changed(Plain(Sums(15)),
                 [](SheetDefinition& spec) {
                     spec.audience = {Audience::kGroups, 7, {}};
                 }),
         "Arkusz jest dla od 2 do 6 grup, a nie 7.", DefinitionFault::kAudience},
        {"no pupil",
         Changed(Plain(Sums(15)),
                 [](SheetDefinition& spec) {
                     // The count is 2 but the list is empty, and the refusal is about the list, so
                     // the pupil rule reads the names and not the count.
                     spec.audience = {Audience::kPupils, 2, {}};
                 }),
         "Lista uczniów jest pusta.", DefinitionFault::kAudience},
        {"61 pupils",
         Changed(Plain(Sums(15)),
                 [](SheetDefinition& spec) {
                     spec.audience = {Audience::kPupils, 2, std::vector<std::string>(61, "Ala")};
                 }),
         "Lista ma 61 uczniów, a arkusz jest dla najwyżej 60.", DefinitionFault::kAudience},
        // The first rule broken is the one told.
        {"no operation in part 2 of a sheet of no sets and one group",
         Changed(InParts({Sums(5), NoOperation(5)}),
                 [](SheetDefinition& spec) {
                     // This draft breaks three rules, yet only the operation rule is told: it is
                     // checked before the set count and the audience.
                     spec.print.setCount = 0;
                     spec.audience = {Audience::kGroups, 1, {}};
                 }),
         std::string("Część 2: ") + kNoOperationMessage, DefinitionFault::kOperation},
        {"parts of 19 rows for one group",
         Changed(InParts({Sums(10), Sums(9)}),
                 [](SheetDefinition& spec) {
                     // The total of 10 + 9 = 19 problems is reported rather than the single group,
                     // so the problem rule comes before the audience rule.
                     spec.audience = {Audience::kGroups, 1, {}};
                 }),
         "Części mają razem 19 zadań, a zestaw mieści najwyżej 18.\n\nZmniejsz liczbę zadań w "
         "częściach.",
         DefinitionFault::kProblems},
    };
}

TEST(SheetDefinitionFromTest, RefusesEachRuleWithItsText) {
    for (const RefusalCase& c : RefusalCases()) {
        // Starting from kNone, an equal fault afterwards can only mean SheetDefinitionFrom wrote
        // it.
        DefinitionFault fault = DefinitionFault::kNone;
        const Result<SheetDefinition> spec = SheetDefinitionFrom(c.draft, &fault);
        // ASSERT ends the whole test, so the cases after the first draft that is wrongly accepted
        // go unchecked.
        ASSERT_FALSE(spec.ok()) << c.name;
        // A refusal marks a fault in the user's choices; the next test shows a failure that is not
        // one.
        EXPECT_TRUE(spec.status().IsRefusal()) << c.name;
        EXPECT_EQ(spec.message(), c.text) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
    }
}

// No front end makes it: a fault of the program, not of the user's choices.
TEST(SheetDefinitionFromTest, ASheetNotInPartsHasOnePart) {
    SheetDefinition draft = InParts({Sums(3), Sums(3)});
    // None of the helpers makes a plain sheet with two parts, so the flag is cleared after
    // building one in parts.
    draft.inParts = false;
    DefinitionFault fault = DefinitionFault::kNone;
    const Result<SheetDefinition> spec = SheetDefinitionFrom(draft, &fault);
    ASSERT_FALSE(spec.ok());
    // The result fails but is not a refusal, which marks this as a fault of the program; the fault
    // is still reported as kParts.
    EXPECT_FALSE(spec.status().IsRefusal());
    EXPECT_EQ(spec.message(), "Arkusz bez części ma jeden rodzaj zadań.");
    EXPECT_EQ(fault, DefinitionFault::kParts);
}

TEST(SheetDefinitionFromTest, AcceptsTheLimitsThemselves) {
    // Each case sits exactly on a limit: 18 problems, 1+1+1+15 = 18 over the full four parts, 4+6
    // = 10 in large print, 6 and 2 groups, 60 pupils and one set.
    const std::vector<std::pair<const char*, SheetDefinition>> cases = {
        {"a set of 18 rows", Plain(Sums(18))},
        {"four parts of 18 rows together", InParts({Sums(1), Sums(1), Sums(1), Sums(15)})},
        {"10 rows in large print",
         Changed(InParts({Sums(4), Sums(6)}),
                 [](SheetDefinition& spec) { spec.print.largePrint = true; })},
        {"six groups", Changed(Plain(Sums(15)),
                               [](SheetDefinition& spec) {
                                   spec.audience = {Audience::kGroups, 6, {}};
                               })},
        {"two groups", Changed(Plain(Sums(15)),
                               [](SheetDefinition& spec) {
                                   spec.audience = {Audience::kGroups, 2, {}};
                               })},
        {"60 pupils",
         Changed(Plain(Sums(15)),
                 [](SheetDefinition& spec) {
                     spec.audience = {Audience::kPupils, 2, std::vector<std::string>(60, "Ala")};
                 })},
        {"one set",
         Changed(Plain(Sums(1)), [](SheetDefinition& spec) { spec.print.setCount = 1; })},
    };
    for (const auto& [name, draft] : cases) {
        // Starting from kSets rather than kNone proves that an accepted definition resets the
        // fault to kNone.
        DefinitionFault fault = DefinitionFault::kSets;
        const Result<SheetDefinition> spec = SheetDefinitionFrom(draft, &fault);
        // The message is streamed so that an unexpected refusal shows its text.
        EXPECT_TRUE(spec.ok()) << name << ": " << spec.message();
        EXPECT_EQ(fault, DefinitionFault::kNone) << name;
    }
}

TEST(SheetDefinitionFromTest, BracketsStayOnlyWithThreeArguments) {
    for (const bool three : {false, true}) {
        SheetPart part = Sums(5);
        // Brackets are asked for in both passes, but only the pass with three arguments may keep
        // them.
        part.generation.threeArguments = three;
        part.generation.brackets = true;
        SheetPart other = part;
        // The second part never asks for brackets, which checks that normalising does not turn
        // them on.
        other.generation.brackets = false;
        for (const bool inParts : {false, true}) {
            const SheetDefinition draft = inParts ? InParts({part, other}) : Plain(part);
            // The one-argument form is used where the fault is not checked.
            const Result<SheetDefinition> spec = SheetDefinitionFrom(draft);
            ASSERT_TRUE(spec.ok()) << spec.message();
            EXPECT_EQ(spec.value().parts.front().generation.brackets, three)
                << "three arguments " << three << ", in parts " << inParts;
            if (inParts) {
                EXPECT_FALSE(spec.value().parts.back().generation.brackets);
            }
            // Dropping the brackets leaves the three-arguments choice as it was.
            EXPECT_EQ(spec.value().parts.front().generation.threeArguments, three);
        }
    }
}

TEST(SheetDefinitionFromTest, ASheetNotInPartsPrintsNoInstruction) {
    SheetPart part = Sums(15);
    part.instruction = "Oblicz.";
    const Result<SheetDefinition> plain = SheetDefinitionFrom(Plain(part));
    ASSERT_TRUE(plain.ok()) << plain.message();
    // A plain sheet's only part has its instruction cleared, while the same part in a sheet in
    // parts keeps "Oblicz.".
    EXPECT_EQ(plain.value().parts.front().instruction, "");
    const Result<SheetDefinition> inParts = SheetDefinitionFrom(InParts({part}));
    ASSERT_TRUE(inParts.ok()) << inParts.message();
    EXPECT_EQ(inParts.value().parts.front().instruction, "Oblicz.");
}

// The print options' rows of a set and form are the parts', whatever the draft said.
TEST(SheetDefinitionFromTest, TheRowsOfASetAndTheFormComeFromTheParts) {
    SheetPart compare = Sums(5);
    compare.form = ExerciseForm::kCompare;
    SheetPart argument = Sums(7);
    argument.form = ExerciseForm::kArgument;
    const struct {
        const char* name;
        SheetDefinition draft;
        int32_t rows;
        ExerciseForm form;
    } cases[] = {
        {"two parts", InParts({compare, argument}), 12, ExerciseForm::kCompare},
        {"one part", InParts({argument}), 7, ExerciseForm::kArgument},
        {"a sheet not in parts", Plain(compare), 5, ExerciseForm::kCompare},
    };
    for (const auto& c : cases) {
        SheetDefinition draft = c.draft;
        // The draft's 3 rows and mixed form differ from every expected value, so a pass shows both
        // were overwritten.
        draft.print.problemsPerSet = 3;
        draft.print.form = ExerciseForm::kMixed;
        const Result<SheetDefinition> spec = SheetDefinitionFrom(draft);
        ASSERT_TRUE(spec.ok()) << c.name << ": " << spec.message();
        EXPECT_EQ(spec.value().print.problemsPerSet, c.rows) << c.name;
        EXPECT_EQ(spec.value().print.form, c.form) << c.name;
    }
}

}  // namespace
}  // namespace dudedur
