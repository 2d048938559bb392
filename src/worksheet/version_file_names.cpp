#include "worksheet/version_file_names.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace dudedur {
namespace {

// Characters no file name may hold here or on the systems a folder may be copied to.
bool IsForbiddenInFileName(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F ||
           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

std::string SafeFileName(const std::string& name) {
    std::string safe = name;
    std::replace_if(safe.begin(), safe.end(), IsForbiddenInFileName, '_');
    const auto atEnd = [](char c) { return c == '.' || c == ' '; };
    while (!safe.empty() && atEnd(safe.front())) safe.erase(safe.begin());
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
