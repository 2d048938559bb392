/*
 * Turns the 400 and 404 refusals of the page's four JSON routes into 200 answers that carry the
 * reason as JSON.
 */
#include "serve/page_refusal.h"

#include "serve/json_text.h"

namespace dudedur::serve {

bool AnswersRefusalsAsJson(Route route) {
    return route == Route::kCount || route == Route::kSheetJson || route == Route::kCodeJson ||
           route == Route::kCodeRedraw;
}

WebAnswer AsPageRefusal(WebAnswer answer) {
    if (answer.status != kBadRequest && answer.status != kNotFound) return answer;
    // The body's trailing newlines are dropped from the reason.
    std::string reason = std::move(answer.body);
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    return JsonAnswer("{\"odmowa\":" + JsonQuoted(reason) + '}');
}

}  // namespace dudedur::serve
