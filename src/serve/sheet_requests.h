// What the server's interface asks of the one pipeline, each request mapped to the core's calls as
// the command line makes them (`generate --plan`, `--seed`, `--groups`, `--pupils`, `--code`,
// `--png`) and its answer made: a PDF, a page picture or JSON for the page, or a refusal with the
// Polish reason the command line gives. Nothing here touches the file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "serve/web_answer.h"

namespace dudedur::serve {

// A sheet asked for: its sheet file, and who it is for (groups or a class list, or neither for one
// person), and the seed to draw it from (a new one when none).
struct SheetRequest {
    std::string_view plan;
    std::optional<std::string_view> pupils = std::nullopt;  // a class list's text
    std::optional<std::string> groups = std::nullopt;       // the number, as given
    std::optional<std::string> seed = std::nullopt;         // decimal, as given
    // The first version's exercises drawn anew after the draw, in order: "S.R,S.R" (set and row
    // from 0), as the preview redrew them.
    std::optional<std::string> redraws = std::nullopt;
};

// The sheet's one document, as `generate` writes it, with its codes in X-Kod-Arkusza.
WebAnswer SheetPdf(const SheetRequest& request);
// {"kody":[…], …} and the description of its first version (sheet_description.h).
WebAnswer SheetJson(const SheetRequest& request);
// The count of a sheet file's options, as the window shows it, for `versions` versions (1 when
// none is given): {"tekst":…,"ostrzezenia":[…],"czesci":[{"liczba":N,"tekst":…},…]}.
WebAnswer CountJson(std::string_view plan, const std::optional<std::string>& versions);

// The version of `code`: its PDF as `generate --code` writes it, its page `page` (from 1) as
// `--png` draws it, its description, and itself with row `row` of set `set` (both from 0) drawn
// anew. A code that does not read, or a page that is not there, is not found (404).
WebAnswer CodePdf(std::string_view code);
WebAnswer CodePicture(std::string_view code, std::string_view page);
WebAnswer CodeJson(std::string_view code);
WebAnswer CodeRedraw(std::string_view code, const std::optional<std::string>& set,
                     const std::optional<std::string>& row);

}  // namespace dudedur::serve
