// An INI text held in memory that reads and writes like the Windows profile-file functions, for
// tests: it runs the settings engine of settings/ini_stream.h, which the settings store runs on
// the file itself, on a string. The text's rules are those of ini_stream.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
    std::optional<std::string> Read(std::string_view section, std::string_view key) const {
        const IniKey wanted[] = {{section, key}};
        return std::move(Read(wanted).front());
    }
    // The values of several keys in one pass, as ReadIniValues gives them.
    std::vector<std::optional<std::string>> Read(std::span<const IniKey> wanted) const {
        StringSource source(text_);
        return ReadIniValues(source, wanted).value();  // a text in memory cannot fail to read
    }

    // The value read as ParseInteger does, or `fallback` when it is missing or does not convert.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const {
        const std::optional<std::string> value = Read(section, key);
        return value ? ParseInteger(*value).value_or(fallback) : fallback;
    }

    // Sets `key` in `section` to `value` as WriteIniValues does. Blanks around the value are lost
    // when it is read back.
    void Write(std::string_view section, std::string_view key, std::string_view value) {
        const IniSectionValues write[] = {{section, {{key, std::string(value)}}}};
        Write(write);
    }
    // Several writes in one pass, with the same outcome as writing them one by one in order; a
    // write that WriteIniValues refuses (a key set twice) leaves the text as it was.
    void Write(std::span<const IniSectionValues> sections) {
        StringSource text(text_);
        StringSource sameTextAgain(text_);
        StringSink out;
        // Neither the text in memory nor the sink can fail, so only a refused write fails.
        if (WriteIniValues(text, sameTextAgain, out, sections).ok()) text_ = std::move(out.text());
    }

  private:
    std::string text_;
};

}  // namespace dudedur::settings
