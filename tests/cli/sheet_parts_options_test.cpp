// A sheet in parts and a sheet file on the command line of `generate`: which options go where,
// what each part gets, and the refusals, each one line naming the option.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/sheet_arguments.h"
#include "settings/form_options.h"
#include "temp_folder.h"

namespace dudedur::cli {
namespace {

using testing::TempFolder;

// Passed to ParseCommandOptions so that these parses see default FormOptions, never a user's
// settings file.
settings::FormOptions NothingStored() { return {}; }

// Only builds failure messages; the trailing space is harmless there.
std::string Join(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += arg + " ";
    return text;
}

// Parses args as the generate command. Nothing runs and no file is written.
Result<CommandOptions> Generate(const std::vector<std::string>& args) {
    return ParseCommandOptions(Command::kGenerate, args, NothingStored);
}

TEST(SplitAtParts, CutsWhereAnOptionStandsAndKeepsValues) {
    // The "--part" after "-o" is -o's value and stays in the sheet. The next --part starts part 1.
    // There "--part" after "--instruction" is a value again. The last --part starts part 2, so
    // parts are {--add, --instruction, --part} and {--mul}.
    const SheetArguments split = SplitAtParts({"--sets", "2", "-o", "--part", "--part", "--add",
                                               "--instruction", "--part", "--part", "--mul"});
    EXPECT_EQ(split.sheet, (std::vector<std::string>{"--sets", "2", "-o", "--part"}));
    ASSERT_EQ(split.parts.size(), 2u);
    EXPECT_EQ(split.parts[0], (std::vector<std::string>{"--add", "--instruction", "--part"}));
    EXPECT_EQ(split.parts[1], (std::vector<std::string>{"--mul"}));
}

// The example of the help, with the flags every build has.
TEST(SheetInParts, EachPartGetsTheOptionsAfterItsPart) {
    // Sheet options come before the first --part. The parts ask for 6 + 7 + 5 = 18 problems, the
    // most a set holds.
    const Result<CommandOptions> parsed = Generate({"--sets",
                                                    "1",
                                                    "--pupil-line",
                                                    "--seed",
                                                    "5",
                                                    "-o",
                                                    "a.pdf",
                                                    "--part",
                                                    "--add",
                                                    "--add-range",
                                                    "20",
                                                    "--crossing",
                                                    "with",
                                                    "--problems",
                                                    "6",
                                                    "--instruction",
                                                    "Oblicz.",
                                                    "--part",
                                                    "--mul",
                                                    "--three",
                                                    "--missing",
                                                    "--problems",
                                                    "7",
                                                    "--part",
                                                    "--sub",
                                                    "--mul-range",
                                                    "50",
                                                    "--problems",
                                                    "5",
                                                    "--instruction",
                                                    ""});
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    const SheetDefinition& spec = parsed.value().spec;
    EXPECT_EQ(spec.print.setCount, 1);
    EXPECT_TRUE(spec.print.pupilLine);
    // No --problems is given for the sheet, so problemsPerSet is the sum of the parts' counts.
    EXPECT_EQ(spec.print.problemsPerSet, 18) << "the parts together";
    EXPECT_EQ(parsed.value().seed, 5u);
    EXPECT_EQ(parsed.value().output.path, "a.pdf");
    EXPECT_TRUE(spec.inParts);
    ASSERT_EQ(spec.parts.size(), 3u);

    const SheetPart& adding = spec.parts[0];
    EXPECT_TRUE(adding.generation.addition);
    EXPECT_FALSE(adding.generation.multiplication || adding.generation.subtraction);
    EXPECT_EQ(adding.generation.addRange, 20);
    EXPECT_EQ(adding.generation.crossing, TenCrossing::kWith);
    EXPECT_EQ(adding.form, ExerciseForm::kResult);
    EXPECT_EQ(adding.problems, 6);
    EXPECT_EQ(adding.instruction, "Oblicz.");

    const SheetPart& multiplying = spec.parts[1];
    EXPECT_FALSE(multiplying.generation.addition) << "an operation given replaces addition";
    EXPECT_TRUE(multiplying.generation.multiplication && multiplying.generation.threeArguments);
    // 10 is the default range. The 20 of part 1 applies to part 1 alone.
    EXPECT_EQ(multiplying.generation.addRange, 10) << "nothing leaks from the part before";
    EXPECT_EQ(multiplying.generation.crossing, TenCrossing::kAny);
    EXPECT_EQ(multiplying.form, ExerciseForm::kArgument);
    EXPECT_EQ(multiplying.problems, 7);
    // --missing selects ExerciseForm::kArgument, whose default instruction differs from the one
    // kResult would get.
    EXPECT_EQ(multiplying.instruction, "Uzupełnij.") << "the form's own, under lines";

    const SheetPart& subtracting = spec.parts[2];
    EXPECT_TRUE(subtracting.generation.subtraction);
    EXPECT_EQ(subtracting.generation.mulRange, 50);
    EXPECT_EQ(subtracting.problems, 5);
    EXPECT_EQ(subtracting.instruction, "") << "an empty instruction prints no line";
}

// The smallest argument and result and the times tables choose a part's exercises: each part
// has its own, and nothing leaks into the next.
TEST(SheetInParts, EachPartHasItsOwnNumbersAndTables) {
    // Part 1 sets tables, smallest result and problem count; part 2 sets only the smallest
    // argument, so everything else in part 2 must be default.
    const Result<CommandOptions> parsed =
        Generate({"--part", "--mul", "--tables", "3,4", "--min-result", "10", "--problems", "7",
                  "--part", "--add", "--min-argument", "5", "--problems", "6"});
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    const std::vector<SheetPart>& parts = parsed.value().spec.parts;
    ASSERT_EQ(parts.size(), 2u);
    // tables is a bit mask with bit n for table n: 3,4 gives 8 + 16 = 24.
    EXPECT_EQ(parts[0].generation.tables, (1u << 3) | (1u << 4));
    EXPECT_EQ(parts[0].generation.minResult, 10);
    EXPECT_EQ(parts[0].generation.minArgument, 0);
    EXPECT_EQ(parts[1].generation.tables, kAllTables);
    EXPECT_EQ(parts[1].generation.minResult, 0);
    EXPECT_EQ(parts[1].generation.minArgument, 5);
}

// Part 1 has only --three and part 2 only --problems. Both still get addition, and part 1 gets the
// default count of 6.
TEST(SheetInParts, APartWithoutOperationIsAdditionAlone) {
    const Result<CommandOptions> parsed =
        Generate({"--part", "--three", "--part", "--problems", "2"});
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    ASSERT_EQ(parsed.value().spec.parts.size(), 2u);
    EXPECT_EQ(parsed.value().spec.parts[0].problems, 6) << "the default";
    for (const SheetPart& part : parsed.value().spec.parts) {
        EXPECT_TRUE(part.generation.addition);
        EXPECT_FALSE(part.generation.subtraction || part.generation.multiplication ||
                     part.generation.division);
    }
}

// An option of the whole sheet may stand after the parts, as users put `-o` last; it is the
// sheet's wherever it stands, and the part it follows keeps its own options.
TEST(SheetInParts, SheetOptionsMayFollowTheParts) {
    // before and after hold the same options. In after, -o and --seed follow part 2's --mul, and
    // --sets sits inside part 1, yet both lists must give the same sheet.
    const std::vector<std::string> before = {"--sets",     "3", "-o",     "a.pdf",
                                             "--seed",     "1", "--part", "--add",
                                             "--problems", "4", "--part", "--mul"};
    const std::vector<std::string> after = {"--part",     "--add", "--sets", "3",
                                            "--problems", "4",     "--part", "--mul",
                                            "-o",         "a.pdf", "--seed", "1"};
    const Result<CommandOptions> first = Generate(before);
    const Result<CommandOptions> last = Generate(after);
    ASSERT_TRUE(first.ok()) << first.message();
    ASSERT_TRUE(last.ok()) << last.message();
    for (const Result<CommandOptions>* parsed : {&first, &last}) {
        const CommandOptions& o = parsed->value();
        EXPECT_EQ(o.spec.print.setCount, 3);
        EXPECT_EQ(o.output.path, "a.pdf");
        EXPECT_EQ(o.seed, 1u);
        ASSERT_EQ(o.spec.parts.size(), 2u);
        EXPECT_EQ(o.spec.parts[0].problems, 4);
        EXPECT_TRUE(o.spec.parts[1].generation.multiplication);
    }
    // A part's option before the first part is still refused: it could belong to no part.
    const Result<CommandOptions> refused = Generate({"--mul", "--part", "--add", "-o", "a.pdf"});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), "--mul: opcja części arkusza; podaj ją po --part");
}

TEST(SheetInParts, RefusalsNameTheOption) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--add", "--part", "--sub"}, "--add: opcja części arkusza; podaj ją po --part"},
        {{"--add-range", "20", "--part", "--sub"},
         "--add-range: opcja części arkusza; podaj ją po --part"},
        {{"--problems", "5", "--part", "--add"},
         "--problems: opcja części arkusza; podaj ją po --part"},
        {{"--missing", "--part", "--add"}, "--missing: opcja części arkusza; podaj ją po --part"},
        {{"--instruction", "Oblicz."}, "--instruction: opcja części arkusza; podaj ją po --part"},
        {{"--settings", "--part", "--add"}, "--settings: nie działa razem z --part"},
        {{"--part", "--settings"}, "--settings: nie działa razem z --part"},
        {{"--part", "--add", "--part", "--plan", "a.ini"}, "--plan: nie działa razem z --part"},
        {{"--part", "--add", "--part", "--add", "--part", "--add", "--part", "--add", "--part",
          "--add"},
         "--part: arkusz może mieć najwyżej 4 części"},
        {{"--part", "--add", "--problems", "10", "--part", "--sub", "--problems", "9"},
         "--problems: części mają razem 19 zadań, a zestaw mieści najwyżej 18"},
        {{"--part", "--problems", "14", "--part", "--sub"},
         "--problems: części mają razem 20 zadań, a zestaw mieści najwyżej 18"},
        {{"--part", "--add", "--problems", "19"},
         "--problems: oczekiwano liczby całkowitej od 1 do 18, podano „19”"},
        {{"--part", "--add", "--problems", "0"},
         "--problems: oczekiwano liczby całkowitej od 1 do 18, podano „0”"},
        {{"--part"}, "--part: część 1 jest pusta; podaj po --part jej działania i opcje"},
        {{"--part", "--add", "--part"},
         "--part: część 2 jest pusta; podaj po --part jej działania i opcje"},
        {{"--part", "--add", "--brackets"}, "--brackets: działa tylko razem z --three"},
        {{"--part", "--add", "--crossing", "zawsze"},
         "--crossing: oczekiwano any, without albo with, podano „zawsze”"},
        {{"--part", "--bogus"}, "--bogus: nieznana opcja (zobacz --help)"},
        {{"--part", "--add", "--instruction"},
         "--instruction: brak wartości; oczekiwano tekstu polecenia"},
        {{"--part", "--add", "--instruction", "dwa\nwiersze"},
         "--instruction: polecenie to jeden wiersz, bez znaku końca wiersza"},
        {{"--part", "--add", "--instruction", "Oblicz\xC5"},
         "--instruction: tekst polecenia nie jest zapisany w UTF-8"},
    };
    // Every case must fail with exactly the listed message, not just any refusal.
    for (const auto& c : cases) {
        const Result<CommandOptions> parsed = Generate(c.args);
        ASSERT_FALSE(parsed.ok()) << Join(c.args);
        EXPECT_EQ(parsed.message(), c.message) << Join(c.args);
    }
    // The catalogue has no parts.
    const Result<CommandOptions> catalogue =
        ParseCommandOptions(Command::kCatalogue, {"--part", "--add"}, NothingStored);
    ASSERT_FALSE(catalogue.ok());
    EXPECT_EQ(catalogue.message(), "--part: nieznana opcja (zobacz --help)");
}

TEST(SheetInParts, HelpAnywhereIsHelp) {
    // --help or -h wins wherever it stands, even ahead of an unknown option, inside a part or next
    // to --plan.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--part", "--add", "--help"},
          {"-h", "--part", "--bogus"},
          {"--plan", "a.ini", "--help"}}) {
        const Result<CommandOptions> parsed = Generate(args);
        ASSERT_TRUE(parsed.ok()) << Join(args) << parsed.message();
        EXPECT_TRUE(parsed.value().help) << Join(args);
    }
}

// Plan writes text byte for byte to the same arkusz.ini in the fixture's own folder and returns
// that path, so a later call replaces the file an earlier path points to.
class SheetFromPlan : public ::testing::Test {
  protected:
    std::string Plan(const std::string& text) const {
        const std::string path = folder_ / "arkusz.ini";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempFolder folder_;
};

TEST_F(SheetFromPlan, GivesTheSheetOfTheFileAndGoesWithWhereItIsWritten) {
    // AdvComboBoxLiczbaZestawow=0 gives one set, and ComboZakresDodawanie=1 gives an addition
    // range of 20. Part 1's Polecenie sets its instruction. Part 2 has none, and its
    // AdvOfficeCheckBoxNiewiadoma=1 gives the missing-argument form, so it gets that form's
    // default instruction.
    const std::string path = Plan(
        "[Form]\nAdvComboBoxLiczbaZestawow=0\n[Część 1]\nCBDodawanie=1\nComboZakresDodawanie=1\n"
        "LiczbaZadan=6\nPolecenie=Oblicz.\n[Część 2]\nCBDodawanie=0\nCBMnozenie=1\n"
        "AdvOfficeCheckBoxNiewiadoma=1\nLiczbaZadan=7\n");
    // Seed, output, --open and --png concern where and how the sheet is written, so they go with
    // --plan; the sheet itself comes only from the file.
    const Result<CommandOptions> parsed =
        Generate({"--seed", "9", "--plan", path, "-o", "out.pdf", "--open", "--png", "obrazy"});
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    const CommandOptions& options = parsed.value();
    EXPECT_EQ(options.seed, 9u);
    EXPECT_EQ(options.output.path, "out.pdf");
    EXPECT_TRUE(options.open);
    EXPECT_EQ(options.pngFolder, "obrazy");
    EXPECT_EQ(options.spec.print.setCount, 1);
    ASSERT_EQ(options.spec.parts.size(), 2u);
    EXPECT_EQ(options.spec.parts[0].generation.addRange, 20);
    EXPECT_EQ(options.spec.parts[0].instruction, "Oblicz.");
    EXPECT_TRUE(options.spec.parts[1].generation.multiplication);
    EXPECT_EQ(options.spec.parts[1].form, ExerciseForm::kArgument);
    EXPECT_EQ(options.spec.parts[1].instruction, "Uzupełnij.");

    // A file without parts is the one-part sheet it describes.
    const Result<CommandOptions> single =
        Generate({"--plan", Plan("[Form]\nCBDodawanie=0\nCBDzielenie=1\n")});
    ASSERT_TRUE(single.ok()) << single.message();
    EXPECT_FALSE(single.value().spec.inParts);
    ASSERT_EQ(single.value().spec.parts.size(), 1u);
    EXPECT_TRUE(single.value().spec.parts[0].generation.division);
    EXPECT_FALSE(single.value().spec.parts[0].generation.addition);
}

TEST_F(SheetFromPlan, RefusalsNameTheOptionOrTheLineAndKey) {
    // The array below is built before the loop, and its last Plan call rewrites the file behind
    // good. The cases that use good still expect their option messages, so those refusals come
    // before the file is read.
    const std::string good = Plan("[Form]\nCBDodawanie=1\n");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--plan"}, "--plan: brak wartości; oczekiwano ścieżki pliku arkusza"},
        {{"--plan", ""}, "--plan: brak wartości; oczekiwano ścieżki pliku arkusza"},
        {{"--plan", good, "--plan", good}, "--plan: podano dwa razy"},
        {{"--plan", good, "--add"},
         "--add: nie działa razem z --plan; opcje arkusza są w pliku arkusza"},
        {{"--sets", "2", "--plan", good},
         "--sets: nie działa razem z --plan; opcje arkusza są w pliku arkusza"},
        {{"--plan", good, "--settings"},
         "--settings: nie działa razem z --plan; opcje arkusza są w pliku arkusza"},
        {{"--plan", good, "--instruction", "x"},
         "--instruction: nie działa razem z --plan; opcje arkusza są w pliku arkusza"},
        {{"--plan", good, "--part", "--add"},
         "--part: nie działa razem z --plan; części są w pliku arkusza"},
        {{"--plan", good, "--bogus"}, "--bogus: nieznana opcja (zobacz --help)"},
        {{"--plan", good, "--seed", "x"}, "--seed: oczekiwano liczby naturalnej, podano „x”"},
        {{"--plan", Plan("[Form]\nCBDodawanie=1\n\n[Część 1]\nCBMnozenie=tak\n")},
         "--plan: Plik arkusza " + folder_ / "arkusz.ini" +
             ", wiersz 5: CBMnozenie: oczekiwano 0 albo 1, podano „tak”"},
    };
    for (const auto& c : cases) {
        const Result<CommandOptions> parsed = Generate(c.args);
        ASSERT_FALSE(parsed.ok()) << Join(c.args);
        EXPECT_EQ(parsed.message(), c.message) << Join(c.args);
    }
    // The text for an unreadable file is not fixed. Only the option prefix and the file's name are
    // required.
    const Result<CommandOptions> missing = Generate({"--plan", folder_ / "brak.ini"});
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message().starts_with("--plan: ")) << missing.message();
    EXPECT_NE(missing.message().find("brak.ini"), std::string::npos) << missing.message();
}

}  // namespace
}  // namespace dudedur::cli
