// An INI text held in memory that reads and writes like the Windows profile-file functions
// (GetPrivateProfileString / WritePrivateProfileString), while keeping every byte it does not have
// to change. It runs on the streaming engine of ini_stream.h, which the settings store uses on the
// file itself.
//
// The text is made of lines ending in LF or CRLF (the last one may have no line end). A UTF-8
// byte-order mark at the very start is skipped when reading and kept. A line whose first non-blank
// character is '[' and which holds a ']' is a section header; the section name is what stands
// between the '[' and the first ']', blanks trimmed. A line inside a section that holds '=' is a
// key line: the key is the text before the first '=', the value the text after it, both with
// blanks (space, tab, CR, VT, FF) trimmed. A value wrapped in a matching pair of single or double
// quotes is read without them. Lines whose first non-blank character is ';' are comments; other
// lines, and key lines before the first section header, are ignored. Section and key names match
// without regard to ASCII letter case, and the first matching section and the first matching key
// in it win. A value is read as at most kMaxValueLength bytes.
//
// Any byte sequence is accepted: parsing and every read or write take time linear in the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_integer.h"
#include "settings/ini_stream.h"

namespace dudedur::settings {

class IniFile {
  public:
    // The longest value that Read returns; longer values are cut to this many bytes.
    static constexpr std::size_t kMaxValueLength = kMaxIniValueLength;

    IniFile() = default;
    // Takes any text, including an empty one, binary bytes and NULs.
    explicit IniFile(std::string text) : text_(std::move(text)) {}

    // The whole text, as read plus the changes made by Write.
    const std::string& text() const { return text_; }

    // The value of `key` in `section`, or nullopt when the section or key is not there.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // The values of several keys in one pass, as ReadIniValues gives them.
    std::vector<std::optional<std::string>> Read(std::span<const IniKey> wanted) const;

    // The value read as ParseInteger does, or `fallback` when it is missing or does not convert.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;

    // Sets `key` in `section` to `value`. An existing key line keeps everything but its value,
    // which is replaced. A missing key gets a new line right after the last key line of its
    // section (after the header when the section has no keys), so comments and blank lines that
    // follow stay with what follows them. A missing section is added at the end of the text. New
    // lines use the line end of the text's first line (LF for a text without one); a last line
    // without a line end gets one before a line is added after it. Every other byte stays as it
    // was. Section, key and value must not hold line breaks, and the name of a new section must
    // not hold ']'; blanks around the value are lost when it is read back.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Several writes in one pass, with the same outcome as writing them one by one in order.
    void Write(std::span<const IniSectionValues> sections);

  private:
    std::string text_;
};

}  // namespace dudedur::settings
