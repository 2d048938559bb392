// Which request a path names, and which method it takes.
#include "serve/web_routes.h"

#include <gtest/gtest.h>

namespace dudedur::serve {
namespace {

// Each path is matched on its own. The expected method is the one its route answers, and code and
// page are the pieces MatchRoute cuts out of the path, left empty where the route has none:
// "/kod/AB12-CD/3.png", for example, gives code "AB12-CD" and page "3".
TEST(WebRoutesTest, PathsAndTheirMethods) {
    const struct {
        const char* path;
        Route route;
        const char* method;
        const char* code;
        const char* page;
    } cases[] = {
        {"/", Route::kPage, "GET", "", ""},
        {"/kod/AB12-CD", Route::kCodePage, "GET", "AB12-CD", ""},
        {"/kod/AB12-CD.pdf", Route::kCodePdf, "GET", "AB12-CD", ""},
        {"/kod/AB12-CD.json", Route::kCodeJson, "GET", "AB12-CD", ""},
        {"/kod/AB12-CD/3.png", Route::kCodePicture, "GET", "AB12-CD", "3"},
        {"/kod/AB12-CD/losuj", Route::kCodeRedraw, "POST", "AB12-CD", ""},
        {"/strona/app.js", Route::kPageFile, "GET", "", ""},
        {"/arkusz.pdf", Route::kSheetPdf, "POST", "", ""},
        {"/api/arkusz", Route::kSheetJson, "POST", "", ""},
        {"/api/opcje", Route::kOptions, "GET", "", ""},
        {"/api/liczba", Route::kCount, "POST", "", ""},
    };
    for (const auto& c : cases) {
        const RouteMatch match = MatchRoute(c.path);
        EXPECT_EQ(match.route, c.route) << c.path;
        EXPECT_EQ(match.method, c.method) << c.path;
        EXPECT_EQ(match.code, c.code) << c.path;
        EXPECT_EQ(match.page, c.page) << c.path;
    }
}

// Any path outside the known shapes is kNone: an empty code or page name, a trailing slash, an
// extra segment, or a dot inside a code as in "/kod/A.B.pdf".
TEST(WebRoutesTest, UnknownPaths) {
    for (const char* path : {"", "/index.html", "/kod/", "/kod/.pdf", "/kod/A.B.pdf", "/kod/A/",
                             "/kod/A/1.png/x", "/kod/A/.png", "/kod/A/losuj/x", "/kod/A/B/C",
                             "/strona/", "/strona/a/b", "/api", "/api/opcje/", "/arkusz.pdf/"}) {
        EXPECT_EQ(MatchRoute(path).route, Route::kNone) << path;
    }
}

// TakesMethod accepts HEAD on a route whose method is GET, but a POST route takes neither GET nor
// HEAD.
TEST(WebRoutesTest, GetTakesHead) {
    EXPECT_TRUE(TakesMethod(MatchRoute("/"), "HEAD"));
    EXPECT_FALSE(TakesMethod(MatchRoute("/"), "POST"));
    EXPECT_FALSE(TakesMethod(MatchRoute("/arkusz.pdf"), "HEAD"));
    EXPECT_FALSE(TakesMethod(MatchRoute("/arkusz.pdf"), "GET"));
}

}  // namespace
}  // namespace dudedur::serve
