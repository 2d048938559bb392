// The character rules that INI names and values share: what a blank is, and how names compare.
#pragma once

#include <cstddef>
#include <string_view>

namespace dudedur::settings {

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

}  // namespace dudedur::settings
