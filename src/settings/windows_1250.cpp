#include "settings/windows_1250.h"

#include <glib.h>

#include <array>
#include <cerrno>

namespace dudedur::settings {

std::optional<std::string> Utf8FromWindows1250(std::string_view bytes) {
    // GLib's converter is the C library's iconv, whose tables are kept with the C library.
    GIConv converter = g_iconv_open("UTF-8", "WINDOWS-1250");
    if (converter == reinterpret_cast<GIConv>(-1)) return std::nullopt;
    std::string utf8;
    std::array<char, 4096> buffer{};
    // iconv takes its input through a pointer to non-const but never writes it.
    gchar* in = const_cast<gchar*>(bytes.data());
    gsize inLeft = bytes.size();
    while (inLeft > 0) {
        gchar* out = buffer.data();
        gsize outLeft = buffer.size();
        const gsize converted = g_iconv(converter, &in, &inLeft, &out, &outLeft);
        const int failure = converted == static_cast<gsize>(-1) ? errno : 0;
        utf8.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
        if (failure != 0 && failure != E2BIG) {
            utf8 += "\uFFFD";  // an undefined byte
            ++in;
            --inLeft;
        }
    }
    g_iconv_close(converter);
    return utf8;
}

}  // namespace dudedur::settings
