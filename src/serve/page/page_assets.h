// The files of the page that `dudedur serve` hands out, built into the program.
#pragma once

#include <optional>
#include <string_view>

namespace dudedur::serve {

struct PageAsset {
    std::string_view contentType;  // with its charset for text: "text/html; charset=utf-8"
    std::string_view body;
};

// The page's file at `path` ("/" for the page itself, "/strona/…" for what it loads), or nullopt.
std::optional<PageAsset> FindPageAsset(std::string_view path);

}  // namespace dudedur::serve
