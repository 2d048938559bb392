// Loading and saving take memory that does not grow with the settings file: the file streams
// through, whatever it holds. Each case runs in a child whose address space may grow by only a
// few megabytes, far less than the file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "child_process.h"
#include "ini_file.h"
#include "options_in_memory.h"
#include "options_printer.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

namespace dudedur::settings {
namespace {

using testing::ReadFile;
using testing::TempFolder;

constexpr std::size_t kFileSize = std::size_t{30} << 20;
constexpr std::size_t kAllowedGrowth = std::size_t{16} << 20;

std::string Repeated(std::string_view piece, std::size_t size) {
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size) text += piece;
    return text;
}

TEST(SettingsMemory, LoadAndSaveOfAHugeFileTakeBoundedMemory) {
    if (testing::kAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit could allow";
    }
    struct Case {
        const char* name;
        std::function<std::string()> text;
        FormOptions loaded;  // what the file loads as
    };
    const Case cases[] = {
        {"30 MB of line ends", [] { return std::string(kFileSize, '\n'); }, {}},
        {"one line of 30 MB", [] { return std::string(kFileSize, 'x'); }, {}},
        {"one line of 30 MB of blanks before a section",
         [] { return std::string(kFileSize, ' ') + "[Form]\nCBMnozenie=1\n"; },
         {.CBMnozenie = true}},
        {"a value of 30 MB",
         [] { return "[Form]\nCBDzielenie=" + std::string(kFileSize, '7') + "\nCBMnozenie=1\n"; },
         {.CBMnozenie = true}},  // the value overflows: the default
        {"blanks of 30 MB inside a value",
         [] { return "[Form]\nCBDodawanie=0" + std::string(kFileSize, '\t') + "0\r\n"; },
         {}},
        {"30 MB of key lines in the section",
         [] { return "[Form]\r\n" + Repeated("Inny=1\r\n", kFileSize) + "CBMnozenie=1\r\n"; },
         {.CBMnozenie = true}},
    };
    const FormOptions saved = {
        .CBDodawanie = false, .CBDzielenie = true, .AdvComboBoxLiczbaZadan = 2};
    for (const Case& c : cases) {
        const TempFolder folder;
        const std::string path = folder / "dudedur.ini";
        IniFile expected(c.text());
        std::ofstream(path, std::ios::binary) << expected.text();
        WriteOptions(expected, saved);

        const std::string end = testing::RunInChild([&] {
            if (!testing::LimitAddressSpaceGrowth(kAllowedGrowth)) return 10;
            if (LoadSettings(path) != c.loaded) return 1;
            if (!SaveSettings(path, saved).ok()) return 2;
            if (LoadSettings(path) != saved) return 3;
            return 0;
        });
        // 1: loaded wrong, 2: save failed, 3: saved options loaded wrong; 125 or SIGABRT: out of
        // memory.
        EXPECT_EQ(end, "exit 0") << c.name;
        EXPECT_TRUE(ReadFile(path) == expected.text())
            << c.name << ": the saved file differs from the same save in memory";
    }
}

}  // namespace
}  // namespace dudedur::settings
