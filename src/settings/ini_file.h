// IniFile is test code and lives in tests/support/ini_file.h. This header stays only while the
// settings store still reads and writes an IniFile (ReadOptions, WriteOptions); it goes with them.
#pragma once

#include "../../tests/support/ini_file.h"  // IWYU pragma: export
