#include "worksheet/worksheet_writer.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "indexed_catalogue.h"
#include "model/blank_position.h"
#include "model/catalogue.h"
#include "model/random.h"
#include "pdf/Pdfhdr.h"
#include "recording_pdf.h"
#include "worksheet/worksheet.h"

namespace dudedur {
namespace {

using testing::DrawCall;
using testing::RecordingPdfLibrary;

// A worksheet written through the component onto a recording library.
class WorksheetWriterTest : public ::testing::Test {
  protected:
    WorksheetWriterTest()
        : pdf_(std::make_unique<RecordingPdfLibrary>(record_)),
          model_(testing::IndexedCatalogue(testing::FourSmallGroups())) {}

    Result<std::string> Write(int32_t sets, int32_t problems, bool twoPerPage, bool missing = false,
                              bool three = false) {
        WorksheetOptions options;
        options.setCount = sets;
        options.problemsPerSet = problems;
        options.twoSetsPerPage = twoPerPage;
        options.form = missing ? ExerciseForm::kArgument : ExerciseForm::kResult;
        RandomSource random(2024);
        worksheet_ = MakeWorksheet(model_, options, three, kDocumentTime, random);
        return WriteWorksheetDocument(pdf_, worksheet_, {.path = "/tmp/worksheet.pdf"});
    }

    std::vector<DrawCall> TextsStartingWith(const std::string& prefix) const {
        std::vector<DrawCall> found;
        for (const DrawCall& call : record_.canvas.Texts()) {
            if (call.text.rfind(prefix, 0) == 0) found.push_back(call);
        }
        return found;
    }

    static constexpr std::time_t kDocumentTime = 1733749507;  // a fixed moment

    RecordingPdfLibrary::Record record_;
    TRolePDF pdf_;
    const Dudedur model_;
    Worksheet worksheet_;  // the last one written
};

TEST_F(WorksheetWriterTest, OneSetMakesAPortraitDocumentOfTwoPages) {
    ASSERT_TRUE(Write(1, 10, false).ok());
    ASSERT_EQ(record_.documents.size(), 1u);
    const testing::BegunDocument& document = record_.documents[0];
    EXPECT_EQ(document.widthPoints, 595);
    EXPECT_EQ(document.heightPoints, 842);
    EXPECT_EQ(document.fileName, "/tmp/worksheet.pdf");
    EXPECT_EQ(document.author, "© Dudedur - https://ruzerod.pl");
    EXPECT_FALSE(document.title.has_value());
    EXPECT_EQ(record_.pages, 2);
    EXPECT_EQ(record_.endedDocuments, 1);

    const auto heading = TextsStartingWith("Zestaw: ");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].text, "Zestaw: 1");
    EXPECT_EQ(heading[0].page, 2);
    EXPECT_EQ(heading[0].x, 30);
    EXPECT_EQ(heading[0].y, 50);
    const auto pages = TextsStartingWith("Strona: ");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].text, "Strona: 1");
    EXPECT_EQ(pages[1].text, "Strona: 2");
}

TEST_F(WorksheetWriterTest, FiveSetsTwoToAPage) {
    ASSERT_TRUE(Write(5, 15, true).ok());
    EXPECT_EQ(record_.documents[0].widthPoints, 842);
    EXPECT_EQ(record_.documents[0].heightPoints, 595);
    EXPECT_EQ(record_.pages, 4);
    const auto setHeadings = TextsStartingWith("Zestaw nr: ");
    ASSERT_EQ(setHeadings.size(), 5u);
    const int32_t pageOfSet[] = {1, 1, 2, 2, 3};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(setHeadings[i].page, pageOfSet[i]) << "set " << i + 1;
        EXPECT_EQ(setHeadings[i].y, 70) << "set " << i + 1;
        // The heading ends where the set's equals signs start: L + 260.
        const int32_t left = i % 2 == 1 ? 1123 / 2 : 80;
        EXPECT_EQ(setHeadings[i].x + testing::CharacterCount(setHeadings[i].text) * 14 * 6 / 10,
                  left + 260)
            << "set " << i + 1;
    }
    const auto blocks = TextsStartingWith("Zestaw: ");
    ASSERT_EQ(blocks.size(), 5u);
    for (int32_t m = 0; m < 5; ++m) {
        EXPECT_EQ(blocks[m].page, 4);
        EXPECT_EQ(blocks[m].x, 100 + 190 * m - 20) << "block " << m + 1;
        EXPECT_EQ(blocks[m].y, 50) << "block " << m + 1;
    }
    // Decorations on every page, twice on a page with two sets.
    std::map<int32_t, int> framesPerPage;
    for (const auto& call : TextsStartingWith("Strona: ")) ++framesPerPage[call.page];
    EXPECT_EQ(framesPerPage, (std::map<int32_t, int>{{1, 2}, {2, 2}, {3, 1}, {4, 1}}));
}

// The answers page's grid: the left and top of each set's block, for ten sets, on a portrait
// page (one set to a problem page) and on a landscape one (two).
struct AnswerGrid {
    bool twoPerPage;
    std::vector<std::pair<int32_t, int32_t>> blocks;
};
const AnswerGrid kAnswerGrids[] = {
    {false,
     {{50, 70},
      {240, 70},
      {430, 70},
      {620, 70},
      {50, 1123 / 3 + 40},
      {240, 1123 / 3 + 40},
      {430, 1123 / 3 + 40},
      {620, 1123 / 3 + 40},
      {50, 2 * 1123 / 3 + 10},
      {240, 2 * 1123 / 3 + 10}}},
    {true,
     {{100, 70},
      {290, 70},
      {480, 70},
      {670, 70},
      {860, 70},
      {100, 793 / 2 + 10},
      {290, 793 / 2 + 10},
      {480, 793 / 2 + 10},
      {670, 793 / 2 + 10},
      {860, 793 / 2 + 10}}},
};

TEST_F(WorksheetWriterTest, TenSetsFillTheAnswerGrid) {
    for (const AnswerGrid& c : kAnswerGrids) {
        record_ = {};
        ASSERT_TRUE(Write(10, 10, c.twoPerPage).ok());
        const auto blocks = TextsStartingWith("Zestaw: ");
        ASSERT_EQ(blocks.size(), 10u);
        for (size_t m = 0; m < 10; ++m) {
            EXPECT_EQ(blocks[m].x, c.blocks[m].first - 20) << c.twoPerPage << " block " << m;
            EXPECT_EQ(blocks[m].y, c.blocks[m].second - 20) << c.twoPerPage << " block " << m;
        }
    }
}

TEST_F(WorksheetWriterTest, EighteenProblemsTwoToAPageUseTheSmallerFont) {
    const struct {
        int32_t problems;
        bool twoPerPage;
        int32_t size;
        int32_t spacing;
    } cases[] = {{18, true, 12, 15}, {15, true, 14, 16}, {18, false, 14, 16}};
    for (const auto& c : cases) {
        record_ = {};
        ASSERT_TRUE(Write(1, c.problems, c.twoPerPage).ok());
        // Row labels of the first set: "1)" .. "N)".
        std::vector<DrawCall> labels;
        for (const DrawCall& call : record_.canvas.Texts(1)) {
            if (!call.text.empty() && call.text.back() == ')' && call.x < 80)
                labels.push_back(call);
        }
        ASSERT_EQ(labels.size(), static_cast<size_t>(c.problems)) << c.problems;
        const int32_t pitch = c.size * 16 / 10 + c.spacing;
        for (int32_t j = 0; j < c.problems; ++j) {
            EXPECT_EQ(labels[j].font.size, c.size) << c.problems << " row " << j;
            EXPECT_EQ(labels[j].font.name, "Verdana");
            EXPECT_EQ(labels[j].y, pitch * j + 110) << c.problems << " row " << j;
        }
    }
}

// The answers page repeats the problem pages set by set and row by row.
TEST_F(WorksheetWriterTest, AnswersShowTheProblemsOfTheProblemPages) {
    ASSERT_TRUE(Write(4, 15, true, true).ok());
    ASSERT_EQ(worksheet_.sets.size(), 4u);
    for (const WorksheetSet& set : worksheet_.sets) {
        ASSERT_EQ(set.rows.size(), 15u);
        for (const WorksheetRow& row : set.rows) EXPECT_TRUE(row.blank == 2 || row.blank == 3);
    }
    // Row texts on the problem pages, with blanks, against the answers, filled in: every
    // non-blank slot agrees.
    std::vector<std::string> problemSlots, answerSlots;
    for (const DrawCall& call : record_.canvas.Texts()) {
        if (call.text.rfind("Zestaw", 0) == 0 || call.text.rfind("Strona", 0) == 0 ||
            call.text.find("Dudedur") != std::string::npos || call.y == 26) {
            continue;
        }
        (call.page == 3 ? answerSlots : problemSlots).push_back(call.text);
    }
    ASSERT_EQ(problemSlots.size(), answerSlots.size());
    for (size_t i = 0; i < problemSlots.size(); ++i) {
        if (problemSlots[i] != "__") {
            EXPECT_EQ(problemSlots[i], answerSlots[i]) << i;
        }
    }
}

TEST_F(WorksheetWriterTest, AFailedWriteIsReported) {
    record_.failEndWith = "brak miejsca na dysku";
    const Result<std::string> result = Write(1, 10, false);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.message(),
              "Nie można zapisać pliku [/tmp/worksheet.pdf]\nbrak miejsca na dysku");
}

TEST_F(WorksheetWriterTest, WithoutMissingArgumentOnlyGroupAndIndexAreDrawn) {
    // One group of one problem, 3 + 3: no random number at all for the problems.
    GenerationOptions threeAndThree;
    threeAndThree.addRange = 6;
    threeAndThree.minArgument = 3;
    const Dudedur single = testing::IndexedCatalogue(threeAndThree);
    ASSERT_EQ(single.ProblemCount(), 1);
    WorksheetOptions options;
    options.setCount = 2;
    options.problemsPerSet = 18;
    RandomSource random(5);
    const Worksheet plain = MakeWorksheet(single, options, false, kDocumentTime, random);
    ASSERT_TRUE(WriteWorksheetDocument(pdf_, plain, {.path = "/tmp/single.pdf"}).ok());
    EXPECT_EQ(random.NextUniform(), RandomSource(5).NextUniform());
    ASSERT_EQ(plain.sets.size(), 2u);
    for (const WorksheetSet& set : plain.sets) {
        ASSERT_EQ(set.rows.size(), 18u);
        for (const WorksheetRow& row : set.rows) EXPECT_EQ(row.blank, kBlankResult);
    }
    // With the missing argument the blanks still vary from row to row.
    options.form = ExerciseForm::kArgument;
    const Worksheet missing = MakeWorksheet(single, options, false, kDocumentTime, random);
    ASSERT_TRUE(WriteWorksheetDocument(pdf_, missing, {.path = "/tmp/single.pdf"}).ok());
    std::map<int32_t, int> blanks;
    for (const WorksheetRow& row : missing.sets[0].rows) ++blanks[row.blank];
    EXPECT_EQ(blanks.size(), 2u);
}

// The draws of a worksheet, in the generator's order: for each row the group, then the index
// within the group, then (with the missing argument) the blank. A change of that order changes
// every worksheet of a given seed.
TEST_F(WorksheetWriterTest, DrawsGroupIndexAndBlankInTheGeneratorsOrder) {
    const struct {
        const char* name;
        bool missing;
        bool three;
    } cases[] = {
        {"result blank", false, false},
        {"missing argument", true, false},
        {"missing argument of three", true, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Write(3, 12, true, c.missing, c.three).ok()) << c.name;
        RandomSource random(2024);  // as Write's
        ASSERT_EQ(worksheet_.sets.size(), 3u) << c.name;
        for (size_t m = 0; m < worksheet_.sets.size(); ++m) {
            const std::vector<WorksheetRow>& rows = worksheet_.sets[m].rows;
            ASSERT_EQ(rows.size(), 12u) << c.name;
            for (size_t k = 0; k < 12; ++k) {
                const int32_t group = random.InRange(0, model_.GroupCount() - 1);
                const int32_t index = random.InRange(0, model_.GroupSize(group) - 1);
                const int32_t drawn = !c.missing ? kBlankResult
                                      : c.three  ? random.InRange(1, 3)
                                                 : random.InRange(2, 3);
                // The drawn blank then moves to a slot with one right answer, drawing nothing.
                const int32_t blank = UniqueBlank(model_.ProblemAt(group, index), drawn, c.three);
                EXPECT_EQ(rows[k].group, group) << c.name << ", set " << m << " row " << k;
                EXPECT_EQ(rows[k].index, index) << c.name << ", set " << m << " row " << k;
                EXPECT_EQ(rows[k].blank, blank) << c.name << ", set " << m << " row " << k;
            }
        }
        // The fixture's four groups of several problems make every draw count.
        EXPECT_EQ(model_.GroupCount(), 4) << c.name;
    }
}

// Rows of an answers block follow one another at the answer font's line height plus 4, from the
// block's top, each labelled at the block's left edge.
TEST_F(WorksheetWriterTest, AnswerRowsStandOneLineAndFourUnitsApart) {
    const struct {
        const AnswerGrid& grid;
        int32_t sets;
    } cases[] = {{kAnswerGrids[0], 9}, {kAnswerGrids[1], 6}};
    for (const auto& [c, sets] : cases) {
        const int32_t problems = 15;
        record_ = {};
        ASSERT_TRUE(Write(sets, problems, c.twoPerPage).ok());
        const int32_t answersPage = record_.pages;
        std::vector<DrawCall> labels;
        for (const DrawCall& call : record_.canvas.Texts(answersPage)) {
            const std::string& text = call.text;
            if (text.size() >= 2 && text.back() == ')' &&
                text.find_first_not_of("0123456789") == text.size() - 1) {
                labels.push_back(call);
            }
        }
        ASSERT_EQ(labels.size(), static_cast<size_t>(sets * problems)) << c.twoPerPage;
        // RecordingCanvas: a line of the 8-point answer font is 8 * 16 / 10 = 12 units high.
        const int32_t pitch = 12 + 4;
        for (int32_t m = 0; m < sets; ++m) {
            const auto [left, top] = c.blocks[m];
            for (int32_t k = 0; k < problems; ++k) {
                const DrawCall& label = labels[m * problems + k];
                const std::string where = std::string(c.twoPerPage ? "landscape" : "portrait") +
                                          ", set " + std::to_string(m + 1) + " row " +
                                          std::to_string(k + 1);
                EXPECT_EQ(label.text, std::to_string(k + 1) + ")") << where;
                EXPECT_EQ(label.y, pitch * k + top) << where;
                EXPECT_EQ(label.x + testing::CharacterCount(label.text) * 8 * 6 / 10, left)
                    << where;
            }
        }
    }
}

}  // namespace
}  // namespace dudedur
