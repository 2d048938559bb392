// A sheet made first and written later: the catalogues a request owns, the sheet made from them,
// the writing of a made sheet, and one exercise drawn anew in a made sheet.
#include "worksheet/sheet_draft.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "indexed_catalogue.h"
#include "model/blank_position.h"
#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "model/sweep.h"
#include "pdf/Pdfhdr.h"
#include "pdf_text.h"
#include "temp_folder.h"
#include "worksheet/generate_action.h"
#include "worksheet/output_file.h"
#include "worksheet/row_redraw.h"
#include "worksheet/worksheet.h"

namespace dudedur {
namespace {

using testing::PdfPage;
using testing::ReadPdfPages;
using testing::TempFolder;

// The exercises of a sheet, row by row: catalogue group, index and blank.
using RowKey = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // group, index, blank, part
// Reduces each set to its row keys so that two worksheets compare by which exercises were drawn,
// without comparing problem values or times.
std::vector<std::vector<RowKey>> Rows(const Worksheet& worksheet) {
    std::vector<std::vector<RowKey>> sets;
    for (const WorksheetSet& set : worksheet.sets) {
        sets.emplace_back();
        for (const WorksheetRow& row : set.rows) {
            sets.back().emplace_back(row.group, row.index, row.blank, row.part);
        }
    }
    return sets;
}

// Builds three sets of 10 problems, two sets to a page, with only the addition and multiplication
// flags set by the caller and the other generation options left at their defaults.
GenerateRequest Request(bool addition, bool multiplication) {
    GenerateRequest request;
    request.generation.addition = addition;
    request.generation.multiplication = multiplication;
    request.worksheet = {.setCount = 3, .problemsPerSet = 10, .twoSetsPerPage = true};
    return request;
}

// The request's own catalogues, drawn with seed 11 at time 1234, must give the same rows as
// MakeWorksheet on a catalogue indexed from the same generation options.
TEST(RequestCataloguesTest, MakeTheSheetTheGenerateActionMakesFromTheSameDraws) {
    GenerateRequest request = Request(true, true);
    request.worksheet.form = ExerciseForm::kArgument;
    Result<RequestCatalogues> catalogues = RequestCatalogues::Index(request);
    ASSERT_TRUE(catalogues.ok()) << catalogues.status().message();
    RandomSource random(11);
    const Worksheet made = MakeRequestedWorksheet(catalogues.value(), request, 1234, random);

    const Dudedur catalogue = testing::IndexedCatalogue(request.generation);
    // A second source with the same seed 11 repeats the draws of the first, so any difference in
    // rows comes from the catalogues.
    RandomSource same(11);
    const Worksheet expected = MakeWorksheet(catalogue, request.worksheet, false, 1234, same);
    EXPECT_EQ(Rows(made), Rows(expected));
    EXPECT_EQ(made.documentTime, 1234);
    ASSERT_EQ(made.sets.size(), 3u);
    for (const WorksheetSet& set : made.sets) {
        for (const WorksheetRow& row : set.rows) {
            // Every row carries the problem the catalogue holds at its group and index, not only
            // the keys.
            EXPECT_EQ(row.problem, catalogue.ProblemAt(row.group, row.index));
        }
    }
}

TEST(RequestCataloguesTest, PartsWithTheSameOptionsShareACatalogue) {
    GenerateRequest request = Request(true, false);
    const GenerationOptions sums = request.generation;
    GenerationOptions products;
    products.addition = false;
    products.multiplication = true;
    request.parts = {{.generation = sums, .problems = 4, .instruction = "A"},
                     {.generation = products, .problems = 4, .instruction = "B"},
                     {.generation = sums, .problems = 4, .instruction = "C"}};
    // Parts 0 and 2 have equal generation options and part 1 multiplies, so two catalogues are
    // expected for three parts.
    Result<RequestCatalogues> catalogues = RequestCatalogues::Index(request);
    ASSERT_TRUE(catalogues.ok());
    // Moved, the parts still name its catalogues.
    const RequestCatalogues moved = std::move(catalogues.value());
    // The parts are read only from the moved-to object, and the reads through their catalogue
    // pointers below check that those pointers still reach the catalogues.
    const std::span<const PartSource> parts = moved.Parts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].catalogue, parts[2].catalogue);
    EXPECT_NE(parts[0].catalogue, parts[1].catalogue);
    // The op2 of the first group pair tells which operation a catalogue was built for.
    EXPECT_EQ(parts[0].catalogue->GroupPair(0).op2, kOpAdd);
    EXPECT_EQ(parts[1].catalogue->GroupPair(0).op2, kOpMul);
    EXPECT_EQ(parts[1].part.instruction, "B");
}

TEST(RequestCataloguesTest, RefuseAsTheGenerateActionDoes) {
    // With no operation, indexing is refused with the same message SheetDefinitionFrom gives.
    EXPECT_EQ(RequestCatalogues::Index(Request(false, false)).status().message(),
              kNoOperationMessage);
    GenerateRequest empty = Request(false, false);
    // Division alone, with a mulRange of 1 and zero and one skipped, leaves no problem to index,
    // so indexing fails with kNoProblemFitsMessage.
    empty.generation.division = true;
    empty.generation.mulRange = 1;
    empty.generation.skipZeroAndOne = true;
    EXPECT_EQ(RequestCatalogues::Index(empty).status().message(), kNoProblemFitsMessage);
}

class WriteMadeWorksheetTest : public ::testing::Test {
  protected:
    // Makes a sheet from the request's own catalogues with seed 5 at time 1000, independent of the
    // session's model.
    Worksheet Made(const GenerateRequest& request) {
        Result<RequestCatalogues> catalogues = RequestCatalogues::Index(request);
        EXPECT_TRUE(catalogues.ok());
        RandomSource random(5);
        return MakeRequestedWorksheet(catalogues.value(), request, 1000, random);
    }

    TempFolder folder;
    // The window's catalogue is left empty; the test later checks it is still empty, showing that
    // writing uses only the made rows.
    Dudedur model;
    TRolePDF pdf;
    WorksheetSession session{model, pdf, 0};
};

TEST_F(WriteMadeWorksheetTest, WritesTheSameExercisesUnderTheNewTime) {
    GenerateRequest request = Request(true, true);
    request.outputFolder = folder.path() + "/out/";
    const Worksheet made = Made(request);
    // A fixed clock makes both the file name and the new document time predictable.
    session.now = [] { return std::time_t{1733749507}; };

    const Result<std::string> written = WriteMadeWorksheet(request, made, session);
    ASSERT_TRUE(written.ok()) << written.status().message();
    // The file is written in the output folder under the name DocumentFileName gives for the new
    // time.
    EXPECT_EQ(written.value(), request.outputFolder + DocumentFileName(1733749507));
    EXPECT_EQ(session.documentTime, 1733749507);
    ASSERT_NE(session.worksheet, nullptr);
    EXPECT_EQ(session.worksheet->documentTime, 1733749507);
    EXPECT_EQ(Rows(*session.worksheet), Rows(made));
    EXPECT_EQ(model.GroupCount(), 0);  // the window's catalogue is not touched

    // The document shows exactly the made sheet, dated anew.
    Worksheet expected = made;
    // The expected document is the made sheet with only its time changed, written directly with no
    // session, so the comparison isolates what WriteMadeWorksheet adds.
    expected.documentTime = 1733749507;
    TRolePDF direct;
    const std::string directPath = folder.path() + "/direct.pdf";
    ASSERT_TRUE(WriteWorksheetDocument(direct, expected, {.path = directPath}).ok());
    const std::vector<PdfPage> pages = ReadPdfPages(written.value());
    const std::vector<PdfPage> directPages = ReadPdfPages(directPath);
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages.size(), directPages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<std::string> lines;
        std::vector<std::string> directLines;
        // Each page is compared as the lines of its text in compact marked form, not as raw PDF
        // bytes.
        for (const auto& line : pages[p].Lines()) lines.push_back(line.CompactMarked());
        for (const auto& line : directPages[p].Lines()) directLines.push_back(line.CompactMarked());
        EXPECT_EQ(lines, directLines) << "page " << p + 1;
    }
}

TEST_F(WriteMadeWorksheetTest, RefusesAPathThatMayNotBeWrittenAndKeepsTheLastSheet) {
    GenerateRequest request = Request(true, false);
    // The output path names a directory that already exists, so no file can be written there.
    request.outputPath = folder.path() + "/a folder";
    std::filesystem::create_directory(request.outputPath);
    const Result<std::string> written = WriteMadeWorksheet(request, Made(request), session);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.status().IsRefusal());
    // The session gets no worksheet from a refused write.
    EXPECT_EQ(session.worksheet, nullptr);
}

// A catalogue small enough to see the repeats scope at work: sums and differences up to 3 of
// arguments from 1 with a result of at least 2, the sums 1+1, 1+2, 2+1 and the one difference 3-1.
Dudedur SmallCatalogue() {
    GenerationOptions options;
    options.subtraction = true;
    options.addRange = 3;
    options.minArgument = 1;
    options.minResult = 2;
    const Dudedur catalogue = testing::IndexedCatalogue(options);
    // These checks pin the shape the redraw tests rely on: group 0 holds the three sums and group
    // 1 holds the one difference.
    EXPECT_EQ(catalogue.GroupCount(), 2);
    EXPECT_EQ(catalogue.GroupPair(0), (OperType{kOpNone, kOpAdd}));
    EXPECT_EQ(catalogue.GroupSize(0), 3);
    EXPECT_EQ(catalogue.GroupSize(1), 1);
    return catalogue;
}

WorksheetRow RowOf(const Dudedur& catalogue, int32_t group, int32_t index) {
    // The blank and the part take the WorksheetRow defaults; only the problem, group and index are
    // set.
    return {.problem = catalogue.ProblemAt(group, index), .group = group, .index = index};
}

// Set 1: sums 0 and 1, the difference; set 2: sum 2.
Worksheet SmallSheet(const Dudedur& catalogue, RepeatScope scope) {
    Worksheet worksheet;
    worksheet.options = {.setCount = 2, .problemsPerSet = 3, .repeats = scope};
    worksheet.parts = {{.problems = 3}};
    worksheet.sets = {{{RowOf(catalogue, 0, 0), RowOf(catalogue, 0, 1), RowOf(catalogue, 1, 0)}},
                      {{RowOf(catalogue, 0, 2), RowOf(catalogue, 0, 0), RowOf(catalogue, 1, 0)}}};
    return worksheet;
}

// Rows of `after` that differ from `before`, as (set, row).
std::vector<std::pair<int32_t, int32_t>> Changed(const Worksheet& before, const Worksheet& after) {
    std::vector<std::pair<int32_t, int32_t>> changed;
    for (std::size_t i = 0; i < before.sets.size(); ++i) {
        for (std::size_t j = 0; j < before.sets[i].rows.size(); ++j) {
            const WorksheetRow& a = before.sets[i].rows[j];
            const WorksheetRow& b = after.sets[i].rows[j];
            if (a.group != b.group || a.index != b.index || a.blank != b.blank ||
                a.part != b.part || !(a.problem == b.problem)) {
                changed.emplace_back(static_cast<int32_t>(i), static_cast<int32_t>(j));
            }
        }
    }
    return changed;
}

struct ScopeCase {
    RepeatScope scope;
    // ranOut is the expected value of the worksheet's repeatsRanOut after the redraw.
    std::set<int32_t> indexes;  // what the first row of set 1 may become
    bool ranOut;
};

TEST(RedrawRowTest, TakesAnotherProblemOfTheGroupThatTheRepeatsScopeAllows) {
    const Dudedur catalogue = SmallCatalogue();
    const PartSource parts[] = {{&catalogue, {.problems = 3}}};
    // Set 1 uses sum 1 besides the row, set 2 uses sum 2: within the set only sum 2 is free;
    // within the sheet nothing is, so the scope gives way.
    for (const ScopeCase& c : {ScopeCase{RepeatScope::kAllowed, {1, 2}, false},
                               ScopeCase{RepeatScope::kWithinSet, {2}, false},
                               ScopeCase{RepeatScope::kWithinSheet, {1, 2}, true}}) {
        std::set<int32_t> seen;
        // Forty seeds are expected to reach every allowed index, and the indexes seen must match
        // exactly.
        for (uint64_t seed = 0; seed < 40; ++seed) {
            const Worksheet before = SmallSheet(catalogue, c.scope);
            Worksheet after = before;
            RandomSource random(seed);
            ASSERT_TRUE(RedrawRow(after, parts, 0, 0, random));
            // Only the redrawn row may change; the rest of the sheet stays as it was.
            ASSERT_EQ(Changed(before, after), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
            const WorksheetRow& row = after.sets[0].rows[0];
            EXPECT_EQ(row.group, 0);
            EXPECT_EQ(row.part, 0);
            EXPECT_TRUE(row.problem == catalogue.ProblemAt(0, row.index));
            // A part of the default form keeps the result as the blank.
            EXPECT_EQ(row.blank, kBlankResult);
            EXPECT_EQ(after.repeatsRanOut, c.ranOut);
            seen.insert(row.index);
        }
        EXPECT_EQ(seen, c.indexes) << static_cast<int>(c.scope);
    }
}

TEST(RedrawRowTest, LeavesAGroupOfOneProblemAndRowsThatDoNotExist) {
    const Dudedur catalogue = SmallCatalogue();
    const PartSource parts[] = {{&catalogue, {.problems = 3}}};
    const Worksheet before = SmallSheet(catalogue, RepeatScope::kAllowed);
    Worksheet after = before;
    RandomSource random(1);
    // Sum rows can change, but the difference is alone in its group and so cannot. Set 2 does not
    // exist, nor do row 3 or set -1; each returns false and nothing changes.
    EXPECT_FALSE(RedrawRow(after, parts, 0, 2, random));  // the one difference
    EXPECT_FALSE(RedrawRow(after, parts, 2, 0, random));
    EXPECT_FALSE(RedrawRow(after, parts, 0, 3, random));
    EXPECT_FALSE(RedrawRow(after, parts, -1, 0, random));
    EXPECT_TRUE(Changed(before, after).empty());
}

TEST(RedrawRowTest, KeepsASheetWithoutRepeatsFreeOfThemRowAfterRow) {
    // Sheets in two parts, the second with the missing argument; the first and the third part
    // share a catalogue and so the scope.
    GenerateRequest request = Request(true, false);
    GenerationOptions mixed = request.generation;
    mixed.subtraction = true;
    mixed.multiplication = true;
    request.parts = {{.generation = request.generation, .problems = 5},
                     {.generation = mixed, .form = ExerciseForm::kArgument, .problems = 5},
                     {.generation = request.generation, .problems = 5}};
    // Three parts of 5 problems give 15 rows in each of 4 sets, which matches the ranges 0 to 3
    // and 0 to 14 drawn below.
    request.worksheet = {.setCount = 4, .repeats = RepeatScope::kWithinSheet};
    Result<RequestCatalogues> catalogues = RequestCatalogues::Index(request);
    ASSERT_TRUE(catalogues.ok());
    RandomSource random(9);
    Worksheet worksheet = MakeRequestedWorksheet(catalogues.value(), request, 0, random);
    const std::span<const PartSource> parts = catalogues.value().Parts();

    for (int round = 0; round < 200; ++round) {
        // The same source chooses the row and draws its new exercise, so the 200 rounds are fixed
        // by seed 9.
        const int32_t set = random.InRange(0, 3);
        const int32_t row = random.InRange(0, 14);
        const Worksheet before = worksheet;
        ASSERT_TRUE(RedrawRow(worksheet, parts, set, row, random));
        ASSERT_EQ(Changed(before, worksheet),
                  (std::vector<std::pair<int32_t, int32_t>>{{set, row}}));
        const WorksheetRow& was = before.sets[set].rows[row];
        const WorksheetRow& now = worksheet.sets[set].rows[row];
        EXPECT_EQ(now.group, was.group);
        EXPECT_EQ(now.part, was.part);
        // A redraw keeps the group and both operations of the row but always takes another index.
        EXPECT_NE(now.index, was.index);
        EXPECT_EQ(now.problem.op1, was.problem.op1);
        EXPECT_EQ(now.problem.op2, was.problem.op2);
        if (now.part == 1) {
            // Only the part in argument form may blank something other than the result, and then
            // only a position with one answer.
            EXPECT_TRUE(now.blank == kBlankResult || HasOneAnswer(now.problem, now.blank));
        } else {
            EXPECT_EQ(now.blank, kBlankResult);
        }
        std::set<std::tuple<const Dudedur*, int32_t, int32_t>> used;
        for (const WorksheetSet& each : worksheet.sets) {
            for (const WorksheetRow& r : each.rows) {
                // Rows count as repeats when their part's catalogue, group and index all match, so
                // the first and third parts, which share a catalogue, may not repeat each other.
                EXPECT_TRUE(used.emplace(parts[r.part].catalogue, r.group, r.index).second)
                    << "a repeat after round " << round;
            }
        }
    }
    // With enough problems across 200 redraws, the sheet never has to give way on repeats.
    EXPECT_FALSE(worksheet.repeatsRanOut);
}

}  // namespace
}  // namespace dudedur
