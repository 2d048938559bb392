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

}  // namespace

// The lists of "Więcej opcji" hold their choices in the order of the model's values.
static_assert(settings::kCrossingEntries.size() == 3 && static_cast<int>(TenCrossing::kWith) == 2);
static_assert(settings::kRepeatEntries.size() == 3 &&
              static_cast<int>(RepeatScope::kWithinSheet) == 2);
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
    w.form = form.AdvOfficeCheckBoxNiewiadoma ? ExerciseForm::kArgument : ExerciseForm::kResult;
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
    return w;
}

Result<GenerateRequest> RequestFromForm(const settings::FormOptions& form) {
    // No operation ticked is refused before a list is read, so a list without an entry does
    // not hide that message.
    if (!form.CBDodawanie && !form.CBOdejmowanie && !form.CBMnozenie && !form.CBDzielenie) {
        return Status::Refusal(kNoOperationMessage);
    }
    GenerateRequest request;
    Result<GenerationOptions> generation = GenerationOptionsFromForm(form);
    if (!generation.ok()) return generation.status();
    Result<WorksheetOptions> worksheet = WorksheetOptionsFromForm(form);
    if (!worksheet.ok()) return worksheet.status();
    request.generation = generation.value();
    request.worksheet = worksheet.value();
    return request;
}

}  // namespace dudedur
