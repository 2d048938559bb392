// Fitting a line of text into the room a page gives it: a smaller font first, then the text cut
// short with an ellipsis.
#pragma once

#include <cstdint>
#include <string>

namespace dudedur {

class PageCanvas;

// The line to draw for `lead`, `text` and `tail` within `width` canvas units: the canvas font is
// made smaller, one point at a time down to `smallestSize`, until the whole fits; when even that
// is too wide, `text` loses characters from its end and takes "…", while `lead` and `tail` stay
// whole. The canvas keeps the size the line fits in; the caller sets its own again.
std::string FitToWidth(PageCanvas& canvas, const std::string& lead, const std::string& text,
                       const std::string& tail, int32_t width, int32_t smallestSize);

}  // namespace dudedur
