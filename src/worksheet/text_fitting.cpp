#include "worksheet/text_fitting.h"

#include "pdf/page_canvas.h"

namespace dudedur {
namespace {

// `text` without its last character (UTF-8).
void DropLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) text.pop_back();
}

}  // namespace

std::string FitToWidth(PageCanvas& canvas, const std::string& lead, const std::string& text,
                       const std::string& tail, int32_t width, int32_t smallestSize) {
    std::string line = lead + text + tail;
    while (canvas.font.size > smallestSize && canvas.TextWidth(line) > width) {
        --canvas.font.size;
    }
    std::string cut = text;
    while (!cut.empty() && canvas.TextWidth(line) > width) {
        DropLastCharacter(cut);
        line = lead + cut + "…" + tail;
    }
    return line;
}

}  // namespace dudedur
