#include "settings/settings_store.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "platform/user_folders.h"
#include "settings/file_streams.h"
#include "settings/ini_file.h"
#include "settings/ini_stream.h"
#include "settings/option_keys.h"

namespace dudedur::settings {
namespace {

// The INI keys of a table of options in `section`, in the table's order.
template <std::size_t N>
constexpr std::array<IniKey, N> SectionKeys(std::string_view section,
                                            const std::array<OptionKey, N>& table) {
    std::array<IniKey, N> keys{};
    for (std::size_t i = 0; i < N; ++i) keys[i] = {section, table[i].name};
    return keys;
}
constexpr auto kFormKeys = SectionKeys(kFormSection, kOptionKeys);
constexpr auto kExtraIniKeys = SectionKeys(kExtraSection, kExtraKeys);

// Every key that loading reads: section Form's, then section Dodatkowe's.
constexpr std::array<IniKey, kFormKeys.size() + kExtraIniKeys.size()> AllKeys() {
    std::array<IniKey, kFormKeys.size() + kExtraIniKeys.size()> keys{};
    std::copy(kFormKeys.begin(), kFormKeys.end(), keys.begin());
    std::copy(kExtraIniKeys.begin(), kExtraIniKeys.end(), keys.begin() + kFormKeys.size());
    return keys;
}
constexpr auto kAllKeys = AllKeys();

// Reads the values of section Dodatkowe into `options`; anything unusable keeps the default.
void ReadExtraValues(std::span<const std::optional<std::string>> values, FormOptions& options) {
    for (std::size_t i = 0; i < kExtraKeys.size(); ++i) {
        const OptionKey& key = kExtraKeys[i];
        if (!values[i]) continue;
        const std::optional<int32_t> stored = ParseInteger(*values[i]);
        if (!stored) continue;
        if (key.flag != nullptr) {
            options.*key.flag = *stored != 0;
        } else if (ListEntry(key.entries, *stored)) {
            options.*key.position = *stored;
        }
    }
}

IniSectionValues ExtraValues(const FormOptions& options) {
    IniSectionValues section{.section = kExtraSection, .values = {}};
    for (const OptionKey& key : kExtraKeys) {
        section.values.push_back({key.name, StoredValue(key, options)});
    }
    return section;
}

// The options that the values of kFormKeys give.
FormOptions OptionsFromValues(std::span<const std::optional<std::string>> values) {
    FormOptions options;
    for (const std::size_t index : kReadOrder) {
        const OptionKey& key = kOptionKeys[index];
        const std::optional<std::string>& value = values[index];
        if (key.flag != nullptr) {
            const int32_t stored =
                value ? ParseInteger(*value).value_or(options.*key.flag) : options.*key.flag;
            options.*key.flag = stored != 0;
        } else {
            const int32_t position = value ? ParseInteger(*value).value_or(options.*key.position)
                                           : options.*key.position;
            options.*key.position = ListEntry(key.entries, position) ? position : kNoEntry;
        }
    }
    return options;
}

IniSectionValues FormValues(const FormOptions& options) {
    IniSectionValues section{.section = kFormSection, .values = {}};
    section.values.reserve(kOptionKeys.size());
    for (const OptionKey& key : kOptionKeys) {
        section.values.push_back({key.name, StoredValue(key, options)});
    }
    return section;
}

bool ExtrasAtDefault(const FormOptions& options) {
    const FormOptions defaults;
    for (const OptionKey& key : kExtraKeys) {
        if (StoredValue(key, options) != StoredValue(key, defaults)) return false;
    }
    return true;
}

// Section Form always; section Dodatkowe only when an option of it is not at its default or the
// file holds one of its keys already, so that a user who never changes those options keeps the
// file exactly as it always was.
std::vector<IniSectionValues> SectionsToWrite(const FormOptions& options, bool extrasStored) {
    std::vector<IniSectionValues> sections = {FormValues(options)};
    if (extrasStored || !ExtrasAtDefault(options)) sections.push_back(ExtraValues(options));
    return sections;
}

// Whether the file at `path` holds a key of section Dodatkowe.
bool ExtrasStoredIn(const std::string& path) {
    Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file.ok()) return false;
    FileSource source(std::move(file).value());
    const Result<std::vector<std::optional<std::string>>> values =
        ReadIniValues(source, kExtraIniKeys);
    if (!values.ok()) return false;
    for (const std::optional<std::string>& value : values.value()) {
        if (value) return true;
    }
    return false;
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

FormOptions ReadOptions(const IniFile& ini) {
    const std::vector<std::optional<std::string>> values = ini.Read(kAllKeys);
    FormOptions options = OptionsFromValues(values);
    ReadExtraValues(std::span(values).subspan(kOptionKeys.size()), options);
    return options;
}

void WriteOptions(IniFile& ini, const FormOptions& options) {
    bool extrasStored = false;
    for (const std::optional<std::string>& value : ini.Read(kExtraIniKeys)) {
        extrasStored = extrasStored || value.has_value();
    }
    ini.Write(SectionsToWrite(options, extrasStored));
}

FormOptions LoadSettings(const std::string& path) {
    Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file.ok()) return FormOptions{};
    FileSource source(std::move(file).value());
    const Result<std::vector<std::optional<std::string>>> values = ReadIniValues(source, kAllKeys);
    if (!values.ok()) return FormOptions{};
    FormOptions options = OptionsFromValues(values.value());
    ReadExtraValues(std::span(values.value()).subspan(kOptionKeys.size()), options);
    return options;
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
        SectionsToWrite(options, state == platform::TargetState::kReplaceable &&
                                     ExtrasStoredIn(file.value().target()));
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
