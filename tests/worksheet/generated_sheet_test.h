// Sheets read back from real documents: `dudedur generate` run in a home folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "pdf_text.h"
#include "run_program.h"
#include "temp_folder.h"

namespace dudedur::testing {

class GeneratedSheetTest : public ::testing::Test {
  protected:
    // `dudedur generate` with `args`, its settings and documents in the test's home folder.
    ProgramRun Run(std::vector<std::string> args) const {
        args.insert(args.begin(), "generate");
        return RunDudedur(args, {{"HOME", home_.path()},
                                 {"XDG_CONFIG_HOME", home_ / "config"},
                                 {"XDG_DOCUMENTS_DIR", home_ / "docs"}});
    }

    TempFolder home_;
};

// Whether `c` is one digit.
inline bool IsDigit(const PdfCharacter& c) {
    return c.text.size() == 1 && std::isdigit(static_cast<unsigned char>(c.text[0]));
}

}  // namespace dudedur::testing
