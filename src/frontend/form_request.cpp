#include "frontend/form_request.h"

#include <string>

#include "model/sweep.h"
#include "settings/option_keys.h"

namespace dudedur {
namespace {

// The number given for the list, else the number its selected entry stands for, or an error
// naming the list.
Result<int32_t> ListValue(const settings::FormOptions& form, const ListNumbers& given,
                          int32_t settings::FormOptions::*list) {
    const settings::Option& option = settings::OptionOf(list);
    if (const auto number = given.find(option.key); number != given.end()) return number->second;
    if (const auto number = settings::ListNumber(option.entries, form.*list)) return *number;
    return Status::Error("Lista \"" + std::string(option.caption) + "\" nie ma wybranej pozycji");
}

// The blanks the list picks; a position outside the list is lines, as sheets always had them.
BlankStyle BlanksOf(const settings::FormOptions& form) {
    return form.AdvComboBoxPusteMiejsca == static_cast<int32_t>(BlankStyle::kBoxes)
               ? BlankStyle::kBoxes
               : BlankStyle::kLines;
}

}  // namespace

ExerciseForm FormOf(settings::FormOptions form) {
    settings::ApplyFormRule(form);
    const int32_t position = form.AdvComboBoxFormaZadania;
    if (position < 0 || position >= static_cast<int32_t>(kExerciseForms.size())) {
        return ExerciseForm::kResult;
    }
    return kExerciseForms[static_cast<std::size_t>(position)];
}

// The command line takes the ranges up to the widest that change the catalogue.
static_assert(settings::OptionOf(&settings::FormOptions::ComboZakresDodawanie).flag.most ==
                  WidestAddRange(true) &&
              settings::OptionOf(&settings::FormOptions::ComboZakresOdejmowanie).flag.most ==
                  kWidestMulRange);

// The lists of "Więcej opcji" hold their choices in the order of the model's values.
static_assert(settings::kCrossingEntries.size() == 3 && static_cast<int>(TenCrossing::kWith) == 2);
static_assert(settings::kRepeatEntries.size() == 3 &&
              static_cast<int>(RepeatScope::kWithinSheet) == 2);
static_assert(settings::kBlankEntries.size() == 2 && static_cast<int>(BlankStyle::kBoxes) == 1);
static_assert(settings::kFormEntries.size() == kExerciseForms.size() &&
              kExerciseForms[settings::kArgumentFormPosition] == ExerciseForm::kArgument &&
              kExerciseForms[settings::kResultFormPosition] == ExerciseForm::kResult);
// Large print holds the problems list to its entry of kMaxLargePrintRows.
static_assert(settings::kProblemsPerSetEntries[settings::kLargePrintProblemsPosition] == "10" &&
              kMaxLargePrintRows == 10);
// The row of times tables holds bit n for the table of n, as the model does.
static_assert(settings::kAllTimesTables == kAllTables);

Result<GenerationOptions> GenerationOptionsFromForm(const settings::FormOptions& form,
                                                    const ListNumbers& given) {
    GenerationOptions g;
    g.addition = form.CBDodawanie;
    g.subtraction = form.CBOdejmowanie;
    g.multiplication = form.CBMnozenie;
    g.division = form.CBDzielenie;
    g.threeArguments = form.AdvOfficeCheckBoxTrzSkladniki;
    g.brackets = form.AdvOfficeCheckBoxNawiasy && g.threeArguments;
    g.skipZeroAndOne = form.AdvOfficeCheckBoxPominZeroIJeden;
    const Result<int32_t> addRange =
        ListValue(form, given, &settings::FormOptions::ComboZakresDodawanie);
    if (!addRange.ok()) return addRange.status();
    const Result<int32_t> mulRange =
        ListValue(form, given, &settings::FormOptions::ComboZakresOdejmowanie);
    if (!mulRange.ok()) return mulRange.status();
    g.addRange = addRange.value();
    g.mulRange = mulRange.value();
    // The list's entries stand in the order of the choices.
    g.crossing = static_cast<TenCrossing>(form.AdvComboBoxPrzekraczanie);
    g.minArgument = form.AdvSpinEditNajmniejszaLiczba;
    g.minResult = form.AdvSpinEditNajmniejszyWynik;
    g.tables = form.AdvOfficeCheckGroupTabliczka & kAllTables;
    return g;
}

Result<WorksheetOptions> WorksheetOptionsFromForm(const settings::FormOptions& form,
                                                  const ListNumbers& given) {
    WorksheetOptions w;
    w.form = FormOf(form);
    // Read in the order the generate button reads them: the page list, then the two counts.
    w.twoSetsPerPage = form.AdvComboBoxLiczbaNaStronie == 1;
    const Result<int32_t> problems =
        ListValue(form, given, &settings::FormOptions::AdvComboBoxLiczbaZadan);
    if (!problems.ok()) return problems.status();
    const Result<int32_t> sets =
        ListValue(form, given, &settings::FormOptions::AdvComboBoxLiczbaZestawow);
    if (!sets.ok()) return sets.status();
    w.problemsPerSet = problems.value();
    w.setCount = sets.value();
    w.pupilLine = form.AdvOfficeCheckBoxLiniaUcznia;
    w.repeats = static_cast<RepeatScope>(form.AdvComboBoxPowtorzenia);
    w.largePrint = form.AdvOfficeCheckBoxDuzyDruk;
    w.blanks = BlanksOf(form);
    return w;
}

namespace {

// The operations ticked in `form`, the one thing of a part read before its lists.
GenerationOptions OperationsOf(const settings::FormOptions& form) {
    GenerationOptions operations;
    operations.addition = form.CBDodawanie;
    operations.subtraction = form.CBOdejmowanie;
    operations.multiplication = form.CBMnozenie;
    operations.division = form.CBDzielenie;
    return operations;
}

// A part's generation options, or, without an operation, only its operations: the definition's
// check refuses it for that before a list without an entry is blamed.
Result<GenerationOptions> PartGeneration(const settings::FormOptions& form,
                                         const ListNumbers& given) {
    const GenerationOptions operations = OperationsOf(form);
    if (!operations.HasOperation()) return operations;
    return GenerationOptionsFromForm(form, given);
}

Result<SheetPart> MappedPart(const settings::PartOptions& part, BlankStyle drawnBlanks,
                             const ListNumbers& given) {
    Result<GenerationOptions> generation = PartGeneration(part.options, given);
    if (!generation.ok()) return generation.status();
    return SheetPart{.generation = generation.value(),
                     .form = FormOf(part.options),
                     .problems = part.problems,
                     .instruction = PartInstructionOf(part, drawnBlanks)};
}

Result<SheetDefinition> PlainSheet(const settings::FormOptions& form, const ListNumbers& given) {
    Result<GenerationOptions> generation = PartGeneration(form, given);
    if (!generation.ok()) return generation.status();
    SheetDefinition draft;
    if (generation.value().HasOperation()) {
        Result<WorksheetOptions> print = WorksheetOptionsFromForm(form, given);
        if (!print.ok()) return print.status();
        draft.print = print.value();
    }
    draft.parts = {{.generation = generation.value(),
                    .form = draft.print.form,
                    .problems = draft.print.problemsPerSet,
                    .instruction = {}}};
    return draft;
}

Result<SheetDefinition> SheetInParts(const settings::SheetPlan& plan,
                                     const ListNumbers& sheetNumbers,
                                     std::span<const ListNumbers> partNumbers) {
    SheetDefinition draft;
    draft.inParts = true;
    draft.parts.clear();
    int32_t rows = 0;
    for (std::size_t place = 0; place < plan.parts.size(); ++place) {
        const settings::PartOptions& part = plan.parts[place];
        const ListNumbers none;
        const ListNumbers& given = place < partNumbers.size() ? partNumbers[place] : none;
        Result<SheetPart> made = MappedPart(part, DrawnBlanksOf(plan.options), given);
        if (!made.ok()) return ForPart(made.status(), place);
        draft.parts.push_back(std::move(made).value());
        rows += part.problems;
    }
    // The problems of a set are the parts' together, whatever its list says.
    ListNumbers counts = sheetNumbers;
    counts[settings::OptionOf(&settings::FormOptions::AdvComboBoxLiczbaZadan).key] = rows;
    Result<WorksheetOptions> print = WorksheetOptionsFromForm(plan.options, counts);
    if (!print.ok()) return print.status();
    draft.print = print.value();
    return draft;
}

}  // namespace

BlankStyle DrawnBlanksOf(const settings::FormOptions& sheet) {
    // The lists WorksheetOptionsFromForm may fail on play no part in this.
    WorksheetOptions look;
    look.largePrint = sheet.AdvOfficeCheckBoxDuzyDruk;
    look.blanks = BlanksOf(sheet);
    return look.DrawnBlanks();
}

std::string PartInstructionOf(const settings::PartOptions& part, BlankStyle drawnBlanks) {
    return part.instruction.value_or(
        std::string(DefaultInstruction(FormOf(part.options), drawnBlanks)));
}

Result<SheetPart> SheetPartFrom(const settings::PartOptions& part, BlankStyle drawnBlanks,
                                const ListNumbers& given) {
    Result<SheetPart> made = MappedPart(part, drawnBlanks, given);
    if (!made.ok()) return made;
    if (const Status checked = CheckSheetPart(made.value()); !checked.ok()) return checked;
    return made;
}

Result<SheetDefinition> SheetDefinitionFrom(const settings::SheetPlan& plan,
                                            const SheetAudience& audience,
                                            const ListNumbers& sheetNumbers,
                                            std::span<const ListNumbers> partNumbers,
                                            DefinitionFault* fault) {
    if (fault != nullptr) *fault = DefinitionFault::kNone;
    Result<SheetDefinition> draft = plan.parts.empty()
                                        ? PlainSheet(plan.options, sheetNumbers)
                                        : SheetInParts(plan, sheetNumbers, partNumbers);
    if (!draft.ok()) return draft.status();
    draft.value().audience = audience;
    return SheetDefinitionFrom(std::move(draft).value(), fault);
}

}  // namespace dudedur
