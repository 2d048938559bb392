// Sheets in parts: the draws part by part, the pages with their instructions and numbering, and
// the refusals that name a part.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "defined_sheet.h"
#include "indexed_catalogue.h"
#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "model/sweep.h"
#include "option_tables.h"
#include "pdf/Pdfhdr.h"
#include "pdf_text.h"
#include "temp_folder.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_catalogues.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet.h"
#include "worksheet/write_sheet.h"

namespace dudedur {
namespace {

using testing::IndexedCatalogue;
using testing::OperationsOnly;

using testing::PdfLine;
using testing::PdfPage;
using testing::ReadPdfPages;
using testing::TempFolder;

// Two parts, each drawn from a catalogue of its own: sums in result form, then products in
// argument form, over three sets drawn from seed 3.
TEST(SheetPartsTest, EverySetHoldsThePartsInOrderFromTheirOwnCatalogues) {
    // In OperationsOnly the flags run addition, subtraction, multiplication, division, as the
    // operations these tests expect show.
    const Dudedur sums = IndexedCatalogue(OperationsOnly(true, false, false, false));
    const Dudedur products = IndexedCatalogue(OperationsOnly(false, false, true, false));
    const PartSource parts[] = {
        {&sums, {.problems = 6, .instruction = "Oblicz."}},
        {&products,
         {.form = ExerciseForm::kArgument, .problems = 7, .instruction = "Uzupełnij okienka."}},
    };
    RandomSource random;
    random.Seed(3);
    // Each PartSource carries its own catalogue pointer, so the parts draw from separate
    // catalogues within one set.
    const Worksheet worksheet =
        MakeWorksheet(parts, {.setCount = 3, .twoSetsPerPage = false}, 0, random);

    // The rows of a set come from the parts, 6 + 7 = 13, because the options passed here give no
    // count of rows.
    EXPECT_EQ(worksheet.options.problemsPerSet, 13);
    ASSERT_EQ(worksheet.parts.size(), 2u);
    EXPECT_EQ(worksheet.parts[1].instruction, "Uzupełnij okienka.");
    ASSERT_EQ(worksheet.sets.size(), 3u);
    bool someBlankIsAnArgument = false;
    for (const WorksheetSet& set : worksheet.sets) {
        ASSERT_EQ(set.rows.size(), 13u);
        for (std::size_t j = 0; j < set.rows.size(); ++j) {
            const WorksheetRow& row = set.rows[j];
            // The first part's 6 rows come first in every set, then the second part's 7, with no
            // mixing.
            const bool first = j < 6;
            EXPECT_EQ(row.part, first ? 0 : 1) << j;
            EXPECT_EQ(row.problem.op2, first ? kOpAdd : kOpMul) << j;
            // Each row names its problem in its own part's catalogue.
            EXPECT_EQ(row.problem, (first ? sums : products).ProblemAt(row.group, row.index)) << j;
            // A result-form part always blanks the result, so that rule is checked row by row.
            if (first) {
                EXPECT_EQ(row.blank, kBlankResult) << j;
            }
            // For the argument-form part, the test asks only that some row among all 39 blanks
            // something other than the result.
            someBlankIsAnArgument = someBlankIsAnArgument || row.blank != kBlankResult;
        }
    }
    EXPECT_TRUE(someBlankIsAnArgument);
}

// Parts drawn from one catalogue share its repeats scope: with exactly as many problems as the
// set's rows, every problem comes once in each set.
TEST(SheetPartsTest, PartsOfOneCatalogueDoNotRepeatEachOther) {
    // The parts' rows, 4 + 6, equal the catalogue's ten problems, so with no repeats within a set
    // each problem must come exactly once per set.
    GenerationOptions small = OperationsOnly(true, false, false, false);
    small.addRange = 3;  // 0+0 … 3+0: ten sums
    const Dudedur catalogue = IndexedCatalogue(small);
    ASSERT_EQ(catalogue.ProblemCount(), 10);
    const PartSource parts[] = {{&catalogue, {.problems = 4, .instruction = "Oblicz."}},
                                {&catalogue, {.problems = 6, .instruction = "Jeszcze raz."}}};
    RandomSource random;
    // Twenty seeds are run so that the rule holds over many draws and not just one lucky one.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        random.Seed(seed);
        const Worksheet worksheet =
            MakeWorksheet(parts, {.setCount = 2, .repeats = RepeatScope::kWithinSet}, 0, random);
        for (const WorksheetSet& set : worksheet.sets) {
            // A problem is known by its group and index in the catalogue, so ten distinct pairs
            // mean ten distinct problems.
            std::set<std::tuple<int32_t, int32_t>> seen;
            for (const WorksheetRow& row : set.rows) seen.insert({row.group, row.index});
            EXPECT_EQ(seen.size(), 10u) << "seed " << seed;
        }
        // The catalogue holds exactly enough problems, so the draw never has to fall back on
        // repeats.
        EXPECT_FALSE(worksheet.repeatsRanOut);
    }
}

// The sheet of one part is the sheet of the one-part call, draw for draw.
TEST(SheetPartsTest, OnePartDrawsAsTheSheetOfOnePart) {
    const Dudedur catalogue = IndexedCatalogue(OperationsOnly(true, true, true, true));
    // The one-part call takes its rows and form from these options, and the part below repeats
    // them (18 rows, argument form) so that both calls ask for the same sheet.
    const WorksheetOptions options{
        .setCount = 4, .problemsPerSet = 18, .form = ExerciseForm::kArgument};
    RandomSource one;
    one.Seed(11);
    const Worksheet plain = MakeWorksheet(catalogue, options, false, 0, one);
    const PartSource part{&catalogue, {.form = ExerciseForm::kArgument, .problems = 18}};
    RandomSource other;
    // A second RandomSource gets the same seed, so both draws start from the same state and must
    // use it in the same order.
    other.Seed(11);
    // std::span over a single PartSource gives the parted overload a one-element list of parts.
    const Worksheet parted = MakeWorksheet(std::span(&part, 1), options, 0, other);
    ASSERT_EQ(parted.sets.size(), plain.sets.size());
    for (std::size_t i = 0; i < plain.sets.size(); ++i) {
        for (std::size_t j = 0; j < plain.sets[i].rows.size(); ++j) {
            EXPECT_EQ(parted.sets[i].rows[j].problem, plain.sets[i].rows[j].problem);
            EXPECT_EQ(parted.sets[i].rows[j].blank, plain.sets[i].rows[j].blank);
        }
    }
}

// The fixture makes a defined sheet, writes it to a PDF in a temporary folder and hands back what
// ReadPdfPages reads.
class SheetPartsPagesTest : public ::testing::Test {
  protected:
    // The sheet of `definition` in parts drawn from `seed`, written.
    Result<std::string> Generate(SheetDefinition spec, uint64_t seed = 1) {
        // Sets inParts on the caller's copy, so every definition goes through the parted path even
        // if it did not ask for it.
        spec.inParts = true;
        const Result<MadeSheet> made = testing::DefinedSheet(std::move(spec), {.seed = seed}, kNow);
        // A refusal from making the sheet is passed back unchanged, which lets ARefusedPartIsNamed
        // read its message.
        if (!made.ok()) return made.status();
        return WriteSheet(made.value(), testing::AtPath(home_ / "czesci.pdf"), pdf_, kNow);
    }

    // A fixed time, so the written sheet does not depend on the clock.
    static constexpr std::time_t kNow = 1733749507;
    TempFolder home_;
    // The PDF writer that WriteSheet uses for each file.
    TRolePDF pdf_;
};

// Four parts of 18 rows in all, on every layout: each set reads the pupil's line at its top, then
// each instruction above its part's rows, the rows numbered 1 to 18 through the set with each
// part's operation, every line clear of the next and above the footer. The answers page lists the
// 18 rows of each set.
TEST_F(SheetPartsPagesTest, InstructionsStandAboveTheirRowsNumberedThroughTheSet) {
    // The rows add up to 5 + 5 + 4 + 4 = 18; the third part's instruction is empty and prints no
    // line, so a set reads 18 rows and 3 instructions.
    SheetDefinition spec;
    spec.print.setCount = 2;
    spec.parts = {
        {OperationsOnly(true, false, false, false), ExerciseForm::kResult, 5, "Oblicz."},
        {OperationsOnly(false, false, true, false), ExerciseForm::kArgument, 5,
         "Uzupełnij okienka."},
        {OperationsOnly(false, true, false, false), ExerciseForm::kResult, 4, ""},
        {OperationsOnly(false, false, false, true), ExerciseForm::kResult, 4,
         "Podziel i wpisz wynik, ąęłóśżź."},
    };
    // Indexed by part, and each entry must appear between spaces in that part's rows;
    // multiplication prints as a bullet.
    const std::string operatorOfPart[] = {"+", "\u2022", "-", ":"};
    // All four layouts: one or two sets to a page, each with and without the pupil's line.
    for (const bool twoPerPage : {false, true}) {
        for (const bool pupilLine : {false, true}) {
            const std::string layout = std::string(twoPerPage ? "two" : "one") + " per page" +
                                       (pupilLine ? ", pupil line" : "");
            spec.print.twoSetsPerPage = twoPerPage;
            spec.print.pupilLine = pupilLine;
            const Result<std::string> written = Generate(spec, 7);
            ASSERT_TRUE(written.ok()) << layout << ": " << written.message();
            const std::vector<PdfPage> pages = ReadPdfPages(written.value());
            // Two sets, then an answers page: two to a page gives 1 + 1 pages, one to a page gives
            // 2 + 1.
            ASSERT_EQ(pages.size(), twoPerPage ? 2u : 3u) << layout;

            // Every page but the last, which holds the answers.
            for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
                const PdfPage& page = pages[p];
                // The column split sits 35 units left of the page's middle, and with two sets to a
                // page each set is read from its own side.
                const double middle = page.width / 2 - 35;
                for (const auto& [left, right] :
                     twoPerPage
                         ? std::vector<std::pair<double, double>>{{0, middle}, {middle, page.width}}
                         : std::vector<std::pair<double, double>>{{0, page.width}}) {
                    const std::string where = layout + ", page " + std::to_string(p + 1) +
                                              " from " + std::to_string(int(left));
                    std::vector<std::string> texts;
                    std::vector<double> baselines;
                    for (const PdfLine& line : page.Lines(left, right)) {
                        // Below the set's heading, above the footer.
                        if (line.baseline < 100 || line.baseline > page.height - 50) continue;
                        texts.push_back(line.Text());
                        baselines.push_back(line.baseline);
                    }
                    // The pupil's line prints as two lines, name and then date with a score out of
                    // 18; they are checked and then dropped so that the indices below match every
                    // layout.
                    if (pupilLine) {
                        ASSERT_GE(texts.size(), 2u) << where;
                        EXPECT_EQ(texts[0].rfind("Imię i nazwisko:", 0), 0u) << where;
                        EXPECT_EQ(texts[1].rfind("Data:", 0), 0u) << where;
                        EXPECT_NE(texts[1].find("/ 18"), std::string::npos) << where;
                        texts.erase(texts.begin(), texts.begin() + 2);
                        baselines.erase(baselines.begin(), baselines.begin() + 2);
                    }
                    ASSERT_EQ(texts.size(), 18u + 3u) << where;
                    // Index layout: 0 is instruction 1 and rows 1–5 sit at 1–5; 6 is instruction 2
                    // and rows 6–10 sit at 7–11; rows 11–14, which have no instruction, sit at
                    // 12–15; 16 is instruction 4 and rows 15–18 sit at 17–20.
                    EXPECT_EQ(texts[0], "Oblicz.") << where;
                    EXPECT_EQ(texts[6], "Uzupełnij okienka.") << where;
                    EXPECT_EQ(texts[16], "Podziel i wpisz wynik, ąęłóśżź.") << where;
                    int32_t row = 0;
                    int32_t part = 0;
                    // Walks the 21 lines, skipping instructions, and moves to the next part at
                    // each part's first row (7, 12, 17); the row number runs on through parts,
                    // reaching 18.
                    for (std::size_t k = 0; k < 21; ++k) {
                        if (k == 0 || k == 6 || k == 16) continue;
                        if (k == 7) part = 1;
                        if (k == 12) part = 2;
                        if (k == 17) part = 3;
                        ++row;
                        const std::string label = std::to_string(row) + ")";
                        EXPECT_EQ(texts[k].rfind(label, 0), 0u) << where << ": " << texts[k];
                        EXPECT_NE(texts[k].find(" " + operatorOfPart[part] + " "),
                                  std::string::npos)
                            << where << ": " << texts[k];
                    }
                    // At least 16 units between baselines, so no line overlaps the next.
                    for (std::size_t k = 1; k < baselines.size(); ++k) {
                        EXPECT_GE(baselines[k] - baselines[k - 1], 16.0) << where << " line " << k;
                    }
                    // The last line, with 4 units to spare, stays above the footer's limit used in
                    // the filter above.
                    EXPECT_LE(baselines.back() + 4.0, page.height - 50) << where;
                }
            }
            // Counts the answers page's lines that hold "18)": with both sets' last rows on one
            // line, exactly one line matches.
            std::size_t answerRows = 0;
            for (const PdfLine& line : pages.back().Lines()) {
                if (line.Compact().find("18)") != std::string::npos) ++answerRows;
            }
            EXPECT_EQ(answerRows, 1u) << layout << ": both blocks' last rows share a line";
        }
    }
}

// A part with no operation chosen is refused, and the message is prefixed with the part's number,
// here the second.
TEST_F(SheetPartsPagesTest, ARefusedPartIsNamed) {
    SheetDefinition spec;
    spec.parts = {{OperationsOnly(true, false, false, false), ExerciseForm::kResult, 5, "Oblicz."},
                  {OperationsOnly(false, false, false, false), ExerciseForm::kResult, 5, "Pusto."}};
    const Result<std::string> noOperation = Generate(spec);
    ASSERT_FALSE(noOperation.ok());
    EXPECT_TRUE(noOperation.status().IsRefusal());
    EXPECT_EQ(noOperation.message(), std::string("Część 2: ") + kNoOperationMessage);

    // The second part now has division alone, within 1, without 0 and 1; these options leave
    // nothing to draw, as the expected message shows.
    spec.parts[1].generation = OperationsOnly(false, false, false, true);
    spec.parts[1].generation.mulRange = 1;
    spec.parts[1].generation.skipZeroAndOne = true;
    const Result<std::string> noProblem = Generate(spec);
    ASSERT_FALSE(noProblem.ok());
    // Only the message is checked here, not whether the status is a refusal.
    EXPECT_EQ(noProblem.message(), std::string("Część 2: ") + kNoProblemFitsMessage);
}

}  // namespace
}  // namespace dudedur
