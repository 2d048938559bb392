/*
 * Tests the text pieces of a problem row and where the row drawers place them, using a
 * RecordingCanvas that keeps every draw call. Each expected x is worked out with Right from a
 * column's right edge, or taken directly as an operator's left edge. Problem rows use the columns
 * 70/80, 160/170, 250/260 and 340, answer rows 30/33, 66/69, 102/105 and 145, and the large look
 * 130/145, 290/305, 450/465 and 610. Placements turns the calls into comparable values while it
 * checks that each call sits on the row's top and in the plain style.
 */
#include "worksheet/expression_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problem_text.h"
#include "recording_pdf.h"
#include "worksheet/worksheet.h"

namespace dudedur {
namespace {

using testing::CharacterCount;
using testing::DrawCall;
using testing::RecordingCanvas;

// A drawn text as the tests expect it: the text, its x, and whether it is red.
struct Placed {
    // The text drawn, its left x, and whether it was drawn in kRed rather than any other colour.
    std::string text;
    int32_t x;
    bool red = false;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// Lets gtest print a Placed in failure messages, e.g. "7"@240 red.
std::ostream& operator<<(std::ostream& out, const Placed& placed) {
    return out << "\"" << placed.text << "\"@" << placed.x << (placed.red ? " red" : "");
}

// Each recorded text must sit at `top` in the default style; a mismatch fails the test but still
// returns the placements.
std::vector<Placed> Placements(const RecordingCanvas& canvas, int32_t top) {
    std::vector<Placed> placed;
    for (const DrawCall& call : canvas.Texts()) {
        EXPECT_EQ(call.y, top) << call.text;
        EXPECT_EQ(call.font.style, FontStyle{}) << call.text;
        placed.push_back({call.text, call.x, call.font.color == kRed});
    }
    return placed;
}

// x of a text whose right edge is at `right`, with the recording canvas's metrics.
int32_t Right(int32_t right, const std::string& text, int32_t size) {
    // Multiplies before dividing so the truncation happens once. For example, "12" at size 14 is 2
    // · 14 · 6 / 10 = 16 wide, so its x is right − 16.
    return right - CharacterCount(text) * size * 6 / 10;
}

TEST(ExpressionTexts, NumbersOperatorsAndSlots) {
    // Numbers are plain decimals with a leading minus, and operators are padded with a space on
    // each side. kOpNone and an unknown code such as 7 both give "".
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(1234567), "1234567");
    EXPECT_EQ(NumberText(-42), "-42");
    EXPECT_EQ(OperatorText(kOpAdd), " + ");
    EXPECT_EQ(OperatorText(kOpSub), " - ");
    EXPECT_EQ(OperatorText(kOpMul), " \u2022 ");
    EXPECT_EQ(OperatorText(kOpDiv), " : ");
    EXPECT_EQ(OperatorText(kOpNone), "");
    EXPECT_EQ(OperatorText(7), "");

    // Arguments are given in order as first, operator, second, operator, third, brackets, result.
    // Slot 4 is the result, and left brackets open at slot 1 and close at slot 2.
    const DudedurZadanie left = testing::ThreeArguments(3, kOpAdd, 4, kOpMul, 2, kBracketsLeft, 14);
    EXPECT_EQ(ArgumentText(left, 1, false), "(3");
    EXPECT_EQ(ArgumentText(left, 2, false), "4)");
    EXPECT_EQ(ArgumentText(left, 3, false), "2");
    EXPECT_EQ(ArgumentText(left, 4, false), "14");
    // A blank keeps its slot's bracket, giving "(__".
    EXPECT_EQ(ArgumentText(left, 1, true), "(__");
    const DudedurZadanie right =
        testing::ThreeArguments(20, kOpSub, 5, kOpSub, 5, kBracketsRight, 20);
    // Right brackets open at slot 2 and close at slot 3. Slots 0 and 5 lie outside the row and
    // give "".
    EXPECT_EQ(ArgumentText(right, 2, true), "(__");
    EXPECT_EQ(ArgumentText(right, 3, false), "5)");
    EXPECT_EQ(ArgumentText(right, 4, true), "__");
    EXPECT_EQ(ArgumentText(right, 0, false), "");
    EXPECT_EQ(ArgumentText(right, 5, false), "");
}

TEST(DrawProblemRow, TwoArgumentsWithTheResultBlank) {
    RecordingCanvas canvas;
    canvas.font.size = 14;
    const int32_t L = 80;
    // With the first slot empty (0 and kOpNone), the label is right-aligned at L and the next
    // column is the second argument's, at L + 160.
    DrawProblemRow(canvas, testing::ThreeArguments(0, kOpNone, 7, kOpAdd, 5, kBracketsNone, 12), 1,
                   L, 110, kBlankResult, false, false);
    const std::vector<Placed> expected = {
        {"1)", Right(L, "1)", 14)}, {"7", Right(L + 160, "7", 14)},
        {" + ", L + 170},           {"5", Right(L + 250, "5", 14)},
        {" = ", L + 260},           {"__", Right(L + 340, "__", 14)},
    };
    EXPECT_EQ(Placements(canvas, 110), expected);
}

TEST(DrawProblemRow, ThreeArgumentsWithBracketsAndAMissingArgument) {
    const struct {
        std::string name;
        DudedurZadanie problem;
        BlankPosition blank;
        std::vector<std::string> texts;
    } cases[] = {
        {"brackets left, result blank off",
         testing::ThreeArguments(3, kOpAdd, 4, kOpMul, 2, kBracketsLeft, 14),
         1,
         {"10)", "(__", " + ", "4)", " \u2022 ", "2", " = ", "14"}},
        {"brackets right, slot 2 blank",
         testing::ThreeArguments(20, kOpSub, 5, kOpSub, 5, kBracketsRight, 20),
         2,
         {"10)", "20", " - ", "(__", " - ", "5)", " = ", "20"}},
        {"slot 3 blank",
         testing::ThreeArguments(2, kOpMul, 3, kOpAdd, 4, kBracketsNone, 10),
         3,
         {"10)", "2", " \u2022 ", "3", " + ", "__", " = ", "10"}},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        canvas.font.size = 12;
        DrawProblemRow(canvas, c.problem, 10, 561, 200, c.blank, true, true);
        const std::vector<Placed> placed = Placements(canvas, 200);
        ASSERT_EQ(placed.size(), c.texts.size()) << c.name;
        // A -1 marks an element that uses the other array. Numbers and the label are right-aligned
        // at their edge, e.g. the label "10)" ends at 561; operators start at their left edge.
        const int32_t rightEdges[] = {561, 561 + 70, -1, 561 + 160, -1, 561 + 250, -1, 561 + 340};
        const int32_t leftEdges[] = {-1, -1, 561 + 80, -1, 561 + 170, -1, 561 + 260, -1};
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].text, c.texts[i]) << c.name << " element " << i;
            const int32_t x =
                rightEdges[i] >= 0 ? Right(rightEdges[i], c.texts[i], 12) : leftEdges[i];
            EXPECT_EQ(placed[i].x, x) << c.name << " element " << i;
            EXPECT_FALSE(placed[i].red) << c.name << " element " << i;
        }
    }
}

// With one missing argument, a row whose every argument slot has several answers carries its
// blank at the result; the problem form must show that blank, not the result's value.
TEST(DrawProblemRow, ABlankMovedToTheResultIsDrawnAsTheBlank) {
    // Each case has several answers at every argument slot (any number times 0 is 0), so the blank
    // is given at the result. The drawn row must show "__" there, not the result "0".
    const struct {
        std::string name;
        DudedurZadanie problem;
        bool threeArguments;
        std::vector<std::string> texts;
    } cases[] = {
        {"two arguments: 0 * 0",
         testing::ThreeArguments(0, kOpNone, 0, kOpMul, 0, kBracketsNone, 0),
         false,
         {"3)", "0", " \u2022 ", "0", " = ", "__"}},
        {"three arguments: (0 : 6) * 0",
         testing::ThreeArguments(0, kOpDiv, 6, kOpMul, 0, kBracketsLeft, 0),
         true,
         {"3)", "(0", " : ", "6)", " \u2022 ", "0", " = ", "__"}},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        DrawProblemRow(canvas, c.problem, 3, 80, 110, kBlankResult, c.threeArguments, true);
        std::vector<std::string> texts;
        for (const Placed& placed : Placements(canvas, 110)) texts.push_back(placed.text);
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

// On the answer grid the value the pupil had to write is red and everything else black. Offsets
// are from L at size 8.
TEST(DrawAnswerRow, ThePupilsValueIsRedAndTheRestBlack) {
    const struct {
        std::string name;
        DudedurZadanie problem;
        bool three;
        BlankPosition blank;
        std::vector<Placed> expected;  // x offsets from L on the answer grid
    } cases[] = {
        {"two arguments, result",
         testing::ThreeArguments(0, kOpNone, 7, kOpAdd, 5, kBracketsNone, 12),
         false,
         kBlankResult,
         {{"1)", Right(0, "1)", 8)},
          {"7", Right(66, "7", 8)},
          {" + ", 69},
          {"5", Right(102, "5", 8)},
          {" = ", 105},
          {"12", Right(145, "12", 8), true}}},
        {"three arguments, slot 3",
         testing::ThreeArguments(2, kOpMul, 3, kOpAdd, 4, kBracketsNone, 10),
         true,
         3,
         {{"1)", Right(0, "1)", 8)},
          {"2", Right(30, "2", 8)},
          {" \u2022 ", 33},
          {"3", Right(66, "3", 8)},
          {" + ", 69},
          {"4", Right(102, "4", 8), true},
          {" = ", 105},
          {"10", Right(145, "10", 8)}}},
        {"brackets, slot 1 keeps its bracket red",
         testing::ThreeArguments(3, kOpAdd, 4, kOpMul, 2, kBracketsLeft, 14),
         true,
         1,
         {{"1)", Right(0, "1)", 8)},
          {"(3", Right(30, "(3", 8), true},
          {" + ", 33},
          {"4)", Right(66, "4)", 8)},
          {" \u2022 ", 69},
          {"2", Right(102, "2", 8)},
          {" = ", 105},
          {"14", Right(145, "14", 8)}}},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        canvas.font.size = 8;
        // Starts bold, so the test shows that the row's marks go back to the plain style.
        canvas.font.style.bold = true;  // the row must reset the style
        const int32_t L = 100;
        DrawAnswerRow(canvas, c.problem, 1, L, 70, c.blank, c.three);
        std::vector<Placed> expected = c.expected;
        for (Placed& p : expected) p.x += L;
        // The row label is drawn before any mark is set, in whatever the canvas had.
        canvas.calls.front().font.style = FontStyle{};
        EXPECT_EQ(Placements(canvas, 70), expected) << c.name;
        // The row must leave the canvas black for whatever is drawn next.
        EXPECT_EQ(canvas.font.color, kBlack) << c.name;
    }
}

TEST(DrawProblemRow, NumbersOfDifferentWidthsShareTheirRightEdges) {
    RecordingCanvas canvas;
    canvas.font.size = 14;
    // A three-digit and a one-digit number in the same column must end on the same right edge.
    // Each row records six texts, so column k of the second row is texts[k + 6].
    DrawProblemRow(canvas, testing::ThreeArguments(0, kOpNone, 100, kOpSub, 5, kBracketsNone, 95),
                   9, 80, 0, kBlankResult, false, false);
    DrawProblemRow(canvas, testing::ThreeArguments(0, kOpNone, 7, kOpSub, 15, kBracketsNone, 0), 10,
                   80, 40, kBlankResult, false, false);
    const auto texts = canvas.Texts();
    auto rightEdge = [](const DrawCall& call) {
        return call.x + CharacterCount(call.text) * 14 * 6 / 10;
    };
    for (size_t column : {0u, 1u, 3u, 5u}) {
        EXPECT_EQ(rightEdge(texts[column]), rightEdge(texts[column + 6]))
            << texts[column].text << " / " << texts[column + 6].text;
    }
    // A two-digit label also ends at L, with "10)" right-aligned at 80.
    EXPECT_EQ(texts[6].text, "10)");
    EXPECT_EQ(rightEdge(texts[6]), 80);
}

// A comparison row: the exercise with nothing blank, the blank where " = " stands in the other
// rows, and the number in the result's column; the answer shows the sign in red there.
TEST(DrawWorksheetRow, AComparisonReadsExerciseBlankAndNumber) {
    const struct {
        std::string name;
        WorksheetRow row;
        bool three;
        std::vector<Placed> problem;  // x offsets from L on the problem grid
        std::vector<Placed> answer;   // x offsets from L on the answer grid
    } cases[] = {
        {"7 + 5 < 14",
         {.problem = testing::TwoArguments(7, kOpAdd, 5, 12),
          .sign = ComparisonSign::kLess,
          .compared = 14},
         false,
         {{"1)", Right(0, "1)", 14)},
          {"7", Right(160, "7", 14)},
          {" + ", 170},
          {"5", Right(250, "5", 14)},
          {" __ ", 260},
          {"14", Right(340, "14", 14)}},
         {{"1)", Right(0, "1)", 8)},
          {"7", Right(66, "7", 8)},
          {" + ", 69},
          {"5", Right(102, "5", 8)},
          {" < ", 105, true},
          {"14", Right(145, "14", 8)}}},
        {"(3 + 4) • 2 = 14, brackets kept",
         {.problem = testing::ThreeArguments(3, kOpAdd, 4, kOpMul, 2, kBracketsLeft, 14),
          .sign = ComparisonSign::kEqual,
          .compared = 14},
         true,
         {{"1)", Right(0, "1)", 14)},
          {"(3", Right(70, "(3", 14)},
          {" + ", 80},
          {"4)", Right(160, "4)", 14)},
          {" \u2022 ", 170},
          {"2", Right(250, "2", 14)},
          {" __ ", 260},
          {"14", Right(340, "14", 14)}},
         {{"1)", Right(0, "1)", 8)},
          {"(3", Right(30, "(3", 8)},
          {" + ", 33},
          {"4)", Right(66, "4)", 8)},
          {" \u2022 ", 69},
          {"2", Right(102, "2", 8)},
          {" = ", 105, true},
          {"14", Right(145, "14", 8)}}},
        {"100 - 0 > 95",
         {.problem = testing::TwoArguments(100, kOpSub, 0, 100),
          .sign = ComparisonSign::kGreater,
          .compared = 95},
         false,
         {{"1)", Right(0, "1)", 14)},
          {"100", Right(160, "100", 14)},
          {" - ", 170},
          {"0", Right(250, "0", 14)},
          {" __ ", 260},
          {"95", Right(340, "95", 14)}},
         {{"1)", Right(0, "1)", 8)},
          {"100", Right(66, "100", 8)},
          {" - ", 69},
          {"0", Right(102, "0", 8)},
          {" > ", 105, true},
          {"95", Right(145, "95", 8)}}},
    };
    // Both grids are checked per case: the problem row at size 14 from L = 80, and the answer row
    // at size 8 with the sign in red.
    const int32_t L = 80;
    for (const auto& c : cases) {
        RecordingCanvas problem;
        problem.font.size = 14;
        DrawWorksheetRow(problem, c.row, 1, L, 110, c.three, ExerciseForm::kCompare,
                         kNormalRowLook);
        std::vector<Placed> expected = c.problem;
        for (Placed& p : expected) p.x += L;
        EXPECT_EQ(Placements(problem, 110), expected) << c.name;

        RecordingCanvas answer;
        answer.font.size = 8;
        DrawWorksheetAnswerRow(answer, c.row, 1, L, 70, c.three, ExerciseForm::kCompare);
        expected = c.answer;
        for (Placed& p : expected) p.x += L;
        EXPECT_EQ(Placements(answer, 70), expected) << c.name;
        // The answer row must leave the canvas black after the red sign.
        EXPECT_EQ(answer.font.color, kBlack) << c.name;
    }
}

// The other forms draw as DrawProblemRow and DrawAnswerRow do; in a mixed row the result is blank
// only when the row's blank is the result.
TEST(DrawWorksheetRow, OtherFormsDrawTheirBlankWhereItIs) {
    const DudedurZadanie problem = testing::TwoArguments(7, kOpAdd, 5, 12);
    const struct {
        ExerciseForm form;
        BlankPosition blank;
        std::vector<std::string> texts;
        std::string red;  // on the answers page
    } cases[] = {
        {ExerciseForm::kResult, kBlankResult, {"2)", "7", " + ", "5", " = ", "__"}, "12"},
        {ExerciseForm::kArgument, 3, {"2)", "7", " + ", "__", " = ", "12"}, "5"},
        {ExerciseForm::kArgument, kBlankResult, {"2)", "7", " + ", "5", " = ", "__"}, "12"},
        {ExerciseForm::kMixed, 2, {"2)", "__", " + ", "5", " = ", "12"}, "7"},
        {ExerciseForm::kMixed, kBlankResult, {"2)", "7", " + ", "5", " = ", "__"}, "12"},
    };
    for (const auto& c : cases) {
        const WorksheetRow row{.problem = problem, .blank = c.blank};
        // Names each case by its form's number and its blank, for failure messages.
        const std::string name = "form " + std::to_string(static_cast<int>(c.form)) + ", blank " +
                                 std::to_string(c.blank);
        RecordingCanvas drawn;
        DrawWorksheetRow(drawn, row, 2, 80, 0, false, c.form, kNormalRowLook);
        std::vector<std::string> texts;
        for (const Placed& placed : Placements(drawn, 0)) texts.push_back(placed.text);
        EXPECT_EQ(texts, c.texts) << name;

        RecordingCanvas answer;
        DrawWorksheetAnswerRow(answer, row, 2, 80, 0, false, c.form);
        std::vector<std::string> red;
        for (const Placed& placed : Placements(answer, 0)) {
            if (placed.red) red.push_back(placed.text);
        }
        // Exactly one text on the answers row is red: the value at the blank, or the result when
        // the blank is the result.
        EXPECT_EQ(red, std::vector<std::string>{c.red}) << name;
    }
}

// In large print every blank is a box, 64 units wide and reaching 3 units above and below a
// digit's cell, its right edge on the slot's; a bracket stands outside the box, the slot still
// ending on its column. A comparison's box stands a quarter gap right of where the equals sign
// would begin. Nothing else changes place, and the normal look draws no box.
TEST(DrawWorksheetRow, LargePrintDrawsABoxForEveryBlank) {
    // Size 22 with the large look; L and kTop place the row so that every x and y can be checked
    // as an offset.
    constexpr int32_t L = 110;
    constexpr int32_t kTop = 200;
    constexpr int32_t kSize = 22;
    const DudedurZadanie plain = testing::TwoArguments(7, kOpAdd, 5, 12);
    const DudedurZadanie right =
        testing::ThreeArguments(3, kOpAdd, 4, kOpMul, 2, kBracketsRight, 11);
    const DudedurZadanie left = testing::ThreeArguments(3, kOpAdd, 4, kOpMul, 2, kBracketsLeft, 14);
    const struct {
        const char* name;
        WorksheetRow row;
        bool three;
        ExerciseForm form;
        std::vector<Placed> texts;  // x from L
        // Each box is 64 wide, so its right edge lands on its slot's column. For "the result", 546
        // + 64 = 610; for the first argument, 66 + 64 = 130, with "(" ending 2 units left of the
        // box at 64.
        int32_t boxLeft;            // from L
    } cases[] = {
        {"the result",
         {.problem = plain},
         false,
         ExerciseForm::kResult,
         {{"1)", Right(0, "1)", kSize)},
          {"7", Right(290, "7", kSize)},
          {" + ", 305},
          {"5", Right(450, "5", kSize)},
          {" = ", 465}},
         546},
        {"an opening bracket before the box",
         {.problem = right, .blank = 2},
         true,
         ExerciseForm::kArgument,
         {{"1)", Right(0, "1)", kSize)},
          {"3", Right(130, "3", kSize)},
          {" + ", 145},
          {"(", Right(224, "(", kSize)},
          {" \u2022 ", 305},
          {"2)", Right(450, "2)", kSize)},
          {" = ", 465},
          {"11", Right(610, "11", kSize)}},
         226},
        {"a closing bracket after the box",
         {.problem = left, .blank = 2},
         true,
         ExerciseForm::kArgument,
         {{"1)", Right(0, "1)", kSize)},
          {"(3", Right(130, "(3", kSize)},
          {" + ", 145},
          {")", Right(290, ")", kSize)},
          {" \u2022 ", 305},
          {"2", Right(450, "2", kSize)},
          {" = ", 465},
          {"14", Right(610, "14", kSize)}},
         290 - kSize * 6 / 10 - 2 - 64},
        {"the first argument",
         {.problem = left, .blank = 1},
         true,
         ExerciseForm::kMixed,
         {{"1)", Right(0, "1)", kSize)},
          {"(", Right(64, "(", kSize)},
          {" + ", 145},
          {"4)", Right(290, "4)", kSize)},
          {" \u2022 ", 305},
          {"2", Right(450, "2", kSize)},
          {" = ", 465},
          {"14", Right(610, "14", kSize)}},
         66},
        {"a comparison's sign",
         {.problem = plain, .sign = ComparisonSign::kEqual, .compared = 12},
         false,
         ExerciseForm::kCompare,
         {{"1)", Right(0, "1)", kSize)},
          {"7", Right(290, "7", kSize)},
          {" + ", 305},
          {"5", Right(450, "5", kSize)},
          {"12", Right(610, "12", kSize)}},
         465 + 30 / 4},
    };
    for (const auto& c : cases) {
        RecordingCanvas large;
        large.font.size = kSize;
        DrawWorksheetRow(large, c.row, 1, L, kTop, c.three, c.form, kLargeRowLook);
        std::vector<Placed> expected = c.texts;
        for (Placed& p : expected) p.x += L;
        EXPECT_EQ(Placements(large, kTop), expected) << c.name;
        const std::vector<DrawCall> boxes = large.Rectangles();
        // Every case must draw exactly one rectangle.
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].x, L + c.boxLeft) << c.name;
        EXPECT_EQ(boxes[0].y, kTop - 3) << c.name;
        EXPECT_EQ(boxes[0].width, 64) << c.name;
        // The box reaches 3 units above the top and 3 below a digit's height, hence the height +
        // 6.
        EXPECT_EQ(boxes[0].height, large.TextHeight("0") + 6) << c.name;

        RecordingCanvas normal;
        normal.font.size = 14;
        // The same row in the normal look must draw no rectangle at all.
        DrawWorksheetRow(normal, c.row, 1, 80, 110, c.three, c.form, kNormalRowLook);
        EXPECT_TRUE(normal.Rectangles().empty()) << c.name;
    }
}

}  // namespace
}  // namespace dudedur
