/*
 * Builds two listings of every row of the option table, in table order. One is for reading and
 * pairs each key and its stored value with the caption and a Polish wording of the value; the
 * other is tab-separated keys and stored values. Both take the value text from StoredValue, so
 * they show what the next save writes.
 */
#include "settings/settings_report.h"

#include "settings/option_keys.h"

namespace dudedur::settings {
namespace {

// The width of the key column: the longest key and one blank.
constexpr std::size_t KeyColumnWidth() {
    std::size_t width = 0;
    for (const Option& option : kOptions)
        width = option.key.size() > width ? option.key.size() : width;
    // The extra blank keeps the longest key apart from its value.
    return width + 1;
}

std::string Meaning(const Option& option, const FormOptions& options) {
    if (option.tick != nullptr) return options.*option.tick ? "zaznaczone" : "niezaznaczone";
    if (option.number != nullptr) return std::to_string(options.*option.number);
    if (option.numbers != nullptr) {
        const NumberSet numbers = options.*option.numbers;
        if (numbers == 0) return "żadna";
        std::string listed;
        for (int32_t n = option.least; n <= option.most; ++n) {
            // Only numbers from least to most are listed, joined by ", " rather than the "," that
            // StoredValue writes.
            if (HasNumber(numbers, n)) listed += (listed.empty() ? "" : ", ") + std::to_string(n);
        }
        return listed;
    }
    const std::optional<std::string_view> entry =
        ListEntry(option.entries, options.*option.position);
    // A position outside the list shows as "brak wyboru".
    return entry ? "\"" + std::string(*entry) + "\"" : std::string("brak wyboru");
}

}  // namespace

std::string DescribeSettings(const std::string& path, const FormOptions& options) {
    std::string text = "Plik ustawień: " + path + "\n";
    for (const Option& option : kOptions) {
        std::string value = StoredValue(option, options);
        text += option.key;
        // Pads every key to the same width so the values line up in one column.
        text.append(KeyColumnWidth() - option.key.size(), ' ');
        text += value;
        // Values shorter than three characters are padded to three, so "1" gets two blanks and
        // "2,5,10" none.
        text.append(value.size() < 3 ? 3 - value.size() : 0, ' ');
        text += "  ";
        text += option.caption;
        text += ": ";
        text += Meaning(option, options);
        text += '\n';
    }
    return text;
}

std::string SettingsTsv(const FormOptions& options) {
    std::string text;
    for (const Option& option : kOptions) {
        text += option.key;
        text += '\t';
        text += StoredValue(option, options);
        text += '\n';
    }
    return text;
}

}  // namespace dudedur::settings
