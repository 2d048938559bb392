#include "settings/settings_store.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "platform/user_folders.h"
#include "settings/file_streams.h"
#include "settings/ini_stream.h"
#include "settings/option_keys.h"

namespace dudedur::settings {
namespace {

// The values the file at `path` holds for `keys`; none when it cannot be read.
std::vector<std::optional<std::string>> StoredValues(const std::string& path,
                                                     std::span<const IniKey> keys) {
    Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file.ok()) return {};
    FileSource source(std::move(file).value());
    Result<std::vector<std::optional<std::string>>> values = ReadIniValues(source, keys);
    if (!values.ok()) return {};
    return std::move(values).value();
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

    Result<platform::FileReplacement> file =
        platform::FileReplacement::Begin(path, platform::ExistingTarget::kReplace);
    if (!file.ok()) return SaveFailure(path, file.message());
    // The old text is read twice, from the file a symbolic link at `path` names: once to find
    // where each value goes and once to copy it.
    StringSource noText("");
    StringSource noTextAgain("");
    std::optional<FileSource> text;
    std::optional<FileSource> sameTextAgain;
    if (state == platform::TargetState::kReplaceable) {
        for (std::optional<FileSource>* source : {&text, &sameTextAgain}) {
            Result<platform::RegularFile> opened =
                platform::RegularFile::Open(file.value().target());
            if (!opened.ok()) return opened.status();
            source->emplace(std::move(opened).value());
        }
    }
    ReplacementSink out(file.value());
    const std::vector<IniSectionValues> sections =
        sectionsToWrite(state == platform::TargetState::kReplaceable
                            ? StoredValues(file.value().target(), kOptionIniKeys)
                            : std::vector<std::optional<std::string>>{});
    const Status written = WriteIniValues(
        text ? static_cast<IniSource&>(*text) : noText,
        sameTextAgain ? static_cast<IniSource&>(*sameTextAgain) : noTextAgain, out, sections);
    if (!written.ok()) return SaveFailure(path, written.message());
    if (Status committed = file.value().Commit(); !committed.ok()) {
        return SaveFailure(path, committed.message());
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
    const std::vector<std::optional<std::string>> values = StoredValues(path, kOptionIniKeys);
    if (values.empty()) return FormOptions{};
    return OptionsFromValues(values);
}

SheetPlan LoadSettingsWithParts(const std::string& path) {
    const std::vector<std::optional<std::string>> values = StoredValues(path, OptionAndPartKeys());
    if (values.empty()) return SheetPlan{};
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
