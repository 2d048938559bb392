#include "worksheet/expression_drawing.h"

#include "pdf/page_canvas.h"
#include "worksheet/worksheet.h"

namespace dudedur {
namespace {

// Where the elements of a row go, from its left edge and grid.
struct RowLayout {
    int32_t slotRight[5];     // right edges of slots 1 to 4 (index 0 unused)
    int32_t operatorLeft[3];  // left edges of the first and second operator (index 0 unused)
    int32_t equalsLeft;
};

RowLayout Layout(int32_t left, RowGrid grid, int32_t resultShift) {
    const int32_t c = grid.column;
    const int32_t g = grid.gap;
    RowLayout layout{};
    layout.slotRight[1] = left + c;
    layout.operatorLeft[1] = left + c + g / 2;
    layout.slotRight[2] = left + 2 * c + g;
    layout.operatorLeft[2] = left + 2 * c + g + g / 2;
    layout.slotRight[3] = left + 3 * c + 2 * g;
    layout.equalsLeft = left + EqualsFromLeft(grid);
    layout.slotRight[4] = left + 4 * c + 3 * g + resultShift;
    return layout;
}

// The answer row's layout: the answer grid, or the grid spaced for brackets (AnswerLayout).
RowLayout AnswerRowLayout(int32_t left, AnswerLayout answerLayout) {
    RowLayout layout = Layout(left, kAnswerGrid, kAnswerResultShift);
    if (answerLayout == AnswerLayout::kBracketed) {
        const int32_t halfGap = kAnswerGrid.gap / 2;
        layout.slotRight[1] -= halfGap;
        layout.slotRight[3] += halfGap;
        for (const int32_t slot : {1, 2}) layout.operatorLeft[slot] = layout.slotRight[slot];
    }
    return layout;
}

// A BlankPosition that names no element: every number of the exercise is shown.
constexpr BlankPosition kNoBlank = 0;

void DrawRightAligned(PageCanvas& canvas, int32_t right, int32_t top, const std::string& text) {
    canvas.TextOut(right - canvas.TextWidth(text), top, text);
}

void DrawRowLabel(PageCanvas& canvas, int32_t rowNumber, int32_t left, int32_t top) {
    DrawRightAligned(canvas, left, top, NumberText(rowNumber) + ")");
}

// The brackets the problem's bracket mode glues to a slot.
struct SlotBrackets {
    bool opens = false;
    bool closes = false;
};

SlotBrackets BracketsOf(const DudedurZadanie& problem, int32_t slot) {
    return {.opens = (problem.bracketMode == kBracketsLeft && slot == 1) ||
                     (problem.bracketMode == kBracketsRight && slot == 2),
            .closes = (problem.bracketMode == kBracketsLeft && slot == 2) ||
                      (problem.bracketMode == kBracketsRight && slot == 3)};
}

// Between a blank's box and the bracket beside it.
constexpr int32_t kBracketGap = 2;

// A box to write in, `width` wide with its right edge at `right`, as tall as a digit's cell in
// the current font with kBlankBoxMargin above and below.
void DrawBlankBox(PageCanvas& canvas, int32_t right, int32_t top, int32_t width) {
    canvas.StrokeRectangle(right - width, top - kBlankBoxMargin, width,
                           canvas.TextHeight("0") + 2 * kBlankBoxMargin);
}

// One slot of the problem form ending at `right`: its text, or with boxed blanks the blank as a
// box with its bracket beside it.
void DrawProblemSlot(PageCanvas& canvas, const DudedurZadanie& problem, int32_t slot, bool blank,
                     int32_t right, int32_t top, const RowLook& look) {
    if (!blank || !look.boxedBlanks) {
        DrawRightAligned(canvas, right, top, ArgumentText(problem, slot, blank));
        return;
    }
    const SlotBrackets brackets = BracketsOf(problem, slot);
    int32_t boxRight = right;
    if (brackets.closes) {
        DrawRightAligned(canvas, right, top, ")");
        boxRight -= canvas.TextWidth(")") + kBracketGap;
    }
    DrawBlankBox(canvas, boxRight, top, look.boxWidth);
    if (brackets.opens) DrawRightAligned(canvas, boxRight - look.boxWidth - kBracketGap, top, "(");
}

// The problem form up to the third slot: the label, the arguments with the blank at `blank`, and
// the operators.
void DrawProblemExercise(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                         const RowLayout& layout, int32_t left, int32_t top, BlankPosition blank,
                         bool threeArguments, const RowLook& look) {
    DrawRowLabel(canvas, rowNumber, left, top);
    if (threeArguments) {
        DrawProblemSlot(canvas, problem, 1, blank == 1, layout.slotRight[1], top, look);
        canvas.TextOut(layout.operatorLeft[1], top, OperatorText(problem.op1));
    }
    DrawProblemSlot(canvas, problem, 2, blank == 2, layout.slotRight[2], top, look);
    canvas.TextOut(layout.operatorLeft[2], top, OperatorText(problem.op2));
    DrawProblemSlot(canvas, problem, 3, blank == 3, layout.slotRight[3], top, look);
}

// The answer form up to the third slot, the argument at `blank` in red, the canvas font left
// black.
void DrawAnswerExercise(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                        const RowLayout& layout, int32_t left, int32_t top, BlankPosition blank,
                        bool threeArguments) {
    DrawRowLabel(canvas, rowNumber, left, top);
    if (threeArguments) {
        SetAnswerMark(canvas, blank == 1);
        DrawRightAligned(canvas, layout.slotRight[1], top, ArgumentText(problem, 1, false));
        SetAnswerMark(canvas, false);
        canvas.TextOut(layout.operatorLeft[1], top, OperatorText(problem.op1));
    }
    SetAnswerMark(canvas, blank == 2);
    DrawRightAligned(canvas, layout.slotRight[2], top, ArgumentText(problem, 2, false));
    SetAnswerMark(canvas, false);
    canvas.TextOut(layout.operatorLeft[2], top, OperatorText(problem.op2));
    SetAnswerMark(canvas, blank == 3);
    DrawRightAligned(canvas, layout.slotRight[3], top, ArgumentText(problem, 3, false));
    SetAnswerMark(canvas, false);
}

}  // namespace

std::string NumberText(int32_t value) { return std::to_string(value); }

std::string OperatorText(int32_t op) {
    switch (op) {
        case kOpAdd:
            return " + ";
        case kOpSub:
            return " - ";
        case kOpMul:
            return " \u2022 ";
        case kOpDiv:
            return " : ";
        default:
            return "";
    }
}

std::string ArgumentText(const DudedurZadanie& problem, int32_t slot, bool blank) {
    const int32_t values[] = {0, problem.a, problem.b, problem.c, problem.result};
    if (slot < 1 || slot > 4) return "";
    std::string text = blank ? "__" : NumberText(values[slot]);
    const SlotBrackets brackets = BracketsOf(problem, slot);
    if (brackets.opens) text = "(" + text;
    if (brackets.closes) text += ")";
    return text;
}

std::string ComparisonText(ComparisonSign sign) {
    if (sign == ComparisonSign::kNone) return std::string(kComparisonBlank);
    return std::string{' ', static_cast<char>(sign), ' '};
}

void SetAnswerMark(PageCanvas& canvas, bool marked) {
    canvas.font.color = marked ? kRed : kBlack;
    canvas.font.style = FontStyle{};
}

namespace {

void DrawProblemRowAs(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                      int32_t left, int32_t top, BlankPosition blank, bool threeArguments,
                      bool missingArgument, const RowLook& look) {
    const RowLayout layout = Layout(left, look.grid, 0);
    DrawProblemExercise(canvas, problem, rowNumber, layout, left, top, blank, threeArguments, look);
    canvas.TextOut(layout.equalsLeft, top, " = ");
    // The result is the blank without the missing-argument option, and with it where no
    // argument slot has exactly one answer.
    const bool resultBlank = !missingArgument || blank == kBlankResult;
    DrawProblemSlot(canvas, problem, 4, resultBlank, layout.slotRight[4], top, look);
}

void DrawComparisonRowAs(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                         int32_t left, int32_t top, int32_t compared, bool threeArguments,
                         const RowLook& look) {
    const RowLayout layout = Layout(left, look.grid, 0);
    DrawProblemExercise(canvas, problem, rowNumber, layout, left, top, kNoBlank, threeArguments,
                        look);
    if (look.boxedBlanks) {
        // The sign's box a little right of where the equals sign begins, clear of the number.
        DrawBlankBox(canvas, layout.equalsLeft + look.grid.gap / 4 + look.boxWidth, top,
                     look.boxWidth);
    } else {
        canvas.TextOut(layout.equalsLeft, top, std::string(kComparisonBlank));
    }
    DrawRightAligned(canvas, layout.slotRight[4], top, NumberText(compared));
}

void DrawAnswerRowAs(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                     const RowLayout& layout, int32_t left, int32_t top, BlankPosition blank,
                     bool threeArguments) {
    DrawAnswerExercise(canvas, problem, rowNumber, layout, left, top, blank, threeArguments);
    canvas.TextOut(layout.equalsLeft, top, " = ");
    SetAnswerMark(canvas, blank == kBlankResult);
    DrawRightAligned(canvas, layout.slotRight[4], top, ArgumentText(problem, 4, false));
    SetAnswerMark(canvas, false);
}

void DrawComparisonAnswerRowAs(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                               const RowLayout& layout, int32_t left, int32_t top,
                               ComparisonSign sign, int32_t compared, bool threeArguments) {
    DrawAnswerExercise(canvas, problem, rowNumber, layout, left, top, kNoBlank, threeArguments);
    SetAnswerMark(canvas, true);
    canvas.TextOut(layout.equalsLeft, top, ComparisonText(sign));
    SetAnswerMark(canvas, false);
    DrawRightAligned(canvas, layout.slotRight[4], top, NumberText(compared));
}

}  // namespace

void DrawProblemRow(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                    int32_t left, int32_t top, BlankPosition blank, bool threeArguments,
                    bool missingArgument) {
    DrawProblemRowAs(canvas, problem, rowNumber, left, top, blank, threeArguments, missingArgument,
                     kNormalRowLook);
}

void DrawAnswerRow(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                   int32_t left, int32_t top, BlankPosition blank, bool threeArguments) {
    DrawAnswerRowAs(canvas, problem, rowNumber, AnswerRowLayout(left, AnswerLayout::kGrid), left,
                    top, blank, threeArguments);
}

void DrawComparisonRow(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                       int32_t left, int32_t top, int32_t compared, bool threeArguments) {
    DrawComparisonRowAs(canvas, problem, rowNumber, left, top, compared, threeArguments,
                        kNormalRowLook);
}

void DrawComparisonAnswerRow(PageCanvas& canvas, const DudedurZadanie& problem, int32_t rowNumber,
                             int32_t left, int32_t top, ComparisonSign sign, int32_t compared,
                             bool threeArguments) {
    DrawComparisonAnswerRowAs(canvas, problem, rowNumber,
                              AnswerRowLayout(left, AnswerLayout::kGrid), left, top, sign, compared,
                              threeArguments);
}

void DrawWorksheetRow(PageCanvas& canvas, const WorksheetRow& row, int32_t rowNumber, int32_t left,
                      int32_t top, bool threeArguments, ExerciseForm form, const RowLook& look) {
    if (form == ExerciseForm::kCompare) {
        DrawComparisonRowAs(canvas, row.problem, rowNumber, left, top, row.compared, threeArguments,
                            look);
        return;
    }
    // With an argument slot possible, the result is blank only where the blank is.
    DrawProblemRowAs(canvas, row.problem, rowNumber, left, top, row.blank, threeArguments,
                     form != ExerciseForm::kResult, look);
}

void DrawWorksheetAnswerRow(PageCanvas& canvas, const WorksheetRow& row, int32_t rowNumber,
                            int32_t left, int32_t top, bool threeArguments, ExerciseForm form,
                            AnswerLayout layout) {
    const RowLayout placed = AnswerRowLayout(left, layout);
    if (form == ExerciseForm::kCompare) {
        DrawComparisonAnswerRowAs(canvas, row.problem, rowNumber, placed, left, top, row.sign,
                                  row.compared, threeArguments);
        return;
    }
    DrawAnswerRowAs(canvas, row.problem, rowNumber, placed, left, top, row.blank, threeArguments);
}

}  // namespace dudedur
