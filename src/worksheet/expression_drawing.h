// One exercise drawn as a row of text: the problem form with a blank "__" where the pupil
// writes (in large print a box drawn on the page), and the answer form with every value filled in
// and the pupil's value in red. A comparison row reads the exercise, a blank and a number,
// "7 + 5 __ 12"; its answer shows the sign in red in the blank's place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/dudedur_zadanie.h"
#include "model/zestaw.h"
#include "worksheet/exercise_form.h"

namespace dudedur {

class PageCanvas;
struct WorksheetRow;

// The geometry of a row, in canvas units: column width and gap.
struct RowGrid {
    int32_t column;
    int32_t gap;
};
inline constexpr RowGrid kProblemGrid{70, 20};
inline constexpr RowGrid kAnswerGrid{30, 6};
// The result of an answer row stands this much further right than its grid would put it.
inline constexpr int32_t kAnswerResultShift = 7;

// Where the answer rows of a page put their numbers: on the answer grid, or spaced for brackets,
// where the grid's columns are too narrow for a bracketed number of three digits beside an
// operator ("35 +(100 : 10)"). Spaced for brackets, each operator begins where the number before
// it ends, its own blank keeping them apart, and each number ends half a gap further right than
// the one before it on the grid; the second number, the equals sign and the result stay.
enum class AnswerLayout : uint8_t { kGrid, kBracketed };

// How the problem form of a row looks: its grid, and whether each blank is a box stroked on the
// page, `boxWidth` wide, or the text "__".
struct RowLook {
    RowGrid grid;
    bool boxedBlanks = false;
    int32_t boxWidth = 0;
};
inline constexpr RowLook kNormalRowLook{kProblemGrid, false};
// A blank's box reaches this far above and below the cell of a digit in the row's font.
inline constexpr int32_t kBlankBoxMargin = 3;
// Large print: columns wide enough for the large digits and a box with a bracket beside it, the
// box 17 mm wide, room for a child's digits.
inline constexpr RowGrid kLargeProblemGrid{130, 30};
inline constexpr int32_t kBlankBoxWidth = 64;
inline constexpr RowLook kLargeRowLook{kLargeProblemGrid, true, kBlankBoxWidth};
// Boxes in normal print ("Puste miejsca: okienka"): on the normal grid, each box as wide as the
// grid leaves between an operator and a bracket, and a comparison's box clear of a number of
// three digits (9.5 mm).
inline constexpr int32_t kNormalBlankBoxWidth = 36;
inline constexpr RowLook kBoxedRowLook{kProblemGrid, true, kNormalBlankBoxWidth};

// Where a row's equals sign begins, from the row's left edge: L + 3C + 2G + G/2.
constexpr int32_t EqualsFromLeft(RowGrid grid) {
    return 3 * grid.column + 2 * grid.gap + grid.gap / 2;
}

// The decimal text of a number: no leading zeros, spaces or grouping; a minus sign when negative.
std::string NumberText(int32_t value);

// The text drawn between two slots: " + ", " - ", " • ", " : "; empty for any other code.
std::string OperatorText(int32_t op);

// The text of one slot (1 to 3 the arguments, 4 the result) with the bracket the problem's
// bracket mode glues to it; "__" in place of the number when `blank`. Empty outside 1 to 4.
std::string ArgumentText(const DudedurZadanie& problem, int32_t slot, bool blank);

// What a comparison row draws where other rows draw " = ": the pupil's blank on a problem page,
// the sign between two spaces (" < ") on the answers page; the blank for kNone.
inline constexpr std::string_view kComparisonBlank = " __ ";
std::string ComparisonText(ComparisonSign sign);

// Sets the font colour to red when marked, else black, and the style to regular either way.
void SetAnswerMark(PageCanvas& canvas, bool marked);

// Draws the problem form with its row label ending at `left`, at the row's top. Without the
// missing-argument option the result is the blank; with it, the element at `blank`: an argument,
// or the result when the blank was moved there.
void DrawProblemRow(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                    int32_t left, int32_t top, BlankPosition blank, bool threeArguments,
                    bool missingArgument);

// Draws the answer form: everything filled in, the value at `blank` in red. Leaves the canvas
// font black.
void DrawAnswerRow(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                   int32_t left, int32_t top, BlankPosition blank, bool threeArguments);

// Draws a comparison row's problem form: the exercise with nothing blank, the blank in place of
// the equals sign, and `compared` in the result's column.
void DrawComparisonRow(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                       int32_t left, int32_t top, int32_t compared, bool threeArguments);

// Draws a comparison row's answer form: everything black but the sign, which is red. Leaves the
// canvas font black.
void DrawComparisonAnswerRow(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                             int32_t left, int32_t top, ComparisonSign sign, int32_t compared,
                             bool threeArguments);

// Draws a row of a worksheet on a problem page or on the answers page, as its form asks: a
// comparison row with the two above, any other with DrawProblemRow or DrawAnswerRow. In a mixed
// row the result is blank only when the row's blank is the result.
// `look` is the problem form's: kNormalRowLook, kBoxedRowLook or kLargeRowLook.
void DrawWorksheetRow(PageCanvas& canvas, const WorksheetRow& row, int32_t rowNumber, int32_t left,
                      int32_t top, bool threeArguments, ExerciseForm form, const RowLook& look);
void DrawWorksheetAnswerRow(PageCanvas& canvas, const WorksheetRow& row, int32_t rowNumber,
                            int32_t left, int32_t top, bool threeArguments, ExerciseForm form,
                            AnswerLayout layout = AnswerLayout::kGrid);

}  // namespace dudedur
