/*
 * Converts INI value text to a 32-bit integer. ParseInteger takes a hexadecimal path for a "0x" or
 * "0X" prefix and a signed decimal path otherwise, with HexDigit mapping one character to its
 * digit value or to -1.
 */
#include "settings/ini_integer.h"

#include <limits>

namespace dudedur::settings {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<int32_t> ParseInteger(std::string_view text) {
    if (text.size() >= 3 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint64_t value = 0;
        for (char c : text.substr(2)) {
            const int digit = HexDigit(c);
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<uint64_t>(digit);
            // This is checked after each digit, so value stays below 2^36 and the multiply cannot
            // wrap; leading zeros cost nothing, as in "0x000000001".
            if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
        }
        // For example, "0xFFFFFFFF" is 4294967295, which as a 32-bit pattern gives -1.
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // A lone sign is refused here, and so is "0x" with no digits, which is too short for the hex
    // path and fails at 'x' below.
    if (text.empty()) return std::nullopt;
    // Accumulated as a magnitude; the negative side reaches one further than the positive.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    // For example, "-2147483648" reaches the limit exactly and is kept, while "2147483648" passes
    // it and gives nullopt.
    uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                    : static_cast<int32_t>(magnitude);
}

}  // namespace dudedur::settings
