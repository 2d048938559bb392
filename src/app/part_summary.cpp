/*
 * Builds the one-line description of a sheet part that its list shows, from the part's form
 * options and the option table's captions and entries. PartSummary gathers items in a fixed order:
 * operations, number ranges, three arguments, skipping 0 and 1, carrying, times tables, lower
 * bounds, then the exercise form. Only values that differ from the plain case add an item. Joined
 * puts items together with a distinct last separator, and ProblemCount picks the Polish plural for
 * the number of problems.
 */
#include "app/part_summary.h"

#include <cctype>
#include <utility>
#include <vector>

#include "frontend/form_request.h"
#include "settings/option_keys.h"
#include "worksheet/exercise_form.h"

namespace dudedur::app {
namespace {

using settings::FormOptions;

// The entry a list shows at `position`, or the empty text for none.
std::string Entry(int32_t FormOptions::*list, const FormOptions& options) {
    // The member pointer finds the option's row in the table, which holds the texts the list
    // offers.
    const settings::Option& option = settings::OptionOf(list);
    const int32_t position = options.*list;
    // A position outside the table's entries, such as -1, gives the empty text rather than reading
    // past the entries.
    if (position < 0 || position >= static_cast<int32_t>(option.entries.size())) return {};
    return std::string(option.entries[static_cast<std::size_t>(position)]);
}

std::string Joined(const std::vector<std::string>& words, const std::string& last) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Example: {"a", "b", "c"} with " i " gives "a, b i c"; one word gives just that word; no
        // words gives "".
        if (i > 0) text += i + 1 == words.size() ? last : ", ";
        text += words[i];
    }
    return text;
}

// "dodawanie i odejmowanie", from the captions of the ticked operations.
std::string Operations(const FormOptions& options) {
    std::vector<std::string> ticked;
    for (bool FormOptions::*tick : {&FormOptions::CBDodawanie, &FormOptions::CBOdejmowanie,
                                    &FormOptions::CBMnozenie, &FormOptions::CBDzielenie}) {
        if (!(options.*tick)) continue;
        std::string caption(settings::OptionOf(tick).caption);
        // The captions begin with a capital, which only the first word of the line keeps.
        if (!ticked.empty() && !caption.empty()) {
            // The cast to unsigned char keeps a byte above 127 from reaching tolower as a negative
            // value, which is undefined.
            caption[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[0])));
        }
        ticked.push_back(caption);
    }
    // With nothing ticked the line still opens with "Bez działań".
    return ticked.empty() ? "Bez działań" : Joined(ticked, " i ");
}

// The numbers of the times tables ticked, when some are left out: "3, 4".
std::string Tables(settings::NumberSet tables) {
    std::vector<std::string> numbers;
    // Only the numbers 0 to 10 are tested, so a tick beyond 10 is never listed.
    for (int32_t n = 0; n <= 10; ++n) {
        if (settings::HasNumber(tables, n)) numbers.push_back(std::to_string(n));
    }
    return Joined(numbers, ", ");
}

}  // namespace

// Examples: 1 → "zadanie"; 3 and 22 → "zadania"; 12 to 14 → "zadań" because tens is 1; 0, 5 and 11
// → "zadań".
std::string ProblemCount(int32_t problems) {
    const int32_t ones = problems % 10;
    const int32_t tens = problems / 10 % 10;
    const char* word = problems == 1                         ? "zadanie"
                       : ones >= 2 && ones <= 4 && tens != 1 ? "zadania"
                                                             : "zadań";
    return std::to_string(problems) + " " + word;
}

std::string PartSummary(std::size_t place, const settings::PartOptions& part,
                        BlankStyle drawnBlanks) {
    const FormOptions& o = part.options;
    std::vector<std::string> items = {Operations(o)};
    const bool addOrSub = o.CBDodawanie || o.CBOdejmowanie;
    const bool mulOrDiv = o.CBMnozenie || o.CBDzielenie;
    std::vector<std::string> ranges;
    // The first range list counts when addition or subtraction is ticked; ComboZakresOdejmowanie
    // counts when multiplication or division is.
    for (const auto& [used, list] : {std::pair{addOrSub, &FormOptions::ComboZakresDodawanie},
                                     std::pair{mulOrDiv, &FormOptions::ComboZakresOdejmowanie}}) {
        const std::string entry = Entry(list, o);
        if (used && !entry.empty()) ranges.push_back(entry);
    }
    // Two equal ranges collapse: "do 20 i 20" becomes "do 20".
    if (ranges.size() == 2 && ranges[0] == ranges[1]) ranges.pop_back();
    if (!ranges.empty()) items.push_back("do " + Joined(ranges, " i "));
    if (o.AdvOfficeCheckBoxTrzSkladniki) {
        items.push_back(o.AdvOfficeCheckBoxNawiasy ? "trzy argumenty z nawiasami"
                                                   : "trzy argumenty");
    }
    if (o.AdvOfficeCheckBoxPominZeroIJeden) items.push_back("pomiń 0 i 1");
    // Position 0 of this list adds nothing; any later position adds its entry text as it stands.
    if (o.AdvComboBoxPrzekraczanie > 0)
        items.push_back(Entry(&FormOptions::AdvComboBoxPrzekraczanie, o));
    // The tables are named only when multiplication or division is in use and some of them are
    // left out.
    if (mulOrDiv && o.AdvOfficeCheckGroupTabliczka != settings::kAllTimesTables) {
        items.push_back("przez " + Tables(o.AdvOfficeCheckGroupTabliczka));
    }
    if (o.AdvSpinEditNajmniejszaLiczba > 0) {
        items.push_back("liczby od " + std::to_string(o.AdvSpinEditNajmniejszaLiczba));
    }
    if (o.AdvSpinEditNajmniejszyWynik > 0) {
        items.push_back("wyniki od " + std::to_string(o.AdvSpinEditNajmniejszyWynik));
    }
    // The form in a word or two; the instruction at the end of the line tells the rest.
    switch (FormOf(o)) {
        case ExerciseForm::kResult:
            break;
        case ExerciseForm::kArgument:
            items.push_back("brakujący argument");
            break;
        case ExerciseForm::kMixed:
            items.push_back("wynik lub argument");
            break;
        case ExerciseForm::kCompare:
            items.push_back("porównanie");
            break;
    }
    const std::string instruction = PartInstructionOf(part, drawnBlanks);
    // place counts from 0 but the line counts from 1.
    return std::to_string(place + 1) + ". " + Joined(items, ", ") + " – " +
           ProblemCount(part.problems) + " – " +
           (instruction.empty() ? std::string("bez polecenia") : "„" + instruction + "”");
}

}  // namespace dudedur::app
