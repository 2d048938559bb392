/*
 * IniFile keeps an INI text in text_ and runs each read or write over it through ReadIniValues and
 * WriteIniValues. The one-key Read and Write wrap their arguments as one-element arrays for the
 * span overloads, and ReadInteger parses a read value with ParseInteger.
 */
#include "settings/ini_file.h"

#include <utility>

namespace dudedur::settings {

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    const IniKey wanted[] = {{section, key}};
    return std::move(Read(wanted).front());
}

std::vector<std::optional<std::string>> IniFile::Read(std::span<const IniKey> wanted) const {
    StringSource source(text_);
    // A text in memory cannot fail to read.
    return ReadIniValues(source, wanted).value();
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
    const std::optional<std::string> value = Read(section, key);
    if (!value) return fallback;
    // A value that does not convert gives the fallback, just as a missing key does.
    return ParseInteger(*value).value_or(fallback);
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const IniSectionValues write[] = {{section, {{key, std::string(value)}}}};
    Write(write);
}

void IniFile::Write(std::span<const IniSectionValues> sections) {
    StringSource text(text_);
    // WriteIniValues takes two sources, and both are given the same text_; text_ is replaced only
    // when the write reports success.
    StringSource sameTextAgain(text_);
    StringSink out;
    // Neither the text in memory nor the sink can fail.
    if (WriteIniValues(text, sameTextAgain, out, sections).ok()) text_ = std::move(out.text());
}

}  // namespace dudedur::settings
