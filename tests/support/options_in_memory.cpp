/*
 * Both functions fetch the values of the kOptionIniKeys keys; writing hands them to ValuesToWrite
 * with the new options.
 */
#include "options_in_memory.h"

#include "settings/option_keys.h"

namespace dudedur::settings {

FormOptions ReadOptions(const IniDocument& ini) {
    return OptionsFromValues(ini.Values(kOptionIniKeys));
}

void WriteOptions(IniDocument& ini, const FormOptions& options) {
    ini.Write(ValuesToWrite(options, ini.Values(kOptionIniKeys)));
}

}  // namespace dudedur::settings
