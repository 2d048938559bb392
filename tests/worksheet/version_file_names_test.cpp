// The file names a class sheet's versions are written to, made from pupils' names: nothing in them
// that hides, turns the direction of the text, reads as an option or is too long to create.
#include "worksheet/version_file_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace dudedur {
namespace {

std::vector<std::string> FileNamesOf(const std::vector<std::string>& pupils) {
    std::vector<Worksheet> versions(pupils.size());
    for (std::size_t v = 0; v < pupils.size(); ++v) versions[v].pupil = pupils[v];
    return VersionFileNames(versions);
}

TEST(VersionFileNamesTest, NoCharacterThatHidesOrTurnsTheText) {
    const struct {
        const char* what;
        std::string pupil;
        std::string file;
    } cases[] = {
        {"right-to-left override", "Anna \u202Ekawon", "Anna kawon.pdf"},
        {"every direction control",
         "\u200EOla\u200F \u202A\u202B\u202C\u202DKot\u2066\u2067\u2068\u2069\u061C",
         "Ola Kot.pdf"},
        {"zero-width space and soft hyphen", "Ola\u200BKot\u00ADek", "OlaKotek.pdf"},
        {"escape", "Ola\x1BKot", "Ola_Kot.pdf"},
        {"a control of the upper half", "Ola\u0085Kot", "Ola_Kot.pdf"},
        {"line separator", "Ola\u2028Kot", "Ola_Kot.pdf"},
        {"a byte that is not UTF-8", "Ola\xFFKot", "Ola_Kot.pdf"},
        {"Polish letters stay", "Łucja Żółć", "Łucja Żółć.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileNamesOf({c.pupil}), std::vector<std::string>{c.file}) << c.what;
    }
}

// A file name that starts with "-" reads as an option to the programs a teacher gives it to.
TEST(VersionFileNamesTest, NoNameStartsWithAHyphen) {
    const struct {
        const char* what;
        std::string pupil;
        std::string file;
    } cases[] = {
        {"one hyphen", "-Ola", "Ola.pdf"},
        {"an option", "--help", "help.pdf"},
        {"hyphen and blank", "- Ola", "Ola.pdf"},
        {"after a direction mark", "\u200E-Ola", "Ola.pdf"},
        {"after a dot", ".-Ola", "Ola.pdf"},
        {"only hyphens", "--", "uczen.pdf"},
        {"a hyphen inside stays", "Ola Nowak-Kot", "Ola Nowak-Kot.pdf"},
        {"a hyphen at the end stays", "Ola-", "Ola-.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileNamesOf({c.pupil}), std::vector<std::string>{c.file}) << c.what;
    }
    EXPECT_EQ(FileNamesOf({"Ola", "-Ola", "\u202EOla"}),
              (std::vector<std::string>{"Ola.pdf", "Ola_2.pdf", "Ola_3.pdf"}));
}

// Sixty letters with four marks each are 540 bytes, more than a file name may hold: the name is
// cut before a letter, never between a letter and its marks, and the file can be made, numbered
// too.
TEST(VersionFileNamesTest, ALongNameIsCutBeforeALetter) {
    std::string pupil;
    for (int i = 0; i < 60; ++i) pupil += "q\u0301\u0302\u0303\u0304";
    const std::vector<std::string> names = FileNamesOf({pupil, pupil});
    ASSERT_TRUE(names[0].ends_with(".pdf")) << names[0];
    const std::string base = names[0].substr(0, names[0].size() - 4);
    EXPECT_EQ(names[1], base + "_2.pdf");
    EXPECT_TRUE(pupil.starts_with(base)) << base;
    EXPECT_GT(base.size(), 200u);
    EXPECT_EQ(pupil[base.size()], 'q') << base.size();
    testing::TempFolder folder;
    for (const std::string& name : names) {
        EXPECT_LE(name.size(), 255u) << name;
        EXPECT_TRUE(std::ofstream(folder / name).good()) << name;
    }
}

}  // namespace
}  // namespace dudedur
