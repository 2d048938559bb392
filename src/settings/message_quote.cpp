#include "settings/message_quote.h"

#include <glib.h>

#include <array>

namespace dudedur::settings {
namespace {

std::string Utf8Of(char32_t c) {
    std::array<gchar, 6> bytes{};
    const gint length = g_unichar_to_utf8(c, bytes.data());
    return {bytes.data(), static_cast<std::size_t>(length)};
}

// The characters that embed, override or isolate a direction, or mark one.
bool TurnsDirection(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Characters that end a line or move the cursor, whichever of Unicode's classes holds them.
bool ActsOnTheDisplay(char32_t c) {
    const GUnicodeType type = g_unichar_type(c);
    return type == G_UNICODE_CONTROL || type == G_UNICODE_LINE_SEPARATOR ||
           type == G_UNICODE_PARAGRAPH_SEPARATOR;
}

}  // namespace

std::string ControlPicture(char32_t c) {
    if (c < 0x20) return Utf8Of(0x2400 + c);
    if (c == 0x7F) return "\u2421";
    if (c == 0x85 || c == 0x2028 || c == 0x2029) return "\u2424";
    return "\uFFFD";
}

std::string QuotedInput(std::string_view text) {
    std::string quoted = "„";
    int32_t shown = 0;
    const gchar* next = text.data();
    const gchar* const end = text.data() + text.size();
    while (next < end) {
        // GLib reads a NUL byte as a broken sequence; here it is the control it is.
        const gunichar c = *next == '\0' ? 0 : g_utf8_get_char_validated(next, end - next);
        const bool readable = c != static_cast<gunichar>(-1) && c != static_cast<gunichar>(-2);
        next = readable ? g_utf8_next_char(next) : next + 1;
        if (readable && TurnsDirection(c)) continue;
        if (shown == kLongestQuote) {
            quoted += "…";
            break;
        }
        ++shown;
        if (!readable) {
            quoted += "\uFFFD";
        } else if (ActsOnTheDisplay(c)) {
            quoted += ControlPicture(c);
        } else {
            quoted += Utf8Of(c);
        }
    }
    return quoted + "”";
}

std::string ShownInput(std::string_view text) {
    std::string quoted = QuotedInput(text);
    const bool whole = !text.empty() && quoted == "„" + std::string(text) + "”";
    return whole ? std::string(text) : quoted;
}

}  // namespace dudedur::settings
