// A sheet's spec: what SheetSpecFrom refuses, each rule with the text the user reads and what it is
// about, and how it normalises the spec it accepts.
#include "worksheet/sheet_spec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sweep.h"
#include "option_tables.h"

namespace dudedur {
namespace {

using testing::OperationsOnly;

// A part with only the first of OperationsOnly's four flags set, so it always passes the operation
// rule; cases put it next to NoOperation so that only one rule is broken at a time.
SheetPart Sums(int32_t problems) {
    return {.generation = OperationsOnly(true, false, false, false), .problems = problems};
}

// All four operation flags are off, which SheetSpecFrom refuses with kNoOperationMessage, prefixed
// by the part's number when the sheet is in parts.
SheetPart NoOperation(int32_t problems) {
    return {.generation = OperationsOnly(false, false, false, false), .problems = problems};
}

// Leaves inParts at its default, so the draft has exactly one part; a draft not in parts with more
// parts is refused as a program fault.
SheetSpec Plain(SheetPart part) {
    SheetSpec spec;
    spec.parts = {std::move(part)};
    return spec;
}

// An empty vector is let through here, so the "no part" case can reach SheetSpecFrom's part count
// rule.
SheetSpec InParts(std::vector<SheetPart> parts) {
    SheetSpec spec;
    spec.inParts = true;
    spec.parts = std::move(parts);
    return spec;
}

// Takes the spec by value and returns the changed copy, so a case can adjust one field of a Plain
// or InParts draft inside an initializer list.
template <typename Change>
SheetSpec Changed(SheetSpec spec, Change change) {
    change(spec);
    return spec;
}

// One draft that SheetSpecFrom must refuse, with the exact message the user reads and the
// SpecFault it must write; name only labels a failing assertion.
struct RefusalCase {
    const char* name;
    SheetSpec draft;
    std::string text;
    SpecFault fault;
};

// The cases sit just past each limit: 0 and 5 parts, 0 and 19 rows, 11 rows in large print, 0
// sets, 1 and 7 groups, 0 and 61 pupils.
std::vector<RefusalCase> RefusalCases() {
    // Shared by the two large print cases, whose limit drops from 18 rows to 10.
    const auto large = [](SheetSpec& spec) { spec.print.largePrint = true; };
    return {
        {"no part", InParts({}), "Arkusz w częściach nie ma żadnej części.", SpecFault::kParts},
        {"five parts", InParts({Sums(3), Sums(3), Sums(3), Sums(3), Sums(3)}),
         "Arkusz może mieć najwyżej 4 części.", SpecFault::kParts},
        {"no operation", Plain(NoOperation(15)), kNoOperationMessage, SpecFault::kOperation},
        {"no operation in part 2", InParts({Sums(5), NoOperation(5)}),
         std::string("Część 2: ") + kNoOperationMessage, SpecFault::kOperation},
        {"a part of no rows", InParts({Sums(5), Sums(5), Sums(0)}),
         "Część 3: Część arkusza ma od 1 do 18 zadań, a nie 0.", SpecFault::kProblems},
        {"a part of 19 rows", InParts({Sums(19)}),
         "Część 1: Część arkusza ma od 1 do 18 zadań, a nie 19.", SpecFault::kProblems},
        {"a set of 19 rows", Plain(Sums(19)),
         "Zestaw ma najwyżej 18 zadań, a nie 19.\n\nZmniejsz liczbę zadań w zestawie.",
         SpecFault::kProblems},
        {"a set of 11 rows in large print", Changed(Plain(Sums(11)), large),
         "W dużym druku zestaw ma najwyżej 10 zadań, a nie 11.\n\nZmniejsz liczbę zadań w "
         "zestawie.",
         SpecFault::kProblems},
        {"parts of 19 rows together", InParts({Sums(10), Sums(9)}),
         "Części mają razem 19 zadań, a zestaw mieści najwyżej 18.\n\nZmniejsz liczbę zadań w "
         "częściach.",
         SpecFault::kProblems},
        {"parts of 11 rows together in large print", Changed(InParts({Sums(6), Sums(5)}), large),
         "Części mają razem 11 zadań, a zestaw w dużym druku mieści najwyżej 10.\n\nZmniejsz "
         "liczbę zadań w częściach.",
         SpecFault::kProblems},
        {"no set", Changed(Plain(Sums(15)), [](SheetSpec& spec) { spec.print.setCount = 0; }),
         "Arkusz ma przynajmniej jeden zestaw, a nie 0.", SpecFault::kSets},
        {"one group",
         Changed(Plain(Sums(15)),
                 [](SheetSpec& spec) {
                     // Kind, count and pupil list; a count of 1 is one below the accepted range of
                     // 2 to 6 groups.
                     spec.audience = {Audience::kGroups, 1, {}};
                 }),
         "Arkusz jest dla od 2 do 6 grup, a nie 1.", SpecFault::kAudience},
        {"seven groups",
         Changed(Plain(Sums(15)),
                 [](SheetSpec& spec) {
                     spec.audience = {Audience::kGroups, 7, {}};
                 }),
         "Arkusz jest dla od 2 do 6 grup, a nie 7.", SpecFault::kAudience},
        {"no pupil",
         Changed(Plain(Sums(15)),
                 [](SheetSpec& spec) {
                     // The count of 2 would pass for groups; for pupils the empty list is what is
                     // refused.
                     spec.audience = {Audience::kPupils, 2, {}};
                 }),
         "Lista uczniów jest pusta.", SpecFault::kAudience},
        {"61 pupils",
         Changed(Plain(Sums(15)),
                 [](SheetSpec& spec) {
                     // Sixty-one copies of one name: the limit is on the list's length, and the
                     // 60-pupil case below shows repeated names are accepted.
                     spec.audience = {Audience::kPupils, 2, std::vector<std::string>(61, "Ala")};
                 }),
         "Lista ma 61 uczniów, a arkusz jest dla najwyżej 60.", SpecFault::kAudience},
        // The first rule broken is the one told.
        {"no operation in part 2 of a sheet of no sets and one group",
         Changed(InParts({Sums(5), NoOperation(5)}),
                 [](SheetSpec& spec) {
                     // Three rules are broken here, yet the operation fault of part 2 is the one
                     // reported, so that check runs before the set and audience checks.
                     spec.print.setCount = 0;
                     spec.audience = {Audience::kGroups, 1, {}};
                 }),
         std::string("Część 2: ") + kNoOperationMessage, SpecFault::kOperation},
        {"parts of 19 rows for one group",
         Changed(InParts({Sums(10), Sums(9)}),
                 [](SheetSpec& spec) {
                     // The row total is reported, not the one group, so the problems rules run
                     // before the audience rule.
                     spec.audience = {Audience::kGroups, 1, {}};
                 }),
         "Części mają razem 19 zadań, a zestaw mieści najwyżej 18.\n\nZmniejsz liczbę zadań w "
         "częściach.",
         SpecFault::kProblems},
    };
}

TEST(SheetSpecFromTest, RefusesEachRuleWithItsText) {
    for (const RefusalCase& c : RefusalCases()) {
        // Starts at kNone so the comparison below proves SheetSpecFrom wrote the fault rather than
        // left it alone.
        SpecFault fault = SpecFault::kNone;
        const Result<SheetSpec> spec = SheetSpecFrom(c.draft, &fault);
        ASSERT_FALSE(spec.ok()) << c.name;
        // A refusal is a fault in the user's choices; the next test shows the other kind of
        // failure, a program fault.
        EXPECT_TRUE(spec.status().IsRefusal()) << c.name;
        EXPECT_EQ(spec.message(), c.text) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
    }
}

// No front end makes it: a fault of the program, not of the user's choices.
TEST(SheetSpecFromTest, ASheetNotInPartsHasOnePart) {
    SheetSpec draft = InParts({Sums(3), Sums(3)});
    // The draft keeps its two parts but is marked as not in parts, a state that only a faulty
    // caller produces.
    draft.inParts = false;
    SpecFault fault = SpecFault::kNone;
    const Result<SheetSpec> spec = SheetSpecFrom(draft, &fault);
    ASSERT_FALSE(spec.ok());
    EXPECT_FALSE(spec.status().IsRefusal());
    EXPECT_EQ(spec.message(), "Arkusz bez części ma jeden rodzaj zadań.");
    EXPECT_EQ(fault, SpecFault::kParts);
}

TEST(SheetSpecFromTest, AcceptsTheLimitsThemselves) {
    const std::vector<std::pair<const char*, SheetSpec>> cases = {
        {"a set of 18 rows", Plain(Sums(18))},
        {"four parts of 18 rows together", InParts({Sums(1), Sums(1), Sums(1), Sums(15)})},
        {"10 rows in large print", Changed(InParts({Sums(4), Sums(6)}),
                                           [](SheetSpec& spec) { spec.print.largePrint = true; })},
        {"six groups", Changed(Plain(Sums(15)),
                               [](SheetSpec& spec) {
                                   spec.audience = {Audience::kGroups, 6, {}};
                               })},
        {"two groups", Changed(Plain(Sums(15)),
                               [](SheetSpec& spec) {
                                   spec.audience = {Audience::kGroups, 2, {}};
                               })},
        {"60 pupils",
         Changed(Plain(Sums(15)),
                 [](SheetSpec& spec) {
                     spec.audience = {Audience::kPupils, 2, std::vector<std::string>(60, "Ala")};
                 })},
        {"one set", Changed(Plain(Sums(1)), [](SheetSpec& spec) { spec.print.setCount = 1; })},
    };
    for (const auto& [name, draft] : cases) {
        // Starts at a value other than kNone, so the check proves a successful call resets it to
        // kNone.
        SpecFault fault = SpecFault::kSets;
        const Result<SheetSpec> spec = SheetSpecFrom(draft, &fault);
        EXPECT_TRUE(spec.ok()) << name << ": " << spec.message();
        EXPECT_EQ(fault, SpecFault::kNone) << name;
    }
}

TEST(SheetSpecFromTest, BracketsStayOnlyWithThreeArguments) {
    for (const bool three : {false, true}) {
        SheetPart part = Sums(5);
        part.generation.threeArguments = three;
        part.generation.brackets = true;
        // The second part has brackets off, showing that normalising never turns brackets on.
        SheetPart other = part;
        other.generation.brackets = false;
        for (const bool inParts : {false, true}) {
            const SheetSpec draft = inParts ? InParts({part, other}) : Plain(part);
            // Called without a fault pointer, which these tests of accepted drafts do not need.
            const Result<SheetSpec> spec = SheetSpecFrom(draft);
            ASSERT_TRUE(spec.ok()) << spec.message();
            // Brackets survive only when threeArguments is set: with false they are cleared even
            // though the draft asked for them.
            EXPECT_EQ(spec.value().parts.front().generation.brackets, three)
                << "three arguments " << three << ", in parts " << inParts;
            if (inParts) {
                EXPECT_FALSE(spec.value().parts.back().generation.brackets);
            }
            EXPECT_EQ(spec.value().parts.front().generation.threeArguments, three);
        }
    }
}

TEST(SheetSpecFromTest, ASheetNotInPartsPrintsNoInstruction) {
    SheetPart part = Sums(15);
    part.instruction = "Oblicz.";
    const Result<SheetSpec> plain = SheetSpecFrom(Plain(part));
    ASSERT_TRUE(plain.ok()) << plain.message();
    // A sheet not in parts drops the part's instruction; the same part in a sheet in parts keeps
    // it.
    EXPECT_EQ(plain.value().parts.front().instruction, "");
    const Result<SheetSpec> inParts = SheetSpecFrom(InParts({part}));
    ASSERT_TRUE(inParts.ok()) << inParts.message();
    EXPECT_EQ(inParts.value().parts.front().instruction, "Oblicz.");
}

// The print options' rows of a set and form are the parts', whatever the draft said.
TEST(SheetSpecFromTest, TheRowsOfASetAndTheFormComeFromTheParts) {
    SheetPart compare = Sums(5);
    compare.form = ExerciseForm::kCompare;
    SheetPart argument = Sums(7);
    argument.form = ExerciseForm::kArgument;
    const struct {
        const char* name;
        SheetSpec draft;
        int32_t rows;
        ExerciseForm form;
    } cases[] = {
        {"two parts", InParts({compare, argument}), 12, ExerciseForm::kCompare},
        {"one part", InParts({argument}), 7, ExerciseForm::kArgument},
        {"a sheet not in parts", Plain(compare), 5, ExerciseForm::kCompare},
    };
    for (const auto& c : cases) {
        SheetSpec draft = c.draft;
        // These draft values (3 rows, kMixed) must be overwritten in every case by what the parts
        // say.
        draft.print.problemsPerSet = 3;
        draft.print.form = ExerciseForm::kMixed;
        const Result<SheetSpec> spec = SheetSpecFrom(draft);
        ASSERT_TRUE(spec.ok()) << c.name << ": " << spec.message();
        EXPECT_EQ(spec.value().print.problemsPerSet, c.rows) << c.name;
        EXPECT_EQ(spec.value().print.form, c.form) << c.name;
    }
}

}  // namespace
}  // namespace dudedur
