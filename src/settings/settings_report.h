// Texts that show the stored options to the user of the command line.
#pragma once

#include <string>

#include "settings/form_options.h"

namespace dudedur::settings {

// For people: a first line "Plik ustawień: " + path, then one line per option of every section
// in the order a save writes them: the key, the value that the next save writes, and what it means:
// the control's caption with "zaznaczone" or "niezaznaczone" for a flag, or with the list entry in
// quotes, or "brak wyboru" when no entry is selected, or with a number, or with a number set's
// numbers ("2, 5, 10", "żadna" for none). Every line ends with '\n'.
std::string DescribeSettings(const std::string& path, const FormOptions& options);

// For scripts: one line "key<TAB>value\n" per option of every section, in the order a save
// writes them, each value as the next save writes it.
std::string SettingsTsv(const FormOptions& options);

}  // namespace dudedur::settings
