// Every text of every page keeps clear of every other and stays on the paper, for the longest
// texts a sheet can hold and its widest exercises, on every layout: drawn on a recording canvas,
// each text is the box its characters take in its font, blanks at its ends left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "defined_sheet.h"
#include "font_measured_canvas.h"
#include "long_texts.h"
#include "pdf/Pdfhdr.h"
#include "recording_pdf.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur {
namespace {

using testing::DrawCall;
using testing::FontMeasuredCanvas;
using testing::Prefix;
using testing::RecordingCanvas;
using testing::Repeated;

// What a page draws, as a box in canvas units; right and bottom excluded.
struct Box {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    std::string what;
};

// The boxes of the texts, blank boxes and rules drawn on `page`, each once (a page of two sets
// has its frame drawn twice), measured in each text's font on `measure`.
std::vector<Box> BoxesOnPage(const std::vector<DrawCall>& calls, int32_t page,
                             PageCanvas& measure) {
    std::vector<Box> boxes;
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t, std::string>> drawn;
    const auto add = [&](const Box& box) {
        if (drawn.emplace(box.left, box.top, box.right, box.bottom, box.what).second) {
            boxes.push_back(box);
        }
    };
    int32_t penX = 0;
    int32_t penY = 0;
    for (const DrawCall& call : calls) {
        if (call.page != page) continue;
        const std::string at =
            " at (" + std::to_string(call.x) + ", " + std::to_string(call.y) + ")";
        switch (call.kind) {
            case DrawCall::Kind::kText: {
                const std::size_t first = call.text.find_first_not_of(' ');
                if (first == std::string::npos) break;
                const std::size_t end = call.text.find_last_not_of(' ') + 1;
                measure.font = call.font;
                const int32_t left = call.x + measure.TextWidth(call.text.substr(0, first));
                // Long texts are told by their beginning.
                const std::string shown = testing::CharacterCount(call.text) > 24
                                              ? Prefix(call.text, 24) + "…"
                                              : call.text;
                add({left, call.y, call.x + measure.TextWidth(call.text.substr(0, end)),
                     call.y + measure.TextHeight(call.text),
                     "\"" + shown + "\" in " + std::to_string(call.font.size) + " pt" + at});
                break;
            }
            case DrawCall::Kind::kRectangle:
                add({call.x, call.y, call.x + call.width + 1, call.y + call.height + 1,
                     "box" + at});
                break;
            case DrawCall::Kind::kMoveTo:
                penX = call.x;
                penY = call.y;
                break;
            case DrawCall::Kind::kLineTo:
                add({std::min(penX, call.x), std::min(penY, call.y), std::max(penX, call.x) + 1,
                     std::max(penY, call.y) + 1, "rule" + at});
                penX = call.x;
                penY = call.y;
                break;
        }
    }
    return boxes;
}

// Printers leave this much of the paper's edge blank: 4 mm.
constexpr int32_t kUnprintedEdge = 15;

// What overlaps or leaves the printed part of a page of width x height, described.
std::vector<std::string> Faults(std::vector<Box> boxes, int32_t width, int32_t height) {
    // From the top down, each box meets only those that begin above its bottom.
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (a.left < kUnprintedEdge || a.top < kUnprintedEdge || a.right > width - kUnprintedEdge ||
            a.bottom > height - kUnprintedEdge) {
            faults.push_back(a.what + " leaves the page");
        }
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].top < a.bottom; ++j) {
            const Box& b = boxes[j];
            if (a.left < b.right && b.left < a.right) {
                faults.push_back(a.what + " overlaps " + b.what);
            }
        }
    }
    return faults;
}

// Long instructions: words, the widest letter, Polish letters, one word longer than a line.
const std::string kLongInstructions[] = {
    Repeated("Oblicz uważnie każde działanie, a potem sprawdź wynik. ", 300),
    Repeated("W", 300),
    Repeated("ąęłóśżź ĄĘŁÓŚŻŹ ", 300),
    Repeated("Wpiszznakwkażdeokienko", 300),
};

// `definition` with each part's instruction the longest beginning of its long text that a sheet
// accepts.
SheetDefinition WithLongestInstructions(SheetDefinition spec) {
    for (std::size_t p = 0; p < spec.parts.size(); ++p) {
        spec.parts[p].instruction = testing::LongestInstruction(
            spec, p, kLongInstructions[p % std::size(kLongInstructions)]);
    }
    return spec;
}

// The widest exercise a sheet can draw in each row: every number of three digits, brackets on
// either side where the row has three arguments, the operators by turns.
void MakeWidest(std::vector<Worksheet>& versions) {
    for (Worksheet& version : versions) {
        for (WorksheetSet& set : version.sets) {
            for (std::size_t k = 0; k < set.rows.size(); ++k) {
                WorksheetRow& row = set.rows[k];
                const bool three = version.parts[row.part].threeArguments;
                DudedurZadanie& problem = row.problem;
                problem.a = three ? 100 : 0;
                problem.b = 100;
                problem.c = 100;
                problem.result = 200;
                problem.op1 = three ? static_cast<int32_t>(kOpAdd + (k + 1) % 4) : kOpNone;
                problem.op2 = static_cast<int32_t>(kOpAdd + k % 4);
                problem.bracketMode =
                    three ? (k % 2 == 0 ? kBracketsRight : kBracketsLeft) : kBracketsNone;
                row.compared = 200;
            }
        }
    }
}

GenerationOptions EveryOperation(bool three) {
    return {.addition = true,
            .subtraction = true,
            .multiplication = true,
            .division = true,
            .threeArguments = three,
            .brackets = three,
            .addRange = 100,
            .mulRange = 100};
}

struct Layout {
    const char* name;
    bool twoSetsPerPage;
    bool largePrint;
    int32_t rows;
    int32_t sets;
};

struct Reader {
    const char* name;
    SheetAudience audience;
};

// Every text of every page of `versions`, drawn on `canvas`, is clear of the others and on the
// paper.
void ExpectClearTexts(RecordingCanvas& canvas, const std::vector<Worksheet>& versions,
                      const std::string& where) {
    const Paper paper = WorksheetPaper(versions.front());
    const PagePoints points = NamedPageSize(paper.size, paper.orientation);
    const int32_t width = PointsToCanvasUnits(points.width, kCanvasUnitsPerInch);
    const int32_t height = PointsToCanvasUnits(points.height, kCanvasUnitsPerInch);
    canvas.calls.clear();
    const int32_t pages = DocumentPageCount(versions);
    for (int32_t page = 1; page <= pages; ++page) {
        canvas.page = page;
        DrawDocumentPage(canvas, versions, page, width, height);
    }
    for (int32_t page = 1; page <= pages; ++page) {
        const std::vector<std::string> faults =
            Faults(BoxesOnPage(canvas.calls, page, canvas), width, height);
        EXPECT_EQ(faults, std::vector<std::string>{}) << where << ", page " << page;
    }
}

TEST(PageTextsTest, NoTextOverlapsAnotherOrLeavesThePage) {
    const Layout layouts[] = {
        {"one set to a page, 10 rows", false, false, 10, 10},
        {"one set to a page, 18 rows", false, false, 18, 6},
        {"two sets to a page, 10 rows", true, false, 10, 3},
        {"two sets to a page, 18 rows", true, false, 18, 10},
        {"large print", false, true, 10, 2},
    };
    SheetAudience groups;
    groups.audience = Audience::kGroups;
    groups.groups = kMostGroups;  // "Grupa F"
    SheetAudience pupils;
    pupils.audience = Audience::kPupils;
    pupils.pupils = {Repeated("W", kLongestPupilName),
                     Prefix("Wiktoria Małgorzata Szczepańska-Wróblewska z Żółkiewskich Wólki",
                            kLongestPupilName)};
    const Reader audiences[] = {{"one person", {}}, {"groups", groups}, {"pupils", pupils}};

    RecordingCanvas fixedMetrics;
    FontMeasuredCanvas fonts;
    for (const Layout& layout : layouts) {
        for (const bool inParts : {false, true}) {
            for (const ExerciseForm form : kExerciseForms) {
                // A sheet in parts has a part of every form.
                if (inParts && form != ExerciseForm::kResult) continue;
                for (const Reader& audience : audiences) {
                    for (const bool pupilLine : {false, true}) {
                        SheetDefinition spec;
                        spec.print.setCount = layout.sets;
                        spec.print.twoSetsPerPage = layout.twoSetsPerPage;
                        spec.print.largePrint = layout.largePrint;
                        spec.print.pupilLine = pupilLine;
                        spec.audience = audience.audience;
                        if (inParts) {
                            spec.inParts = true;
                            // The first part takes what a quarter each leaves.
                            const int32_t quarter = layout.rows / 4;
                            spec.parts.clear();
                            for (std::size_t p = 0; p < kExerciseForms.size(); ++p) {
                                spec.parts.push_back(
                                    {.generation = EveryOperation(p % 2 == 0),
                                     .form = kExerciseForms[p],
                                     .problems = p == 0 ? layout.rows - 3 * quarter : quarter});
                            }
                            spec = WithLongestInstructions(spec);
                        } else {
                            spec.parts = {{.generation = EveryOperation(true),
                                           .form = form,
                                           .problems = layout.rows}};
                        }
                        const std::string where = std::string(layout.name) +
                                                  (inParts ? ", four parts" : "") + ", form " +
                                                  std::to_string(static_cast<int>(form)) + ", " +
                                                  audience.name + (pupilLine ? ", pupil line" : "");
                        Result<MadeSheet> made =
                            testing::DefinedSheet(spec, {.seed = 9}, 1733749507);
                        ASSERT_TRUE(made.ok()) << where << ": " << made.message();
                        std::vector<Worksheet> versions = std::move(made).value().versions;
                        MakeWidest(versions);
                        ExpectClearTexts(fixedMetrics, versions, where + ", fixed metrics");
                        ExpectClearTexts(fonts, versions, where + ", installed fonts");
                    }
                }
            }
        }
    }
}

// The sheet in which the answers page first ran an operator into a bracket: "35 +(100 : 10)".
TEST(PageTextsTest, AnOperatorKeepsClearOfABracketOnTheAnswersPage) {
    SheetDefinition spec;
    spec.print.setCount = 10;
    spec.parts = {
        {.generation = EveryOperation(true), .form = ExerciseForm::kMixed, .problems = 18}};
    const Result<MadeSheet> made = testing::DefinedSheet(spec, {.seed = 2}, 1733749507);
    ASSERT_TRUE(made.ok()) << made.message();
    FontMeasuredCanvas fonts;
    ExpectClearTexts(fonts, made.value().versions, "the sheet of seed 2");
}

}  // namespace
}  // namespace dudedur
