// Large print read back from real documents: one set to a portrait page, rows in a large font, a
// box drawn for every blank, the pupil's lines above the rows, and the answers page as compact as
// ever; nothing overlapped on any layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

class LargePrintTest : public testing::GeneratedSheetTest {};

struct LargeCase {
    std::string name;
    std::vector<std::string> args;  // the sheet's options; any parts last
    int sets = 2;
    int rows = 10;
};

// Every problem page: portrait, one set, at most 10 rows each in 20 points or more, one box per
// row where its blank is, at least 12 mm wide and taller than a digit, no "__"; the pupil's lines
// above the first row with at least 70 mm for the name, when asked for; nothing overlapping, all
// within the page frame. The answers page: compact, 8 points, the pupil's values in red, no box.
TEST_F(LargePrintTest, PagesHoldOneSetInLargeRowsWithABoxForEveryBlank) {
    const std::vector<LargeCase> cases = {
        {"results, two arguments", {"--add", "--sub"}},
        {"arguments, three with brackets",
         {"--add", "--sub", "--three", "--brackets", "--form", "argument"}},
        {"mixed, three arguments", {"--mul", "--div", "--three", "--form", "mixed"}},
        {"comparisons", {"--add", "--mul", "--three", "--brackets", "--form", "compare"}},
        {"two per page asked, three sets", {"--add", "--per-page", "2", "--sets", "3"}, 3},
        {"four problems", {"--sub", "--problems", "4", "--sets", "1"}, 1, 4},
        {"four parts with instructions", {"--sets",        "2",
                                          "--part",        "--add",
                                          "--problems",    "3",
                                          "--part",        "--sub",
                                          "--form",        "argument",
                                          "--problems",    "3",
                                          "--instruction", "Uzupełnij okienka, ąęłóśżź.",
                                          "--part",        "--mul",
                                          "--form",        "compare",
                                          "--problems",    "2",
                                          "--part",        "--div",
                                          "--three",       "--brackets",
                                          "--problems",    "2"}},
    };
    for (const LargeCase& c : cases) {
        for (const bool pupilLine : {false, true}) {
            const std::string name = c.name + (pupilLine ? ", pupil line" : "");
            const std::string path = home_ / "duzy.pdf";
            std::vector<std::string> args = {"--seed", "3", "--large", "-o", path};
            if (pupilLine) args.push_back("--pupil-line");
            args.insert(args.end(), c.args.begin(), c.args.end());
            const testing::ProgramRun run = Run(args);
            ASSERT_EQ(run.exitStatus, 0) << name << ": " << run.err;
            const std::vector<PdfPage> pages = ReadPdfPages(path);
            ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.sets + 1)) << name;

            for (int p = 0; p < c.sets; ++p) {
                const PdfPage& page = pages[static_cast<std::size_t>(p)];
                const std::string where = name + ", page " + std::to_string(p + 1);
                EXPECT_LT(page.width, page.height) << where << ": portrait";
                EXPECT_EQ(testing::Overlaps(page), std::vector<std::string>{}) << where;
                const std::vector<PdfLine> lines = page.Lines();
                std::vector<const PdfLine*> rows;
                int headings = 0;
                const PdfLine* pupil = nullptr;
                for (const PdfLine& line : lines) {
                    if (line.Text().find("Zestaw nr:") != std::string::npos) ++headings;
                    if (line.Text().find("Imię i nazwisko:") != std::string::npos) pupil = &line;
                    if (!line.IsNumberedRow()) continue;
                    rows.push_back(&line);
                    EXPECT_EQ(line.Compact().find("__"), std::string::npos) << where;
                }
                EXPECT_EQ(headings, 1) << where;
                ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows)) << where;
                EXPECT_LE(rows.size(), 10u) << where;
                double digitHeight = 0;
                for (const PdfLine* row : rows) {
                    for (const PdfCharacter& ch : row->characters) {
                        EXPECT_GE(ch.size, 19.99) << where << ": \"" << ch.text << "\"";
                        if (IsDigit(ch)) digitHeight = std::max(digitHeight, ch.bottom - ch.top);
                    }
                }
                // One box on each row, the row's baseline within it.
                ASSERT_EQ(page.rectangles.size(), rows.size()) << where;
                for (const PdfRectangle& box : page.rectangles) {
                    EXPECT_GE(box.right - box.left, 12 * kUnitsPerMillimetre) << where;
                    EXPECT_GT(box.bottom - box.top, digitHeight) << where;
                    const auto onRow = std::count_if(rows.begin(), rows.end(), [&](auto* row) {
                        return row->baseline > box.top && row->baseline < box.bottom;
                    });
                    EXPECT_EQ(onRow, 1) << where << ": box at " << box.left << ", " << box.top;
                    EXPECT_GE(box.left, 49.9) << where;
                    EXPECT_LE(box.right, page.width - 50) << where;
                    EXPECT_LE(box.bottom, page.height - 50) << where;
                }
                for (const PdfCharacter& ch : page.characters) {
                    EXPECT_GE(ch.x, 49.9) << where << ": \"" << ch.text << "\"";
                    EXPECT_LE(ch.right, page.width - 50) << where << ": \"" << ch.text << "\"";
                }
                if (pupilLine) {
                    ASSERT_NE(pupil, nullptr) << where;
                    EXPECT_LT(pupil->baseline, rows.front()->baseline) << where;
                    EXPECT_GE(pupil->RoomAfter("Imię i nazwisko:"), 70 * kUnitsPerMillimetre)
                        << where;
                } else {
                    EXPECT_EQ(pupil, nullptr) << where;
                }
            }

            const PdfPage& answers = pages.back();
            EXPECT_TRUE(answers.rectangles.empty()) << name;
            int headings = 0;
            bool red = false;
            for (const PdfLine& line : answers.Lines()) {
                for (std::size_t at = line.Text().find("Zestaw:"); at != std::string::npos;
                     at = line.Text().find("Zestaw:", at + 1)) {
                    ++headings;
                }
                if (!line.IsNumberedRow()) continue;
                for (const PdfCharacter& ch : line.characters) {
                    EXPECT_NEAR(ch.size, 8, 0.01) << name << ": \"" << ch.text << "\"";
                    red = red || ch.red;
                }
            }
            EXPECT_EQ(headings, c.sets) << name;
            EXPECT_TRUE(red) << name;
        }
    }
}

// A set in large print holds at most 10 problems: more are refused with one line naming
// --problems, whether one count or the parts' together; 10 are taken, and so is large print
// without --problems, which then has 10.
TEST_F(LargePrintTest, MoreThanTenProblemsAreRefused) {
    const struct {
        std::vector<std::string> args;
        std::string error;  // empty when taken
    } cases[] = {
        {{"--large", "--problems", "11"},
         "dudedur: --problems: w dużym druku zestaw ma najwyżej 10 zadań, a nie 11\n"},
        {{"--problems", "18", "--large"},
         "dudedur: --problems: w dużym druku zestaw ma najwyżej 10 zadań, a nie 18\n"},
        {{"--large", "--part", "--add", "--problems", "6", "--part", "--sub", "--problems", "5"},
         "dudedur: --problems: części mają razem 11 zadań, a zestaw w dużym druku mieści "
         "najwyżej 10\n"},
        {{"--large", "--problems", "10"}, ""},
        {{"--large"}, ""},
        {{"--large", "--part", "--add", "--problems", "6", "--part", "--sub", "--problems", "4"},
         ""},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const std::string& arg : c.args) name += arg + " ";
        std::vector<std::string> args = {"--seed", "1", "-o", home_ / "a.pdf"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const testing::ProgramRun run = Run(args);
        if (!c.error.empty()) {
            EXPECT_EQ(run.exitStatus, 2) << name;
            EXPECT_EQ(run.err, c.error) << name;
            continue;
        }
        ASSERT_EQ(run.exitStatus, 0) << name << ": " << run.err;
        const std::vector<PdfPage> pages = ReadPdfPages(home_ / "a.pdf");
        ASSERT_FALSE(pages.empty()) << name;
        std::size_t rows = 0;
        for (const PdfLine& line : pages.front().Lines()) rows += line.IsNumberedRow() ? 1 : 0;
        EXPECT_EQ(rows, 10u) << name;
    }
}

}  // namespace
}  // namespace dudedur
