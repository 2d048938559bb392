// The settings store's reading and writing of the options, on an INI text in memory: what
// LoadSettings and SaveSettings do to a file, for tests that look at the text.
#pragma once

#include "settings/form_options.h"
#include "settings/ini_document.h"

namespace dudedur::settings {

// The options that `ini` holds, as LoadSettings reads them from a file.
FormOptions ReadOptions(const IniDocument& ini);

// Writes `options` into `ini` as SaveSettings writes them into a file.
void WriteOptions(IniDocument& ini, const FormOptions& options);

}  // namespace dudedur::settings
