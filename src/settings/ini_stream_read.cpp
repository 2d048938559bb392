// Reading values: one pass that stops as soon as nothing asked for can still be found.
#include <algorithm>

#include "settings/ini_names.h"
#include "settings/ini_scan.h"
#include "settings/ini_stream.h"

namespace dudedur::settings {

// Each call copies up to `size` bytes and drops them from the view, so reads return 0 once the
// text is used up.
Result<std::size_t> StringSource::Read(char* buffer, std::size_t size) {
    const std::size_t count = std::min(size, text_.size());
    text_.copy(buffer, count);
    text_.remove_prefix(count);
    return count;
}

Status StringSink::Write(std::string_view data) {
    text_.append(data);
    return Status::Ok();
}

Result<std::vector<std::optional<std::string>>> ReadIniValues(IniSource& source,
                                                              std::span<const IniKey> wanted) {
    enum class Place : uint8_t { kBefore, kInside, kAfter };  // where the first matching section is
    std::vector<Place> places(wanted.size(), Place::kBefore);
    std::size_t nameLimit = 0;
    for (const IniKey& key : wanted) {
        // The longest section or key name asked for; a longer name in the text can match none of
        // them, so the scanner need not keep it whole.
        nameLimit = std::max({nameLimit, key.section.size(), key.key.size()});
    }

    std::vector<std::optional<std::string>> values(wanted.size());
    std::size_t open = wanted.size();  // keys that may still be found
    const Result<ScannedText> scanned = ScanIniLines(source, nameLimit, [&](const IniLine& line) {
        if (line.kind == IniLine::Kind::kSection) {
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                // Leaving the first matching section: a key not found there can no longer be
                // found, because only the first matching section counts.
                if (places[i] == Place::kInside) {
                    places[i] = Place::kAfter;
                    if (!values[i]) --open;
                } else if (places[i] == Place::kBefore && line.nameFits &&
                           SameIniName(line.name, wanted[i].section)) {
                    places[i] = Place::kInside;
                }
            }
        } else if (line.kind == IniLine::Kind::kKey && line.nameFits) {
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                // Checking for a missing value keeps the first matching key, so a repeated key
                // later in the section is ignored.
                if (places[i] == Place::kInside && !values[i] &&
                    SameIniName(line.name, wanted[i].key)) {
                    values[i] = ValueOf(line);
                    --open;
                }
            }
        }
        // Returning false stops the scan once every key is found or closed; when `wanted` is
        // empty, `open` starts at 0 and the first header or key line stops it.
        return open > 0;
    });
    if (!scanned.ok()) return scanned.status();
    return values;
}

}  // namespace dudedur::settings
