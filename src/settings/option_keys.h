// What the option table (form_options.h) gives the code that walks it: a list's entries, the
// order options are loaded in, an option found by its member, and the options as INI values.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"
#include "settings/form_options.h"
#include "settings/ini_document.h"

namespace dudedur::settings {

// Indices into kOptions in ascending readOrder.
inline constexpr std::array<std::size_t, kOptions.size()> kReadOrder = [] {
    std::array<std::size_t, kOptions.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        return kOptions[a].readOrder < kOptions[b].readOrder;
    });
    return order;
}();

// The row of a pick list or a number, of a check box, or of a number set.
constexpr const Option& OptionOf(int32_t FormOptions::*member) {
    for (const Option& option : kOptions) {
        if (option.position == member || option.number == member) return option;
    }
    throw "not a pick list or number of the form";  // a compile-time error where evaluated so
}
constexpr const Option& OptionOf(NumberSet FormOptions::*numbers) {
    for (const Option& option : kOptions) {
        if (option.numbers == numbers) return option;
    }
    throw "not a number set of the form";
}
constexpr const Option& OptionOf(bool FormOptions::*tick) {
    for (const Option& option : kOptions) {
        if (option.tick == tick) return option;
    }
    throw "not a check box of the form";
}

// The index of `option` in kOptions.
constexpr std::size_t IndexOf(const Option& option) {
    return static_cast<std::size_t>(&option - kOptions.data());
}

// The entry at `position`, or nullopt when the position is outside the list (no entry selected).
std::optional<std::string_view> ListEntry(std::span<const std::string_view> entries,
                                          int32_t position);

// The entry at `position` read as a number (every entry of the five lists of [Form] is one), or
// nullopt when no entry is selected.
std::optional<int32_t> ListNumber(std::span<const std::string_view> entries, int32_t position);

// Whether a number set holds the number n.
constexpr bool HasNumber(NumberSet numbers, int32_t n) {
    return n >= 0 && n < 16 && ((numbers >> n) & 1u) != 0;
}

// The numbers of a set in ascending order, separated by commas: "2,5,10"; empty for none.
std::string NumberSetText(NumberSet numbers);

// A list of whole numbers from `least` to `most` separated by commas, as NumberSetText writes it
// (blanks around a number allowed, any order, repeats counting once); the empty text is the
// empty set. nullopt for any other text.
std::optional<NumberSet> ParseNumberSet(std::string_view text, int32_t least, int32_t most);

// The value that a save writes for `option`: "1" or "0" for a flag, the position in decimal for a
// list, "-1" for a list with no entry selected, a number in decimal, a number set as
// NumberSetText writes it.
std::string StoredValue(const Option& option, const FormOptions& options);

// Whether `value`, read for `option`, is one that a save writes, as a number in any form that
// reading takes ("0x1" is 1): a flag 0 or 1, a list's position within its list, a number within
// its bounds, a number set as a list of numbers within its bounds. Otherwise fails with what the
// option takes and the value quoted (QuotedInput), as `oczekiwano 0 albo 1, podano „2”`. For the
// strict reading of a sheet file; the settings file itself is read leniently.
Status CheckStoredValue(const Option& option, const std::string& value);

// The (section, key) of every option, in the order of kOptions.
inline constexpr std::array<IniKey, kOptions.size()> kOptionIniKeys = [] {
    std::array<IniKey, kOptions.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = {SectionName(kOptions[i].section), kOptions[i].key};
    }
    return keys;
}();

// The options that `values`, read for kOptionIniKeys, give, set in kReadOrder. A missing value
// or one that does not read as an integer (a number set: as a list) keeps the default; any
// non-zero flag ticks; a position outside its list loads as no entry in [Form] and as the
// default in the other sections; so does a number outside its bounds.
FormOptions OptionsFromValues(std::span<const std::optional<std::string>> values);

// The options as a save writes them: with the missing-argument box ticked, the argument form is
// written as the result form, since the box alone keeps it, as files did before the form list.
// So the file of a user who never picks another form stays as it was; loading brings the two in
// step again (ApplyFormRule).
FormOptions AsWritten(FormOptions options);

// What a save writes for AsWritten(options), section by section, each in the table's order:
// [Form] always, any other section when one of its options is not at its default or `stored`
// (the values the file holds now, read for kOptionIniKeys) holds one of its keys.
std::vector<IniSectionValues> ValuesToWrite(const FormOptions& options,
                                            std::span<const std::optional<std::string>> stored);

}  // namespace dudedur::settings
