// The command line as a whole, run as a program: what it says about subcommands it does not
// know, and that output that cannot be written is a failure with a reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pdf_text.h"
#include "run_program.h"
#include "temp_folder.h"

namespace dudedur::cli {
namespace {

using testing::DudedurBinary;
using testing::NumberedRows;
using testing::ProgramRun;
using testing::RunDudedur;
using testing::RunProgram;
using testing::SheetCodes;
using testing::TempFolder;

class CommandLineTest : public ::testing::Test {
  protected:
    std::map<std::string, std::string> Environment() const {
        return {{"HOME", home_.path()},
                {"XDG_CONFIG_HOME", home_ / "config"},
                {"XDG_DOCUMENTS_DIR", home_ / "Dokumenty"}};
    }

    // Runs the program with its standard output on /dev/full, where every write fails with
    // ENOSPC.
    ProgramRun RunIntoFullDevice(const std::vector<std::string>& args) const {
        std::vector<std::string> argv = {"sh", "-c", "exec \"$0\" \"$@\" >/dev/full",
                                         DudedurBinary()};
        argv.insert(argv.end(), args.begin(), args.end());
        return RunProgram(argv, Environment());
    }

    // The run is refused with exit status 2 and one line that begins with "dudedur: " and
    // `named`, and nothing is written at `output`.
    void ExpectRefused(const std::vector<std::string>& args, const std::string& named,
                       const std::string& output) const {
        const ProgramRun run = RunDudedur(args, Environment());
        EXPECT_EQ(run.exitStatus, 2) << named;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.err.starts_with("dudedur: " + named)) << run.err;
        EXPECT_FALSE(std::filesystem::exists(output)) << named;
    }

    TempFolder home_;
};

TEST_F(CommandLineTest, AnUnknownSubcommandIsOneLineOfError) {
    for (const std::string command : {"frobnicate", "", "Generate", "-x", "\x1B[2J"}) {
        const ProgramRun run = RunDudedur({command}, Environment());
        EXPECT_EQ(run.exitStatus, 2) << '"' << command << '"';
        EXPECT_EQ(run.out, "") << '"' << command << '"';
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1)
            << '"' << command << "\": " << run.err;
        EXPECT_TRUE(run.err.ends_with("\n")) << '"' << command << "\": " << run.err;
        const std::string shown = command == "\x1B[2J" ? "␛[2J" : command;
        EXPECT_NE(run.err.find("„" + shown + "”: nieznane polecenie"), std::string::npos)
            << '"' << command << "\": " << run.err;
        EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << run.err;
    }
}

// Output that cannot be written is a failure of the command, with its reason on stderr, whatever
// the command printed.
TEST_F(CommandLineTest, OutputThatCannotBeWrittenFailsWithAReason) {
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"catalogue", {"catalogue", "--add", "--add-range", "100"}},
        {"catalogue --tsv", {"catalogue", "--tsv"}},
        {"settings", {"settings"}},
        {"settings --tsv", {"settings", "--tsv"}},
        {"generate", {"generate", "--seed", "1", "-o", home_ / "w.pdf"}},
        {"--help", {"--help"}},
        {"--version", {"--version"}},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunIntoFullDevice(c.args);
        EXPECT_EQ(run.exitStatus, 1) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("dudedur: nie można wypisać wyniku: brak miejsca na dysku\n"),
                  std::string::npos)
            << c.name << ": " << run.err;
    }
    // The worksheet itself was written: only the printing of its path failed.
    EXPECT_TRUE(std::filesystem::exists(home_ / "w.pdf"));
}

// A stored pick list with no entry chosen falls back to its default instead of being refused.
TEST_F(CommandLineTest, StoredSettingsWithAPickListWithoutEntryAreUsable) {
    std::filesystem::create_directories(home_ / "config/ruzerod/dudedur");
    const struct {
        const char* key;
    } cases[] = {
        {"AdvComboBoxLiczbaZadan"}, {"AdvComboBoxLiczbaZestawow"}, {"AdvComboBoxLiczbaNaStronie"}};
    for (const auto& c : cases) {
        std::ofstream(home_ / "config/ruzerod/dudedur/dudedur.ini", std::ios::binary)
            << "[Form]\n"
            << c.key << "=-1\n";
        const ProgramRun catalogue = RunDudedur({"catalogue", "--settings"}, Environment());
        EXPECT_EQ(catalogue.exitStatus, 0) << c.key << ": " << catalogue.err;
        EXPECT_NE(catalogue.out, "") << c.key;
        const ProgramRun tsv = RunDudedur({"catalogue", "--settings", "--tsv"}, Environment());
        EXPECT_EQ(tsv.exitStatus, 0) << c.key << ": " << tsv.err;
    }
}

}  // namespace
}  // namespace dudedur::cli

namespace dudedur::cli {
namespace {

// A sheet that breaks a promise of its options is still written, with the warning the window
// asks with on stderr. Products with 0 and 1 skipped within 20 are 27 exercises: enough for a set
// of 18 without repeats, too few for ten such sets; additions within 10 of numbers from 5 are
// 5 + 5 alone; from 4 with results from 9, five exercises for six groups.
TEST_F(CommandLineTest, ABrokenPromiseIsSaidOnStderrAndTheSheetWritten) {
    const auto products = [](std::vector<std::string> scope) {
        std::vector<std::string> options = {"--mul", "--skip-zero-one", "--sets",
                                            "10",    "--problems",      "18"};
        options.insert(options.end(), scope.begin(), scope.end());
        return options;
    };
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string warning;  // none when empty
    } cases[] = {
        {"repeats allowed", products({}), ""},
        {"no repeats in a set", products({"--no-repeats", "set"}), ""},
        {"no repeats in the sheet", products({"--no-repeats", "sheet"}),
         "Niektóre zadania się powtórzą, choć wybrano „bez powtórzeń w arkuszu”: opcje dają tylko "
         "27 różnych zadań."},
        {"one exercise",
         {"--add", "--min-argument", "5"},
         "Do wybranych opcji pasuje tylko jedno zadanie, więc każdy wiersz będzie taki sam."},
        {"six groups over five exercises",
         {"--add", "--min-argument", "4", "--min-result", "9", "--groups", "6"},
         "Niektóre wersje arkusza (6) będą miały w tym samym wierszu to samo zadanie"},
    };
    for (const auto& c : cases) {
        const std::string pdf = home_ / "arkusz.pdf";
        std::filesystem::remove(pdf);
        std::vector<std::string> args = {"generate", "--seed", "3", "-o", pdf};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProgramRun run = RunDudedur(args, Environment());
        EXPECT_EQ(run.exitStatus, 0) << c.name << ": " << run.err;
        if (c.warning.empty()) {
            EXPECT_EQ(run.err.find("Aby tego uniknąć"), std::string::npos)
                << c.name << ": " << run.err;
        } else {
            EXPECT_NE(run.err.find(c.warning), std::string::npos) << c.name << ": " << run.err;
        }
        EXPECT_TRUE(std::filesystem::exists(pdf)) << c.name;
    }
}

// The sheet of the help's example, with the flags every build has, and the same sheet from a
// sheet file. The parts' content on the page is checked with the worksheet.
TEST_F(CommandLineTest, ASheetInPartsIsWrittenFromTheCommandLineAndFromASheetFile) {
    const std::string pdf = home_ / "czesci.pdf";
    const ProgramRun run = RunDudedur({"generate",   "--sets",
                                       "2",          "--seed",
                                       "4",          "-o",
                                       pdf,          "--part",
                                       "--add",      "--add-range",
                                       "20",         "--crossing",
                                       "with",       "--problems",
                                       "6",          "--instruction",
                                       "Oblicz.",    "--part",
                                       "--mul",      "--missing",
                                       "--problems", "7"},
                                      Environment());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, pdf + "\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(pdf));

    const std::string plan = home_ / "arkusz.ini";
    std::ofstream(plan) << "[Form]\n[Część 1]\nComboZakresDodawanie=1\nAdvComboBoxPrzekraczanie=2\n"
                           "LiczbaZadan=6\nPolecenie=Oblicz.\n[Część 2]\nCBDodawanie=0\n"
                           "CBMnozenie=1\nAdvOfficeCheckBoxNiewiadoma=1\nLiczbaZadan=7\n";
    const std::string fromPlan = home_ / "z_pliku.pdf";
    const ProgramRun planRun =
        RunDudedur({"generate", "--plan", plan, "--seed", "4", "-o", fromPlan}, Environment());
    EXPECT_EQ(planRun.exitStatus, 0) << planRun.err;
    EXPECT_EQ(planRun.out, fromPlan + "\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(fromPlan));

    // Both sheets, set by set: "Oblicz." over six sums crossing ten within 20, the argument form's
    // default instruction over seven products, the rows numbered 1 to 13 through the set; the
    // same seed gives the same exercises from either.
    auto setTexts = [](const std::string& path) {
        std::vector<std::string> texts;
        for (const testing::PdfPage& page : testing::ReadPdfPages(path)) {
            for (const testing::PdfLine& line : page.Lines()) {
                if (line.baseline > 100 && line.baseline < page.height - 50) {
                    texts.push_back(line.Text());
                }
            }
        }
        return texts;
    };
    const std::vector<std::string> texts = setTexts(pdf);
    EXPECT_EQ(texts, setTexts(fromPlan));
    ASSERT_GE(texts.size(), 15u);
    EXPECT_EQ(texts[0].rfind("Oblicz.", 0), 0u) << texts[0];
    EXPECT_EQ(texts[7].rfind("Uzupełnij.", 0), 0u) << texts[7];
    for (int32_t row = 1; row <= 13; ++row) {
        const std::string& text = texts[row <= 6 ? row : row + 1];
        EXPECT_EQ(text.rfind(std::to_string(row) + ")", 0), 0u) << text;
        EXPECT_NE(text.find(row <= 6 ? " + " : " \u2022 "), std::string::npos) << text;
    }
}

TEST_F(CommandLineTest, ABadSheetOrSheetFileIsOneLineNamingWhatIsAtFault) {
    const std::string plan = home_ / "arkusz.ini";
    std::ofstream(plan) << "[Form]\nCBDodawanie=1\n[Część 1]\nLiczbaZadan=20\n";
    // Sixty "W" are more than two lines of an instruction hold two sets to a page.
    const std::string sixtyW(60, 'W');
    const std::string longInstruction = home_ / "polecenie.ini";
    std::ofstream(longInstruction)
        << "[Form]\nCBDodawanie=1\n[Część 1]\nPolecenie=" << sixtyW << "\n";
    const struct {
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {{"generate", "--plan", plan}, "wiersz 4: LiczbaZadan"},
        {{"generate", "--plan", plan, "--sets", "2"}, "--sets"},
        {{"generate", "--part", "--add", "--problems", "12", "--part", "--sub", "--problems", "7"},
         "--problems"},
        {{"generate", "--add", "--part", "--sub"}, "--add"},
        {{"generate", "--part"}, "--part"},
        {{"generate", "--part", "--add", "--instruction", sixtyW},
         "--instruction: część 1: Polecenie „" + sixtyW + "” jest za długie"},
        {{"generate", "--plan", longInstruction},
         "--plan: " + longInstruction + ": Część 1: Polecenie „" + sixtyW + "” jest za długie"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunDudedur(c.args, Environment());
        EXPECT_EQ(run.exitStatus, 2) << c.named;
        EXPECT_EQ(run.out, "") << c.named;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

// A home folder the user may not write in: the message names the folder that stops the sheet and
// why, in Polish, rather than the "No such file or directory" of writing into a missing folder.
TEST_F(CommandLineTest, AnUnwritableHomeFolderIsNamedWithTheReason) {
    const bool root = geteuid() == 0;
    ASSERT_EQ(chmod(home_.path().c_str(), root ? 0755 : 0555), 0);
    std::vector<std::string> program;
    if (root) program = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    program.push_back(DudedurBinary());
    const std::string home = home_.path().substr(0, home_.path().size() - 1);  // without its '/'
    const std::string noPermission = "Nie można utworzyć folderu " + home_ / "Dokumenty/Dudedur/" +
                                     ": brak uprawnień do zapisu w folderze " + home;
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"generate"}, noPermission},
        {{"generate", "--groups", "2", "--split"}, noPermission},
        {{"generate", "-o", home_ / "nowy/arkusz.pdf"},
         "folder " + home_ / "nowy" + " nie istnieje"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv = program;
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const ProgramRun run = RunProgram(argv, Environment());
        if (run.exitStatus == 126 || run.exitStatus == 127) {
            GTEST_SKIP() << "user 65534 cannot run the program here: " << run.err;
        }
        EXPECT_EQ(run.exitStatus, 1) << c.reason;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("No such file"), std::string::npos) << run.err;
    }
    ASSERT_EQ(chmod(home_.path().c_str(), 0700), 0);
}

// A sheet file is read whole or refused at the line it cannot read, which the message quotes
// without a raw control byte; nothing of it is left out in silence.
TEST_F(CommandLineTest, ASheetFileLineThatCannotBeReadIsRefused) {
    const std::string head = "[Form]\nCBDodawanie=1\n";
    const struct {
        std::string text;
        std::string named;
    } cases[] = {
        {head + "[Czesc 1]\nCBMnozenie=1\n", "wiersz 3: „[Czesc 1]”: nieznana sekcja"},
        {head + "[CZĘŚĆ 1]\nCBMnozenie=1\n", "wiersz 3: „[CZĘŚĆ 1]”: nieznana sekcja"},
        {head + "[Foo]\nCBMnozenie=1\n", "wiersz 3: „[Foo]”: nieznana sekcja"},
        {head + "[Cz\xEA\x9C\xE6 1]\nCBMnozenie=1\n", "wiersz 3: „[Cz\uFFFD\uFFFD\uFFFD 1]”"},
        {head + "CBMnozenie: 1\n", "wiersz 3: „CBMnozenie: 1”"},
        {"[Form]\rCBDodawanie=0\rCBMnozenie=1\rCBDzielenie: 1\r", "wiersz 4: „CBDzielenie: 1”"},
        {"[Część 1]\nCBDodawanie=1\n[Część 99999999999]\nCBMnozenie=1\n",
         "wiersz 3: „[Część 99999999999]”"},
        {head + "CBMnozenie=1" + std::string(1, '\0') + "\n",
         "wiersz 3: CBMnozenie: oczekiwano 0 albo 1, podano „1␀”"},
    };
    const std::string plan = home_ / "arkusz.ini";
    for (const auto& c : cases) {
        std::ofstream(plan, std::ios::binary) << c.text;
        const ProgramRun run = RunDudedur({"generate", "--plan", plan}, Environment());
        EXPECT_EQ(run.exitStatus, 2) << c.named;
        EXPECT_EQ(run.out, "") << c.named;
        EXPECT_NE(run.err.find("--plan: Plik arkusza " + plan + ", " + c.named), std::string::npos)
            << run.err;
        EXPECT_EQ(std::count_if(run.err.begin(), run.err.end(),
                                [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }),
                  1)
            << "one line, no control byte: " << run.err;
    }
}

// Class sheets from the command line: a document for the pupils of a list, and one file per
// version with --split; bad values are one line naming the option, and nothing is written.
TEST_F(CommandLineTest, ClassSheetsForPupilsAndGroups) {
    const std::string list = home_ / "klasa.txt";
    std::ofstream(list) << "\xEF\xBB\xBFŁucja Żółć\r\n\r\n  Jan Nowak \r\nJan Nowak\r\n";
    const std::string sheet = home_ / "klasa.pdf";
    const ProgramRun pupils = RunDudedur(
        {"generate", "--pupils", list, "--sets", "1", "--seed", "3", "-o", sheet}, Environment());
    ASSERT_EQ(pupils.exitStatus, 0) << pupils.err;
    const std::vector<testing::PdfPage> pages = testing::ReadPdfPages(sheet);
    ASSERT_EQ(pages.size(), 4u);  // three pupils, then their answers
    const char* names[] = {"1. Łucja Żółć", "2. Jan Nowak", "3. Jan Nowak"};
    std::string answers;
    for (const testing::PdfLine& line : pages[3].Lines()) answers += line.Text() + "\n";
    for (const char* name : names) {
        EXPECT_NE(answers.find(std::string(name) + ", Zestaw: 1"), std::string::npos) << answers;
    }

    const std::string folder = home_ / "grupy";
    const ProgramRun split =
        RunDudedur({"generate", "--groups", "3", "--split", "-o", folder}, Environment());
    ASSERT_EQ(split.exitStatus, 0) << split.err;
    for (const char* file : {"A.pdf", "B.pdf", "C.pdf"}) {
        EXPECT_EQ(testing::ReadPdfPages(folder + "/" + file).size(), 2u) << file;
    }

    // Pictures of every page of the document: each group's, then the answers.
    const std::string pictures = home_ / "obrazy";
    const ProgramRun png = RunDudedur(
        {"generate", "--groups", "2", "--png", pictures, "-o", home_ / "ab.pdf"}, Environment());
    ASSERT_EQ(png.exitStatus, 0) << png.err;
    for (const char* file : {"strona_1.png", "strona_2.png", "strona_3.png"}) {
        EXPECT_TRUE(std::filesystem::exists(pictures + "/" + file)) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(pictures + "/strona_4.png"));

    const std::string empty = home_ / "pusta.txt";
    std::ofstream(empty) << "\n\n";
    const std::string bad = home_ / "zly.pdf";
    const struct {
        std::vector<std::string> args;
        std::string named;
    } refused[] = {
        {{"generate", "--groups", "1", "-o", bad}, "--groups"},
        {{"generate", "--groups", "7", "-o", bad}, "--groups"},
        {{"generate", "--groups", "-o", bad}, "--groups"},
        {{"generate", "--pupils", empty, "-o", bad}, "--pupils"},
        {{"generate", "--pupils", home_ / "brak.txt", "-o", bad}, "--pupils"},
        {{"generate", "--pupils", list, "--groups", "2", "-o", bad}, "--groups"},
        {{"generate", "--split", "-o", bad}, "--split"},
    };
    for (const auto& c : refused) ExpectRefused(c.args, c.named, bad);
}

// Pictures of a sheet's pages never stand beside another sheet's: a used folder is refused
// before anything is written, and the pages already there stay.
TEST_F(CommandLineTest, PicturesGoOnlyIntoANewOrEmptyFolder) {
    const std::string pictures = home_ / "obrazy";
    const ProgramRun first = RunDudedur(
        {"generate", "--seed", "1", "--sets", "6", "-o", home_ / "a.pdf", "--png", pictures},
        Environment());
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    const std::string page = testing::ReadFile(pictures + "/strona_1.png");
    const std::string sheet = home_ / "b.pdf";
    const ProgramRun second =
        RunDudedur({"generate", "--seed", "2", "-o", sheet, "--png", pictures}, Environment());
    EXPECT_EQ(second.exitStatus, 1) << second.err;
    EXPECT_NE(second.err.find("Folder „" + pictures + "” nie jest pusty"), std::string::npos)
        << second.err;
    EXPECT_FALSE(std::filesystem::exists(sheet));
    EXPECT_EQ(testing::ReadFile(pictures + "/strona_1.png"), page);
    EXPECT_TRUE(std::filesystem::exists(pictures + "/strona_4.png"));
}

// A chosen operation that the other options leave without exercises is named, and no sheet is
// written that silently lacks it.
TEST_F(CommandLineTest, AnOperationWithoutExerciseIsNamedAndNothingIsWritten) {
    const std::string sheet = home_ / "arkusz.pdf";
    const struct {
        std::vector<std::string> options;
        std::string named;
    } cases[] = {
        {{"--add", "--mul", "--min-result", "15"}, "Dodawanie"},
        {{"--add", "--div", "--tables", "0"}, "Dzielenie"},
        {{"--part", "--mul", "--part", "--sub", "--div", "--tables", "0"}, "Część 2: Dzielenie"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"generate", "-o", sheet};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProgramRun run = RunDudedur(args, Environment());
        EXPECT_EQ(run.exitStatus, 1) << c.named << ": " << run.err;
        EXPECT_NE(run.err.find(c.named + ": żadne zadanie nie pasuje do wybranych opcji."),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(std::filesystem::exists(sheet)) << c.named;
    }
}

// Every sheet tells on stderr, beside its seed, the code of each version in order: one for one
// person's sheet, whose pages carry none, and one per group; each makes its version again.
TEST_F(CommandLineTest, EverySheetPrintsTheCodesThatMakeItAgain) {
    struct Case {
        const char* name;
        std::vector<std::string> sheetOptions;
        std::size_t versions;
    };
    const Case cases[] = {
        {"one person", {}, 1},
        {"one person, a sheet in parts",
         {"--part", "--mul", "--form", "mixed", "--part", "--sub", "--form", "compare"},
         1},
        {"three groups", {"--groups", "3", "--large", "--pupil-line"}, 3},
    };
    for (const Case& c : cases) {
        const std::string sheet = home_ / "arkusz.pdf";
        std::vector<std::string> args = {"generate", "--seed", "11", "-o", sheet};
        args.insert(args.end(), c.sheetOptions.begin(), c.sheetOptions.end());
        const ProgramRun made = RunDudedur(args, Environment());
        ASSERT_EQ(made.exitStatus, 0) << c.name << ": " << made.err;
        std::vector<std::string> lines;
        std::istringstream err(made.err);
        for (std::string line; std::getline(err, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), c.versions + 1) << c.name << ": " << made.err;
        EXPECT_EQ(lines[0], "seed: 11") << c.name;
        const std::vector<testing::PdfPage> pages = testing::ReadPdfPages(sheet);
        const std::size_t pagesPerVersion = (pages.size() - 1) / c.versions;
        for (std::size_t v = 0; v < c.versions; ++v) {
            ASSERT_TRUE(lines[v + 1].starts_with("kod: ")) << c.name << ": " << lines[v + 1];
            const std::string again = home_ / "znowu.pdf";
            const ProgramRun remade = RunDudedur(
                {"generate", "--code", lines[v + 1].substr(5), "-o", again}, Environment());
            ASSERT_EQ(remade.exitStatus, 0) << c.name << ": " << remade.err;
            const std::vector<testing::PdfPage> version = testing::ReadPdfPages(again);
            ASSERT_EQ(version.size(), pagesPerVersion + 1) << c.name;
            for (std::size_t p = 0; p < pagesPerVersion; ++p) {
                EXPECT_EQ(NumberedRows(version[p]), NumberedRows(pages[v * pagesPerVersion + p]))
                    << c.name << ", version " << v << ", page " << p + 1;
            }
        }
        if (c.versions == 1) {
            EXPECT_TRUE(SheetCodes(pages).empty()) << c.name << ": pages as ever";
        }
    }
}

// Every page of a version carries its code, and the code makes that version again, its answers
// included; a code printed by this version keeps giving the same exercises.
TEST_F(CommandLineTest, ASheetCodeMakesItsVersionAgain) {
    const std::string list = home_ / "klasa.txt";
    std::ofstream(list) << "Ala\nOla\nEla\n";
    const std::string sheet = home_ / "klasa.pdf";
    const ProgramRun made = RunDudedur(
        {"generate", "--seed",     "2",       "--pupils",   list,       "--sets", "2",
         "-o",       sheet,        "--part",  "--mul",      "--tables", "3,4",    "--form",
         "argument", "--problems", "5",       "--part",     "--add",    "--sub",  "--add-range",
         "20",       "--form",     "compare", "--problems", "5"},
        Environment());
    ASSERT_EQ(made.exitStatus, 0) << made.err;
    const std::vector<testing::PdfPage> pages = testing::ReadPdfPages(sheet);
    ASSERT_EQ(pages.size(), 4u);  // a landscape page per pupil, then the answers
    const std::vector<std::string> codes = SheetCodes(pages);
    ASSERT_EQ(codes.size(), 3u);  // none on the answers
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 3u);

    const std::string again = home_ / "ola.pdf";
    // Typed as a person might: small letters, no hyphens.
    std::string typed = codes[1];
    typed.erase(std::remove(typed.begin(), typed.end(), '-'), typed.end());
    std::transform(typed.begin(), typed.end(), typed.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    const ProgramRun remade = RunDudedur({"generate", "--code", typed, "-o", again}, Environment());
    ASSERT_EQ(remade.exitStatus, 0) << remade.err;
    EXPECT_EQ(remade.err, "");  // no seed of its own to tell
    const std::vector<testing::PdfPage> ola = testing::ReadPdfPages(again);
    ASSERT_EQ(ola.size(), 2u);
    EXPECT_EQ(NumberedRows(ola[0]), NumberedRows(pages[1]));
    EXPECT_EQ(SheetCodes(ola), std::vector<std::string>{codes[1]});
    std::string answers;
    for (const testing::PdfLine& line : ola[1].Lines()) answers += line.Text() + "\n";
    EXPECT_NE(answers.find("Uczeń nr 2, Zestaw: 2"), std::string::npos) << answers;

    // Printed by this version: group B of `--seed 1 --groups 2 --sets 1 --problems 10
    // --per-page 1`. A change of the code or of the draws that breaks printed codes fails here.
    const std::string fixed = home_ / "stary.pdf";
    ASSERT_EQ(
        RunDudedur({"generate", "--code", "1E39-7DWG-XCPW-HW00-2", "-o", fixed}, Environment())
            .exitStatus,
        0);
    const std::vector<testing::PdfPage> old = testing::ReadPdfPages(fixed);
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(
        NumberedRows(old[0]),
        (std::vector<std::string>{"1)3+6=__", "2)8+0=__", "3)5+4=__", "4)0+2=__", "5)0+10=__",
                                  "6)7+2=__", "7)3+7=__", "8)2+7=__", "9)0+7=__", "10)3+3=__"}));
    // The same with rows 4 and 8 of group A drawn anew in the window's preview: group B is drawn
    // after them.
    ASSERT_EQ(
        RunDudedur({"generate", "--code", "1HA2-Y0RB-8CGX-CPWH-W00K", "-o", fixed}, Environment())
            .exitStatus,
        0);
    EXPECT_EQ(
        NumberedRows(testing::ReadPdfPages(fixed).at(0)),
        (std::vector<std::string>{"1)5+4=__", "2)0+2=__", "3)0+10=__", "4)7+2=__", "5)3+7=__",
                                  "6)2+7=__", "7)0+7=__", "8)3+3=__", "9)1+4=__", "10)1+1=__"}));

    const std::string bad = home_ / "zly.pdf";
    const struct {
        std::vector<std::string> args;
        std::string named;
    } refused[] = {
        {{"generate", "--code", "1E39-7DWG-XCPW-HW00-3", "-o", bad}, "--code: Kod arkusza"},
        {{"generate", "--code", "1E39", "-o", bad}, "--code: Kod arkusza"},
        {{"generate", "--code", "1E39-7DWG-XCPW-HW00-2", "--sets", "2", "-o", bad}, "--sets"},
        {{"generate", "--code", "1E39-7DWG-XCPW-HW00-2", "--seed", "2", "-o", bad}, "--seed"},
        {{"generate", "--groups", "2", "--code", "1E39-7DWG-XCPW-HW00-2", "-o", bad}, "--groups"},
        {{"generate", "--code", "-o", bad}, "--code"},
    };
    for (const auto& c : refused) ExpectRefused(c.args, c.named, bad);
}

// A class list saved by a Windows program (Windows-1250, bare CR line ends) names its pupils on
// their sheets and their files; a line with a control character is refused by its number, and
// the control never reaches the terminal.
TEST_F(CommandLineTest, AClassListFromAWindowsProgramNamesItsPupils) {
    const std::string list = home_ / "klasa.txt";
    std::ofstream(list) << "\xA3ucja \xAF\xF3\xB3\xE6\r\x8Cwi\xEAtos\xB3"
                           "aw G\xEA\x9C\r";
    const std::string folder = home_ / "klasa";
    const ProgramRun split = RunDudedur(
        {"generate", "--pupils", list, "--split", "--sets", "1", "-o", folder}, Environment());
    ASSERT_EQ(split.exitStatus, 0) << split.err;
    const struct {
        const char* file;
        const char* label;
    } pupils[] = {{"Łucja Żółć.pdf", "1. Łucja Żółć"}, {"Świętosław Gęś.pdf", "2. Świętosław Gęś"}};
    for (const auto& pupil : pupils) {
        const std::vector<testing::PdfPage> pages =
            testing::ReadPdfPages(folder + "/" + pupil.file);
        ASSERT_EQ(pages.size(), 2u) << pupil.file;
        std::string answers;
        for (const testing::PdfLine& line : pages[1].Lines()) answers += line.Text() + "\n";
        EXPECT_NE(answers.find(std::string(pupil.label) + ", Zestaw: 1"), std::string::npos)
            << answers;
    }

    std::ofstream(list) << "Ala\nJan\x1B[2JNowak\n";
    const std::string sheet = home_ / "klasa.pdf";
    const ProgramRun refused =
        RunDudedur({"generate", "--pupils", list, "-o", sheet}, Environment());
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.err,
              "dudedur: --pupils: Wiersz 2 listy uczniów ma znak sterujący ␛: „Jan␛[2JNowak”. "
              "Usuń go albo zapisz listę jako zwykły tekst, jedno imię i nazwisko w wierszu.\n");
    EXPECT_FALSE(std::filesystem::exists(sheet));
}

}  // namespace
}  // namespace dudedur::cli
