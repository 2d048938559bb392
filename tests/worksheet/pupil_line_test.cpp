// The pupil's lines in normal print, read back from real documents: room to write a name and a
// date by hand, a font a child can read, and nothing overlapped on any layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_text.h"
#include "run_program.h"
#include "temp_folder.h"

namespace dudedur {
namespace {

using testing::PdfLine;
using testing::PdfPage;
using testing::ReadPdfPages;
using testing::RunDudedur;
using testing::TempFolder;

constexpr double kUnitsPerMillimetre = 96.0 / 25.4;

class PupilLineTest : public ::testing::Test {
  protected:
    // Writes a sheet with `args` after `generate -o FILE` and reads it back.
    std::vector<PdfPage> Generate(const std::vector<std::string>& args) const {
        const std::string path = home_ / "linia.pdf";
        std::vector<std::string> all = {"generate", "-o", path};
        all.insert(all.end(), args.begin(), args.end());
        const testing::ProgramRun run = RunDudedur(all, {{"HOME", home_.path()},
                                                         {"XDG_CONFIG_HOME", home_ / "config"},
                                                         {"XDG_DOCUMENTS_DIR", home_ / "docs"}});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        return ReadPdfPages(path);
    }

    TempFolder home_;
};

// At the top of each set of every problem page, under its heading and above its rows, as on a
// test: "Imię i nazwisko:" with at least 50 mm to write in, then on the next line "Data:" with at
// least 25 mm and "Wynik: … / P", in 10 points or more, within the page frame; every row below
// stands above the footer rule, and nothing on the page overlaps anything else. The answers page
// has no pupil's lines.
TEST_F(PupilLineTest, LeavesRoomToWriteAndOverlapsNothingOnEveryLayout) {
    struct Layout {
        std::string name;
        std::vector<std::string> args;
        std::string problems;  // in a set
    };
    std::vector<Layout> layouts;
    for (const char* perPage : {"1", "2"}) {
        for (const char* problems : {"1", "10", "15", "16", "17", "18"}) {
            for (const bool three : {false, true}) {
                std::vector<std::string> args = {"--per-page", perPage, "--problems", problems,
                                                 "--sets",     "2",     "--add",      "--mul"};
                if (three) args.insert(args.end(), {"--three", "--brackets", "--missing"});
                layouts.push_back({std::string(perPage) + " per page, " + problems +
                                       (three ? ", three arguments" : ", two arguments"),
                                   args, problems});
            }
        }
        layouts.push_back({std::string(perPage) + " per page, four parts with instructions",
                           {"--per-page",
                            perPage,
                            "--sets",
                            "2",
                            "--part",
                            "--add",
                            "--problems",
                            "5",
                            "--part",
                            "--mul",
                            "--form",
                            "argument",
                            "--problems",
                            "5",
                            "--part",
                            "--sub",
                            "--three",
                            "--problems",
                            "4",
                            "--instruction",
                            "",
                            "--part",
                            "--div",
                            "--form",
                            "compare",
                            "--problems",
                            "4",
                            "--instruction",
                            "Wpisz znak <, > albo =, ąęłóśżź."},
                           "18"});
    }
    for (Layout& layout : layouts) {
        // Sheet options go before the first part.
        layout.args.insert(layout.args.begin(), {"--seed", "5", "--pupil-line"});
        const std::vector<PdfPage> pages = Generate(layout.args);
        ASSERT_GE(pages.size(), 2u) << layout.name;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const PdfPage& page = pages[p];
            const std::string where = layout.name + ", page " + std::to_string(p + 1);
            EXPECT_EQ(testing::Overlaps(page), std::vector<std::string>{}) << where;
            const bool answers = p + 1 == pages.size();
            const bool landscape = page.width > page.height;
            const double middle = page.width / 2 - 35;  // left of the second set's labels
            std::vector<std::pair<double, double>> columns = {{0, landscape ? middle : 1e9}};
            if (landscape) columns.push_back({middle, 1e9});
            for (const auto& [left, right] : columns) {
                const std::vector<PdfLine> lines = page.Lines(left, right);
                std::size_t found = 0;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    if (lines[i].Text().find("Imię i nazwisko:") == std::string::npos) continue;
                    ++found;
                    const std::string set = where + " from " + std::to_string(int(left));
                    EXPECT_GE(lines[i].RoomAfter("Imię i nazwisko:"), 50 * kUnitsPerMillimetre)
                        << set;
                    ASSERT_LT(i + 1, lines.size()) << set;
                    const PdfLine& date = lines[i + 1];
                    EXPECT_EQ(date.Text().rfind("Data:", 0), 0u) << set << ": " << date.Text();
                    EXPECT_GE(date.RoomAfter("Data:"), 25 * kUnitsPerMillimetre) << set;
                    EXPECT_NE(date.Text().find("Wynik:"), std::string::npos) << set;
                    EXPECT_TRUE(date.Text().ends_with("/ " + layout.problems))
                        << set << ": " << date.Text();
                    for (const PdfLine* line : {&lines[i], &date}) {
                        for (const testing::PdfCharacter& c : line->characters) {
                            EXPECT_GE(c.size, 9.99) << set << ": \"" << c.text << "\"";
                            EXPECT_GE(c.x, 50.0) << set;
                            EXPECT_LE(c.right, page.width - 50) << set;
                            EXPECT_LE(c.bottom, page.height - 50) << set;
                        }
                    }
                    // Under the set's heading, above its rows (and its first instruction).
                    ASSERT_GT(i, 0u) << set;
                    EXPECT_NE(lines[i - 1].Text().find("Zestaw nr:"), std::string::npos)
                        << set << ": " << lines[i - 1].Text();
                    std::size_t rows = 0;
                    for (std::size_t k = 0; k < lines.size(); ++k) {
                        if (!lines[k].IsNumberedRow()) continue;
                        EXPECT_GT(k, i + 1) << set << ": " << lines[k].Text();
                        EXPECT_LE(lines[k].baseline, page.height - 50) << set;
                        ++rows;
                    }
                    EXPECT_EQ(std::to_string(rows), layout.problems) << set;
                }
                EXPECT_EQ(found, answers ? 0u : 1u) << where;
            }
        }
    }
}

}  // namespace
}  // namespace dudedur
