// The server's addresses and the method each takes: which request a method and path make, so that
// an unknown path is told from a known one asked with the wrong method.
#pragma once

#include <string>
#include <string_view>

namespace dudedur::serve {

enum class Route {
    kNone,         // no address of the server's
    kPage,         // GET /
    kCodePage,     // GET /kod/CODE: the page, opening that sheet
    kPageFile,     // GET /strona/NAME: the page's CSS, JavaScript and pictures
    kSheetPdf,     // POST /arkusz.pdf
    kSheetJson,    // POST /api/arkusz
    kOptions,      // GET /api/opcje
    kCount,        // POST /api/liczba
    kCodePdf,      // GET /kod/CODE.pdf
    kCodeJson,     // GET /kod/CODE.json
    kCodePicture,  // GET /kod/CODE/N.png
    kCodeRedraw,   // POST /kod/CODE/losuj
};

struct RouteMatch {
    Route route = Route::kNone;
    // The method the address takes ("GET" or "POST"); another is refused with 405.
    std::string_view method;
    std::string code;  // of the /kod/ addresses
    std::string page;  // of a picture, as given
};

// The address `path` (without its query) names. GET also takes HEAD.
RouteMatch MatchRoute(std::string_view path);

// Whether `method` is the one `match` takes.
bool TakesMethod(const RouteMatch& match, std::string_view method);

}  // namespace dudedur::serve
