#include "options_in_memory.h"

#include "settings/option_keys.h"

namespace dudedur::settings {

FormOptions ReadOptions(const IniFile& ini) { return OptionsFromValues(ini.Read(kOptionIniKeys)); }

void WriteOptions(IniFile& ini, const FormOptions& options) {
    ini.Write(ValuesToWrite(options, ini.Read(kOptionIniKeys)));
}

}  // namespace dudedur::settings
