/*
 * Writes JSON text by hand: JsonQuoted escapes a string inside quotes, JsonNumber prints a double
 * in fixed decimals without trailing zeros, and JsonStrings joins quoted strings into an array.
 */
#include "serve/json_text.h"

#include <cmath>
#include <cstdio>

namespace dudedur::serve {

std::string JsonQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    quoted += escaped;
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + '"';
}

std::string JsonNumber(double value) {
    // NaN and the infinities have no JSON form, so they are written as 0.
    if (!std::isfinite(value)) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string number = text;
    // Trailing zeros go, then a bare point: 2.5 prints as 2.500000 and becomes 2.5, while 3 goes
    // 3.000000, 3., 3.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.')) number.pop_back();
    return number == "-0" ? "0" : number;
}

std::string JsonStrings(const std::vector<std::string>& texts) {
    std::string json = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) json += ',';
        json += JsonQuoted(texts[i]);
    }
    return json + ']';
}

}  // namespace dudedur::serve
