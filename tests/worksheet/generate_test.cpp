// Worksheets end to end: `dudedur generate` and the pipeline write real PDF documents,
// which are read back character by character and checked as a teacher would check them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/build_info.h"
#include "defined_sheet.h"
#include "model/catalogue.h"
#include "model/random.h"
#include "model/sweep.h"
#include "pdf/Pdfhdr.h"
#include "pdf_text.h"
#include "platform/desktop_opener.h"
#include "reference_draw.h"
#include "reference_sweep.h"
#include "run_program.h"
#include "scoped_environment.h"
#include "temp_folder.h"
#include "worksheet/coded_sheet.h"
#include "worksheet/make_sheet.h"
#include "worksheet/output_file.h"
#include "worksheet/row_form.h"
#include "worksheet/sheet_catalogues.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"
#include "worksheet/write_sheet.h"

namespace dudedur {
namespace {

namespace fs = std::filesystem;
using testing::PdfLine;
using testing::PdfPage;
using testing::ReadFile;
using testing::ReadPdfPages;
using testing::RunDudedur;
using testing::ScopedEnvironment;
using testing::TempFolder;

// What a case expects to read back from its worksheet: the number of sets, rows per set, whether
// two sets share a landscape page, whether the blank may sit at an argument (so rows need not end
// in "=__"), and whether each exercise holds three numbers instead of two. The defaults match the
// FirstRunOptions case, so Shape{} stands for a run with no options.
struct Shape {
    int sets = 2;
    int problems = 15;
    bool twoPerPage = true;
    bool missing = false;
    bool threeArguments = false;
    // Mixed rows have their blank at the result or an argument; compare rows read
    // "7 + 5 __ 12".
    ExerciseForm form = ExerciseForm::kResult;
};

// The value of an expression of whole numbers with + - • : and brackets, in the usual order of
// operations. Fails the test on a division with a remainder or a malformed expression.
class Evaluator {
  public:
    // The text is kept as a member and parsing starts at position 0. position_ is not reset by
    // Evaluate, so each Evaluator parses its text once.
    explicit Evaluator(const std::string& text) : text_(text) {}

    // A value counts only if the parse consumed every character, so a trailing ")" or any space
    // gives nullopt. Example: "2+3•4" reads Product 2, then "+" and Product 3•4 = 12, giving 14.
    std::optional<long> Evaluate() {
        const std::optional<long> value = Sum();
        if (position_ != text_.size()) return std::nullopt;
        return value;
    }

  private:
    // Consumes the token only when the text continues with it at position_. At the end of the text
    // compare sees an empty tail, which never equals a non-empty token.
    bool Take(std::string_view token) {
        if (text_.compare(position_, token.size(), token) != 0) return false;
        position_ += token.size();
        return true;
    }

    // Left to right, so "10-3-2" folds as (10-3)-2 = 5. A failed operand makes value nullopt,
    // which also ends the loop.
    std::optional<long> Sum() {
        std::optional<long> value = Product();
        while (value) {
            if (Take("+")) {
                const auto right = Product();
                value = right ? std::optional(*value + *right) : std::nullopt;
            } else if (Take("-")) {
                const auto right = Product();
                value = right ? std::optional(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    // Multiplication is the bullet U+2022, matched as its UTF-8 bytes; ":" binds as tightly and
    // also left to right. So "12:3•2" is (12:3)•2 = 8.
    std::optional<long> Product() {
        std::optional<long> value = Factor();
        while (value) {
            if (Take("\u2022")) {
                const auto right = Factor();
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else if (Take(":")) {
                const auto right = Factor();
                // Division by zero or with a remainder fails the whole expression: "7:2" gives
                // nullopt, while "8:2" gives 4.
                if (!right || *right == 0 || *value % *right != 0) return std::nullopt;
                value = *value / *right;
            } else {
                break;
            }
        }
        return value;
    }

    // A factor is either a bracketed sum or a run of ASCII digits. No sign is accepted, so "-3" or
    // an empty run fails.
    std::optional<long> Factor() {
        if (Take("(")) {
            const std::optional<long> value = Sum();
            // An unclosed bracket fails the factor even when the sum inside it parsed.
            return Take(")") ? value : std::nullopt;
        }
        const size_t start = position_;
        while (position_ < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[position_])))
            ++position_;
        if (position_ == start) return std::nullopt;
        // A digit run too long for long makes std::stol throw out_of_range rather than give
        // nullopt.
        return std::stol(text_.substr(start, position_ - start));
    }

    std::string text_;
    // Index of the next unread character; it only moves forward.
    size_t position_ = 0;
};

// The rows of one set: its heading's number and the rows below it, as read from a page.
struct SetRows {
    // The number read after the heading prefix, e.g. 3 from "Zestaw nr: 3".
    int number = 0;
    // After a successful ReadSet this holds exactly `problems` lines, in page order.
    std::vector<PdfLine> rows;
};

// Reads the set headed by `heading` + number from `lines`, starting at `next`.
std::optional<SetRows> ReadSet(const std::vector<PdfLine>& lines, size_t& next,
                               const std::string& heading, int problems) {
    // On success `next` is left on the line after the set, so repeated calls walk down one column.
    // Running out of lines before a heading returns nullopt without a failure, and the answers
    // loop uses that to stop.
    if (next >= lines.size()) return std::nullopt;
    const std::string headingText = lines[next].Text();
    // rfind(prefix, 0) == 0 is a starts-with test.
    if (headingText.rfind(heading, 0) != 0) {
        ADD_FAILURE() << "expected a heading \"" << heading << "…\", found \"" << headingText
                      << "\"";
        return std::nullopt;
    }
    SetRows set;
    // stoi reads the digits after the prefix and stops at the first non-digit. It throws if no
    // digit follows.
    set.number = std::stoi(headingText.substr(heading.size()));
    for (int row = 1; row <= problems; ++row) {
        // The pre-increment steps from the heading, or the previous row, to the row being read, so
        // `next` rests on the set's last row when the loop ends.
        if (++next >= lines.size()) {
            ADD_FAILURE() << heading << set.number << " ends after " << row - 1 << " rows";
            return std::nullopt;
        }
        // Each row's compacted text must begin with its 1-based label, e.g. "4)" for the fourth
        // row. A mismatch is recorded, but the row is still kept so that later rows line up.
        EXPECT_EQ(lines[next].Compact().rfind(std::to_string(row) + ")", 0), 0u)
            << heading << set.number << ": row " << row << " reads " << lines[next].Text();
        set.rows.push_back(lines[next]);
    }
    // Moves past the last row, to the next heading or to the end of the lines.
    ++next;
    return set;
}

// Lines between the header and footer rules.
std::vector<PdfLine> BodyLines(const PdfPage& page, double left, double right) {
    // Only baselines strictly between 45 and height - 50 pass. On a landscape page 793 high that
    // is (45, 743), which drops the header and footer lines.
    std::vector<PdfLine> body;
    for (PdfLine& line : page.Lines(left, right)) {
        if (line.baseline > 45 && line.baseline < page.height - 50) body.push_back(line);
    }
    return body;
}

// Checks the page frame and returns the date and time printed in its header.
std::string CheckDecorations(const PdfPage& page, int pageNumber, bool answers) {
    // The first line must be the header and the last the footer. With fewer than two lines the
    // empty date returned fails the caller's date comparison.
    const std::vector<PdfLine> lines = page.Lines();
    if (lines.size() < 2) {
        ADD_FAILURE() << "page " << pageNumber << " holds no frame";
        return {};
    }
    // Problem pages and the answers page carry different titles, each followed by one space and
    // the printed date and time.
    const std::string title = answers ? "Odpowiedzi do zadań" : "Zestawy Dudedur";
    const std::string header = lines.front().Text();
    EXPECT_EQ(header.rfind(title + " ", 0), 0u) << "page " << pageNumber << ": " << header;
    // Page numbers count from 1 across the whole document, so the answers page after three problem
    // pages reads "Strona: 4".
    EXPECT_EQ(lines.back().Text(),
              "Dudedur - " + ProgramPageUrl() + " Strona: " + std::to_string(pageNumber));
    // min keeps substr in range when the header is shorter than the title; substr at the string's
    // size gives an empty string instead of throwing.
    return header.substr(std::min(header.size(), title.size() + 1));
}

// How many numbers the expression `text` holds.
long NumberCount(const std::string& text) {
    // Counts maximal digit runs, so "12+(3•45)" holds 3 numbers whatever the operators or
    // brackets.
    const std::regex number("[0-9]+");
    return std::distance(std::sregex_iterator(text.begin(), text.end(), number),
                         std::sregex_iterator());
}

// Checks a comparison row: the problem row reads the exercise, the blank and a number; the
// answer row the same with the true sign in red in the blank's place, the number 1 to 5 from
// the exercise's value for "<" and ">", and within 0 to 100.
void CheckComparison(const PdfLine& problemRow, const PdfLine& answerRow, const Shape& shape) {
    // The compact problem row is expected as label, ")", exercise, "__", number, e.g. "3)7+5__12".
    const std::string problem = problemRow.Compact();
    SCOPED_TRACE("problem " + problem + ", answer " + answerRow.CompactMarked());
    const std::smatch row = [&] {
        std::smatch match;
        // The greedy exercise group still has to leave "__" and digits up to the end of the row,
        // so it spans from the label's ")" to the blank.
        EXPECT_TRUE(std::regex_match(problem, match, std::regex(R"(([0-9]+)\)(.*)__([0-9]+))")));
        return match;
    }();
    // An empty match means the regex failed above; stopping here avoids reading groups that do not
    // exist.
    ASSERT_FALSE(row.empty());
    const std::string label = row[1].str();
    const std::string exercise = row[2].str();
    const long number = std::stol(row[3].str());
    EXPECT_EQ(NumberCount(exercise), shape.threeArguments ? 3 : 2);
    const std::optional<long> value = Evaluator(exercise).Evaluate();
    ASSERT_TRUE(value.has_value()) << exercise;
    // The true sign comes from the evaluated value: 7+5 = 12 against 12 gives "=", and against 10
    // gives ">".
    const std::string sign = *value < number ? "<" : *value > number ? ">" : "=";
    // In the expected marked form, the red sign is enclosed in square brackets where the blank
    // stood.
    EXPECT_EQ(answerRow.CompactMarked(),
              label + ")" + exercise + "[" + sign + "]" + std::to_string(number));
    // The number lies within 5 of the value, on either side.
    EXPECT_LE(std::labs(*value - number), 5);
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 100);
}

// Checks that the answer row shows the problem row with the blank filled in red, bracket
// included, and that its arithmetic is right.
void CheckAnswer(const PdfLine& problemRow, const PdfLine& answerRow, const Shape& shape) {
    // Comparison rows have no "=" and no result to check, so they take their own path.
    if (shape.form == ExerciseForm::kCompare) {
        CheckComparison(problemRow, answerRow, shape);
        return;
    }
    const std::string problem = problemRow.Compact();
    const std::string answer = answerRow.Compact();
    SCOPED_TRACE("problem " + problem + ", answer " + answerRow.CompactMarked());
    // Everything before the blank's offset must match in the answer row, and the filled value
    // starts at that offset.
    const size_t blank = problem.find("__");
    ASSERT_NE(blank, std::string::npos);
    EXPECT_EQ(problem.find("__", blank + 2), std::string::npos);
    // For result rows the blank ends the row after "=", and for missing-argument rows it must not.
    // Mixed rows may have either, so their place goes unchecked.
    if (shape.form != ExerciseForm::kMixed) {
        EXPECT_EQ(problem.ends_with("=__"), !shape.missing);
    }

    // The answer row must agree with the problem row up to the blank.
    ASSERT_EQ(answer.compare(0, blank, problem, 0, blank), 0);
    // The filled value is the digit run at the blank's offset: "12" in "3)7+5=12" when the problem
    // reads "3)7+5=__".
    size_t digitsEnd = blank;
    while (digitsEnd < answer.size() && std::isdigit(static_cast<unsigned char>(answer[digitsEnd])))
        ++digitsEnd;
    const std::string value = answer.substr(blank, digitsEnd - blank);
    ASSERT_FALSE(value.empty());
    std::string before = problem.substr(0, blank);
    std::string after = problem.substr(blank + 2);
    // The answer is the problem with the blank replaced by just that digit run, so no other
    // character may differ.
    EXPECT_EQ(answer, before + value + after);

    // A bracket right before or after the blank is drawn in red with the value. For "1)12:(__)=4"
    // filled with 3, both brackets move into the span: "1)12:[(3)]=4".
    std::string red = value;
    if (before.ends_with("(")) {
        before.pop_back();
        red = "(" + red;
    }
    if (after.starts_with(")")) {
        after.erase(0, 1);
        red += ")";
    }
    EXPECT_EQ(answerRow.CompactMarked(), before + "[" + red + "]" + after);

    // The first ")" is the label's, because the label precedes any bracket in the exercise. "="
    // splits the exercise from its result.
    const size_t label = answer.find(')');
    const size_t equals = answer.find('=');
    ASSERT_NE(equals, std::string::npos);
    const std::string left = answer.substr(label + 1, equals - label - 1);
    // Evaluates the filled exercise left of "=": for "3)7+5=12" it evaluates "7+5" and expects
    // "12". A filled argument lies inside `left`, so it is checked too.
    const std::optional<long> expected = Evaluator(left).Evaluate();
    ASSERT_TRUE(expected.has_value()) << left;
    EXPECT_EQ(std::to_string(*expected), answer.substr(equals + 1));

    // A filled argument adds no number of its own, so the count is that of the exercise.
    EXPECT_EQ(NumberCount(left), shape.threeArguments ? 3 : 2);
}

// Reads back a whole worksheet and checks every page of it. Returns the date and time that its
// pages print.
std::string CheckWorksheet(const std::string& path, const Shape& shape) {
    // Expects one page per problem page plus a final answers page. Two to a page rounds up: 5 sets
    // give 3 problem pages and 4 pages in all.
    const std::vector<PdfPage> pages = ReadPdfPages(path);
    const int problemPages = shape.twoPerPage ? (shape.sets + 1) / 2 : shape.sets;
    if (static_cast<int>(pages.size()) != problemPages + 1) {
        ADD_FAILURE() << path << " has " << pages.size() << " pages, expected " << problemPages + 1;
        // A wrong page count ends the check with an empty date, because the page indices below
        // would not hold.
        return {};
    }

    std::string dateText;
    std::map<int, SetRows> problemSets;
    for (int p = 0; p < problemPages; ++p) {
        const PdfPage& page = pages[p];
        // When two sets share a page it is 1123 by 793 canvas units (landscape), otherwise 793 by
        // 1123 (portrait), within 1.5 units.
        EXPECT_NEAR(page.width, shape.twoPerPage ? 1123 : 793, 1.5) << "page " << p + 1;
        EXPECT_NEAR(page.height, shape.twoPerPage ? 793 : 1123, 1.5) << "page " << p + 1;
        const std::string pageDate = CheckDecorations(page, p + 1, false);
        // Every problem page must print the same date and time as the first.
        if (p == 0) dateText = pageDate;
        EXPECT_EQ(pageDate, dateText) << "page " << p + 1;

        // The left set's rows end at 420 units, the right set's labels begin past 500.
        const double halves[][2] = {{0, 480}, {480, page.width}};
        // On the last landscape page of an odd count only the left half holds a set: with 5 sets,
        // page index 2 gets min(2, 5 - 4) = 1.
        const int setsHere = shape.twoPerPage ? std::min(2, shape.sets - 2 * p) : 1;
        for (int side = 0; side < 2; ++side) {
            const std::vector<PdfLine> lines = BodyLines(page, halves[side][0], halves[side][1]);
            // A half without a set must be empty.
            if (side >= setsHere) {
                EXPECT_TRUE(lines.empty()) << "page " << p + 1 << " has a stray right half";
                continue;
            }
            size_t next = 0;
            const std::optional<SetRows> set = ReadSet(lines, next, "Zestaw nr: ", shape.problems);
            if (!set) continue;
            // Sets are numbered across pages: on landscape page index 1 the left set is 3 and the
            // right set is 4.
            EXPECT_EQ(set->number, (shape.twoPerPage ? 2 * p : p) + side + 1);
            // The half must hold exactly its heading and its rows, nothing after them.
            EXPECT_EQ(next, lines.size()) << "page " << p + 1 << " holds more than its sets";
            problemSets[set->number] = *set;
        }
    }

    const PdfPage& answersPage = pages.back();
    EXPECT_NEAR(answersPage.width, shape.twoPerPage ? 1123 : 793, 1.5);
    EXPECT_EQ(CheckDecorations(answersPage, problemPages + 1, true), dateText);
    // Answer blocks stand in columns 190 units apart, from 100 with 5 columns (landscape) or from
    // 50 with 4 columns (portrait). Set n sits in column (n - 1) mod blocksPerRow; with 4 columns,
    // set 6 is the second block of column 1.
    const int firstLeft = shape.twoPerPage ? 100 : 50;
    const int blocksPerRow = shape.twoPerPage ? 5 : 4;
    std::map<int, SetRows> answerSets;
    for (int column = 0; column < blocksPerRow; ++column) {
        const double left = firstLeft + 190 * column;
        // Each band runs from 40 units left of the column's start to 150 units right of it. The
        // next column's band starts at that 150, so neighbouring bands meet without overlap.
        const std::vector<PdfLine> lines = BodyLines(answersPage, left - 40, left + 150);
        size_t next = 0;
        for (int number = column + 1; number <= shape.sets; number += blocksPerRow) {
            const std::optional<SetRows> set = ReadSet(lines, next, "Zestaw: ", shape.problems);
            // A missing block ends this column. The check after the loop then reports any lines
            // left unread.
            if (!set) break;
            EXPECT_EQ(set->number, number);
            answerSets[set->number] = *set;
        }
        EXPECT_EQ(next, lines.size()) << "answers column " << column << " holds more";
    }

    // A set missing from either side is skipped in the row comparison below but fails one of these
    // counts.
    EXPECT_EQ(problemSets.size(), static_cast<size_t>(shape.sets));
    EXPECT_EQ(answerSets.size(), static_cast<size_t>(shape.sets));
    for (const auto& [number, set] : problemSets) {
        const auto answers = answerSets.find(number);
        if (answers == answerSets.end()) continue;
        for (size_t row = 0; row < set.rows.size(); ++row) {
            SCOPED_TRACE("set " + std::to_string(number) + ", row " + std::to_string(row + 1));
            CheckAnswer(set.rows[row], answers->second.rows[row], shape);
        }
    }
    return dateText;
}

// A home of its own for each test, so that nothing reaches the user's folders.
class GenerateCommandTest : public ::testing::Test {
  protected:
    // HOME and the XDG config and documents folders all lie inside this test's temporary folder,
    // and are handed to each command run.
    std::map<std::string, std::string> Environment() const {
        return {{"HOME", home_.path()},
                {"XDG_CONFIG_HOME", home_ / "config"},
                {"XDG_DOCUMENTS_DIR", home_ / "Dokumenty"}};
    }
    // The trailing slash lets this compare directly with the folder part captured from a printed
    // path.
    std::string OutputFolder() const { return home_ / "Dokumenty/Dudedur/"; }

    TempFolder home_;
};

// One parametrised run: its test name, the options that follow "generate --seed 7 -o path", and
// the Shape those options must produce.
struct WorksheetCase {
    const char* name;
    std::vector<std::string> args;
    Shape shape;
};

// gtest prints only the case's name when a parametrised test fails.
void PrintTo(const WorksheetCase& c, std::ostream* out) { *out << c.name; }

// Between them the cases take every value of every option of the window.
const WorksheetCase kWorksheetCases[] = {
    {"FirstRunOptions", {}, {2, 15, true, false, false}},
    {"OneSetOnePage",
     {"--sub", "--sets", "1", "--per-page", "1", "--problems", "10"},
     {1, 10, false, false, false}},
    {"FiveSetsTwoToAPageMissing",
     {"--mul", "--sets", "5", "--problems", "18", "--missing", "--mul-range", "30"},
     {5, 18, true, true, false}},
    {"TenSetsOnePage",
     {"--div", "--sets", "10", "--per-page", "1", "--problems", "18", "--mul-range", "40"},
     {10, 18, false, false, false}},
    {"TenSetsTwoToAPageEverything",
     {"--add", "--sub", "--mul", "--div", "--three", "--brackets", "--add-range", "100",
      "--mul-range", "100", "--sets", "10", "--problems", "18"},
     {10, 18, true, false, true}},
    {"ThreeArgumentsMissingSkipZeroOne",
     {"--add", "--sub", "--three", "--brackets", "--missing", "--skip-zero-one", "--add-range",
      "20", "--sets", "4", "--per-page", "1"},
     {4, 15, false, true, true}},
    {"SixSetsThreeArgumentsNoBrackets",
     {"--add", "--mul", "--three", "--missing", "--add-range", "50", "--mul-range", "50", "--sets",
      "6", "--problems", "10"},
     {6, 10, true, true, true}},
    {"EightSetsOnePage",
     {"--sub", "--div", "--skip-zero-one", "--add-range", "40", "--mul-range", "20", "--sets", "8",
      "--per-page", "1", "--problems", "15"},
     {8, 15, false, false, false}},
    {"ComparisonsTwoArguments",
     {"--add", "--sub", "--form", "compare", "--add-range", "100", "--sets", "5", "--problems",
      "18"},
     {5, 18, true, false, false, ExerciseForm::kCompare}},
    {"ComparisonsThreeArgumentsBracketsOnePage",
     {"--add", "--mul", "--div", "--three", "--brackets", "--form", "compare", "--add-range", "20",
      "--mul-range", "30", "--sets", "2", "--per-page", "1"},
     {2, 15, false, false, true, ExerciseForm::kCompare}},
    {"MixedThreeArguments",
     {"--sub", "--mul", "--three", "--form", "mixed", "--add-range", "30", "--mul-range", "40",
      "--sets", "4", "--problems", "10"},
     {4, 10, true, false, true, ExerciseForm::kMixed}},
};

class GenerateWorksheetCase : public GenerateCommandTest,
                              public ::testing::WithParamInterface<WorksheetCase> {};

TEST_P(GenerateWorksheetCase, WritesACompleteCorrectWorksheet) {
    const WorksheetCase& c = GetParam();
    const std::string path = home_ / "arkusz.pdf";
    // A fixed seed and an explicit path make the run repeatable and keep the document inside the
    // temporary home.
    std::vector<std::string> args = {"generate", "--seed", "7", "-o", path};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = RunDudedur(args, Environment());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // stdout holds only the written path and a newline.
    EXPECT_EQ(run.out, path + "\n");
    // Beside the seed, the code of the sheet: one person's, of that seed.
    std::smatch printed;
    // stderr holds exactly two lines, the seed and the sheet's code. The code is then decoded to
    // check its audience and its seed.
    ASSERT_TRUE(std::regex_match(run.err, printed, std::regex("seed: 7\nkod: (2[0-9A-Z-]+)\n")))
        << run.err;
    const Result<CodedSheet> coded = SheetFromCode(printed[1].str());
    ASSERT_TRUE(coded.ok()) << coded.message();
    EXPECT_EQ(coded.value().spec.audience.audience, Audience::kOnePerson);
    EXPECT_EQ(coded.value().draw.seed, 7u);
    const std::string dateText = CheckWorksheet(path, c.shape);
    // Two digits, two digits and four, then a time with seconds, as the header prints it.
    EXPECT_TRUE(std::regex_match(dateText, std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)")))
        << dateText;
}

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Options, GenerateWorksheetCase, ::testing::ValuesIn(kWorksheetCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GenerateCommandTest, WritesIntoTheOutputFolderUnderTheTimeOfItsPages) {
    // Without -o the document goes to the default output folder. Its name's six fields, in order,
    // must equal the header's date and time joined by "-" and ":".
    const auto run = RunDudedur({"generate", "--seed", "3"}, Environment());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::regex written(R"((.*/)zadania_(\d\d)_(\d\d)_(\d{4})_(\d\d)_(\d\d)_(\d\d)\.pdf\n)");
    std::smatch name;
    ASSERT_TRUE(std::regex_match(run.out, name, written)) << run.out;
    EXPECT_EQ(name[1].str(), OutputFolder());
    // Drops the trailing newline to get the path.
    const std::string path = run.out.substr(0, run.out.size() - 1);
    const std::string dateText = CheckWorksheet(path, Shape{});
    EXPECT_EQ(dateText, name[2].str() + "-" + name[3].str() + "-" + name[4].str() + " " +
                            name[5].str() + ":" + name[6].str() + ":" + name[7].str());
}

TEST_F(GenerateCommandTest, TheSameSeedGivesTheSameProblems) {
    // Both runs use identical options and differ only in their output file.
    const std::vector<std::string> options = {"--add",     "--sub",  "--three",
                                              "--missing", "--seed", "123456789"};
    std::vector<std::string> texts;
    for (const char* name : {"a.pdf", "b.pdf"}) {
        std::vector<std::string> args = {"generate", "-o", home_ / name};
        args.insert(args.end(), options.begin(), options.end());
        ASSERT_EQ(RunDudedur(args, Environment()).exitStatus, 0);
        std::string text;
        const auto pages = ReadPdfPages(home_ / name);
        // The defaults of 2 sets, two to a page, give one problem page and one answers page.
        ASSERT_EQ(pages.size(), 2u);
        // The horizontal band 0 to 1e9 takes in the whole page width.
        for (const PdfLine& line : BodyLines(pages[0], 0, 1e9)) text += line.Text() + "\n";
        texts.push_back(text);
    }
    EXPECT_EQ(texts[0], texts[1]);
    // The second set's heading shows that the comparison covered more than the first set.
    EXPECT_NE(texts[0].find("Zestaw nr: 2"), std::string::npos);
}

// --missing is the other name of --form argument: the same seed gives the same pages.
TEST_F(GenerateCommandTest, MissingIsTheArgumentForm) {
    std::vector<std::string> texts;
    for (const std::vector<std::string>& form :
         {std::vector<std::string>{"--missing"}, std::vector<std::string>{"--form", "argument"}}) {
        // The option names give "missing.pdf" and "form.pdf", so the two runs write separate
        // files.
        const std::string path = home_ / (form.front().substr(2) + ".pdf");
        std::vector<std::string> args = {"generate", "-o",    path,    "--seed",
                                         "2468",     "--add", "--mul", "--three"};
        args.insert(args.end(), form.begin(), form.end());
        ASSERT_EQ(RunDudedur(args, Environment()).exitStatus, 0);
        std::string text;
        for (const PdfPage& page : ReadPdfPages(path)) {
            // Marked text also compares which characters are red, so the answers must place their
            // blanks alike.
            for (const PdfLine& line : BodyLines(page, 0, 1e9)) text += line.CompactMarked() + "\n";
        }
        texts.push_back(text);
    }
    EXPECT_EQ(texts[0], texts[1]);
    // Compacted text has no spaces, so an answers heading reads "Zestaw:2".
    EXPECT_NE(texts[0].find("Zestaw:2"), std::string::npos) << texts[0];
}

TEST_F(GenerateCommandTest, OpensTheDocumentOnlyWhenAsked) {
    // A stand-in for the desktop's opener that notes what it was given.
    const std::string bin = home_ / "bin";
    fs::create_directory(bin);
    const std::string opened = home_ / "opened.txt";
    {
        std::ofstream script(bin + "/xdg-open");
        // The script appends each argument it gets, one per line, to opened.txt.
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened << "'\n";
    }
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    auto environment = Environment();
    // With bin prepended to PATH, this xdg-open is the one found first.
    environment["PATH"] = bin + ":" + std::getenv("PATH");

    // A path with a space checks that it reaches the opener as a single argument.
    const std::string path = home_ / "z pliku.pdf";
    // A run without --open that had opened its document would add a second line to opened.txt.
    ASSERT_EQ(RunDudedur({"generate", "-o", path}, environment).exitStatus, 0);
    ASSERT_EQ(RunDudedur({"generate", "-o", path, "--open"}, environment).exitStatus, 0);
    // The opener runs on its own; give it time to note its argument.
    for (int wait = 0; wait < 100 && ReadFile(opened).empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(ReadFile(opened), path + "\n");
}

TEST_F(GenerateCommandTest, BadInputWritesAndRemovesNothing) {
    // A file already at the output path must survive every rejected command line.
    const std::string path = home_ / "stary.pdf";
    {
        std::ofstream old(path);
        old << "old";
    }
    // Each case is a command line the parser rejects: counts out of range, a non-numeric seed,
    // unknown options and options missing their value.
    const std::vector<std::vector<std::string>> cases = {
        {"--problems", "19"},
        {"--sets", "0"},
        {"--per-page", "3"},
        {"--seed", "x"},
        {"--brackets"},
        {"--bogus"},
        {"-o"},
        {"--form", "sideways"},
        {"--form"},
    };
    for (const auto& bad : cases) {
        std::vector<std::string> args = {"generate", "-o", path};
        args.insert(args.end(), bad.begin(), bad.end());
        const auto run = RunDudedur(args, Environment());
        SCOPED_TRACE(bad.front());
        // Command-line errors exit with 2, apart from the refusals below, which exit with 1.
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        // Exactly one line of error, and it names the offending option.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(bad.front()), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadFile(path), "old");
    // The default output folder was not created either.
    EXPECT_FALSE(fs::exists(OutputFolder()));
}

TEST_F(GenerateCommandTest, RefusalsPrintTheirPolishTextAndExitWithOne) {
    // A folder with content stands where the document is to be written.
    fs::create_directories(home_ / "zajety.pdf/otwarty");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--div", "--mul-range", "1", "--skip-zero-one"},
         std::string(kNoProblemFitsMessage) + "\n"},
        {{"-o", home_ / "zajety.pdf"},
         "Nie można zapisać pliku [" + home_ / "zajety.pdf" +
             "]\nTo nie jest zwykły plik, tylko folder, urządzenie lub łącze specjalne; nic nie "
             "zostało zmienione.\n"},
        {{"-o", home_ / "brak/arkusz.pdf"},
         "Nie można zapisać pliku [" + home_ / "brak/arkusz.pdf"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"generate", "--seed", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = RunDudedur(args, Environment());
        EXPECT_EQ(run.exitStatus, 1) << run.err;
        EXPECT_EQ(run.out, "");
        // The seed line comes first even when the run is refused.
        EXPECT_EQ(run.err.substr(0, 8), "seed: 1\n") << run.err;
        // A sheet made before its document was refused has its code printed.
        std::string told = run.err.substr(8);
        std::smatch code;
        // regex_search with "^" matches only at the start of the remaining text; suffix() is what
        // follows the code line.
        if (std::regex_search(told, code, std::regex("^kod: [0-9A-Z-]+\n"))) told = code.suffix();
        // Only a prefix is compared: the missing-folder case's message continues past the path.
        EXPECT_EQ(told.substr(0, c.message.size()), c.message);
    }
    // The refusal left the blocking folder's content in place and created no missing parent
    // folder.
    EXPECT_TRUE(fs::exists(home_ / "zajety.pdf/otwarty"));
    EXPECT_FALSE(fs::exists(home_ / "brak"));
}

// The header and footer rules of every page, read back from the document: they run from margin
// to margin, 50 canvas units in from each side edge, through the middle of their unit-high row.
TEST_F(GenerateCommandTest, TheRulesOfEveryPageRunFromMarginToMargin) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        double width, height;  // canvas units
    } cases[] = {
        {"portrait", {"--sets", "2", "--per-page", "1"}, 793, 1123},
        {"landscape", {"--sets", "3", "--per-page", "2"}, 1123, 793},
    };
    // 96 canvas units an inch against 72 points: 50 units is 37.5 points.
    constexpr double kPoint = 72.0 / 96.0;  // points per canvas unit
    for (const auto& c : cases) {
        const std::string path = home_ / (std::string(c.name) + ".pdf");
        std::vector<std::string> args = {"generate", "--seed", "5", "-o", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ASSERT_EQ(RunDudedur(args, Environment()).exitStatus, 0) << c.name;
        // mutool's trace gives every stroked path in points from the page's top left corner.
        const std::string trace =
            testing::RunProgram({"mutool", "draw", "-F", "trace", "-o", "-", path}).out;
        // Each match is either the start of a page, with empty groups, or a stroke made of one
        // moveto and one lineto, whose four coordinates are captured.
        const std::regex page(
            "<page |<stroke_path[^>]*>\\s*<moveto x=\"([-0-9.]+)\" "
            "y=\"([-0-9.]+)\"/>\\s*<lineto x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"/>");
        std::vector<std::vector<std::array<double, 4>>> pages;
        for (std::sregex_iterator it(trace.begin(), trace.end(), page), end; it != end; ++it) {
            // An empty first group marks "<page "; strokes before the first page are dropped.
            if ((*it)[1].length() == 0) {
                pages.emplace_back();
            } else if (!pages.empty()) {
                pages.back().push_back({std::stod((*it)[1]), std::stod((*it)[2]),
                                        std::stod((*it)[3]), std::stod((*it)[4])});
            }
        }
        // Two problem pages and the answers page.
        ASSERT_EQ(pages.size(), 3u) << c.name << "\n" << trace.substr(0, 2000);
        for (size_t p = 0; p < pages.size(); ++p) {
            // The header rule at 40 and the footer rule 50 above the bottom edge, each half a
            // unit lower to run through the middle of its row; a landscape page with two sets
            // draws them once for each.
            std::set<std::array<double, 4>> rules(pages[p].begin(), pages[p].end());
            // Collecting the strokes into a set removes the duplicates drawn for each set of a
            // landscape page. On the 1123-high portrait page the footer lies at 1073.5 units,
            // 805.125 points.
            const std::set<std::array<double, 4>> expected = {
                {50 * kPoint, 40.5 * kPoint, (c.width - 50) * kPoint, 40.5 * kPoint},
                {50 * kPoint, (c.height - 49.5) * kPoint, (c.width - 50) * kPoint,
                 (c.height - 49.5) * kPoint},
            };
            // Lists the endpoints so a mismatch shows both lists. to_string's six decimals also
            // set how closely the coordinates must agree.
            auto text = [](const std::set<std::array<double, 4>>& lines) {
                std::string described;
                for (const auto& l : lines) {
                    described += "(" + std::to_string(l[0]) + "," + std::to_string(l[1]) + ")-(" +
                                 std::to_string(l[2]) + "," + std::to_string(l[3]) + ") ";
                }
                return described;
            };
            EXPECT_EQ(text(rules), text(expected)) << c.name << ", page " << p + 1;
        }
    }
}

// The pipeline itself, as the window's button runs it: the definition checked, the sheet made and
// written to the documents folder, with a clock of the test's own.
class GenerateActionTest : public ::testing::Test {
  protected:
    // The pipeline runs in this process, so the variables are set through environment_ rather than
    // passed to a command.
    GenerateActionTest() {
        documents_ = home_ / "Dokumenty";
        environment_.Set("XDG_DOCUMENTS_DIR", documents_);
        // A stand-in for the desktop's opener that notes what it was given.
        const std::string bin = opener_ / "bin";
        fs::create_directory(bin);
        {
            std::ofstream script(bin + "/xdg-open");
            script << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened_ << "'\n";
        }
        fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        // An unset PATH leaves only the opener's folder.
        environment_.Set("PATH", bin + ":" + (path != nullptr ? path : ""));
    }

    // Makes the sheet at the fixture's clock and writes it under Dudedur in the documents folder.
    // If making the sheet fails, its status is returned and nothing is written.
    Result<std::string> Generate(SheetDefinition draft = {}, uint64_t seed = 1) {
        const Result<MadeSheet> made =
            testing::DefinedSheet(std::move(draft), {.seed = seed}, now_);
        if (!made.ok()) return made.status();
        return WriteSheet(made.value(), testing::InFolder(documents_ + "/Dudedur/"), pdf_, now_);
    }

    // The file name depends only on now_, so two documents made in the same second share this
    // path.
    std::string ExpectedPath() const { return documents_ + "/Dudedur/" + DocumentFileName(now_); }

    // Opening a document is the front end's: the core opened nothing. The noting opener, started
    // now, is the first to note anything.
    void ExpectNothingOpened() const {
        // Polls up to 100 times at 50 ms, five seconds in all. An earlier opening would leave more
        // than the marker line in the file.
        ASSERT_TRUE(platform::OpenWithDesktop("nic-przede-mna").ok());
        for (int wait = 0; wait < 100 && ReadFile(opened_).empty(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(ReadFile(opened_), "nic-przede-mna\n");
    }

    TempFolder home_;
    TempFolder opener_;
    ScopedEnvironment environment_;
    std::string documents_;
    // Declared after opener_, so it is initialised from a folder that already exists.
    const std::string opened_ = opener_ / "opened.txt";
    TRolePDF pdf_;
    // A fixed clock; tests step it by one second to change the file name.
    std::time_t now_ = 1733749507;
};

TEST_F(GenerateActionTest, ASecondWorksheetInTheSameSecondReplacesTheFirst) {
    ASSERT_TRUE(Generate({}, 1).ok());
    const std::string first = ReadFile(ExpectedPath());
    const Result<std::string> second = Generate({}, 2);
    ASSERT_TRUE(second.ok()) << second.message();
    EXPECT_EQ(second.value(), ExpectedPath());
    // The seed-2 document replaced the seed-1 document at the same path, leaving a single file.
    EXPECT_NE(ReadFile(ExpectedPath()), first);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(documents_ + "/Dudedur"), fs::directory_iterator()),
        1);
    CheckWorksheet(ExpectedPath(), Shape{});

    // A second later the two stand side by side.
    ++now_;
    ASSERT_TRUE(Generate({}, 3).ok());
    EXPECT_EQ(
        std::distance(fs::directory_iterator(documents_ + "/Dudedur"), fs::directory_iterator()),
        2);
    ExpectNothingOpened();
}

TEST_F(GenerateActionTest, AFolderAtThePathIsRefusedAndLeavesEverythingAsItWas) {
    ASSERT_TRUE(Generate().ok());
    const std::string before = ReadFile(ExpectedPath());
    const std::string written = ExpectedPath();
    // The next second's path is blocked by a folder that is not empty.
    ++now_;
    fs::create_directories(ExpectedPath() + "/otwarty");

    const Result<std::string> refused = Generate();
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.status().IsRefusal());
    EXPECT_EQ(refused.message(), "Nie można zapisać pliku [" + ExpectedPath() +
                                     "]\nTo nie jest zwykły plik, tylko folder, urządzenie lub "
                                     "łącze specjalne; nic nie zostało zmienione.");
    EXPECT_TRUE(fs::exists(ExpectedPath() + "/otwarty"));
    // The blocking folder still holds only its one entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(ExpectedPath()), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadFile(written), before);
    // Two entries: the first document and the blocking folder.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(documents_ + "/Dudedur"), fs::directory_iterator()),
        2);
    ExpectNothingOpened();
}

TEST_F(GenerateActionTest, AFailedWriteIsReportedLeavesNoFileAndOpensNothing) {
    // The documents folder is a file, so the output folder cannot be made.
    { std::ofstream blocker(documents_); }
    const Result<std::string> refused = Generate();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message().rfind("Nie można zapisać pliku [" + ExpectedPath() + "]\n", 0), 0u)
        << refused.message();
    EXPECT_GT(refused.message().size(),
              ("Nie można zapisać pliku [" + ExpectedPath() + "]\n").size());
    // The home holds only the blocking file: no output folder and no partial document.
    EXPECT_EQ(std::distance(fs::directory_iterator(home_.path()), fs::directory_iterator()), 1);
    ExpectNothingOpened();
}

// The pipeline draws from an index of the catalogue: its worksheets are draw for draw those that
// the reference draws make from the reference sweep's groups for the same seed, rows, problems and
// blanks alike.
TEST_F(GenerateActionTest, WorksheetsAreThoseOfTheReferenceDraws) {
    const struct {
        const char* name;
        uint64_t seed;
        GenerationOptions generation;
        WorksheetOptions worksheet;
    } cases[] = {
        {"heaviest, missing, 10 sets of 18, two per page",
         1,
         {true, true, true, true, true, true, false, 100, 100},
         {10, 18, true, ExerciseForm::kArgument}},
        {"three arguments with crossing, no repeats in the sheet",
         7,
         {true, true, false, false, true, false, false, 30, 20, TenCrossing::kWith},
         {4, 15, false, ExerciseForm::kResult, false, RepeatScope::kWithinSheet}},
        {"two arguments without crossing, missing, no repeats in a set",
         2024,
         {true, true, true, false, false, false, true, 20, 20, TenCrossing::kWithout},
         {3, 10, true, ExerciseForm::kArgument, false, RepeatScope::kWithinSet}},
        {"27 products, repeats run out",
         5,
         {false, false, true, false, false, false, true, 10, 20},
         {2, 18, true, ExerciseForm::kResult, false, RepeatScope::kWithinSheet}},
    };
    for (const auto& c : cases) {
        SheetDefinition spec;
        // A single part carries the generation options, the form and the row count; the print
        // options take the rest of WorksheetOptions.
        spec.parts = {{.generation = c.generation,
                       .form = c.worksheet.form,
                       .problems = c.worksheet.problemsPerSet}};
        spec.print = c.worksheet;
        const Result<MadeSheet> made = testing::DefinedSheet(spec, {.seed = c.seed}, now_);
        ASSERT_TRUE(made.ok()) << c.name << ": " << made.message();
        const Result<std::string> written =
            WriteSheet(made.value(), testing::AtPath(home_ / "indexed.pdf"), pdf_, now_);
        ASSERT_TRUE(written.ok()) << c.name << ": " << written.message();
        // The catalogue built for the sheet must have an index, so the indexed draw path is the
        // one under test.
        ASSERT_NE(made.value().catalogues->Catalogues().front()->Index(), nullptr) << c.name;
        ASSERT_EQ(made.value().versions.size(), 1u) << c.name;
        const Worksheet& indexed = made.value().versions.front();

        const std::vector<testing::ReferenceGroup> groups = testing::ReferenceSweep(c.generation);
        // The reference takes from one RandomSource seeded alike: for each row a Draw, then a
        // DrawRowForm. Rows match only if the pipeline consumes random numbers in that same order.
        testing::ReferenceDraws reference(groups, c.worksheet.repeats);
        RandomSource random(c.seed);
        const Worksheet& actual = indexed;
        ASSERT_EQ(actual.sets.size(), static_cast<size_t>(c.worksheet.setCount)) << c.name;
        for (size_t m = 0; m < actual.sets.size(); ++m) {
            const std::string set = std::string(c.name) + ", set " + std::to_string(m + 1);
            const std::vector<WorksheetRow>& rows = actual.sets[m].rows;
            ASSERT_EQ(rows.size(), static_cast<size_t>(c.worksheet.problemsPerSet)) << set;
            // Called before each set's first row.
            reference.StartSet();
            for (size_t k = 0; k < rows.size(); ++k) {
                const Dudedur::Drawn drawn = reference.Draw(random);
                const RowForm form = DrawRowForm(drawn.problem, c.worksheet.form,
                                                 c.generation.threeArguments, random);
                const std::string where = set + ", row " + std::to_string(k + 1);
                ASSERT_EQ(rows[k].group, drawn.group) << where;
                ASSERT_EQ(rows[k].index, drawn.index) << where;
                ASSERT_EQ(rows[k].blank, form.blank) << where;
                ASSERT_TRUE(rows[k].problem == drawn.problem) << where;
            }
        }
        // Must be true exactly when the reference restarted at least once, as the 27-products case
        // must, with its 2 × 18 = 36 rows.
        EXPECT_EQ(actual.repeatsRanOut, reference.Restarts() > 0) << c.name;
    }
}

TEST_F(GenerateActionTest, RefusalsBeginNoDocument) {
    // Switching off addition leaves the default definition with no operation, which is refused
    // with kNoOperationMessage.
    SheetDefinition none;
    none.parts.front().generation.addition = false;
    const Result<std::string> noOperation = Generate(none);
    ASSERT_FALSE(noOperation.ok());
    EXPECT_EQ(noOperation.message(), kNoOperationMessage);

    SheetDefinition empty;
    GenerationOptions& generation = empty.parts.front().generation;
    generation.addition = false;
    generation.division = true;
    // Division with mulRange 1 and zero and one skipped leaves no problem that fits; the command
    // test above refuses the same combination.
    generation.mulRange = 1;
    generation.skipZeroAndOne = true;
    const Result<std::string> noProblem = Generate(empty);
    ASSERT_FALSE(noProblem.ok());
    EXPECT_EQ(noProblem.message(), kNoProblemFitsMessage);

    // Neither refusal created the documents folder.
    EXPECT_FALSE(fs::exists(documents_));
    ExpectNothingOpened();
}

}  // namespace
}  // namespace dudedur
