// The count a sheet file's options give, worked out whole as the window shows it.
#include "frontend/plan_fit.h"

#include <gtest/gtest.h>

#include "frontend/form_request.h"
#include "model/operation_fit.h"

namespace dudedur {
namespace {

using settings::FormOptions;
using settings::PartOptions;
using settings::SheetPlan;

FormOptions Only(bool FormOptions::*operation) {
    FormOptions form;
    form.CBDodawanie = false;
    form.*operation = true;
    return form;
}

int64_t Exercises(const FormOptions& form) {
    return CountByOperation(GenerationOptionsFromForm(form).value()).exercises;
}

// Each part's own count, and the sheet's made of them, as DescribeFit writes it.
TEST(PlanFitTest, APartsCountsMakeTheSheets) {
    const FormOptions add = Only(&FormOptions::CBDodawanie);
    const FormOptions mul = Only(&FormOptions::CBMnozenie);
    const SheetPlan plan{.options = {},
                         .parts = {PartOptions{.options = add, .problems = 6, .instruction = {}},
                                   PartOptions{.options = mul, .problems = 4, .instruction = {}}}};
    const Result<PlanFit> fit = FitOfPlan(plan, 1);
    ASSERT_TRUE(fit.ok()) << fit.message();
    ASSERT_EQ(fit.value().parts.size(), 2u);
    EXPECT_EQ(fit.value().parts[0].exercises, Exercises(add));
    EXPECT_EQ(fit.value().parts[1].exercises, Exercises(mul));
    EXPECT_EQ(fit.value().sheet.text, "Pasujących zadań: " + GroupedDigits(Exercises(add)) + " · " +
                                          GroupedDigits(Exercises(mul)));
    EXPECT_EQ(fit.value().parts[1].report.text,
              "Pasujących zadań: " + GroupedDigits(Exercises(mul)));
}

// The warnings of the sheet's print options and of a class: too few exercises for no repeats in
// the sheet, and for every version of a class to have its own.
TEST(PlanFitTest, WarnsAsTheWindowDoes) {
    FormOptions form = Only(&FormOptions::CBMnozenie);
    form.AdvOfficeCheckGroupTabliczka = 1u << 2;  // the table of 2 alone: 11 exercises
    form.AdvComboBoxPowtorzenia = 2;              // none repeated in the sheet
    const Result<PlanFit> one = FitOfPlan(SheetPlan{.options = form, .parts = {}}, 1);
    ASSERT_TRUE(one.ok()) << one.message();
    EXPECT_TRUE(one.value().sheet.warning) << one.value().sheet.text;
    EXPECT_NE(one.value().sheet.text.find("za mało, by się nie powtarzały"), std::string::npos)
        << one.value().sheet.text;
    form.AdvComboBoxPowtorzenia = 0;
    const Result<PlanFit> alone = FitOfPlan(SheetPlan{.options = form, .parts = {}}, 1);
    ASSERT_TRUE(alone.ok());
    EXPECT_FALSE(alone.value().sheet.warning) << alone.value().sheet.text;
    const Result<PlanFit> forClass = FitOfPlan(SheetPlan{.options = form, .parts = {}}, 60);
    ASSERT_TRUE(forClass.ok());
    EXPECT_NE(forClass.value().sheet.text.find("dla każdej wersji"), std::string::npos)
        << forClass.value().sheet.text;
}

// A class sheet finds the fewest of a kind once for the same exercise options: kept, it is taken
// again while only the number of versions changes, and found anew when the options change.
TEST(PlanFitTest, KeepsTheFewestOfAKindFoundForAClass) {
    FormOptions form = Only(&FormOptions::CBMnozenie);
    form.AdvOfficeCheckGroupTabliczka = 1u << 2;
    const SheetPlan plan{.options = form, .parts = {}};
    KnownFewest known;
    const Result<PlanFit> found = FitOfPlan(plan, 60, &known);
    ASSERT_TRUE(found.ok()) << found.message();
    ASSERT_EQ(known.kinds.size(), 1u);
    EXPECT_EQ(known.kinds[0], GenerationOptionsFromForm(form).value());
    EXPECT_GT(known.fewest, 0);
    EXPECT_EQ(found.value().sheet.text, FitOfPlan(plan, 60).value().sheet.text);

    // Taken as kept: a fewest enough for every version silences the class's warning.
    known.fewest = 1'000'000;
    const Result<PlanFit> taken = FitOfPlan(plan, 60, &known);
    ASSERT_TRUE(taken.ok());
    EXPECT_EQ(taken.value().sheet.text.find("dla każdej wersji"), std::string::npos)
        << taken.value().sheet.text;
    EXPECT_EQ(known.fewest, 1'000'000);

    // One person's sheet neither asks for it nor keeps one.
    KnownFewest untouched;
    ASSERT_TRUE(FitOfPlan(plan, 1, &untouched).ok());
    EXPECT_TRUE(untouched.kinds.empty());

    // Other exercise options find it anew.
    FormOptions other = form;
    other.AdvOfficeCheckGroupTabliczka = (1u << 2) | (1u << 3);
    ASSERT_TRUE(FitOfPlan(SheetPlan{.options = other, .parts = {}}, 60, &known).ok());
    EXPECT_EQ(known.kinds[0], GenerationOptionsFromForm(other).value());
    EXPECT_LT(known.fewest, 1'000'000);
}

// A list without an entry gives no count but the reason, led by its part on a sheet in parts.
TEST(PlanFitTest, AListWithoutAnEntryIsRefused) {
    FormOptions form = Only(&FormOptions::CBMnozenie);
    form.ComboZakresOdejmowanie = settings::kNoEntry;
    const Result<PlanFit> sheet = FitOfPlan(SheetPlan{.options = form, .parts = {}}, 1);
    ASSERT_FALSE(sheet.ok());
    EXPECT_NE(sheet.message().find("nie ma wybranej pozycji"), std::string::npos)
        << sheet.message();
    const SheetPlan parts{
        .options = {},
        .parts = {PartOptions{
                      .options = Only(&FormOptions::CBDodawanie), .problems = 6, .instruction = {}},
                  PartOptions{.options = form, .problems = 6, .instruction = {}}}};
    const Result<PlanFit> inParts = FitOfPlan(parts, 1);
    ASSERT_FALSE(inParts.ok());
    EXPECT_TRUE(inParts.message().starts_with("Część 2: ")) << inParts.message();
}

}  // namespace
}  // namespace dudedur
