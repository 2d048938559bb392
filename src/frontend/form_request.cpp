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

bool HasOperation(const settings::FormOptions& form) {
    return form.CBDodawanie || form.CBOdejmowanie || form.CBMnozenie || form.CBDzielenie;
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

// The settings store and the worksheet hold the same limits of a sheet in parts.
static_assert(settings::kMaxParts == kMaxSheetParts && settings::kMaxPartRows == kMaxRowsPerSet);

// The lists of "Więcej opcji" hold their choices in the order of the model's values.
static_assert(settings::kCrossingEntries.size() == 3 && static_cast<int>(TenCrossing::kWith) == 2);
static_assert(settings::kRepeatEntries.size() == 3 &&
              static_cast<int>(RepeatScope::kWithinSheet) == 2);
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
    return w;
}

Status CheckLargePrintRows(const WorksheetOptions& worksheet) {
    if (!worksheet.largePrint || worksheet.problemsPerSet <= kMaxLargePrintRows) {
        return Status::Ok();
    }
    return Status::Refusal("W dużym druku zestaw ma najwyżej " +
                           std::to_string(kMaxLargePrintRows) + " zadań, a nie " +
                           std::to_string(worksheet.problemsPerSet) +
                           ".\n\nZmniejsz liczbę zadań w zestawie.");
}

Result<GenerateRequest> RequestFromForm(const settings::FormOptions& form) {
    // No operation ticked is refused before a list is read, so a list without an entry does
    // not hide that message.
    if (!HasOperation(form)) return Status::Refusal(kNoOperationMessage);
    GenerateRequest request;
    Result<GenerationOptions> generation = GenerationOptionsFromForm(form);
    if (!generation.ok()) return generation.status();
    Result<WorksheetOptions> worksheet = WorksheetOptionsFromForm(form);
    if (!worksheet.ok()) return worksheet.status();
    if (const Status fits = CheckLargePrintRows(worksheet.value()); !fits.ok()) return fits;
    request.generation = generation.value();
    request.worksheet = worksheet.value();
    return request;
}

Result<SheetPart> SheetPartFromForm(const settings::PartOptions& part, const ListNumbers& given) {
    if (!HasOperation(part.options)) return Status::Refusal(kNoOperationMessage);
    if (part.problems < 1 || part.problems > kMaxRowsPerSet) {
        return Status::Refusal("Część arkusza ma od 1 do " + std::to_string(kMaxRowsPerSet) +
                               " zadań, a nie " + std::to_string(part.problems) + ".");
    }
    Result<GenerationOptions> generation = GenerationOptionsFromForm(part.options, given);
    if (!generation.ok()) return generation.status();
    SheetPart sheetPart;
    sheetPart.generation = generation.value();
    sheetPart.form = FormOf(part.options);
    sheetPart.problems = part.problems;
    sheetPart.instruction =
        part.instruction.value_or(std::string(DefaultInstruction(sheetPart.form)));
    return sheetPart;
}

Result<GenerateRequest> RequestFromParts(const settings::FormOptions& sheet,
                                         std::vector<SheetPart> parts, const ListNumbers& given) {
    if (parts.empty()) return Status::Refusal("Arkusz w częściach nie ma żadnej części.");
    if (parts.size() > static_cast<std::size_t>(kMaxSheetParts)) {
        return Status::Refusal("Arkusz może mieć najwyżej " + std::to_string(kMaxSheetParts) +
                               " części.");
    }
    int32_t rows = 0;
    for (const SheetPart& part : parts) rows += part.problems;
    const bool largePrint = sheet.AdvOfficeCheckBoxDuzyDruk;
    if (rows > MaxRowsPerSet(largePrint)) {
        return Status::Refusal("Części mają razem " + std::to_string(rows) + " zadań, a zestaw " +
                               (largePrint ? "w dużym druku " : "") + "mieści najwyżej " +
                               std::to_string(MaxRowsPerSet(largePrint)) +
                               ".\n\nZmniejsz liczbę zadań "
                               "w częściach.");
    }
    ListNumbers counts = given;
    counts[settings::OptionOf(&settings::FormOptions::AdvComboBoxLiczbaZadan).key] = rows;
    Result<WorksheetOptions> worksheet = WorksheetOptionsFromForm(sheet, counts);
    if (!worksheet.ok()) return worksheet.status();
    GenerateRequest request;
    request.worksheet = worksheet.value();
    request.generation = parts.front().generation;
    request.worksheet.form = parts.front().form;
    request.parts = std::move(parts);
    return request;
}

Result<GenerateRequest> RequestFromPlan(const settings::SheetPlan& plan) {
    if (plan.parts.empty()) return RequestFromForm(plan.options);
    std::vector<SheetPart> parts;
    for (std::size_t place = 0; place < plan.parts.size(); ++place) {
        Result<SheetPart> part = SheetPartFromForm(plan.parts[place]);
        if (!part.ok()) {
            const std::string message =
                "Część " + std::to_string(place + 1) + ": " + part.message();
            return part.status().IsRefusal() ? Status::Refusal(message) : Status::Error(message);
        }
        parts.push_back(std::move(part).value());
    }
    return RequestFromParts(plan.options, std::move(parts));
}

}  // namespace dudedur
