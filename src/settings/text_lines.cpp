/*
 * Splits UTF-8 text into lines at any line end LineEndLength recognizes, and copies text with lone
 * CRs turned into LFs. TextLines returns views into the caller's text, so that text must outlive
 * the returned vector.
 */
#include "settings/text_lines.h"

#include <cstddef>

namespace dudedur::settings {
namespace {

// The length of the line end that `text` starts with, 0 when it starts with none.
std::size_t LineEndLength(std::string_view text) {
    // CRLF is tested before a lone CR, so "a\r\nb" gives two lines, not an empty one between them.
    if (text.starts_with("\r\n")) return 2;
    if (text.starts_with('\r') || text.starts_with('\n')) return 1;
    if (text.starts_with("\xC2\x85")) return 2;                                          // NEL
    if (text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9")) return 3;  // LS, PS
    return 0;
}

}  // namespace

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = LineEndLength(text.substr(i));
        if (end == 0) {
            ++i;
            continue;
        }
        lines.push_back(text.substr(begin, i - begin));
        i += end;
        begin = i;
    }
    // A text ending in a line end leaves begin at its size, so no empty last line is added; an
    // empty text gives no lines.
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

std::string WithLineFeeds(std::string_view text) {
    std::string lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == '\r' && (i + 1 == lines.size() || lines[i + 1] != '\n')) lines[i] = '\n';
    }
    return lines;
}

}  // namespace dudedur::settings
