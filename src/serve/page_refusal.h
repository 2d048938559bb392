// The page's own JSON addresses (the count, a sheet's description, a code's description and a
// redraw) answer a refusal as 200 with {"odmowa":"<reason>"}: a browser logs every 4xx a fetch
// gets as an error, and the page meets refusals in ordinary use (no operation ticked, a mistyped
// code). The interface for scripts keeps its statuses.
#pragma once

#include "serve/web_answer.h"
#include "serve/web_routes.h"

namespace dudedur::serve {

// Whether `route` is one of the page's JSON addresses.
bool AnswersRefusalsAsJson(Route route);

// A 400 or 404 refusal as {"odmowa":"<reason>"} with 200; any other answer as it is.
WebAnswer AsPageRefusal(WebAnswer answer);

}  // namespace dudedur::serve
