#include "settings_round_trip.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ini_reference.h"
#include "options_in_memory.h"
#include "settings/form_options.h"
#include "settings/ini_document.h"
#include "settings/option_keys.h"
#include "settings/settings_report.h"

namespace dudedur::fuzz {
namespace {

using settings::FormOptions;
using settings::kOptions;

// Options made from the first bytes of the input, each list position from -1 to one past its
// list and each number from one below to one above its bounds, so that no entry and
// out-of-range values are saved too; a number set may hold numbers above its bounds.
FormOptions OptionsFromBytes(std::string_view bytes) {
    FormOptions options;
    std::size_t next = 0;
    auto byte = [&]() -> unsigned {
        return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : 0u;
    };
    for (const settings::Option& key : kOptions) {
        if (key.tick != nullptr) {
            options.*key.tick = (byte() & 1u) != 0;
        } else if (key.number != nullptr) {
            const auto span = static_cast<unsigned>(key.most - key.least + 3);
            options.*key.number = key.least - 1 + static_cast<int32_t>(byte() % span);
        } else if (key.numbers != nullptr) {
            options.*key.numbers = static_cast<settings::NumberSet>(byte() | (byte() << 8));
        } else {
            options.*key.position = static_cast<int32_t>(byte() % (key.entries.size() + 2)) - 1;
        }
    }
    return options;
}

// What loading gives for saved options: a position outside its list comes back as no entry in
// section Form and as the default in the others; a number outside its bounds, and a number set
// with a number outside them, as the default; the form as AsWritten leaves it.
FormOptions AsLoaded(FormOptions options) {
    options = settings::AsWritten(options);
    const FormOptions defaults;
    for (const settings::Option& key : kOptions) {
        if (key.number != nullptr &&
            (options.*key.number < key.least || options.*key.number > key.most)) {
            options.*key.number = defaults.*key.number;
        }
        if (key.numbers != nullptr) {
            for (int32_t n = 0; n < 16; ++n) {
                if (settings::HasNumber(options.*key.numbers, n) &&
                    (n < key.least || n > key.most)) {
                    options.*key.numbers = defaults.*key.numbers;
                    break;
                }
            }
        }
        if (key.position != nullptr && !settings::ListEntry(key.entries, options.*key.position)) {
            options.*key.position = key.section == settings::Section::kForm
                                        ? settings::kNoEntry
                                        : defaults.*key.position;
        }
    }
    return options;
}

Status Differs(const char* step, const FormOptions& expected, const FormOptions& loaded) {
    return Status::Error(std::string(step) + ": expected\n" + settings::SettingsTsv(expected) +
                         "loaded\n" + settings::SettingsTsv(loaded));
}

// Names that a save may write (in several letter cases, the empty one included) and values.
constexpr std::string_view kSections[] = {"Form", "form", "Dodatkowe", "DODATKOWE", "x", ""};
constexpr std::string_view kKeys[] = {"CBMnozenie", "cbmnozenie", "Key", "k", "a b", ""};
constexpr std::string_view kValues[] = {"1", "", "a  b", "\"q\"", "0x2", "'", "=;[]"};

// Reading and writing through the document give what the plain model gives: every value of a set
// of names, and the text after a few writes made one by one in the model and as one save by the
// document. The last bytes of the input choose the writes.
Status CheckEngineAgainstModel(std::string_view bytes) {
    const std::string_view choices =
        bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 12));
    ReferenceIni model{std::string(bytes)};
    settings::IniDocument document{std::string(bytes)};

    std::vector<settings::IniKey> wanted;
    for (std::string_view section : kSections) {
        for (std::string_view key : kKeys) wanted.push_back({section, key});
    }
    const std::vector<std::optional<std::string>> values = document.Values(wanted);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (values[i] != model.Read(wanted[i].section, wanted[i].key)) {
            return Status::Error("engine and model read differently: [" +
                                 std::string(wanted[i].section) + "] " +
                                 std::string(wanted[i].key));
        }
    }

    std::vector<settings::IniSectionValues> writes;
    // A save changes the values the text holds before it adds keys and sections, so the model
    // changes values first and adds lines after: adding a line after a last line without a line
    // end gives that line one, which turns a blank CR at its end into part of a CRLF line end, and
    // an empty value written into the line after that stands before the CR instead of after it.
    // Whether the text holds a key is told before any write, so a key written twice goes the
    // same way both times.
    std::vector<std::array<std::string_view, 3>> changes;
    std::vector<std::array<std::string_view, 3>> additions;
    for (std::size_t i = 0; i + 2 < choices.size(); i += 3) {
        auto pick = [&](std::size_t at, std::size_t count) {
            return static_cast<unsigned char>(choices[at]) % count;
        };
        const std::string_view section = kSections[pick(i, std::size(kSections))];
        const std::string_view key = kKeys[pick(i + 1, std::size(kKeys))];
        const std::string_view value = kValues[pick(i + 2, std::size(kValues))];
        (model.Read(section, key) ? changes : additions).push_back({section, key, value});
        writes.push_back({section, {{key, std::string(value)}}});
    }
    for (const auto& write : changes) model.Write(write[0], write[1], write[2]);
    for (const auto& write : additions) model.Write(write[0], write[1], write[2]);
    document.Write(writes);
    if (document.text() != model.text()) return Status::Error("engine and model wrote differently");
    return Status::Ok();
}

}  // namespace

Status CheckSettingsRoundTrip(std::string_view bytes) {
    if (Status same = CheckEngineAgainstModel(bytes); !same.ok()) return same;

    settings::IniDocument ini{std::string(bytes)};
    const FormOptions loaded = settings::ReadOptions(ini);
    if (AsLoaded(loaded) != loaded) return Differs("load", AsLoaded(loaded), loaded);

    settings::WriteOptions(ini, loaded);
    if (const FormOptions again = settings::ReadOptions(ini); again != loaded) {
        return Differs("save of the loaded options", loaded, again);
    }
    // Saving the same options again finds every key in place and changes no byte.
    const std::string once = ini.text();
    settings::WriteOptions(ini, loaded);
    if (ini.text() != once)
        return Status::Error("a second save of the same options changed the text");

    const FormOptions saved = OptionsFromBytes(bytes);
    settings::WriteOptions(ini, saved);
    if (const FormOptions again = settings::ReadOptions(ini); again != AsLoaded(saved)) {
        return Differs("save of other options", AsLoaded(saved), again);
    }
    return Status::Ok();
}

}  // namespace dudedur::fuzz
