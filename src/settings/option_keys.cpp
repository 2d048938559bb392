#include "settings/option_keys.h"

#include "settings/ini_integer.h"

namespace dudedur::settings {
namespace {

// The table holds what it promises: one member per row, defaults that load as themselves, a
// place in the read order for every row, and the sections' rows together in their write order.
constexpr bool TableIsWellFormed() {
    std::array<bool, kOptions.size()> read{};
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const Option& option = kOptions[i];
        if ((option.tick == nullptr) == (option.position == nullptr)) return false;
        if (option.tick != nullptr && !option.entries.empty()) return false;
        if (option.position != nullptr &&
            (option.defaultValue < 0 ||
             static_cast<std::size_t>(option.defaultValue) >= option.entries.size())) {
            return false;
        }
        if (option.readOrder < 0 || static_cast<std::size_t>(option.readOrder) >= read.size() ||
            read[static_cast<std::size_t>(option.readOrder)]) {
            return false;
        }
        read[static_cast<std::size_t>(option.readOrder)] = true;
        if (i > 0 && kOptions[i - 1].section > option.section) return false;
    }
    return true;
}
static_assert(TableIsWellFormed());

bool AtDefault(const Option& option, const FormOptions& options) {
    static const FormOptions kDefaults;
    return StoredValue(option, options) == StoredValue(option, kDefaults);
}

}  // namespace

std::optional<std::string_view> ListEntry(std::span<const std::string_view> entries,
                                          int32_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= entries.size()) return std::nullopt;
    return entries[static_cast<std::size_t>(position)];
}

std::optional<int32_t> ListNumber(std::span<const std::string_view> entries, int32_t position) {
    const std::optional<std::string_view> entry = ListEntry(entries, position);
    if (!entry) return std::nullopt;
    return ParseInteger(*entry);
}

std::string StoredValue(const Option& option, const FormOptions& options) {
    if (option.tick != nullptr) return options.*option.tick ? "1" : "0";
    const int32_t position = options.*option.position;
    return std::to_string(ListEntry(option.entries, position) ? position : kNoEntry);
}

Status CheckStoredValue(const Option& option, const std::string& value) {
    // A value is one a save writes when loading it and writing it again gives it back, so this
    // follows how each kind of option is loaded and written.
    std::vector<std::optional<std::string>> values(kOptions.size());
    values[IndexOf(option)] = value;
    const FormOptions loaded = OptionsFromValues(values);
    const std::string written = StoredValue(option, loaded);
    const std::optional<int32_t> number = ParseInteger(value);
    const bool same = written == value || (number && ParseInteger(written) == number);
    const bool selects =
        option.position == nullptr || ListEntry(option.entries, loaded.*option.position);
    if (same && selects) return Status::Ok();
    const std::string given = ", podano \"" + value + "\"";
    if (option.tick != nullptr) return Status::Error("oczekiwano 0 albo 1" + given);
    if (option.position != nullptr) {
        return Status::Error("oczekiwano pozycji na liście: liczby od 0 do " +
                             std::to_string(option.entries.size() - 1) + given);
    }
    return Status::Error("nieprawidłowa wartość" + given);
}

FormOptions OptionsFromValues(std::span<const std::optional<std::string>> values) {
    FormOptions options;
    for (const std::size_t index : kReadOrder) {
        const Option& option = kOptions[index];
        const std::optional<std::string>& value = values[index];
        const std::optional<int32_t> stored = value ? ParseInteger(*value) : std::nullopt;
        if (!stored) continue;
        if (option.tick != nullptr) {
            options.*option.tick = *stored != 0;
        } else if (ListEntry(option.entries, *stored)) {
            options.*option.position = *stored;
        } else if (option.section == Section::kForm) {
            options.*option.position = kNoEntry;
        }
    }
    return options;
}

FormOptions AsWritten(FormOptions options) {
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
            wanted = wanted || !AtDefault(option, options) || (i < stored.size() && stored[i]);
            values.values.push_back({option.key, StoredValue(option, options)});
        }
        if (wanted) sections.push_back(std::move(values));
    }
    return sections;
}

}  // namespace dudedur::settings
