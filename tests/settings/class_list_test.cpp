// Class lists as teachers type, paste or save them, and the lists that are refused.
#include "settings/class_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace dudedur::settings {
namespace {

using Names = std::vector<std::string>;

TEST(ClassListTest, ReadsNamesAsTeachersWriteThem) {
    const struct {
        const char* what;
        std::string text;
        Names names;
    } cases[] = {
        {"Polish letters", "Łucja Żółć\nŚwiętosław Gęś\n", {"Łucja Żółć", "Świętosław Gęś"}},
        {"CRLF line ends", "Ala Kot\r\nOla Pies\r\n", {"Ala Kot", "Ola Pies"}},
        {"byte-order mark", "\xEF\xBB\xBFZosia\nKasia", {"Zosia", "Kasia"}},
        {"blank lines and blanks around", "\n  Jan  \n\t\n \r\nPiotr\t\n\n", {"Jan", "Piotr"}},
        {"repeated names stay", "Jan Nowak\nJan Nowak\n", {"Jan Nowak", "Jan Nowak"}},
        {"no line end at the end", "Ela", {"Ela"}},
        {"blanks inside stay", "Anna  Maria Wójcik", {"Anna  Maria Wójcik"}},
    };
    for (const auto& c : cases) {
        const Result<Names> names = ParseClassList(c.text);
        ASSERT_TRUE(names.ok()) << c.what << ": " << names.status().message();
        EXPECT_EQ(names.value(), c.names) << c.what;
    }
}

TEST(ClassListTest, RefusesWhatIsNoClassList) {
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "Uczeń " + std::to_string(i) + "\n";
    const std::string sixtyChars(60, 'x');
    const struct {
        const char* what;
        std::string text;
        const char* message;  // a part of the refusal
    } cases[] = {
        {"empty", "", "pusta"},
        {"blank lines only", "\n \r\n\t\n", "pusta"},
        {"bom only", "\xEF\xBB\xBF", "pusta"},
        {"Latin-2 bytes", "\xA3ucja\n", "UTF-8"},
        {"binary", std::string("PK\x03\x04\0\0abc", 9), "UTF-8"},
        {"61 names", sixty + "Ostatni\n", "najwyżej 60"},
        {"a name of 61 characters", "Ala\n" + sixtyChars + "ł\n", "Wiersz 2"},
    };
    for (const auto& c : cases) {
        const Result<Names> names = ParseClassList(c.text);
        ASSERT_FALSE(names.ok()) << c.what;
        EXPECT_TRUE(names.status().IsRefusal()) << c.what;
        EXPECT_NE(names.status().message().find(c.message), std::string::npos)
            << c.what << ": " << names.status().message();
    }
    // The limits themselves are fine: sixty names, sixty characters (Polish letters counted as
    // one each).
    EXPECT_TRUE(ParseClassList(sixty).ok());
    std::string polish;
    for (int i = 0; i < 30; ++i) polish += "ąx";
    EXPECT_TRUE(ParseClassList(polish).ok());
}

// Lists saved on any system or pasted from any program keep their lines: a CR left inside a line
// made a name of two lines that printed over the sheet, and a file of bare CR line ends was one
// pupil.
TEST(ClassListTest, EveryLineEndEndsALine) {
    const struct {
        const char* what;
        std::string text;
        Names names;
    } cases[] = {
        {"bare CR line ends", "Ala Kot\rOla Pies\rEla\r", {"Ala Kot", "Ola Pies", "Ela"}},
        {"a CR inside a line", "Ala\rKot\nOla", {"Ala", "Kot", "Ola"}},
        {"every end in one text",
         "A\r\nB\rC\nD\u2028E\u2029F\u0085G",
         {"A", "B", "C", "D", "E", "F", "G"}},
        {"line separator", "Łucja Żółć\u2028Jan Nowak", {"Łucja Żółć", "Jan Nowak"}},
        {"CR CR LF is a blank line between", "Ala\r\r\nOla\r\n", {"Ala", "Ola"}},
    };
    for (const auto& c : cases) {
        const Result<Names> names = ParseClassList(c.text);
        ASSERT_TRUE(names.ok()) << c.what << ": " << names.status().message();
        EXPECT_EQ(names.value(), c.names) << c.what;
    }
    // A line is counted once, whichever way it ends.
    const std::string long61(61, 'x');
    for (const std::string& text :
         {"Ala\r\nOla\r\n" + long61, "Ala\rOla\r" + long61, "Ala\u2028Ola\u2029" + long61}) {
        const Result<Names> names = ParseClassList(text);
        ASSERT_FALSE(names.ok()) << text;
        EXPECT_TRUE(names.message().starts_with("Wiersz 3 ")) << names.message();
    }
}

TEST(ClassListTest, ReadsAFileAndRefusesOtherThings) {
    testing::TempFolder folder;
    const std::string path = folder.path() + "klasa.txt";
    std::ofstream(path) << "Ala\r\nOla\r\n";
    const Result<Names> names = ReadClassList(path);
    ASSERT_TRUE(names.ok()) << names.status().message();
    EXPECT_EQ(names.value(), (Names{"Ala", "Ola"}));

    EXPECT_FALSE(ReadClassList(folder.path() + "brak.txt").ok());
    EXPECT_FALSE(ReadClassList(folder.path()).ok());  // a folder
    const std::string big = folder.path() + "duzy.txt";
    std::ofstream(big) << std::string(200 * 1024, '\n');
    const Result<Names> tooBig = ReadClassList(big);
    ASSERT_FALSE(tooBig.ok());
    EXPECT_NE(tooBig.status().message().find("za duży"), std::string::npos);
}

TEST(ClassListTest, KeptTextReadsBackToTheSameNames) {
    const Names names = {"Łucja Żółć", "Jan", "Jan"};
    const Result<Names> read = ParseClassList(ClassListText(names));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), names);
}

// The window keeps the list as typed, beside the settings file; a list that cannot be read comes
// back empty, and one that cannot be written leaves the old file whole.
TEST(ClassListTest, TheKeptListIsWrittenWholeAndReadBack) {
    testing::TempFolder folder;
    const std::string path = ClassListPath(folder.path());
    EXPECT_EQ(path, folder.path() + "klasa.txt");
    EXPECT_EQ(LoadClassListText(path), "");  // none yet

    const std::string typed = "Łucja Żółć\n\n  Jan \n";
    ASSERT_TRUE(SaveClassListText(path, typed).ok());
    EXPECT_EQ(LoadClassListText(path), typed);
    ASSERT_TRUE(SaveClassListText(path, "Ola\n").ok());
    EXPECT_EQ(LoadClassListText(path), "Ola\n");

    EXPECT_FALSE(SaveClassListText(folder.path() + "brak/klasa.txt", "Ala\n").ok());
    EXPECT_FALSE(SaveClassListText(folder.path(), "Ala\n").ok());  // a folder stands there
    std::ofstream(path) << "\xA3ucja\n";
    EXPECT_EQ(LoadClassListText(path), "");  // not UTF-8
}

}  // namespace
}  // namespace dudedur::settings
