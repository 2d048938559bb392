// What the user typed or saved, quoted in a message to the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dudedur::settings {

inline constexpr int32_t kLongestQuote = 60;

// `text` (UTF-8) in Polish quotation marks „…”: its first kLongestQuote characters, then "…"
// where it goes on. Control characters are shown by their pictures (ControlPicture) and the
// characters that turn the direction of text are left out, so that a quote neither acts on the
// terminal or the box that shows it nor rearranges the message around it.
std::string QuotedInput(std::string_view text);

// What the user typed as the subject of a message, such as an option not known: `text` itself
// when QuotedInput would show all of it as it is, else QuotedInput(text).
std::string ShownInput(std::string_view text);

// How a message shows control character `c`: its picture from Unicode's Control Pictures ("␛" for
// ESC, "␤" for a line end of more than one byte) or, for the controls that have none, "�".
std::string ControlPicture(char32_t c);

}  // namespace dudedur::settings
