#include "page_assets.h"

#include <algorithm>
#include <array>
#include <utility>

#include "serve/page/page_files.h"

namespace dudedur::serve {

namespace {

// The page itself, which "/" gives.
constexpr std::string_view kPageName = "index.html";
// Where the page's other files are: "/strona/dudedur.js".
constexpr std::string_view kFilesPath = "/strona/";

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kContentTypes = {{
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
}};

std::string_view ContentTypeOf(std::string_view name) {
    for (const auto& [ending, type] : kContentTypes) {
        if (name.ends_with(ending)) return type;
    }
    return "application/octet-stream";
}

std::optional<PageAsset> FileNamed(std::string_view name) {
    const std::span<const PageFile> files = PageFiles();
    const auto file =
        std::find_if(files.begin(), files.end(), [&](const PageFile& f) { return f.name == name; });
    if (file == files.end()) return std::nullopt;
    return PageAsset{ContentTypeOf(file->name), file->body};
}

}  // namespace

std::optional<PageAsset> FindPageAsset(std::string_view path) {
    if (path == "/") return FileNamed(kPageName);
    if (!path.starts_with(kFilesPath)) return std::nullopt;
    // A name alone, compared with the names built in: no path of a request reaches a file.
    return FileNamed(path.substr(kFilesPath.size()));
}

}  // namespace dudedur::serve
