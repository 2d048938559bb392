// What the build says about the program: its version and the maker's web site.
#pragma once

#include <string>
#include <string_view>

// The build defines these (CMake's project version and cache settings).
#if !defined(DUDEDUR_VERSION) || !defined(DUDEDUR_MAKER_URL) || !defined(DUDEDUR_PRODUCT_CODE)
#error "build_info.h needs DUDEDUR_VERSION, DUDEDUR_MAKER_URL and DUDEDUR_PRODUCT_CODE"
#endif

namespace dudedur {

inline constexpr std::string_view kProgramVersion = DUDEDUR_VERSION;
// The address of the maker's web site, without a trailing slash.
inline constexpr std::string_view kMakerUrl = DUDEDUR_MAKER_URL;
// The program's product code on the maker's web site.
inline constexpr std::string_view kProductCode = DUDEDUR_PRODUCT_CODE;

// The program's page on the maker's web site.
inline std::string ProgramPageUrl() { return std::string(kMakerUrl) + "/dudedur.html"; }

// The page that tells whether a newer version is out.
inline std::string UpdatePageUrl() {
    return std::string(kMakerUrl) + "/update.php?id=" + std::string(kProductCode) +
           "&ver=" + std::string(kProgramVersion);
}

}  // namespace dudedur
