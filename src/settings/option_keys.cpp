/*
 * Turns the option table into INI values and back. It checks the table's rows at compile time,
 * writes the text of each kind of value, loads a whole FormOptions from values read for
 * kOptionIniKeys, checks one value for the strict reading, and chooses the sections a save writes.
 * Every routine branches on which of the four member pointers (tick, position, number, numbers) a
 * row sets. StoredValue is the one writer of value text, shared by the check, the default
 * comparison, the save and the reports. Values are matched to rows by their index into kOptions,
 * while loading walks those rows in kReadOrder.
 */
#include "settings/option_keys.h"

#include <algorithm>

#include "settings/ini_integer.h"
#include "settings/message_quote.h"

namespace dudedur::settings {
namespace {

// The table holds what it promises: one member per row, defaults that load as themselves, a
// place in the read order for every row, and the sections' rows together in their write order.
constexpr bool TableIsWellFormed() {
    // One flag per readOrder slot. A slot seen twice fails, and since there are as many slots as
    // rows and none repeats, every slot ends up taken: readOrder is a permutation of 0..size-1.
    std::array<bool, kOptions.size()> read{};
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const Option& option = kOptions[i];
        // Exactly one kind per row, which the if-chains of StoredValue, Meaning and
        // OptionsFromValues rely on.
        const int kinds = (option.tick != nullptr) + (option.position != nullptr) +
                          (option.number != nullptr) + (option.numbers != nullptr);
        if (kinds != 1) return false;
        if (option.position == nullptr && !option.entries.empty()) return false;
        if (option.position != nullptr &&
            (option.defaultValue < 0 ||
             static_cast<std::size_t>(option.defaultValue) >= option.entries.size())) {
            return false;
        }
        if (option.number != nullptr &&
            (option.defaultValue < option.least || option.defaultValue > option.most)) {
            return false;
        }
        if (option.numbers != nullptr) {
            if (option.least < 0 || option.most > 15 || option.least > option.most) return false;
            // The mask of bits least..most. For least 2 and most 5, (1<<6)-1 is 0b111111 and
            // ~((1<<2)-1) clears bits 0 and 1, giving 0b111100, so a default with any other bit
            // set fails.
            const int32_t within = ((1 << (option.most + 1)) - 1) & ~((1 << option.least) - 1);
            if ((option.defaultValue & ~within) != 0) return false;
        }
        if (option.readOrder < 0 || static_cast<std::size_t>(option.readOrder) >= read.size() ||
            read[static_cast<std::size_t>(option.readOrder)]) {
            return false;
        }
        read[static_cast<std::size_t>(option.readOrder)] = true;
        // Sections never decrease down the table, so each section's rows sit together and
        // ValuesToWrite meets them in table order.
        if (i > 0 && kOptions[i - 1].section > option.section) return false;
    }
    return true;
}
// A malformed row stops the build here instead of showing up at load or save.
static_assert(TableIsWellFormed());

// Compared as written text, so two values that write the same count as equal; kDefaults is a
// default-constructed FormOptions built once.
bool AtDefault(const Option& option, const FormOptions& options) {
    static const FormOptions kDefaults;
    return StoredValue(option, options) == StoredValue(option, kDefaults);
}

}  // namespace

std::optional<std::string_view> ListEntry(std::span<const std::string_view> entries,
                                          int32_t position) {
    // Negative and past-the-end positions, kNoEntry among them, both mean no entry selected.
    if (position < 0 || static_cast<std::size_t>(position) >= entries.size()) return std::nullopt;
    return entries[static_cast<std::size_t>(position)];
}

std::optional<int32_t> ListNumber(std::span<const std::string_view> entries, int32_t position) {
    const std::optional<std::string_view> entry = ListEntry(entries, position);
    if (!entry) return std::nullopt;
    return ParseInteger(*entry);
}

std::string NumberSetText(NumberSet numbers) {
    std::string text;
    // Only bits 0 to 15 are looked at, in ascending order: a set with bits 2, 5 and 10 gives
    // "2,5,10", and the empty set gives "".
    for (int32_t n = 0; n < 16; ++n) {
        if (!HasNumber(numbers, n)) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    return text;
}

std::optional<NumberSet> ParseNumberSet(std::string_view text, int32_t least, int32_t most) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    NumberSet numbers = 0;
    // Empty or all-blank text is the empty set, matching what NumberSetText writes for none.
    if (std::all_of(text.begin(), text.end(), isBlank)) return numbers;
    while (true) {
        const std::size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        while (!item.empty() && isBlank(item.front())) item.remove_prefix(1);
        while (!item.empty() && isBlank(item.back())) item.remove_suffix(1);
        // Each trimmed item must be one or two digits, so "+3", "-1", "007" and the empty item of
        // "2," or "2,,5" each fail the whole text.
        if (item.empty() || item.size() > 2 ||
            !std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        const int32_t n = item.size() == 1 ? item[0] - '0' : (item[0] - '0') * 10 + item[1] - '0';
        if (n < least || n > most) return std::nullopt;
        // Setting a bit twice changes nothing, so "5, 2,5" within 0..10 gives bits 2 and 5, which
        // NumberSetText writes back as "2,5".
        numbers = static_cast<NumberSet>(numbers | (1u << n));
        if (comma == std::string_view::npos) return numbers;
        text.remove_prefix(comma + 1);
    }
}

std::string StoredValue(const Option& option, const FormOptions& options) {
    if (option.tick != nullptr) return options.*option.tick ? "1" : "0";
    if (option.number != nullptr) return std::to_string(options.*option.number);
    if (option.numbers != nullptr) return NumberSetText(options.*option.numbers);
    const int32_t position = options.*option.position;
    // A position outside the list is written as kNoEntry, not as itself, so position 7 of a
    // three-entry list saves as no entry.
    return std::to_string(ListEntry(option.entries, position) ? position : kNoEntry);
}

Status CheckStoredValue(const Option& option, const std::string& value) {
    // A value is one a save writes when loading it and writing it again gives it back, so this
    // follows how each kind of option is loaded and written.
    std::vector<std::optional<std::string>> values(kOptions.size());
    // Only this option's slot holds a value; the rest are nullopt and keep their defaults. IndexOf
    // needs `option` to be a row of kOptions itself.
    values[IndexOf(option)] = value;
    const FormOptions loaded = OptionsFromValues(values);
    const std::string written = StoredValue(option, loaded);
    const std::optional<int32_t> number = ParseInteger(value);
    // A number set may be written with blanks, in any order or with a number twice.
    const bool same =
        written == value || (number && ParseInteger(written) == number) ||
        (option.numbers != nullptr && ParseNumberSet(value, option.least, option.most).has_value());
    // A value of kNoEntry itself loads and writes back unchanged, so `selects` is what refuses a
    // list left with no entry.
    const bool selects =
        option.position == nullptr || ListEntry(option.entries, loaded.*option.position);
    if (same && selects) return Status::Ok();
    const std::string given = ", podano " + QuotedInput(value);
    if (option.tick != nullptr) return Status::Error("oczekiwano 0 albo 1" + given);
    if (option.position != nullptr) {
        return Status::Error("oczekiwano pozycji na liście: liczby od 0 do " +
                             std::to_string(option.entries.size() - 1) + given);
    }
    const std::string bounds =
        " od " + std::to_string(option.least) + " do " + std::to_string(option.most);
    if (option.number != nullptr) return Status::Error("oczekiwano liczby" + bounds + given);
    if (option.numbers != nullptr) {
        return Status::Error("oczekiwano listy liczb" + bounds +
                             " rozdzielonych przecinkami (np. 2,5,10)" + given);
    }
    return Status::Error("nieprawidłowa wartość" + given);
}

FormOptions OptionsFromValues(std::span<const std::optional<std::string>> values) {
    FormOptions options;
    // Each row sets only its own member, so where two rows name the same member the later one in
    // readOrder wins.
    for (const std::size_t index : kReadOrder) {
        const Option& option = kOptions[index];
        const std::optional<std::string>& value = values[index];
        if (option.numbers != nullptr) {
            if (!value) continue;
            if (const auto numbers = ParseNumberSet(*value, option.least, option.most)) {
                options.*option.numbers = *numbers;
            }
            continue;
        }
        const std::optional<int32_t> stored = value ? ParseInteger(*value) : std::nullopt;
        if (!stored) continue;
        if (option.tick != nullptr) {
            // Any non-zero integer ticks, so "-3" ticks as "1" does.
            options.*option.tick = *stored != 0;
        } else if (option.number != nullptr) {
            if (*stored >= option.least && *stored <= option.most) options.*option.number = *stored;
        } else if (ListEntry(option.entries, *stored)) {
            options.*option.position = *stored;
        } else if (option.section == Section::kForm) {
            options.*option.position = kNoEntry;
        }
    }
    return options;
}

FormOptions AsWritten(FormOptions options) {
    // Only this one pairing is rewritten; `options` is a copy, so the caller's shown options stay
    // as they are.
    if (options.AdvOfficeCheckBoxNiewiadoma &&
        options.AdvComboBoxFormaZadania == kArgumentFormPosition) {
        options.AdvComboBoxFormaZadania = kResultFormPosition;
    }
    return options;
}

std::vector<IniSectionValues> ValuesToWrite(const FormOptions& shown,
                                            std::span<const std::optional<std::string>> stored) {
    const FormOptions options = AsWritten(shown);
    std::vector<IniSectionValues> sections;
    for (const Section section : kSections) {
        bool wanted = section == Section::kForm;
        IniSectionValues values{.section = SectionName(section), .values = {}};
        for (std::size_t i = 0; i < kOptions.size(); ++i) {
            const Option& option = kOptions[i];
            if (option.section != section) continue;
            // Once any row of the section is off its default or already stored, the whole section
            // is written, defaults included. The size check lets `stored` be shorter than
            // kOptions, even empty.
            wanted = wanted || !AtDefault(option, options) || (i < stored.size() && stored[i]);
            values.values.push_back({option.key, StoredValue(option, options)});
        }
        // Sections come out in kSections order, each with its rows in table order.
        if (wanted) sections.push_back(std::move(values));
    }
    return sections;
}

}  // namespace dudedur::settings
