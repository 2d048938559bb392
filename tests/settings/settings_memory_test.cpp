// Loading and saving take memory bounded by the cap on a file that is read (kMaxIniFileBytes),
// whatever the settings file holds: a file up to the cap is read whole and saved as the same save
// in memory gives it, and a larger one is neither read nor replaced. Each case runs in a child
// whose address space may grow by only a few megabytes, far less than the larger files.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "child_process.h"
#include "options_in_memory.h"
#include "options_printer.h"
#include "settings/ini_document.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

namespace dudedur::settings {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// Room for what the shapes below add to their `size` bytes and for the keys a save adds, so that
// a text stays within the cap before and after a save.
constexpr std::size_t kUnderTheCap = kMaxIniFileBytes - 4096;
constexpr std::size_t kHugeFile = std::size_t{30} << 20;
constexpr std::size_t kAllowedGrowth = std::size_t{16} << 20;

std::string Repeated(std::string_view piece, std::size_t size) {
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size) text += piece;
    return text;
}

struct Shape {
    const char* name;
    std::function<std::string(std::size_t size)> text;
    FormOptions loaded;  // what the file loads as when it is read
};

const Shape kShapes[] = {
    {"line ends", [](std::size_t size) { return std::string(size, '\n'); }, {}},
    {"one line", [](std::size_t size) { return std::string(size, 'x'); }, {}},
    {"one line of blanks before a section",
     [](std::size_t size) { return std::string(size, ' ') + "[Form]\nCBMnozenie=1\n"; },
     {.CBMnozenie = true}},
    {"a long value",
     [](std::size_t size) {
         return "[Form]\nCBDzielenie=" + std::string(size, '7') + "\nCBMnozenie=1\n";
     },
     {.CBMnozenie = true}},  // the value overflows: the default
    {"blanks inside a value",
     [](std::size_t size) { return "[Form]\nCBDodawanie=0" + std::string(size, '\t') + "0\r\n"; },
     {}},
    {"key lines in the section",
     [](std::size_t size) {
         return "[Form]\r\n" + Repeated("Inny=1\r\n", size) + "CBMnozenie=1\r\n";
     },
     {.CBMnozenie = true}},
};

const FormOptions kSaved = {.CBDodawanie = false, .CBDzielenie = true, .AdvComboBoxLiczbaZadan = 2};

TEST(SettingsMemory, AFileUpToTheCapLoadsAndSavesInBoundedMemory) {
    if (testing::kAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit could allow";
    }
    for (const Shape& shape : kShapes) {
        const TempFolder folder;
        const std::string path = folder / "dudedur.ini";
        const std::string text = shape.text(kUnderTheCap);
        ASSERT_LE(text.size(), kMaxIniFileBytes) << shape.name;
        IniDocument expected(text);
        std::ofstream(path, std::ios::binary) << text;
        WriteOptions(expected, kSaved);

        const std::string end = testing::RunInChild([&] {
            if (!testing::LimitAddressSpaceGrowth(kAllowedGrowth)) return 10;
            if (LoadSettings(path) != shape.loaded) return 1;
            if (!SaveSettings(path, kSaved).ok()) return 2;
            if (LoadSettings(path) != kSaved) return 3;
            return 0;
        });
        // 1: loaded wrong, 2: save failed, 3: saved options loaded wrong; 125 or SIGABRT: out of
        // memory.
        EXPECT_EQ(end, "exit 0") << shape.name;
        EXPECT_TRUE(ReadFile(path) == expected.text())
            << shape.name << ": the saved file differs from the same save in memory";
    }
}

TEST(SettingsMemory, AFileLargerThanTheCapIsNeitherReadNorReplaced) {
    if (testing::kAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit could allow";
    }
    for (const Shape& shape : kShapes) {
        const TempFolder folder;
        const std::string path = folder / "dudedur.ini";
        const std::string text = shape.text(kHugeFile);
        std::ofstream(path, std::ios::binary) << text;

        const std::string end = testing::RunInChild([&] {
            if (!testing::LimitAddressSpaceGrowth(kAllowedGrowth)) return 10;
            if (LoadSettings(path) != FormOptions{}) return 1;
            if (SaveSettings(path, kSaved).ok()) return 2;
            return 0;
        });
        // 1: not the defaults, 2: the save succeeded; 125 or SIGABRT: out of memory.
        EXPECT_EQ(end, "exit 0") << shape.name;
        EXPECT_TRUE(ReadFile(path) == text) << shape.name << ": the file changed";
    }
}

}  // namespace
}  // namespace dudedur::settings
