// Every sheet's code makes its version again: sheets made over a table of definitions, each version
// read back from its code and made again, and the codes of one person's sheets beside those of
// class sheets, which keep the format they were printed in.
//
// A version made again is compared as a value, field by field: every page, the answers included,
// is drawn from the Worksheet alone (worksheet.h), so the same value prints the same pages and the
// same answers. The value says more than the answers page's text does (large print, the pupil
// line, the pages' layout, the code in the footer) and costs no PDF per version.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "defined_sheet.h"
#include "option_tables.h"
#include "worksheet/coded_sheet.h"
#include "worksheet/exercise_form.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_code.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet.h"

namespace dudedur {
namespace {

using testing::DefinedSheet;
using testing::Filtered;
using testing::Operations;
using testing::OperationsOnly;
using testing::Options;
using testing::Tables;

constexpr std::time_t kTime = 1733749507;

SheetAudience Groups(int32_t groups) {
    return {.audience = Audience::kGroups, .groups = groups, .pupils = {}};
}

SheetAudience Pupils(std::vector<std::string> names) {
    return {.audience = Audience::kPupils, .groups = kLeastGroups, .pupils = std::move(names)};
}

// A class list of `count` pupils.
SheetAudience Class(int32_t count) {
    std::vector<std::string> names;
    for (int32_t p = 1; p <= count; ++p) names.push_back("Uczeń " + std::to_string(p));
    return Pupils(std::move(names));
}

// A sheet of one kind of exercise: `problems` rows in `form` in every set.
SheetDefinition Plain(const GenerationOptions& generation, ExerciseForm form, int32_t problems,
                      const SheetAudience& audience = {}) {
    SheetDefinition spec;
    spec.parts = {{.generation = generation, .form = form, .problems = problems}};
    spec.audience = audience;
    return spec;
}

SheetDefinition InParts(std::vector<SheetPart> parts, const SheetAudience& audience = {}) {
    SheetDefinition spec;
    spec.inParts = true;
    spec.parts = std::move(parts);
    spec.audience = audience;
    return spec;
}

// `definition` with its print options changed by `change`.
template <typename Change>
SheetDefinition Printed(SheetDefinition spec, Change change) {
    change(spec.print);
    return spec;
}

std::string Default(ExerciseForm form, BlankStyle blanks = BlankStyle::kLines) {
    return std::string(DefaultInstruction(form, blanks));
}

struct RoundTripCase {
    const char* name;
    SheetDefinition spec;  // a draft, through SheetDefinitionFrom
    SheetDraw draw;
};

std::vector<RoundTripCase> RoundTripCases() {
    const Operations addSub{.add = true, .sub = true};
    const Operations mulDiv{.mul = true, .div = true};
    const GenerationOptions sumsTo20 = Options(addSub, false, false, false, 20, 20);
    const GenerationOptions heaviest =
        Options(testing::kAllOperations, true, true, false, 100, 100);
    // 1 + 1 alone: a row of it finds no other exercise when drawn anew.
    GenerationOptions onlyOnePlusOne = Options({.add = true}, false, false, false, 2, 20);
    onlyOnePlusOne.minArgument = 1;
    return {
        {"the first run's sheet, one person", SheetDefinition{}, {.seed = 1}},
        {"argument form, three arguments with brackets, groups 3",
         Plain(Options(testing::kAllOperations, true, true, false, 20, 30), ExerciseForm::kArgument,
               15, Groups(3)),
         {.seed = 2}},
        {"mixed form, three arguments, pupils with names",
         Plain(Options({.add = true, .sub = true, .mul = true}, true, false, false, 30, 40),
               ExerciseForm::kMixed, 10, Pupils({"Ala Nowak", "Jan Kowalski", "Łucja Źdźbło"})),
         {.seed = 3}},
        {"compare form, two arguments, groups 2",
         Plain(Options(addSub, false, false, false, 100, 20), ExerciseForm::kCompare, 18,
               Groups(2)),
         {.seed = 4}},
        {"compare form, heaviest, one person, a seed of 64 bits",
         Plain(heaviest, ExerciseForm::kCompare, 12),
         {.seed = std::numeric_limits<uint64_t>::max()}},
        {"two parts, the forms' instructions, groups 2",
         InParts({{sumsTo20, ExerciseForm::kResult, 8, Default(ExerciseForm::kResult)},
                  {OperationsOnly(false, false, true, false), ExerciseForm::kArgument, 8,
                   Default(ExerciseForm::kArgument)}},
                 Groups(2)),
         {.seed = 5}},
        {"three parts: an own instruction, the form's, none; pupils",
         InParts({{sumsTo20, ExerciseForm::kResult, 6, "Policz w pamięci."},
                  {OperationsOnly(false, false, false, true), ExerciseForm::kMixed, 6,
                   Default(ExerciseForm::kMixed)},
                  {heaviest, ExerciseForm::kCompare, 6, ""}},
                 Pupils({"Ola", "Piotr"})),
         {.seed = 6}},
        {"four parts of every form, one person",
         InParts({{sumsTo20, ExerciseForm::kResult, 4, "Oblicz."},
                  {sumsTo20, ExerciseForm::kArgument, 4, Default(ExerciseForm::kArgument)},
                  {OperationsOnly(false, false, true, true), ExerciseForm::kMixed, 5, ""},
                  {heaviest, ExerciseForm::kCompare, 5, Default(ExerciseForm::kCompare)}}),
         {.seed = 7}},
        {"boxes for blanks in parts, the forms' instructions, groups 2",
         Printed(InParts({{sumsTo20, ExerciseForm::kArgument, 6,
                           Default(ExerciseForm::kArgument, BlankStyle::kBoxes)},
                          {sumsTo20, ExerciseForm::kMixed, 6,
                           Default(ExerciseForm::kMixed, BlankStyle::kBoxes)},
                          {heaviest, ExerciseForm::kCompare, 6, "Uzupełnij."}},
                         Groups(2)),
                 [](WorksheetOptions& print) { print.blanks = BlankStyle::kBoxes; }),
         {.seed = 23}},
        {"boxes for blanks, one person",
         Printed(Plain(sumsTo20, ExerciseForm::kArgument, 15),
                 [](WorksheetOptions& print) { print.blanks = BlankStyle::kBoxes; }),
         {.seed = 24, .redraws = {{1, 2}}}},
        {"one part in parts, groups 6",
         InParts({{sumsTo20, ExerciseForm::kArgument, 12, Default(ExerciseForm::kArgument)}},
                 Groups(6)),
         {.seed = 8}},
        {"the smallest argument and result, groups 4",
         Plain(Filtered(Options(addSub, false, false, false, 100, 20), 5, 12),
               ExerciseForm::kResult, 15, Groups(4)),
         {.seed = 9}},
        {"times tables of 2, 5 and 10, one person",
         Plain(Filtered(Options(mulDiv, false, false, true, 10, 100), 0, 0, Tables({2, 5, 10})),
               ExerciseForm::kArgument, 18),
         {.seed = 10}},
        {"crossing ten, without zero and one, groups 2",
         Plain(Options(addSub, true, false, true, 20, 20, TenCrossing::kWith),
               ExerciseForm::kResult, 15, Groups(2)),
         {.seed = 11}},
        {"not crossing ten, no repeats in the sheet, one person",
         Printed(Plain(Options(addSub, false, false, false, 50, 20, TenCrossing::kWithout),
                       ExerciseForm::kResult, 15),
                 [](WorksheetOptions& print) { print.repeats = RepeatScope::kWithinSheet; }),
         {.seed = 12}},
        {"large print, pupils",
         Printed(Plain(sumsTo20, ExerciseForm::kArgument, 10, Class(4)),
                 [](WorksheetOptions& print) {
                     print.largePrint = true;
                     print.setCount = 3;
                 }),
         {.seed = 13}},
        {"large print in parts, one person",
         Printed(InParts({{sumsTo20, ExerciseForm::kResult, 6, Default(ExerciseForm::kResult)},
                          {OperationsOnly(false, false, true, false), ExerciseForm::kCompare, 4,
                           "Wpisz znak."}}),
                 [](WorksheetOptions& print) { print.largePrint = true; }),
         {.seed = 14}},
        {"the pupil line, a set to a page, groups 5",
         Printed(Plain(sumsTo20, ExerciseForm::kResult, 15, Groups(5)),
                 [](WorksheetOptions& print) {
                     print.pupilLine = true;
                     print.twoSetsPerPage = false;
                     print.setCount = 3;
                 }),
         {.seed = 15}},
        {"the pupil line, one person",
         Printed(Plain(sumsTo20, ExerciseForm::kMixed, 15),
                 [](WorksheetOptions& print) { print.pupilLine = true; }),
         {.seed = 16}},
        {"no repeats in a set, 20 sets, one person",
         Printed(Plain(heaviest, ExerciseForm::kResult, 18),
                 [](WorksheetOptions& print) {
                     print.setCount = 20;
                     print.repeats = RepeatScope::kWithinSet;
                 }),
         {.seed = 17}},
        {"repeats run out in the sheet, groups 3",
         Printed(Plain({false, false, true, false, false, false, true, 10, 20},
                       ExerciseForm::kResult, 18, Groups(3)),
                 [](WorksheetOptions& print) { print.repeats = RepeatScope::kWithinSheet; }),
         {.seed = 18}},
        {"exercises drawn anew, one person",
         Plain(sumsTo20, ExerciseForm::kMixed, 15),
         {.seed = 19, .redraws = {{0, 3}, {1, 0}, {0, 3}, {1, 14}}}},
        {"exercises drawn anew in parts, no repeats in the sheet, groups 3",
         Printed(InParts({{sumsTo20, ExerciseForm::kResult, 5, ""},
                          {heaviest, ExerciseForm::kArgument, 5, "Uzupełnij."},
                          {sumsTo20, ExerciseForm::kCompare, 5, ""}},
                         Groups(3)),
                 [](WorksheetOptions& print) { print.repeats = RepeatScope::kWithinSheet; }),
         {.seed = 20, .redraws = {{0, 0}, {1, 6}, {0, 12}, {1, 6}}}},
        {"a redraw that finds no other exercise, pupils",
         InParts({{onlyOnePlusOne, ExerciseForm::kResult, 3, ""},
                  {sumsTo20, ExerciseForm::kResult, 5, ""}},
                 Pupils({"Ala", "Ela", "Ula"})),
         {.seed = 21, .redraws = {{0, 0}, {0, 4}, {1, 2}}}},
        {"a class of 30, one set",
         Printed(Plain(sumsTo20, ExerciseForm::kResult, 15, Class(30)),
                 [](WorksheetOptions& print) { print.setCount = 1; }),
         {.seed = 22, .redraws = {{0, 7}}}},
    };
}

// Whether a part's instruction is a text of its own, which no code holds.
bool OwnInstruction(const std::string& instruction, ExerciseForm form, BlankStyle blanks) {
    return !instruction.empty() && instruction != DefaultInstruction(form, blanks);
}

// The instruction a part made again from a code has: its own text comes back as its form's.
std::string CodedInstruction(const std::string& instruction, ExerciseForm form, BlankStyle blanks) {
    return OwnInstruction(instruction, form, blanks) ? Default(form, blanks) : instruction;
}

// What differs between `made` and `again`, the same version made again from its code, each in a
// few words; empty when they print alike. The pupil's name is not compared: no code holds it.
std::vector<std::string> Differences(const Worksheet& made, const Worksheet& again) {
    std::vector<std::string> differences;
    const auto differ = [&differences](bool same, const std::string& what) {
        if (!same) differences.push_back(what);
    };
    const WorksheetOptions& a = made.options;
    const WorksheetOptions& b = again.options;
    differ(a.setCount == b.setCount, "sets");
    differ(a.problemsPerSet == b.problemsPerSet, "rows of a set");
    differ(a.twoSetsPerPage == b.twoSetsPerPage, "sets to a page");
    differ(a.form == b.form, "form");
    differ(a.pupilLine == b.pupilLine, "pupil line");
    differ(a.repeats == b.repeats, "repeats");
    differ(a.largePrint == b.largePrint, "large print");
    differ(a.blanks == b.blanks, "blanks");
    differ(made.documentTime == again.documentTime, "time");
    differ(made.repeatsRanOut == again.repeatsRanOut, "repeats ran out");
    differ(made.group == again.group, "group");
    differ(made.pupilNumber == again.pupilNumber, "pupil's number");
    differ(made.code == again.code, "code on the pages");
    differ(made.parts.size() == again.parts.size(), "parts");
    for (std::size_t p = 0; p < std::min(made.parts.size(), again.parts.size()); ++p) {
        const WorksheetPart& x = made.parts[p];
        const WorksheetPart& y = again.parts[p];
        const std::string part = "part " + std::to_string(p + 1) + ": ";
        differ(x.threeArguments == y.threeArguments, part + "three arguments");
        differ(x.form == y.form, part + "form");
        differ(x.problems == y.problems, part + "rows");
        differ(CodedInstruction(x.instruction, x.form, a.DrawnBlanks()) == y.instruction,
               part + "instruction");
    }
    differ(made.sets.size() == again.sets.size(), "sets drawn");
    for (std::size_t i = 0; i < std::min(made.sets.size(), again.sets.size()); ++i) {
        const std::vector<WorksheetRow>& x = made.sets[i].rows;
        const std::vector<WorksheetRow>& y = again.sets[i].rows;
        const std::string set = "set " + std::to_string(i + 1);
        differ(x.size() == y.size(), set + ": rows");
        for (std::size_t j = 0; j < std::min(x.size(), y.size()); ++j) {
            const std::string row = set + ", row " + std::to_string(j + 1) + ": ";
            differ(x[j].problem == y[j].problem, row + "problem");
            differ(x[j].group == y[j].group && x[j].index == y[j].index, row + "catalogue place");
            differ(x[j].blank == y[j].blank, row + "blank");
            differ(x[j].part == y[j].part, row + "part");
            differ(x[j].sign == y[j].sign, row + "sign");
            differ(x[j].compared == y[j].compared, row + "compared number");
        }
    }
    return differences;
}

// What differs between the definition a sheet was made of and the definition read from its code,
// but for whom it is for (a code names one version) and the text of an own instruction.
std::vector<std::string> SpecDifferences(const SheetDefinition& made, const SheetDefinition& read) {
    std::vector<std::string> differences;
    const auto differ = [&differences](bool same, const std::string& what) {
        if (!same) differences.push_back(what);
    };
    differ(made.inParts == read.inParts, "in parts");
    differ(made.print.setCount == read.print.setCount, "sets");
    differ(made.print.problemsPerSet == read.print.problemsPerSet, "rows of a set");
    differ(made.print.twoSetsPerPage == read.print.twoSetsPerPage, "sets to a page");
    differ(made.print.form == read.print.form, "form");
    differ(made.print.pupilLine == read.print.pupilLine, "pupil line");
    differ(made.print.repeats == read.print.repeats, "repeats");
    differ(made.print.largePrint == read.print.largePrint, "large print");
    differ(made.print.blanks == read.print.blanks, "blanks");
    differ(made.audience.audience == read.audience.audience, "audience");
    differ(made.parts.size() == read.parts.size(), "parts");
    for (std::size_t p = 0; p < std::min(made.parts.size(), read.parts.size()); ++p) {
        const SheetPart& x = made.parts[p];
        const SheetPart& y = read.parts[p];
        const std::string part = "part " + std::to_string(p + 1) + ": ";
        differ(x.generation == y.generation, part + "generation options");
        differ(x.form == y.form, part + "form");
        differ(x.problems == y.problems, part + "rows");
        differ(CodedInstruction(x.instruction, x.form, made.print.DrawnBlanks()) == y.instruction,
               part + "instruction");
    }
    return differences;
}

TEST(SheetRoundTripTest, EveryVersionIsMadeAgainFromItsCode) {
    for (const RoundTripCase& c : RoundTripCases()) {
        const Result<MadeSheet> made = DefinedSheet(c.spec, c.draw, kTime);
        ASSERT_TRUE(made.ok()) << c.name << ": " << made.message();
        const MadeSheet& sheet = made.value();
        const bool forClass = sheet.spec.audience.audience != Audience::kOnePerson;
        ASSERT_EQ(sheet.versions.size(),
                  static_cast<std::size_t>(sheet.spec.audience.VersionCount()))
            << c.name;
        ASSERT_EQ(sheet.codes.size(), sheet.versions.size()) << c.name;
        for (std::size_t v = 0; v < sheet.versions.size(); ++v) {
            const std::string where = std::string(c.name) + ", version " + std::to_string(v + 1);
            const std::string& code = sheet.codes[v];
            // A class sheet's codes keep the format they were always printed in, boxes for
            // blanks aside (a format of their own); one person's pages stay without one.
            const std::string format = sheet.spec.print.blanks == BlankStyle::kBoxes ? "3"
                                       : forClass                                    ? "1"
                                                                                     : "2";
            EXPECT_EQ(code.substr(0, 1), format) << where << ": " << code;
            EXPECT_EQ(sheet.versions[v].code, forClass ? code : "") << where;

            // Each version is headed by its own group or pupil's place.
            const Worksheet& version = sheet.versions[v];
            const auto place = static_cast<int32_t>(v);
            switch (sheet.spec.audience.audience) {
                case Audience::kOnePerson:
                    EXPECT_EQ(version.group + version.pupil, "") << where;
                    EXPECT_EQ(version.pupilNumber, 0) << where;
                    break;
                case Audience::kGroups:
                    EXPECT_EQ(version.group, GroupName(place)) << where;
                    break;
                case Audience::kPupils:
                    EXPECT_EQ(version.pupilNumber, place + 1) << where;
                    EXPECT_EQ(version.pupil, sheet.spec.audience.pupils[v]) << where;
                    break;
            }

            const Result<CodedSheet> coded = SheetFromCode(code);
            ASSERT_TRUE(coded.ok()) << where << ": " << code << ": " << coded.message();
            EXPECT_EQ(SpecDifferences(sheet.spec, coded.value().spec), std::vector<std::string>{})
                << where << ": " << code;
            // The version is among the definition's, as it was among the sheet's.
            EXPECT_GT(coded.value().spec.audience.VersionCount(), static_cast<int32_t>(v)) << where;
            EXPECT_EQ(coded.value().draw.seed, c.draw.seed) << where;
            EXPECT_EQ(coded.value().draw.redraws, sheet.draw.redraws) << where;
            ASSERT_TRUE(coded.value().draw.fromCode.has_value()) << where;
            EXPECT_EQ(coded.value().draw.fromCode->version, static_cast<int32_t>(v)) << where;
            EXPECT_EQ(coded.value().draw.fromCode->code, code) << where;

            const Result<MadeSheet> again =
                DefinedSheet(coded.value().spec, coded.value().draw, kTime);
            ASSERT_TRUE(again.ok()) << where << ": " << again.message();
            ASSERT_EQ(again.value().versions.size(), 1u) << where;
            EXPECT_EQ(again.value().codes, std::vector<std::string>{code}) << where;
            EXPECT_EQ(Differences(sheet.versions[v], again.value().versions.front()),
                      std::vector<std::string>{})
                << where << ": " << code;
        }
    }
}

// A redraw of a row whose exercise has no other of its kind changes nothing and takes no random
// number: the code leaves it out, and the version is the same without it.
TEST(SheetRoundTripTest, ARedrawThatChangesNothingIsLeftOutOfTheCode) {
    GenerationOptions onlyOnePlusOne = OperationsOnly(true, false, false, false);
    onlyOnePlusOne.addRange = 2;
    onlyOnePlusOne.minArgument = 1;
    const SheetDefinition spec =
        InParts({{onlyOnePlusOne, ExerciseForm::kResult, 3, ""},
                 {OperationsOnly(true, true, false, false), ExerciseForm::kResult, 5, ""}},
                Groups(2));
    const Result<MadeSheet> made = DefinedSheet(spec, {.seed = 3, .redraws = {{0, 1}, {1, 6}}});
    const Result<MadeSheet> without = DefinedSheet(spec, {.seed = 3, .redraws = {{1, 6}}});
    ASSERT_TRUE(made.ok() && without.ok()) << made.message() << without.message();
    ASSERT_EQ(made.value().catalogues->Catalogues().front()->ProblemCount(), 1);
    EXPECT_EQ(made.value().draw.redraws, (std::vector<RowRedraw>{{1, 6}}));
    EXPECT_EQ(made.value().codes, without.value().codes);
    for (std::size_t v = 0; v < 2; ++v) {
        EXPECT_EQ(Differences(made.value().versions[v], without.value().versions[v]),
                  std::vector<std::string>{})
            << "version " << v + 1;
    }
}

// More exercises drawn anew than a code holds: the sheet is made, with no codes.
TEST(SheetRoundTripTest, ASheetNoCodeHoldsHasNone) {
    SheetDraw draw{.seed = 4};
    for (int32_t r = 0; r <= kMaxCodedRedraws; ++r) draw.redraws.push_back({r % 2, r % 15});
    const Result<MadeSheet> made =
        DefinedSheet(Plain({}, ExerciseForm::kResult, 15, Groups(2)), draw);
    ASSERT_TRUE(made.ok()) << made.message();
    EXPECT_EQ(made.value().versions.size(), 2u);
    EXPECT_TRUE(made.value().codes.empty());
    for (const Worksheet& version : made.value().versions) EXPECT_EQ(version.code, "");
}

// One person's sheet has a code of its own format, 2, from which it is made again as one
// person's.
TEST(SheetCodeFormatTest, OnePersonsSheetHasACodeOfFormat2) {
    const SheetDefinition spec = SheetDefinitionFrom(Plain(OperationsOnly(true, true, false, false),
                                                           ExerciseForm::kArgument, 12))
                                     .value();
    const Result<std::string> code = SheetCodeOf(spec, {.seed = 123456789}, 0);
    ASSERT_TRUE(code.ok()) << code.message();
    EXPECT_TRUE(code.value().starts_with("2")) << code.value();
    const Result<CodedSheet> coded = SheetFromCode(code.value());
    ASSERT_TRUE(coded.ok()) << coded.message();
    EXPECT_EQ(coded.value().spec.audience.audience, Audience::kOnePerson);
    EXPECT_EQ(coded.value().spec.audience.VersionCount(), 1);
    EXPECT_EQ(SpecDifferences(spec, coded.value().spec), std::vector<std::string>{});
    EXPECT_EQ(coded.value().draw,
              (SheetDraw{.seed = 123456789,
                         .redraws = {},
                         .fromCode = SheetDraw::FromCode{.version = 0, .code = code.value()}}));
}

// A code printed on a class sheet before one person's sheets had codes reads as it did: group A
// of the first run's sheet drawn from 123456789.
TEST(SheetCodeFormatTest, APrintedClassCodeReadsAsBefore) {
    const std::string printed = "1D13-SYTD-ZGPP-R0NB";
    const Result<CodedSheet> coded = SheetFromCode(printed);
    ASSERT_TRUE(coded.ok()) << coded.message();
    const SheetDefinition groups =
        SheetDefinitionFrom(Plain({}, ExerciseForm::kResult, 15, Groups(2))).value();
    EXPECT_EQ(SpecDifferences(groups, coded.value().spec), std::vector<std::string>{});
    EXPECT_EQ(coded.value().spec.audience.groups, 2);
    EXPECT_EQ(coded.value().draw,
              (SheetDraw{.seed = 123456789,
                         .redraws = {},
                         .fromCode = SheetDraw::FromCode{.version = 0, .code = printed}}));

    // It makes group A of that sheet, and a class sheet made now still prints it.
    const Result<MadeSheet> again = DefinedSheet(coded.value().spec, coded.value().draw, kTime);
    const Result<MadeSheet> sheet = DefinedSheet(groups, {.seed = 123456789}, kTime);
    ASSERT_TRUE(again.ok() && sheet.ok()) << again.message() << sheet.message();
    EXPECT_EQ(sheet.value().codes.front(), printed);
    EXPECT_EQ(Differences(sheet.value().versions.front(), again.value().versions.front()),
              std::vector<std::string>{});
}

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// `code` with its format character set to `format` and its check character worked out anew,
// as a writer of that format would: Luhn mod 32 with the rightmost value doubled. Ungrouped.
std::string WithFormat(std::string_view code, char format) {
    std::string characters;
    for (const char c : code) {
        if (c != '-') characters += c;
    }
    characters.front() = format;
    characters.pop_back();
    uint32_t sum = 0;
    bool doubled = true;
    for (auto c = characters.rbegin(); c != characters.rend(); ++c, doubled = !doubled) {
        const auto value = static_cast<uint32_t>(kAlphabet.find(*c));
        const uint32_t addend = doubled ? 2 * value : value;
        sum += addend / 32 + addend % 32;
    }
    characters += kAlphabet[(32 - sum % 32) % 32];
    return characters;
}

// Format 2 is only for one person's sheet: a class sheet's code made over in format 2, its check
// character right, is refused.
TEST(SheetCodeFormatTest, AClassCodeInFormat2IsRefused) {
    // Group A, no exercise drawn anew: the fields that format 2 reads otherwise are all 0, so the
    // fields' characters are those of format 1.
    const std::string printed = "1D13-SYTD-ZGPP-R0NB";
    ASSERT_EQ(WithFormat(printed, '1'), "1D13SYTDZGPPR0NB");
    const std::string madeOver = WithFormat(printed, '2');
    const Result<CodedSheet> coded = SheetFromCode(madeOver);
    ASSERT_FALSE(coded.ok()) << madeOver;
    EXPECT_TRUE(coded.status().IsRefusal());
    EXPECT_EQ(coded.message(), "Kod arkusza \"" + madeOver +
                                   "\" jest błędny: sprawdź, czy każdy znak jest przepisany "
                                   "dobrze.");
}

}  // namespace
}  // namespace dudedur
