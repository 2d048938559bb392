// An INI text held whole in memory, read and edited as the Windows profile functions
// GetPrivateProfileString and WritePrivateProfileString read and edit a file: every byte that an
// edit does not have to change stays as it was (comments, other keys and sections, line ends, a
// byte-order mark, blanks).
//
// The text is made of lines ending in LF or CRLF (the last one may have no line end). A UTF-8
// byte-order mark at the very start is skipped when reading and kept. A line whose first non-blank
// character is '[' and which holds a ']' is a section header; the section name is what stands
// between the '[' and the first ']', blanks trimmed. A line after the first header that holds '='
// is a key line, unless it begins with ';' (a comment) or with a '[' that has no ']': the key is
// the text before the first '=', the value the text after it, both with blanks trimmed. A value
// wrapped in a matching pair of single or double quotes is read without them. Other lines are
// ignored. Names match without regard to ASCII letter case, and the first matching section and the
// first matching key in it win. Any byte sequence is accepted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/status.h"

namespace dudedur::settings {

// The longest value that reading gives; longer values are cut to this many bytes.
inline constexpr std::size_t kMaxIniValueLength = 2047;

// The largest file that is read: hundreds of times what the program writes, and little enough to
// hold whole. A larger file is another program's, so it is neither read nor replaced.
inline constexpr std::size_t kMaxIniFileBytes = std::size_t{1} << 20;

// Space, tab, CR, VT and FF: trimmed around names and values.
constexpr bool IsIniBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// `text` without the blanks (IsIniBlank) around it.
std::string_view TrimmedIniBlanks(std::string_view text);

// Section and key names match without regard to ASCII letter case.
constexpr bool SameIniName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

struct IniKey {
    std::string_view section;
    std::string_view key;
};

struct IniValue {
    std::string_view key;
    std::string value;
};

// The keys to write into one section, in the order they are written.
struct IniSectionValues {
    std::string_view section;
    std::vector<IniValue> values;
    bool whole = false;  // written by IniDocument::SetSection rather than key by key
};

// A section header or key line of the text.
struct IniLine {
    enum class Kind : uint8_t { kSection, kKey };

    Kind kind = Kind::kSection;
    std::size_t number = 0;  // the line's number in the text, from 1
    std::string_view name;   // the section name or the key
    std::string_view value;  // a key line's value as it stands, blanks trimmed
    // Offsets into the text: the line's first byte, just past its line end, and where its value
    // stands (an empty value at the end of the line's content, before its line end).
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t valueAt = 0;
};

// The value of a key line as reading gives it: without one pair of matching quotes around it, cut
// to kMaxIniValueLength bytes.
std::string ValueOf(const IniLine& line);
// The value of a key line without one pair of matching quotes around it, not cut.
std::string_view UnquotedValue(const IniLine& line);

class IniDocument {
  public:
    IniDocument() = default;
    // Takes any text, including an empty one, binary bytes and NULs.
    explicit IniDocument(std::string text) : text_(std::move(text)) {}

    // The regular file at `path`, read whole. Fails, naming the path, when it cannot be opened or
    // read, is not a regular file (a FIFO or a device is refused unread), or holds more than
    // kMaxIniFileBytes.
    static Result<IniDocument> Read(const std::string& path);

    // The whole text, as read plus the edits made.
    const std::string& text() const { return text_; }

    // Hands each section header and key line to `line`, in order, until it returns false.
    void ForEachLine(const std::function<bool(const IniLine&)>& line) const;

    // The value of `key` in `section`, or nullopt when the section or key is not there.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The value of each key, at the same index, in one pass.
    std::vector<std::optional<std::string>> Values(std::span<const IniKey> keys) const;

    // Sets `key` in `section` to `value`: an existing key line keeps everything but its value; a
    // missing key gets a new line right after the last key line of its section (after the header
    // when it has none), so that comments and blank lines stay with what follows them; a missing
    // section goes at the end. New lines take the line end of the text's first line that has one
    // (LF when none has), and a last line without a line end gets one before a line is added after
    // it. Names and values must not hold '\r' or '\n'; a section name must not hold ']', nor a key
    // '=', and neither may begin or end with a blank; a key must not begin with ';' or '['. Blanks
    // around the value are lost when it is read back.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // Writes `section` whole, as one that holds nothing but `values`: its first header and its
    // lines up to its last key line give way to the header and `values` (a section not in the text
    // is added at its end), and every later header of the name goes with its lines up to its last
    // key line. With no values the section is removed. Comments and blank lines after a section's
    // last key line stay, with what follows them. Names and values as for SetValue.
    void SetSection(std::string_view section, std::span<const IniValue> values);

    // Writes `sections` as a save does: first the values that the text holds, then, in order, the
    // keys it lacks and the sections written whole.
    void Write(std::span<const IniSectionValues> sections);

  private:
    // The line end of added lines.
    std::string_view LineEnd() const;
    // Inserts `lines` at `at`, the end of a line, giving a last line without one a line end first.
    void Insert(std::size_t at, std::string lines);

    std::string text_;
};

}  // namespace dudedur::settings
