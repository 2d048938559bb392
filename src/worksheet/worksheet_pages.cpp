#include "worksheet/worksheet_pages.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "pdf/Pdfhdr.h"
#include "pdf/page_canvas.h"
#include "worksheet/expression_drawing.h"
#include "worksheet/page_decorations.h"
#include "worksheet/pupil_line.h"
#include "worksheet/text_fitting.h"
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
// A sheet in parts: the instructions stand left of the rows' labels, in at most two lines, never
// smaller than the smallest rows; no line of a set goes below this distance from the page's
// bottom, clear of the footer.
constexpr int32_t kInstructionFromSetLeft = 30;
constexpr int32_t kInstructionLines = 2;
constexpr int32_t kSmallestInstructionSize = 12;
constexpr int32_t kLowestRowFromBottom = 80;
// The pupil's lines stand under the set's heading, above its rows, as a test's header does; the
// first row keeps a row's spacing below them.
constexpr int32_t kPupilLineTop = 100;

// Large print: one set to a portrait page, its heading and then the pupil's lines above the rows,
// and rows far enough apart that their boxes keep clear of each other.
constexpr int32_t kLargeSetLeft = 110;
constexpr int32_t kLargeRowFontSize = 22;
constexpr int32_t kLargeRowSpacing = 40;
constexpr int32_t kLargePupilLineTop = 120;
constexpr int32_t kLargeFirstRowTop = 200;

// The answers page.
constexpr int32_t kAnswerFontSize = 8;
constexpr int32_t kAnswerRowSpacing = 4;
constexpr int32_t kBlockPitch = 190;
constexpr int32_t kBlocksTop = 70;
constexpr int32_t kBlockHeadingOffset = 20;
constexpr int32_t kSmallestBlockHeadingSize = 5;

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

int32_t SetsPerPage(const Worksheet& worksheet) {
    return worksheet.options.TwoSetsOnAPage() ? 2 : 1;
}

// What every page begins from, whatever the page before left on the canvas: the page frame
// leaves the font black and regular, and so does a new document.
void StartPage(PageCanvas& canvas) {
    canvas.font.color = kBlack;
    canvas.font.style = FontStyle{};
}

// The font and spacing of a set's lines. Two sets of 18 problems share a landscape page only in
// the smaller font; a sheet in parts also has its instruction lines to fit, and its spacing
// shrinks until every line stands above the footer. The pupil's two lines above the rows make the
// spacing shrink too where the rows would not fit under them. Large print keeps its font and
// narrows its spacing only for the instruction lines of a sheet in parts.
struct LinePitch {
    int32_t fontSize = kRowFontSize;
    int32_t spacing = kRowSpacing;
};

// What an instruction may take of a line, from kInstructionFromSetLeft left of its set's rows'
// labels: its set's column of the page, within the page frame.
int32_t InstructionWidth(const WorksheetOptions& options, int32_t pageWidth) {
    if (options.largePrint) {
        return pageWidth - kPageMargin - (kLargeSetLeft - kInstructionFromSetLeft);
    }
    return (options.twoSetsPerPage ? pageWidth / 2 : pageWidth) - kSetLeft -
           kInstructionFromSetLeft;
}

void SetInstructionFont(PageCanvas& canvas, int32_t size) {
    canvas.font.name = kWorksheetFontName;
    canvas.font.size = size;
    canvas.font.charset = kCharsetCentralEuropean;
    canvas.font.style.bold = true;
}

// An instruction's lines, in bold: in the rows' font size `rowSize` where two lines hold it,
// else in the largest size down to kSmallestInstructionSize where they do. A checked definition
// (SheetDefinitionFrom) has no instruction that two lines of that size do not hold; any other is
// cut short.
struct InstructionText {
    int32_t size = 0;
    std::vector<std::string> lines;
};

InstructionText WrapInstruction(PageCanvas& canvas, const std::string& instruction, int32_t rowSize,
                                int32_t width) {
    const CanvasFont rows = canvas.font;
    InstructionText text{.size = rowSize, .lines = {}};
    for (;; --text.size) {
        SetInstructionFont(canvas, text.size);
        WrappedText wrapped = WrapToWidth(canvas, instruction, width, kInstructionLines);
        if (wrapped.whole || text.size <= kSmallestInstructionSize) {
            text.lines = std::move(wrapped.lines);
            break;
        }
    }
    canvas.font = rows;
    return text;
}

// The lines of a set from the top: for each part its instruction's lines, where it has one, then
// its rows. An instruction line has no row, and its own text and font size.
struct SetLine {
    int32_t part = 0;
    int32_t row = -1;
    std::string instruction = {};
    int32_t instructionSize = 0;
};

// The lines with the instructions wrapped for rows of `rowSize` points.
std::vector<SetLine> SetLines(PageCanvas& canvas, const Worksheet& worksheet,
                              const WorksheetSet& set, int32_t rowSize, int32_t instructionWidth) {
    std::vector<SetLine> lines;
    int32_t part = -1;
    for (int32_t j = 0; j < static_cast<int32_t>(set.rows.size()); ++j) {
        if (set.rows[j].part != part) {
            part = set.rows[j].part;
            const std::string& instruction = worksheet.parts[part].instruction;
            if (!instruction.empty()) {
                InstructionText text =
                    WrapInstruction(canvas, instruction, rowSize, instructionWidth);
                for (std::string& line : text.lines) {
                    lines.push_back({part, -1, std::move(line), text.size});
                }
            }
        }
        lines.push_back({part, j});
    }
    return lines;
}

LinePitch LargeLinePitch(PageCanvas& canvas, int32_t lineCount, int32_t height) {
    canvas.font.size = kLargeRowFontSize;
    if (lineCount < 2) return {kLargeRowFontSize, kLargeRowSpacing};
    // The last line's boxes end above kLowestRowFromBottom.
    const int32_t textHeight = canvas.TextHeight("hp");
    const int32_t lastTop =
        height - kLowestRowFromBottom - canvas.TextHeight("0") - kBlankBoxMargin;
    const int32_t room = (lastTop - kLargeFirstRowTop) / (lineCount - 1) - textHeight;
    return {kLargeRowFontSize, std::clamp(room, 0, kLargeRowSpacing)};
}

// A set's lines and the font and spacing they stand in.
struct PitchedLines {
    std::vector<SetLine> lines;
    LinePitch pitch;
};

PitchedLines SetLinePitch(PageCanvas& canvas, const Worksheet& worksheet, const WorksheetSet& set,
                          int32_t instructionWidth, int32_t firstTop, int32_t height) {
    const WorksheetOptions& options = worksheet.options;
    const auto linesFor = [&](const LinePitch& pitch) {
        return SetLines(canvas, worksheet, set, pitch.fontSize, instructionWidth);
    };
    if (options.largePrint) {
        std::vector<SetLine> lines = linesFor({kLargeRowFontSize, kLargeRowSpacing});
        const int32_t lineCount = static_cast<int32_t>(lines.size());
        return {std::move(lines), LargeLinePitch(canvas, lineCount, height)};
    }
    const int32_t lastTop = height - kLowestRowFromBottom;
    const int32_t rowCount = static_cast<int32_t>(set.rows.size());
    const bool crowded = options.twoSetsPerPage && rowCount == kCrowdedProblems;
    const LinePitch usual =
        crowded ? LinePitch{kCrowdedRowFontSize, kCrowdedRowSpacing} : LinePitch{};
    std::vector<SetLine> lines = linesFor(usual);
    if (static_cast<int32_t>(lines.size()) == rowCount) {
        if (!options.pupilLine) return {std::move(lines), usual};
        canvas.font.size = usual.fontSize;
        if ((canvas.TextHeight("hp") + usual.spacing) * rowCount + firstTop <= lastTop) {
            return {std::move(lines), usual};
        }
    }
    for (const LinePitch pitch :
         {LinePitch{}, LinePitch{kCrowdedRowFontSize, kCrowdedRowSpacing}}) {
        lines = linesFor(pitch);
        const int32_t lineCount = static_cast<int32_t>(lines.size());
        canvas.font.size = pitch.fontSize;
        const int32_t textHeight = canvas.TextHeight("hp");
        const int32_t room = (lastTop - firstTop) / lineCount - textHeight;
        if (room >= pitch.spacing) return {std::move(lines), pitch};
        if (pitch.fontSize == kCrowdedRowFontSize) {
            return {std::move(lines), {pitch.fontSize, std::max(room, 0)}};
        }
    }
    return {std::move(lines), {}};
}

// A line of the instruction above a part's rows, in bold from the rows' labels.
void DrawInstruction(PageCanvas& canvas, const SetLine& line, int32_t left, int32_t top) {
    const CanvasFont rows = canvas.font;
    SetInstructionFont(canvas, line.instructionSize);
    canvas.TextOut(left - kInstructionFromSetLeft, top, line.instruction);
    canvas.font = rows;
}

// Where the lines of set i stand on its page. Made with the rows' font set on the canvas, and
// leaves it set.
struct SetLayout {
    std::vector<SetLine> lines;
    LinePitch pitch;
    RowLook look = kNormalRowLook;
    int32_t left = 0;         // the rows' labels end here
    int32_t columnWidth = 0;  // what an instruction may take from left - kInstructionFromSetLeft
    int32_t textHeight = 0;   // of "hp" in the rows' font
    int32_t firstTop = kFirstRowTop;

    int32_t LineTop(int32_t k) const { return (textHeight + pitch.spacing) * k + firstTop; }
};

SetLayout LayOutSet(PageCanvas& canvas, const Worksheet& worksheet, int32_t i, int32_t width,
                    int32_t height) {
    const WorksheetOptions& options = worksheet.options;
    const WorksheetSet& set = worksheet.sets[i];
    SetLayout layout;
    layout.columnWidth = InstructionWidth(options, width);
    if (options.largePrint) {
        layout.firstTop = kLargeFirstRowTop;
    } else if (options.pupilLine) {
        layout.firstTop = kPupilLineTop + PupilLineHeight(canvas, kPupilLine) + kRowSpacing;
    }
    canvas.font.name = kWorksheetFontName;
    PitchedLines pitched =
        SetLinePitch(canvas, worksheet, set, layout.columnWidth, layout.firstTop, height);
    layout.lines = std::move(pitched.lines);
    layout.pitch = pitched.pitch;
    canvas.font.size = layout.pitch.fontSize;
    canvas.font.charset = kCharsetWestern;
    if (options.largePrint) {
        layout.look = kLargeRowLook;
        layout.left = kLargeSetLeft;
    } else {
        if (options.blanks == BlankStyle::kBoxes) layout.look = kBoxedRowLook;
        layout.left = (options.twoSetsPerPage && i % 2 == 1) ? width / 2 : kSetLeft;
    }
    layout.textHeight = canvas.TextHeight("hp");
    return layout;
}

// A version's group, in bold at the left of its set's heading, in the rows' font.
void DrawGroupHeading(PageCanvas& canvas, const std::string& group, int32_t left) {
    const CanvasFont rows = canvas.font;
    canvas.font.charset = kCharsetCentralEuropean;
    canvas.font.style.bold = true;
    canvas.TextOut(left - kInstructionFromSetLeft, kSetHeadingTop, group);
    canvas.font = rows;
}

// Set i of the worksheet with its heading, its rows under their parts' instructions and the
// pupil's line, then the page frame.
void DrawProblemSet(PageCanvas& canvas, const Worksheet& worksheet, int32_t i, int32_t page,
                    int32_t width, int32_t height) {
    const WorksheetOptions& options = worksheet.options;
    const WorksheetSet& set = worksheet.sets[i];
    const SetLayout layout = LayOutSet(canvas, worksheet, i, width, height);
    const std::vector<SetLine>& lines = layout.lines;
    const int32_t rows = static_cast<int32_t>(set.rows.size());
    const int32_t left = layout.left;

    // The heading ends where the rows' equals signs begin.
    const std::string heading = "Zestaw nr: " + NumberText(i + 1);
    const int32_t headingRight = options.largePrint ? left + EqualsFromLeft(layout.look.grid)
                                                    : left + kSetHeadingRightFromLeft;
    canvas.TextOut(headingRight - canvas.TextWidth(heading), kSetHeadingTop, heading);
    if (!worksheet.group.empty()) DrawGroupHeading(canvas, worksheet.group, left);
    for (int32_t k = 0; k < static_cast<int32_t>(lines.size()); ++k) {
        const WorksheetPart& part = worksheet.parts[lines[k].part];
        if (lines[k].row < 0) {
            DrawInstruction(canvas, lines[k], left, layout.LineTop(k));
            continue;
        }
        const WorksheetRow& row = set.rows[lines[k].row];
        DrawWorksheetRow(canvas, row, lines[k].row + 1, left, layout.LineTop(k),
                         part.threeArguments, part.form, layout.look);
    }
    if (options.pupilLine) {
        // Between the heading and the first row.
        DrawPupilLine(canvas, left, options.largePrint ? kLargePupilLineTop : kPupilLineTop, rows,
                      options.largePrint ? kLargePupilLine : kPupilLine,
                      layout.columnWidth - kInstructionFromSetLeft, worksheet.pupil);
    }
    DrawPageDecorations(canvas, width, height, page, false, worksheet.documentTime, worksheet.code);
}

// The sets a problem page shows: from `first` up to, not including, `end`.
struct PageSets {
    int32_t first = 0;
    int32_t end = 0;
};

PageSets SetsOnPage(const Worksheet& worksheet, int32_t page) {
    const int32_t perPage = SetsPerPage(worksheet);
    const int32_t first = (page - 1) * perPage;
    return {first, std::min(first + perPage, static_cast<int32_t>(worksheet.sets.size()))};
}

// The answers pages hold one block per set of every version, in order, as many as fit a page.
// A sheet of its own keeps all its sets on its one answers page.
struct AnswerBlockRef {
    const Worksheet* version = nullptr;
    int32_t set = 0;
};

int32_t BlocksPerAnswersPage(const Worksheet& worksheet) {
    return worksheet.options.TwoSetsOnAPage() ? 10 : 12;
}

std::vector<AnswerBlockRef> AnswerBlocks(std::span<const Worksheet> versions) {
    std::vector<AnswerBlockRef> blocks;
    for (const Worksheet& version : versions) {
        for (int32_t m = 0; m < static_cast<int32_t>(version.sets.size()); ++m) {
            blocks.push_back({&version, m});
        }
    }
    return blocks;
}

int32_t AnswersPageCount(std::span<const Worksheet> versions) {
    if (versions.size() <= 1) return 1;
    const int32_t blocks = static_cast<int32_t>(AnswerBlocks(versions).size());
    const int32_t perPage = BlocksPerAnswersPage(versions.front());
    return std::max(1, (blocks + perPage - 1) / perPage);
}

// A block's heading: its set, led by its version's group or pupil, in a smaller font when that
// is too wide for the block.
void DrawBlockHeading(PageCanvas& canvas, const Worksheet& version, int32_t m, int32_t left,
                      int32_t top) {
    const std::string setText = "Zestaw: " + NumberText(m + 1);
    // A pupil's place in the list tells apart pupils who share a name; a sheet made again from
    // its code knows the place alone.
    std::string who = version.group;
    if (version.pupilNumber > 0) {
        who = version.pupil.empty() ? "Uczeń nr " + NumberText(version.pupilNumber)
                                    : NumberText(version.pupilNumber) + ". " + version.pupil;
    }
    if (who.empty()) {
        canvas.TextOut(left, top, setText);
        return;
    }
    const CanvasFont answers = canvas.font;
    const std::string heading =
        FitToWidth(canvas, "", who, ", " + setText, kBlockPitch - kBlockHeadingOffset,
                   kSmallestBlockHeadingSize);
    canvas.TextOut(left, top, heading);
    canvas.font = answers;
}

// The answers pages of a document with a bracket in any row space every row for brackets, so
// that its blocks look alike.
AnswerLayout AnswerLayoutOf(std::span<const Worksheet> versions) {
    for (const Worksheet& version : versions) {
        for (const WorksheetSet& set : version.sets) {
            for (const WorksheetRow& row : set.rows) {
                if (row.problem.bracketMode != kBracketsNone) return AnswerLayout::kBracketed;
            }
        }
    }
    return AnswerLayout::kGrid;
}

// Answers page `answersPage` (from 0) of the versions' document, numbered `page`.
void DrawAnswersPage(PageCanvas& canvas, std::span<const Worksheet> versions, int32_t answersPage,
                     int32_t page, int32_t width, int32_t height) {
    const Worksheet& first = versions.front();
    // The character set is the one the page frame leaves.
    canvas.font.name = kWorksheetFontName;
    canvas.font.size = kAnswerFontSize;
    canvas.font.charset = kCharsetCentralEuropean;
    const std::vector<AnswerBlockRef> blocks = AnswerBlocks(versions);
    const int32_t perPage =
        versions.size() <= 1 ? static_cast<int32_t>(blocks.size()) : BlocksPerAnswersPage(first);
    const int32_t begin = answersPage * perPage;
    const int32_t end = std::min(begin + perPage, static_cast<int32_t>(blocks.size()));
    const AnswerLayout layout = AnswerLayoutOf(versions);
    for (int32_t b = begin; b < end; ++b) {
        const Worksheet& version = *blocks[b].version;
        const int32_t m = blocks[b].set;
        const Block block = AnswerBlock(b - begin, first.options.TwoSetsOnAPage(), height);
        DrawBlockHeading(canvas, version, m, block.left - kBlockHeadingOffset,
                         block.top - kBlockHeadingOffset);
        const std::vector<WorksheetRow>& rows = version.sets[m].rows;
        for (int32_t k = 0; k < static_cast<int32_t>(rows.size()); ++k) {
            const int32_t top = (canvas.TextHeight("hp") + kAnswerRowSpacing) * k + block.top;
            const WorksheetPart& part = version.parts[rows[k].part];
            DrawWorksheetAnswerRow(canvas, rows[k], k + 1, block.left, top, part.threeArguments,
                                   part.form, layout);
        }
    }
    DrawPageDecorations(canvas, width, height, page, true, first.documentTime);
}

}  // namespace

Paper WorksheetPaper(const Worksheet& worksheet) {
    const bool landscape = worksheet.options.TwoSetsOnAPage();
    return {.size = psA4, .orientation = landscape ? poLandscape : poPortrait};
}

int32_t ProblemPageCount(const Worksheet& worksheet) {
    const int32_t perPage = SetsPerPage(worksheet);
    return (static_cast<int32_t>(worksheet.sets.size()) + perPage - 1) / perPage;
}

int32_t PageCount(const Worksheet& worksheet) { return ProblemPageCount(worksheet) + 1; }

void DrawWorksheetPage(PageCanvas& canvas, const Worksheet& worksheet, int32_t page, int32_t width,
                       int32_t height) {
    DrawDocumentPage(canvas, std::span(&worksheet, 1), page, width, height);
}

int32_t DocumentPageCount(std::span<const Worksheet> versions) {
    if (versions.empty()) return 0;
    int32_t pages = AnswersPageCount(versions);
    for (const Worksheet& version : versions) pages += ProblemPageCount(version);
    return pages;
}

void DrawDocumentPage(PageCanvas& canvas, std::span<const Worksheet> versions, int32_t page,
                      int32_t width, int32_t height) {
    if (page < 1 || page > DocumentPageCount(versions)) return;
    StartPage(canvas);
    int32_t first = 1;  // the number of the version's first page
    for (const Worksheet& version : versions) {
        const int32_t pages = ProblemPageCount(version);
        if (page < first + pages) {
            const PageSets sets = SetsOnPage(version, page - first + 1);
            for (int32_t i = sets.first; i < sets.end; ++i) {
                DrawProblemSet(canvas, version, i, page, width, height);
            }
            return;
        }
        first += pages;
    }
    DrawAnswersPage(canvas, versions, page - first, page, width, height);
}

std::vector<RowPlace> ProblemRowPlaces(PageCanvas& canvas, const Worksheet& worksheet, int32_t page,
                                       int32_t width, int32_t height) {
    std::vector<RowPlace> places;
    if (page < 1 || page > ProblemPageCount(worksheet)) return places;
    const PageSets sets = SetsOnPage(worksheet, page);
    for (int32_t i = sets.first; i < sets.end; ++i) {
        const SetLayout layout = LayOutSet(canvas, worksheet, i, width, height);
        // A row's band reaches half the spacing above and below its text, across its column.
        const int32_t halfSpacing = layout.pitch.spacing / 2;
        const int32_t columnLeft = layout.left - kInstructionFromSetLeft;
        for (int32_t k = 0; k < static_cast<int32_t>(layout.lines.size()); ++k) {
            if (layout.lines[k].row < 0) continue;
            const int32_t top = layout.LineTop(k);
            places.push_back({.set = i,
                              .row = layout.lines[k].row,
                              .left = columnLeft,
                              .top = top - halfSpacing,
                              .right = columnLeft + layout.columnWidth,
                              .bottom = top + layout.textHeight + halfSpacing});
        }
    }
    return places;
}

WrappedText InstructionAtSmallest(PageCanvas& canvas, const WorksheetOptions& print,
                                  const std::string& instruction) {
    const PagePoints paper = NamedPageSize(psA4, print.TwoSetsOnAPage() ? poLandscape : poPortrait);
    const int32_t pageWidth = PointsToCanvasUnits(paper.width, kCanvasUnitsPerInch);
    SetInstructionFont(canvas, kSmallestInstructionSize);
    return WrapToWidth(canvas, instruction, InstructionWidth(print, pageWidth), kInstructionLines);
}

const RowPlace* RowAt(const std::vector<RowPlace>& places, int32_t x, int32_t y) {
    for (const RowPlace& place : places) {
        if (x >= place.left && x < place.right && y >= place.top && y < place.bottom) {
            return &place;
        }
    }
    return nullptr;
}

}  // namespace dudedur
