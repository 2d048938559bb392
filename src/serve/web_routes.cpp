/*
 * Turns a request's path, without its query, into the route it names and the one method that route
 * takes. The fixed addresses are compared first. Anything under /kod/ is then split into a code
 * and a suffix or a tail, and finally a single segment under /strona/ names a page file. An empty
 * match (kNone) means no address. The method is kept in the match so the caller can tell a wrong
 * method from an unknown path, and TakesMethod lets HEAD through wherever GET is taken.
 */
#include "serve/web_routes.h"

namespace dudedur::serve {
namespace {

constexpr std::string_view kGet = "GET";
constexpr std::string_view kPost = "POST";
constexpr std::string_view kCodePrefix = "/kod/";

// One segment of a path: not empty, without a slash.
bool IsSegment(std::string_view text) {
    return !text.empty() && text.find('/') == std::string_view::npos;
}

// A code as it may stand in a path; whether it reads is the code's own reading's to say.
bool IsCodeSegment(std::string_view text) {
    // A dot is refused, so "X7.pdf" can only be read as the code X7 with its suffix. Any other
    // dotted name, such as "X7.txt", matches nothing. Whether the code itself reads is left to the
    // code's own reading.
    return IsSegment(text) && text.find('.') == std::string_view::npos;
}

RouteMatch CodeRoute(std::string_view rest) {
    // Without a slash the rest is CODE.pdf, CODE.json or a bare CODE: "X7.pdf" gives kCodePdf with
    // code "X7", and "X7" alone gives kCodePage.
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& [suffix, route] :
             {std::pair{std::string_view(".pdf"), Route::kCodePdf},
              std::pair{std::string_view(".json"), Route::kCodeJson}}) {
            if (rest.ends_with(suffix)) {
                const std::string_view code = rest.substr(0, rest.size() - suffix.size());
                if (!IsCodeSegment(code)) return {};
                return {.route = route, .method = kGet, .code = std::string(code), .page = {}};
            }
        }
        if (!IsCodeSegment(rest)) return {};
        return {.route = Route::kCodePage, .method = kGet, .code = std::string(rest), .page = {}};
    }
    // With a slash, the part before it is the code and the part after must be exactly "losuj" or
    // "N.png". Any further slash makes the tail fail.
    const std::string_view code = rest.substr(0, slash);
    const std::string_view after = rest.substr(slash + 1);
    if (!IsCodeSegment(code)) return {};
    if (after == "losuj") {
        return {
            .route = Route::kCodeRedraw, .method = kPost, .code = std::string(code), .page = {}};
    }
    constexpr std::string_view kPng = ".png";
    // "X7/2.png" gives page "2", kept as text for CodePicture to judge. "X7/a/2.png" matches
    // nothing, since "a/2" is not a segment.
    if (after.ends_with(kPng) && IsSegment(after.substr(0, after.size() - kPng.size()))) {
        return {.route = Route::kCodePicture,
                .method = kGet,
                .code = std::string(code),
                .page = std::string(after.substr(0, after.size() - kPng.size()))};
    }
    return {};
}

}  // namespace

RouteMatch MatchRoute(std::string_view path) {
    struct Fixed {
        std::string_view path;
        Route route;
        std::string_view method;
    };
    // Paths are compared exactly, so "/api/opcje/" with a trailing slash is not one of these.
    static constexpr Fixed kFixed[] = {
        {"/", Route::kPage, kGet},
        {"/arkusz.pdf", Route::kSheetPdf, kPost},
        {"/api/arkusz", Route::kSheetJson, kPost},
        {"/api/opcje", Route::kOptions, kGet},
        {"/api/liczba", Route::kCount, kPost},
    };
    for (const Fixed& fixed : kFixed) {
        if (path == fixed.path)
            return {.route = fixed.route, .method = fixed.method, .code = {}, .page = {}};
    }
    if (path.starts_with(kCodePrefix)) return CodeRoute(path.substr(kCodePrefix.size()));
    constexpr std::string_view kPageFiles = "/strona/";
    // Any single non-empty segment matches here; whether such a page file exists is decided when
    // answering.
    if (path.starts_with(kPageFiles) && IsSegment(path.substr(kPageFiles.size()))) {
        return {.route = Route::kPageFile, .method = kGet, .code = {}, .page = {}};
    }
    return {};
}

bool TakesMethod(const RouteMatch& match, std::string_view method) {
    // "HEAD /" passes, while "HEAD /arkusz.pdf" fails and is refused with 405.
    return method == match.method || (match.method == kGet && method == "HEAD");
}

}  // namespace dudedur::serve
