/*
 * Tests that MakeWorksheet picks catalogue problems and that drawing a worksheet's pages depends
 * on the worksheet alone. Each shape in kShapes is built twice from the same seed, once through
 * the process-wide random source and once through its own RandomSource, and the two must agree row
 * by row. The written document goes to a RecordingPdfLibrary, and each page drawn again on a fresh
 * RecordingCanvas must reproduce that recorded page. A catalogue of zero products checks where the
 * blank falls when no argument slot has exactly one answer.
 */
#include "worksheet/worksheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "indexed_catalogue.h"
#include "model/catalogue.h"
#include "model/random.h"
#include "option_tables.h"
#include "pdf/Pdfhdr.h"
#include "problem_text.h"
#include "recording_pdf.h"
#include "worksheet/worksheet_pages.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {
namespace {

using testing::DrawCall;
using testing::RecordingCanvas;
using testing::RecordingPdfLibrary;

// A fresh catalogue for each shape, so that nothing one run does to it carries into the next.
Dudedur SmallCatalogue() { return testing::IndexedCatalogue(testing::FourSmallGroups()); }

// Every call of a canvas, one per line, with the font in force: what a page looks like.
std::string Dump(const std::vector<DrawCall>& calls) {
    // Of the font's colour only the red channel enters the dump, and of its style only bold, so
    // calls that differ only in the other channels or style flags dump the same.
    std::ostringstream out;
    for (const DrawCall& call : calls) {
        // The cast prints the call kind as a number rather than as an enumerator.
        out << static_cast<int>(call.kind) << " " << call.x << "," << call.y << " \"" << call.text
            << "\" " << call.font.name << " " << call.font.size << " " << call.font.charset << " "
            << int{call.font.color.red} << " " << call.font.style.bold << "\n";
    }
    return out.str();
}

// Keeps the recorded calls of one page in their recorded order, so they can be compared with a
// page drawn alone.
std::vector<DrawCall> OnPage(const std::vector<DrawCall>& calls, int32_t page) {
    std::vector<DrawCall> found;
    for (const DrawCall& call : calls) {
        if (call.page == page) found.push_back(call);
    }
    return found;
}

struct PageSizeUnits {
    int32_t width;
    int32_t height;
};

// Converts the worksheet paper's named size from points to canvas units; the test checks that the
// PDF reports the same width and height.
PageSizeUnits SizeOf(const Worksheet& worksheet) {
    const Paper paper = WorksheetPaper(worksheet);
    const PagePoints points = NamedPageSize(paper.size, paper.orientation);
    return {PointsToCanvasUnits(points.width, kCanvasUnitsPerInch),
            PointsToCanvasUnits(points.height, kCanvasUnitsPerInch)};
}

// Worksheets of different shapes: one or two sets to a page, an odd number of sets, three
// arguments, the missing argument, the pupil's line, repeats forbidden.
struct Shape {
    std::string name;
    WorksheetOptions options;
    bool threeArguments;
};
// The first shape uses the default options throughout.
const Shape kShapes[] = {
    {"defaults", {}, false},
    {"five sets, two to a page, 18 problems, missing argument",
     {.setCount = 5, .problemsPerSet = 18, .twoSetsPerPage = true, .form = ExerciseForm::kArgument},
     false},
    {"three sets, one to a page, pupil line, no repeats in the sheet",
     {.setCount = 3,
      .problemsPerSet = 10,
      .twoSetsPerPage = false,
      .form = ExerciseForm::kArgument,
      .pupilLine = true,
      .repeats = RepeatScope::kWithinSheet},
     true},
};

TEST(MakeWorksheet, DrawsAsTheProcessSourceWouldEachRowACatalogueProblem) {
    for (const Shape& shape : kShapes) {
        const Dudedur catalogue = SmallCatalogue();
        // The process source is seeded with 77 and the own source is built with 77, so any row
        // where the two differ means that MakeWorksheet drew differently from the two sources.
        SeedRandom(77);
        const Worksheet fromProcess =
            MakeWorksheet(catalogue, shape.options, shape.threeArguments, 0, ProcessRandom());
        RandomSource own(77);
        const Worksheet fromOwn =
            MakeWorksheet(catalogue, shape.options, shape.threeArguments, 0, own);

        ASSERT_EQ(fromProcess.sets.size(), static_cast<size_t>(shape.options.setCount))
            << shape.name;
        ASSERT_EQ(fromOwn.sets.size(), fromProcess.sets.size()) << shape.name;
        for (int32_t m = 0; m < shape.options.setCount; ++m) {
            const std::vector<WorksheetRow>& rows = fromProcess.sets[m].rows;
            ASSERT_EQ(rows.size(), static_cast<size_t>(shape.options.problemsPerSet)) << shape.name;
            ASSERT_EQ(fromOwn.sets[m].rows.size(), rows.size()) << shape.name;
            for (size_t k = 0; k < rows.size(); ++k) {
                const std::string where =
                    shape.name + ", set " + std::to_string(m + 1) + ", row " + std::to_string(k);
                const WorksheetRow& row = rows[k];
                // The group and index must both lie inside the catalogue, and the row's problem
                // must be the catalogue problem at that place.
                ASSERT_LT(row.group, catalogue.GroupCount()) << where;
                ASSERT_LT(row.index, catalogue.GroupSize(row.group)) << where;
                EXPECT_TRUE(row.problem == catalogue.ProblemAt(row.group, row.index)) << where;
                const WorksheetRow& same = fromOwn.sets[m].rows[k];
                EXPECT_EQ(same.group, row.group) << where;
                EXPECT_EQ(same.index, row.index) << where;
                EXPECT_EQ(same.blank, row.blank) << where;
            }
        }
    }
}

// A page is drawn from the worksheet alone: drawn on its own, it is the page of the document,
// and drawing takes no random number.
TEST(WorksheetPages, EachPageDrawnAloneIsThePageOfTheDocument) {
    for (const Shape& shape : kShapes) {
        const Dudedur catalogue = SmallCatalogue();
        RandomSource random(2024);
        const Worksheet worksheet =
            MakeWorksheet(catalogue, shape.options, shape.threeArguments, 1733749507, random);

        RecordingPdfLibrary::Record record;
        TRolePDF pdf(std::make_unique<RecordingPdfLibrary>(record));
        // Seeding with 9 before writing and reading the next number afterwards gives the first
        // number of seed 9 only if writing drew none; reseeding and drawing again gives that first
        // number to compare.
        SeedRandom(9);
        ASSERT_TRUE(WriteWorksheetDocument(pdf, worksheet, {.path = "/tmp/pages.pdf"}).ok())
            << shape.name;
        const double next = NextUniform();
        SeedRandom(9);
        EXPECT_EQ(NextUniform(), next) << shape.name << ": the pages took a random number";
        ASSERT_EQ(record.pages, PageCount(worksheet)) << shape.name;

        const PageSizeUnits size = SizeOf(worksheet);
        EXPECT_EQ(size.width, pdf.GetPageWidth()) << shape.name;
        EXPECT_EQ(size.height, pdf.GetPageHeight()) << shape.name;
        // Page 0, a negative page and the page just past the last must all leave the canvas
        // untouched.
        for (const int32_t outside : {0, -1, PageCount(worksheet) + 1}) {
            RecordingCanvas nothing;
            DrawWorksheetPage(nothing, worksheet, outside, size.width, size.height);
            EXPECT_TRUE(nothing.calls.empty()) << shape.name << ", page " << outside;
        }
        // Last page first, so that nothing a page before leaves on the canvas can help.
        for (int32_t page = PageCount(worksheet); page >= 1; --page) {
            RecordingCanvas alone;
            DrawWorksheetPage(alone, worksheet, page, size.width, size.height);
            EXPECT_EQ(Dump(alone.calls), Dump(OnPage(record.canvas.calls, page)))
                << shape.name << ", page " << page;
        }
    }
}

// With one missing argument, 0 * 0 = 0 has no argument slot with one answer: its rows carry
// their blank at the result. In the products up to 0 every other problem has one slot with one
// answer, 0, so every row shows one blank, and the answers show it red as 0.
TEST(WorksheetPages, ARowWithEveryArgumentAmbiguousShowsTheBlankAtTheResult) {
    GenerationOptions zeros = testing::OperationsOnly(false, false, true, false);
    // A multiplication range of 0 limits the catalogue to the products up to 0.
    zeros.mulRange = 0;
    const Dudedur catalogue = testing::IndexedCatalogue(zeros);
    RandomSource random(9);  // draws 0 * 0 twice
    const Worksheet worksheet = MakeWorksheet(
        catalogue, {.setCount = 1, .problemsPerSet = 18, .form = ExerciseForm::kArgument}, false, 0,
        random);
    int32_t allAmbiguous = 0;
    for (const WorksheetRow& row : worksheet.sets[0].rows) {
        // The problem counts as 0 * 0 when both of its fields b and c are zero.
        if (row.problem.b == 0 && row.problem.c == 0) {
            EXPECT_EQ(row.blank, kBlankResult);
            ++allAmbiguous;
        } else {
            EXPECT_NE(row.blank, kBlankResult) << testing::ProblemText(row.problem);
        }
    }
    // Without at least one 0 * 0 row, the check above would pass without testing the ambiguous
    // case.
    ASSERT_GT(allAmbiguous, 0) << "the seed draws no 0 * 0";
    RecordingCanvas problems;
    // With a single set, page 1 holds its problems and page 2 its answers.
    DrawWorksheetPage(problems, worksheet, 1, 793, 1123);
    int32_t blanks = 0;
    // Counts the blank marks; each of the 18 rows must show exactly one.
    for (const DrawCall& call : problems.Texts()) blanks += call.text == "__" ? 1 : 0;
    EXPECT_EQ(blanks, 18);

    RecordingCanvas answers;
    DrawWorksheetPage(answers, worksheet, 2, 793, 1123);
    int32_t redResults = 0;
    for (const DrawCall& call : answers.Texts()) {
        // Any text drawn in red is a filled blank, and with these products every answer is 0.
        if (call.font.color == kRed) {
            EXPECT_EQ(call.text, "0");
            ++redResults;
        }
    }
    EXPECT_EQ(redResults, 18);
}

}  // namespace
}  // namespace dudedur
