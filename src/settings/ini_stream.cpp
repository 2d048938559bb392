// Reading values takes one pass that stops as soon as nothing asked for can still be found.
// Writing takes two: the first finds the value of each key that exists and the line after which
// each missing key goes, and the second copies the text with those edits made.
#include "settings/ini_stream.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "settings/ini_lines.h"

namespace dudedur::settings {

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
        nameLimit = std::max({nameLimit, key.section.size(), key.key.size()});
    }

    std::vector<std::optional<std::string>> values(wanted.size());
    std::size_t open = wanted.size();  // keys that may still be found
    const Result<ScannedText> scanned = ScanIniLines(source, nameLimit, [&](const IniLine& line) {
        if (line.kind == IniLine::Kind::kSection) {
            for (std::size_t i = 0; i < wanted.size(); ++i) {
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
                if (places[i] == Place::kInside && !values[i] &&
                    SameIniName(line.name, wanted[i].key)) {
                    values[i] = ValueOf(line);
                    --open;
                }
            }
        }
        return open > 0;
    });
    if (!scanned.ok()) return scanned.status();
    return values;
}

namespace {

constexpr std::size_t kNoCall = std::numeric_limits<std::size_t>::max();

struct PlannedKey {
    std::string_view key;
    std::string_view value;
    std::size_t call = 0;  // the place of the key's write in the sequence of writes
    bool found = false;
    uint64_t valueBegin = 0;
    uint64_t valueEnd = 0;
};

struct PlannedSection {
    enum class Place : uint8_t { kBefore, kInside, kAfter };  // where its first header is

    std::string_view name;
    std::size_t call = 0;
    std::vector<PlannedKey> keys;
    Place place = Place::kBefore;
    uint64_t insertAt = 0;  // the end of its last key line, or of its header
    // Written whole: where each of its headers stands, from the header's first byte to the end of
    // the last key line under it (or of the header), in the order of the text.
    bool whole = false;
    std::vector<std::pair<uint64_t, uint64_t>> stretches;
    bool inStretch = false;
};

// The writes grouped by section: one entry per section and per key in it, sections in the order
// of their first write and keys in the order of their writes. A key written twice is refused:
// what a second write gives can depend on the first (an emptied value moves the blanks after it).
// So is a section written whole that another write names.
Result<std::vector<PlannedSection>> Plan(std::span<const IniSectionValues> sections) {
    std::vector<PlannedSection> planned;
    std::size_t call = 0;
    for (const IniSectionValues& section : sections) {
        auto owner = std::find_if(planned.begin(), planned.end(), [&](const auto& s) {
            return SameIniName(s.name, section.section);
        });
        if (owner != planned.end() && (owner->whole || section.whole)) {
            return Status::Error("Sekcję " + std::string(section.section) +
                                 " zapisano w całości i drugi raz w jednym zapisie");
        }
        if (owner == planned.end() && (section.whole || !section.values.empty())) {
            PlannedSection added;
            added.name = section.section;
            added.call = call;
            added.whole = section.whole;
            owner = planned.insert(planned.end(), std::move(added));
        }
        for (const IniValue& value : section.values) {
            auto key = std::find_if(owner->keys.begin(), owner->keys.end(),
                                    [&](const auto& k) { return SameIniName(k.key, value.key); });
            if (key != owner->keys.end()) {
                return Status::Error("Klucz " + std::string(value.key) + " sekcji " +
                                     std::string(section.section) +
                                     " zapisano dwa razy w jednym zapisie");
            }
            owner->keys.push_back({.key = value.key, .value = value.value, .call = call});
            ++call;
        }
    }
    return planned;
}

struct Edit {
    uint64_t offset = 0;
    uint64_t erase = 0;  // bytes of the old text replaced
    std::string text;    // what goes in their place
};

// The line ends of added lines. A text with a line end gives its first one to every added line.
// A text without any: the lines of the first write that adds any end in LF, and after that the
// text's first line ends in CRLF when it ended in CR, which then becomes the line end of the lines
// of every later write.
class LineEnds {
  public:
    LineEnds(const ScannedText& scanned, std::size_t firstCall)
        : firstLineEnd_(scanned.firstLineEnd), firstCall_(firstCall) {
        laterLineEnd_ = scanned.fingerprint.length() > scanned.start && scanned.lastByte == '\r'
                            ? "\r\n"
                            : "\n";
    }
    // The line end of the lines added by write number `call`.
    const char* For(std::size_t call) const {
        if (firstLineEnd_ != nullptr) return firstLineEnd_;
        return call == firstCall_ ? "\n" : laterLineEnd_;
    }
    // What goes before lines added after a last line that has no line end.
    const char* Separator() const { return firstLineEnd_ != nullptr ? firstLineEnd_ : "\n"; }

  private:
    const char* firstLineEnd_;
    const char* laterLineEnd_;
    std::size_t firstCall_;
};

void AddKeyLine(std::string& text, const PlannedKey& key, const char* lineEnd) {
    text.append(key.key).append("=").append(key.value).append(lineEnd);
}

// A section as a new one is written: its header and its keys.
std::string NewSection(const PlannedSection& section, const LineEnds& lineEnds) {
    std::string text;
    text.append("[").append(section.name).append("]").append(lineEnds.For(section.call));
    for (const PlannedKey& key : section.keys) AddKeyLine(text, key, lineEnds.For(key.call));
    return text;
}

// Follows where the headers of a section written whole stand and how far their key lines go.
void TrackStretches(PlannedSection& section, const IniLine& line) {
    if (line.kind == IniLine::Kind::kSection) {
        section.inStretch = line.nameFits && SameIniName(line.name, section.name);
        if (section.inStretch) section.stretches.emplace_back(line.begin, line.end);
    } else if (line.kind == IniLine::Kind::kKey && section.inStretch) {
        section.stretches.back().second = line.end;
    }
}

Status Changed() { return Status::Error("Plik zmienił się w czasie zapisu; zapis przerwano"); }

}  // namespace

Status WriteIniValues(IniSource& text, IniSource& sameTextAgain, IniSink& out,
                      std::span<const IniSectionValues> sections) {
    Result<std::vector<PlannedSection>> plan = Plan(sections);
    if (!plan.ok()) return plan.status();
    std::vector<PlannedSection> planned = std::move(plan).value();
    std::size_t nameLimit = 0;
    for (const PlannedSection& section : planned) {
        nameLimit = std::max(nameLimit, section.name.size());
        for (const PlannedKey& key : section.keys) nameLimit = std::max(nameLimit, key.key.size());
    }

    // First pass: where everything goes.
    const Result<ScannedText> scanned = ScanIniLines(text, nameLimit, [&](const IniLine& line) {
        using Place = PlannedSection::Place;
        for (PlannedSection& section : planned) {
            if (section.whole) {
                TrackStretches(section, line);
                continue;
            }
            if (line.kind == IniLine::Kind::kSection) {
                if (section.place == Place::kInside) {
                    section.place = Place::kAfter;
                } else if (section.place == Place::kBefore && line.nameFits &&
                           SameIniName(line.name, section.name)) {
                    section.place = Place::kInside;
                    section.insertAt = line.end;
                }
            } else if (line.kind == IniLine::Kind::kKey && section.place == Place::kInside) {
                section.insertAt = line.end;
                if (!line.nameFits) continue;
                for (PlannedKey& key : section.keys) {
                    if (!key.found && SameIniName(line.name, key.key)) {
                        key.found = true;
                        key.valueBegin = line.valueBegin;
                        key.valueEnd = line.valueEnd;
                        break;
                    }
                }
            }
        }
        return true;
    });
    if (!scanned.ok()) return scanned.status();
    const uint64_t length = scanned.value().fingerprint.length();

    std::size_t firstCall = kNoCall;  // the first write that adds a line
    for (const PlannedSection& section : planned) {
        for (const PlannedKey& key : section.keys) {
            if (!key.found) firstCall = std::min(firstCall, key.call);
        }
    }
    const LineEnds lineEnds(scanned.value(), firstCall);

    // The edits in the order of the text. Lines added at its very end come last: first the
    // missing keys of a section that ends the text, then the new sections.
    std::vector<Edit> edits;
    std::string tail;
    for (const PlannedSection& section : planned) {
        for (const PlannedKey& key : section.keys) {
            if (key.found) {
                edits.push_back(
                    {key.valueBegin, key.valueEnd - key.valueBegin, std::string(key.value)});
            }
        }
    }
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.offset < b.offset; });
    std::vector<Edit> insertions;
    for (const PlannedSection& section : planned) {
        if (section.place == PlannedSection::Place::kBefore) continue;
        std::string lines;
        for (const PlannedKey& key : section.keys) {
            if (!key.found) AddKeyLine(lines, key, lineEnds.For(key.call));
        }
        if (lines.empty()) continue;
        if (section.insertAt == length) {
            tail += lines;
        } else {
            insertions.push_back({section.insertAt, 0, std::move(lines)});
        }
    }
    // A section written whole takes the place of its first header, and its later headers go.
    bool removedToTheEnd = false;  // the text's last line goes, so the output ends a line
    for (const PlannedSection& section : planned) {
        for (std::size_t i = 0; i < section.stretches.size(); ++i) {
            const auto [begin, end] = section.stretches[i];
            const bool keep = i == 0 && !section.keys.empty();
            insertions.push_back(
                {begin, end - begin, keep ? NewSection(section, lineEnds) : std::string()});
            removedToTheEnd = removedToTheEnd || end == length;
        }
    }
    for (const PlannedSection& section : planned) {
        if (section.place != PlannedSection::Place::kBefore) continue;
        if (section.whole && (!section.stretches.empty() || section.keys.empty())) continue;
        tail += NewSection(section, lineEnds);
    }
    if (!tail.empty() && length > scanned.value().start && scanned.value().lastByte != '\n' &&
        !removedToTheEnd) {
        tail.insert(0, lineEnds.Separator());
    }
    // Lines added at an offset go before a stretch removed from there.
    std::sort(insertions.begin(), insertions.end(), [](const Edit& a, const Edit& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.erase < b.erase;
    });
    // A value and an added line never share an offset before the end of the text.
    std::vector<Edit> merged;
    merged.reserve(edits.size() + insertions.size());
    std::merge(edits.begin(), edits.end(), insertions.begin(), insertions.end(),
               std::back_inserter(merged),
               [](const Edit& a, const Edit& b) { return a.offset < b.offset; });

    // Second pass: the copy.
    IniChunks chunks(sameTextAgain);
    TextFingerprint copied;
    uint64_t position = 0;  // of the next byte of the old text
    uint64_t skip = 0;      // bytes of a replaced value still to leave out
    std::size_t next = 0;
    for (;;) {
        Result<std::string_view> chunk = chunks.Next();
        if (!chunk.ok()) return chunk.status();
        std::string_view bytes = chunk.value();
        if (bytes.empty()) break;
        copied.Add(bytes);
        while (!bytes.empty()) {
            std::size_t count = bytes.size();
            if (skip > 0) {
                count = static_cast<std::size_t>(std::min<uint64_t>(skip, count));
                skip -= count;
            } else if (next < merged.size() && merged[next].offset < position + count) {
                if (merged[next].offset < position) return Changed();
                count = static_cast<std::size_t>(merged[next].offset - position);
                if (Status written = out.Write(bytes.substr(0, count)); !written.ok()) {
                    return written;
                }
                if (Status written = out.Write(merged[next].text); !written.ok()) return written;
                skip = merged[next].erase;
                ++next;
            } else if (Status written = out.Write(bytes); !written.ok()) {
                return written;
            }
            bytes.remove_prefix(count);
            position += count;
        }
    }
    for (; next < merged.size(); ++next) {
        if (merged[next].offset != position || merged[next].erase != 0) return Changed();
        if (Status written = out.Write(merged[next].text); !written.ok()) return written;
    }
    if (skip != 0 || !(copied == scanned.value().fingerprint)) return Changed();
    return out.Write(tail);
}

}  // namespace dudedur::settings
