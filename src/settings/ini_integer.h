// Integers as the Windows profile functions read them from an INI value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dudedur::settings {

// Reads a profile integer: a text of three or more characters starting with "0x" or "0X" is read
// as hexadecimal (up to 32 bits, taken as a signed 32-bit pattern, so "0xFFFFFFFF" is -1); any
// other text as a signed 32-bit decimal number with an optional sign. Returns nullopt for text
// that does not convert, the empty text and numbers out of range included.
std::optional<int32_t> ParseInteger(std::string_view text);

}  // namespace dudedur::settings
