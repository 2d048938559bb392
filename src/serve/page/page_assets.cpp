#include "page_assets.h"

namespace dudedur::serve {

namespace {

constexpr std::string_view kPage =
    "<!DOCTYPE html>\n<html lang=\"pl\"><head><meta charset=\"utf-8\"><title>Dudedur</title>"
    "</head><body><h1>Dudedur</h1></body></html>\n";

}  // namespace

std::optional<PageAsset> FindPageAsset(std::string_view path) {
    if (path == "/") return PageAsset{"text/html; charset=utf-8", kPage};
    return std::nullopt;
}

}  // namespace dudedur::serve
