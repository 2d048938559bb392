/*
 * Holds a settings or sheet file as one string and edits it in place, so comments, key order and
 * line ends outside the changed values survive a save. ForEachLine is the one parser: lookups and
 * edits act on the byte offsets it reports, which hold only until text_ next changes. Values reads
 * from the first section of a name only, and new lines enter through Insert in the file's own line
 * end.
 */
#include "settings/ini_document.h"

#include <algorithm>
#include <array>

#include "platform/regular_file.h"

namespace dudedur::settings {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view TrimmedFront(std::string_view text) {
    while (!text.empty() && IsIniBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string KeyLine(std::string_view key, std::string_view value, std::string_view lineEnd) {
    return std::string(key) + "=" + std::string(value) + std::string(lineEnd);
}

std::string HeaderLine(std::string_view section, std::string_view lineEnd) {
    return "[" + std::string(section) + "]" + std::string(lineEnd);
}

}  // namespace

std::string_view TrimmedIniBlanks(std::string_view text) {
    text = TrimmedFront(text);
    while (!text.empty() && IsIniBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Strips one pair of matching quotes of either kind: 'a b' gives a b, while 'a" stays whole
// because its ends differ.
std::string_view UnquotedValue(const IniLine& line) {
    const std::string_view value = line.value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Unquotes first and then cuts to kMaxIniValueLength bytes, so the quotes never count toward the
// limit.
std::string ValueOf(const IniLine& line) {
    return std::string(UnquotedValue(line).substr(0, kMaxIniValueLength));
}

// Reads in 16 KiB pieces and fails before appending a piece that would pass kMaxIniFileBytes, so
// text never exceeds it.
Result<IniDocument> IniDocument::Read(const std::string& path) {
    Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file.ok()) return file.status();
    std::string text;
    std::array<char, 1 << 14> buffer{};
    for (;;) {
        const Result<std::size_t> count = file.value().Read(buffer.data(), buffer.size());
        if (!count.ok()) return count.status();
        if (count.value() == 0) return IniDocument(std::move(text));
        if (text.size() + count.value() > kMaxIniFileBytes) {
            return Status::Error("Plik " + path +
                                 " jest za duży jak na plik ustawień albo arkusza: ma ponad " +
                                 std::to_string(kMaxIniFileBytes >> 20) + " MB");
        }
        text.append(buffer.data(), count.value());
    }
}

void IniDocument::ForEachLine(const std::function<bool(const IniLine&)>& visit) const {
    const std::string_view text = text_;
    bool inSection = false;  // a section header has been seen
    // One IniLine is reused: number counts every physical line, skipped ones too, and fields a
    // line kind does not set keep their last values.
    IniLine line;
    for (std::size_t begin = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0; begin < text.size();
         begin = line.end) {
        // A last line with no LF ends at the text's end, so line.end never passes text.size().
        const std::size_t newline = std::min(text.find('\n', begin), text.size());
        line.begin = begin;
        line.end = std::min(newline + 1, text.size());
        ++line.number;
        // The content: without the line end, a CR before LF included, and blanks in front.
        std::string_view content = text.substr(begin, newline - begin);
        // A CR is dropped only before an LF; a CR ending the last line stays in the content, to be
        // trimmed as a blank.
        if (newline < text.size() && content.ends_with('\r')) content.remove_suffix(1);
        content = TrimmedFront(content);
        if (content.starts_with('[')) {
            const std::size_t close = content.find(']');
            // A header without ] is skipped and does not end the current section.
            if (close == std::string_view::npos) continue;
            line.kind = IniLine::Kind::kSection;
            line.name = TrimmedIniBlanks(content.substr(1, close - 1));
            line.value = {};
            inSection = true;
        } else {
            const std::size_t equals = content.find('=');
            // Key lines before any header, lines starting with ; and lines without = are never
            // visited.
            if (!inSection || content.starts_with(';') || equals == std::string_view::npos) {
                continue;
            }
            line.kind = IniLine::Kind::kKey;
            line.name = TrimmedIniBlanks(content.substr(0, equals));
            // Trimming an empty value leaves it at the end of the content.
            line.value = TrimmedIniBlanks(content.substr(equals + 1));
            // The value's offset in text_, by which SetValue replaces it without touching the key
            // or the blanks around it.
            line.valueAt = static_cast<std::size_t>(line.value.data() - text.data());
        }
        if (!visit(line)) return;
    }
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    const IniKey wanted[] = {{section, key}};
    return std::move(Values(wanted).front());
}

std::vector<std::optional<std::string>> IniDocument::Values(std::span<const IniKey> keys) const {
    // Only the first section of a name is searched, and its first matching key wins: in [A] y=1
    // [A] x=2, key x gives nothing.
    enum class Place : uint8_t { kBefore, kInside, kAfter };  // where the first matching section is
    std::vector<Place> places(keys.size(), Place::kBefore);
    std::vector<std::optional<std::string>> values(keys.size());
    ForEachLine([&](const IniLine& line) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (line.kind == IniLine::Kind::kSection) {
                if (places[i] == Place::kInside) {
                    places[i] = Place::kAfter;
                } else if (places[i] == Place::kBefore && SameIniName(line.name, keys[i].section)) {
                    places[i] = Place::kInside;
                }
            } else if (places[i] == Place::kInside && !values[i] &&
                       SameIniName(line.name, keys[i].key)) {
                values[i] = ValueOf(line);
            }
        }
        return true;
    });
    return values;
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    // insertAt moves past each key line of the first matching section, so a new key follows its
    // last key line; the walk stops at the next header or at a matching key.
    std::optional<std::size_t> insertAt;  // the end of the section's last key line, or its header
    std::optional<IniLine> found;
    ForEachLine([&](const IniLine& line) {
        if (line.kind == IniLine::Kind::kSection) {
            if (insertAt) return false;
            if (SameIniName(line.name, section)) insertAt = line.end;
        } else if (insertAt) {
            insertAt = line.end;
            if (SameIniName(line.name, key)) found = line;
        }
        return !found;
    });
    const std::string_view lineEnd = LineEnd();
    if (found) {
        text_.replace(found->valueAt, found->value.size(), value);
    } else if (insertAt) {
        Insert(*insertAt, KeyLine(key, value, lineEnd));
    } else {
        Insert(text_.size(), HeaderLine(section, lineEnd) + KeyLine(key, value, lineEnd));
    }
}

// Every section of this name is found: the first takes the new lines, the rest are erased, and
// with no values the section goes entirely.
void IniDocument::SetSection(std::string_view section, std::span<const IniValue> values) {
    // Where each header of the section stands, up to the end of its last key line.
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    bool inside = false;
    ForEachLine([&](const IniLine& line) {
        if (line.kind == IniLine::Kind::kSection) {
            inside = SameIniName(line.name, section);
            if (inside) stretches.emplace_back(line.begin, line.end);
        } else if (inside) {
            stretches.back().second = line.end;
        }
        return true;
    });
    const std::string_view lineEnd = LineEnd();
    std::string lines = values.empty() ? std::string() : HeaderLine(section, lineEnd);
    for (const IniValue& value : values) lines += KeyLine(value.key, value.value, lineEnd);
    if (stretches.empty()) {
        if (!lines.empty()) Insert(text_.size(), std::move(lines));
        return;
    }
    // From the last, so that the offsets of the earlier ones hold.
    for (std::size_t i = stretches.size(); i-- > 1;) {
        text_.erase(stretches[i].first, stretches[i].second - stretches[i].first);
    }
    text_.replace(stretches[0].first, stretches[0].second - stretches[0].first, lines);
}

void IniDocument::Write(std::span<const IniSectionValues> sections) {
    // Values change before lines are added: adding a line after a last line without a line end
    // gives that line one, which makes a CR at its end part of a CRLF rather than a blank, and so
    // moves where an empty value on it is written.
    std::vector<IniKey> keys;
    for (const IniSectionValues& section : sections) {
        if (section.whole) continue;
        for (const IniValue& value : section.values) keys.push_back({section.section, value.key});
    }
    // held is read once before any edit; next walks keys in build order on each pass, so pass one
    // changes held values and pass two adds the rest, whole sections included.
    const std::vector<std::optional<std::string>> held = Values(keys);
    for (const bool change : {true, false}) {
        std::size_t next = 0;
        for (const IniSectionValues& section : sections) {
            if (section.whole) {
                if (!change) SetSection(section.section, section.values);
                continue;
            }
            for (const IniValue& value : section.values) {
                if (held[next++].has_value() == change) {
                    SetValue(section.section, value.key, value.value);
                }
            }
        }
    }
}

// Follows the file's first line end: CRLF when that LF has a CR before it, LF otherwise, and LF
// for a file without one.
std::string_view IniDocument::LineEnd() const {
    const std::size_t newline = text_.find('\n');
    if (newline == std::string::npos) return "\n";
    return newline > 0 && text_[newline - 1] == '\r' ? "\r\n" : "\n";
}

// Inserting after a last line without a line end adds one first; nothing is added at the text's
// start or just after the mark.
void IniDocument::Insert(std::size_t at, std::string lines) {
    const std::size_t start = text_.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    if (at > start && text_[at - 1] != '\n') lines.insert(0, LineEnd());
    text_.insert(at, lines);
}

}  // namespace dudedur::settings
