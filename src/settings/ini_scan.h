// One pass over an INI source, line by line: what both reading and writing start from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "common/status.h"
#include "settings/ini_chunks.h"
#include "settings/ini_line_scanner.h"
#include "settings/ini_stream.h"

namespace dudedur::settings {

struct ScannedText {
    uint64_t start = 0;  // the length of a byte-order mark at the start, or 0
    char lastByte = 0;   // the text's last byte, 0 for an empty text
    // The line end of the first line that has one ("\n" or "\r\n"), or nullptr when none has.
    const char* firstLineEnd = nullptr;
    TextFingerprint fingerprint;
};

// Hands each section header and key line of `source` to `line`, which returns false to stop there.
// Names longer than `nameLimit` are not kept whole. The fingerprint covers the whole text only when
// no line stopped the pass, and firstLineEnd only the lines before a stop.
Result<ScannedText> ScanIniLines(IniSource& source, std::size_t nameLimit,
                                 const std::function<bool(const IniLine&)>& line);

// The value of a key line as reading gives it: without one pair of matching quotes around it, cut
// to kMaxIniValueLength bytes.
std::string ValueOf(const IniLine& line);

}  // namespace dudedur::settings
