#include "settings/settings_store.h"

#include <optional>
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

// The values the file at `path` holds for kOptionIniKeys; none when it cannot be read.
std::vector<std::optional<std::string>> StoredValues(const std::string& path) {
    Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file.ok()) return {};
    FileSource source(std::move(file).value());
    Result<std::vector<std::optional<std::string>>> values = ReadIniValues(source, kOptionIniKeys);
    if (!values.ok()) return {};
    return std::move(values).value();
}

Status SaveFailure(const std::string& path, const std::string& reason) {
    return Status::Error("Nie można zapisać pliku " + path + ": " + reason);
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
    prepared.options = LoadSettings(prepared.settingsFile);
    ApplyBracketsRule(prepared.options);
    return prepared;
}

FormOptions LoadSettings(const std::string& path) {
    const std::vector<std::optional<std::string>> values = StoredValues(path);
    if (values.empty()) return FormOptions{};
    return OptionsFromValues(values);
}

Status SaveSettings(const std::string& path, const FormOptions& options) {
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
        ValuesToWrite(options, state == platform::TargetState::kReplaceable
                                   ? StoredValues(file.value().target())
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

}  // namespace dudedur::settings
