// "Puste miejsca: okienka" in normal print, read back from real documents: every blank a box on
// the normal layout, the same exercises as with lines, nothing overlapped; and the forms' own
// instructions that name boxes only where there are boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "generated_sheet_test.h"
#include "pdf_text.h"

namespace dudedur {
namespace {

using testing::IsDigit;
using testing::PdfCharacter;
using testing::PdfLine;
using testing::PdfPage;
using testing::PdfRectangle;
using testing::ReadPdfPages;

constexpr double kUnitsPerMillimetre = 96.0 / 25.4;

class BlankBoxesTest : public testing::GeneratedSheetTest {
  protected:
    // The pages of the sheet of `args`, written to `name`.
    std::vector<PdfPage> Pages(std::vector<std::string> args, const std::string& name,
                               const std::string& where) const {
        const std::string path = home_ / name;
        args.insert(args.end(), {"-o", path});
        const testing::ProgramRun run = Run(args);
        EXPECT_EQ(run.exitStatus, 0) << where << ": " << run.err;
        return ReadPdfPages(path);
    }
};

// The numbered rows of a page, set by set (the left half of a landscape page first, as two sets
// share it).
std::vector<PdfLine> RowsOfSets(const PdfPage& page) {
    std::vector<std::pair<double, double>> columns = {{0, page.width}};
    if (page.width > page.height) columns = {{0, page.width / 2 - 35}, {page.width / 2 - 35, 1e9}};
    std::vector<PdfLine> rows;
    for (const auto& [left, right] : columns) {
        for (PdfLine& line : page.Lines(left, right)) {
            if (line.IsNumberedRow()) rows.push_back(std::move(line));
        }
    }
    return rows;
}

// The numbered rows of a page, as their compact texts without the blanks' "__".
std::vector<std::string> RowsWithoutBlanks(const PdfPage& page) {
    std::vector<std::string> rows;
    for (const PdfLine& line : RowsOfSets(page)) {
        std::string text = line.Compact();
        for (std::size_t at = text.find("__"); at != std::string::npos; at = text.find("__")) {
            text.erase(at, 2);
        }
        rows.push_back(text);
    }
    return rows;
}

struct BoxesCase {
    std::string name;
    std::vector<std::string> args;  // the sheet's options
    std::size_t problemPages = 1;
};

// Every problem page with boxes: the layout of lines (orientation, font sizes, the rows' texts
// but for the blanks), no "__" in a row, one box per row on its baseline, at least 9 mm wide and
// taller than a digit, nothing overlapping, all within the page frame; the answers page as with
// lines, without a box.
TEST_F(BlankBoxesTest, NormalPrintDrawsABoxForEveryBlankOnTheLayoutOfLines) {
    const std::vector<BoxesCase> cases = {
        {"results, two sets to a page", {"--add", "--sub"}},
        {"one set to a page, two sets", {"--add", "--per-page", "1"}, 2},
        {"arguments, three with brackets, numbers to 100",
         {"--add", "--sub", "--mul", "--div", "--three", "--brackets", "--form", "argument",
          "--add-range", "100", "--mul-range", "100"}},
        {"mixed, 18 rows two to a page",
         {"--add", "--mul", "--three", "--brackets", "--form", "mixed", "--problems", "18",
          "--add-range", "100", "--mul-range", "100"}},
        {"comparisons with numbers to 100",
         {"--add", "--mul", "--three", "--brackets", "--form", "compare", "--add-range", "100",
          "--mul-range", "100"}},
        {"pupil line, 18 rows", {"--sub", "--pupil-line", "--problems", "18"}},
        {"parts with instructions",
         {"--part", "--add", "--problems", "6", "--part", "--mul", "--form", "argument",
          "--problems", "6", "--part", "--sub", "--form", "compare", "--problems", "6"}},
    };
    for (const BoxesCase& c : cases) {
        std::vector<std::string> args = {"--seed", "5"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const std::vector<PdfPage> lines = Pages(args, "kreski.pdf", c.name + ", lines");
        args.insert(args.end(), {"--blanks", "boxes"});
        const std::vector<PdfPage> boxes = Pages(args, "okienka.pdf", c.name);
        ASSERT_EQ(boxes.size(), c.problemPages + 1) << c.name;
        ASSERT_EQ(lines.size(), boxes.size()) << c.name;

        for (std::size_t p = 0; p < c.problemPages; ++p) {
            const PdfPage& page = boxes[p];
            const std::string where = c.name + ", page " + std::to_string(p + 1);
            EXPECT_EQ(page.width, lines[p].width) << where << ": the orientation of lines";
            EXPECT_TRUE(lines[p].rectangles.empty()) << where << ": lines draw no box";
            EXPECT_EQ(RowsWithoutBlanks(page), RowsWithoutBlanks(lines[p])) << where;
            EXPECT_EQ(testing::Overlaps(page), std::vector<std::string>{}) << where;
            const std::vector<PdfLine> rows = RowsOfSets(page);
            double digitHeight = 0;
            for (const PdfLine& line : rows) {
                EXPECT_EQ(line.Compact().find("__"), std::string::npos) << where;
                for (const PdfCharacter& ch : line.characters) {
                    if (IsDigit(ch)) digitHeight = std::max(digitHeight, ch.bottom - ch.top);
                }
            }
            ASSERT_FALSE(rows.empty()) << where;
            ASSERT_EQ(page.rectangles.size(), rows.size()) << where;
            for (const PdfRectangle& box : page.rectangles) {
                const std::string at =
                    where + ": box at " + std::to_string(box.left) + ", " + std::to_string(box.top);
                EXPECT_GE(box.right - box.left, 9 * kUnitsPerMillimetre) << at;
                EXPECT_GT(box.bottom - box.top, digitHeight) << at;
                // On the baseline of one row of its set.
                const auto onRow = std::count_if(rows.begin(), rows.end(), [&](const PdfLine& row) {
                    return row.baseline > box.top && row.baseline < box.bottom &&
                           box.left > row.characters.front().x &&
                           box.right < row.characters.front().x + 400;
                });
                EXPECT_EQ(onRow, 1) << at;
                EXPECT_GE(box.left, 49.9) << at;
                EXPECT_LE(box.right, page.width - 50) << at;
                EXPECT_LE(box.bottom, page.height - 50) << at;
            }
        }
        const PdfPage& answers = boxes.back();
        EXPECT_TRUE(answers.rectangles.empty()) << c.name;
        EXPECT_EQ(RowsWithoutBlanks(answers), RowsWithoutBlanks(lines.back())) << c.name;
    }
}

// The forms' own instructions name boxes only where the page draws them: with lines "Uzupełnij."
// over the argument and the mixed forms, with boxes, in normal or large print, "Uzupełnij
// okienka."; the other forms keep theirs.
TEST_F(BlankBoxesTest, TheFormsOwnInstructionsFollowTheBlanks) {
    const struct {
        std::vector<std::string> print;
        std::vector<std::string> instructions;
    } cases[] = {
        {{}, {"Oblicz.", "Uzupełnij.", "Uzupełnij.", "Wpisz znak <, > lub =."}},
        {{"--blanks", "lines"}, {"Oblicz.", "Uzupełnij.", "Uzupełnij.", "Wpisz znak <, > lub =."}},
        {{"--blanks", "boxes"},
         {"Oblicz.", "Uzupełnij okienka.", "Uzupełnij okienka.", "Wpisz znak <, > lub =."}},
        {{"--large"},
         {"Oblicz.", "Uzupełnij okienka.", "Uzupełnij okienka.", "Wpisz znak <, > lub =."}},
    };
    for (const auto& c : cases) {
        std::string name = "options:";
        for (const std::string& arg : c.print) name += " " + arg;
        std::vector<std::string> args = {"--seed", "2", "--sets", "1"};
        args.insert(args.end(), c.print.begin(), c.print.end());
        for (const std::string form : {"result", "argument", "mixed", "compare"}) {
            args.insert(args.end(), {"--part", "--add", "--form", form, "--problems", "2"});
        }
        const std::vector<PdfPage> pages = Pages(args, "polecenia.pdf", name);
        ASSERT_EQ(pages.size(), 2u) << name;
        std::vector<std::string> instructions;
        for (const PdfLine& line : pages.front().Lines()) {
            const std::string text = line.Text();
            if (text.starts_with("Oblicz") || text.starts_with("Uzupełnij") ||
                text.starts_with("Wpisz")) {
                instructions.push_back(text);
            }
        }
        EXPECT_EQ(instructions, c.instructions) << name;
    }
}

}  // namespace
}  // namespace dudedur
