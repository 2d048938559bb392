/*
 * Fits text into the width a page gives it, measured with the canvas's current font. FitToWidth
 * shrinks the font and then drops characters from the end of one line. WrapToWidth breaks text
 * into lines with NextLine. When the lines run out, it ends the last line with CutToWidth, which
 * searches by halves for the longest start that still fits with "…". The helpers count and cut by
 * UTF-8 character, so no line ends inside a multi-byte character.
 */
#include "worksheet/text_fitting.h"

#include <string_view>
#include <utility>

#include "pdf/page_canvas.h"

namespace dudedur {
namespace {

// `text` without its last character (UTF-8).
void DropLastCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx. They are dropped first, then the lead byte, so
    // one call removes exactly one character.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) text.pop_back();
}

int32_t CharacterCount(std::string_view text) {
    int32_t count = 0;
    // Only bytes that start a character are counted: "ż" is two bytes but one character.
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// The length of the UTF-8 character that begins at text[at].
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

std::size_t WordEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsBlank(text[at])) ++at;
    return at;
}

// One line of `text` from `at` (not a blank) within `width`: as many whole words as fit, or, when
// the first word alone is wider, as many of its characters as fit and at least one. `end` is
// where the line stops in `text`.
struct Line {
    std::string text;
    std::size_t end = 0;
};

Line NextLine(PageCanvas& canvas, std::string_view text, std::size_t at, int32_t width) {
    Line line{.text = {}, .end = at};
    while (line.end < text.size()) {
        const std::size_t start = SkipBlanks(text, line.end);
        if (start == text.size()) break;
        const std::size_t end = WordEnd(text, start);
        const std::string word(text.substr(start, end - start));
        // Words are joined by one space, however many blanks separated them in the text.
        std::string longer = line.text.empty() ? word : line.text + " " + word;
        if (canvas.TextWidth(longer) <= width) {
            line = {std::move(longer), end};
            continue;
        }
        // A word that does not fit after others starts the next line instead.
        if (!line.text.empty()) break;
        // At least the first character is kept even when it alone is too wide, so wrapping always
        // moves forward.
        std::size_t cut = start + CharacterLength(text, start);
        while (cut < end) {
            const std::size_t next = cut + CharacterLength(text, cut);
            if (canvas.TextWidth(text.substr(start, next - start)) > width) break;
            cut = next;
        }
        // The line ends inside the word, and the next line goes on from the cut.
        return {std::string(text.substr(start, cut - start)), cut};
    }
    return line;
}

// The beginning of `text` (which is wider than `width`) followed by "…", as long as fits
// `width`; found by halves, since the text may be long.
std::string CutToWidth(PageCanvas& canvas, std::string_view text, int32_t width) {
    const auto cut = [text](std::size_t characters) {
        std::size_t end = 0;
        for (std::size_t n = 0; n < characters && end < text.size(); ++n) {
            end += CharacterLength(text, end);
        }
        std::string_view kept = text.substr(0, end);
        while (!kept.empty() && IsBlank(kept.back())) kept.remove_suffix(1);
        return std::string(kept) + "…";
    };
    std::size_t fits = 0;
    // Invariant: a cut of `fits` characters fits, and a cut of `tooWide` characters does not. Zero
    // is assumed to fit, and the whole text is assumed too wide.
    std::size_t tooWide = static_cast<std::size_t>(CharacterCount(text));
    while (tooWide - fits > 1) {
        const std::size_t middle = (fits + tooWide) / 2;
        (canvas.TextWidth(cut(middle)) <= width ? fits : tooWide) = middle;
    }
    // At worst only "…" is returned. Blanks before the ellipsis are dropped, so a cut never leaves
    // "word …".
    return cut(fits);
}

}  // namespace

std::string FitToWidth(PageCanvas& canvas, const std::string& lead, const std::string& text,
                       const std::string& tail, int32_t width, int32_t smallestSize) {
    std::string line = lead + text + tail;
    // The font shrinks one point per step and is measured again each time. The shrunken size stays
    // on the canvas.
    while (canvas.font.size > smallestSize && canvas.TextWidth(line) > width) {
        --canvas.font.size;
    }
    std::string cut = text;
    // Characters come off one at a time; when `text` is empty the loop stops, with lead + "…" +
    // tail, even if that is still too wide.
    while (!cut.empty() && canvas.TextWidth(line) > width) {
        DropLastCharacter(cut);
        line = lead + cut + "…" + tail;
    }
    return line;
}

WrappedText WrapToWidth(PageCanvas& canvas, const std::string& text, int32_t width,
                        int32_t mostLines) {
    WrappedText wrapped;
    wrapped.characters = CharacterCount(text);
    if (mostLines < 1) {
        // No lines are allowed, so only an empty text counts as whole; fittingCharacters stays 0.
        wrapped.whole = text.empty();
        return wrapped;
    }
    // A text that fits as one line is kept exactly, with its blanks as they are.
    if (canvas.TextWidth(text) <= width) {
        wrapped.lines = {text};
        wrapped.fittingCharacters = wrapped.characters;
        return wrapped;
    }
    std::size_t at = 0;
    std::size_t lastStart = 0;
    while (static_cast<int32_t>(wrapped.lines.size()) < mostLines) {
        at = SkipBlanks(text, at);
        // Only trailing blanks are left, so no empty line is added.
        if (at == text.size()) break;
        lastStart = at;
        Line line = NextLine(canvas, text, at, width);
        wrapped.lines.push_back(std::move(line.text));
        at = line.end;
    }
    // Blanks left after the last line do not make the text incomplete.
    wrapped.whole = SkipBlanks(text, at) == text.size();
    wrapped.fittingCharacters =
        wrapped.whole ? wrapped.characters : CharacterCount(std::string_view(text).substr(0, at));
    // The last line is replaced by the rest of the text from that line's start, cut with "…", so
    // the reader sees that more follows.
    if (!wrapped.whole) wrapped.lines.back() = CutToWidth(canvas, text.substr(lastStart), width);
    return wrapped;
}

}  // namespace dudedur
