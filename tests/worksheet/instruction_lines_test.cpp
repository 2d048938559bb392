// A part's instruction on the problem pages: wrapped across its set's column in at most two lines,
// the rows below it making room for the second line only when there is one, and refused by the
// sheet's definition where two lines do not hold it, the page and the check measuring alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defined_sheet.h"
#include "font_measured_canvas.h"
#include "long_texts.h"
#include "pdf/Pdfhdr.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur {
namespace {

using testing::CharacterCount;
using testing::DrawCall;
using testing::FontMeasuredCanvas;
using testing::Prefix;
using testing::Repeated;

// A sheet in parts of two parts, the second with `instruction`.
SheetDefinition TwoParts(const WorksheetOptions& print, const std::string& instruction) {
    SheetDefinition spec;
    spec.inParts = true;
    spec.print = print;
    spec.parts = {
        {.generation = {}, .problems = 5, .instruction = "Oblicz."},
        {.generation = {}, .problems = print.largePrint ? 5 : 13, .instruction = instruction}};
    return spec;
}

// The first problem page of the sheet of `definition`, measured with the installed fonts as the
// instruction check measures.
std::vector<DrawCall> FirstPage(const SheetDefinition& spec) {
    const Result<MadeSheet> made = testing::DefinedSheet(spec, {.seed = 4}, 1733749507);
    EXPECT_TRUE(made.ok()) << made.message();
    if (!made.ok()) return {};
    const Worksheet& sheet = made.value().versions.front();
    const Paper paper = WorksheetPaper(sheet);
    const PagePoints points = NamedPageSize(paper.size, paper.orientation);
    FontMeasuredCanvas canvas;
    DrawWorksheetPage(canvas, sheet, 1, PointsToCanvasUnits(points.width, kCanvasUnitsPerInch),
                      PointsToCanvasUnits(points.height, kCanvasUnitsPerInch));
    return canvas.Texts();
}

// The lines of the first set's instructions, from the top: its bold texts left of its rows.
std::vector<DrawCall> InstructionLines(const std::vector<DrawCall>& texts) {
    std::vector<DrawCall> lines;
    for (const DrawCall& text : texts) {
        if (text.font.style.bold && text.x < 100) lines.push_back(text);
    }
    return lines;
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

struct Print {
    const char* name;
    WorksheetOptions print;
};
const Print kPrints[] = {
    {"one set to a page", {.twoSetsPerPage = false}},
    {"two sets to a page", {.twoSetsPerPage = true}},
    {"large print", {.largePrint = true}},
};

// For words and for the widest letter alone: the longest instruction a sheet takes prints whole in
// two lines of at least 12 points; one character more is refused, quoted and told how many of its
// characters fit.
TEST(InstructionLinesTest, TwoLinesHoldTheLongestAcceptedAndOneMoreCharacterIsRefused) {
    const std::string texts[] = {
        Repeated("Dodaj liczby, a potem sprawdź wynik odejmowaniem. ", 300),
        Repeated("W", 300),
    };
    for (const Print& print : kPrints) {
        for (const std::string& text : texts) {
            const std::string where = std::string(print.name) + ", " + Prefix(text, 10);
            const std::string longest =
                testing::LongestInstruction(TwoParts(print.print, ""), 1, text);
            ASSERT_GT(CharacterCount(longest), 20) << where;

            const std::vector<DrawCall> lines =
                InstructionLines(FirstPage(TwoParts(print.print, longest)));
            ASSERT_EQ(lines.size(), 3u) << where << ": \"Oblicz.\" and two lines";
            EXPECT_EQ(lines[0].text, "Oblicz.") << where;
            EXPECT_EQ(WithoutBlanks(lines[1].text + lines[2].text), WithoutBlanks(longest))
                << where;
            for (const DrawCall& line : lines) EXPECT_GE(line.font.size, 12) << where;

            const std::string tooLong = Prefix(text, CharacterCount(longest) + 1);
            DefinitionFault fault = DefinitionFault::kNone;
            const Result<SheetDefinition> refused =
                SheetDefinitionFrom(TwoParts(print.print, tooLong), &fault);
            ASSERT_FALSE(refused.ok()) << where;
            EXPECT_TRUE(refused.status().IsRefusal()) << where;
            EXPECT_EQ(fault, DefinitionFault::kInstruction) << where;
            // At most 60 characters of it are quoted.
            const std::string quoted =
                "„" + (CharacterCount(tooLong) > 60 ? Prefix(tooLong, 60) + "…" : tooLong) + "”";
            const std::string message = refused.message();
            const std::string start =
                "Część 2: Polecenie " + quoted + " jest za długie: w dwóch wierszach mieści się ";
            EXPECT_EQ(message.rfind(start, 0), 0u) << where << ": " << message;
            EXPECT_TRUE(message.ends_with(" z jego " + std::to_string(CharacterCount(tooLong)) +
                                          " znaków.\n\nSkróć polecenie."))
                << where << ": " << message;
            // Broken inside a word, the lines hold all but the last character.
            if (text.front() == 'W') {
                EXPECT_NE(message.find(" mieści się " + std::to_string(CharacterCount(longest)) +
                                       " z jego "),
                          std::string::npos)
                    << where << ": " << message;
            }
        }
    }
}

// Two sets to a page: a sentence of 80 characters, which ran over the other set's instruction,
// now wraps; sixty "W", which ran off the page, are refused there and wrap on a page of one set.
TEST(InstructionLinesTest, TheSentencesThatRanOverNowWrapOrAreRefused) {
    const std::string sentence =
        "Oblicz każde działanie w pamięci i wpisz wynik w puste miejsce, a potem sprawdź.";
    ASSERT_EQ(CharacterCount(sentence), 80);
    const WorksheetOptions twoToAPage{.twoSetsPerPage = true};
    const std::vector<DrawCall> lines = InstructionLines(FirstPage(TwoParts(twoToAPage, sentence)));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text + " " + lines[2].text, sentence);

    const std::string sixtyW = Repeated("W", 60);
    DefinitionFault fault = DefinitionFault::kNone;
    EXPECT_FALSE(SheetDefinitionFrom(TwoParts(twoToAPage, sixtyW), &fault).ok());
    EXPECT_EQ(fault, DefinitionFault::kInstruction);
    const std::vector<DrawCall> onePerPage =
        InstructionLines(FirstPage(TwoParts({.twoSetsPerPage = false}, sixtyW)));
    ASSERT_EQ(onePerPage.size(), 3u);
    EXPECT_EQ(onePerPage[1].text + onePerPage[2].text, sixtyW);
}

// The first row of a part stands one line below its instruction's last line: a one-line
// instruction takes one line's place, a two-line one two.
TEST(InstructionLinesTest, RowsMakeRoomForASecondLineOnlyWhenThereIsOne) {
    for (const Print& print : kPrints) {
        for (const bool twoLines : {false, true}) {
            const std::string where =
                std::string(print.name) + (twoLines ? ", two lines" : ", one line");
            const std::string instruction =
                twoLines ? Repeated("Dodaj liczby i wpisz wynik. ", 90) : "Dodaj liczby.";
            const std::vector<DrawCall> texts = FirstPage(TwoParts(print.print, instruction));
            const std::vector<DrawCall> lines = InstructionLines(texts);
            ASSERT_EQ(lines.size(), twoLines ? 3u : 2u) << where;
            const auto rowTop = [&texts](const std::string& label) {
                for (const DrawCall& text : texts) {
                    if (text.text == label) return text.y;
                }
                return -1;
            };
            const int32_t pitch = rowTop("2)") - rowTop("1)");
            EXPECT_EQ(rowTop("1)") - lines[0].y, pitch) << where;
            for (std::size_t k = 2; k < lines.size(); ++k) {
                EXPECT_EQ(lines[k].y - lines[k - 1].y, pitch) << where;
            }
            EXPECT_EQ(rowTop("6)") - lines.back().y, pitch) << where;
        }
    }
}

}  // namespace
}  // namespace dudedur
