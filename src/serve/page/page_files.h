// The page's files as the build put them into the program (embed_files.cmake), by name.
#pragma once

#include <span>
#include <string_view>

namespace dudedur::serve {

struct PageFile {
    std::string_view name;  // "dudedur.js": the file's name in src/serve/page/files
    std::string_view body;  // its bytes, exactly
};

std::span<const PageFile> PageFiles();

}  // namespace dudedur::serve
