#include "worksheet/version_file_names.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace dudedur {
namespace {

// Bytes of a name before its number and ".pdf", well inside the 255 a file name may have.
constexpr std::size_t kLongestBaseBytes = 240;

// Characters no file name may hold here or on the systems a folder may be copied to: controls,
// line ends and the characters other systems forbid.
bool IsForbiddenInFileName(gunichar c) {
    const GUnicodeType type = g_unichar_type(c);
    return type == G_UNICODE_CONTROL || type == G_UNICODE_LINE_SEPARATOR ||
           type == G_UNICODE_PARAGRAPH_SEPARATOR ||
           (c < 0x80 &&
            std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos);
}

// Invisible characters, left out: direction controls (U+200E/F, U+202A–202E, U+2066–2069,
// U+061C), which show a name in another order than its file has, zero-width spaces, soft hyphens.
bool IsLeftOut(gunichar c) { return g_unichar_type(c) == G_UNICODE_FORMAT; }

bool IsMark(gunichar c) {
    const GUnicodeType type = g_unichar_type(c);
    return type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_SPACING_MARK ||
           type == G_UNICODE_ENCLOSING_MARK;
}

// `name` cut to at most kLongestBaseBytes before a letter, never between a letter and its marks.
std::string CutShort(std::string name) {
    if (name.size() <= kLongestBaseBytes) return name;
    const char* cut = g_utf8_find_prev_char(name.data(), name.data() + kLongestBaseBytes + 1);
    while (cut != nullptr && IsMark(g_utf8_get_char(cut))) {
        cut = g_utf8_find_prev_char(name.data(), cut);
    }
    name.resize(cut == nullptr ? 0 : static_cast<std::size_t>(cut - name.data()));
    return name;
}

std::string SafeFileName(const std::string& name) {
    std::string safe;
    const char* const end = name.data() + name.size();
    for (const char* next = name.data(); next < end;) {
        const gunichar c = g_utf8_get_char_validated(next, end - next);
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            safe += '_';  // not UTF-8, or a NUL byte
            ++next;
            continue;
        }
        const char* const after = g_utf8_next_char(next);
        if (IsForbiddenInFileName(c)) {
            safe += '_';
        } else if (!IsLeftOut(c)) {
            safe.append(next, after);
        }
        next = after;
    }
    safe = CutShort(std::move(safe));
    // A name that starts with "-" reads as an option to the programs it is given to.
    const auto atStart = [](char c) { return c == '.' || c == ' ' || c == '-'; };
    const auto atEnd = [](char c) { return c == '.' || c == ' '; };
    safe.erase(safe.begin(), std::find_if_not(safe.begin(), safe.end(), atStart));
    while (!safe.empty() && atEnd(safe.back())) safe.pop_back();
    return safe.empty() ? "uczen" : safe;
}

// Names that differ only in the case of ASCII letters collide on some file systems.
std::string FoldedCase(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return name;
}

}  // namespace

std::vector<std::string> VersionFileNames(std::span<const Worksheet> versions) {
    std::vector<std::string> names;
    std::map<std::string, int32_t> taken;
    for (const Worksheet& version : versions) {
        const std::string base =
            SafeFileName(!version.group.empty() ? version.group.substr(version.group.size() - 1)
                                                : version.pupil);
        std::string name = base;
        for (int32_t n = 2; taken.contains(FoldedCase(name)); ++n) {
            name = base + "_" + std::to_string(n);
        }
        taken[FoldedCase(name)] = 1;
        names.push_back(name + ".pdf");
    }
    return names;
}

}  // namespace dudedur
