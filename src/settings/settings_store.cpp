#include "settings/settings_store.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/user_folders.h"
#include "settings/ini_document.h"
#include "settings/option_keys.h"

namespace dudedur::settings {
namespace {

// The file at `path`; an empty text when it cannot be read.
IniDocument StoredDocument(const std::string& path) {
    Result<IniDocument> document = IniDocument::Read(path);
    return document.ok() ? std::move(document).value() : IniDocument();
}

// The keys of the options and then of the parts, read in one pass.
const std::vector<IniKey>& OptionAndPartKeys() {
    static const std::vector<IniKey> keys = [] {
        std::vector<IniKey> all(kOptionIniKeys.begin(), kOptionIniKeys.end());
        all.insert(all.end(), kPartIniKeys.begin(), kPartIniKeys.end());
        return all;
    }();
    return keys;
}

// What a save writes, given the values the file holds now for kOptionIniKeys.
using SectionsToWrite = std::function<std::vector<IniSectionValues>(
    std::span<const std::optional<std::string>> stored)>;

Status SaveFailure(const std::string& path, const std::string& reason) {
    return Status::Error("Nie można zapisać pliku " + path + ": " + reason);
}

// Replaces the file at `path` with its text and the sections that `sectionsToWrite` gives written
// into it, or creates it with them; as SaveSettings says.
Status SaveSections(const std::string& path, const SectionsToWrite& sectionsToWrite) {
    const platform::TargetState state = platform::InspectTarget(path);
    if (state == platform::TargetState::kNotAFile) {
        return Status::Error("To nie jest zwykły plik: " + path);
    }
    // The rename needs only the folder to be writable, so a read-only file is refused here.
    if (state == platform::TargetState::kLocked) {
        return SaveFailure(path, "plik lub jego folder jest tylko do odczytu");
    }
    // A file that cannot be read whole is not replaced: it would lose what it holds.
    IniDocument document;
    if (state == platform::TargetState::kReplaceable) {
        Result<IniDocument> read = IniDocument::Read(path);
        if (!read.ok()) return read.status();
        document = std::move(read).value();
    }
    document.Write(sectionsToWrite(document.Values(kOptionIniKeys)));
    if (Status replaced = platform::ReplaceFileContent(path, document.text()); !replaced.ok()) {
        return SaveFailure(path, replaced.message());
    }
    return Status::Ok();
}

}  // namespace

std::string SettingsFolder() { return platform::ConfigFolder() + "ruzerod/dudedur/"; }

std::string SettingsFile() { return SettingsFolder() + "dudedur.ini"; }

std::string OutputFolder() { return platform::DocumentsFolder() + "Dudedur/"; }

PreparedSettings PrepareSettings() {
    PreparedSettings prepared;
    prepared.settingsFolder = SettingsFolder();
    prepared.outputFolder = OutputFolder();
    // A folder that cannot be created costs nothing here: loading then gives the defaults, saving
    // fails silently, and the worksheet writer creates the output folder again before each use.
    (void)platform::CreateFolderWithParents(prepared.settingsFolder);
    (void)platform::CreateFolderWithParents(prepared.outputFolder);
    prepared.settingsFile = prepared.settingsFolder + "dudedur.ini";
    SheetPlan stored = LoadSettingsWithParts(prepared.settingsFile);
    prepared.options = stored.options;
    prepared.parts = std::move(stored.parts);
    ApplyBracketsRule(prepared.options);
    ApplyLargePrintRule(prepared.options);
    for (PartOptions& part : prepared.parts) ApplyBracketsRule(part.options);
    return prepared;
}

FormOptions LoadSettings(const std::string& path) {
    return OptionsFromValues(StoredDocument(path).Values(kOptionIniKeys));
}

SheetPlan LoadSettingsWithParts(const std::string& path) {
    const std::vector<std::optional<std::string>> values =
        StoredDocument(path).Values(OptionAndPartKeys());
    const std::span<const std::optional<std::string>> all(values);
    return {.options = OptionsFromValues(all.first(kOptionIniKeys.size())),
            .parts = PartsFromValues(all.subspan(kOptionIniKeys.size()))};
}

Status SaveSettings(const std::string& path, const FormOptions& options) {
    return SaveSections(path, [&](std::span<const std::optional<std::string>> stored) {
        return ValuesToWrite(options, stored);
    });
}

Status SaveSettingsWithParts(const std::string& path, const SheetPlan& plan) {
    return SaveSections(path, [&](std::span<const std::optional<std::string>> stored) {
        std::vector<IniSectionValues> sections = ValuesToWrite(plan.options, stored);
        for (IniSectionValues& part : PartValuesToWrite(plan.parts)) {
            sections.push_back(std::move(part));
        }
        return sections;
    });
}

}  // namespace dudedur::settings
