// Reading and writing the values of an INI text that streams from a source to a sink, in memory
// that does not grow with the text: the engine under IniFile and the settings store.
//
// The text follows the Windows profile-file rules described in ini_file.h. Reading finds the value
// of each (section, key) asked for: the first matching section and its first matching key win.
// Writing copies the text and sets keys as a sequence of WritePrivateProfileString calls would,
// one per (section, key, value) in the order given: an existing key line keeps everything but its
// value, a missing key goes right after the last key line of its section, a missing section goes
// at the end, and every other byte is copied as it was. Both take time linear in the text.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace dudedur::settings {

// The longest value that reading gives; longer values are cut to this many bytes.
inline constexpr std::size_t kMaxIniValueLength = 2047;

// Bytes read from the start of a text to its end.
class IniSource {
  public:
    virtual ~IniSource() = default;
    // Reads up to `size` bytes into `buffer`; returns how many, 0 at the end of the text.
    virtual Result<std::size_t> Read(char* buffer, std::size_t size) = 0;
};

// Where a written text goes.
class IniSink {
  public:
    virtual ~IniSink() = default;
    virtual Status Write(std::string_view data) = 0;
};

// A text in memory as a source.
class StringSource : public IniSource {
  public:
    explicit StringSource(std::string_view text) : text_(text) {}
    Result<std::size_t> Read(char* buffer, std::size_t size) override;

  private:
    std::string_view text_;
};

// A text in memory as a sink.
class StringSink : public IniSink {
  public:
    Status Write(std::string_view data) override;
    std::string& text() { return text_; }

  private:
    std::string text_;
};

struct IniKey {
    std::string_view section;
    std::string_view key;
};

// Reads the value of each key in `wanted`: the result holds, at the same index, the value with
// blanks and one pair of matching quotes around it removed, cut to kMaxIniValueLength bytes, or
// nullopt when the section or key is not there. Fails only when the source fails.
Result<std::vector<std::optional<std::string>>> ReadIniValues(IniSource& source,
                                                              std::span<const IniKey> wanted);

struct IniValue {
    std::string_view key;
    std::string value;
};

// The keys to write into one section, in the order they are written.
struct IniSectionValues {
    std::string_view section;
    std::vector<IniValue> values;
};

// Copies the text of `text` to `out` with the values of `sections` written into it, as the
// sequence of writes section by section, key by key. `sameTextAgain` must give the same bytes as
// `text`: the first pass over `text` finds where each value goes and the second copies; the write
// fails when the two differ (the text changed meanwhile), or when a source or the sink fails.
// Names and values must not hold '\r' or '\n'; a section name must not hold ']', nor a key '=',
// and neither may begin or end with a blank; a key must not begin with ';' or '['. Each key of a
// section appears once in one call (names compared without regard to case); a call that sets one
// twice is refused and writes nothing: a sequence that sets a key twice is two calls.
Status WriteIniValues(IniSource& text, IniSource& sameTextAgain, IniSink& out,
                      std::span<const IniSectionValues> sections);

}  // namespace dudedur::settings
