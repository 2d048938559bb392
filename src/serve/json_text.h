// Writing JSON by hand, for the few small answers the server gives: strings quoted and escaped,
// numbers as JSON writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dudedur::serve {

// `text` (UTF-8) as a JSON string, in double quotes, with quotes, backslashes and control
// characters escaped.
std::string JsonQuoted(std::string_view text);

// A number with at most six decimals and no trailing zeros: "0.125", "1", "0".
std::string JsonNumber(double value);

// The texts as a JSON array of strings.
std::string JsonStrings(const std::vector<std::string>& texts);

}  // namespace dudedur::serve
