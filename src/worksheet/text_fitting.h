// Fitting a line of text into the room a page gives it: a smaller font first, then the text cut
// short with an ellipsis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dudedur {

class PageCanvas;

// The line to draw for `lead`, `text` and `tail` within `width` canvas units: the canvas font is
// made smaller, one point at a time down to `smallestSize`, until the whole fits; when even that
// is too wide, `text` loses characters from its end and takes "…", while `lead` and `tail` stay
// whole. The canvas keeps the size the line fits in; the caller sets its own again.
std::string FitToWidth(PageCanvas& canvas, const std::string& lead, const std::string& text,
                       const std::string& tail, int32_t width, int32_t smallestSize);

// `text` in lines no wider than `width` canvas units in the canvas's current font, at most
// `mostLines` of them.
struct WrappedText {
    std::vector<std::string> lines;
    // Whether the lines hold the whole text; if not, the last ends in "…" and the rest is left
    // out.
    bool whole = true;
    // How many characters of the text, from its start, the lines hold whole, and how many it has.
    int32_t fittingCharacters = 0;
    int32_t characters = 0;
};

// A text that fits one line is that line, as it is. A longer one is broken at blanks, a run of
// blanks making one break or one space, and inside a word only where the word alone is wider than
// a line.
WrappedText WrapToWidth(PageCanvas& canvas, const std::string& text, int32_t width,
                        int32_t mostLines);

}  // namespace dudedur
