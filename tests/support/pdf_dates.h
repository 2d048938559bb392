// A PDF's bytes with its dates blanked: cairo dates a document by the clock when it is made, so two
// makings of the same sheet differ there and nowhere else.
#pragma once

#include <regex>
#include <string>

namespace dudedur::testing {

// `pdf` with the digits of every /CreationDate and /ModDate made '0', keeping every offset.
inline std::string WithoutPdfDates(const std::string& pdf) {
    static const std::regex kDate(R"(/(CreationDate|ModDate) \(D:[^)]*\))");
    std::string blanked = pdf;
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), kDate);
         it != std::sregex_iterator(); ++it) {
        for (auto i = it->position(); i < it->position() + it->length(); ++i) {
            if (blanked[i] >= '1' && blanked[i] <= '9') blanked[i] = '0';
        }
    }
    return blanked;
}

}  // namespace dudedur::testing
