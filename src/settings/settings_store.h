// The per-user settings store: the settings folder and file, the folder that worksheets are
// written to, and the options of the main window (the option table of form_options.h) kept in the
// settings file between runs. Failures of the store cost the user nothing but the values concerned:
// a missing or broken file loads as defaults, and a failed save leaves the file as it was.
#pragma once

#include <string>
#include <vector>

#include "common/status.h"
#include "settings/form_options.h"
#include "settings/sheet_plan.h"

namespace dudedur::settings {

// The user's configuration folder + "ruzerod/dudedur/".
std::string SettingsFolder();
// SettingsFolder() + "dudedur.ini".
std::string SettingsFile();
// The user's documents folder + "Dudedur/": the folder every worksheet is written to.
std::string OutputFolder();

// What start-up fixes for the whole run.
struct PreparedSettings {
    std::string settingsFolder;
    std::string settingsFile;
    std::string outputFolder;
    // As loaded from settingsFile, with the brackets rule and the large print rule applied.
    FormOptions options;
    // The parts of the sheet, as loaded from settingsFile with the brackets rule applied to each;
    // none for a sheet of one kind.
    std::vector<PartOptions> parts;
};

// Fixes the folders, creates the settings folder and then the output folder with their missing
// parents (failures are ignored), loads the options and applies the brackets rule and the large
// print rule.
PreparedSettings PrepareSettings();

// The options stored in the file at `path`, as OptionsFromValues (option_keys.h) gives them; all
// of them keep their defaults when the file cannot be read (IniDocument::Read).
FormOptions LoadSettings(const std::string& path);

// Writes the options into the file at `path`, the sections that ValuesToWrite (option_keys.h)
// gives, keeping every other byte of it, or creates the file with them. The file is replaced whole
// by a rename, keeping its permissions, so it is never left half written. Returns a failure, with
// the file as it was, when the file cannot be read whole (IniDocument::Read: a file too large
// among others) or it or its folder cannot be written (a read-only file, a missing folder).
Status SaveSettings(const std::string& path, const FormOptions& options);

// The options and the parts (sheet_plan.h) stored in the file at `path`, both read as leniently
// as LoadSettings reads the options: the options are LoadSettings', and the parts
// PartsFromValues' (none when the file cannot be read or holds no part section).
SheetPlan LoadSettingsWithParts(const std::string& path);

// Writes the options as SaveSettings does and, in the same replacement of the file, the parts:
// each in its section, written whole, and the sections of parts beyond the last removed (see
// PartValuesToWrite). A plan without parts leaves a file without part sections byte for byte as
// SaveSettings does. Fails as SaveSettings does, with the file as it was.
Status SaveSettingsWithParts(const std::string& path, const SheetPlan& plan);

}  // namespace dudedur::settings
