/*
 * Serializes the option table for the page. Each option outside the class section becomes one
 * object, in table order. The objects are followed by the audience entries, the keys and word of
 * sheet parts, and the class and sheet limits as plain integers.
 */
#include "serve/option_table_json.h"

#include <string_view>

#include "common/sheet_limits.h"
#include "serve/json_text.h"
#include "settings/form_options.h"
#include "settings/option_keys.h"
#include "settings/sheet_plan.h"

namespace dudedur::serve {
namespace {

using settings::Option;
using settings::Section;

// The window's page of an option: the original program's options on the first, the added ones on
// the second.
std::string_view PageOf(const Option& option) {
    return option.section == Section::kForm ? "Ustawienia" : "Więcej opcji";
}

// The first pointer that is set decides the kind, checked in this order, so an option with no
// tick, position or number is taken as a number set.
std::string_view KindOf(const Option& option) {
    if (option.tick != nullptr) return "pole";
    if (option.position != nullptr) return "lista";
    if (option.number != nullptr) return "liczba";
    return "liczby";
}

std::string OptionJson(const Option& option) {
    // The entries are copied into a vector of strings because JsonStrings takes one.
    std::vector<std::string> entries(option.entries.begin(), option.entries.end());
    // The default as a sheet file holds it: a number set as its list of numbers.
    const std::string defaultValue =
        option.numbers != nullptr ? JsonQuoted(settings::NumberSetText(
                                        static_cast<settings::NumberSet>(option.defaultValue)))
                                  : std::to_string(option.defaultValue);
    std::string json = "{\"klucz\":" + JsonQuoted(option.key) +
                       ",\"sekcja\":" + JsonQuoted(settings::SectionName(option.section)) +
                       ",\"strona\":" + JsonQuoted(PageOf(option)) +
                       ",\"etykieta\":" + JsonQuoted(option.caption) +
                       ",\"rodzaj\":" + JsonQuoted(KindOf(option)) +
                       ",\"pozycje\":" + JsonStrings(entries) + ",\"domyslna\":" + defaultValue +
                       ",\"czesc\":" + (settings::BelongsToPart(option) ? "true" : "false");
    // Only options with a number or a number set carry the od/do pair, taken from least and most.
    if (option.number != nullptr || option.numbers != nullptr) {
        json +=
            ",\"od\":" + std::to_string(option.least) + ",\"do\":" + std::to_string(option.most);
    }
    return json + '}';
}

}  // namespace

std::string OptionTableJson() {
    std::string options;
    for (const Option& option : settings::kOptions) {
        // Class options are skipped, because the page sends groups or a class list with the
        // request. A comma goes before every object except the first.
        if (option.section == Section::kClass) continue;
        if (!options.empty()) options += ',';
        options += OptionJson(option);
    }
    const std::vector<std::string> audience(settings::kAudienceEntries.begin(),
                                            settings::kAudienceEntries.end());
    // The groups limits and kMostPupils are the same constants that bound the grupy and wersje
    // fields in the sheet request handlers, so the page can hold its inputs to the server's
    // ranges.
    return "{\"opcje\":[" + options + "],\"teksty\":{\"arkuszDla\":" + JsonStrings(audience) +
           ",\"kluczLiczbyZadan\":" + JsonQuoted(settings::kPartProblemsKey) +
           ",\"kluczPolecenia\":" + JsonQuoted(settings::kPartInstructionKey) +
           ",\"sekcjaCzesci\":" + JsonQuoted(settings::kPartSectionWord) +
           "},\"limity\":{\"grupyOd\":" + std::to_string(kLeastGroups) +
           ",\"grupyDo\":" + std::to_string(kMostGroups) +
           ",\"uczniowie\":" + std::to_string(kMostPupils) +
           ",\"czesci\":" + std::to_string(kMaxSheetParts) +
           ",\"wiersze\":" + std::to_string(kMaxRowsPerSet) +
           ",\"zadaniaCzesci\":" + std::to_string(kDefaultPartProblems) + "}}";
}

}  // namespace dudedur::serve
