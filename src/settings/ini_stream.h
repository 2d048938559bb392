// The settings engine: reading and writing values of an INI text as the Windows profile functions
// GetPrivateProfileString and WritePrivateProfileString do, while keeping every byte it does not
// have to change.
//
// It streams: the text passes from a source to a sink in chunks, and memory does not grow with
// the length of the text, of a line or of a value. The settings file is the user's, and another
// program may have left anything there; a foreign file of 30 MB must not be loaded whole.
//
// The text is made of lines ending in LF or CRLF (the last one may have no line end). A UTF-8
// byte-order mark at the very start is skipped when reading and kept. A line whose first non-blank
// character is '[' and which holds a ']' is a section header; the section name is what stands
// between the '[' and the first ']', blanks trimmed. A line after the first header that holds '='
// is a key line, unless it begins with ';' (a comment) or with a '[' that has no ']': the key is
// the text before the first '=', the value the text after it, both with blanks trimmed. A value
// wrapped in a matching pair of single or double quotes is read without them. Other lines are
// ignored. Names match without regard to ASCII letter case, and the first matching section and the
// first matching key in it win. Any byte sequence is accepted; reading and writing take time
// linear in the text.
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

// Space, tab, CR, VT and FF: trimmed around names and values.
constexpr bool IsIniBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Section and key names match without regard to ASCII letter case.
constexpr bool SameIniName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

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

// Reads the value of each key in `wanted` in one pass: the result holds, at the same index, the
// value with blanks and one pair of matching quotes around it removed, cut to kMaxIniValueLength
// bytes, or nullopt when the section or key is not there. Fails only when the source fails.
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
    // Write the section whole, as one that holds nothing but `values`: its first header and its
    // lines up to its last key line give way to the header and `values` (a section not in the
    // text is added at its end), and every later header of the same name goes with its lines up
    // to its last key line. With no values the section is removed. Comments and blank lines after
    // a section's last key line stay, with what follows them.
    bool whole = false;
};

// Copies `text` to `out` with the values of `sections` written into it, as a sequence of
// WritePrivateProfileString calls would, one per key, section by section: an existing key line
// keeps everything but its value; a missing key gets a new line right after the last key line of
// its section (after the header when it has none), so that comments and blank lines stay with what
// follows them; a missing section goes at the end. New lines take the line end of the text's first
// line (LF for a text without one), and a last line without a line end gets one before a line is
// added after it. Every other byte is copied as it was.
//
// `sameTextAgain` must give the same bytes as `text`: the first pass finds where each value goes
// and the second copies; the write fails when the two differ (the text changed meanwhile), or when
// a source or the sink fails. Names and values must not hold '\r' or '\n'; a section name must not
// hold ']', nor a key '=', and neither may begin or end with a blank; a key must not begin with ';'
// or '['. Each key of a section appears once in one call; a call that sets one twice is refused
// and writes nothing: a sequence that sets a key twice is two calls. A section written whole
// appears once in a call, and no other write of the call names it.
Status WriteIniValues(IniSource& text, IniSource& sameTextAgain, IniSink& out,
                      std::span<const IniSectionValues> sections);

}  // namespace dudedur::settings
