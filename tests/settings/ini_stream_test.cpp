// The streaming engine under IniFile: what reads and writes give does not depend on how the text
// is split into reads, several writes in one pass give what writing them one by one gives, and a
// text that changes between the two passes of a write is not written.
#include "settings/ini_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ini_file.h"

namespace dudedur::settings {
namespace {

using namespace std::string_literals;

// Hands out the text `piece` bytes at a time.
class PieceSource : public IniSource {
  public:
    PieceSource(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
    Result<std::size_t> Read(char* buffer, std::size_t size) override {
        const std::size_t count = std::min({size, piece_, text_.size()});
        text_.copy(buffer, count);
        text_.remove_prefix(count);
        return count;
    }

  private:
    std::string_view text_;
    std::size_t piece_;
};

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

TEST(IniStream, ReadsAndWritesDoNotDependOnHowTheTextIsSplit) {
    const IniKey wanted[] = {{"Form", "A"}, {"Form", "B"}, {"Other", "A"}, {"Other", "B"}};
    for (const std::string& text : kTexts) {
        const IniFile whole(text);
        IniFile written(text);
        written.Write(kWrites);
        for (const std::size_t piece : {1u, 2u, 3u, 7u}) {
            PieceSource source(text, piece);
            const auto values = ReadIniValues(source, wanted);
            ASSERT_TRUE(values.ok());
            EXPECT_EQ(values.value(), whole.Read(wanted)) << '"' << text << "\" in " << piece;

            PieceSource first(text, piece), second(text, piece + 1);
            StringSink out;
            ASSERT_TRUE(WriteIniValues(first, second, out, kWrites).ok());
            EXPECT_EQ(out.text(), written.text()) << '"' << text << "\" in " << piece;
        }
    }
}

TEST(IniStream, OnePassGivesWhatWritesOneByOneGive) {
    for (const std::string& text : kTexts) {
        IniFile onePass(text);
        onePass.Write(kWrites);
        IniFile oneByOne(text);
        for (const IniSectionValues& section : kWrites) {
            for (const IniValue& value : section.values) {
                oneByOne.Write(section.section, value.key, value.value);
            }
        }
        EXPECT_EQ(onePass.text(), oneByOne.text()) << '"' << text << '"';
    }
}

// A second write of a key could read the line as the first left it, so one pass takes each key
// once; the text is not written.
TEST(IniStream, AKeyWrittenTwiceInOnePassIsRefused) {
    const std::vector<IniSectionValues> twice = {{"Form", {{"B", ""}}}, {"FORM", {{"b", "2"}}}};
    StringSource first("[Form]\nB=1 \r\n"), second("[Form]\nB=1 \r\n");
    StringSink out;
    const Status written = WriteIniValues(first, second, out, twice);
    EXPECT_FALSE(written.ok());
    EXPECT_EQ(out.text(), "");
}

TEST(IniStream, TextThatChangesBetweenThePassesIsNotWritten) {
    const std::string before = "[Form]\nA=1\nB=2\n";
    const std::string changed[] = {"[Form]\nA=1\n", "[Form]\nA=1\nB=3\n", before + "C=3\n",
                                   "[Form]\nA=12345\nB=2\n"};
    for (const std::string& after : changed) {
        StringSource first(before), second(after);
        StringSink out;
        EXPECT_FALSE(WriteIniValues(first, second, out, kWrites).ok()) << after;
    }
}

// A section written whole takes the place of its first header and the lines up to its last key
// line; later headers of the name go the same way; comments after a section's last key stay.
TEST(IniStream, ASectionWrittenWholeReplacesOrRemovesItsLines) {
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
    for (const auto& c : cases) {
        IniFile ini(c.before);
        ini.Write(c.writes);
        EXPECT_EQ(ini.text(), c.after) << c.name;
        // The outcome does not depend on how the text is split into reads.
        for (const std::size_t piece : {1u, 2u, 7u}) {
            PieceSource first(c.before, piece), second(c.before, piece);
            StringSink out;
            ASSERT_TRUE(WriteIniValues(first, second, out, c.writes).ok()) << c.name;
            EXPECT_EQ(out.text(), c.after) << c.name << " in pieces of " << piece;
        }
    }
}

TEST(IniStream, ASectionWrittenWholeAndNamedAgainIsRefused) {
    const IniSectionValues whole = {"Część 1", {{"A", "1"}}, true};
    const std::vector<std::vector<IniSectionValues>> refused = {
        {whole, {"część 1", {{"B", "2"}}}},
        {{"Część 1", {{"B", "2"}}}, whole},
        {whole, whole},
    };
    for (const auto& writes : refused) {
        StringSource first("[Część 1]\nA=0\n"), second("[Część 1]\nA=0\n");
        StringSink out;
        EXPECT_FALSE(WriteIniValues(first, second, out, writes).ok());
        EXPECT_EQ(out.text(), "");
    }
}

}  // namespace
}  // namespace dudedur::settings
