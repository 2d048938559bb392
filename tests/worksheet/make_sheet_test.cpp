// A sheet made first and written later: the catalogues a definition indexes, the sheet made from
// them, the writing of a made sheet, and one exercise drawn anew in a made sheet.
#include "worksheet/make_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "defined_sheet.h"
#include "indexed_catalogue.h"
#include "model/blank_position.h"
#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "model/sweep.h"
#include "pdf/Pdfhdr.h"
#include "pdf_text.h"
#include "temp_folder.h"
#include "worksheet/output_file.h"
#include "worksheet/row_redraw.h"
#include "worksheet/sheet_catalogues.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"
#include "worksheet/write_sheet.h"

namespace dudedur {
namespace {

using testing::DefinedSheet;
using testing::PdfPage;
using testing::ReadPdfPages;
using testing::TempFolder;

// The exercises of a sheet, row by row: catalogue group, index and blank.
using RowKey = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // group, index, blank, part
// Reduces each set to key tuples, so two worksheets compare equal by what was drawn alone; the
// problem values, options and document time are left out of the comparison.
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

// A sheet of one part, 3 sets of 10 rows, two to a page.
SheetDefinition Definition(bool addition, bool multiplication) {
    // Starts from a default definition and edits its front part only. With 3 sets of 10 rows and
    // two sets to a page, the writing test below expects 3 pages.
    SheetDefinition spec;
    spec.parts.front().generation.addition = addition;
    spec.parts.front().generation.multiplication = multiplication;
    spec.parts.front().problems = 10;
    spec.print = {.setCount = 3, .problemsPerSet = 10, .twoSetsPerPage = true};
    return spec;
}

// The sheet DefinedSheet makes from seed 11 at time 1234 must hold the same rows as a
// MakeWorksheet call run by hand on a freshly indexed catalogue with a RandomSource of the same
// seed.
TEST(MakeSheetTest, DrawsTheSheetMakeWorksheetDrawsFromTheSameSeed) {
    SheetDefinition spec = Definition(true, true);
    spec.parts.front().form = ExerciseForm::kArgument;
    const Result<MadeSheet> made = DefinedSheet(spec, {.seed = 11}, 1234);
    ASSERT_TRUE(made.ok()) << made.message();
    ASSERT_EQ(made.value().versions.size(), 1u);
    const Worksheet& sheet = made.value().versions.front();

    // Comparing rows by group and index means anything only if this catalogue is indexed from the
    // same generation options as the one DefinedSheet uses.
    const Dudedur catalogue = testing::IndexedCatalogue(spec.parts.front().generation);
    RandomSource same(11);
    WorksheetOptions print = spec.print;
    // The form is set on the part of the spec, but this MakeWorksheet takes it from the options,
    // so it is copied here for both draws to ask for the same exercises.
    print.form = ExerciseForm::kArgument;
    const Worksheet expected = MakeWorksheet(catalogue, print, false, 1234, same);
    EXPECT_EQ(Rows(sheet), Rows(expected));
    EXPECT_EQ(sheet.documentTime, 1234);
    ASSERT_EQ(sheet.sets.size(), 3u);
    // Every row's stored problem must be the one its catalogue holds at the row's group and index,
    // so the keys and the value agree.
    for (const WorksheetSet& set : sheet.sets) {
        for (const WorksheetRow& row : set.rows) {
            EXPECT_EQ(row.problem, catalogue.ProblemAt(row.group, row.index));
        }
    }
}

// Parts with equal generation options must point to one catalogue: parts 0 and 2 (sums) share one,
// and part 1 (products) gets its own.
TEST(SheetCataloguesTest, PartsWithTheSameOptionsShareACatalogue) {
    SheetDefinition spec = Definition(true, false);
    const GenerationOptions sums = spec.parts.front().generation;
    GenerationOptions products;
    products.addition = false;
    products.multiplication = true;
    spec.inParts = true;
    spec.parts = {{.generation = sums, .problems = 4, .instruction = "A"},
                  {.generation = products, .problems = 4, .instruction = "B"},
                  {.generation = sums, .problems = 4, .instruction = "C"}};
    Result<SheetCatalogues> catalogues = SheetCatalogues::Index(spec);
    ASSERT_TRUE(catalogues.ok());
    // Moved, the parts still name its catalogues.
    const SheetCatalogues moved = std::move(catalogues.value());
    // Parts() is read only from the moved object, so the pointer comparisons and the dereferences
    // below show that its parts still lead to usable catalogues.
    const std::span<const PartSource> parts = moved.Parts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].catalogue, parts[2].catalogue);
    EXPECT_NE(parts[0].catalogue, parts[1].catalogue);
    // Group 0 of each catalogue tells the two apart by content as well as by address: addition for
    // the sums, multiplication for the products.
    EXPECT_EQ(parts[0].catalogue->GroupPair(0).op2, kOpAdd);
    EXPECT_EQ(parts[1].catalogue->GroupPair(0).op2, kOpMul);
    EXPECT_EQ(parts[1].part.instruction, "B");
}

// Indexing catalogues and checking a definition must refuse an empty choice of operations with the
// same message.
TEST(SheetCataloguesTest, RefuseAsTheSpecDoes) {
    EXPECT_EQ(SheetCatalogues::Index(Definition(false, false)).status().message(),
              kNoOperationMessage);
    EXPECT_EQ(SheetDefinitionFrom(Definition(false, false)).status().message(),
              kNoOperationMessage);
    // Division alone with a range of 1, while zero and one are skipped, is expected to leave no
    // problem at all, which gives the second message.
    SheetDefinition empty = Definition(false, false);
    GenerationOptions& generation = empty.parts.front().generation;
    generation.division = true;
    generation.mulRange = 1;
    generation.skipZeroAndOne = true;
    EXPECT_EQ(SheetCatalogues::Index(empty).status().message(), kNoProblemFitsMessage);
}

// Each test draws its sheet with seed 5 at time 1000 and writes into its own temporary folder
// through one PDF writer.
class WriteSheetTest : public ::testing::Test {
  protected:
    MadeSheet Made(const SheetDefinition& spec) {
        Result<MadeSheet> made = DefinedSheet(spec, {.seed = 5}, 1000);
        EXPECT_TRUE(made.ok()) << made.message();
        return std::move(made).value();
    }

    TempFolder folder;
    TRolePDF pdf;
};

// WriteSheet must return the path of the file it wrote, named from the new time, and leave the
// made sheet's own time at 1000.
TEST_F(WriteSheetTest, WritesTheSameExercisesUnderTheNewTime) {
    const MadeSheet made = Made(Definition(true, true));
    const std::string out = folder.path() + "/out/";

    const Result<std::string> written = WriteSheet(made, testing::InFolder(out), pdf, 1733749507);
    ASSERT_TRUE(written.ok()) << written.status().message();
    EXPECT_EQ(written.value(), out + DocumentFileName(1733749507));
    // The made sheet stays as it was made.
    ASSERT_EQ(made.versions.size(), 1u);
    EXPECT_EQ(made.versions.front().documentTime, 1000);

    // The document shows exactly the made sheet, dated anew.
    Worksheet expected = made.versions.front();
    expected.documentTime = 1733749507;
    // A second writer puts the same sheet straight into a document, with only its time changed;
    // matching it line for line shows that WriteSheet neither adds nor changes a row.
    TRolePDF direct;
    const std::string directPath = folder.path() + "/direct.pdf";
    ASSERT_TRUE(WriteWorksheetDocument(direct, expected, {.path = directPath}).ok());
    const std::vector<PdfPage> pages = ReadPdfPages(written.value());
    const std::vector<PdfPage> directPages = ReadPdfPages(directPath);
    // Three sets two to a page fill two problem pages, and the answers take one more.
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages.size(), directPages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<std::string> lines;
        std::vector<std::string> directLines;
        for (const auto& line : pages[p].Lines()) lines.push_back(line.CompactMarked());
        for (const auto& line : directPages[p].Lines()) directLines.push_back(line.CompactMarked());
        EXPECT_EQ(lines, directLines) << "page " << p + 1;
    }
}

// The output path is an existing folder: WriteSheet must report a refusal, not some other failure,
// and leave that folder empty.
TEST_F(WriteSheetTest, RefusesAPathThatMayNotBeWrittenAndWritesNothing) {
    const std::string path = folder.path() + "/a folder";
    std::filesystem::create_directory(path);
    const Result<std::string> written =
        WriteSheet(Made(Definition(true, false)), testing::AtPath(path), pdf, 0);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.status().IsRefusal());
    EXPECT_TRUE(std::filesystem::is_empty(path));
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
    // 1 holds the single difference.
    EXPECT_EQ(catalogue.GroupCount(), 2);
    EXPECT_EQ(catalogue.GroupPair(0), (OperType{kOpNone, kOpAdd}));
    EXPECT_EQ(catalogue.GroupSize(0), 3);
    EXPECT_EQ(catalogue.GroupSize(1), 1);
    return catalogue;
}

// Only the problem and its keys are set; every other field keeps its default.
WorksheetRow RowOf(const Dudedur& catalogue, int32_t group, int32_t index) {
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
    // Walks the shape of `before`, so `after` must have at least as many sets and rows. A row
    // counts as changed if any key or its problem differs.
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

// `ranOut` is whether the redraw is expected to set repeatsRanOut because the scope had to give
// way.
struct ScopeCase {
    RepeatScope scope;
    std::set<int32_t> indexes;  // what the first row of set 1 may become
    bool ranOut;
};

// Over 40 seeds, the indexes seen must equal the expected set exactly. This checks that every
// allowed sum turns up and no other does, including the row's own sum 0. Within the sheet all
// three sums are already used, so any other sum is taken and the sheet records that repeats ran
// out.
TEST(RedrawRowTest, TakesAnotherProblemOfTheGroupThatTheRepeatsScopeAllows) {
    const Dudedur catalogue = SmallCatalogue();
    const PartSource parts[] = {{&catalogue, {.problems = 3}}};
    // Set 1 uses sum 1 besides the row, set 2 uses sum 2: within the set only sum 2 is free;
    // within the sheet nothing is, so the scope gives way.
    for (const ScopeCase& c : {ScopeCase{RepeatScope::kAllowed, {1, 2}, false},
                               ScopeCase{RepeatScope::kWithinSet, {2}, false},
                               ScopeCase{RepeatScope::kWithinSheet, {1, 2}, true}}) {
        std::set<int32_t> seen;
        for (uint64_t seed = 0; seed < 40; ++seed) {
            const Worksheet before = SmallSheet(catalogue, c.scope);
            Worksheet after = before;
            RandomSource random(seed);
            // Only row 0 of set 0 may change. The rest of the sheet, including set 2's copy of sum
            // 0, must stay as it was.
            ASSERT_TRUE(RedrawRow(after, parts, 0, 0, random));
            ASSERT_EQ(Changed(before, after), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
            const WorksheetRow& row = after.sets[0].rows[0];
            EXPECT_EQ(row.group, 0);
            EXPECT_EQ(row.part, 0);
            EXPECT_TRUE(row.problem == catalogue.ProblemAt(0, row.index));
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
    // Row 2 of set 0 is the only problem of its group, so there is nothing else to take. The other
    // three calls name a set or row past either end. Each must return false and change nothing.
    EXPECT_FALSE(RedrawRow(after, parts, 0, 2, random));  // the one difference
    EXPECT_FALSE(RedrawRow(after, parts, 2, 0, random));
    EXPECT_FALSE(RedrawRow(after, parts, 0, 3, random));
    EXPECT_FALSE(RedrawRow(after, parts, -1, 0, random));
    EXPECT_TRUE(Changed(before, after).empty());
}

TEST(RedrawRowTest, KeepsASheetWithoutRepeatsFreeOfThemRowAfterRow) {
    // Sheets in two parts, the second with the missing argument; the first and the third part
    // share a catalogue and so the scope.
    SheetDefinition draft = Definition(true, false);
    const GenerationOptions sums = draft.parts.front().generation;
    GenerationOptions mixed = sums;
    mixed.subtraction = true;
    mixed.multiplication = true;
    draft.inParts = true;
    draft.parts = {{.generation = sums, .problems = 5},
                   {.generation = mixed, .form = ExerciseForm::kArgument, .problems = 5},
                   {.generation = sums, .problems = 5}};
    // With no count per set given, each set holds the parts' 5+5+5 = 15 rows, which is why the
    // rounds pick rows 0 to 14 in sets 0 to 3.
    draft.print = {.setCount = 4, .repeats = RepeatScope::kWithinSheet};
    const Result<SheetDefinition> spec = SheetDefinitionFrom(draft);
    ASSERT_TRUE(spec.ok()) << spec.message();
    Result<SheetCatalogues> catalogues = SheetCatalogues::Index(spec.value());
    ASSERT_TRUE(catalogues.ok());
    RandomSource random(9);
    const std::span<const PartSource> parts = catalogues.value().Parts();
    Worksheet worksheet = MakeWorksheet(parts, spec.value().print, 0, random);

    // Each of 200 random redraws must change only the row it names, and keep its group, part and
    // operators while taking a different index.
    for (int round = 0; round < 200; ++round) {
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
        EXPECT_NE(now.index, was.index);
        EXPECT_EQ(now.problem.op1, was.problem.op1);
        EXPECT_EQ(now.problem.op2, was.problem.op2);
        // Part 1 asks for the missing argument, so its blank is either the result or a position
        // with exactly one answer; the other parts only ever blank the result.
        if (now.part == 1) {
            EXPECT_TRUE(now.blank == kBlankResult || HasOneAnswer(now.problem, now.blank));
        } else {
            EXPECT_EQ(now.blank, kBlankResult);
        }
        // Keys include the catalogue pointer, so parts 0 and 2, which share a catalogue, count as
        // one pool and a sum repeated across them is caught.
        std::set<std::tuple<const Dudedur*, int32_t, int32_t>> used;
        for (const WorksheetSet& each : worksheet.sets) {
            for (const WorksheetRow& r : each.rows) {
                EXPECT_TRUE(used.emplace(parts[r.part].catalogue, r.group, r.index).second)
                    << "a repeat after round " << round;
            }
        }
    }
    EXPECT_FALSE(worksheet.repeatsRanOut);
}

}  // namespace
}  // namespace dudedur
