// Text saved in Windows-1250, the code page in which Polish Windows programs save plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dudedur::settings {

// `bytes` read as Windows-1250, in UTF-8. The five bytes the code page leaves undefined (0x81,
// 0x83, 0x88, 0x90, 0x98) become U+FFFD, so that a reader can refuse them where they stand.
// Nothing when the system has no converter from Windows-1250.
std::optional<std::string> Utf8FromWindows1250(std::string_view bytes);

}  // namespace dudedur::settings
