// The lines of a text that a teacher typed, pasted or saved on any system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dudedur::settings {

// The lines of `text` (UTF-8), without their ends. CR, LF, CRLF, NEL (U+0085), LS (U+2028) and
// PS (U+2029) each end a line, as Unicode counts line ends: old Mac files end lines with CR alone,
// and word processors and web pages paste LS. A text that ends with a line end has no empty line
// after it.
std::vector<std::string_view> TextLines(std::string_view text);

// `text` with each CR that stands alone, not before an LF, made an LF: a text whose lines end in
// CR, LF or CRLF, as readers that know LF and CRLF alone take it.
std::string WithLineFeeds(std::string_view text);

}  // namespace dudedur::settings
