// The window's options, a part's and a whole sheet's, turned into a sheet's definition.
#include "frontend/form_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sweep.h"

namespace dudedur {
namespace {

// Builds a part with the given problem count and default form options, then lets an optional
// function edit those options; being a plain function pointer, only captureless lambdas can be
// passed.
settings::PartOptions Part(int32_t problems, void (*change)(settings::FormOptions&) = nullptr) {
    settings::PartOptions part;
    part.problems = problems;
    if (change != nullptr) change(part.options);
    return part;
}

TEST(SheetPartFrom, TakesTheGenerationOptionsFormAndInstructionOfThePart) {
    settings::PartOptions part = Part(7, [](settings::FormOptions& o) {
        o.CBDodawanie = false;
        o.CBMnozenie = true;
        o.ComboZakresOdejmowanie = 4;
        o.AdvComboBoxPrzekraczanie = 2;
        o.AdvOfficeCheckBoxNiewiadoma = true;
    });
    // Lines and boxes are passed separately because the default instruction depends on the blank
    // style as well as on the form.
    const Result<SheetPart> converted = SheetPartFrom(part, BlankStyle::kLines);
    ASSERT_TRUE(converted.ok()) << converted.message();
    EXPECT_FALSE(converted.value().generation.addition);
    EXPECT_TRUE(converted.value().generation.multiplication);
    EXPECT_EQ(converted.value().generation.mulRange, 100);
    EXPECT_EQ(converted.value().generation.crossing, TenCrossing::kWith);
    // The unknown-argument box set above is expected to give the argument form rather than the
    // result form.
    EXPECT_EQ(converted.value().form, ExerciseForm::kArgument);
    EXPECT_EQ(converted.value().problems, 7);
    EXPECT_EQ(converted.value().instruction, "Uzupełnij.") << "the form's own, under lines";
    EXPECT_EQ(SheetPartFrom(part, BlankStyle::kBoxes).value().instruction, "Uzupełnij okienka.")
        << "the form's own, under boxes";

    // An empty instruction is kept empty rather than replaced by the form's default, so a part can
    // print no instruction line.
    part.instruction = "";
    EXPECT_EQ(SheetPartFrom(part, BlankStyle::kBoxes).value().instruction, "") << "no line";
    part.instruction = "Policz w pamięci.";
    EXPECT_EQ(SheetPartFrom(part, BlankStyle::kBoxes).value().instruction, "Policz w pamięci.");
    // A default part gets a different default instruction under boxes than the argument form does,
    // so the default follows the form.
    EXPECT_EQ(SheetPartFrom(Part(3), BlankStyle::kBoxes).value().instruction, "Oblicz.");
    // Numbers given stand in for the part's lists, as on the command line.
    EXPECT_EQ(SheetPartFrom(Part(3), BlankStyle::kLines, {{"ComboZakresDodawanie", 37}})
                  .value()
                  .generation.addRange,
              37);
}

// With no parts the sheet keeps its own options as one part; count entry 2 is expected to give 18
// problems, both per set and for that part.
TEST(SheetDefinitionFrom, ASheetWithoutPartsIsOnePartWithoutInstruction) {
    const settings::FormOptions options = {.CBMnozenie = true, .AdvComboBoxLiczbaZadan = 2};
    const Result<SheetDefinition> spec = SheetDefinitionFrom({.options = options, .parts = {}});
    ASSERT_TRUE(spec.ok()) << spec.message();
    EXPECT_FALSE(spec.value().inParts);
    ASSERT_EQ(spec.value().parts.size(), 1u);
    EXPECT_EQ(spec.value().print.problemsPerSet, 18);
    EXPECT_EQ(spec.value().parts[0].problems, 18);
    EXPECT_EQ(spec.value().parts[0].instruction, "");
    EXPECT_TRUE(spec.value().parts[0].generation.multiplication);
}

// No operation is refused before a list is read, so a list without an entry does not hide it.
TEST(SheetDefinitionFrom, NoOperationIsToldBeforeAListWithoutEntry) {
    // Addition is off and its range list has no entry, yet the message must be the no-operation
    // one, so the operation check has to run before the lists are read.
    const settings::FormOptions options = {.CBDodawanie = false,
                                           .ComboZakresDodawanie = settings::kNoEntry};
    const Result<SheetDefinition> spec = SheetDefinitionFrom({.options = options, .parts = {}});
    ASSERT_FALSE(spec.ok());
    EXPECT_EQ(spec.message(), kNoOperationMessage);
}

// The count list is left without an entry on purpose: in parts the per-set count is the sum of the
// parts, 6 + 7 = 13, so the sheet's list is never read.
TEST(SheetDefinitionFrom, ASheetInPartsTakesThePrintOptionsOfTheSheet) {
    settings::SheetPlan plan;
    plan.options.AdvComboBoxLiczbaZestawow = 6;
    plan.options.AdvComboBoxLiczbaNaStronie = 0;
    plan.options.AdvOfficeCheckBoxLiniaUcznia = true;
    plan.options.AdvComboBoxLiczbaZadan = settings::kNoEntry;  // the parts say how many
    plan.parts = {Part(6), Part(7, [](settings::FormOptions& o) { o.CBMnozenie = true; })};
    const Result<SheetDefinition> spec = SheetDefinitionFrom(plan);
    ASSERT_TRUE(spec.ok()) << spec.message();
    EXPECT_TRUE(spec.value().inParts);
    // Entry 6 of the set count list is expected to give 10 sets, and entry 0 of the per-page list
    // to give one set per page.
    EXPECT_EQ(spec.value().print.setCount, 10);
    EXPECT_FALSE(spec.value().print.twoSetsPerPage);
    EXPECT_TRUE(spec.value().print.pupilLine);
    EXPECT_EQ(spec.value().print.problemsPerSet, 13) << "the parts together";
    ASSERT_EQ(spec.value().parts.size(), 2u);
    EXPECT_EQ(spec.value().parts[0].problems, 6);
    EXPECT_TRUE(spec.value().parts[1].generation.multiplication);
}

// Each case starts from default sheet options, so its refusal comes only from the parts; a part's
// message is led by its number counted from 1.
TEST(SheetDefinitionFrom, RefusesWhatTheWorksheetCannotHold) {
    const auto noOperation = [](settings::FormOptions& o) { o.CBDodawanie = false; };
    const struct {
        const char* name;
        std::vector<settings::PartOptions> parts;
        std::string message;
    } cases[] = {
        {"five parts", std::vector<settings::PartOptions>(5, Part(1)),
         "Arkusz może mieć najwyżej 4 części."},
        {"19 problems",
         {Part(10), Part(9)},
         "Części mają razem 19 zadań, a zestaw mieści najwyżej 18.\n\nZmniejsz liczbę zadań w "
         "częściach."},
        {"a part without operation",
         {Part(3), Part(3, noOperation)},
         std::string("Część 2: ") + kNoOperationMessage},
        {"a part of no problems",
         {Part(0)},
         "Część 1: Część arkusza ma od 1 do 18 zadań, a nie 0."},
        {"a range without entry",
         {Part(3, [](settings::FormOptions& o) { o.ComboZakresDodawanie = settings::kNoEntry; })},
         "Część 1: Lista \"Dodawanie i odejmowanie w zakresie\" nie ma wybranej pozycji"},
    };
    for (const auto& c : cases) {
        // The 19-problem case shows the sum is checked against 18 across parts even when each part
        // alone (10 and 9) is within range.
        const Result<SheetDefinition> spec = SheetDefinitionFrom({.options = {}, .parts = c.parts});
        ASSERT_FALSE(spec.ok()) << c.name;
        EXPECT_EQ(spec.message(), c.message) << c.name;
    }
}

// Large print comes from its box and holds a set to 10 problems, one list entry or the parts
// together; without it the same sheets are taken.
TEST(SheetDefinitionFrom, LargePrintHoldsASetToTenProblems) {
    // Count entry 0 with large print is expected to give exactly 10 problems per set.
    const settings::FormOptions large = {.AdvComboBoxLiczbaZadan = 0,
                                         .AdvOfficeCheckBoxDuzyDruk = true};
    const Result<SheetDefinition> ten = SheetDefinitionFrom({.options = large, .parts = {}});
    ASSERT_TRUE(ten.ok()) << ten.message();
    EXPECT_TRUE(ten.value().print.largePrint);
    EXPECT_EQ(ten.value().print.problemsPerSet, 10);
    // Parts of 6 and 4 reach the cap of 10 exactly and are still accepted, so the limit is
    // inclusive.
    EXPECT_TRUE(SheetDefinitionFrom({.options = large, .parts = {Part(6), Part(4)}}).ok());

    const struct {
        const char* name;
        settings::SheetPlan plan;
        std::string message;
    } cases[] = {
        {"15 problems",
         {.options = {.AdvComboBoxLiczbaZadan = 1, .AdvOfficeCheckBoxDuzyDruk = true}, .parts = {}},
         "W dużym druku zestaw ma najwyżej 10 zadań, a nie 15.\n\nZmniejsz liczbę zadań w "
         "zestawie."},
        {"parts of 11 problems",
         {.options = large, .parts = {Part(6), Part(5)}},
         "Części mają razem 11 zadań, a zestaw w dużym druku mieści najwyżej 10.\n\nZmniejsz "
         "liczbę zadań w częściach."},
    };
    for (const auto& c : cases) {
        const Result<SheetDefinition> spec = SheetDefinitionFrom(c.plan);
        ASSERT_FALSE(spec.ok()) << c.name;
        // The large-print failures must be refusals, the kind meant for the user, not internal
        // errors.
        EXPECT_TRUE(spec.status().IsRefusal()) << c.name;
        EXPECT_EQ(spec.message(), c.message) << c.name;
        // The same plan with large print turned off must pass, which shows the refusal comes from
        // the large-print cap of 10 alone: 15 and 11 both fit the normal 18.
        settings::SheetPlan normal = c.plan;
        normal.options.AdvOfficeCheckBoxDuzyDruk = false;
        EXPECT_TRUE(SheetDefinitionFrom(normal).ok()) << c.name;
    }
}

}  // namespace
}  // namespace dudedur
