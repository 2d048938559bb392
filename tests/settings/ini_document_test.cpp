// The INI document: reading values and writing them as the profile functions do, sections
// written whole, and reading a file whole up to its cap.
#include "settings/ini_document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "settings/ini_integer.h"
#include "temp_folder.h"

namespace dudedur::settings {
namespace {

using namespace std::string_literals;

// Three bytes of the UTF-8 byte-order mark; the reader is expected to skip it before the first
// header, and the writer to keep it at the front.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Hexadecimal needs a 0x or 0X prefix and is read as an unsigned 32-bit pattern, so 0xFFFFFFFF
// gives -1 and 0x80000000 the int32_t minimum; leading zeros, as in the 24-digit twelve or 0x
// followed by sixteen zeros and a 2, never count toward overflow.
TEST(ParseInteger, ConvertsDecimalAndPrefixedHexadecimal) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"1", 1},
        {"-1", -1},
        {"+7", 7},
        {"2", 2},
        {"000000000000000000000012", 12},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"0x2", 2},
        {"0X1f", 31},
        {"0x7fffffff", std::numeric_limits<int32_t>::max()},
        {"0xFFFFFFFF", -1},
        {"0x80000000", std::numeric_limits<int32_t>::min()},
        {"0x00000000000000002", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Each text must give nullopt: a bare sign or prefix, a sign before 0x, trailing or inner
// non-digits, fraction or exponent forms, a decimal outside int32_t such as 2147483648, or
// hexadecimal needing more than 32 bits such as 0x100000000.
TEST(ParseInteger, RejectsTextThatDoesNotConvert) {
    const char* const cases[] = {
        "",
        "-",
        "+",
        "0x",  // the prefix alone is two characters: read as decimal, which fails
        "0X",
        "0xg",
        "0x-1",
        "0x 1",
        "x2",
        "00x2",
        "-0x2",
        "1.5",
        "12a",
        "1e3",
        "abc",
        "2147483648",
        "-2147483649",
        "4294967296",
        "99999999999999999999999999",
        "0x100000000",
        "0xFFFFFFFFFFFFFFFFF",
        "\xd9\xa3",  // an Arabic-Indic digit three
    };
    for (const char* text : cases) {
        EXPECT_EQ(ParseInteger(text), std::nullopt) << '"' << text << '"';
    }
}

// Section and key names match in any letter case and with blanks around them; only the first
// section named Form is searched and only its first Key counts; lines starting with ';' are
// skipped; only LF ends a line, so after a lone CR Key=1 stays on the header's line and is not
// found.
TEST(IniDocumentRead, FindsValuesAsTheProfileFunctionsDo) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> expected;  // of key "Key" in section "Form"
    };
    // Quotes are stripped only when the value starts and ends with the same kind, so an opening
    // double quote alone stays, and double quotes around 5 keep its inner blanks.
    const Case cases[] = {
        {"plain", "[Form]\nKey=5\n", "5"},
        {"names in another letter case", "[fORM]\nkEY=5\n", "5"},
        {"blanks around names and value", "  [  Form  ]  \n \t Key \t=  5 \t \n", "5"},
        {"blanks inside the value kept", "[Form]\nKey= a  b \n", "a  b"},
        {"CRLF line ends", "[Form]\r\nKey=5\r\n", "5"},
        {"no final line end", "[Form]\nKey=5", "5"},
        {"UTF-8 byte-order mark", kBom + "[Form]\r\nKey=5\r\n"s, "5"},
        {"first key of two wins", "[Form]\nKey=1\nkey=2\n", "1"},
        {"first section of two wins", "[Form]\nKey=1\n[FORM]\nKey=2\n", "1"},
        {"key only in a later duplicate section", "[Form]\nA=1\n[Form]\nKey=2\n", std::nullopt},
        {"key of another section", "[Other]\nKey=1\n[Form]\nA=2\n", std::nullopt},
        {"key after the section ended", "[Form]\nA=1\n[Other]\nKey=2\n", std::nullopt},
        {"key before any section", "Key=1\n[Form]\n", std::nullopt},
        {"commented-out key", "[Form]\n;Key=1\n  ; Key=2\n", std::nullopt},
        {"comment before the key", "[Form]\n; Key=1\nKey=2\n", "2"},
        {"value holding '='", "[Form]\nKey=a=b\n", "a=b"},
        {"empty value", "[Form]\nKey=\n", ""},
        {"value in double quotes", "[Form]\nKey=\" 5 \"\n", " 5 "},
        {"value in single quotes", "[Form]\nKey='5'\n", "5"},
        {"unmatched quote kept", "[Form]\nKey=\"5\n", "\"5"},
        {"text after the header's bracket", "[Form] ; options\nKey=5\n", "5"},
        {"header without a closing bracket", "[Form]\nA=1\n[Other\nKey=2\n", "2"},
        {"section name with inner blank", "[Form x]\nKey=1\n[Form]\nKey=2\n", "2"},
        {"line without '='", "[Form]\nKey\nKey=3\n", "3"},
        {"NULs and binary bytes around", "[Form]\n\0\xff\x01=x\nKey=4\n\0"s, "4"},
        {"lone CR is no line end", "[Form]\rKey=1\n", std::nullopt},
        {"no section at all", "Key=1\n", std::nullopt},
        {"empty text", "", std::nullopt},
        {"byte-order mark alone", kBom, std::nullopt},
    };
    for (const Case& c : cases) {
        const IniDocument ini(c.text);
        // A fresh document for each case; a present empty value reads as "", an absent key as
        // nullopt.
        EXPECT_EQ(ini.Value("Form", "Key"), c.expected) << c.name;
    }
}

// The value is 2050 characters; Value returns only the 2047 'a', the count kMaxIniValueLength
// holds, so "bcd" is lost.
TEST(IniDocumentRead, CutsLongValuesTo2047Characters) {
    const std::string value = std::string(2047, 'a') + "bcd";
    const IniDocument ini("[Form]\nKey=" + value + "\n");
    EXPECT_EQ(ini.Value("Form", "Key"), value.substr(0, 2047));
    EXPECT_EQ(kMaxIniValueLength, 2047u);
}

// A value read as an integer, as the store reads an option: the fallback only when the key is
// missing or its value does not convert.
TEST(IniDocumentRead, AnIntegerFallsBackOnlyWhenTheValueDoesNotConvert) {
    const IniDocument ini("[Form]\nHex=0x2\nText=abc\nEmpty=\nBig=2147483648\nQuoted=\"7\"\n");
    // 9 is the fallback, returned when Value finds no key or ParseInteger gives nullopt.
    const auto integer = [&](std::string_view section, std::string_view key) {
        const std::optional<std::string> value = ini.Value(section, key);
        return value ? ParseInteger(*value).value_or(9) : 9;
    };
    EXPECT_EQ(integer("Form", "Hex"), 2);
    // Quotes come off before conversion, so "7" reads as 7.
    EXPECT_EQ(integer("Form", "Quoted"), 7);
    EXPECT_EQ(integer("Form", "Text"), 9);
    EXPECT_EQ(integer("Form", "Empty"), 9);
    // 2147483648 is one past the int32_t maximum, so it does not convert and no wrapped value is
    // returned.
    EXPECT_EQ(integer("Form", "Big"), 9);
    EXPECT_EQ(integer("Form", "Missing"), 9);
    EXPECT_EQ(integer("Missing", "Hex"), 9);
}

// Each case sets Form/Key to 1 and compares the whole text byte for byte: an existing key keeps
// its spelling, blanks and line end and only its value changes, a missing key goes right after the
// section's last key line ahead of trailing blank and ';' lines, and a missing section is appended
// at the end.
TEST(IniDocumentWrite, ChangesOnlyWhatItMust) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;  // once "Key" of section "Form" is written as "1"
    };
    // New lines take CRLF when the text's lines end in CRLF and LF otherwise, and an unterminated
    // last line is ended before anything is appended.
    const Case cases[] = {
        {"value replaced on its line", "[Form]\nA=0\nKey=0\nB=0\n", "[Form]\nA=0\nKey=1\nB=0\n"},
        {"blanks around the value kept", "[Form]\n  Key =\t0  \n", "[Form]\n  Key =\t1  \n"},
        {"longer value replaced", "[Form]\nKey=12345\n", "[Form]\nKey=1\n"},
        {"empty value filled", "[Form]\nKey=\n", "[Form]\nKey=1\n"},
        {"blank value filled", "[Form]\nKey=   \n", "[Form]\nKey=   1\n"},
        {"quoted value replaced", "[Form]\nKey=\"0\"\n", "[Form]\nKey=1\n"},
        {"names in another letter case kept", "[FORM]\nKEY=0\n", "[FORM]\nKEY=1\n"},
        {"CRLF kept", "[Form]\r\nKey=0\r\nB=0\r\n", "[Form]\r\nKey=1\r\nB=0\r\n"},
        {"last line without line end", "[Form]\nKey=0", "[Form]\nKey=1"},
        {"first of two keys", "[Form]\nKey=0\nKey=5\n", "[Form]\nKey=1\nKey=5\n"},
        {"first of two sections", "[Form]\nKey=0\n[Form]\nKey=5\n",
         "[Form]\nKey=1\n[Form]\nKey=5\n"},
        {"commented-out key left alone", "[Form]\n;Key=0\nKey=0\n", "[Form]\n;Key=0\nKey=1\n"},
        {"missing key after the section's last key", "[Form]\nA=0\n\n; next\n[Other]\nB=0\n",
         "[Form]\nA=0\nKey=1\n\n; next\n[Other]\nB=0\n"},
        {"missing key in a section without keys", "[Form]\n; note\n\n[Other]\nB=0\n",
         "[Form]\nKey=1\n; note\n\n[Other]\nB=0\n"},
        {"missing key when the section ends the text without line end", "[Other]\nB=0\n[Form]",
         "[Other]\nB=0\n[Form]\nKey=1\n"},
        {"missing key with CRLF", "[Form]\r\nA=0\r\n[Other]\r\n",
         "[Form]\r\nA=0\r\nKey=1\r\n[Other]\r\n"},
        {"missing key after a last line without line end", "[Form]\r\nA=0",
         "[Form]\r\nA=0\r\nKey=1\r\n"},
        {"key of another section is not this key", "[Other]\nKey=0\n[Form]\nA=0\n",
         "[Other]\nKey=0\n[Form]\nA=0\nKey=1\n"},
        {"key before any section is not this key", "Key=0\n[Form]\n", "Key=0\n[Form]\nKey=1\n"},
        {"missing section at the end", "; top\n[Other]\nB=0\n\n",
         "; top\n[Other]\nB=0\n\n[Form]\nKey=1\n"},
        {"missing section after a last line without line end", "[Other]\nB=0",
         "[Other]\nB=0\n[Form]\nKey=1\n"},
        {"missing section with CRLF", "[Other]\r\nB=0\r\n",
         "[Other]\r\nB=0\r\n[Form]\r\nKey=1\r\n"},
        {"empty text", "", "[Form]\nKey=1\n"},
        {"byte-order mark alone", kBom, kBom + "[Form]\nKey=1\n"s},
        {"byte-order mark kept", kBom + "[Form]\r\nA=0\r\n"s, kBom + "[Form]\r\nA=0\r\nKey=1\r\n"s},
        {"binary bytes kept", "\0\xff\n[Form]\nKey=0\n\x80\x81"s,
         "\0\xff\n[Form]\nKey=1\n\x80\x81"s},
    };
    for (const Case& c : cases) {
        IniDocument ini(c.before);
        ini.SetValue("Form", "Key", "1");
        EXPECT_EQ(ini.text(), c.after) << c.name;
        // Reading back 1 shows the edit landed in the first matching section and key, the ones
        // Value returns.
        EXPECT_EQ(ini.Value("Form", "Key"), "1") << c.name;
    }
}

TEST(IniDocumentWrite, SeveralWritesBuildASectionInOrder) {
    IniDocument ini("[Other]\r\nX=1\r\n");
    ini.SetValue("Form", "A", "1");
    ini.SetValue("Form", "B", "2");
    ini.SetValue("Other", "Y", "3");
    ini.SetValue("form", "a", "4");
    // Trace: Y=3 joins [Other] after X=1; [Form] is appended with CRLF and gets A then B in call
    // order; form/a matches Form/A in any case, so A's line becomes A=4 and keeps its spellings.
    EXPECT_EQ(ini.text(), "[Other]\r\nX=1\r\nY=3\r\n[Form]\r\nA=4\r\nB=2\r\n");
}

// Edge texts: empty, a whole and a cut-off byte-order mark, a lone CR at the end, unterminated
// last lines, blank and quoted values, duplicate sections in other case, a 5000-character value
// past the read cap, and a header padded with 300 spaces and 300 tabs.
const std::string kTexts[] = {
    "",
    "\xEF\xBB\xBF",
    "\xEF\xBB",
    "\xEF\xBB\xBF[Form]\r\nA=1\r\n",
    "[Form]\nA = \" 1 \" \nB='2\n[Other]\nA=3",
    "x\r",
    "[Form]\r",
    "[Other]\nB=0",
    "[Form]\nB = 2 \t\r\n",
    "[Form]\nB = 2 \t",
    "; c\n[form]\n  a\t=\t\t\n\n; tail\n[Form]\nB=9\n",
    "[Form]\nA=" + std::string(5000, 'v') + "\nB=" + std::string(3000, ' ') + "2 \n",
    "[" + std::string(300, ' ') + "Form" + std::string(300, '\t') + "]\nA=1\n",
};

// A section written in several pieces, under names that differ in case, an emptied value, a new
// section; each key once.
const std::vector<IniSectionValues> kWrites = {
    {"Form", {{"B", ""}}},
    {"Other", {{"B", "5"}}},
    {"Form", {{"A", "7"}, {"C", "8"}}},
    {"Nowa", {{"X", ""}}},
    {"FORM", {{"d", "10"}, {"E", "11"}}},
};

// One Write of the whole list must give exactly the text that SetValue gives called for each key
// in list order, for every text above.
TEST(IniDocumentWrite, ASaveGivesWhatWritesOneByOneGive) {
    for (const std::string& text : kTexts) {
        IniDocument save(text);
        save.Write(kWrites);
        IniDocument oneByOne(text);
        for (const IniSectionValues& section : kWrites) {
            for (const IniValue& value : section.values) {
                oneByOne.SetValue(section.section, value.key, value.value);
            }
        }
        EXPECT_EQ(save.text(), oneByOne.text()) << '"' << text << '"';
    }
}

// A section written whole takes the place of its first header and the lines up to its last key
// line; later headers of the name go the same way; comments after a section's last key stay.
TEST(IniDocumentWrite, ASectionWrittenWholeReplacesOrRemovesItsLines) {
    // The trailing true marks a section written whole: part brings two keys, gone brings none and
    // so takes the section's lines away, and form is an ordinary write of C only.
    const IniSectionValues part = {"Część 1", {{"A", "1"}, {"B", "x y"}}, true};
    const IniSectionValues gone = {"Część 2", {}, true};
    const IniSectionValues form = {"Form", {{"C", "3"}}};
    const struct {
        const char* name;
        std::string before;
        std::vector<IniSectionValues> writes;
        std::string after;
    } cases[] = {
        {"added at the end", "[Form]\nC=1\n", {form, part}, "[Form]\nC=3\n[Część 1]\nA=1\nB=x y\n"},
        {"removing what is not there changes nothing", "[Form]\nC=1", {form, gone}, "[Form]\nC=3"},
        {"replaced in place, its comment and blank line kept",
         "[Form]\nC=1\n[część 1]\nB=old\nZ=9\n; note\n\n[Inne]\nA=5\n",
         {part, form},
         "[Form]\nC=3\n[Część 1]\nA=1\nB=x y\n; note\n\n[Inne]\nA=5\n"},
        {"removed, and a key added to the section before it",
         "[Form]\nD=1\n[Część 2]\nA=1\n[Inne]\n",
         {form, gone},
         "[Form]\nD=1\nC=3\n[Inne]\n"},
        {"every header of the name goes, the first one's place kept",
         "[Część 1]\nA=0\n[Inne]\nA=5\n[Część 1]\nQ=1\n",
         {part},
         "[Część 1]\nA=1\nB=x y\n[Inne]\nA=5\n"},
        {"a removed last line without a line end needs no separator",
         "\xEF\xBB\xBF[Form]\r\nC=1\r\n[Część 2]\r\nA=1",
         {gone, part},
         "\xEF\xBB\xBF[Form]\r\nC=1\r\n[Część 1]\r\nA=1\r\nB=x y\r\n"},
        {"the lines before the first header stay", "x=1\n[Część 2]\n", {gone}, "x=1\n"},
    };
    // All writes of a case go in one Write call, in list order; in the byte-order-mark case,
    // removing [Część 2] takes its unterminated A=1, so the text ends with C=1 and its CRLF and
    // the new [Część 1] follows with no separator added.
    for (const auto& c : cases) {
        IniDocument ini(c.before);
        ini.Write(c.writes);
        EXPECT_EQ(ini.text(), c.after) << c.name;
    }
}

// A file is read whole up to the cap; a larger one, or what is no regular file, is refused unread.
TEST(IniDocumentRead, AFileIsReadWholeUpToTheCap) {
    const testing::TempFolder folder;
    const std::string path = folder / "a.ini";
    // The header and key take 15 bytes ([Form] 6, CRLF 2, Key=1 5, CRLF 2), so the ';' padding
    // makes the text exactly kMaxIniFileBytes long; the ASSERT checks that sum.
    const std::string atCap = "[Form]\r\nKey=1\r\n" + std::string(kMaxIniFileBytes - 15, ';');
    ASSERT_EQ(atCap.size(), kMaxIniFileBytes);
    const struct {
        const char* name;
        std::string text;
        bool read;
    } cases[] = {
        {"empty", "", true},
        {"as large as the cap", atCap, true},
        {"one byte larger", atCap + "\n", false},
        {"many times larger", std::string(16 * kMaxIniFileBytes, '\n'), false},
    };
    for (const auto& c : cases) {
        // Binary mode writes CRLF bytes unchanged so sizes match the cap, and the temporary stream
        // closes at the end of the statement, before Read opens the file.
        std::ofstream(path, std::ios::binary) << c.text;
        const Result<IniDocument> read = IniDocument::Read(path);
        ASSERT_EQ(read.ok(), c.read) << c.name;
        if (c.read) {
            // Compared with == inside EXPECT_TRUE so a failure does not print megabyte-long texts.
            EXPECT_TRUE(read.value().text() == c.text) << c.name;
        } else {
            EXPECT_EQ(
                read.message(),
                "Plik " + path + " jest za duży jak na plik ustawień albo arkusza: ma ponad 1 MB")
                << c.name;
        }
    }
    // A missing file and a folder are refused as well.
    EXPECT_FALSE(IniDocument::Read(folder / "brak.ini").ok());
    EXPECT_FALSE(IniDocument::Read(folder.path()).ok());
}

}  // namespace
}  // namespace dudedur::settings
