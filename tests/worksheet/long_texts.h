// Long texts for the pages to hold: made of a pattern, cut to a number of characters, and the
// longest instruction a sheet accepts.
#pragma once

#include <cstdint>
#include <string>

#include "recording_pdf.h"
#include "worksheet/sheet_definition.h"

namespace dudedur::testing {

// The first `characters` characters of `text` (UTF-8).
inline std::string Prefix(const std::string& text, int32_t characters) {
    std::size_t end = 0;
    for (int32_t n = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && n++ == characters) break;
    }
    return text.substr(0, end);
}

// `pattern` repeated to `characters` characters.
inline std::string Repeated(const std::string& pattern, int32_t characters) {
    std::string text;
    while (CharacterCount(text) < characters) text += pattern;
    return Prefix(text, characters);
}

// The longest beginning of `text` that SheetDefinitionFrom accepts as the instruction of part
// `place` of `definition`.
inline std::string LongestInstruction(SheetDefinition spec, std::size_t place,
                                      const std::string& text) {
    int32_t accepted = 0;
    int32_t refused = CharacterCount(text) + 1;
    while (refused - accepted > 1) {
        const int32_t middle = (accepted + refused) / 2;
        spec.parts[place].instruction = Prefix(text, middle);
        (SheetDefinitionFrom(spec).ok() ? accepted : refused) = middle;
    }
    return Prefix(text, accepted);
}

}  // namespace dudedur::testing
