#include "worksheet/worksheet_pages.h"

#include <algorithm>
#include <string>

#include "pdf/Pdfhdr.h"
#include "pdf/page_canvas.h"
#include "worksheet/expression_drawing.h"
#include "worksheet/page_decorations.h"
#include "worksheet/pupil_line.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_font.h"

namespace dudedur {
namespace {

// Problem pages.
constexpr int32_t kSetLeft = 80;
constexpr int32_t kFirstRowTop = 110;
constexpr int32_t kSetHeadingTop = 70;
constexpr int32_t kSetHeadingRightFromLeft = 260;  // where the rows' equals signs begin
constexpr int32_t kRowFontSize = 14;
constexpr int32_t kRowSpacing = 16;
// Two sets of 18 problems share a landscape page only in a smaller font.
constexpr int32_t kCrowdedRowFontSize = 12;
constexpr int32_t kCrowdedRowSpacing = 15;
constexpr int32_t kCrowdedProblems = 18;

// The answers page.
constexpr int32_t kAnswerFontSize = 8;
constexpr int32_t kAnswerRowSpacing = 4;
constexpr int32_t kBlockPitch = 190;
constexpr int32_t kBlocksTop = 70;
constexpr int32_t kBlockHeadingOffset = 20;

// A block of the answers page: where set m's answers stand.
struct Block {
    int32_t left;
    int32_t top;
};

Block AnswerBlock(int32_t m, bool twoSetsPerPage, int32_t pageHeight) {
    if (twoSetsPerPage) {  // landscape: two rows of five
        if (m < 5) return {100 + kBlockPitch * m, kBlocksTop};
        return {100 + kBlockPitch * (m - 5), pageHeight / 2 + 10};
    }
    // portrait: three rows of four
    if (m < 4) return {50 + kBlockPitch * m, kBlocksTop};
    if (m < 8) return {50 + kBlockPitch * (m - 4), pageHeight / 3 + 40};
    return {50 + kBlockPitch * (m - 8), 2 * pageHeight / 3 + 10};
}

int32_t SetsPerPage(const Worksheet& worksheet) { return worksheet.options.twoSetsPerPage ? 2 : 1; }

// What every page begins from, whatever the page before left on the canvas: the page frame
// leaves the font black and regular, and so does a new document.
void StartPage(PageCanvas& canvas) {
    canvas.font.color = kBlack;
    canvas.font.style = FontStyle{};
}

// Set i of the worksheet with its heading, its rows and the pupil's line, then the page frame.
void DrawProblemSet(PageCanvas& canvas, const Worksheet& worksheet, int32_t i, int32_t page,
                    int32_t width, int32_t height) {
    const WorksheetOptions& options = worksheet.options;
    const WorksheetSet& set = worksheet.sets[i];
    const bool crowded = options.twoSetsPerPage && options.problemsPerSet == kCrowdedProblems;
    canvas.font.name = kWorksheetFontName;
    canvas.font.size = crowded ? kCrowdedRowFontSize : kRowFontSize;
    canvas.font.charset = kCharsetWestern;
    const int32_t spacing = crowded ? kCrowdedRowSpacing : kRowSpacing;
    const int32_t left = (options.twoSetsPerPage && i % 2 == 1) ? width / 2 : kSetLeft;
    // The top of row j of the set, measured in the rows' font.
    auto rowTop = [&](int32_t j) { return (canvas.TextHeight("hp") + spacing) * j + kFirstRowTop; };

    const std::string heading = "Zestaw nr: " + NumberText(i + 1);
    canvas.TextOut(left + kSetHeadingRightFromLeft - canvas.TextWidth(heading), kSetHeadingTop,
                   heading);
    const int32_t rows = static_cast<int32_t>(set.rows.size());
    for (int32_t j = 0; j < rows; ++j) {
        const WorksheetRow& row = set.rows[j];
        DrawWorksheetRow(canvas, row, j + 1, left, rowTop(j), worksheet.threeArguments,
                         options.form);
    }
    if (options.pupilLine) {
        // Where the row after the last would stand: clear of the rows, above the footer.
        DrawPupilLine(canvas, left, rowTop(rows), rows);
    }
    DrawPageDecorations(canvas, width, height, page, false, worksheet.documentTime);
}

void DrawAnswersPage(PageCanvas& canvas, const Worksheet& worksheet, int32_t page, int32_t width,
                     int32_t height) {
    // The character set is the one the page frame leaves.
    canvas.font.name = kWorksheetFontName;
    canvas.font.size = kAnswerFontSize;
    canvas.font.charset = kCharsetCentralEuropean;
    const int32_t setCount = static_cast<int32_t>(worksheet.sets.size());
    for (int32_t m = 0; m < setCount; ++m) {
        const Block block = AnswerBlock(m, worksheet.options.twoSetsPerPage, height);
        canvas.TextOut(block.left - kBlockHeadingOffset, block.top - kBlockHeadingOffset,
                       "Zestaw: " + NumberText(m + 1));
        const std::vector<WorksheetRow>& rows = worksheet.sets[m].rows;
        for (int32_t k = 0; k < static_cast<int32_t>(rows.size()); ++k) {
            const int32_t top = (canvas.TextHeight("hp") + kAnswerRowSpacing) * k + block.top;
            DrawWorksheetAnswerRow(canvas, rows[k], k + 1, block.left, top,
                                   worksheet.threeArguments, worksheet.options.form);
        }
    }
    DrawPageDecorations(canvas, width, height, page, true, worksheet.documentTime);
}

}  // namespace

Paper WorksheetPaper(const Worksheet& worksheet) {
    const bool landscape = worksheet.options.twoSetsPerPage;
    return {.size = psA4, .orientation = landscape ? poLandscape : poPortrait};
}

int32_t ProblemPageCount(const Worksheet& worksheet) {
    const int32_t perPage = SetsPerPage(worksheet);
    return (static_cast<int32_t>(worksheet.sets.size()) + perPage - 1) / perPage;
}

int32_t PageCount(const Worksheet& worksheet) { return ProblemPageCount(worksheet) + 1; }

void DrawWorksheetPage(PageCanvas& canvas, const Worksheet& worksheet, int32_t page, int32_t width,
                       int32_t height) {
    if (page < 1 || page > PageCount(worksheet)) return;
    StartPage(canvas);
    if (page > ProblemPageCount(worksheet)) {
        DrawAnswersPage(canvas, worksheet, page, width, height);
        return;
    }
    const int32_t perPage = SetsPerPage(worksheet);
    const int32_t first = (page - 1) * perPage;
    const int32_t end = std::min(first + perPage, static_cast<int32_t>(worksheet.sets.size()));
    for (int32_t i = first; i < end; ++i) DrawProblemSet(canvas, worksheet, i, page, width, height);
}

}  // namespace dudedur
