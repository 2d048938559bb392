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

std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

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
        {"binary", std::string("PK\x03\x04\0\0abc", 9), "Wiersz 1"},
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

// Windows programs save plain text in Windows-1250 in Poland; such a list is read, not refused.
TEST(ClassListTest, TextThatIsNotUtf8IsReadAsWindows1250) {
    const struct {
        const char* what;
        std::string text;
        Names names;
    } cases[] = {
        {"Polish letters", "\xA3ucja\n", {"Łucja"}},
        {"Polish names, CRLF",
         "\xA3ucja \xAF\xF3\xB3\xE6\r\n\x8Cwi\xEAtos\xB3"
         "aw G\xEA\x9C\r\n",
         {"Łucja Żółć", "Świętosław Gęś"}},
        {"the eighteen Polish letters",
         "\xA5\xB9\xC6\xE6\xCA\xEA\xA3\xB3\xD1\xF1\xD3\xF3\x8C\x9C\x8F\x9F\xAF\xBF",
         {"ĄąĆćĘęŁłŃńÓóŚśŹźŻż"}},
        {"the list is read whole: a line that alone would be UTF-8",
         "G\xD3\xA3KA Jan\n\xA3ucja\n",
         {"GÓŁKA Jan", "Łucja"}},
        {"punctuation of the upper half", "\x84Ola\x94 Nowak\x96Kot \x80", {"„Ola” Nowak–Kot €"}},
        {"bare CR line ends",
         "Ania Mro\xBF"
         "ek\rJ\xF3zef Sk\xB9pski\r",
         {"Ania Mrożek", "Józef Skąpski"}},
    };
    for (const auto& c : cases) {
        const Result<Names> names = ParseClassList(c.text);
        ASSERT_TRUE(names.ok()) << c.what << ": " << names.status().message();
        EXPECT_EQ(names.value(), c.names) << c.what;
    }
}

// A name is as long as a reader sees it: a letter with the marks set on it is one character, and
// the name is kept composed, so that the same name typed two ways is one name.
TEST(ClassListTest, NamesAreCountedInLettersAsSeen) {
    const std::string ogonek31 = Repeated("a\u0328", 31);  // a and a combining ogonek
    const std::string q31 = Repeated("q\u0328", 31);       // q with an ogonek has no composed form
    const std::string q60 = Repeated("q\u0328", 60);
    const struct {
        const char* what;
        std::string text;
        Names names;
    } cases[] = {
        {"31 letters with combining ogoneks", ogonek31, {Repeated("ą", 31)}},
        {"31 letters whose marks do not compose", q31, {q31}},
        {"sixty letters with their marks", q60, {q60}},
        {"decomposed and composed are one name", "Zoe\u0308\nZo\u00EB\n", {"Zoë", "Zoë"}},
        {"four marks on a letter", "Ox\u0301\u0302\u0303\u0304", {"Ox\u0301\u0302\u0303\u0304"}},
        {"no-break spaces around", "\u00A0Ola Kot\u00A0\u200B", {"Ola Kot"}},
    };
    for (const auto& c : cases) {
        const Result<Names> names = ParseClassList(c.text);
        ASSERT_TRUE(names.ok()) << c.what << ": " << names.status().message();
        EXPECT_EQ(names.value(), c.names) << c.what;
    }
    const Result<Names> q61 = ParseClassList(q60 + "q\u0328");
    ASSERT_FALSE(q61.ok());
    EXPECT_TRUE(q61.message().starts_with("Wiersz 1 listy uczniów ma więcej niż 60 znaków: „"))
        << q61.message();
}

// Each refusal of a name says which line to mend and quotes no more than sixty characters of it,
// with nothing that a terminal or a message box would act on.
TEST(ClassListTest, RefusedNamesAreTheirLineQuotedShort) {
    const std::string tail =
        " Usuń go albo zapisz listę jako zwykły tekst, jedno imię i nazwisko w wierszu.";
    const std::string invisible =
        " listy uczniów ma tylko odstępy lub niewidoczne znaki: usuń ten wiersz albo wpisz w nim "
        "imię i nazwisko.";
    const std::string x60(60, 'x');
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"ESC", "Ala\nJan\x1BNowak\n",
         "Wiersz 2 listy uczniów ma znak sterujący ␛: „Jan␛Nowak”." + tail},
        {"DEL", "Jan\x7F\n", "Wiersz 1 listy uczniów ma znak sterujący ␡: „Jan␡”." + tail},
        {"form feed", "Ala\r\nOla\r\n\x0C",
         "Wiersz 3 listy uczniów ma znak sterujący ␌: „␌”." + tail},
        {"vertical tab", "Ala\x0BKot",
         "Wiersz 1 listy uczniów ma znak sterujący ␋: „Ala␋Kot”." + tail},
        {"NUL", std::string("Ala\0", 4),
         "Wiersz 1 listy uczniów ma znak sterujący ␀: „Ala␀”." + tail},
        {"a control of the upper half", "Ala\u0090",
         "Wiersz 1 listy uczniów ma znak sterujący �: „Ala�”." + tail},
        {"binary", std::string("PK\x03\x04\0\0abc", 9),
         "Wiersz 1 listy uczniów ma znak sterujący ␃: „PK␃␄␀␀abc”." + tail},
        {"a character that could not be read", "Ala\nOla \uFFFD\n",
         "Wiersz 2 listy uczniów ma znak, którego nie można odczytać: „Ola �”. Popraw go albo "
         "zapisz listę jako zwykły tekst, jedno imię i nazwisko w wierszu."},
        {"a byte no encoding reads", "Ala\nOla \x81\xB9\n",
         "Wiersz 2 listy uczniów ma znak, którego nie można odczytać: „Ola �ą”. Popraw go albo "
         "zapisz listę jako zwykły tekst, jedno imię i nazwisko w wierszu."},
        {"no-break spaces only", "Ala\n\u00A0\u00A0\n", "Wiersz 2" + invisible},
        {"zero-width spaces only", "\u200B\u200B\nAla", "Wiersz 1" + invisible},
        {"other invisible characters", "Ala\n\n \u3000\u2060\u200E\u3164\u2800 \n",
         "Wiersz 3" + invisible},
        {"a mark with no letter", "\u0328", "Wiersz 1" + invisible},
        {"61 letters", "Ala\n" + x60 + "y",
         "Wiersz 2 listy uczniów ma więcej niż 60 znaków: „" + x60 + "…”."},
        {"a name of 20 KB", std::string(20000, 'x'),
         "Wiersz 1 listy uczniów ma więcej niż 60 znaków: „" + x60 + "…”."},
        {"direction controls are left out of the quote", "Ala\u202E" + x60,
         "Wiersz 1 listy uczniów ma więcej niż 60 znaków: „Ala" + x60.substr(3) + "…”."},
        {"five marks on a letter", "Ox\u0301\u0302\u0303\u0304\u0305",
         "Wiersz 1 listy uczniów ma literę z więcej niż 4 znakami diakrytycznymi: "
         "„Ox\u0301\u0302\u0303\u0304\u0305”."},
        {"marks by the thousand", "Ox" + Repeated("\u0301", 10000),
         "Wiersz 1 listy uczniów ma literę z więcej niż 4 znakami diakrytycznymi: „Ox" +
             Repeated("\u0301", 58) + "…”."},
    };
    for (const auto& c : cases) {
        const Result<Names> names = ParseClassList(c.text);
        ASSERT_FALSE(names.ok()) << c.what;
        EXPECT_TRUE(names.status().IsRefusal()) << c.what;
        EXPECT_EQ(names.message(), c.message) << c.what;
    }
}

// Past the last name a list may take, the line of the first pupil too many is named.
TEST(ClassListTest, TooManyNamesNameTheLineOfTheFirstTooMany) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "Uczeń " + std::to_string(i) + "\n\n";
    const Result<Names> names = ParseClassList(text + "Ostatni\n");
    ASSERT_FALSE(names.ok());
    EXPECT_EQ(names.message(),
              "Lista uczniów ma więcej niż 60 nazwisk (61. w wierszu 121): arkusz można zrobić "
              "dla najwyżej 60 uczniów naraz.");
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
