/*
 * Checks ParseCommandOptions, which turns a command (catalogue or generate), its argument list and
 * a loader of stored window options into either CommandOptions or a one-line error message, and
 * CommandHelp, which lists each command's flags. Each test passes a loader (Stored, NoEntry or a
 * lambda). In these cases stored values take effect only where --settings appears: flags after it
 * override them, and for the form a --settings after --form overrides that flag. The rejection
 * cases pin the exact Polish messages, which name the flag, what it accepts and what was typed.
 * The last test walks settings::kOptions so that each flagged option is listed in help and
 * accepted only by the commands that take it.
 */
#include "cli/command_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/form_options.h"

namespace dudedur::cli {
namespace {

// Stored options: multiplication with three arguments and brackets, ranges 30 and 50, four sets
// of 18 problems, one set per page.
settings::FormOptions Stored() {
    // The combo fields hold list positions, not values. Here range position 2 reads back as 30 and
    // position 3 as 50, problems position 2 as 18, sets position 2 as 4, and per-page position 0
    // as one set per page. Addition is cleared, so a parse with --settings starts from
    // multiplication alone.
    return {.CBDodawanie = false,
            .CBMnozenie = true,
            .AdvOfficeCheckBoxTrzSkladniki = true,
            .AdvOfficeCheckBoxNawiasy = true,
            .ComboZakresDodawanie = 2,
            .ComboZakresOdejmowanie = 3,
            .AdvComboBoxLiczbaZadan = 2,
            .AdvComboBoxLiczbaZestawow = 2,
            .AdvComboBoxLiczbaNaStronie = 0};
}

// Stored options whose print list "Liczba zadań w zestawie" has no entry.
settings::FormOptions NoEntry() {
    // Every other field keeps its default. The tests read those defaults back through --settings
    // as an addition range of 10 and two sets.
    settings::FormOptions form;
    form.AdvComboBoxLiczbaZadan = settings::kNoEntry;
    return form;
}

// Used only to label failures. Each argument is followed by a space, so {"-o", "out file.pdf"}
// shows as "-o out file.pdf ", and a space inside one argument cannot be told apart from a space
// between two.
std::string Join(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += arg + " ";
    return text;
}

// Stored is passed but no --settings is given, so none of its values (multiplication, range 30, 18
// problems) may appear.
TEST(ParseCommandOptions, DefaultsAreTheWindowsFirstRun) {
    const Result<CommandOptions> parsed = ParseCommandOptions(Command::kGenerate, {}, Stored);
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    const CommandOptions& o = parsed.value();
    EXPECT_TRUE(o.generation.addition);
    EXPECT_FALSE(o.generation.subtraction || o.generation.multiplication || o.generation.division ||
                 o.generation.threeArguments || o.generation.brackets ||
                 o.generation.skipZeroAndOne);
    EXPECT_EQ(o.generation.addRange, 10);
    EXPECT_EQ(o.generation.mulRange, 20);
    EXPECT_EQ(o.spec.print.problemsPerSet, 15);
    EXPECT_EQ(o.spec.print.setCount, 2);
    EXPECT_TRUE(o.spec.print.twoSetsPerPage);
    EXPECT_EQ(o.spec.print.form, ExerciseForm::kResult);
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_TRUE(o.output.path.empty());
    EXPECT_FALSE(o.open);
}

// Each case pairs one argument list with its own checks.
TEST(ParseCommandOptions, AcceptedOptions) {
    struct Case {
        Command command;
        std::vector<std::string> args;
        // A plain function pointer is enough because none of the lambdas below capture anything,
        // so each converts to it implicitly.
        void (*check)(const CommandOptions&);
    };
    const Case cases[] = {
        {Command::kCatalogue,
         {"--sub"},
         [](const CommandOptions& o) {
             // A single operation flag replaces the built-in default of addition rather than
             // adding to it.
             EXPECT_FALSE(o.generation.addition);
             EXPECT_TRUE(o.generation.subtraction);
         }},
        {Command::kCatalogue,
         {"--div", "--add"},
         [](const CommandOptions& o) {
             // Several operation flags combine, in any order, and operations that were not named
             // stay off.
             EXPECT_TRUE(o.generation.addition && o.generation.division);
             EXPECT_FALSE(o.generation.subtraction || o.generation.multiplication);
         }},
        {Command::kCatalogue,
         {"--three", "--brackets", "--skip-zero-one"},
         [](const CommandOptions& o) {
             EXPECT_TRUE(o.generation.threeArguments && o.generation.brackets &&
                         o.generation.skipZeroAndOne);
         }},
        {Command::kCatalogue,
         {"--add-range", "0", "--mul-range", "100", "--tsv", "--list"},
         [](const CommandOptions& o) {
             // Both ends are inclusive: 0 is accepted here, as is 100 for the multiplication
             // range, while 101 and -1 are refused in the rejection test.
             EXPECT_EQ(o.generation.addRange, 0);
             EXPECT_EQ(o.generation.mulRange, 100);
             EXPECT_TRUE(o.tsv && o.list);
         }},
        {Command::kGenerate,
         {"--missing", "--problems", "18", "--sets", "10", "--per-page", "1", "--seed", "7", "-o",
          "out file.pdf", "--open"},
         [](const CommandOptions& o) {
             // --missing alone selects the argument form.
             EXPECT_EQ(o.spec.print.form, ExerciseForm::kArgument);
             EXPECT_EQ(o.spec.print.problemsPerSet, 18);
             EXPECT_EQ(o.spec.print.setCount, 10);
             EXPECT_FALSE(o.spec.print.twoSetsPerPage);
             // seed is an optional, and EXPECT_EQ compares it with the plain value, so this also
             // fails if no seed was set.
             EXPECT_EQ(o.seed, 7u);
             // An argument containing a space stays one path.
             EXPECT_EQ(o.output.path, "out file.pdf");
             EXPECT_TRUE(o.open);
         }},
        {Command::kGenerate,
         {"--settings"},
         [](const CommandOptions& o) {
             // Addition is off because the stored tick is off, not because of any flag.
             EXPECT_FALSE(o.generation.addition);
             EXPECT_TRUE(o.generation.multiplication && o.generation.brackets);
             EXPECT_EQ(o.generation.addRange, 30);
             EXPECT_EQ(o.spec.print.problemsPerSet, 18);
             EXPECT_FALSE(o.spec.print.twoSetsPerPage);
         }},
        {Command::kGenerate,
         {"--settings", "--add", "--problems", "10", "--add-range", "100"},
         [](const CommandOptions& o) {
             // After --settings, --add adds addition to the stored multiplication instead of
             // replacing it. Values that were not given on the command line keep their stored
             // values: four sets and a multiplication range of 50.
             EXPECT_TRUE(o.generation.addition && o.generation.multiplication);
             EXPECT_EQ(o.spec.print.problemsPerSet, 10);
             EXPECT_EQ(o.spec.print.setCount, 4);
             EXPECT_EQ(o.generation.addRange, 100);
             EXPECT_EQ(o.generation.mulRange, 50);
         }},
    };
    // ASSERT_TRUE inside the loop ends the whole test at the first list that fails to parse.
    // SCOPED_TRACE comes after it, so only the checks made by c.check carry the argument list.
    for (const Case& c : cases) {
        const Result<CommandOptions> parsed = ParseCommandOptions(c.command, c.args, Stored);
        ASSERT_TRUE(parsed.ok()) << Join(c.args) << ": " << parsed.message();
        SCOPED_TRACE(Join(c.args));
        c.check(parsed.value());
    }
}

// The first case gives the defaults: any crossing, repeats allowed and no pupil line. The
// catalogue takes --crossing but, as the rejection test shows, not --no-repeats or --pupil-line.
TEST(ParseCommandOptions, OptionsBeyondTheSettingsPageAndTheirDefaults) {
    const struct {
        Command command;
        std::vector<std::string> args;
        TenCrossing crossing;
        RepeatScope repeats;
        bool pupilLine;
    } cases[] = {
        {Command::kGenerate, {}, TenCrossing::kAny, RepeatScope::kAllowed, false},
        {Command::kCatalogue,
         {"--crossing", "without"},
         TenCrossing::kWithout,
         RepeatScope::kAllowed,
         false},
        {Command::kGenerate,
         {"--crossing", "with", "--no-repeats", "set"},
         TenCrossing::kWith,
         RepeatScope::kWithinSet,
         false},
        {Command::kGenerate,
         {"--no-repeats", "sheet", "--pupil-line", "--crossing", "any"},
         TenCrossing::kAny,
         RepeatScope::kWithinSheet,
         true},
    };
    for (const auto& c : cases) {
        const Result<CommandOptions> parsed = ParseCommandOptions(c.command, c.args, Stored);
        ASSERT_TRUE(parsed.ok()) << Join(c.args) << parsed.message();
        EXPECT_EQ(parsed.value().generation.crossing, c.crossing) << Join(c.args);
        EXPECT_EQ(parsed.value().spec.print.repeats, c.repeats) << Join(c.args);
        EXPECT_EQ(parsed.value().spec.print.pupilLine, c.pupilLine) << Join(c.args);
    }
}

TEST(ParseCommandOptions, SettingsBringTheOptionsOfTheirOwnSection) {
    // Stored positions: crossing position 1 reads as kWithout and repeat position 2 as
    // kWithinSheet, and the pupil-line tick carries over as is.
    const auto stored = [] {
        settings::FormOptions form;
        form.AdvComboBoxPrzekraczanie = 1;
        form.AdvComboBoxPowtorzenia = 2;
        form.AdvOfficeCheckBoxLiniaUcznia = true;
        return form;
    };
    const Result<CommandOptions> parsed =
        ParseCommandOptions(Command::kGenerate, {"--settings"}, stored);
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed.value().generation.crossing, TenCrossing::kWithout);
    EXPECT_EQ(parsed.value().spec.print.repeats, RepeatScope::kWithinSheet);
    EXPECT_TRUE(parsed.value().spec.print.pupilLine);
}

// Who the window's sheet is for stays the window's: a sheet of stored settings is one person's
// unless --groups or --pupils says otherwise, and no flag gives the window's choice.
TEST(ParseCommandOptions, SettingsLeaveTheWindowsClassToTheWindow) {
    const auto stored = [] {
        settings::FormOptions form;
        // The stored sheet choice and the count of five groups are both ignored on load.
        form.AdvComboBoxArkuszDla = 1;
        form.AdvSpinEditLiczbaGrup = 5;
        return form;
    };
    const Result<CommandOptions> parsed =
        ParseCommandOptions(Command::kGenerate, {"--settings"}, stored);
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed.value().spec.audience.audience, Audience::kOnePerson);
    const Result<CommandOptions> groups =
        ParseCommandOptions(Command::kGenerate, {"--settings", "--groups", "3"}, stored);
    ASSERT_TRUE(groups.ok()) << groups.message();
    EXPECT_EQ(groups.value().spec.audience.VersionCount(), 3);
    // Both an empty argument and a flag spelled like the form field are refused, so flags are not
    // derived from field names.
    for (const std::string& arg : {std::string(""), std::string("--AdvComboBoxArkuszDla")}) {
        EXPECT_FALSE(ParseCommandOptions(Command::kGenerate, {arg}, stored).ok()) << arg;
    }
}

// --large prints large and takes 10 problems a set unless --problems says fewer; whatever the
// settings file holds, large print from it takes 10 problems too, and a later --problems above
// 10 is refused.
TEST(ParseCommandOptions, LargePrintTakesTenProblemsUnlessToldFewer) {
    const auto stored = [] {
        settings::FormOptions form;
        // Stored large print with 18 problems, a count that large print does not allow.
        form.AdvComboBoxLiczbaZadan = 2;  // "18"
        form.AdvOfficeCheckBoxDuzyDruk = true;
        return form;
    };
    const struct {
        std::vector<std::string> args;
        int32_t problems;
        bool large;
    } cases[] = {
        {{}, 15, false},
        {{"--large"}, 10, true},
        {{"--large", "--problems", "4"}, 4, true},
        {{"--problems", "10", "--large", "--per-page", "2"}, 10, true},
        {{"--settings"}, 10, true},
        {{"--settings", "--problems", "7"}, 7, true},
    };
    for (const auto& c : cases) {
        const Result<CommandOptions> parsed =
            ParseCommandOptions(Command::kGenerate, c.args, stored);
        ASSERT_TRUE(parsed.ok()) << Join(c.args) << ": " << parsed.message();
        EXPECT_EQ(parsed.value().spec.print.largePrint, c.large) << Join(c.args);
        EXPECT_EQ(parsed.value().spec.print.problemsPerSet, c.problems) << Join(c.args);
    }
    // A count above 10 after --settings is refused, and the message names the number that was
    // typed.
    const Result<CommandOptions> refused =
        ParseCommandOptions(Command::kGenerate, {"--settings", "--problems", "11"}, stored);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), "--problems: w dużym druku zestaw ma najwyżej 10 zadań, a nie 11");
}

// --form picks the form; --missing is its other name for the argument form, and the later of
// the two wins. Stored options with the missing-argument box ticked and the result form, as
// files written before the form list hold them, give the argument form.
TEST(ParseCommandOptions, FormsAndTheMissingArgumentFlag) {
    // The form list keeps its default position, so only the ticked box makes this the argument
    // form.
    const auto storedMissing = [] {
        settings::FormOptions form;
        form.AdvOfficeCheckBoxNiewiadoma = true;
        return form;
    };
    const auto storedCompare = [] {
        settings::FormOptions form;
        // Form position 3 reads back as kCompare.
        form.AdvComboBoxFormaZadania = 3;
        return form;
    };
    const struct {
        std::vector<std::string> args;
        // StoredFormLoader holds both the plain function Stored and the captureless lambdas above.
        StoredFormLoader stored;
        ExerciseForm form;
    } cases[] = {
        {{}, Stored, ExerciseForm::kResult},
        {{"--form", "result"}, Stored, ExerciseForm::kResult},
        {{"--form", "argument"}, Stored, ExerciseForm::kArgument},
        {{"--form", "mixed"}, Stored, ExerciseForm::kMixed},
        {{"--form", "compare"}, Stored, ExerciseForm::kCompare},
        {{"--missing"}, Stored, ExerciseForm::kArgument},
        {{"--form", "compare", "--missing"}, Stored, ExerciseForm::kArgument},
        {{"--missing", "--form", "mixed"}, Stored, ExerciseForm::kMixed},
        {{"--missing", "--form", "result"}, Stored, ExerciseForm::kResult},
        {{"--settings"}, storedMissing, ExerciseForm::kArgument},
        {{"--settings", "--form", "result"}, storedMissing, ExerciseForm::kResult},
        {{"--settings"}, storedCompare, ExerciseForm::kCompare},
        {{"--form", "mixed", "--settings"}, storedCompare, ExerciseForm::kCompare},
    };
    for (const auto& c : cases) {
        const Result<CommandOptions> parsed =
            ParseCommandOptions(Command::kGenerate, c.args, c.stored);
        ASSERT_TRUE(parsed.ok()) << Join(c.args) << parsed.message();
        EXPECT_EQ(parsed.value().spec.print.form, c.form) << Join(c.args);
    }
}

// The smallest argument and result and the times tables are generation options: both commands
// take them, and later ones override stored ones.
TEST(ParseCommandOptions, FiltersOnBothCommands) {
    const auto stored = [] {
        settings::FormOptions form;
        // Tables are a bitmask with bit n set for table n, so 1u << 7 stores only the table of 7.
        form.AdvSpinEditNajmniejszaLiczba = 4;
        form.AdvSpinEditNajmniejszyWynik = 9;
        form.AdvOfficeCheckGroupTabliczka = 1u << 7;
        return form;
    };
    const struct {
        std::vector<std::string> args;
        int32_t minArgument, minResult;
        TableSet tables;
    } cases[] = {
        {{}, 0, 0, kAllTables},
        {{"--min-argument", "100", "--min-result", "0"}, 100, 0, kAllTables},
        {{"--min-result", "12", "--mul"}, 0, 12, kAllTables},
        {{"--tables", "2,5,10"}, 0, 0, (1u << 2) | (1u << 5) | (1u << 10)},
        {{"--tables", "10, 3,3"}, 0, 0, (1u << 3) | (1u << 10)},
        {{"--tables", "0"}, 0, 0, 1u},
        {{"--settings"}, 4, 9, 1u << 7},
        {{"--settings", "--tables", "4", "--min-argument", "0"}, 0, 9, 1u << 4},
    };
    for (const auto& c : cases) {
        // Every case runs under both commands, since these are generation options.
        for (const Command command : {Command::kCatalogue, Command::kGenerate}) {
            const Result<CommandOptions> parsed = ParseCommandOptions(command, c.args, stored);
            ASSERT_TRUE(parsed.ok()) << Join(c.args) << parsed.message();
            const GenerationOptions& g = parsed.value().generation;
            EXPECT_EQ(g.minArgument, c.minArgument) << Join(c.args);
            EXPECT_EQ(g.minResult, c.minResult) << Join(c.args);
            EXPECT_EQ(g.tables, c.tables) << Join(c.args);
        }
    }
}

// An empty expected message marks a list that must parse. Every other case must fail with exactly
// that text.
TEST(ParseCommandOptions, RejectedOptionsNameTheOptionAndWhatItAccepts) {
    const struct {
        Command command;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {Command::kCatalogue, {"--bogus"}, "--bogus: nieznana opcja (zobacz --help)"},
        {Command::kCatalogue, {"--brackets"}, "--brackets: działa tylko razem z --three"},
        {Command::kCatalogue,
         {"--add-range"},
         "--add-range: brak wartości; oczekiwano liczby całkowitej od 0 do 300"},
        {Command::kCatalogue,
         {"--add-range", "abc"},
         "--add-range: oczekiwano liczby całkowitej od 0 do 300, podano „abc”"},
        {Command::kCatalogue,
         {"--mul-range", "101"},
         "--mul-range: oczekiwano liczby całkowitej od 0 do 100, podano „101”"},
        // Beyond what changes the catalogue: a sum of two never passes 200, of three 300.
        {Command::kGenerate,
         {"--add-range", "250"},
         "--add-range: z dwoma argumentami zakres sięga najwyżej 200 (z --three 300), podano 250"},
        {Command::kCatalogue,
         {"--three", "--add-range", "301"},
         "--add-range: oczekiwano liczby całkowitej od 0 do 300, podano „301”"},
        {Command::kCatalogue,
         {"--mul-range", "-1"},
         "--mul-range: oczekiwano liczby całkowitej od 0 do 100, podano „-1”"},
        {Command::kCatalogue,
         {"--add-range", "12x"},
         "--add-range: oczekiwano liczby całkowitej od 0 do 300, podano „12x”"},
        {Command::kCatalogue, {"--problems", "10"}, "--problems: nieznana opcja (zobacz --help)"},
        {Command::kGenerate, {"--tsv"}, "--tsv: nieznana opcja (zobacz --help)"},
        {Command::kGenerate,
         {"--problems", "19"},
         "--problems: oczekiwano liczby całkowitej od 1 do 18, podano „19”"},
        {Command::kGenerate,
         {"--problems", "0"},
         "--problems: oczekiwano liczby całkowitej od 1 do 18, podano „0”"},
        {Command::kGenerate,
         {"--sets", "11"},
         "--sets: oczekiwano liczby całkowitej od 1 do 10, podano „11”"},
        {Command::kGenerate, {"--per-page", "3"}, "--per-page: oczekiwano 1 albo 2, podano „3”"},
        {Command::kGenerate, {"--seed", "-5"}, "--seed: oczekiwano liczby naturalnej, podano „-5”"},
        {Command::kGenerate, {"-o"}, "-o: brak wartości; oczekiwano ścieżki pliku PDF"},
        {Command::kGenerate, {"--png"}, "--png: brak wartości; oczekiwano ścieżki folderu"},
        {Command::kCatalogue, {"--png", "obrazy"}, "--png: nieznana opcja (zobacz --help)"},
        {Command::kGenerate, {"--settings", "--three", "--brackets", "--add"}, ""},
        {Command::kCatalogue,
         {"--crossing", "sometimes"},
         "--crossing: oczekiwano any, without albo with, podano „sometimes”"},
        {Command::kGenerate,
         {"--crossing"},
         "--crossing: brak wartości; oczekiwano any, without albo with"},
        {Command::kGenerate,
         {"--no-repeats", "page"},
         "--no-repeats: oczekiwano set albo sheet, podano „page”"},
        {Command::kCatalogue,
         {"--no-repeats", "set"},
         "--no-repeats: nieznana opcja (zobacz --help)"},
        {Command::kCatalogue, {"--pupil-line"}, "--pupil-line: nieznana opcja (zobacz --help)"},
        {Command::kCatalogue, {"--large"}, "--large: nieznana opcja (zobacz --help)"},
        {Command::kGenerate,
         {"--large", "--problems", "12"},
         "--problems: w dużym druku zestaw ma najwyżej 10 zadań, a nie 12"},
        {Command::kCatalogue,
         {"--min-argument", "101"},
         "--min-argument: oczekiwano liczby całkowitej od 0 do 100, podano „101”"},
        {Command::kGenerate,
         {"--min-argument", "-1"},
         "--min-argument: oczekiwano liczby całkowitej od 0 do 100, podano „-1”"},
        {Command::kGenerate,
         {"--min-result", "5x"},
         "--min-result: oczekiwano liczby całkowitej od 0 do 100, podano „5x”"},
        {Command::kCatalogue,
         {"--min-result"},
         "--min-result: brak wartości; oczekiwano liczby całkowitej od 0 do 100"},
        {Command::kCatalogue,
         {"--tables", "3,11"},
         "--tables: oczekiwano listy liczb od 0 do 10 rozdzielonych przecinkami (np. 2,5,10), "
         "podano „3,11”"},
        {Command::kGenerate,
         {"--tables", ""},
         "--tables: oczekiwano listy liczb od 0 do 10 rozdzielonych przecinkami (np. 2,5,10), "
         "podano „”"},
        {Command::kGenerate,
         {"--tables", "3,,4"},
         "--tables: oczekiwano listy liczb od 0 do 10 rozdzielonych przecinkami (np. 2,5,10), "
         "podano „3,,4”"},
        {Command::kCatalogue,
         {"--tables", "2;5"},
         "--tables: oczekiwano listy liczb od 0 do 10 rozdzielonych przecinkami (np. 2,5,10), "
         "podano „2;5”"},
        {Command::kCatalogue,
         {"--tables", "-2"},
         "--tables: oczekiwano listy liczb od 0 do 10 rozdzielonych przecinkami (np. 2,5,10), "
         "podano „-2”"},
        {Command::kGenerate,
         {"--tables"},
         "--tables: brak wartości; oczekiwano listy liczb od 0 do 10 rozdzielonych przecinkami "
         "(np. 2,5,10)"},
        {Command::kGenerate,
         {"--form", "sideways"},
         "--form: oczekiwano result, argument, mixed albo compare, podano „sideways”"},
        {Command::kGenerate,
         {"--form"},
         "--form: brak wartości; oczekiwano result, argument, mixed albo compare"},
        {Command::kCatalogue, {"--form", "compare"}, "--form: nieznana opcja (zobacz --help)"},
        // What was typed is quoted, at most 60 characters, with no control byte acting on the
        // terminal.
        {Command::kGenerate,
         {"--seed", "\x1B[2J"},
         "--seed: oczekiwano liczby naturalnej, podano „␛[2J”"},
        {Command::kGenerate,
         {"--sets", std::string(100, '9')},
         "--sets: oczekiwano liczby całkowitej od 1 do 10, podano „" + std::string(60, '9') + "…”"},
        {Command::kGenerate, {"--\x1B[2J"}, "„--␛[2J”: nieznana opcja (zobacz --help)"},
        {Command::kCatalogue,
         {"--" + std::string(100, 'x')},
         "„--" + std::string(58, 'x') + "…”: nieznana opcja (zobacz --help)"},
    };
    for (const auto& c : cases) {
        const Result<CommandOptions> parsed = ParseCommandOptions(c.command, c.args, Stored);
        // Success cases are skipped after the check because parsed holds no message to compare.
        if (c.message.empty()) {
            EXPECT_TRUE(parsed.ok()) << Join(c.args);
            continue;
        }
        ASSERT_FALSE(parsed.ok()) << Join(c.args);
        EXPECT_EQ(parsed.message(), c.message) << Join(c.args);
    }
}

TEST(ParseCommandOptions, SettingsWithAnEmptyPrintListStopGenerateButNotCatalogue) {
    // With no entry in the stored problem list, generate has no count to use and names the list in
    // its refusal.
    const Result<CommandOptions> generate =
        ParseCommandOptions(Command::kGenerate, {"--settings"}, NoEntry);
    ASSERT_FALSE(generate.ok());
    EXPECT_EQ(generate.message(),
              "--settings: Lista \"Liczba zadań w zestawie\" nie ma wybranej pozycji; wybierz ją "
              "w oknie programu albo podaj wartość w wierszu poleceń");
    // The catalogue reads only the ranges.
    const Result<CommandOptions> catalogue =
        ParseCommandOptions(Command::kCatalogue, {"--settings"}, NoEntry);
    ASSERT_TRUE(catalogue.ok()) << catalogue.message();
    // The catalogue skips the empty print list, and the range keeps NoEntry's default, which reads
    // back as 10.
    EXPECT_EQ(catalogue.value().generation.addRange, 10);
}

// A number given on the command line stands in for a stored list, so a list left without an
// entry in the window does not stop a command that gives its value.
TEST(ParseCommandOptions, NumberGivenAfterSettingsStandsInForAnEmptyList) {
    const Result<CommandOptions> parsed =
        ParseCommandOptions(Command::kGenerate, {"--settings", "--problems", "12"}, NoEntry);
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed.value().spec.print.problemsPerSet, 12);
    EXPECT_EQ(parsed.value().spec.print.setCount, 2) << "the other lists as stored";
}

// Every option of the table that has a flag is in the help of the commands that take it, and
// only those commands take it.
TEST(CommandHelp, ListsTheFlagOfEveryOption) {
    // Options whose flag name is empty have no flag and are skipped.
    for (const settings::Option& option : settings::kOptions) {
        if (option.flag.name.empty()) continue;
        const std::string flag(option.flag.name);
        // Print options belong to generate alone; every other flagged option must be taken by both
        // commands.
        const bool printOption = option.flag.group == settings::FlagGroup::kPrintOptions;
        // The two leading spaces and the trailing space match the flag as a help entry, so "--add"
        // is not found inside "--add-range".
        EXPECT_NE(CommandHelp(Command::kGenerate).find("  " + flag + " "), std::string::npos)
            << flag;
        EXPECT_EQ(CommandHelp(Command::kCatalogue).find("  " + flag + " ") == std::string::npos,
                  printOption)
            << flag;
        std::vector<std::string> args = {flag};
        // A list option takes a value: its top number when flag.most is positive, otherwise the
        // last word it accepts.
        if (option.position != nullptr) {
            args.push_back(option.flag.most > 0 ? std::to_string(option.flag.most)
                                                : std::string(option.flag.words.back()));
        }
        // Number options get their upper bound, so the top of each range must be accepted.
        if (option.number != nullptr) args.push_back(std::to_string(option.most));
        if (option.numbers != nullptr) args.push_back(std::to_string(option.most));
        // Brackets, and the widest sums, are for three arguments.
        if (option.tick == &settings::FormOptions::AdvOfficeCheckBoxNawiasy ||
            option.position == &settings::FormOptions::ComboZakresDodawanie) {
            // Without --three, generate refuses --brackets and any addition range above 200.
            args.push_back("--three");
        }
        // Each list built this way must parse on generate and, only when the option is not a print
        // option, on the catalogue.
        EXPECT_TRUE(ParseCommandOptions(Command::kGenerate, args, NoEntry).ok()) << flag;
        EXPECT_EQ(ParseCommandOptions(Command::kCatalogue, args, NoEntry).ok(), !printOption)
            << flag;
    }
}

}  // namespace
}  // namespace dudedur::cli
